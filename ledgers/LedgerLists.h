#pragma once
// The drop-down lists of the bill, cash and bank screens and the small look-ups
// behind them: cost centres and their groups, bank accounts by number, history
// texts and types, and the names a bill may be made out to.

#include "core/TypeAhead.h"

#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace LedgerLists {
// The fixed last entry of the cash book's cost-centre lists.
inline const QString CounterSales = QStringLiteral("Vendas-Balcão.");

// The distinct cost-centre names, alphabetically.
QStringList costCentres(Db &db);
// The main group of a cost centre ("" when no cost centre has that name).
QString groupOf(Db &db, const QString &costCentre);
// The main groups, alphabetically.
QStringList groups(Db &db);

// History texts, types and account-plan names (one-column lists), in order.
QStringList historyTexts(Db &db);
QStringList types(Db &db);
QStringList accountPlanNames(Db &db);

// The distinct account numbers of the bank accounts, in order.
QStringList accountNumbers(Db &db);
// The code of the account with this number (the lowest code when several share it).
std::optional<QString> accountCodeOf(Db &db, const QString &number);

// The customer names, then the supplier names, then the carrier names, each
// list sorted in itself (a name in two registries is listed twice).
TypeAhead::Lookup counterparts();
// The phone of the customer with this name; nullopt when no customer has it.
std::optional<QString> customerPhone(Db &db, const QString &name);
} // namespace LedgerLists
