#pragma once
// The commission screen: the sales, executed service orders and orders of a period
// with each employee's commission, for everybody or one employee, and their print.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class COMI : public QWidget {
    Q_OBJECT
public:
    explicit COMI(QWidget *parent = nullptr);

    // Fills the list for everybody, or for the employee in R1.
    void everybody();
    void oneEmployee();
    // Stages the list into rela14 and runs the commission report.
    void print();

    QLineEdit *A1, *A2, *T1, *T2;
    QComboBox *R1;
    QTableWidget *Grid1;
    QPushButton *Command17, *Command1, *Command9, *Command11, *Command2, *Command39;

private:
    void fill(const std::optional<QString> &employee);
};
