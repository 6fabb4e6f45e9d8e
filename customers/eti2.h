#pragma once
// "Dados para Remessa": the label stuck on a parcel, with the sender's lines, the
// recipient's address and optionally the invoice number and the volumes. Each
// print shows the label in the preview window, from which the user prints.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class eti2 : public QDialog {
    Q_OBJECT
public:
    explicit eti2(QWidget *parent = nullptr);

    QLineEdit *R1, *R2, *R3, *R4;  // the sender
    QComboBox *R5;                 // the recipient's name, a list of every customer
    QLineEdit *R6, *R7, *R8;       // street line, city line, postal code
    QLineEdit *R9, *R10;           // invoice number, volumes
    QPushButton *Command1;         // "IMPRIME DADOS DO REMETENTE"
    QPushButton *Command2;         // "IMPRIME DADOS DO DESTINÁRIO"
    QPushButton *Command3;         // "IMPRIME DADOS DO DESTINÁRIO / DADOS"
    QPushButton *Command4;         // closes the form

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recipientLeft();
    void senderClicked();
    void recipientClicked(bool withDetails);
    QStringList recipientLines() const;
};
