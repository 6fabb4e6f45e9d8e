#pragma once
// Storage of the duplicatas (DP_DP), of the payroll receipts (sala4_sala) and of
// their employer header (SALA2_SALA). A duplicata is kept by its number and saved
// again over itself; a payroll receipt is kept per employee code, each save
// replacing the previous one.

#include "data/Db.h"
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The condition of a listing by period: `dateColumn` from `from` to `to` (both
// included) and, when `name` is not empty, `nameColumn` equal to it exactly.
QString periodFilter(const QString &dateColumn, const QString &nameColumn, const QDate &from, const QDate &to,
                     const QString &name, Params &params);

namespace Duplicatas {
constexpr const char *Table = "DP_DP";
// The number suggested for a new duplicata ("00001" on an empty table).
QString nextNumber(Db &db);
// The columns A2 .. A17 and R15 .. R20 by name, as texts.
std::optional<Fields> find(Db &db, const QString &number);
// Overwrites the duplicata with this number, or adds it. An empty (or null) A2 is
// not written.
// A `proposed` number (the one the form suggested) that another duplicata took
// meanwhile gives way to the next free number. Returns the number stored under.
QString save(Db &db, const QString &number, const Fields &columns, bool proposed = false);
bool remove(Db &db, const QString &number);

struct Listed {
    QDate due;
    QString drawee;
    std::optional<Money> value;  // A4
    QString number;
};
// The duplicatas due from `from` to `to`, by due date; of `drawee` (exactly) when given.
QList<Listed> dueIn(Db &db, const QDate &from, const QDate &to, const QString &drawee = {});
} // namespace Duplicatas

namespace PayrollReceipts {
constexpr const char *Table = "sala4_sala";
// One earning or deduction line (m10 .. m14).
struct Line {
    QString code;
    QString description;
    QString reference;  // as typed
    Money earning;
    Money deduction;
};
// The receipt writes its amounts "###,##0.00": a line keeps its earning and
// deduction as written, and the earnings, deductions and net value are rewritten
// with cents whenever a line is added or taken off, so the totals shown are the
// ones stored and printed.
inline constexpr MoneyLayout Layout = MoneyLayout::Grouped;
Line written(Line line);
struct Totals {
    Money earnings, deductions, net;  // m15, m16, m17
};
// The totals after adding (sign 1) or taking off (sign -1) a written line.
Totals withLine(const Totals &totals, const Line &line, int sign);

// The amounts are stored laid out ("1.500,00"), as the receipt prints them; a
// blank figure is stored empty.
struct Receipt {
    QStringList header;   // m1 .. m9
    QList<Line> lines;
    // m15 .. m23: earnings, deductions, net value, base salary, INSS base, FGTS
    // base, FGTS of the month, IRRF base, IRRF band.
    QList<std::optional<Money>> totals;
    QStringList employer; // a1 .. a3
};
// Replaces the stored receipt of the employee code header[0]: one transaction.
void save(Db &db, const Receipt &receipt);
// The stored receipt of the code (column m1) or name (m2); nullopt when none.
std::optional<Receipt> findByCode(Db &db, const QString &code);
std::optional<Receipt> findByName(Db &db, const QString &name);
int remove(Db &db, const QString &code);
} // namespace PayrollReceipts

namespace PayrollHeader {
constexpr const char *Table = "SALA2_SALA";
// The three employer lines: the first row in A1 order ("" when there is none).
QStringList read(Db &db);
// Rewrites that row with the three lines, or adds it when the table has none.
void save(Db &db, const QStringList &lines);
} // namespace PayrollHeader
