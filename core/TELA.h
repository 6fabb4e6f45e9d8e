#pragma once
// "Exclusão": deletes every order, or every service order, dated up to a day.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TELA : public QDialog {
    Q_OBJECT
public:
    explicit TELA(QWidget *parent = nullptr);

    QLineEdit *A1;  // first day of the period, kept out of sight
    QLineEdit *A2;  // last day of the period
    QPushButton *Command1;  // service orders
    QPushButton *Command2;  // orders

    void Command1_Click();
    void Command2_Click();

private:
    void purge(int kind, const QString &question);
};
