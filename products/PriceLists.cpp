/*
 * Composes the searches behind the price lists. Product searches return a Listing, SQL plus
 * parameters that a grid runs later, while the service search runs at once and returns its rows.
 * Search supplies the conditions and their parameters, which must stay in step with the question
 * marks in the SQL.
 */
#include "products/PriceLists.h"

#include "data/Db.h"
#include "data/Search.h"

namespace PriceLists {
namespace {

// The products matching `where`, by `orderColumn`, then as stored (so the order is
// total and the column's index gives it without sorting).
Listing products(const QStringList &columns, const QString &where, const Params &params, const QString &orderColumn)
{
    // `where` is inserted as finished SQL, whereas column names are quoted here. The single arg()
    // call replaces all four markers in one pass, so a percent sign inside an inserted text is not
    // taken for a marker.
    QStringList quoted;
    for (const QString &c : columns) quoted << Db::quote(c);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, rowid")
                .arg(quoted.join(QStringLiteral(", ")), Db::quote(Products::table), where, Db::quote(orderColumn)),
            params};
}

} // namespace

Listing activeProductsStartingWith(const QString &prefix, const QStringList &columns)
{
    const Search::Condition begins = Search::beginsWith(QStringLiteral("E5"), prefix);
    // The status goes first because its question mark stands before those of the prefix condition.
    Params params{Products::Active};
    params += begins.params;
    return products(columns, QStringLiteral("\"St\" = ? AND ") + begins.sql, params, QStringLiteral("E5"));
}

Listing productsContaining(const QString &column, const QString &text, const QStringList &columns)
{
    const Search::Condition contains = Search::contains(column, text);
    // One column serves as both filter and sort key, so a search in the notes is also ordered by
    // the notes.
    return products(columns, contains.sql, contains.params, column);
}

QList<Service> servicesContaining(Db &db, const QString &text)
{
    const Search::Condition contains = Search::contains(QStringLiteral("A1"), text);
    QList<Service> out;
    RecordSet rs = db.query(QStringLiteral("SELECT \"COD\", \"A1\", \"A2\", \"A3\" FROM \"SERVI_SERVI\" WHERE %1 ORDER BY \"A1\"")
                                .arg(contains.sql),
                            contains.params);
    // The price is read by column name to get a Money; the other fields go by their position in
    // the SELECT.
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1), rs.money(QStringLiteral("A2")), rs.text(3)});
    return out;
}

} // namespace PriceLists
