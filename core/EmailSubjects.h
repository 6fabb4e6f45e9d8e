#pragma once
// E-mail subjects, each with a text of its own (EMAIL_email). Subjects are found
// by their whole text, ignoring the difference between capital and small letters.

#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace EmailSubjects {
QStringList subjects(Db &db);
// The text kept with the subject; nullopt when the subject is not stored.
std::optional<QString> text(Db &db, const QString &subject);
// Adds a new subject; false (nothing stored) when it exists already.
bool add(Db &db, const QString &subject, const QString &text);
// Overwrites the subject (as now typed) and its text; false when it is not stored.
bool change(Db &db, const QString &subject, const QString &text);
// Deletes the first row of the subject; false when it is not stored.
bool remove(Db &db, const QString &subject);
} // namespace EmailSubjects
