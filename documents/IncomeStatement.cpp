/*
 * Gathers the figures of a period for three reports: money received and paid, sales by document,
 * and products sold by item. Each function queries its tables in turn and appends the rows in that
 * order, so rows are sorted by date within one source and not across them. Totals are added up in
 * the same pass that builds the rows. A null column is carried as no value, which keeps it apart
 * from zero.
 */
#include "documents/IncomeStatement.h"

#include "core/EntryBehaviour.h"
#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"

namespace IncomeStatement {
namespace {
std::optional<Money> moneyOf(const RecordSet &rs, const QString &column)
{
    if (rs.isNull(column)) return std::nullopt;
    return rs.money(column);
}

std::optional<double> numberOf(const RecordSet &rs, const QString &column)
{
    if (rs.isNull(column)) return std::nullopt;
    return rs.number(column);
}

// Looks the stock up by the product's description and runs once for each product row. The result
// is empty both when no product has that description and when its stock is null.
std::optional<double> stockOf(Db &db, const QString &description)
{
    RecordSet rs = db.query(QStringLiteral("SELECT \"E30\" FROM \"Esto_ESTO\" WHERE \"E5\" = ? LIMIT 1"), {description});
    return rs.eof() ? std::nullopt : numberOf(rs, QStringLiteral("E30"));
}
} // namespace

// An omitted start or end becomes a date far outside normal use, so the same BETWEEN queries also
// serve an open period.
QDate startOr(const std::optional<QDate> &typed) { return typed.value_or(QDate(1900, 1, 1)); }
QDate endOr(const std::optional<QDate> &typed) { return typed.value_or(QDate(2999, 12, 30)); }

Financial financial(Db &db, const QDate &start, const QDate &end)
{
    Financial f;
    const QString bankSum =
        QStringLiteral("SELECT SUM(\"D5\") FROM \"Ban_BAN\" WHERE \"D4\" BETWEEN ? AND ? AND \"D2\" = ?");
    // The bank figure is a balance and not a movement: it counts from this origin up to the end
    // date and ignores the start. For a report on March, credits from January are included.
    const QDate origin(1900, 1, 1);
    // Credits less debits. When there are no such lines the sum is null and counts as zero.
    f.banks = Money::fromDouble(db.scalar(bankSum, {origin, end, CashKind::Credit}).toDouble()) -
              Money::fromDouble(db.scalar(bankSum, {origin, end, CashKind::Debit}).toDouble());

    const QList<Bill> settled =
        Bills::select(db, QStringLiteral("\"D3\" BETWEEN ? AND ? AND \"BX\" = ?"), {start, end, BillStatus::Settled},
                      QStringLiteral("\"D3\", \"CODIGO\""));
    // A bill without an amount is listed with zero. A bill of neither kind is left out of both
    // lists and both totals.
    for (const Bill &bill : settled) {
        const BillLine line{bill.due, bill.history, bill.amountOrZero()};
        if (bill.kind == BillKind::Payable) {
            f.paid.append(line);
            // The total is brought to the shown layout after each bill and not once at the end,
            // here and for the received bills.
            f.totalPaid = f.totalPaid.plusShown(line.amount, Layout);
        } else if (bill.kind == BillKind::Receivable) {
            f.received.append(line);
            f.totalReceived = f.totalReceived.plusShown(line.amount, Layout);
        }
    }
    f.cash = CashBook::balance(db, start, end).asShown(Layout);
    // Only settled bills count: 1000.00 received and 400.00 paid give 600.00. The cash and bank
    // balances stay outside this figure.
    f.result = f.totalReceived - f.totalPaid;
    return f;
}

// Lists service orders, then sales orders, then counter sales, with a separate total for each.
// Only service orders are filtered by status, and just the executed ones count.
Sales sales(Db &db, const QDate &start, const QDate &end)
{
    Sales s;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"OS_OS\" WHERE \"O12\" BETWEEN ? AND ? AND \"O21\" = ? "
                                                "ORDER BY \"O12\", \"CODIGO\""),
                                 {start, end, QStringLiteral("Executado")});
         !rs.eof(); rs.moveNext()) {
        const SalesRow row{QStringLiteral("O.S."), rs.date(QStringLiteral("O12")), rs.text(QStringLiteral("CODIGO")),
                           rs.text(QStringLiteral("O1")), rs.text(QStringLiteral("T3")), moneyOf(rs, QStringLiteral("V4"))};
        // A document without a value is still listed but adds nothing to the total.
        if (row.value) s.services = s.services.plusShown(*row.value, Layout);
        s.rows.append(row);
    }
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"TLPED_TLPED\" WHERE \"DATA\" BETWEEN ? AND ? "
                                                "ORDER BY \"DATA\", \"CODIGO\""),
                                 {start, end});
         !rs.eof(); rs.moveNext()) {
        const SalesRow row{QStringLiteral("V.Pedido"), rs.date(QStringLiteral("DATA")), rs.text(QStringLiteral("CODIGO")),
                           rs.text(QStringLiteral("NOME")), rs.text(QStringLiteral("VENDEDOR")),
                           moneyOf(rs, QStringLiteral("VALOR"))};
        if (row.value) s.orders = s.orders.plusShown(*row.value, Layout);
        s.rows.append(row);
    }
    // A counter sale repeats its header on every item: one row per sale.
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"data\", \"numero\", \"nominal\", \"vendedor\", \"total1\" "
                                                "FROM \"C50_C50\" WHERE \"data\" BETWEEN ? AND ? GROUP BY \"data\", "
                                                "\"numero\", \"nominal\", \"vendedor\", \"total1\" "
                                                "ORDER BY \"data\", \"numero\""),
                                 {start, end});
         !rs.eof(); rs.moveNext()) {
        const SalesRow row{QStringLiteral("V.Balcão"), rs.date(QStringLiteral("data")), rs.text(QStringLiteral("numero")),
                           rs.text(QStringLiteral("nominal")), rs.text(QStringLiteral("vendedor")),
                           moneyOf(rs, QStringLiteral("total1"))};
        // total1 belongs to the whole sale, so the grouping above is what keeps it from being
        // counted once per item: a 90.00 sale of three items adds 90.00 and not 270.00.
        if (row.value) s.counter = s.counter.plusShown(*row.value, Layout);
        s.rows.append(row);
    }
    return s;
}

// One row per item sold, from the same three kinds of document, each with the product's stock as
// it is when the report runs and not as it was on the sale date.
QList<ProductRow> products(Db &db, const QDate &start, const QDate &end)
{
    QList<ProductRow> rows;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"OS2_OS2\" WHERE \"O2\" BETWEEN ? AND ? AND \"T4\" = ? "
                                                "ORDER BY \"O2\", \"CODIGO\""),
                                 {start, end, QStringLiteral("Executado")});
         !rs.eof(); rs.moveNext()) {
        const QString product = rs.text(QStringLiteral("T8"));
        rows.append({QStringLiteral("O.S."), rs.date(QStringLiteral("O2")), rs.text(QStringLiteral("CODIGO")),
                     numberOf(rs, QStringLiteral("T6")), product, rs.text(QStringLiteral("SERI")),
                     moneyOf(rs, QStringLiteral("T11")), moneyOf(rs, QStringLiteral("T12")), rs.text(QStringLiteral("T3")),
                     rs.text(QStringLiteral("O1")), stockOf(db, product)});
    }
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"PEDIDO_PEDIDO\" WHERE \"A3\" BETWEEN ? AND ? "
                                                "ORDER BY \"A3\", \"codigo\""),
                                 {start, end});
         !rs.eof(); rs.moveNext()) {
        const QString product = rs.text(QStringLiteral("P3"));
        // The empty text holds the place that SERI takes in the service order rows, so the later
        // fields stay aligned.
        rows.append({QStringLiteral("V.Pedido"), rs.date(QStringLiteral("A3")), rs.text(QStringLiteral("codigo")),
                     numberOf(rs, QStringLiteral("P1")), product, QString(), moneyOf(rs, QStringLiteral("P6")),
                     moneyOf(rs, QStringLiteral("P7")), rs.text(QStringLiteral("A18")), rs.text(QStringLiteral("A1")),
                     stockOf(db, product)});
    }
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"C50_C50\" WHERE \"data\" BETWEEN ? AND ? "
                                                "ORDER BY \"data\", \"numero\""),
                                 {start, end});
         !rs.eof(); rs.moveNext()) {
        // Both kinds of quote mark are taken out before the description is listed and looked up,
        // so CABO 5" is searched in the stock as CABO 5. The rows are not grouped here, because
        // each item is wanted.
        QString product = ReplaceText(rs.text(QStringLiteral("descricao")), QStringLiteral("'"), QString());
        product = ReplaceText(product, QStringLiteral("\""), QString());
        rows.append({QStringLiteral("V.Balcão"), rs.date(QStringLiteral("data")), rs.text(QStringLiteral("numero")),
                     numberOf(rs, QStringLiteral("quantidade")), product, rs.text(QStringLiteral("telefone")),
                     moneyOf(rs, QStringLiteral("unitario")), moneyOf(rs, QStringLiteral("subtotal")),
                     rs.text(QStringLiteral("vendedor")), rs.text(QStringLiteral("nominal")), stockOf(db, product)});
    }
    return rows;
}
} // namespace IncomeStatement
