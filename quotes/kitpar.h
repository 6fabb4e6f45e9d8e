#pragma once
// "Cadastro de Parcelamento": the instalment plans the computer quote offers.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

class kitpar final : public QDialog {
    Q_OBJECT
public:
    explicit kitpar(QWidget *parent = nullptr);
    void save();
    void remove();

    QComboBox *D1;
    QLineEdit *D2, *A3;
    QTableWidget *Grid1;

private:
    // Refills the names and the grid, the coefficients with `decimals` decimals.
    void reload(int decimals);
};
