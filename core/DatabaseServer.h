#pragma once
// The window that points this workstation at the shop's database server (or back
// at the embedded dados.db): host, port, database, user and password, a test of
// the connection, and the save into config.ini (the password sealed, never shown).
// Reached from the first-run window and from the operational menu ("Manutenção na
// base"); the program uses what is saved from its next opening on.

#include <QDialog>

class QLineEdit;
class QPushButton;

class DatabaseServer : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseServer(QWidget *parent = nullptr);

    QLineEdit *Host, *Port, *Database, *User, *Password;
    QPushButton *Testa, *Grava, *Local, *Volta;

private:
    bool read(struct DbServer &server) const;
    void testClicked();
    void saveClicked();
    void localClicked();
    bool m_passwordStored = false;
};
