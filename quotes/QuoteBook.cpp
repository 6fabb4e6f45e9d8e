/*
 * Saves a sales quote and answers two questions about a customer, against the Db the caller passes
 * in. The save settles the number first, then rebuilds the header, hands the document to
 * OrderDocuments::write and may add an agenda entry. The history and receivables queries only
 * read, and both match the customer's name with an equality test.
 */
#include "quotes/QuoteBook.h"

#include "customers/AgendaBook.h"
#include "data/Db.h"
#include "data/Values.h"
#include "core/ProposedNumber.h"

namespace QuoteBook {

QString save(Db &db, Document quote, const QString &mode, const QDate &followUp, const QDate &today,
             const QString &held)
{
    const DocumentTables &tables = OrderDocuments::quotes();
    Transaction t(db);
    // The number has to be settled here, before the write and the appointment text below, which
    // both use it.
    if (mode == QLatin1String("REDE")) quote.number = OrderDocuments::nextNumber(db, tables);
    else if (mode == QLatin1String("LOCAL"))
        quote.number = ProposedNumber::claim(db, tables.header, QStringLiteral("CODIGO"), 5, quote.number, held);
    quote.setField(QStringLiteral("A7"), QString());
    // Replaces whatever header the caller filled in: VALOR, for one, comes from box A45 and TP
    // from A10.
    quote.header = {{"NOME", quote.field("A1")},   {"DATA", quote.field("A3")},   {"VALOR", quote.field("A45")},
                    {"VENDEDOR", quote.field("A18")}, {"TIPO", quote.field("A22")}, {"A46", quote.field("A46")},
                    {"A47", quote.field("A47")},  {"TP", quote.field("A10")},    {"FORNE", quote.field("COMBO2")}};
    // "LOCAL" replaces the stored quote of the number; "REDE" stores under a fresh one.
    OrderDocuments::write(db, tables, quote);
    // An invalid date, such as a default QDate, means no appointment. The entry is added before
    // the commit, so it belongs to the same transaction as the quote.
    if (followUp.isValid()) {
        AgendaEntry entry;
        entry.date = followUp;
        entry.hour = QStringLiteral("00");
        entry.group = QStringLiteral("PÓS ORÇAMENTO");
        entry.position = AgendaBook::openPosition;
        entry.event = quote.field("A1") + QStringLiteral(" - ") + quote.field("A4");
        entry.comments = QStringLiteral("Retornar Orçamento número: ") + quote.number + QStringLiteral("  de ") +
                         Values::dateText(today);
        AgendaBook::add(db, entry);
    }
    t.commit();
    return quote.number;
}

QList<HistoryLine> history(Db &db, const QString &customer)
{
    QList<HistoryLine> lines;
    // The text columns are read by position (1 is Codigo, 3 is P3, 5 is A15), so a change to the
    // select list must be matched in the append below.
    for (RecordSet rows = db.query(QStringLiteral("SELECT A3, Codigo, P1, P3, P6, A15 FROM ORCA_PEDIDO "
                                                  "WHERE A1 = ? ORDER BY A3 DESC"),
                                   {customer});
         !rows.eof(); rows.moveNext())
        lines.append({rows.date(QStringLiteral("A3")), rows.text(1), rows.number(QStringLiteral("P1")), rows.text(3),
                      rows.money(QStringLiteral("P6")), rows.text(5)});
    return lines;
}

Money openReceivables(Db &db, const QString &customer)
{
    Money sum;
    for (RecordSet rows = db.query(QStringLiteral("SELECT D5 FROM Contas_CADA WHERE D9 = ? AND D1 LIKE ? AND BX LIKE ?"),
                                   {customer, QStringLiteral("Receber%"), QStringLiteral("A%")});
         !rows.eof(); rows.moveNext())
        sum += rows.money(QStringLiteral("D5"));
    return sum;
}

} // namespace QuoteBook
