#pragma once
// The statement of one customer, supplier or carrier: its open and its settled
// bills due in a period; and the plan totals: per cost centre of a main group,
// the total of the bills of one kind due in a period.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace PartyStatement {
struct Line {
    QDate due;
    QString document;
    std::optional<Money> payable;     // "Pagar"/"Pago" column
    std::optional<Money> receivable;  // "Receber"/"Recebido" column
    QString code;
    QString history;
};

// The totals are rewritten with cents after every bill they take in, as their
// boxes write them.
struct List {
    QList<Line> lines;
    Money payable;     // D11 / D11X
    Money receivable;  // D12 / D12X
};

// The open bills of `name` (matched exactly), by due date, with their amounts.
List open(Db &db, const QString &name, const QDate &start, const QDate &end);
// The settled bills of `name`, by due date, with the amounts paid.
List settled(Db &db, const QString &name, const QDate &start, const QDate &end);
} // namespace PartyStatement

namespace PlanTotals {
// "A PAGAR", "A RECEBER", "PAGAS", "RECEBIDAS".
QStringList kinds();

struct Row {
    QString costCentre;
    std::optional<Money> total;  // none only when there is no bill at all
};

struct Result {
    QList<Row> rows;
    Money groupTotal;  // TL, rewritten with cents after every row it takes in
};

// The cost centres of `group` in file order.
QStringList costCentres(Db &db, const QString &group);
// The totals of the bill amounts of the kind per cost centre; nullopt for an unknown kind.
std::optional<Result> compute(Db &db, const QStringList &costCentres, const QString &kind, const QDate &start,
                              const QDate &end);
} // namespace PlanTotals
