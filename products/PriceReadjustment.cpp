/*
 * Reprices the products of one brand or group, reading them through one shared query and updating
 * each by its rowid. Each pass works from the stored figures, so repeated passes compound, and a
 * cost pass replaces any price 1 that a sale price pass left.
 */
#include "products/PriceReadjustment.h"

#include "data/Db.h"
#include "data/Products.h"

namespace PriceReadjustment {
namespace {

// The products of the scope, in code order; the comparison is exact.
RecordSet scoped(Db &db, const QString &scopeColumn, const QString &scope)
{
    // rowid is named because SELECT * does not include it, and the updates need it to address
    // exactly one row.
    return db.query(QStringLiteral("SELECT rowid, * FROM ") + Db::quote(Products::table) + QStringLiteral(" WHERE ") +
                        Db::quote(scopeColumn) + QStringLiteral(" = ? COLLATE BINARY ORDER BY \"CODIGO\""),
                    {scope});
}

QVariant money(Money value) { return QVariant::fromValue(value); }

} // namespace

int salePricePass(Db &db, const QString &scopeColumn, const QString &scope, double percent)
{
    Transaction tx(db);
    int changed = 0;
    for (RecordSet p = scoped(db, scopeColumn, scope); !p.eof(); p.moveNext()) {
        // NULL is skipped and not counted, but a stored zero is updated and counted.
        if (p.isNull(QStringLiteral("E22"))) continue;
        const Money price = p.money(QStringLiteral("E22"));
        // Lowering by the same percentage does not undo a rise: 10.00 plus 10 % is 11.00, and
        // 11.00 less 10 % is 9.90.
        db.update(Products::table, {{QStringLiteral("E22"), money(price + price.percent(percent))}},
                  QStringLiteral("rowid = ?"), {p.value(QStringLiteral("rowid"))});
        ++changed;
    }
    tx.commit();
    return changed;
}

int costPass(Db &db, const QString &scopeColumn, const QString &scope, double percent)
{
    Transaction tx(db);
    int changed = 0;
    for (RecordSet p = scoped(db, scopeColumn, scope); !p.eof(); p.moveNext()) {
        // Skipping here also leaves the discount, margin and price 1 of that product untouched.
        if (p.isNull(QStringLiteral("E8"))) continue;
        const Money oldCost = p.money(QStringLiteral("E8"));
        // With E8 = 100, E11 = 5, E14 = 8, E20 = 50 and 10 percent, the cost becomes 110, E12
        // 5.50, E19 118, E21 59 and E22 177. E12 is stored but not subtracted from the final cost.
        const Money cost = oldCost + oldCost.percent(percent);
        // The hidden discount amount follows the new cost; the charges E14 are an
        // amount typed on the registry and stay as they are (E13 is the weight).
        const double e12 = cost.toDouble() * p.number(QStringLiteral("E11")) / 100;
        const Money finalCost = cost + p.money(QStringLiteral("E14"));
        // The margin is taken on the final cost, charges included, so it must follow E19. E21 is
        // stored as this double, and converted to Money when added into price 1.
        const double e21 = finalCost.toDouble() * p.number(QStringLiteral("E20")) / 100;
        db.update(Products::table,
                  {{QStringLiteral("E8"), money(cost)},
                   {QStringLiteral("E12"), e12},
                   {QStringLiteral("E19"), money(finalCost)},
                   {QStringLiteral("E21"), e21},
                   {QStringLiteral("E22"), money(finalCost + Money::fromDouble(e21))}},
                  QStringLiteral("rowid = ?"), {p.value(QStringLiteral("rowid"))});
        ++changed;
    }
    tx.commit();
    return changed;
}

} // namespace PriceReadjustment
