#pragma once
// The employee register: employees are also the program's users. Codes are four
// digits, drawn in the save's transaction; the permission rows of an employee are
// kept under the employee's name.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class Db;

// One employee: the texts of the columns X1 to X21, except the commission X9, the
// admission date X10 and the salary X11, which it holds as values.
struct EmployeeRow {
    std::array<QString, 21> x;  // X9, X10 and X11 stay empty here
    double commission = 0;      // X9, percent
    QDate admitted;             // X10; invalid when there is none
    std::optional<Money> salary;  // X11; none when the box was left blank
    QString &operator[](int column) { return x[size_t(column - 1)]; }
    const QString &operator[](int column) const { return x[size_t(column - 1)]; }
};

namespace Employees {
// A typed name without its apostrophes and double quotes, as names are stored.
QString cleanName(const QString &typed);

inline const QString active = QStringLiteral("ATIVO");
inline const QString blocked = QStringLiteral("BLOQUEADO");

// The code a new employee would get now ("0001" on an empty register).
QString nextCode(Db &db);
// The first employee of that name (names are not unique); false when none.
bool findByName(Db &db, const QString &name, EmployeeRow &row);

struct Listed {
    QString code, name, status;
};
// Every employee, by name or by code.
QList<Listed> list(Db &db, bool byCode);

// A status typed as one of the listed ones, in any letters and blanks, in the
// list's spelling ("bloqueado " -> "BLOQUEADO"); any other text as typed.
QString listedStatus(const QString &typed);

// Stores the employee. `loadedCode` is the code of the row the form loaded or
// stored last ("" for a new employee): that row is edited (a new name moves the
// permission rows along); otherwise the code shown is kept when free, else the
// next one is drawn. The status is stored as listed. Returns the stored code, or
// nullopt (and nothing stored) when the new status or name would leave nobody
// able to edit users' rights (Permissions::administered). One transaction.
std::optional<QString> save(Db &db, EmployeeRow row, const QString &loadedCode);

// True when another employee than `code` has the name `name`.
bool nameShared(Db &db, const QString &code, const QString &name);
// Deletes the employee `code` and every permission row of `name`; false (and
// nothing deleted) when that would leave nobody able to edit users' rights.
bool remove(Db &db, const QString &code, const QString &name);
} // namespace Employees
