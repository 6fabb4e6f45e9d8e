#pragma once
// "Orçamento / Pedido - Ferramentas": quotes and service orders of tool work, with
// product lines, timed operation lines, twelve free texts and a total; the saved
// documents are listed and filtered on the first tab.

#include "core/MoneyEdit.h"
#include "quotes/ToolShopDocuments.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class OSFE final : public QWidget {
    Q_OBJECT
public:
    explicit OSFE(QWidget *parent = nullptr);

    void limpa();
    void loadDocument();
    void save();
    void remove();
    void post();  // hands the total to the posting dialog
    void addProduct();
    void removeProduct(int row);
    void addOperation();
    void editPositions();
    void listAll();

    QTabWidget *SSTab1;
    QComboBox *P1, *P2, *P3, *A2, *A3, *A4, *A10, *D4;
    QPushButton *Command2, *Command4, *Command5, *Command6, *Command1, *Command3;
    QPushButton *SSCommand1, *SSCommand2, *SSCommand5, *SSCommand7, *SSCommand8;
    QTableWidget *Grid1, *Grid2, *Grid3, *DBGrid1;
    QLabel *N1, *T1;
    QLineEdit *A1, *A5, *A6, *A7, *A8, *A9, *A11, *A12, *A13, *A14, *A15, *A16;
    QLineEdit *D1, *D2, *D3, *D5, *D6;
    MoneyEdit *D7;
    QLineEdit *D[12];  // D8..D19
    QLineEdit *CD, *A17, *A18;
    MoneyEdit *A19;
    QLineEdit *A20;
    MoneyEdit *A21;
    QLineEdit *X1, *X2, *X3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list(const QMap<QString, QString> &equal);
    void filterByType();
    void filterBy(QComboBox *box, const QString &column);
    void fillCustomer();
    // Leaving the code box: the product's description and price, then the quantity
    // box, unless the user clicked into another box (`toQuantity` false).
    void lookUpProduct(bool toQuantity = true);
    void browseProducts(const QString &prefix);
    QString box(const QString &column) const;
    void appendProduct(const ToolShopProduct &line);
    void appendOperation(const ToolShopOperation &line);
    void clearLines();

    // The document this screen loaded or saved: saving it again replaces it; any
    // other number shown is a proposal.
    QString m_heldNumber;
    QList<ToolShopProduct> m_products;      // the lines of Grid2, in its order
    QList<ToolShopOperation> m_operations;  // the lines of Grid3, in its order
};
