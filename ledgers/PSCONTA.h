#pragma once
// The customer name search "Pesquisa ": finds the customers whose name contains
// a typed fragment and puts the chosen name and phone into the bill form.

#include <QDialog>

class QLineEdit;
class ResultList;
class QPushButton;

class PSCONTA final : public QDialog {
    Q_OBJECT
public:
    explicit PSCONTA(QWidget *parent = nullptr);

    QLineEdit *NOME;
    ResultList *RESU;
    QLineEdit *Text1;
    QPushButton *Command1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void pick();
};
