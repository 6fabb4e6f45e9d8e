/*
 * Composes the product searches as SQL text with separate parameters, formats their price columns
 * and reads option lists from small tables. products does not run its query; it returns the
 * statement for a model to use, and showPrices depends on the column order chosen there.
 */
#include "counter/CounterLookups.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "data/Search.h"

namespace CounterLookups {

Listing products(By by, const QString &text)
{
    Search::Condition where;
    switch (by) {
    case By::All: break;
    case By::Description: where = Search::contains(QStringLiteral("E5"), text); break;
    // An empty text also finds products whose group is NULL, which a plain comparison with ''
    // would miss. The text fills two placeholders, so it is passed twice; brand and site category
    // work alike.
    case By::Group: where = {QStringLiteral("\"E26\" IS ? OR (? = '' AND \"E26\" IS NULL)"), {text, text}}; break;
    case By::Brand: where = {QStringLiteral("\"E7\" IS ? OR (? = '' AND \"E7\" IS NULL)"), {text, text}}; break;
    case By::SiteCategory: where = {QStringLiteral("\"S2\" IS ? OR (? = '' AND \"S2\" IS NULL)"), {text, text}}; break;
    }
    QString sql = QStringLiteral("SELECT \"CODIGO\", \"E5\", \"E22\", \"E18\", \"E10\", \"E30\" FROM \"Esto_ESTO\"");
    if (!where.sql.isEmpty()) sql += QStringLiteral(" WHERE (") + where.sql + QLatin1Char(')');
    // The code after the description keeps the order of equal descriptions the
    // same from one slice of rows to the next.
    sql += QStringLiteral(" ORDER BY \"E5\", \"CODIGO\"");
    return {sql, where.params};
}

void showPrices(QueryModel *rows)
{
    // Columns count from 0 in the SELECT of products, so 2, 3 and 4 are E22, E18 and E10. Changing
    // that list means changing these numbers.
    for (int price : {2, 3, 4}) rows->setFormat(price, [](const QVariant &value) {
            return FormatGridMoney(value.isNull() ? QVariant(0.0) : value);
        });
}

QStringList options(Db &db, const QString &table, const QString &column, bool distinct)
{
    QStringList out;
    // Table and column names cannot be bound as parameters, so they are quoted into the text.
    RecordSet rows = db.query(QStringLiteral("SELECT %1 %2 FROM %3 ORDER BY %2")
                                  .arg(distinct ? QStringLiteral("DISTINCT") : QString(), Db::quote(column), Db::quote(table)));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.text(0);
    return out;
}

} // namespace CounterLookups
