#include "products/PriceLists.h"

#include "data/Db.h"
#include "data/Search.h"

namespace PriceLists {
namespace {

// The columns the lists show.
const QString listed = QStringLiteral("\"CODIGO\", \"E5\", \"E22\", \"E18\", \"E10\", \"E30\", \"E24\", \"E27\"");

QList<ProductRow> products(Db &db, const QString &where, const Params &params, const QString &orderColumn)
{
    QList<ProductRow> out;
    RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                .arg(listed, Db::quote(Products::table), where, Db::quote(orderColumn)),
                            params);
    for (; !rs.eof(); rs.moveNext()) {
        ProductRow row;
        for (int i = 0; i < rs.columnCount(); ++i) row.set(rs.columnName(i), rs.text(i));
        out.append(row);
    }
    return out;
}

} // namespace

QList<ProductRow> activeProductsStartingWith(Db &db, const QString &prefix)
{
    const Search::Condition begins = Search::beginsWith(QStringLiteral("E5"), prefix);
    Params params{Products::Active};
    params += begins.params;
    return products(db, QStringLiteral("\"St\" = ? AND ") + begins.sql, params, QStringLiteral("E5"));
}

QList<ProductRow> productsContaining(Db &db, const QString &column, const QString &text)
{
    const Search::Condition contains = Search::contains(column, text);
    return products(db, contains.sql, contains.params, column);
}

QList<Service> servicesContaining(Db &db, const QString &text)
{
    const Search::Condition contains = Search::contains(QStringLiteral("A1"), text);
    QList<Service> out;
    RecordSet rs = db.query(QStringLiteral("SELECT \"COD\", \"A1\", \"A2\", \"A3\" FROM \"SERVI_SERVI\" WHERE %1 ORDER BY \"A1\"")
                                .arg(contains.sql),
                            contains.params);
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1), rs.money(QStringLiteral("A2")), rs.text(3)});
    return out;
}

} // namespace PriceLists
