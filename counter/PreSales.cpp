#include "counter/PreSales.h"

#include "counter/CounterParts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Values.h"

#include <optional>

namespace PreSales {

namespace {
PreSale headerOf(const RecordSet &rows)
{
    PreSale p;
    p.number = rows.text(QStringLiteral("codigo"));
    p.priceTable = rows.text(QStringLiteral("t1"));
    p.seller = rows.text(QStringLiteral("t2"));
    p.customer = rows.text(QStringLiteral("t3"));
    p.paymentForm = rows.text(QStringLiteral("t4"));
    p.total = rows.text(QStringLiteral("total"));
    return p;
}
} // namespace

QList<PreSale> list(Db &db)
{
    QList<PreSale> out;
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
        const QList<PreSaleItem> items = p.items;
        p = headerOf(rows);
        p.items = items;
        p.items << PreSaleItem{rows.text(QStringLiteral("a1")), rows.text(QStringLiteral("a2")),
                               rows.text(QStringLiteral("a3")), rows.text(QStringLiteral("a4")),
                               rows.text(QStringLiteral("a5")), rows.text(QStringLiteral("a6"))};
    }
    return p;
}

QString save(Db &db, const PreSale &preSale)
{
    Transaction tx(db);
    const QString number = Keys::next(db, Table, QStringLiteral("codigo"), 6);
    for (const PreSaleItem &item : preSale.items)
        db.insert(Table, {{QStringLiteral("codigo"), number}, {QStringLiteral("t1"), preSale.priceTable},
                          {QStringLiteral("t2"), preSale.seller}, {QStringLiteral("t3"), preSale.customer},
                          {QStringLiteral("t4"), preSale.paymentForm}, {QStringLiteral("total"), preSale.total},
                          {QStringLiteral("a1"), item.code}, {QStringLiteral("a2"), item.description},
                          {QStringLiteral("a3"), item.quantity}, {QStringLiteral("a4"), item.discount},
                          {QStringLiteral("a5"), item.unitPrice}, {QStringLiteral("a6"), item.subtotal}});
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

using CounterParts::number;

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
    out.maxDiscount = product->value(QStringLiteral("E11"));
    static const QStringList tables = {QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")};
    const int table = int(tables.indexOf(priceTable)) + 1;
    if (table > 0)
        if (const std::optional<Money> p = Products::salePrice(db, *product, table, Products::DollarRateAs::Shown))
            out.price = p->format();
    return out;
}

Priced price(const QString &unitPrice, const QString &quantity, const QString &discount)
{
    const std::optional<Money> unit = Money::parse(unitPrice);
    const std::optional<double> qty = number(quantity);
    const std::optional<double> off = number(discount.isEmpty() ? QStringLiteral("0") : discount);
    if (!unit || !qty || !off) return {};
    const Money discounted = *unit - unit->percent(*off);
    const Money shown = discounted.roundedToCents();
    return {shown.format(), (shown * *qty).format()};
}

bool aboveMaximum(const QString &discount, const QString &maxDiscount)
{
    if (maxDiscount.isEmpty()) return false;
    return number(discount).value_or(0) > number(maxDiscount).value_or(0);
}

} // namespace PreSales
