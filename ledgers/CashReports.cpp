/*
 * Copies cash-book lines into a scratch table, one row per line with amounts and dates already
 * turned into text, for a report template to print. Both staging functions empty their table
 * first, read the lines through CashBook and then add rows, so a table holds one run at a time.
 * The period function also filters by variant and names the template that goes with what it
 * staged.
 */
#include "ledgers/CashReports.h"

#include "data/CashBook.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"

#include <QStringList>
#include <algorithm>

namespace CashReports {
namespace {
// A line that is not a debit gets an empty text rather than a zero, so its debit column stays
// blank; creditText does the same for credits.
QString debitText(const CashLine &l) { return l.isDebit() ? l.amountOrZero().toText() : QString(); }
QString creditText(const CashLine &l) { return l.isCredit() ? l.amountOrZero().toText() : QString(); }
QString letter(const CashLine &l) { return l.isDebit() ? QStringLiteral("D") : l.isCredit() ? QStringLiteral("C") : QString(); }
} // namespace

QStringList variants() { return {Complete, DebitsOnly, CreditsOnly, ByCostCentre, GroupedByCostCentre}; }

void stageDay(Db &db, const QDate &date, Money balance, const QString &company)
{
    const QString shown = balance.format();
    ReportStagingTable staging(QStringLiteral("Rela2cx_Rela2"), db);
    staging.clear();
    // Read once before the loop, so every row of the print carries the same time even when staging
    // runs into the next second.
    const QString time = Clock::now().time().toString(QStringLiteral("HH:mm:ss"));
    for (const CashLine &l : CashBook::onDate(db, date))
        staging.add({{QStringLiteral("CODIGO"), l.code},
                     {QStringLiteral("A1"), Values::dateText(l.date)},
                     {QStringLiteral("hora"), time},
                     {QStringLiteral("A2"), l.kind},
                     {QStringLiteral("A3"), l.document},
                     {QStringLiteral("A4"), QStringLiteral("Forma: ") + l.type},
                     {QStringLiteral("A6"), l.history + QLatin1Char(' ') + l.document},
                     {QStringLiteral("NOME"), company},
                     {QStringLiteral("SALDO"), shown},
                     {QStringLiteral("limi"), shown},
                     {QStringLiteral("DE"), debitText(l)},
                     {QStringLiteral("CR"), creditText(l)},
                     {QStringLiteral("L"), letter(l)}});
}

QString stagePeriod(Db &db, const QString &variant, const QDate &from, const QDate &to, const QString &costCentre,
                    Money balance)
{
    // The balance as the report form holds it: the plain amount ("1300,15").
    const QString shown = balance.format(MoneyLayout::Plain);
    ReportStagingTable staging(QStringLiteral("Rela2_Rela2"), db);
    staging.clear();
    // Date order first, then code within a date; the stable sort below keeps that order inside
    // each cost centre. Lines of centres B, A, B on days 1, 2, 3 come out as A day 2, B day 1, B
    // day 3.
    QList<CashLine> lines =
        CashBook::select(db, QStringLiteral("\"A1\" BETWEEN ? AND ?"), {from, to}, QStringLiteral("\"A1\", \"codigo\""));
    // The grouped report prints one group per cost centre, so its rows come by cost centre.
    if (variant == GroupedByCostCentre)
        std::stable_sort(lines.begin(), lines.end(),
                         [](const CashLine &a, const CashLine &b) { return a.costCentre < b.costCentre; });
    // The variant decides both which lines pass and what goes into column L: the debit or credit
    // letter, or a cost centre. A text that matches no named variant takes the last branch and
    // stages every line, as Complete does.
    for (const CashLine &l : lines) {
        QString mark;
        if (variant == DebitsOnly) {
            if (!l.isDebit()) continue;
            mark = letter(l);
        } else if (variant == CreditsOnly) {
            if (!l.isCredit()) continue;
            mark = letter(l);
        } else if (variant == ByCostCentre) {
            if (l.costCentre != costCentre) continue;
            mark = costCentre;
        } else if (variant == GroupedByCostCentre) {
            mark = l.costCentre;
        } else {
            mark = letter(l);
        }
        staging.add({{QStringLiteral("CODIGO"), l.code},
                     {QStringLiteral("A1"), Values::dateText(l.date)},
                     {QStringLiteral("A2"), l.kind},
                     {QStringLiteral("A3"), l.document},
                     {QStringLiteral("A4"), l.type},
                     {QStringLiteral("A6"), l.history},
                     {QStringLiteral("DI"), Values::dateText(from)},
                     {QStringLiteral("DF"), Values::dateText(to)},
                     {QStringLiteral("NOME"), l.company},
                     {QStringLiteral("SALDO"), shown},
                     {QStringLiteral("DE"), debitText(l)},
                     {QStringLiteral("CR"), creditText(l)},
                     {QStringLiteral("L"), mark}});
    }
    if (variant == ByCostCentre) return QStringLiteral("PLA");
    if (variant == GroupedByCostCentre) return QStringLiteral("plano");
    // The complete, debits-only and credits-only variants share this template, since they differ
    // only in which lines were staged.
    return QStringLiteral("R5");
}
} // namespace CashReports
