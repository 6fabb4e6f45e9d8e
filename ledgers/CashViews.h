#pragma once
// What the cash-book screens show and do: the lines of a day or of the whole
// book with their totals, the manual entry, opening and closing the cash, the
// search by period and cost centre, and the maintenance wipes.

#include "core/QueryModel.h"
#include "data/CashBook.h"

#include <QList>

class Db;

// Lines as the cash grids list them (date, operation, document, type, amount,
// history, code, cost centre) with their totals.
struct CashView {
    Listing lines;
    CashTotals totals;  // exact "Crédito"/"Débito" only
};

namespace CashViews {
// The lines of one date, in code order.
CashView ofDate(Db &db, const QDate &date);
// Every line of the book, by date; the totals are the book's running totals.
CashView all(Db &db);
// The same lines without the totals.
Listing allLines();

// The operation of the cash book's list that `typed` names, in any capitals and
// small letters ("débito" is "Débito"); nothing for any other text.
std::optional<QString> listedKind(const QString &typed);
// A line typed on the cash book: refused with the message when the history or the
// operation is empty, or the operation is not one of the list; accepted, its
// operation takes the list's spelling.
std::optional<QString> refusal(CashLine &line);
QString enter(Db &db, CashLine &line);
// The opening credit and the closing debit of the cash, dated today with the time of day.
QString open(Db &db, Money amount);
QString close(Db &db, Money amount);

// The search of the cash book.
// The column a sort entry orders by ("OPERAÇÃO" A2, "Nº DOC" A3, "VALOR" A5,
// "TIPO" A4, "PLANO" PLANO, "HISTÓRICO" A6); "" for another text.
QString orderColumn(const QString &entry);
Listing inPeriod(const QDate &from, const QDate &to, const QString &orderColumn = QStringLiteral("A1"));
// The lines of the period whose cost centre is the chosen one (capitals and small
// letters alike, no wildcards), by code.
Listing ofCostCentre(const QDate &from, const QDate &to, const QString &costCentre);
// Totals where any operation beginning with "Crédito" or "Débito", in capitals
// or not, counts.
CashTotals looseTotals(Db &db, const QDate &from, const QDate &to, const QString &costCentre = {});

// The zeroing of the whole cash book needs the shop's zeroing code (one hash for
// the shop, kept with its data and taken over from config.ini's Cash/ZeroingCode;
// compared in capitals). Unset: nothing matches.
void setZeroingCode(Db &db, const QString &code);
bool zeroingCodeMatches(Db &db, const QString &typed);
void zero(Db &db);
void wipeBankLines(Db &db);
void wipeBills(Db &db);
} // namespace CashViews
