/*
 * Reads and writes the employee rows, columns X1 to X21, with X1 as the code and X2 as the name.
 * Rights are kept under the name, not the code, so save and remove also adjust Permissions in the
 * same transaction. Both compare Permissions::administered before and after, and leave without
 * committing when the change would take away the last administrator.
 */
#include "core/Employees.h"

#include "core/EntryBehaviour.h"
#include "core/Permissions.h"
#include "data/Db.h"
#include "data/Keys.h"

namespace Employees {
namespace {
const QString table = QStringLiteral("SALA_SALA");
constexpr int codeWidth = 4;

QString column(int n) { return QStringLiteral("X%1").arg(n); }

// The columns the row holds as values rather than texts.
bool heldAsValue(int n) { return n >= 9 && n <= 11; }

// An invalid date or an absent salary becomes an empty QVariant, so it is stored as no value.
QVariant valueOf(const EmployeeRow &row, int n)
{
    if (n == 9) return row.commission;
    if (n == 10) return row.admitted.isValid() ? QVariant(row.admitted) : QVariant();
    if (n == 11) return row.salary ? QVariant::fromValue(*row.salary) : QVariant();
    return row[n];
}
} // namespace

QString cleanName(const QString &typed)
{
    return ReplaceText(ReplaceText(typed, QStringLiteral("'"), QString()), QStringLiteral("\""), QString());
}

QString nextCode(Db &db)
{
    return Keys::propose(db, table, QStringLiteral("X1"), codeWidth);
}

bool findByName(Db &db, const QString &name, EmployeeRow &row)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"SALA_SALA\" WHERE \"X2\" = ? ORDER BY rowid LIMIT 1"), {name});
    // Returns before row is touched, so the caller's data survives an unknown name.
    if (rs.eof()) return false;
    for (int n = 1; n <= 21; ++n)
        if (!heldAsValue(n)) row[n] = rs.text(column(n));
    row.commission = rs.number(QStringLiteral("X9"));
    row.admitted = rs.date(QStringLiteral("X10"));
    row.salary = rs.isNull(QStringLiteral("X11")) ? std::nullopt : std::optional(rs.money(QStringLiteral("X11")));
    return true;
}

QList<Listed> list(Db &db, bool byCode)
{
    // Codes are texts, so length comes first: "9999" then sorts before "10000", which plain text
    // order would reverse.
    const QString order = byCode ? QStringLiteral("length(\"X1\"), \"X1\"") : QStringLiteral("\"X2\"");
    RecordSet rs = db.query(QStringLiteral("SELECT \"X1\", \"X2\", \"X4\" FROM \"SALA_SALA\" ORDER BY ") + order);
    QList<Listed> result;
    for (; !rs.eof(); rs.moveNext()) result.append({rs.text(0), rs.text(1), rs.text(2)});
    return result;
}

QString listedStatus(const QString &typed)
{
    for (const QString &status : {active, blocked})
        if (typed.trimmed().compare(status, Qt::CaseInsensitive) == 0) return status;
    // Unknown texts come back exactly as typed, spaces included.
    return typed;
}

std::optional<QString> save(Db &db, EmployeeRow row, const QString &loadedCode)
{
    row[4] = listedStatus(row[4]);
    Transaction transaction(db);
    // A blocked status or a new name may take the last usable right to edit rights.
    const bool wasAdministered = Permissions::administered(db);
    RecordSet stored;
    // Updates only if the code is still the loaded one. A changed code, or a row deleted
    // meanwhile, leaves stored empty and leads to the insert below.
    if (!loadedCode.isEmpty() && row[1] == loadedCode)
        stored = db.table(table, QStringLiteral("\"X1\" = ?"), {loadedCode});
    if (!stored.isEmpty()) {
        // Taken before the update overwrites it; the rights are still filed under this name.
        const QString oldName = stored.text(QStringLiteral("X2"));
        stored.edit();
        for (int n = 2; n <= 21; ++n) {
            // An emptied admission date keeps the stored one.
            if (n == 10 && !row.admitted.isValid()) continue;
            stored.set(column(n), valueOf(row, n));
        }
        stored.update();
        // The user's rights follow the new name, unless another employee still
        // answers to the old one or the new name already has rights of its own.
        if (oldName != row[2] && !nameShared(db, loadedCode, oldName) && Permissions::rowsOf(db, row[2]).isEmpty())
            Permissions::renameUser(db, oldName, row[2]);
    } else {
        // The claimed code replaces the proposed one, so callers must go on with the returned
        // code.
        row[1] = Keys::claim(db, table, QStringLiteral("X1"), codeWidth, row[1]);
        Fields fields;
        for (int n = 1; n <= 21; ++n) fields.append({column(n), valueOf(row, n)});
        db.insert(table, fields);
    }
    // The earlier state matters: a shop that had no administrator yet can still save employees.
    if (wasAdministered && !Permissions::administered(db)) return std::nullopt;
    transaction.commit();
    return row[1];
}

bool nameShared(Db &db, const QString &code, const QString &name)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM \"SALA_SALA\" WHERE \"X2\" = ? AND \"X1\" <> ? LIMIT 1"),
                     {name, code}).isValid();
}

bool remove(Db &db, const QString &code, const QString &name)
{
    Transaction transaction(db);
    // Must be read before the deletes, or the comparison below would see only the new state.
    const bool wasAdministered = Permissions::administered(db);
    db.execute(QStringLiteral("DELETE FROM \"SALA_SALA\" WHERE \"X1\" = ?"), {code});
    Permissions::deleteRows(db, name);
    if (wasAdministered && !Permissions::administered(db)) return false;
    transaction.commit();
    return true;
}
} // namespace Employees
