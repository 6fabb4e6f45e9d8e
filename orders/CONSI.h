#pragma once
// The consignment form: goods handed to a seller are entered line by line,
// saved (taking them out of stock), reloaded, repositioned, deleted (giving them
// back), searched and printed here.
#include "core/MoneyEdit.h"
#include "data/OrderDocuments.h"
#include "orders/Consignments.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class CONSI : public QDialog {
    Q_OBJECT
public:
    explicit CONSI(QWidget *parent = nullptr);

    // Clears for a new consignment and draws the next number.
    void limpa();
    // Clears before a reload, keeping the number.
    void limpa1();

    // The consignment as the screen shows it: number, header boxes and grid lines.
    Document shown() const;
    // The same as the texts the screen shows, for the printout.
    Consignments::Shown printed() const;
    QList<DocumentLine> gridLines() const;
    QStringList clauseLines() const;

    // Field handlers (leaving or entering a box), also driven directly.
    void sellerLeft();
    void phoneLeft();
    void cpfLeft();
    void dateLeft();
    void codeLeft();
    void descriptionLeft();
    void priceLeft();  // adds the entered line
    void lineDoubleClicked(int row);
    void ipiEntered();
    void totalLeft(MoneyEdit *box);

    // Buttons.
    void save();
    void reload();
    void changePosition();
    void remove();
    void editPositions();
    void saveClauses();
    void openSearch();
    void print();
    // Esc: ends the program, asking first while unsaved lines stand on the screen.
    void escapePressed();
    // Lines stand on a consignment this screen did not load or save, or whose
    // stored header is gone.
    bool holdsUnsavedDocument() const;

    QPushButton *Command16, *Command8, *Command23, *Command11, *Command1, *Command7;
    QComboBox *Combo3;
    QLabel *DR;
    QLineEdit *BARRA;
    QTabWidget *SSTab1;
    QLineEdit *NP, *A3, *A9, *A11, *A12, *A4, *A6, *A24, *A25;
    QComboBox *A1, *A13, *A22;
    QPushButton *SSCommand9, *Command2, *Command5, *Command4, *Command3;
    QLineEdit *CC1, *CC2, *CC3, *CC4, *CC5, *CC6, *CC7, *CC8;
    QLineEdit *P4, *P5, *PC;
    MoneyEdit *P1, *P6, *IPI, *C1, *C2, *TL;
    QComboBox *P2, *P3;
    QTableWidget *Grid1;
    MoneyEdit *A39, *IP, *A41, *A42, *A43, *A44, *A45;
    QLineEdit *A19, *A36;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFromProduct(const class ProductRow &product, int priceTable);
    void fillFromCustomer(const QString &column, const QString &value);
    void refreshPositions();
    void setPieces(double pieces);

    QHash<QObject *, QString> m_hints;
    std::optional<double> m_dollarRate;  // shown in DR, read when the screen loads
    double m_pieces = 0;                 // shown in PC
    // The number this screen loaded or saved; any other number shown is a proposal.
    QString m_held;
};
