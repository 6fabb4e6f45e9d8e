#pragma once
// The two small dialogs of the cash book: "Abre Caixa" writes the opening credit
// of the till and "Fecha Caixa" the closing withdrawal; both refresh the cash
// book afterwards.

#include "core/MoneyEdit.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class CashAmountDialog : public QDialog {
    Q_OBJECT
public:
    MoneyEdit *A1;
    QLineEdit *NN;
    QPushButton *Command28;

protected:
    CashAmountDialog(const QString &name, const QString &caption, const QString &label, const QString &instruction,
                     bool opening, QWidget *parent);

private:
    void confirmClicked();
    bool m_opening;
};

class ABRECX final : public CashAmountDialog {
    Q_OBJECT
public:
    explicit ABRECX(QWidget *parent = nullptr);
};

class FECHACX final : public CashAmountDialog {
    Q_OBJECT
public:
    explicit FECHACX(QWidget *parent = nullptr);
    // The proposed withdrawal: the day's cash balance as the cash book shows it.
    void setAmount(Money amount);
};
