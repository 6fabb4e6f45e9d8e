#pragma once
// The two small search dialogs over the service-order headers:
// bos "Busca Ordem de Serviço" finds an order by the start of the customer name
// and hands its number back; bus2 "Busca O.S. " shows the earlier orders of one
// customer and of one serial number.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class ResultGrid;

class bos final : public QDialog {
    Q_OBJECT
public:
    explicit bos(QWidget *parent = nullptr);

    QLineEdit *O1;
    ResultGrid *DBGrid1;
    QPushButton *Command13;

    // The number of the order the user double-clicked ("" until then). The
    // closing form that shows the dialog writes it into its number box.
    QString chosenNumber() const { return m_chosen; }
    // Called with the chosen number before the dialog closes.
    std::function<void(const QString &)> onChosen;

private:
    void listOpenOrders();
    void nameChanged(const QString &text);
    void rowDoubleClicked(int row);
    QString m_chosen;
};

class bus2 final : public QDialog {
    Q_OBJECT
public:
    // The customer name and the serial number of the order being opened; both
    // are compared exactly (letter case included).
    bus2(const QString &customer, const QString &serial, QWidget *parent = nullptr);

    QTableWidget *Grid1;
    QTableWidget *Grid2;
    QPushButton *Command1;
};
