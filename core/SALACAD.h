#pragma once
// "Cadastro - Funcionários / Usuários": the employees, who are also the program's
// users. One employee at a time; a stored employee is brought in by name.

#include "core/MoneyEdit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct EmployeeRow;

class SALACAD : public QWidget {
    Q_OBJECT
public:
    SALACAD();

    QPushButton *Command16, *Command8, *Command11, *Command7, *Command1, *Command17;
    QLineEdit *X1;
    QComboBox *X2, *X4, *X19;
    QLineEdit *X3, *X5, *X6, *X7, *X8, *X10, *X12, *X13, *X14, *X15, *X16, *X17, *X18, *X20, *X21;
    MoneyEdit *X9;   // commission, percent
    MoneyEdit *X11;  // salary
    QTabWidget *SSTab1;
    QTableWidget *Grid1;

    void save();
    void newEmployee();
    void remove();
    void loadByName();
    void openPermissions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(int column) const;
    void setText(int column, const QString &value);
    void fillList(bool byCode);
    void leftField(QObject *field);

    // The code of the employee the form loaded or stored last; empty while the
    // form shows a new employee's proposed code.
    QString m_loadedCode;
};
