/*
 * Computes the figures of the counter-sales movement straight from the item rows, and answers two
 * searches, by customer or product and by serial number. A period is filled by a fixed series of
 * steps, run by `compute`, which stops at the first database error, or by `computeEach`, which
 * carries on past it. Sums per sale take the sale's stored total once through a DISTINCT query,
 * while sums per line multiply quantity by price and cost in `soldLines`. The two kinds of total
 * have different sources and need not agree.
 */
#include "counter/SalesMovement.h"

#include "data/Db.h"

#include <QSet>
#include <cmath>

namespace SalesMovement {

namespace {
// The numbered placeholders fix the binding order: each query using this text binds the first
// date, then the last, and any further value as ?3.
const QString InPeriod = QStringLiteral("\"data\" BETWEEN ?1 AND ?2");

// Sum of total1 over the distinct sales of the period whose `column` is `value`.
Money salesValue(Db &db, const QString &column, const QString &value, const QDate &from, const QDate &to)
{
    // The sale total is repeated on each item row, so DISTINCT on number and total counts it once:
    // three rows with a total of 50 add 50, not 150. COALESCE turns the empty sum of a period
    // without sales into 0. A column name cannot be bound as a value, so it is quoted into the
    // text.
    return Money::fromDouble(db.scalar(QStringLiteral("SELECT COALESCE(SUM(t), 0) FROM (SELECT DISTINCT \"numero\", "
                                                      "\"total1\" AS t FROM \"C50_C50\" WHERE %1 AND %2 IS ?3)")
                                           .arg(InPeriod, Db::quote(column)),
                                       {from, to, value})
                                 .toDouble());
}
// The rows as sold lines with cost and result (a missing cost counts as 0), adding to the totals.
void soldLines(RecordSet lines, QList<SoldLine> &out, Money &salesTotal, Money &costTotal)
{
    // Quantity is kept twice, as the stored text for display and as a number for the sums. Three
    // units at 10.00 with a cost of 6.00 give a total of 30.00, a cost of 18.00 and a result of
    // 12.00. The totals are added to and not reset, so callers must pass them in at zero.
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
        salesTotal += l.total;
        costTotal += l.totalCost;
        out << l;
    }
}

QString dateText(const RecordSet &rows, const QString &column)
{
    // A stored text that is not a valid date is shown as it stands, so the row does not lose it.
    const QDate d = rows.date(column);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : rows.text(column);
}
} // namespace

Search linesOf(Db &db, const QDate &from, const QDate &to, SearchBy by, const QString &text)
{
    Search s;
    const QString column = by == SearchBy::Customer ? QStringLiteral("nominal") : QStringLiteral("descricao");
    soldLines(db.query(QStringLiteral("SELECT * FROM \"C50_C50\" WHERE %1 AND %2 = ?3 ORDER BY \"descricao\"")
                           .arg(InPeriod, Db::quote(column)),
                       {from, to, text}),
              s.lines, s.salesTotal, s.costTotal);
    s.result = s.salesTotal - s.costTotal;
    return s;
}

SerialHistory serialHistory(Db &db, const QString &serial)
{
    SerialHistory h;
    struct Source {
        QString table, serial, date, document, customer, description, type;
    };
    // Each entry gives one table's own column names for the same facts, so a single loop can read
    // all three. Their order here is the order of the result.
    const QList<Source> out = {
        {QStringLiteral("C50_C50"), QStringLiteral("telefone"), QStringLiteral("data"), QStringLiteral("numero"),
         QStringLiteral("nominal"), QStringLiteral("descricao"), QStringLiteral("Venda Balcão")},
        {QStringLiteral("OS2_OS2"), QStringLiteral("SERI"), QStringLiteral("O2"), QStringLiteral("CODIGO"),
         QStringLiteral("O1"), QStringLiteral("O13"), QStringLiteral("Ordem de Serviço")},
        {QStringLiteral("PEDIDO_PEDIDO"), QStringLiteral("SERI"), QStringLiteral("A3"), QStringLiteral("Codigo"),
         QStringLiteral("A1"), QStringLiteral("P3"), QStringLiteral("Pedido")}};
    for (const Source &src : out) {
        RecordSet rows = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Db::quote(src.table), Db::quote(src.serial)),
                                  {serial});
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            h.out << SerialOut{dateText(rows, src.date), rows.text(src.document), rows.text(src.customer),
                               rows.text(src.description), src.type};
    }
    RecordSet in = db.query(QStringLiteral("SELECT * FROM \"Movi_MOVI\" WHERE \"A11\" = ?"), {serial});
    for (in.moveFirst(); !in.eof(); in.moveNext())
        h.in << SerialIn{dateText(in, QStringLiteral("A4")), in.text(QStringLiteral("A3")), in.text(QStringLiteral("A2")),
                         in.text(QStringLiteral("A7"))};
    return h;
}

namespace {

using Step = void (*)(Db &, const QDate &, const QDate &, Period &);

void sellers(Db &db, const QDate &from, const QDate &to, Period &p)
{
    // The names come from the whole table and not just the period, so a seller without sales
    // between the dates still gets a row with value zero.
    RecordSet sellers = db.query(QStringLiteral("SELECT \"vendedor\" FROM \"C50_C50\" GROUP BY \"vendedor\" ORDER BY \"vendedor\""));
    for (sellers.moveFirst(); !sellers.eof(); sellers.moveNext()) {
        SellerRow row{sellers.text(0), salesValue(db, QStringLiteral("vendedor"), sellers.text(0), from, to), {}};
        const QVariant rate = db.scalar(QStringLiteral("SELECT \"X9\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {row.seller});
        // A blank rate leaves the commission unset, which keeps "no percentage" apart from a
        // percentage of zero. With a rate of 2.5, sales of 1,234.50 give 30.8625, kept as 30.86.
        if (!rate.toString().trimmed().isEmpty()) {
            // The commission is written "###,##0.00" and the total adds it as written.
            row.commission = row.value.percent(rate.toDouble()).asShown(MoneyLayout::Grouped);
            p.commissionTotal += *row.commission;
        }
        p.sellersTotal += row.value;
        p.sellers << row;
    }
}

void forms(Db &db, const QDate &from, const QDate &to, Period &p)
{
    // As with the sellers, a payment form not used in the period is listed with zero.
    RecordSet forms = db.query(QStringLiteral("SELECT \"forma\" FROM \"C50_C50\" GROUP BY \"forma\" ORDER BY \"forma\""));
    for (forms.moveFirst(); !forms.eof(); forms.moveNext()) {
        FormRow row{forms.text(0), salesValue(db, QStringLiteral("forma"), forms.text(0), from, to)};
        p.formsTotal += row.value;
        p.forms << row;
    }
}

void lines(Db &db, const QDate &from, const QDate &to, Period &p)
{
    soldLines(db.query(QStringLiteral("SELECT * FROM \"C50_C50\" WHERE %1 ORDER BY \"descricao\"").arg(InPeriod), {from, to}),
              p.lines, p.salesTotal, p.costTotal);
    // The discount of a sale is the difference between its two stored totals, taken once per sale:
    // 100.00 against 95.00 counts 5.00 however many items were sold.
    p.discounts = Money::fromDouble(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(t - t1), 0) FROM (SELECT DISTINCT \"numero\", \"total\" AS t, "
                                 "\"total1\" AS t1 FROM \"C50_C50\" WHERE %1)")
                      .arg(InPeriod),
                  {from, to})
            .toDouble());
    // Discounts belong to whole sales and are in no line's result, so they come off here. The
    // period's result is therefore lower than the sum of the line results by that amount.
    p.result = p.salesTotal - p.costTotal - p.discounts;
}

void sales(Db &db, const QDate &from, const QDate &to, Period &p)
{
    RecordSet sales = db.query(QStringLiteral("SELECT DISTINCT \"data\", \"numero\", \"nominal\", \"vendedor\", \"total1\", "
                                              "\"forma\" FROM \"C50_C50\" WHERE %1 ORDER BY \"data\", \"nominal\"")
                                   .arg(InPeriod),
                               {from, to});
    // The columns are read by position in the SELECT. Position 4 is `total1`, read by name as
    // money, which is why the texts jump from 3 to 5.
    for (sales.moveFirst(); !sales.eof(); sales.moveNext())
        p.sales << SaleRow{sales.text(0), sales.text(1), sales.text(2), sales.text(3), sales.text(5),
                           sales.money(QStringLiteral("total1"))};
}

void ranking(Db &db, const QDate &from, const QDate &to, Period &p)
{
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
        // The quantity is rounded to a whole number before sorting and display: 12.4 becomes 12
        // and is shown as "00012". Products that round to the same number therefore tie.
        const double q = std::round(ranked.value(0).toDouble());
        rows << qMakePair(q, RankRow{QString::number(qint64(q)).rightJustified(5, QLatin1Char('0')), code, ranked.text(2)});
    }
    // Sorts on the number kept beside each row, highest first; the stable sort leaves ties in the
    // order the query gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &r : rows) p.ranking << r.second;
}

// Each step writes only its own fields of the period and reads none filled by another, which is
// what lets `computeEach` skip a failed one. A new step has to keep to that.
const Step Steps[] = {sellers, forms, lines, sales, ranking};

} // namespace

Period compute(Db &db, const QDate &from, const QDate &to)
{
    Period p;
    for (Step step : Steps) step(db, from, to, p);
    return p;
}

// The steps append rows and add to totals, so `period` must come in empty; a second run on the
// same object would count everything twice.
bool computeEach(Db &db, const QDate &from, const QDate &to, Period &period)
{
    bool allRan = true;
    for (Step step : Steps) {
        // Each step works on a copy, so one that fails halfway leaves nothing of itself.
        Period part = period;
        try {
            step(db, from, to, part);
            // Reached only when the step did not throw, so its rows and totals are taken over
            // together. Errors other than `DbError` are not caught and end the run.
            period = part;
        } catch (const DbError &) {
            allRan = false;
        }
    }
    return allRan;
}

} // namespace SalesMovement
