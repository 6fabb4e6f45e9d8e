/*
 * Keeps the subjects and their texts in one table, with A1 as the subject and A2 as its text.
 * Listing and deleting go through PickList, while the other functions look the row up by subject
 * themselves.
 */
#include "core/EmailSubjects.h"

#include "core/PickList.h"
#include "core/Rows.h"

namespace EmailSubjects {
namespace {
const QString kTable = QStringLiteral("EMAIL_email");
const QString kBySubject = QStringLiteral("A1=?");
} // namespace

QStringList subjects(Db &db) { return PickList::options(db, {kTable, QStringLiteral("A1")}); }

std::optional<QString> text(Db &db, const QString &subject)
{
    const auto row = Rows::readFirst(db, kTable, {QStringLiteral("A2")}, kBySubject, {subject});
    if (!row) return std::nullopt;
    // A2 is the sole column asked for. A stored subject with an empty text gives an empty string,
    // not nullopt.
    return row->first();
}

bool add(Db &db, const QString &subject, const QString &body)
{
    Transaction transaction(db);
    // Checked inside the transaction, so the look-up and the insert belong together; leaving here
    // commits nothing.
    if (Rows::first(db, kTable, kBySubject, {subject}).isValid()) return false;
    db.insert(kTable, {{QStringLiteral("A1"), subject}, {QStringLiteral("A2"), body}});
    transaction.commit();
    return true;
}

bool change(Db &db, const QString &subject, const QString &body)
{
    // The subquery picks the lowest rowid, so duplicates of the subject stay untouched.
    return db.update(kTable, {{QStringLiteral("A1"), subject}, {QStringLiteral("A2"), body}},
                     QStringLiteral("rowid=(SELECT rowid FROM \"EMAIL_email\" WHERE A1=? ORDER BY rowid LIMIT 1)"),
                     {subject}) > 0;
}

bool remove(Db &db, const QString &subject)
{
    return PickList::remove(db, {kTable, QStringLiteral("A1")}, subject).has_value();
}
} // namespace EmailSubjects
