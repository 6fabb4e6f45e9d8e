#pragma once
// The cash-flow projection: day by day over a period, the open bills due that
// day and the cash-book movements of that day, with a running balance; beside
// it the cash and bank balances at the period's end and the open bills due in it.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <optional>

class Db;

struct CashFlowDay {
    QDate date;
    Money opening;   // balance before the day
    Money inflow;    // open receivables due + cash credits
    Money outflow;   // open payables due + cash debits
    Money closing;   // opening + inflow - outflow
};

struct CashFlowResult {
    QList<CashFlowDay> days;
    Money totalIn;      // T1
    Money totalOut;     // T2
    Money balance;      // T3: the running balance after the last day
    Money cash;         // CC: cash book up to the end date
    Money banks;        // BB: bank lines up to the end date
    std::optional<Money> receivable;  // RR: open receivables due in the period (none: no such bill)
    std::optional<Money> payable;     // PP: open payables due in the period
};

namespace CashFlow {
constexpr int MaxDays = 60;
// True when the period spans more than MaxDays days (61 rows at most are accepted).
bool tooLong(const QDate &start, const QDate &end);
// The projection of the period. The running balance starts at zero, so the rows
// show the movement of the period itself. An end before the start gives no rows.
CashFlowResult compute(Db &db, const QDate &start, const QDate &end);
// Empties the cash book, every bill and every bank line, all or nothing.
void wipeFinance(Db &db);
} // namespace CashFlow
