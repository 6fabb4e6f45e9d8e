#pragma once
// The searches of bills: the open bills of a due-date period by kind, by
// document number and by cost centre; the settled bills by one of their dates or
// by counterpart; every bill; and the deletion of bills of a period in bulk.

#include "core/QueryModel.h"
#include "data/Bills.h"

#include <QList>

class Db;

// One search of bills: its condition (after WHERE; empty for every bill), the
// values bound to it and its order. A screen lists it in a grid a slice at a
// time and totals it in the database.
struct BillQuery {
    QString where;
    QVariantList params;
    QString orderBy;
};

struct BillTotals {
    Money amounts;  // sum of D5
    Money paid;     // sum of VP
    int count = 0;
};

namespace BillSearch {
// The first and last due date a search takes for a box without a valid date.
QDate earliest();  // 01/01/1900
QDate latest();    // 30/12/2999

// "CONTAS A PAGAR"/"CONTAS PAGAS" -> "Pagar", "CONTAS A RECEBER"/"CONTAS RECEBIDAS" -> "Receber", else "".
QString kindOf(const QString &choice);
// The column an order entry sorts on ("VENCIMENTO" -> D3, "Nº DOC" -> D4, "VALOR" -> D5,
// "TIPO" -> D7, "CLIENTE" -> D9, "HISTÓRICO" -> D6); "" for any other text.
QString orderColumn(const QString &entry);

// Open bills of `kind` due from `from` to `to`, ordered by `column` (D3 by default).
BillQuery openInPeriod(const QString &kind, const QDate &from, const QDate &to,
                       const QString &column = QStringLiteral("D3"));
// Open bills of both kinds whose document number is `document`, by due date.
BillQuery openByDocument(const QString &document);
// Open bills of both kinds of one cost centre due in the period, by due date.
BillQuery openByCostCentre(const QString &costCentre, const QDate &from, const QDate &to);
// Every bill, open or settled, by due date.
BillQuery all();

// The date column an "OPERAÇÃO:" choice selects: "PELO VENCIMENTO" D3,
// "PELA EMISSÃO" D2, "PELA OPERAÇÃO (PAG./REC.)" PG; "" for any other text.
QString dateColumnOf(const QString &choice);
// Settled bills of `kind` whose `dateColumn` lies in the period, by due date
// (nothing without a kind and a date column).
BillQuery settledInPeriod(const QString &kind, const QString &dateColumn, const QDate &from, const QDate &to,
                          const QString &orderBy = QStringLiteral("D3"));
// Settled bills of `kind` of exactly this counterpart, due in the period.
BillQuery settledOf(const QString &kind, const QString &counterpart, const QDate &from, const QDate &to);

// The search as a grid lists it: these columns of each bill, in the search's order.
Listing listing(const BillQuery &query, const QStringList &columns);
// The count and sums of the bills of a search, added up by the database.
BillTotals totals(Db &db, const BillQuery &query);

// The bulk deletion of bills due in a period: "CONTAS PAGAS", "CONTAS A PAGAR",
// "CONTAS RECEBIDAS", "CONTAS A RECEBER". The question to ask ("" for another choice).
QString bulkDeleteQuestion(const QString &choice);
// Deletes the bills of the choice due from `from` to `to`; returns how many.
int bulkDelete(Db &db, const QString &choice, const QDate &from, const QDate &to);
} // namespace BillSearch
