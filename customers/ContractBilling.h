#pragma once
// The monthly billing of service contracts: one open receivable per listed
// contract in the bill register (Contas_CADA), due on the contract's due day of
// the chosen month of the current year.

#include "customers/Contracts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace ContractBilling {

// "JANEIRO" .. "DEZEMBRO", the base months offered.
const QStringList &monthNames();
// 1..12 for a month name (ignoring letter case), 0 for any other text.
int monthNumber(const QString &name);

// The due date: the due day in `month` of `year`; a day past the month's end is
// the month's last day. Invalid when `dueDay` is not a day of a month (1..31).
QDate dueDate(const QString &dueDay, int month, int year);

// What keeps the listed contracts from being billed in `monthName`, as the message
// to show; "" when they can be billed. `monthMissing` tells a missing month apart.
struct Check {
    QString message;
    bool monthMissing = false;
    bool ok() const { return message.isEmpty(); }
};
Check check(const QList<Contracts::ListLine> &lines, const QString &monthName);

// Writes one open receivable per line, in list order, in one transaction, and
// returns their codes. `monthName` must have passed check(). Bill fields:
// "Receber", issued today, due on dueDate(), document number the contract number,
// the monthly value in whole cents, history "Manutenção mensal: <MÊS> / <ano>",
// cost centre "Receita Contrato" of group "ADM", the customer as counterpart.
QStringList bill(Db &db, const QList<Contracts::ListLine> &lines, const QString &monthName, const QDate &today);

} // namespace ContractBilling
