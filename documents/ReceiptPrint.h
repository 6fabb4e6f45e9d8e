#pragma once
// The receipt's printing dialog "Impressão Recibo" (the stored receipt on an A4
// page, or the receipt on screen as a short coupon) and the receipt search
// "Busca Recibo" (receipts of a period or payer, handed back to the receipt form).

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class PrintedLines;
class RECIBO;

class reciimpe final : public QDialog {
    Q_OBJECT
public:
    explicit reciimpe(QWidget *parent = nullptr);

    // The coupon of the receipt as it stands on the form.
    static void couponLines(const RECIBO &form, PrintedLines &out);

    QRadioButton *Option1, *Option2;
    QPushButton *SSCommand7, *Command1;
    QLabel *IMPE;

private:
    void printClicked();
};

class BUSRECI final : public QDialog {
    Q_OBJECT
public:
    explicit BUSRECI(QWidget *parent = nullptr);

    QLineEdit *A2, *A3;
    QComboBox *R2;
    QTableWidget *Grid1;
    QLabel *TL;
    QPushButton *Command1, *SSCommand5;

private:
    void search(const QString &payer);
    void reportClicked();
    void rowChosen(int row);
};
