/*
 * Runs the order searches as parameterised SQL and returns the rows found together with their
 * totals. The header search reads TLPED_TLPED, while both product searches share one grouped query
 * over the item lines in PEDIDO_PEDIDO. Each optional criterion appends its condition and its
 * value in the same step, because the placeholders are bound by position.
 */
#include "orders/OrderSearches.h"

#include "data/Db.h"
#include "orders/ResultGrids.h"

namespace OrderSearches {

namespace {

ProductTotals groups(Db &db, const LineCriteria &c, bool perOrder)
{
    QString sql = QStringLiteral("SELECT \"P2\", \"P3\", \"P6\", \"A46\", %1 SUM(\"P1\") AS q, SUM(\"P7\") AS t "
                                 "FROM \"PEDIDO_PEDIDO\" WHERE \"A3\" BETWEEN ? AND ?")
                      .arg(perOrder ? QStringLiteral("\"Codigo\",") : QString());
    Params params{c.from, c.to};
    if (c.kind.isEmpty()) {
        // An empty kind selects the lines stored without a kind, not the lines of every kind.
        sql += QStringLiteral(" AND (\"A10\" IS NULL OR \"A10\" = '')");
    } else {
        sql += QStringLiteral(" AND \"A10\" = ?");
        params.append(c.kind);
    }
    if (!c.position.isEmpty()) {
        sql += QStringLiteral(" AND \"A22\" = ?");
        params.append(c.position);
    }
    // Unlike the position, a seller that is set but empty still filters, on empty text.
    if (c.seller) {
        sql += QStringLiteral(" AND \"A18\" = ?");
        params.append(*c.seller);
    }
    // A46 has to stay a key: the cost below multiplies one percentage by the quantity of the whole
    // group. P6 is a key too, so a product sold at 10.00 and at 9.00 gives two rows.
    const QString keys = QStringLiteral("\"P2\", \"P3\", \"A10\", \"P4\", \"A46\", \"P6\"") +
                         (perOrder ? QStringLiteral(", \"Codigo\"") : QString());
    sql += QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(keys);

    ProductTotals totals;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        ProductGroup g;
        g.quantity = rs.number(QStringLiteral("q"));
        g.code = rs.text(QStringLiteral("P2"));
        g.description = rs.text(QStringLiteral("P3"));
        g.unitPrice = rs.money(QStringLiteral("P6"));
        g.sales = rs.money(QStringLiteral("t"));
        // The "cost" of a group is its commission percentage per unit sold; a line
        // without a percentage costs nothing.
        g.cost = Money::fromDouble(rs.number(QStringLiteral("A46")) * g.quantity);
        g.result = g.sales - g.cost;
        if (perOrder) g.order = rs.text(QStringLiteral("Codigo"));
        totals.sales += g.sales;
        totals.cost += g.cost;
        totals.rows.append(g);
    }
    totals.result = totals.sales - totals.cost;
    return totals;
}

} // namespace

Headers headers(Db &db, const HeaderCriteria &c)
{
    QString sql = QStringLiteral("SELECT \"DATA\", \"CODIGO\", \"NOME\", \"VALOR\", \"VENDEDOR\", \"TIPO\" FROM \"TLPED_TLPED\" "
                                 "WHERE \"DATA\" BETWEEN ? AND ? AND \"TP\" = ?");
    Params params{c.from, c.to, c.kind};
    if (!c.position.isEmpty()) {
        sql += QStringLiteral(" AND \"TIPO\" = ?");
        params.append(c.position);
    }
    if (c.customer) {
        sql += QStringLiteral(" AND \"NOME\" = ?");
        params.append(*c.customer);
    }
    // The rowid settles the order of documents with the same date.
    sql += QStringLiteral(" ORDER BY \"DATA\", rowid");
    Headers found;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        const HeaderRow row{ResultGrids::dateCell(rs, QStringLiteral("DATA")), rs.text(QStringLiteral("CODIGO")),
                            rs.text(QStringLiteral("NOME")),      rs.money(QStringLiteral("VALOR")),
                            rs.text(QStringLiteral("VENDEDOR")),  rs.text(QStringLiteral("TIPO"))};
        found.total += row.value;
        found.rows.append(row);
    }
    return found;
}

ProductTotals perProduct(Db &db, const LineCriteria &criteria)
{
    return groups(db, criteria, false);
}

// The split is by order number, not by seller: a product sold in two orders gives two rows, and
// the seller acts just as a filter through the criteria.
ProductTotals perSellerProduct(Db &db, const LineCriteria &criteria)
{
    return groups(db, criteria, true);
}

} // namespace OrderSearches
