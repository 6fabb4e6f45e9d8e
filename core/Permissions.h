#pragma once
// Users' rights: the fixed list of permission names, the password hash kept with
// them, the login check, and the writes of a user's rows (always every row of the
// list, in list order, in one transaction).

#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace Permissions {
// The separator row between groups of the list: two spaces, stored like a name.
inline const QString separator = QStringLiteral("  ");
inline const QString granted = QStringLiteral("Sim");
inline const QString refused = QStringLiteral("Não");
// The right to edit users' rights; someone must always hold it.
inline const QString administration = QStringLiteral("Cadastro de permissões");

// The 53 rows of the list: 46 names and 7 separators, the last row a separator.
const QStringList &names();

struct Row {
    QString name;
    QString flag;  // "Sim" or "Não"
    bool operator==(const Row &) const = default;
};
// Every row of the list with the same flag.
QList<Row> allRows(const QString &flag);

// The stored form of a password: an argon2id hash of the password in capitals,
// so a password typed with other capital and small letters is still accepted.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &hash, const QString &password);

struct LoginCheck {
    QString user;         // the user name as stored; empty when no row matched
    QStringList granted;  // the names flagged "Sim", in stored order
};
// The rows of `user` whose password matches. A blocked employee gets nothing.
LoginCheck check(Db &db, const QString &user, const QString &password);
// True when an employee of this name has the status "BLOQUEADO" (in any letters).
bool employeeBlocked(Db &db, const QString &name);

// The stored rows of `user`, in stored order (empty when the user has none).
QList<Row> rowsOf(Db &db, const QString &user);
// The distinct user names that have rows, ascending.
QStringList users(Db &db);

enum class Outcome { Done, PasswordMissing, LastAdministrator };
// Replaces every row of `user` by `rows`. An empty password keeps the stored
// hash of a user who has one; a typed one replaces it. One transaction.
Outcome save(Db &db, const QString &user, const QString &password, const QList<Row> &rows);
// Deletes every row of `user`. One transaction.
Outcome remove(Db &db, const QString &user);

// Steps for callers that already hold a transaction:
void writeRows(Db &db, const QString &user, const QString &hash, const QList<Row> &rows);
int deleteRows(Db &db, const QString &user);
// Moves every row of `from` to the name `to`.
void renameUser(Db &db, const QString &from, const QString &to);
// True when someone can still edit users' rights: a user holds the
// administration right and no employee of that name is blocked. Every change of
// rights, employee status, employee name or employee deletion that would make it
// false is refused inside its transaction.
bool administered(Db &db);
// The message shown when a change would leave nobody able to edit users' rights.
QString lastAdministratorMessage();
} // namespace Permissions
