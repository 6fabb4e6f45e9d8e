#include "counter/CounterLookups.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "data/Search.h"

namespace CounterLookups {

QList<ProductLine> products(Db &db, By by, const QString &text)
{
    Search::Condition where;
    switch (by) {
    case By::All: break;
    case By::Description: where = Search::contains(QStringLiteral("E5"), text); break;
    case By::Group: where = {QStringLiteral("\"E26\" IS ? OR (? = '' AND \"E26\" IS NULL)"), {text, text}}; break;
    case By::Brand: where = {QStringLiteral("\"E7\" IS ? OR (? = '' AND \"E7\" IS NULL)"), {text, text}}; break;
    case By::SiteCategory: where = {QStringLiteral("\"S2\" IS ? OR (? = '' AND \"S2\" IS NULL)"), {text, text}}; break;
    }
    QString sql = QStringLiteral("SELECT \"CODIGO\", \"E5\", \"E22\", \"E18\", \"E10\", \"E30\" FROM \"Esto_ESTO\"");
    if (!where.sql.isEmpty()) sql += QStringLiteral(" WHERE ") + where.sql;
    sql += QStringLiteral(" ORDER BY \"E5\"");
    QList<ProductLine> out;
    RecordSet rows = db.query(sql, where.params);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out << ProductLine{rows.text(0), rows.text(1), FormatGridMoney(rows.money(QStringLiteral("E22")).toDouble()),
                           FormatGridMoney(rows.money(QStringLiteral("E18")).toDouble()),
                           FormatGridMoney(rows.money(QStringLiteral("E10")).toDouble()), rows.text(5)};
    return out;
}

QStringList options(Db &db, const QString &table)
{
    QStringList out;
    RecordSet rows = db.query(QStringLiteral("SELECT \"A1\" FROM %1 ORDER BY \"A1\"").arg(Db::quote(table)));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.text(0);
    return out;
}

} // namespace CounterLookups
