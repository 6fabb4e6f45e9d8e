#pragma once
// The order form: sales orders, purchase orders and proposals are entered,
// saved, reversed and deleted here.
#include "orders/OrderSave.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class Pedido : public QDialog {
    Q_OBJECT
public:
    explicit Pedido(QWidget *parent = nullptr);

    // Clears for a new document; in "LOCAL" mode a new number is drawn.
    void limpa();
    // Appends one line to the lines grid and adds it to the totals.
    void addLine(const DocumentLine &line);
    // Writes the order shown as a pre-sale file for the fiscal program (key F10).
    void cupomfiscal();

    // A sale made on the web shop, handed over to become an order.
    struct WebSale {
        QString customer, date, freight, carrier, email, observations;
        QList<DocumentLine> lines;
    };
    void receiveWebSale(const WebSale &sale);

    QLineEdit *NP, *A1, *A2, *A3, *A4, *A6, *A7, *A8, *A9, *A11, *A12, *A13, *A14, *A15, *A18, *A19, *A23, *A24,
        *A25, *A36, *A37, *A38, *A39, *A41, *A42, *A43, *A44, *A45, *A46, *A47, *IP, *VD, *D8, *RD;
    QComboBox *Combo1, *Combo2, *A22;
    QLineEdit *nro, *Text2;
    QLineEdit *P1, *P2, *P3, *P4, *P6, *NSE, *PC, *TL;
    QLineEdit *X1, *X2, *X3, *X4, *X5, *TLX2, *A32, *SL, *P5, *DD1, *DD2, *TLX;
    QComboBox *Combo3, *Combo4;
    QLineEdit *A10, *DES;
    QTableWidget *Grid1, *Grid10;
    QTabWidget *SSTab1;
    QPushButton *Command21, *Command20, *Command27, *Command19, *Command17, *Command7, *Command14, *SSCommand9, *Command5, *Command2, *Command16, *Command11, *Command13, *Command9, *Command18;

private:
    void saveClicked();
    void reverseClicked();
    void deleteClicked();
    void positionClicked();
    void addLineClicked();
    void addReceiptClicked();
    void nameLeft();
    void codeLeft();
    void openClicked();
    // Hands the date, title and totals to the print dialog and shows it.
    void printClicked();
    // Copies a quote or a consignment into the screen as a new, unsaved order.
    void importClicked(QLineEdit *numberBox, const DocumentTables &source, bool withKindAndCnpj);
    // Clears the screen keeping the number, and returns the typed number as five digits.
    std::optional<QString> clearKeepingNumber(QLineEdit *numberBox);
    void showDocument(const Document &document, bool withKindAndCnpj);
    void quickInsertClicked();
    void instalmentsClicked();
    void paymentFormLeft();
    void tabChanged(int tab);
    void totalLeft(QLineEdit *box);
    void discountLeft();
    void lineDoubleClicked(int row);
    OrderDraft draft() const;
    QList<DocumentLine> gridLines() const;
    void refreshTotals();

    QString m_stockSetting;  // "SIM": saving and undoing a sales order move stock
    QString m_noStockRefused;  // "NÃO": products without stock cannot be sold
    std::optional<double> m_markup;  // the customer's markup on cost
    QString m_lineCommission;  // commission percentage of the product being entered
    QString vdes;              // the product's maximum discount percentage
    QString IPI;               // IPI percentage of the line being entered

public:
    // An order number chosen in the order search: NP shows it as five digits and
    // the stored order is loaded, as typing it into NP and pressing Enter would.
    void showOrderNumber(const QString &number);
};
