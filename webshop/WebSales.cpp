/*
 * Turns the rows of the fetched sales file into a period list and, for one chosen sale, into an
 * order draft. Both read the same table, where each row is an item that repeats its sale's header:
 * the list folds the rows by header, the draft walks them one by one. Amounts that cannot be
 * counted drop a sale from the list but cancel a whole draft. The receiver of drafts is kept here
 * as shared state, set by one part of the program and called by another.
 */
#include "webshop/WebSales.h"

#include "data/Db.h"
#include "data/Values.h"
#include "webshop/FetchedFiles.h"

namespace WebSales {
namespace {
// Empty until setTarget is called; calling an empty std::function throws, so a caller must test it
// first.
Target g_target;

// Tries each format on a text cut to the format's length plus two. "05/03/2024 10:20:30" fails the
// first, being cut to "05/03/2024 1"; the last line, which keeps ten characters, still reads it as
// 5 March. An invalid date comes back when nothing fits.
QDate readDate(const QString &text)
{
    for (const char *format : {"dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy", "dd/MM/yyyy HH:mm:ss"}) {
        const QDate d = QDate::fromString(text.left(QString::fromLatin1(format).size() + 2).trimmed(), QLatin1String(format));
        if (d.isValid()) return d;
    }
    return QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
}

std::optional<Money> amount(const QString &text)
{
    const std::optional<double> number = FetchedFiles::number(text);
    if (!number) return std::nullopt;
    return Money::fromDouble(*number);
}
} // namespace

Listing list(Db &compra, const QDate &from, const QDate &to)
{
    Listing result;
    // Texts of the fetched file are read cut short.
    RecordSet rs = compra.query(QStringLiteral("SELECT %1 FROM compra GROUP BY 1, 2, 3, 4, 5, 6, 7")
                                    .arg(FetchedFiles::cutColumns(QStringLiteral("SESSAO NOME DATA FRETE TOTAL TIPODOFRETE email")
                                                                      .split(QLatin1Char(' ')))));
    QList<Sale> sales;
    for (; !rs.eof(); rs.moveNext()) {
        // Rows without a buyer are passed over and not counted as refused.
        if (rs.isNull(QStringLiteral("NOME"))) continue;
        const QDate date = readDate(rs.text(QStringLiteral("DATA")));
        // Tested before the amounts, so the refused count covers only sales inside the period.
        if (!date.isValid() || date < from || date > to) continue;
        const std::optional<Money> total = amount(rs.text(QStringLiteral("TOTAL")));
        const std::optional<Money> freight = amount(rs.text(QStringLiteral("FRETE")));
        if (!total || !freight) {
            ++result.refused;
            continue;
        }
        sales.append({date, rs.text(QStringLiteral("NOME")), rs.text(QStringLiteral("SESSAO")), *total, *freight,
                      rs.text(QStringLiteral("TIPODOFRETE")), rs.text(QStringLiteral("email"))});
    }
    // A stable sort keeps sales of the same day in the order the query gave them.
    std::stable_sort(sales.begin(), sales.end(), [](const Sale &a, const Sale &b) { return a.date < b.date; });
    for (const Sale &s : sales) result.total = result.total.plusShown(s.total, Layout);
    result.sales = sales;
    return result;
}

QStringList row(const Sale &sale)
{
    return {Values::dateText(sale.date), sale.customer, sale.key, sale.total.format(), sale.freight.format(),
            sale.freightKind, sale.email};
}

std::optional<Draft> draft(Db &compra, const Sale &sale)
{
    Draft d;
    d.key = sale.key.trimmed();
    d.customer = sale.customer;
    d.date = sale.date;
    d.freight = sale.freight.asShown(Layout);
    d.carrier = sale.freightKind;
    d.email = sale.email;
    d.observations = QStringLiteral("Compra gerada pelo site");
    // The sale key is compared as a number.
    RecordSet rs = compra.query(QStringLiteral("SELECT %1 FROM compra WHERE CAST(SESSAO AS REAL) = ? ORDER BY rowid")
                                    .arg(FetchedFiles::cutColumns(QStringLiteral("codigo produto qtde valor").split(QLatin1Char(' ')))),
                                {sale.key.toDouble()});
    for (; !rs.eof(); rs.moveNext()) {
        const std::optional<Money> price = amount(rs.text(QStringLiteral("valor")));
        const std::optional<double> quantity = FetchedFiles::number(rs.text(QStringLiteral("qtde")));
        // One unreadable item gives up the whole draft, so an order never arrives with lines
        // missing.
        if (!price || !quantity) return std::nullopt;
        Money total;
        try {
            total = *price * *quantity;
        } catch (const MoneyOverflow &) {
            return std::nullopt;
        }
        if (!total.withinBound()) return std::nullopt;
        d.lines.append({*quantity, rs.text(QStringLiteral("codigo")), rs.text(QStringLiteral("produto")), QString(),
                        price->asShown(Layout), total.asShown(Layout), {}, 0, {}});
        // The sum covers products only; freight stays in its own field. Items of 3 × 12,50 and 2 ×
        // 4,00 give 37,50 and then 45,50.
        d.productsTotal = d.productsTotal.plusShown(total, Layout);
    }
    return d;
}

void setTarget(Target target) { g_target = std::move(target); }
const Target &target() { return g_target; }
} // namespace WebSales
