#pragma once
// Rows the core's tests start from: users with their permission rows and employees.

#include "core/FirstRun.h"
#include "core/Permissions.h"
#include "support/Fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class CoreTest : public AppTest {
protected:
    // Stores a user's rows as the permissions window would.
    void addUser(const QString &name, const QString &password, const QList<Permissions::Row> &rows)
    {
        Permissions::writeRows(db(), name, Permissions::hashPassword(password), rows);
    }
    // A user holding exactly `granted` (every other row of the list "Não").
    void addUserWith(const QString &name, const QString &password, const QStringList &granted)
    {
        QList<Permissions::Row> rows = Permissions::allRows(Permissions::refused);
        for (Permissions::Row &row : rows)
            if (granted.contains(row.name)) row.flag = Permissions::granted;
        addUser(name, password, rows);
    }
    void addEmployee(const QString &code, const QString &name, const QString &status = QStringLiteral("ATIVO"))
    {
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), code}, {QStringLiteral("X2"), name},
                                              {QStringLiteral("X4"), status}});
    }
    // Fills the shown first-start window with the administrator "GERENTE" and saves it.
    static void createAdministrator(FirstRun &window)
    {
        window.Nome->setText(QStringLiteral("GERENTE"));
        window.Senha->setText(QStringLiteral("Chave9"));
        window.Confirma->setText(QStringLiteral("Chave9"));
        QTest::mouseClick(window.Grava, Qt::LeftButton);
    }
    QStringList storedNames(const QString &user)
    {
        QStringList names;
        for (const Permissions::Row &row : Permissions::rowsOf(db(), user)) names << row.name;
        return names;
    }
};
