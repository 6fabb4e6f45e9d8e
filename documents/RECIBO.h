#pragma once
// The receipt form "Recibo": a numbered payment receipt, stored once, loaded by
// its number, deleted, and after saving offered to the posting dialog. The bill
// and posting screens prefill it through ReceiptFill.

#include "core/MoneyEdit.h"
#include "ledgers/ReceiptHandOff.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class RECIBO final : public QDialog, public ReceiptFill {
    Q_OBJECT
public:
    explicit RECIBO(QWidget *parent = nullptr);

    void fillReceipt(const ReceiptData &data) override;
    // Prepares the form for a new receipt under the next number.
    void limpa();
    // Loads the stored receipt whose number is in R1 (what leaving R1 does).
    void loadNumber();

    QLineEdit *R1;
    QComboBox *R2;
    QLineEdit *R3, *R4, *R5, *R6, *R7;
    QComboBox *R8;
    MoneyEdit *R9;
    QLineEdit *R10;
    QPlainTextEdit *R11;
    QLineEdit *R12;
    QComboBox *R13;
    QLineEdit *R15, *R16, *R17, *R18, *R19, *R20, *R21;
    QPushButton *Command16, *Command8, *Command23, *Command11, *Command1, *Command7;

private:
    void fillPayer();
    void amountLeft();
    void saveClicked();
    void deleteClicked();
    void fillIssuer();
    void drawNumber();

    // The number the form drew for a new receipt. While R1 shows it, it is only a
    // proposal; a typed, loaded or handed-over number is not.
    QString m_proposed;
};
