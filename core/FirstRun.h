#pragma once
// The first start of an empty program folder: creates the administrator (a user
// holding every permission, also registered as an employee) and the settings the
// program needs, then hands over to the login. It never shows again once a user
// with a granted permission exists.

#include <QDialog>

class Db;
class QLineEdit;
class QPushButton;

class FirstRun : public QDialog {
    Q_OBJECT
public:
    FirstRun();

    // True while no user holds a granted permission.
    static bool needed(Db &db);
    // Creates the administrator and the settings in one transaction.
    static void createAdministrator(Db &db, const QString &name, const QString &password);

    QLineEdit *Nome, *Senha, *Confirma;
    QPushButton *Grava, *Servidor;

private:
    void save();
    void serverClicked();
};
