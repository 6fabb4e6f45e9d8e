#pragma once
// "Clientes -> Relatórios": the customer lists, visit lists, e-mail lists, record
// sheet, mailing and sender labels and the e-mail address file. The filters come
// from the customer form's boxes at the moment of printing.

#include "customers/CustomerReports.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class IMPE : public QWidget {
    Q_OBJECT
public:
    explicit IMPE(QWidget *parent = nullptr);

    // The customer form's return date, copied when it opens this window. Nothing
    // selects by the copy: the visit list by return date reads the form's box
    // when it prints.
    void setReturnDate(const QString &text);

    QLabel *Label1;
    QRadioButton *Option[CustomerReports::OptionCount];  // Option1..Option16 in screen order
    QPushButton *IMPRIMIR;   // "> &IMPRIMIR", beside the first option
    QPushButton *Imprime;
    QPushButton *Seleciona;
    QPushButton *Volta;
    // Hidden: the shop's name, street, district, "city  state" and comp; the return date.
    QLineEdit *A1, *A2, *A3, *A4, *A5, *DR;

private:
    std::optional<CustomerReports::Option> selected() const;
    // The customer form's boxes now (empty when it is not open).
    CustomerReports::FormChoice customerForm() const;
    void print(bool askForOption);
    void printStaged(CustomerReports::Option option);
    void writeEmailFile();
};
