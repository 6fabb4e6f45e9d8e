#pragma once
// "Pesquisa": the logged-in user's agenda entries of a period, optionally of one
// group, listed and printed.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class AGENDA3 : public QDialog {
    Q_OBJECT
public:
    explicit AGENDA3(QWidget *parent = nullptr);

    void searchPeriod();
    void searchGroup();
    void print();
    void pickDate(QLineEdit *box);

    QLineEdit *a1, *A2;
    QPushButton *Command9, *Command1, *Command2, *Command3;
    QComboBox *A3;
    QLabel *nr, *USE;
    QPushButton *SSCommand7, *SSCommand8;
    QTableWidget *Grid1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &group);
};
