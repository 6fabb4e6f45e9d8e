#pragma once
// The settlement form "Contas" (title "Baixa"): shows one bill by its control
// number, settles it with interest and partial payment, changes or deletes it,
// and prints a receipt for the payment.

#include "data/Money.h"
#include "ledgers/LedgerWidgets.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Bill;

class bxx final : public QDialog {
    Q_OBJECT
public:
    explicit bxx(QWidget *parent = nullptr);

    // The bill to show (its six-digit control number); shown when the form is.
    void setControlNumber(const QString &code);
    // Reads the bill of `nn` into the fields (done when the form is first shown
    // and whenever `nn` names another bill).
    void showBill();

    QLineEdit *nn;
    QLabel *TT;
    QComboBox *D1;
    QLineEdit *D2;
    QLineEdit *D4;
    QLineEdit *D3;
    QLineEdit *PG;
    QComboBox *D7;
    MoneyEdit *D5;
    QComboBox *D6;
    MoneyEdit *VP;
    QComboBox *D8;
    QLineEdit *DVP;
    QLineEdit *D9;
    QLineEdit *OB;
    QComboBox *BA;
    QLineEdit *SENHA;
    QLineEdit *G1;
    MoneyEdit *G2;
    MoneyEdit *G3;
    QPushButton *SSCommand4;
    QPushButton *SSCommand1;
    QPushButton *SSCommand3;
    QPushButton *SSCommand5;
    QPushButton *Command1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    BillBoxes boxes() const { return {D1, D2, D3, D4, D5, D6, D7, D8}; }
    void interestRateLeft();
    void paidLeft();
    void accountLeft();
    void confirmClicked();
    void changeClicked();
    void deleteClicked();
    void receiptClicked();
    bool requiredFilled();
    Bill typed() const;

    std::optional<QString> m_readCode;   // the control number whose bill the fields show
    Money m_interestBase;                // the amount before interest: read with the bill or typed into VP
    std::optional<Money> m_paidWritten;  // VP as the form last wrote it (anything else was typed)
};
