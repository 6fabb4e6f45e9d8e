#pragma once
// "Cadastro de Permissões": a user's rights, one row per entry of the permission
// list, granted or not, and the user's password (stored as a hash, never shown).

#include "core/Permissions.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class uso : public QDialog {
    Q_OBJECT
public:
    uso();

    // Puts a user name into A1 (the employee form does this before showing it).
    void fillUser(const QString &name);
    // The rows of the grid as they stand.
    QList<Permissions::Row> rows() const;

    QComboBox *A1;
    QPushButton *Command6;
    QLineEdit *A2;
    QTableWidget *Grid1;
    QPushButton *Command16, *Command8, *Command27, *Command11, *Command7, *Command1;

private:
    void fillGrid(const QList<Permissions::Row> &rows);
    void search();
    void toggle(int row);
    void save(const QString &noUserMessage);
    void newUser();
    void remove();
};
