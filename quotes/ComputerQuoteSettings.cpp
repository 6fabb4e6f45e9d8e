/*
 * Reads and writes the small tables behind the computer quote and lists the products a quote can
 * offer. The saving functions share one pattern: update inside a transaction, and insert only when
 * no row was changed. The product searches share one column list and one row converter, and differ
 * in their filter, price column and treatment of stock. The last group returns plain name lists
 * through a single helper.
 */
#include "quotes/ComputerQuoteSettings.h"

#include "data/Db.h"
#include "data/Products.h"
#include "quotes/ComputerQuotes.h"

namespace InstalmentPlans {

QList<Plan> all(Db &db)
{
    QList<Plan> plans;
    for (RecordSet rows = db.query(QStringLiteral("SELECT A1, A2, A3 FROM CDPAR_CDPAR ORDER BY A1")); !rows.eof();
         rows.moveNext())
        plans.append({rows.text(0), rows.number(QStringLiteral("A2")), int(rows.number(QStringLiteral("A3")))});
    return plans;
}

void save(Db &db, const QString &name, double coefficient, int count)
{
    Transaction t(db);
    const Fields fields{{"A1", name}, {"A2", coefficient}, {"A3", count}};
    // The update reaches every plan of this name, so repeated names all get the same values; an
    // insert follows only when there was none.
    if (db.update(QStringLiteral("CDPAR_CDPAR"), fields, QStringLiteral("A1 = ?"), {name}) == 0)
        db.insert(QStringLiteral("CDPAR_CDPAR"), fields);
    t.commit();
}

// The inner select narrows the deletion to a single row. If the name is stored twice, one plan
// remains and the result is still true.
bool remove(Db &db, const QString &name)
{
    return db.execute(QStringLiteral("DELETE FROM CDPAR_CDPAR WHERE rowid = "
                                     "(SELECT rowid FROM CDPAR_CDPAR WHERE A1 = ? LIMIT 1)"),
                      {name}) > 0;
}

} // namespace InstalmentPlans

namespace DefaultObservations {

QStringList read(Db &db)
{
    QStringList lines;
    const RecordSet row = db.query(QStringLiteral("SELECT O1, O2, O3, O4, O5, O6 FROM KITOBE_KITOBE ORDER BY O1 LIMIT 1"));
    // The list has six entries even when the table is empty, so callers can index 0 to 5 without
    // checking.
    for (int i = 0; i < 6; ++i) lines << (row.isEmpty() ? QString() : row.text(i));
    return lines;
}

void write(Db &db, const QStringList &lines)
{
    Fields fields;
    // Index 0 goes to O1 and index 5 to O6. A list shorter than six yields empty strings for the
    // rest, and extra lines are ignored.
    for (int i = 0; i < 6; ++i) fields.append({QStringLiteral("O%1").arg(i + 1), lines.value(i)});
    Transaction t(db);
    // Picks the row by the same order as read, so both work on the same one even if the table
    // holds several.
    if (db.update(QStringLiteral("KITOBE_KITOBE"), fields,
                  QStringLiteral("rowid = (SELECT rowid FROM KITOBE_KITOBE ORDER BY O1 LIMIT 1)")) == 0)
        db.insert(QStringLiteral("KITOBE_KITOBE"), fields);
    t.commit();
}

} // namespace DefaultObservations

namespace ComponentSlots {

QList<Slot> all(Db &db)
{
    QList<Slot> slots;
    for (RecordSet rows = db.query(QStringLiteral("SELECT A1, A2 FROM KITCD_KITCD ORDER BY A1")); !rows.eof();
         rows.moveNext())
        slots.append({rows.text(0), rows.text(1)});
    return slots;
}

// Gives an empty string when no slot has this description.
QString categoryOf(Db &db, const QString &description)
{
    return db.scalar(QStringLiteral("SELECT A2 FROM KITCD_KITCD WHERE A1 = ? LIMIT 1"), {description}).toString();
}

void post(Db &db, const QString &description, const QString &category)
{
    Transaction t(db);
    const Fields fields{{"A1", description}, {"A2", category}};
    if (db.update(QStringLiteral("KITCD_KITCD"), fields, QStringLiteral("A1 = ?"), {description}) == 0)
        db.insert(QStringLiteral("KITCD_KITCD"), fields);
    t.commit();
}

void remove(Db &db, const QString &description)
{
    db.execute(QStringLiteral("DELETE FROM KITCD_KITCD WHERE rowid = "
                              "(SELECT rowid FROM KITCD_KITCD WHERE A1 = ? LIMIT 1)"),
               {description});
}

void removeAll(Db &db)
{
    db.execute(QStringLiteral("DELETE FROM KITCD_KITCD"));
}

namespace {
// Converts the current row to an offer. The caller chooses the price column, E19 or E22, and a
// null E30 becomes an absent stock, which is different from a stock of 0.
Offer offer(RecordSet &rows, const QString &priceColumn, const std::optional<Money> &rate)
{
    return {rows.text(QStringLiteral("CODIGO")), rows.text(QStringLiteral("E5")),
            ComputerQuotes::inReais(rows.money(priceColumn), rows.text(QStringLiteral("E23")), rate),
            rows.isNull(QStringLiteral("E30")) ? std::nullopt : std::optional<double>(rows.number(QStringLiteral("E30")))};
}

bool hasStock(const RecordSet &rows)
{
    return rows.number(QStringLiteral("E30")) != 0;
}

// Must contain every column that offer, hasStock and the loops read. The trailing space is needed
// because the callers append their WHERE or ORDER BY directly.
const QString productColumns = QStringLiteral("SELECT CODIGO, E5, E11, E19, E22, E23, E26, E29, S2, E30 FROM Esto_ESTO ");
} // namespace

QList<Offer> forCategory(Db &db, const QString &category)
{
    // Read once before the loop, so all prices of one list are converted at the same rate.
    const auto rate = ComputerQuotes::shownRate(db);
    QList<Offer> offers;
    for (RecordSet rows = db.query(productColumns + QStringLiteral("WHERE E26 = ? COLLATE BINARY ORDER BY E5"), {category});
         !rows.eof(); rows.moveNext())
        if (!rows.isNull(QStringLiteral("E11"))) offers.append(offer(rows, QStringLiteral("E19"), rate));
    return offers;
}

// Runs one or two queries and appends their results. Each part is sorted by E5 on its own, so the
// whole list is not, and a product that meets both conditions appears twice.
QList<Offer> bySubGroup(Db &db, const QString &category, const QString &subGroup, bool byGroupToo, bool inStockOnly)
{
    const auto rate = ComputerQuotes::shownRate(db);
    QList<Offer> offers;
    auto collect = [&](const QString &where, const Params &params) {
        for (RecordSet rows = db.query(productColumns + where + QStringLiteral(" ORDER BY E5"), params); !rows.eof();
             rows.moveNext())
            if (!inStockOnly || hasStock(rows)) offers.append(offer(rows, QStringLiteral("E19"), rate));
    };
    collect(QStringLiteral("WHERE S2 = ? COLLATE BINARY AND E29 = ? COLLATE BINARY"), {category, subGroup});
    if (byGroupToo) collect(QStringLiteral("WHERE E26 = ? COLLATE BINARY"), {subGroup});
    return offers;
}

// The stock filter applies only without a sub-group. With one, all products of the group are
// returned and their stock is cleared, so it counts as not listed.
QList<Offer> atSalePrices(Db &db, const QString &subGroup, bool inStockOnly)
{
    const auto rate = ComputerQuotes::shownRate(db);
    QList<Offer> offers;
    if (subGroup.isEmpty()) {
        for (RecordSet rows = db.query(productColumns + QStringLiteral("ORDER BY E5")); !rows.eof(); rows.moveNext())
            if (!inStockOnly || hasStock(rows)) offers.append(offer(rows, QStringLiteral("E22"), rate));
        return offers;
    }
    for (RecordSet rows = db.query(productColumns + QStringLiteral("WHERE E26 = ? COLLATE BINARY ORDER BY E5"), {subGroup});
         !rows.eof(); rows.moveNext()) {
        Offer o = offer(rows, QStringLiteral("E22"), rate);
        o.stock.reset();
        offers.append(o);
    }
    return offers;
}

} // namespace ComponentSlots

namespace QuoteLists {
namespace {
// Collects the first column of each row, so a query passed here must select the name first; order
// and duplicates are left to its SQL.
QStringList column(Db &db, const QString &sql)
{
    QStringList result;
    for (RecordSet rows = db.query(sql); !rows.eof(); rows.moveNext()) result << rows.text(0);
    return result;
}
} // namespace

QStringList employees(Db &db)
{
    return column(db, QStringLiteral("SELECT X2 FROM SALA_SALA ORDER BY X2"));
}

QStringList siteCategories(Db &db)
{
    return column(db, QStringLiteral("SELECT DISTINCT A1 FROM G5E_G5D ORDER BY A1"));
}

QStringList productGroups(Db &db)
{
    return column(db, QStringLiteral("SELECT A1 FROM C14_A1 ORDER BY A1"));
}

QStringList priceBaseGroups(Db &db)
{
    return column(db, QStringLiteral("SELECT a1 FROM bsg_a1 ORDER BY a1"));
}
} // namespace QuoteLists
