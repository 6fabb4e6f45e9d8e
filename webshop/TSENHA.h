#pragma once
// "Configuração": the connection settings of the web shop's own database.
// The password is kept sealed (platform/SecretStore), never in the clear.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TSENHA : public QDialog {
    Q_OBJECT
public:
    explicit TSENHA(QWidget *parent = nullptr);

    QLineEdit *A1;  // "Site:"
    QLineEdit *A2;  // "Login:"
    QLineEdit *A3;  // "Senha:"
    QLineEdit *A4;  // "Base de dados:"
    QPushButton *SSCommand1;
    QPushButton *SSCommand8;

    void load();
    void SSCommand1_Click();
};
