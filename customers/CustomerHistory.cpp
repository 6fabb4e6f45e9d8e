/*
 * Collects what a customer bought, ordered or was billed in a period as uniform text lines, and
 * writes such lines to a staging table for a report. A Source describes how one table maps to a
 * Line, and read() builds and runs the query from it, so salesAndServices() and bills() differ
 * just in their descriptions. stage() takes the finished lines and does not query the registers
 * again.
 */
#include "customers/CustomerHistory.h"

#include "data/Db.h"
#include "core/Texts.h"
#include "data/ReportRun.h"

namespace CustomerHistory {
namespace {

// Holds plain column names in the roles a Line needs: `match` is compared with the customer and
// `date` with the period. `last` fills the closing column, whose meaning differs by table, such as
// the seller for sales.
struct Source {
    QString kind;  // fixed kind text; empty: the row's own column `kindColumn`
    QString kindColumn;
    QString table, match, date, number, description, value, last;
};

// Appends to `lines` without clearing it, which lets several sources build one list. BETWEEN
// includes both `from` and `to`.
void read(Db &db, const Source &s, const QString &customer, const QDate &from, const QDate &to, QList<Line> &lines)
{
    // The index on (match, date) keeps the rows of one date in the order they were stored.
    QStringList columns{s.date, s.number, s.description, s.value, s.last};
    if (!s.kindColumn.isEmpty()) columns << s.kindColumn;
    // Quotes the copies in `columns`; `s` keeps the plain names, by which the result is read
    // below.
    for (QString &c : columns) c = Db::quote(c);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 BETWEEN ? AND ? ORDER BY %4")
                            .arg(columns.join(QLatin1Char(',')), Db::quote(s.table), Db::quote(s.match), Db::quote(s.date));
    RecordSet rs = db.query(sql, {customer, from, to});
    for (; !rs.eof(); rs.moveNext()) {
        // A date column holding something that is not a date is no date of the period.
        if (!rs.date(s.date).isValid()) continue;
        Line line;
        line.kind = s.kindColumn.isEmpty() ? s.kind : rs.text(s.kindColumn);
        line.date = rs.text(s.date);
        line.number = rs.text(s.number);
        line.description = rs.text(s.description);
        line.value = FormatMoney(rs.value(s.value));
        line.last = rs.text(s.last);
        lines << line;
    }
}

} // namespace

QList<Line> salesAndServices(Db &db, const QString &customer, const QDate &from, const QDate &to)
{
    static const QList<Source> sources{
        {QStringLiteral("Venda"), {}, QStringLiteral("C50_C50"), QStringLiteral("nominal"), QStringLiteral("data"),
         QStringLiteral("numero"), QStringLiteral("descricao"), QStringLiteral("unitario"), QStringLiteral("vendedor")},
        {QStringLiteral("Pedido"), {}, QStringLiteral("PEDIDO_PEDIDO"), QStringLiteral("A1"), QStringLiteral("A3"),
         QStringLiteral("codigo"), QStringLiteral("p3"), QStringLiteral("p6"), QStringLiteral("a18")},
        {QStringLiteral("Ord.Serviço"), {}, QStringLiteral("OS_OS"), QStringLiteral("O1"), QStringLiteral("O2"),
         QStringLiteral("CODIGO"), QStringLiteral("O13"), QStringLiteral("V4"), QStringLiteral("O10")},
    };
    QList<Line> lines;
    // Lines are sorted by date within a source, not across them: a sale of 20 March comes before
    // an order of 5 March.
    for (const Source &s : sources) read(db, s, customer, from, to, lines);
    return lines;
}

QList<Line> bills(Db &db, const QString &customer, const QDate &from, const QDate &to)
{
    // The period applies to D3, the due date that ContractBilling::bill() writes, so a bill issued
    // in May and due in June belongs to June. The kind comes from D1, for instance "Receber".
    static const Source source{{}, QStringLiteral("D1"), QStringLiteral("Contas_CADA"), QStringLiteral("D9"),
                               QStringLiteral("D3"), QStringLiteral("CODIGO"), QStringLiteral("D6"),
                               QStringLiteral("D5"), QStringLiteral("BX")};
    QList<Line> lines;
    read(db, source, customer, from, to, lines);
    return lines;
}

void stage(Db &db, const QList<Line> &lines, const QString &customer, const QString &from, const QString &to)
{
    Transaction tx(db);
    ReportStagingTable table(stagingTable, db);
    // Clearing and filling share the transaction, so the lines replace those of the run before as
    // one step. With no lines the table is left empty.
    table.clear();
    for (const Line &line : lines)
        table.add({{QStringLiteral("DI"), from},
                   {QStringLiteral("DF"), to},
                   {QStringLiteral("X10"), customer},
                   {QStringLiteral("X1"), line.kind},
                   {QStringLiteral("X2"), line.date},
                   {QStringLiteral("X3"), line.number},
                   {QStringLiteral("X4"), line.description},
                   {QStringLiteral("valor"), line.value},
                   {QStringLiteral("X5"), line.last}});
    tx.commit();
}

} // namespace CustomerHistory
