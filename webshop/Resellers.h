#pragma once
// The reseller registry: one record per reseller (code a1, six digits) and its
// contact persons. The site password a24 is kept sealed.

#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>

class Db;

namespace Resellers {
// Column -> text, for the columns a1..a34 of the record. Read records carry an
// empty a24 (the password stays sealed); saved, a24 is the password typed, or
// empty to keep the stored one.
using Record = QMap<QString, QString>;
using Contact = QStringList;  // name, e-mail, birthday dd/mm

QStringList columns();
std::optional<Record> byCode(Db &db, const QString &code);
std::optional<Record> byName(Db &db, const QString &name);
QList<Contact> contacts(Db &db, const QString &code);
// Codes in code order, for the navigation buttons.
QStringList codes(Db &db);
// Saves the record under its code (a new code when empty) and replaces its
// contacts; one transaction. Returns the code.
QString save(Db &db, Record record, const QList<Contact> &contacts);
void remove(Db &db, const QString &code);
// "(11)2345-6789" from ten digits, "(11)234-5678" from nine; others unchanged.
QString phone(const QString &text);
} // namespace Resellers
