#pragma once
// The customer registry (table Cada_CADA): one customer per row, key CODIGO (five
// digits, drawn at the first save). Documents refer to a customer by its name A1.
//
// Widget-free: the registry form, the searches and the quick inserts of the
// service-order, quote and order screens all go through here.

#include "core/TypeAhead.h"
#include "data/Keys.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One customer as the texts of its columns ("dd/mm/yyyy" dates, decimal-comma
// amounts, "" for NULL). Column names are matched ignoring case.
class CustomerRow {
public:
    QString value(const QString &column) const { return m_values.value(column.toUpper()); }
    bool has(const QString &column) const { return m_values.contains(column.toUpper()); }
    void set(const QString &column, const QString &text) { m_values.insert(column.toUpper(), text); }
    void remove(const QString &column) { m_values.remove(column.toUpper()); }

    QString code() const { return value(QStringLiteral("CODIGO")); }
    QString name() const { return value(QStringLiteral("A1")); }
    // A flag column (A39..A42) is set only when it holds "S".
    bool flag(const QString &column) const { return value(column) == QLatin1String("S"); }

private:
    QHash<QString, QString> m_values;
};

namespace CustomerRecord {

inline const QString table = QStringLiteral("Cada_CADA");

// The columns the registry form loads and saves, in the order the save writes
// them (A33 and A37 are shown and written by no screen).
const QStringList &formColumns();
// The four flag boxes: SERASA, SPC, TELE-CHEQUE, BLOQUEADO.
const QStringList &flagColumns();
// Date columns written only when their box holds a date.
const QStringList &optionalDateColumns();

// The customer with this code.
std::optional<CustomerRow> byCode(Db &db, const QString &code);
// The first customer whose `column` equals `value` (the database's comparison,
// which ignores letter case).
std::optional<CustomerRow> firstWhere(Db &db, const QString &column, const QString &value);
bool nameExists(Db &db, const QString &name);
int count(Db &db);

// The next customer code. Must run inside the inserting transaction.
QString nextCode(Db &db);
// The codes of many customers added one after another in one Transaction.
Keys::Run codeRun(Db &db);

// Removes apostrophes and double quotes from a typed name.
QString cleanName(const QString &typed);

// Saves the registry form's customer in one transaction: the row with the row's
// code is updated, or, with no code, a new code is drawn and the row inserted.
// Applies the save's rules: classification "CLIENTE" when empty, margin "0,00"
// when blank, optional dates only when they hold a date, CNPJ only when not blank,
// CPFs as "" when blank, flags "S" or nothing. Returns the code saved under.
// Throws ValueError for a typed value that does not fit, DbError when the
// database refuses; nothing is stored then.
QString save(Db &db, const CustomerRow &row);

// Deletes the customer with this code; false when there was none.
bool remove(Db &db, const QString &code);

// Pads every numeric code shorter than five digits with leading zeros, in one
// transaction. A code whose padded form another customer already holds is left
// as it is and returned, so that no two customers end up sharing a code.
QStringList padCodes(Db &db);

// The customer names and nicknames that begin with what the user typed (type-ahead
// boxes: the registry is never loaded whole).
TypeAhead::Lookup names();
TypeAhead::Lookup nicknames();

// The quick insert of the service-order, quote and order screens: the customer
// the screen typed, added under the next code with classification "CLIENTE".
// `row` holds the columns the screen writes (A1 required; A36 the screen's note).
struct QuickInsert {
    enum class Outcome { EmptyName, NameExists, Inserted, Failed } outcome;
    QString code;  // the new code when inserted
};
QuickInsert quickInsert(Db &db, const CustomerRow &row);

} // namespace CustomerRecord
