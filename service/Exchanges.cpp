/*
 * Stores supplier exchanges and counter swaps, and keeps product stock in step with both. An
 * exchange has no header row of its own: its header is repeated on each item row, so saving
 * replaces all rows of the number and loading folds them back into one object. Saving and
 * confirming a swap each put their stock moves and rows into one transaction. Printing goes
 * through a staging table filled from the object in memory, with the two stored notes beside it.
 */
#include "service/Exchanges.h"

#include "data/Db.h"
#include "data/Products.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "service/ShopHeader.h"
#include "service/GroupedRows.h"

namespace Exchanges {

namespace {
// Formatting, proposing and claiming a number share this width, so a typed number and a drawn one
// compare equal as text.
constexpr int NumberWidth = 5;
const QString Number = QStringLiteral("Codigo");
// Written to stockTaken for a line whose unit has left stock; other lines store null, which load
// reads back as not taken.
const QString Taken = QStringLiteral("S");
} // namespace

QString formatNumber(const QString &typed) { return GroupedRows::formatNumber(typed, NumberWidth); }
QString proposeNumber(Db &db) { return GroupedRows::propose(db, table, Number, NumberWidth); }
bool exists(Db &db, const QString &number) { return GroupedRows::exists(db, table, Number, number); }

std::optional<Exchange> load(Db &db, const QString &number)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"TROCA_troca\" WHERE \"Codigo\" = ? ORDER BY rowid"), {number});
    if (rs.isEmpty()) return std::nullopt;
    Exchange e;
    e.number = number;
    // Each row overwrites the header fields and appends one line, so the header ends up as the
    // last row has it. The rowid order returns the lines in the order they were inserted.
    for (; !rs.eof(); rs.moveNext()) {
        e.supplier = rs.text("A1");
        e.cnpj = rs.text("A2");
        e.date = rs.date("A3");
        e.address = rs.text("A4");
        e.city = rs.text("A5");
        e.state = rs.text("A6");
        e.postalCode = rs.text("A7");
        e.position = rs.text("A8");
        e.customer = rs.text("A9");
        e.purchaseInvoice = rs.text("A10");
        e.saleInvoice = rs.text("A11");
        e.notes = rs.text("A16");
        e.lines.append({rs.text("a12"), rs.text("a13"), rs.text("a14"), rs.text("a15"), rs.text("stockTaken") == Taken});
    }
    return e;
}

QString save(Db &db, Exchange &e, const QString &owned, bool takeStock)
{
    Transaction tx(db);
    // The number is settled before the delete below, because the delete clears whatever is stored
    // under it. It is also written back into e, so the caller's object carries the number it was
    // saved under.
    e.number = GroupedRows::claim(db, table, Number, NumberWidth, e.number, owned);
    remove(db, e.number);
    // With no lines nothing is inserted after the delete, so the exchange is gone from the table
    // and load returns nullopt for it.
    for (ExchangeLine &line : e.lines) {
        // A code that matches no product takes nothing and stays unmarked.
        if (takeStock && !line.stockTaken) line.stockTaken = Stock::move(db, line.code, -1);
        db.insert(table, {{Number, e.number}, {QStringLiteral("A1"), e.supplier}, {QStringLiteral("A2"), e.cnpj},
                          {QStringLiteral("A3"), e.date.isValid() ? QVariant(e.date) : QVariant()},
                          {QStringLiteral("A4"), e.address},
                          {QStringLiteral("A5"), e.city}, {QStringLiteral("A6"), e.state},
                          {QStringLiteral("A7"), e.postalCode}, {QStringLiteral("A8"), e.position},
                          {QStringLiteral("A9"), e.customer}, {QStringLiteral("A10"), e.purchaseInvoice},
                          {QStringLiteral("A11"), e.saleInvoice}, {QStringLiteral("A16"), e.notes},
                          {QStringLiteral("a12"), line.description}, {QStringLiteral("a13"), line.code},
                          {QStringLiteral("a14"), line.serial}, {QStringLiteral("a15"), line.notes},
                          {QStringLiteral("stockTaken"), line.stockTaken ? QVariant(Taken) : QVariant()}});
    }
    tx.commit();
    return e.number;
}

int remove(Db &db, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM \"TROCA_troca\" WHERE \"Codigo\" = ?"), {number});
}

QList<FoundExchange> inPeriod(Db &db, const QDate &from, const QDate &to)
{
    QList<FoundExchange> found;
    // BETWEEN includes both end dates, and rows stored with a null date never match it.
    RecordSet rs = db.query(QStringLiteral("SELECT \"A3\", \"Codigo\", \"A1\" FROM \"TROCA_troca\" "
                                           "WHERE \"A3\" BETWEEN ? AND ? ORDER BY \"A3\", rowid"),
                            {from, to});
    for (; !rs.eof(); rs.moveNext()) found.append({rs.date("A3"), rs.text("Codigo"), rs.text("A1")});
    return found;
}

PrintNotes notes(Db &db)
{
    RecordSet rs = db.query(QStringLiteral("SELECT \"a1\", \"a2\" FROM \"troca2_a1\" ORDER BY rowid LIMIT 1"));
    if (rs.isEmpty()) return {};
    return {rs.text("a1"), rs.text("a2")};
}

// On an empty table MIN(rowid) is null, the update matches no row and returns 0, and the insert
// follows. Later calls change that same lowest row, the one notes reads.
void storeNotes(Db &db, const PrintNotes &n)
{
    Transaction tx(db);
    const Fields fields{{QStringLiteral("a1"), n.supplier}, {QStringLiteral("a2"), n.customer}};
    // The single row is created on the first print.
    if (db.update(QStringLiteral("troca2_a1"), fields,
                  QStringLiteral("rowid = (SELECT MIN(rowid) FROM \"troca2_a1\")")) == 0)
        db.insert(QStringLiteral("troca2_a1"), fields);
    tx.commit();
}

void stagePrint(Db &db, const Exchange &e, const PrintNotes &n, const ShopHeader &header)
{
    ReportStagingTable staging(QStringLiteral("troca3_troca"), db);
    // Rows of an earlier print are dropped first, so the report shows this exchange alone. Header,
    // notes and shop data are repeated on each line's row; an exchange without lines stages
    // nothing.
    staging.clear();
    for (const ExchangeLine &line : e.lines)
        staging.add({{QStringLiteral("CODIGO"), e.number}, {QStringLiteral("a1"), e.supplier},
                     {QStringLiteral("a2"), e.cnpj}, {QStringLiteral("a3"), Values::dateText(e.date)},
                     {QStringLiteral("a4"), e.address}, {QStringLiteral("a5"), e.city},
                     {QStringLiteral("a6"), e.state}, {QStringLiteral("a7"), e.postalCode},
                     {QStringLiteral("a8"), e.position}, {QStringLiteral("a9"), e.customer},
                     {QStringLiteral("a10"), e.purchaseInvoice}, {QStringLiteral("a11"), e.saleInvoice},
                     {QStringLiteral("a16"), e.notes}, {QStringLiteral("a12"), line.description},
                     {QStringLiteral("a13"), line.code}, {QStringLiteral("a14"), line.serial},
                     {QStringLiteral("a15"), line.notes}, {QStringLiteral("X1"), n.supplier},
                     {QStringLiteral("X2"), n.customer}, {QStringLiteral("n1"), header.name},
                     {QStringLiteral("n2"), header.phoneLine}, {QStringLiteral("n3"), header.street},
                     {QStringLiteral("n4"), header.cityState}, {QStringLiteral("nr"), QStringLiteral("1")}});
}

} // namespace Exchanges

namespace CustomerSwaps {

// The log row is written whatever the two stock moves return, and it carries today's date, not the
// one in s.
void confirm(Db &db, const CustomerSwap &s)
{
    Transaction tx(db);
    Stock::move(db, s.returnedCode, 1);
    Stock::move(db, s.takenCode, -1);
    db.insert(QStringLiteral("trocli_trocli"),
              {{QStringLiteral("A1"), s.customer}, {QStringLiteral("A2"), s.returnedCode},
               {QStringLiteral("A3"), s.returnedDescription}, {QStringLiteral("A4"), s.takenCode},
               {QStringLiteral("A5"), s.takenDescription}, {QStringLiteral("data"), QVariant(Clock::today())}});
    tx.commit();
}

QList<CustomerSwap> list(Db &db)
{
    QList<CustomerSwap> swaps;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"trocli_trocli\" ORDER BY \"A1\", rowid")); !rs.eof();
         rs.moveNext())
        swaps.append({rs.text("A1"), rs.text("A2"), rs.text("A3"), rs.text("A4"), rs.text("A5"), rs.date("data")});
    return swaps;
}

// Empties the log only; the stock moved by the swaps stays as it is.
int clear(Db &db) { return db.execute(QStringLiteral("DELETE FROM \"trocli_trocli\"")); }

} // namespace CustomerSwaps
