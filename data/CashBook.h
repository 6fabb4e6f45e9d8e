#pragma once
// The cash book (Caixa_CADA): one line per movement of money through the till, a
// credit for money in and a debit for money out. The bill forms, the posting
// dialog, counter sales, orders, service orders and cartridges add lines here.
//
//   Transaction tx;
//   CashLine line = CashLine::credit(Clock::today(), number, Money::fromCents(15000), QStringLiteral("Venda "));
//   CashBook::insert(db, line);   // draws line.code
//   tx.commit();

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;
class RecordSet;

namespace CashKind {
inline const QString Credit = QStringLiteral("Crédito");
inline const QString Debit = QStringLiteral("Débito");
} // namespace CashKind

struct CashLine {
    QString code;                 // codigo, seven digits
    QDate date;                   // A1
    QString kind;                 // A2: CashKind
    QString document;             // A3 (the time of day on opening and closing lines)
    QString type;                 // A4: document type or payment form
    std::optional<Money> amount;  // A5, positive: the kind gives the direction
    QString history;              // A6
    QString costCentre;           // PLANO
    QString company;              // NOME: the company name on lines typed in the cash book

    static CashLine credit(const QDate &date, const QString &document, Money amount, const QString &history);
    static CashLine debit(const QDate &date, const QString &document, Money amount, const QString &history);
    bool isCredit() const { return kind == CashKind::Credit; }
    bool isDebit() const { return kind == CashKind::Debit; }
    Money amountOrZero() const { return amount.value_or(Money()); }
};

// The debits and credits of some lines. Only lines whose operation is exactly
// "Crédito" or "Débito" count; any other text is counted in neither.
struct CashTotals {
    Money debits;
    Money credits;
    Money balance() const { return credits - debits; }
    void add(const CashLine &line);
};

namespace CashBook {
constexpr const char *Table = "Caixa_CADA";
constexpr int CodeWidth = 7;

// Inserts the line under the next code, which it writes into line.code. Must run
// inside the caller's Transaction.
QString insert(Db &db, CashLine &line);
std::optional<CashLine> find(Db &db, const QString &code);
bool remove(Db &db, const QString &code);
// Deletes the lines of one document paid one way: document, type and amount equal.
int removeMatching(Db &db, const QString &document, const QString &type, Money amount);
// Deletes every line of the book.
void clear(Db &db);
// Every write above keeps the totals of the whole book in the same transaction;
// a line is written, changed or deleted only through them.

// Lines matching `where` (SQL after WHERE, bound `params`; empty: all), in `orderBy` order.
QList<CashLine> select(Db &db, const QString &where = {}, const QVariantList &params = {},
                       const QString &orderBy = QStringLiteral("\"codigo\""));
CashLine fromRow(const RecordSet &row);
// The lines of one day, in code order.
QList<CashLine> onDate(Db &db, const QDate &date);
CashTotals totals(const QList<CashLine> &lines);

// The credits and debits of every line of the book, whatever its date: the
// stored running totals (one row, not a sum over the book).
CashTotals bookTotals(Db &db);
// The same totals summed line by line over the whole book (the check of the stored ones).
CashTotals summedTotals(Db &db);
// Credits minus debits of every line of the book, whatever its date.
Money balance(Db &db);
// The credits and debits of the lines dated from `from` to `to`, both included.
CashTotals totals(Db &db, const QDate &from, const QDate &to);
// Credits minus debits of the lines dated from `from` to `to`, both included.
Money balance(Db &db, const QDate &from, const QDate &to);
} // namespace CashBook
