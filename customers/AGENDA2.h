#pragma once
// "Cadastro de Feriados": the holidays of every year, by day and month. A holiday
// is added with "Grava" and removed by a double click on its row.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

class AGENDA2 : public QDialog {
    Q_OBJECT
public:
    explicit AGENDA2(QWidget *parent = nullptr);

    void save();
    void removeRow(int row);

    QLineEdit *a1, *Text1;
    QPushButton *Command2, *Command1;
    QTableWidget *Grid1;

private:
    void addRow(const QString &day, const QString &name);
};
