#pragma once
// The order form: sales orders, purchase orders and proposals are entered,
// saved, reversed and deleted here; quotes, computer quotes, consignments and web
// sales are brought in as new orders, and an order is handed to the duplicata,
// the print dialog, a stock document and the fiscal program.
#include "core/MoneyEdit.h"
#include "orders/OrderEntry.h"
#include "orders/OrderSave.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
struct LineEntry;

class Pedido : public QDialog {
    Q_OBJECT
public:
    explicit Pedido(QWidget *parent = nullptr);

    // Clears for a new document; in "LOCAL" mode a new number is drawn. The kind,
    // price table and numbering mode stay as they are.
    void limpa();
    // Clears before a document is loaded or imported: the number shown stays and
    // none is drawn, the seller box stays empty and the focus does not move.
    void limpa1();
    // Appends one line to the lines grid and adds it to the totals.
    void addLine(const DocumentLine &line);
    // Writes the order shown as a pre-sale file for the fiscal program (key F10).
    void cupomfiscal();
    // Hands the order to a stock document and closes this form (key F5).
    void entr();

    // A sale made on the web shop, handed over to become an order.
    struct WebSale {
        QString key;  // the sale's key on the web shop
        QString customer;
        QDate date;
        Money freight;
        QString carrier, email, observations;
        QList<DocumentLine> lines;
    };
    // Opens the sale as a new sales order in place of what the screen shows; over
    // a document not saved yet it asks first. False when the user keeps the screen.
    bool receiveWebSale(const WebSale &sale);

    // An order number chosen in the order search: NP shows it as five digits;
    // the user loads it with the button beside NP.
    void showOrderNumber(const QString &number);
    // "Pesquisa": opens the order search for a user allowed to search every order.
    void openSearch();
    // A price list's choice written into the line entry.
    void fillLineEntry(const LineEntry &entry);

    // The text of a header box by its column name ("A1", "A36"), whatever kind of
    // box it is; a money box gives the plain text of its value ("1250,5").
    QString fieldText(const QString &column) const;
    void setFieldText(const QString &column, const QString &text);
    // The value of a header box: the amount (Money) or the rate (a number) of a
    // money box, nothing for a blank one; the text of any other box.
    QVariant fieldValue(const QString &column) const;

    // Esc: ends the program, asking first while unsaved lines stand on the screen.
    void escapePressed();
    // Lines stand on a document this screen did not load or save, or whose
    // stored header is gone.
    bool holdsUnsavedDocument() const;

    // Above the tabs.
    QPushButton *Command21, *Command20, *Command27, *Command19, *Command23, *Command18, *Command17;
    QLineEdit *NP, *nro, *Text1, *Text2;
    QPushButton *Command5, *Command11, *Command12, *Command13;
    QLabel *DR;
    QTabWidget *SSTab1;
    // "F1- Cliente".
    QLineEdit *A7, *A8, *A4, *A6, *A23, *A24, *A25, *A9, *A11, *A12, *A14, *A3, *VD;
    MoneyEdit *A32, *SL;
    QComboBox *A1, *A2, *A13, *Combo2, *A22, *Combo3, *Combo1;
    QPushButton *Command22, *Command24, *Command25, *Command9, *SSCommand9, *Command1, *Command3, *Command2, *Command4;
    QTableWidget *Grid2;
    QLabel *D12;
    // "F2 - Produtos".
    QLineEdit *P4, *NSE, *P5, *PC;
    MoneyEdit *P1, *DES, *P6, *TL, *C1, *C2, *IPI, *vdes;
    QComboBox *P2, *P3;
    QPushButton *Command7, *Command6, *Command10, *Command15;
    QTableWidget *Grid1;
    // "F3 - Dados Adicionais".
    QLineEdit *A19, *A38;
    MoneyEdit *A46, *A47, *A39, *IP, *A41, *A42, *A43, *A44, *A10;
    QComboBox *A15, *A37, *A18, *RD, *Combo4;
    QPlainTextEdit *A36;
    MoneyEdit *A45;  // the document total, shown only
    // "F4 - Recebimento".
    QLineEdit *DD1, *X1, *X3, *X4;
    MoneyEdit *DD2, *X5, *TLX, *TLX2;
    QComboBox *D8, *X2;
    QPushButton *Command16, *Command14, *Command8;
    QTableWidget *Grid10;
    // The due-date window of the open receivables (every bill).
    QLineEdit *R1, *R2;

private:
    QWidget *buildCustomerTab();
    QWidget *buildProductsTab();
    QWidget *buildAdditionalTab();
    QWidget *buildReceiptsTab();
    void connectHandlers();
    void fillLists();

    void saveClicked();
    void reverseClicked();
    void deleteClicked();
    void positionClicked();
    void addLineClicked();
    void addReceiptClicked();
    void receiptDoubleClicked(int row);
    void nameLeft();
    void nicknameLeft();
    void codeLeft();
    // Looks a customer up by another key and copies it in; false when the look-up
    // stopped (a blocked customer, a database error).
    bool customerBy(OrderEntry::CustomerKey key, const QString &typed);
    void kindLeft();
    void productCodeLeft();
    void descriptionLeft();
    void numberingModeLeft();
    void dateLeft(QLineEdit *box, bool emptyWhenInvalid);
    void openClicked();
    void printClicked();
    void duplicataClicked();
    void historyClicked();
    void historyReportClicked();
    void serialClicked();
    void productNoteClicked();
    void priceListClicked();
    // Copies a quote or a consignment into the screen as a new, unsaved order.
    void importClicked(QLineEdit *numberBox, const DocumentTables &source, bool withKindAndCnpj);
    void computerQuoteClicked();
    // Lays the number box out as five digits and clears the screen keeping NP; the number.
    std::optional<QString> clearKeepingNumber(QLineEdit *numberBox);
    void showDocument(const Document &document, bool withKindAndCnpj);
    void quickInsertClicked();
    void instalmentsClicked();
    void paymentFormLeft();
    void tabChanged(int tab);
    void totalLeft(MoneyEdit *box);
    // The totals that leaving `box` sets (throws MoneyOverflow for one past the bound).
    void rebuildTotal(MoneyEdit *box);
    void discountKindLeft();
    void ipiEntered();
    void discountLeft();
    void lineDoubleClicked(int row);
    OrderDraft draft() const;
    QList<DocumentLine> gridLines() const;
    // The pieces PC shows: the sum of the quantities of the lines entered.
    void setPieces(double pieces);
    void refreshTotals();
    void clearDocument(bool forNew);
    // Shows the message of a refused save; false for Ok.
    bool refused(OrderCheck outcome, const QString &detail);
    void refreshReceiptsTotal();
    bool purchaseOrder() const;

    std::optional<double> m_dollarRate;  // shown in DR, read when the form loads
    std::optional<double> m_markup;      // the customer's markup shown in D12
    double m_pieces = 0;                 // shown in PC
    QString m_stockSetting;    // "SIM": saving and undoing a sales order move stock
    QString m_noStockRefused;  // "NÃO": products without stock cannot be sold
    // The number this screen loaded or saved; any other number shown is a proposal.
    QString m_held;
    // The quote, consignment or web sale the order on the screen was made from.
    std::optional<OrderSource> m_source;
};
