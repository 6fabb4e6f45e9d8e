/*
 * Builds the search tab's product list in one pass over the product table. run reads the products
 * in code order, passes tests each row against the chosen filter, and the rows kept are both
 * listed and added into the three totals, so the totals cover exactly the lines returned.
 */
#include "products/ProductSearch.h"

#include "data/Db.h"
#include "data/Products.h"
#include "data/Values.h"

namespace ProductSearch {
namespace {

bool passes(Filter filter, const RecordSet &rs, const QString &category)
{
    // Quantities are compared at four places, as the stock columns are kept.
    const Money stock = Money::fromDouble(rs.number(QStringLiteral("E30")));
    const Money minimum = Money::fromDouble(rs.number(QStringLiteral("E25")));
    const bool onSite = rs.text(QStringLiteral("S1")) == QLatin1String("SIM");
    switch (filter) {
    case Filter::All: return true;
    case Filter::WithStock: return stock > Money();
    case Filter::ZeroStock: return stock.isZero();
    case Filter::BelowMinimum: return stock < minimum;
    case Filter::OnSite: return onSite;
    // Showcase is a narrowing of OnSite: S3 alone is not enough when S1 is not "SIM".
    case Filter::Showcase: return onSite && rs.text(QStringLiteral("S3")) == QLatin1String("SIM");
    case Filter::Category: return rs.text(QStringLiteral("S2")) == category;
    }
    return false;
}

} // namespace

Result run(Db &db, Filter filter, const QString &category)
{
    Result result;
    // Ordering by length first puts code "9" before "10", which plain text order would reverse.
    RecordSet rs = db.query(QStringLiteral("SELECT \"E30\", \"CODIGO\", \"E5\", \"E19\", \"E22\", \"E26\", \"St\", \"E25\", "
                                           "\"S1\", \"S2\", \"S3\" FROM %1 ORDER BY length(\"CODIGO\"), \"CODIGO\"")
                                .arg(Db::quote(Products::table)));
    for (; !rs.eof(); rs.moveNext()) {
        if (!passes(filter, rs, category)) continue;
        const double stock = rs.number(QStringLiteral("E30"));
        const Money cost = rs.money(QStringLiteral("E19"));
        const Money price = rs.money(QStringLiteral("E22"));
        // number gives 0 for an empty stock, so the null is asked for separately: the line shows
        // no stock while the totals gain nothing from it.
        const bool noStock = rs.isNull(QStringLiteral("E30"));
        result.lines.append({noStock ? std::nullopt : std::optional<double>(stock), rs.text(QStringLiteral("CODIGO")),
                             rs.text(QStringLiteral("E5")), cost, price, rs.text(QStringLiteral("E26")),
                             rs.text(QStringLiteral("St"))});
        // Rounded through Money after each addition, so binary residue does not build up: 0.1 +
        // 0.2 stays 0.3.
        result.stock = Money::fromDouble(result.stock + stock).toDouble();
        result.costValue += cost * stock;
        result.saleValue += price * stock;
    }
    return result;
}

} // namespace ProductSearch
