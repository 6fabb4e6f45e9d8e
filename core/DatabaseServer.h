#pragma once
// The window that points this workstation at the shop's database server (or back
// at the embedded dados.db): host, port, database, user and password, how the
// connection is protected, a test of the connection, and the save into config.ini
// (the password sealed, never shown). Reached from the first-run window and from
// the operational menu ("Manutenção na base"); the program uses what is saved from
// its next opening on. At the start of the program it opens by itself, with the
// cause above the boxes, when the database cannot be used (a changed password, a
// moved server, a dados.db whose data went to a server); "Sair" then ends the program.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DatabaseServer : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseServer(QWidget *parent = nullptr);
    // At the program's start, telling `problem`.
    DatabaseServer(const QString &problem, QWidget *parent = nullptr);

    QLabel *Problema;
    QLineEdit *Host, *Port, *Database, *User, *Password;
    // The connection: encrypted (the default), encrypted with the server's
    // certificate checked against the CA file `Certificado`, or in clear.
    QRadioButton *Criptografada, *Verificada, *SemCriptografia;
    QLineEdit *Certificado;
    QPushButton *Procura;
    QPushButton *Testa, *Grava, *Local, *Volta, *Sair;

private:
    bool read(struct DbServer &server) const;
    void testClicked();
    void saveClicked();
    void localClicked();
    void chooseCertificate();
    bool m_passwordStored = false;
    bool m_atStart = false;
};
