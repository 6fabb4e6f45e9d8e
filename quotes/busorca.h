#pragma once
// "Busca - Orçamentos": lists the stored quotes of a period, or of a period and a
// position; a double click hands the quote's number to the quote form, which
// loads it with its own "< Busca".

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class busorca final : public QWidget {
    Q_OBJECT
public:
    explicit busorca(QWidget *parent = nullptr);

    // Appends the quotes dated in the period (of the position in A22 when `byPosition`)
    // beneath the rows already listed.
    void search(bool byPosition);
    // Hands the quote of the row to the quote form and closes.
    void pick(int row);

    QLineEdit *A1, *A2;
    QComboBox *A22;
    QPushButton *Command1, *Command2, *Command5;
    QTableWidget *Grid1;
};
