/*
 * Stores, lists, loads and deletes pre-sales, and works out the product and price figures used
 * while one is typed. A pre-sale has no header record: `save` repeats the header on each item row,
 * and `list` and `load` put it back together from those rows through `headerOf`. Amounts are
 * stored as formatted text, so `price` rounds to that same form before anything is added up.
 */
#include "counter/PreSales.h"

#include "counter/CounterParts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Values.h"

#include <optional>

namespace PreSales {

namespace {
// Reads only the columns shared by the rows of a pre-sale; the item list of the result is empty.
PreSale headerOf(const RecordSet &rows)
{
    PreSale p;
    p.number = rows.text(QStringLiteral("codigo"));
    p.priceTable = rows.text(QStringLiteral("t1"));
    p.seller = rows.text(QStringLiteral("t2"));
    p.customer = rows.text(QStringLiteral("t3"));
    p.paymentForm = rows.text(QStringLiteral("t4"));
    p.total = rows.money(QStringLiteral("total"));
    return p;
}
} // namespace

QList<PreSale> list(Db &db)
{
    QList<PreSale> out;
    // The grouping gives one entry per number because `save` writes the same total, customer and
    // payment form on each row. Sorting by length first puts text numbers in numeric order, so
    // "999999" comes before "1000000".
    RecordSet rows = db.query(QStringLiteral(
        "SELECT \"codigo\", MAX(\"t1\") AS \"t1\", MAX(\"t2\") AS \"t2\", \"t3\", \"t4\", \"total\" FROM \"PRE_pre\" "
        "GROUP BY \"codigo\", \"total\", \"t3\", \"t4\" ORDER BY length(\"codigo\"), \"codigo\" COLLATE BINARY"));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << headerOf(rows);
    return out;
}

PreSale load(Db &db, const QString &number)
{
    PreSale p;
    RecordSet rows = db.query(QStringLiteral("SELECT * FROM \"PRE_pre\" WHERE \"codigo\" = ? ORDER BY rowid"), {number});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        // `headerOf` returns a fresh pre-sale without items, so those gathered so far are set
        // aside and put back on each row. The header that remains is that of the last row.
        const QList<PreSaleItem> items = p.items;
        p = headerOf(rows);
        p.items = items;
        p.items << PreSaleItem{rows.text(QStringLiteral("a1")), rows.text(QStringLiteral("a2")),
                               rows.number(QStringLiteral("a3")), rows.number(QStringLiteral("a4")),
                               rows.money(QStringLiteral("a5")), rows.money(QStringLiteral("a6"))};
    }
    return p;
}

QString save(Db &db, const PreSale &preSale)
{
    Transaction tx(db);
    // The number is taken inside the transaction that also inserts the rows. Since the header
    // lives on the item rows, a pre-sale needs at least one item to exist in the table.
    const QString number = Keys::next(db, Table, QStringLiteral("codigo"), 6);
    for (const PreSaleItem &item : preSale.items)
        db.insert(Table, {{QStringLiteral("codigo"), number}, {QStringLiteral("t1"), preSale.priceTable},
                          {QStringLiteral("t2"), preSale.seller}, {QStringLiteral("t3"), preSale.customer},
                          {QStringLiteral("t4"), preSale.paymentForm}, {QStringLiteral("total"), preSale.total.format()},
                          {QStringLiteral("a1"), item.code}, {QStringLiteral("a2"), item.description},
                          {QStringLiteral("a3"), Values::numberText(item.quantity)},
                          {QStringLiteral("a4"), Values::numberText(item.discount)},
                          {QStringLiteral("a5"), item.unitPrice.format()}, {QStringLiteral("a6"), item.subtotal.format()}});
    tx.commit();
    return number;
}

int remove(Db &db, const QString &number)
{
    Transaction tx(db);
    const int deleted = db.execute(QStringLiteral("DELETE FROM \"PRE_pre\" WHERE \"codigo\" = ?"), {number});
    tx.commit();
    return deleted;
}

} // namespace PreSales

namespace PreSales {

Lookup lookup(Db &db, const QString &typed, const QString &priceTable)
{
    Lookup out;
    if (typed.isEmpty()) return out;
    std::optional<ProductRow> product = Products::byCode(db, typed);
    if (!product) product = Products::byBarcode(db, typed);
    if (!product) return out;
    out.found = true;
    out.code = product->code();
    out.description = product->description();
    out.maxDiscount = Values::parseNumber(product->value(QStringLiteral("E11")));
    static const QStringList tables = {QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")};
    // `indexOf` gives -1 for an unknown name, which becomes 0 and leaves the price empty; "TABELA
    // 2" is at index 1 and becomes table 2.
    const int table = int(tables.indexOf(priceTable)) + 1;
    if (table > 0)
        if (const std::optional<Money> p = Products::salePrice(db, *product, table, Products::DollarRateAs::Shown))
            out.price = p->asShown(MoneyLayout::Grouped);
    return out;
}

Priced price(Money unitPrice, double quantity, double discount)
{
    // Both are written "###,##0.00"; the pre-sale's total adds the subtotals as written.
    const Money shown = (unitPrice - unitPrice.percent(discount)).asShown(MoneyLayout::Grouped);
    // The subtotal starts from the rounded unit price, so it agrees with what the form shows: 9.99
    // less 5% is shown as 9.49, and ten of them make 94.90.
    return {shown, CounterParts::bounded(shown * quantity).asShown(MoneyLayout::Grouped)};
}

// A discount equal to the maximum is still allowed: with a maximum of 10, 10 passes and 10.5 does
// not.
bool aboveMaximum(double discount, std::optional<double> maxDiscount) { return maxDiscount && discount > *maxDiscount; }

} // namespace PreSales
