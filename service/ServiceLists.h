#pragma once
// Drop-down lists the simplified order, cartridge and exchange screens fill.

#include "core/TypeAhead.h"

#include <QString>
#include <QStringList>

class Db;

namespace ServiceLists {
// The first column of every row of a query of the program's own, in its order.
QStringList column(Db &db, const QString &sql);
// Employee names, by name.
QStringList employeeNames(Db &db);
// The options of a one-column list (table "C18_A1"...), in order.
QStringList options(Db &db, const QString &table);
// Product descriptions, by description, those that begin with what the user
// typed (a type-ahead lookup).
TypeAhead::Lookup productDescriptions();
// The "Cadastro" input box of a one-column list: a typed option that is listed
// is deleted after confirmation, any other is added. True when the list changed.
bool editOption(Db &db, const QString &table, const QString &proposed);
} // namespace ServiceLists
