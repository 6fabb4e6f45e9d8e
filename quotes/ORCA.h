#pragma once
// "Orçamentos": the sales quote of a customer, line by line, with its totals and
// commercial terms; stored in the order layouts and imported later by the orders.

#include "core/MoneyEdit.h"
#include "data/OrderDocuments.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct LineEntry;

class ORCA final : public QWidget {
    Q_OBJECT
public:
    explicit ORCA(QWidget *parent = nullptr);

    void limpa();   // clears for a new quote
    void limpa1();  // clears before a quote is loaded
    void save();
    void load();
    void remove();
    void changePosition();
    void zeroPrices();
    void addLine();
    void removeLine(int row);
    void showHistory();
    void lookUpCustomer();  // leaving the name box
    void lookUpNickname();  // leaving the nickname box
    void insertCustomer();  // "Incluir no Cadastro"
    void lookUpDescription();
    void showProductNotes();
    void storeNumberingMode();  // leaving RD
    void openPrintDialog();
    // A price list's choice written into the item entry.
    void fillLineEntry(const LineEntry &entry);

    QLineEdit *NP, *VD, *A3, *A4, *A6, *A8, *A9, *A10, *A11, *A12, *A14, *A23, *A24, *A25, *A19, *A36, *A38;
    QComboBox *Combo3, *Combo1, *RD, *A1, *A2, *A13, *A22, *Combo2, *A15, *A18, *A37, *P2, *P3;
    QLabel *DR;
    MoneyEdit *A32, *SL;
    QLineEdit *P4, *P5, *PC;
    MoneyEdit *P1, *P6, *TL, *IPI, *C1, *C2, *IP, *A39, *A41, *A42, *A43, *A44, *A45, *A46, *A47;
    QLineEdit *R1, *R2;
    QTableWidget *Grid1, *Grid2;
    QTabWidget *SSTab1;
    QPushButton *Command5, *Command16, *Command10, *Command23, *Command9, *Command8, *Command7, *Command12, *Command3,
        *Command1, *SSCommand9, *Command2, *Command11, *Command13, *Command6, *Command17, *Command22;

    // The rows of Grid1 as values, in its order.
    QList<DocumentLine> lines() const;

private:
    void setPieces(double pieces);
    void addToTotals(Money lineTotal, Money commission);
    void lookUpCode();
    void priceFromProduct(const class ProductRow &product);
    void appendBundle(const QString &name, double quantity, const QString &unit, Money price);
    void offerQuickProduct();
    void fillPositions();
    QLineEdit *box(const QString &name) const;

    // The number this screen saved or loaded: saving it again replaces that quote,
    // any other number shown in "LOCAL" mode is only a proposal.
    QString m_heldNumber;
    double m_pieces = 0;   // what PC shows
};
