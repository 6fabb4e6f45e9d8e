#pragma once
// The natures of operation printed on fiscal notes: a CFOP code, the nature's text
// and the ICMS rate as typed. A code is stored once.

#include <QList>
#include <QString>
#include <optional>

class Db;

namespace OperationNatures {

struct Nature {
    QString code;  // A1, the CFOP
    QString name;  // A2
    QString icms;  // A3
};

// Every nature, in the order of its text.
QList<Nature> all(Db &db);
std::optional<Nature> find(Db &db, const QString &code);
// Adds a nature; false (nothing written) when its code is already stored.
bool insert(Db &db, const Nature &nature);
// Rewrites the nature stored under `code`; false when there is none.
bool change(Db &db, const QString &code, const Nature &nature);
// Deletes the nature of `code`; false when there was none.
bool remove(Db &db, const QString &code);

} // namespace OperationNatures
