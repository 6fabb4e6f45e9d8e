#pragma once
// The bill reports of the bills ledger: which bills a report selects and the
// rows it stages into Rela3_Rela3 for its template. Three report forms (by
// period, by cost centre, by counterpart) share this run; each names its report
// by the title the menu gave it and, on the first two, an order option.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace BillReports {
constexpr const char *Staging = "Rela3_Rela3";

enum class Form { List, CostCentre, Name };
// The order options of the list and cost-centre forms: T1 due date, T2 issue
// date, T3 settlement date, T4 settlement date with the issue date kept (list form).
enum class Order { Due, Issue, Operation, OperationKeepIssue };

struct Branch {
    QString kind;          // D1: "Pagar" / "Receber"
    QString status;        // BX: "A" / "F"
    QString dateColumn;    // the date the period applies to: D3, D2 or PG
    QString scanOrder;     // the column the bills are read in
    QString heading;       // RELA
    QString templateName;  // the report template
    bool settledColumns = false;  // PG, VP and DVP staged
    bool settlementDate = false;  // PG staged (open bills in operation order)
    bool settlementAsIssue = false;  // D2 receives PG
};

// The titles the menu writes for each form, in its option order.
QStringList titles(Form form);
// The report a title (and order) names on a form; nullopt when it has none.
std::optional<Branch> branch(Form form, const QString &title, Order order = Order::Due);

// Empties the staging table and stages the bills of the branch whose date lies
// from `start` to `end`; `match` (when not empty) is compared exactly with D8 on
// the cost-centre form and D9 on the name form, and `tipo` goes to TIPO. Returns
// the number of rows staged.
int stage(Db &db, Form form, const Branch &branch, const QDate &start, const QDate &end, const QString &match = {},
          const QString &tipo = {});
// Empties the staging table only.
void clearStaging(Db &db);
} // namespace BillReports
