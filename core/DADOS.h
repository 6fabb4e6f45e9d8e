#pragma once
// "Dados - Ordem de Serviço": the observations printed on the delivery receipt of
// a service order and on the service order itself.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class DADOS final : public QDialog {
    Q_OBJECT
public:
    explicit DADOS(QWidget *parent = nullptr);

    QPlainTextEdit *A1;
    QPlainTextEdit *A2;
    QPushButton *Command2;
    QPushButton *Command1;

private:
    void confirmClicked();
};
