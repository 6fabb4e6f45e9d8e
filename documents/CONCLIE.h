#pragma once
// "Busca por Cliente": the open and the settled bills of one customer, supplier
// or carrier due in a period, with their totals; a double click on an open bill
// opens its settlement.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CONCLIE final : public QDialog {
    Q_OBJECT
public:
    explicit CONCLIE(QWidget *parent = nullptr);

    QComboBox *D9;
    QLineEdit *A2, *A3;
    QTableWidget *Grid1, *Grid2;
    MoneyEdit *D11, *D12, *D11X, *D12X;
    QPushButton *Command1, *Command2, *Command3, *SSCommand2;

private:
    void searchClicked();
    // Stages the rows of the grid and previews them through the template.
    void printList(QTableWidget *grid, const QString &templateName);
};
