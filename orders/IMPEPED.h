#pragma once
// The order print dialog: prints the document open in the order form as an A4
// report (full or half sheet), matrix-printer text, a report without prices, a
// coupon, or hands it to the order e-mail form.

#include "core/MoneyEdit.h"
#include "orders/OrderPrint.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class IMPEPED : public QDialog {
    Q_OBJECT
public:
    explicit IMPEPED(QWidget *parent = nullptr);

    // The company header as the hidden boxes hold it.
    CompanyHeaderFields companyHeader() const;
    // F1: the plain report of the order with the description alone.
    void NOVO();
    // The matrix-printer text of the order.
    void dos();

    QLineEdit *TT;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *A1, *a2;
    QPushButton *SSCommand2, *SSCommand3, *SSCommand4, *Command1, *Command3, *Command4, *Command20;
    // Hidden: the company header and the date and totals the order form sets.
    QLineEdit *TEXT1, *A4, *A23, *A6, *A9, *A10, *A11, *A12, *A13, *A14, *A15, *IE, *email;
    QLineEdit *A3;
    MoneyEdit *A39, *A42, *A44, *A45;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void confirmClicked();
    void ipiClicked();
    void withoutValueClicked();
    // The order shown in the order form; nullopt (after the message) when it is not saved.
    std::optional<OrderPrintSource> checkedOrder();
    void sendByEmail(const OrderPrintSource &order);
};
