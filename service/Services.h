#pragma once
// The services the shop sells (table SERVI_SERVI): a typed code COD, the
// description A1, the price per hour A2 and the web-shop flag A3 ("SIM"/"NÃO").
// The code is the record's key: a save inserts or updates by it.
//
// Widget-free: the registry form SERVI calls it, tests drive it.

#include "data/Money.h"

#include <QList>
#include <QString>
#include <optional>

class Db;

namespace Services {

inline const QString table = QStringLiteral("SERVI_SERVI");

// One service: its code, description, price per hour and web-shop flag.
struct Service {
    QString code, description;
    Money price;
    QString site;
};

// Every service, in description order.
QList<Service> all(Db &db);
std::optional<Service> byCode(Db &db, const QString &code);

enum class SaveResult { BlankCode, BlankDescription, Saved };
// Saves the service under its code. Nothing is written for a blank code or
// description.
SaveResult save(Db &db, const Service &service);
// Deletes the service with this code; false when there was none.
bool remove(Db &db, const QString &code);

} // namespace Services
