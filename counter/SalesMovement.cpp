#include "counter/SalesMovement.h"

#include "data/Db.h"

#include <QSet>
#include <cmath>

namespace SalesMovement {

namespace {
const QString InPeriod = QStringLiteral("\"data\" BETWEEN ?1 AND ?2");

// Sum of total1 over the distinct sales of the period whose `column` is `value`.
Money salesValue(Db &db, const QString &column, const QString &value, const QDate &from, const QDate &to)
{
    return Money::fromDouble(db.scalar(QStringLiteral("SELECT COALESCE(SUM(t), 0) FROM (SELECT DISTINCT \"numero\", "
                                                      "\"total1\" AS t FROM \"C50_C50\" WHERE %1 AND %2 IS ?3)")
                                           .arg(InPeriod, Db::quote(column)),
                                       {from, to, value})
                                 .toDouble());
}
} // namespace

Period compute(Db &db, const QDate &from, const QDate &to)
{
    Period p;
    RecordSet sellers = db.query(QStringLiteral("SELECT \"vendedor\" FROM \"C50_C50\" GROUP BY \"vendedor\" ORDER BY \"vendedor\""));
    for (sellers.moveFirst(); !sellers.eof(); sellers.moveNext()) {
        SellerRow row{sellers.text(0), salesValue(db, QStringLiteral("vendedor"), sellers.text(0), from, to), {}};
        const QVariant rate = db.scalar(QStringLiteral("SELECT \"X9\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {row.seller});
        if (rate.isValid() && !rate.isNull()) {
            row.commission = row.value.percent(rate.toDouble()).roundedToCents();
            p.commissionTotal += *row.commission;
        }
        p.sellersTotal += row.value;
        p.sellers << row;
    }
    RecordSet forms = db.query(QStringLiteral("SELECT \"forma\" FROM \"C50_C50\" GROUP BY \"forma\" ORDER BY \"forma\""));
    for (forms.moveFirst(); !forms.eof(); forms.moveNext()) {
        FormRow row{forms.text(0), salesValue(db, QStringLiteral("forma"), forms.text(0), from, to)};
        p.formsTotal += row.value;
        p.forms << row;
    }
    RecordSet lines = db.query(
        QStringLiteral("SELECT * FROM \"C50_C50\" WHERE %1 ORDER BY \"descricao\"").arg(InPeriod), {from, to});
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        SoldLine l;
        l.number = lines.text(QStringLiteral("numero"));
        l.code = lines.text(QStringLiteral("codigo"));
        l.description = lines.text(QStringLiteral("descricao"));
        l.quantity = lines.text(QStringLiteral("quantidade"));
        const double qty = lines.number(QStringLiteral("quantidade"));
        l.unit = lines.money(QStringLiteral("unitario"));
        l.cost = lines.money(QStringLiteral("custo"));
        l.total = l.unit * qty;
        l.totalCost = l.cost * qty;
        l.result = l.total - l.totalCost;
        p.salesTotal += l.total;
        p.costTotal += l.totalCost;
        p.lines << l;
    }
    p.discounts = Money::fromDouble(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(t - t1), 0) FROM (SELECT DISTINCT \"numero\", \"total\" AS t, "
                                 "\"total1\" AS t1 FROM \"C50_C50\" WHERE %1)")
                      .arg(InPeriod),
                  {from, to})
            .toDouble());
    p.result = p.salesTotal - p.costTotal - p.discounts;
    RecordSet sales = db.query(QStringLiteral("SELECT DISTINCT \"data\", \"numero\", \"nominal\", \"vendedor\", \"total1\", "
                                              "\"forma\" FROM \"C50_C50\" WHERE %1 ORDER BY \"data\", \"nominal\"")
                                   .arg(InPeriod),
                               {from, to});
    for (sales.moveFirst(); !sales.eof(); sales.moveNext())
        p.sales << SaleRow{sales.text(0), sales.text(1), sales.text(2), sales.text(3), sales.text(5),
                           sales.money(QStringLiteral("total1"))};
    RecordSet ranked = db.query(QStringLiteral("SELECT SUM(\"quantidade\") AS q, \"codigo\", \"descricao\" FROM \"C50_C50\" "
                                               "WHERE %1 GROUP BY \"codigo\", \"descricao\"")
                                    .arg(InPeriod),
                                {from, to});
    QSet<QString> seen;
    QList<QPair<double, RankRow>> rows;
    for (ranked.moveFirst(); !ranked.eof(); ranked.moveNext()) {
        const QString code = ranked.text(1);
        if (seen.contains(code)) continue;  // a code sold under two descriptions keeps the first
        seen.insert(code);
        const double q = std::round(ranked.value(0).toDouble());
        rows << qMakePair(q, RankRow{QString::number(qint64(q)).rightJustified(5, QLatin1Char('0')), code, ranked.text(2)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &r : rows) p.ranking << r.second;
    return p;
}

} // namespace SalesMovement
