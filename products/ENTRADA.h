#pragma once
// "Cadastro de  Estoque ( Entrada / Saída )": stock entry and exit documents. The
// first tab holds the document being written (header boxes and item lines), the
// "Pesquisa" tab the list of saved documents, the "Histórico por fornecedor" tab
// the movement lines by supplier, by product or all, and the serial search.
// Saving moves the stock and opens the supplier instalment dialog.

#include "core/MoneyEdit.h"
#include "products/StockDocuments.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ResultGrid;
namespace Nfe {
struct Invoice;
}

class ENTRADA : public QDialog {
    Q_OBJECT
public:
    explicit ENTRADA(QWidget *parent = nullptr);

    // The order form's hand-over: the party, the order total and the order's lines
    // (quantity, code, description, unit price, line total; serial "NÃO").
    void fillFromOrder(const QString &party, Money total, const QList<StockLine> &lines);
    // Fills the document from a read NF-e file. False when the file lacks what the
    // reading needs (the boxes filled so far keep their values).
    bool applyInvoice(const Nfe::Invoice &invoice);

    // The header boxes and item lines as they stand.
    StockHeader header() const;
    QList<StockLine> lines() const { return m_lines; }

    QTabWidget *SSTab2;
    // Document.
    QComboBox *A1, *A3, *A2, *A15, *A6, *A7, *ETI, *C2;
    QLineEdit *A4;
    MoneyEdit *A5, *A8, *E30, *V1, *V2, *V3, *PP, *CC, *DD, *TTLL;
    QLineEdit *A13, *A14, *A11;
    QLabel *NR2, *A9;
    QPushButton *Command11, *Command9, *Command4, *Command17, *Command12;
    QPushButton *Command16, *Command14, *Command13, *Command37, *Command5, *Command2;
    QTableWidget *Grid1;
    // "Pesquisa".
    QComboBox *Combo2;
    QPushButton *Command7, *Command15, *Command6;
    ResultGrid *Grid10;
    // "Histórico por fornecedor".
    QComboBox *Combo1;
    QPushButton *Command8, *Command3, *Command1, *Command10;
    QTableWidget *Grid2;
    QLabel *nr, *NR5, *tt;
    QLineEdit *Text1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QWidget *buildDocumentTab();
    QWidget *buildSearchTab();
    QWidget *buildHistoryTab();
    void load();

    void entered(QObject *box);
    void left(QObject *box);
    void checkDate();
    void lookUpByCode();
    void lookUpByDescription();

    // The supplier and the document number are filled; otherwise says which is missing.
    bool documentNamed();
    void newClicked();
    void addLineClicked();
    void removeLine(int row);
    void totaliseClicked();
    void saveClicked();
    void movementCodesClicked();
    void importClicked();

    void listDocuments(const QString &movementCode);
    void documentChosen(int row);
    void reopen();
    void showHistory(const StockDocuments::History &history, bool striped);
    void historyBySupplierClicked();
    void historyByProductClicked();
    void deleteHistoryLine(int row);
    void serialSearchClicked();
    void deleteDocumentClicked();
    void zeroStockClicked();
    void labelPrintClicked();
    void reportsClicked();

    void fillMovementCodes(QComboBox *box);
    void appendLine(const StockLine &line);
    void appendLine(const StockLine &line, const QString &unitCostShown, const QString &quantityShown = {});
    void clearLines();
    void showProductsTotal(Money total, const QString &shown);
    void resetTotals();

    QList<StockLine> m_lines;  // the lines of Grid1, in its order
    Money m_productsTotal;     // what A9 shows
};
