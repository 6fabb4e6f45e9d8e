#pragma once
// The closing form of a service order: loads the order by number, takes the
// parts and labour, the closing conditions and the new position, and saves the
// closing; it also deletes orders and keeps the equipment history.

#include "core/MoneyEdit.h"
#include "products/LineEntry.h"
#include "service/ServiceOrderClosing.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class ResultGrid;

class Fechaos final : public QWidget {
    Q_OBJECT
public:
    explicit Fechaos(QWidget *parent = nullptr);

    // Clears the whole order (limpa), or all but the number and labour (limpa1).
    void limpa();
    void limpa1();
    // Loads the order whose number is in CODIGO.
    void loadOrder();
    // Writes `number` into CODIGO (openers do so before the user presses "< Busca").
    void setNumber(const QString &number);

    // A product chosen in a product search or price list: fills the part entry
    // fields that the choice holds and moves the focus as it asks.
    void fillLineEntry(const LineEntry &entry);

    // The order as it stands on screen, saved or not (the print and e-mail forms read it).
    ServiceOrderClosingData current() const { return readForm(); }
    // A single-line entry field by its documented name (the money boxes among them).
    QLineEdit *box(const QString &name) const { return m_boxes.value(name); }
    QComboBox *combo(const QString &name) const { return m_combos.value(name); }

    QTabWidget *SSTab1;
    QPushButton *Command18, *Command16, *Command15, *Command14, *Command32, *Command13, *Command4;
    QPushButton *Command7, *Command5, *Command6, *Command1, *SSCommand1, *Command17;
    QPushButton *Command2, *Command19, *Image3;
    QLabel *DR, *NOME, *XX5, *NNR;
    QPlainTextEdit *O16, *T5, *T20;
    QTableWidget *Grid1, *Grid2;
    ResultGrid *Grid10;
    QRadioButton *Option1, *Option2;
    // The quote value, the part quantity and price, the totals and the hourly value.
    MoneyEdit *T1, *T6, *T11, *T12, *T13, *T14, *T15, *SS2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveClicked();
    void searchDialogClicked();
    void serialLeft();
    void deleteClicked();
    void postClicked();
    void addPartClicked();
    void addLabourClicked();
    void codeLeft();
    void serviceLeft();
    void historyLeft();
    void searchClicked(const QString &column);
    void exportClicked();
    void historyRewriteClicked();
    void historyDeleteClicked();
    void adjustmentEdited();
    void signChosen();
    void showSign();
    void warrantyDaysLeft();

    ServiceOrderClosingData readForm() const;
    void show(const ServiceOrderClosingData &data);
    void showLines();
    // The lines with the totals, the sign and the hours as the boxes show them.
    ClosingLines shownLines() const;
    // Runs a change of the lines and shows the result; a line or total beyond what
    // the boxes can show is told and changes nothing.
    template <typename Change> void changeLines(Change &&change);
    // The first date box holding a text that is no date, as its caption ("" when none).
    QString unreadableDate() const;

    QHash<QString, QLineEdit *> m_boxes;
    QHash<QString, QComboBox *> m_combos;
    ClosingLines m_lines;
};
