/*
 * Holds the parts, labour and totals of an order's closing and moves them to and from the
 * database. load fills a ServiceOrderClosingData, ClosingLines keeps its totals in step as lines
 * change, check completes or refuses the data, and save writes everything in one transaction. The
 * quantities recorded in OS2_StockTaken connect one save with the next and with the deletion, so
 * each moves only what is really out of stock. The equipment history is kept per serial, apart
 * from the order, and remove leaves it in place.
 */
#include "service/ServiceOrderClosing.h"

#include "data/Bills.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

const QString OrderTable = QStringLiteral("OS_OS");
// Holds one row per part, or a single row without part columns when there are no parts; each row
// repeats the order header and the totals.
const QString LinesTable = QStringLiteral("OS2_OS2");
const QString LabourTable = QStringLiteral("OSER_OSER");
const QString HistoryTable = QStringLiteral("C19_C19");
// Records per order and product the quantity now out of stock; settleStock rewrites it and the
// deletion of the order returns it.
const QString StockTakenTable = QStringLiteral("OS2_StockTaken");

// A whole number stored as text ("01", "3"); nothing for an empty text.
std::optional<int> wholeNumber(const QString &text)
{
    // Text that is empty or not a whole number makes toInt fail, which separates "nothing" from a
    // real zero.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// An amount the form can show; MoneyOverflow beyond Money::max().
Money bounded(Money amount)
{
    if (!amount.withinBound()) throw MoneyOverflow();
    return amount;
}

// The first history row of the serial (invalid when it has none): readers and
// writers all work on that one.
QVariant historyRow(Db &db, const QString &serial)
{
    // Ordering by rowid makes the choice stable when a serial has several rows, so reading,
    // appending and deleting meet the same one.
    return db.scalar(QStringLiteral("SELECT rowid FROM C19_C19 WHERE CODIGO = ? ORDER BY rowid LIMIT 1"), {serial});
}

// The header columns the closing copies from the form, besides the dated ones.
QStringList headerColumns()
{
    // The loops step over O2 and O12, which are dates, and O21, which takes the new position from
    // T4 when saving.
    QStringList columns{QStringLiteral("O1")};
    for (int i = 3; i <= 11; ++i) columns << QStringLiteral("O%1").arg(i);
    for (int i = 13; i <= 20; ++i) columns << QStringLiteral("O%1").arg(i);
    columns << QStringLiteral("O22");
    return columns;
}

// A date of the form as it is stored: nothing when the box is empty.
void addDateWhenSet(Fields &fields, const QString &column, const QDate &date)
{
    // Leaving the column out of an update keeps the date already stored; in an insert the column
    // gets no value.
    if (date.isValid()) fields.append({column, date});
}

} // namespace

// The width of 2 is a minimum: 3 gives "03" and 120 stays "120".
QString ClosingLabourLine::hoursText() const { return QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0')); }

bool ClosingLines::addPart(std::optional<double> quantity, const QString &code, const QString &description,
                           const QString &unit, Money unitPrice, const QString &serial)
{
    // A missing quantity becomes 1 before the zero test, so only an entered zero is rejected.
    const double count = quantity.value_or(1);
    if (count == 0 || code.isEmpty() || description.isEmpty()) return false;
    // The line shows, stores and adds up its price "###,##0.00" and its total
    // "###,###.00" (of the price as entered): the parts total is the sum of the
    // totals the grid shows, so taking a line off takes exactly what it added.
    const Money lineTotal = bounded(unitPrice * count).asShown(MoneyLayout::NoLeadingZero);
    // Both new totals are worked out before anything is assigned, so a MoneyOverflow leaves the
    // lines and totals untouched. With quantity 3 at 2,50 the line is 7,50; added to labour of
    // 10,00 with a discount of 1,00, the total becomes 16,50.
    const Money newPartsTotal = bounded(partsTotal + lineTotal);
    const Money newTotal = totalOf(newPartsTotal, labourTotal);
    parts.append({count, code, description, unit, unitPrice.asShown(MoneyLayout::Grouped), lineTotal, serial});
    partsTotal = newPartsTotal;
    total = newTotal;
    return true;
}

void ClosingLines::removePart(int index)
{
    if (index < 0 || index >= parts.size()) return;
    // The total must be taken from the line before removeAt, after which the index points at
    // another line or past the end.
    partsTotal -= parts[index].total;
    adjustment = Money();
    parts.removeAt(index);
    recomputeTotal();
}

bool ClosingLines::addLabour(const QString &description, Money value, std::optional<int> hours)
{
    // An empty hours box turns into 0 even when the line is then rejected for want of a
    // description.
    if (!labourHours) labourHours = 0;
    if (description.isEmpty()) return false;
    const int worked = hours.value_or(1);
    // Written "###,##0.00" in the grid and added so to the labour total.
    const Money lineAmount = bounded(value * worked).asShown(MoneyLayout::Grouped);
    // As with parts, every sum that can overflow comes before the first change to the object.
    const Money newLabourTotal = bounded(labourTotal + lineAmount);
    const Money newTotal = totalOf(partsTotal, newLabourTotal);
    labour.append({description, lineAmount, worked});
    labourTotal = newLabourTotal;
    labourHours = *labourHours + worked;
    total = newTotal;
    return true;
}

void ClosingLines::removeLabour(int index)
{
    if (index < 0 || index >= labour.size()) return;
    // The hours and the amount are read from the line before it goes. Unlike removing a part, this
    // keeps the discount or surcharge.
    labourHours = labourHours.value_or(0) - labour[index].hours;
    labourTotal -= labour[index].amount;
    labour.removeAt(index);
    recomputeTotal();
}

// labourTotal is taken as it stands and not summed again from the lines, so an amount typed over
// it counts in the total.
void ClosingLines::labourEdited() { recomputeTotal(); }

void ClosingLines::adjustmentEdited() { recomputeTotal(); }

void ClosingLines::setSign(Sign chosen)
{
    sign = chosen;
    recomputeTotal();
}

ClosingLines::Sign ClosingLines::signOf(const QString &stored)
{
    return stored == QLatin1String("+") ? Sign::Plus : Sign::Minus;
}

std::optional<QString> ClosingLines::labourAsServiceText() const
{
    // No lines gives nullopt instead of an empty text, so a caller can tell "nothing to write"
    // from a text; with lines, each one ends in a line break, the last included.
    if (labour.isEmpty()) return std::nullopt;
    QString text;
    for (const auto &line : labour) text += line.description + QStringLiteral(" - R$: ") + line.amount.format() + QStringLiteral("\r\n");
    return text;
}

Money ClosingLines::totalOf(Money parts, Money labour) const
{
    // With parts of 100,00, labour of 50,00 and an adjustment of 20,00, Plus gives 170,00 and
    // Minus gives 130,00. The adjustment itself is kept without regard to the sign.
    const Money base = parts + labour;
    return bounded(sign == Sign::Plus ? base + adjustment : base - adjustment);
}

void ClosingLines::recomputeTotal() { total = totalOf(partsTotal, labourTotal); }

std::optional<Money> ClosingPartPrice(Db &db, const QString &code)
{
    const auto product = Products::byCode(db, code);
    if (!product) return std::nullopt;
    // Upper-casing lets the stored currency match the constants in any letter case; any other
    // currency gives no price.
    const QString currency = product->currency().toUpper();
    if (currency != Products::Real && currency != Products::Dollar) return std::nullopt;
    return Products::salePrice(db, *product, 1, Products::DollarRateAs::Shown);
}

namespace ServiceOrderClosing {

QString historyEntry(const QDate &openingDate, const QString &number, const QString &serviceText)
{
    return QStringLiteral(" >Em: ") + Values::dateText(openingDate) + QStringLiteral(" O.S. Nº: ") + number + QStringLiteral(" Realizado: ") + serviceText;
}

ServiceOrderClosingData load(Db &db, const QString &number)
{
    ServiceOrderClosingData data;
    // The number is set first, so it is there even when the order row is missing. T4 is not filled
    // by the load, and check refuses the save until a new position is chosen.
    data.fields.insert(QStringLiteral("CODIGO"), number);
    ClosingLines &lines = data.lines;

    RecordSet labour = db.query(QStringLiteral("SELECT SS1, SS2, SS3 FROM OSER_OSER WHERE CODIGO = ? ORDER BY rowid"), {number});
    for (; !labour.eof(); labour.moveNext())
        lines.labour.append({labour.text(0), labour.money(QStringLiteral("SS2")), wholeNumber(labour.text(2)).value_or(0)});

    RecordSet order = db.table(OrderTable, QStringLiteral("CODIGO = ?"), {number});
    if (!order.isEmpty()) {
        for (const QString &column : headerColumns()) data.fields.insert(column, order.text(column));
        for (const char *column : {"D2", "desconto", "CODIGO"}) data.fields.insert(QLatin1String(column), order.text(QLatin1String(column)));
        data.opened = order.date(QStringLiteral("O2"));
        data.purchased = order.date(QStringLiteral("D1"));
        // Some order columns go under other field names: T1 becomes Text3, O15 is also Text2, and
        // O21, the stored position, becomes TEXT1, which check tests for a closed order.
        data.fields.insert(QStringLiteral("Text3"), order.text(QStringLiteral("T1")));
        data.fields.insert(QStringLiteral("Text2"), order.text(QStringLiteral("O15")));
        data.fields.insert(QStringLiteral("TEXT1"), order.text(QStringLiteral("O21")));
        lines.sign = ClosingLines::signOf(order.text(QStringLiteral("discountSign")));
    }

    RecordSet closing = db.table(LinesTable, QStringLiteral("CODIGO = ?"), {number}, QStringLiteral("rowid"));
    if (!closing.isEmpty()) {
        // The shared values are repeated on every closing row, so the first row is enough. The
        // totals are taken as stored and not recomputed, which preserves a total the user typed.
        for (const char *column : {"T2", "T3", "T5", "T18", "T19", "DI"})
            data.fields.insert(QLatin1String(column), closing.text(QLatin1String(column)));
        data.quote = closing.money(QStringLiteral("T1"));
        data.warrantyEnd = closing.date(QStringLiteral("T16"));
        data.closed = closing.date(QStringLiteral("FE"));
        data.pickedUp = closing.date(QStringLiteral("RE"));
        lines.labourTotal = closing.money(QStringLiteral("T13"));
        lines.adjustment = closing.money(QStringLiteral("T14"));
        lines.total = closing.money(QStringLiteral("T15"));
        lines.partsTotal = closing.money(QStringLiteral("T25"));
        lines.labourHours = wholeNumber(closing.text(QStringLiteral("T17")));
        for (; !closing.eof(); closing.moveNext()) {
            // A row with no quantity is the one writeLines adds for an order without parts; it
            // carries only the header and totals and must not become a part line.
            if (closing.isNull(QStringLiteral("T6"))) continue;
            lines.parts.append({closing.number(QStringLiteral("T6")), closing.text(QStringLiteral("T7")),
                                closing.text(QStringLiteral("T8")), closing.text(QStringLiteral("T9")),
                                closing.money(QStringLiteral("T11")), closing.money(QStringLiteral("T12")),
                                closing.text(QStringLiteral("SERI"))});
        }
    }
    // Text2 comes from the order row, so this has to follow it; without an order the serial is
    // empty and so is the history.
    data.history = EquipmentHistory::text(db, data.field(QStringLiteral("Text2")));
    return data;
}

Check check(Db &db, ServiceOrderClosingData &data)
{
    // The stored position is tested first, so a closed order is refused before the data is
    // changed.
    if (data.field(QStringLiteral("TEXT1")) == Closed)
        return {Refusal::Closed, QStringLiteral("O.S. não pode ser alterada, já foi fechada.")};
    // The date is set before the remaining tests, so it stays on the data even when one of them
    // refuses the save.
    if (!data.warrantyEnd.isValid()) data.warrantyEnd = Clock::today();
    if (data.field(QStringLiteral("T4")).isEmpty())
        return {Refusal::NoPosition, QStringLiteral("O campo [Nova Posição], não pode ficar em branco.")};
    if (!exists(db, data.number())) return {Refusal::NotFound, QStringLiteral("Ordem de Serviço não localizada.")};
    if (data.field(QStringLiteral("DI")).isEmpty()) data.fields.insert(QStringLiteral("DI"), QStringLiteral("0"));
    return {};
}

bool asksForStock(const ServiceOrderClosingData &data, const QString &companyStockSetting)
{
    return companyStockSetting == QLatin1String("SIM") && data.field(QStringLiteral("T4")).toUpper() == QLatin1String("EXECUTADO")
        && !data.lines.parts.isEmpty();
}

namespace {

Fields orderFields(const ServiceOrderClosingData &data)
{
    Fields fields;
    // The order row and the closing rows both start from these fields, so they carry the same
    // header. O21 is left to the callers, which both set it from T4.
    for (const QString &column : headerColumns()) fields.append({column, data.field(column)});
    addDateWhenSet(fields, QStringLiteral("O2"), data.opened);
    return fields;
}

void writeLines(Db &db, const ServiceOrderClosingData &data)
{
    const QString number = data.number();
    const ClosingLines &lines = data.lines;
    Fields common = orderFields(data);
    common.prepend({QStringLiteral("CODIGO"), number});
    const QString position = data.field(QStringLiteral("T4"));
    // The totals are stored as the form shows them ("1.234,50").
    common << Fields{{QStringLiteral("O21"), position}, {QStringLiteral("T4"), position},
                     {QStringLiteral("T1"), data.quote.format()}, {QStringLiteral("T2"), data.field(QStringLiteral("T2"))},
                     {QStringLiteral("T3"), data.field(QStringLiteral("T3"))}, {QStringLiteral("T5"), data.field(QStringLiteral("T5"))},
                     {QStringLiteral("T25"), lines.partsTotal.format()}, {QStringLiteral("T13"), lines.labourTotal.format()},
                     {QStringLiteral("T14"), lines.adjustment.format()}, {QStringLiteral("T15"), lines.total.format()},
                     {QStringLiteral("T17"), lines.labourHours ? QString::number(*lines.labourHours) : QString()},
                     {QStringLiteral("T18"), data.field(QStringLiteral("T18"))}, {QStringLiteral("T19"), data.field(QStringLiteral("T19"))},
                     {QStringLiteral("T22"), QStringLiteral("OK")}, {QStringLiteral("DI"), data.field(QStringLiteral("DI"))}};
    addDateWhenSet(common, QStringLiteral("T16"), data.warrantyEnd);
    addDateWhenSet(common, QStringLiteral("FE"), data.closed);
    addDateWhenSet(common, QStringLiteral("RE"), data.pickedUp);

    // The lines are replaced as a whole: the old rows go and the current ones are inserted, which
    // makes removed parts disappear without comparing. It relies on the transaction opened by
    // save, since a failure between the two steps would otherwise lose the lines.
    db.execute(QStringLiteral("DELETE FROM OS2_OS2 WHERE CODIGO = ?"), {number});
    // An order without parts still needs one row to hold its totals and dates. T6 is left out of
    // it, which is how load recognises it.
    if (lines.parts.isEmpty()) db.insert(LinesTable, common);
    for (const ClosingPartLine &part : lines.parts) {
        Fields row = common;
        row << Fields{{QStringLiteral("T6"), part.quantity}, {QStringLiteral("T7"), part.code}, {QStringLiteral("T8"), part.description},
                      {QStringLiteral("T9"), part.unit}, {QStringLiteral("T11"), QVariant::fromValue(part.unitPrice)},
                      {QStringLiteral("T12"), QVariant::fromValue(part.total)},
                      {QStringLiteral("SERI"), part.serial}};
        db.insert(LinesTable, row);
    }

    db.execute(QStringLiteral("DELETE FROM OSER_OSER WHERE CODIGO = ?"), {number});
    // Inserting in list order lets load bring the labour lines back in the same order by rowid.
    for (const ClosingLabourLine &line : lines.labour)
        db.insert(LabourTable, {{QStringLiteral("CODIGO"), number}, {QStringLiteral("SS1"), line.description},
                                {QStringLiteral("SS2"), line.amount.format()}, {QStringLiteral("SS3"), line.hoursText()}});
}

// Brings what is out of stock for the order to what its part lines hold now: per
// product only the difference moves, and the record of what was taken follows, so
// saving the same executed order again takes nothing twice and the deletion
// returns what is out. What the lines no longer hold goes back at every save, in
// any position; more leaves only when `takeMore` (the user confirmed the stock
// movement). True when some stock moved.
bool settleStock(Db &db, const ServiceOrderClosingData &data, bool takeMore)
{
    QMap<QString, double> taken;
    RecordSet rs = db.query(QStringLiteral("SELECT Product, Quantity FROM OS2_StockTaken WHERE CODIGO = ?"), {data.number()});
    // Quantities are summed per product, here and for the lines below: one code on two lines with
    // 2 and 3 counts as 5.
    for (; !rs.eof(); rs.moveNext()) taken[rs.text(0)] += rs.number(QStringLiteral("Quantity"));
    // With nothing recorded as out and no leave to take more, there is nothing to return or take.
    if (taken.isEmpty() && !takeMore) return false;
    QMap<QString, double> onLines;
    for (const ClosingPartLine &part : data.lines.parts)
        if (!part.code.isEmpty()) onLines[part.code] += part.quantity;

    QStringList products = onLines.keys();
    // Products whose lines have all been removed are added too; otherwise their quantity would
    // never go back to stock.
    for (const QString &code : taken.keys())
        if (!onLines.contains(code)) products << code;
    // The records are already in memory, so they can be cleared here and written again one by one
    // in the loop.
    db.execute(QStringLiteral("DELETE FROM OS2_StockTaken WHERE CODIGO = ?"), {data.number()});
    // A product that no longer exists moves nothing and keeps its record; which
    // ones exist is asked once for all of them.
    const QList<std::optional<ProductRow>> registered = Products::byCodes(db, products);
    bool movedAny = false;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const QString &code = products[i];
        const double had = taken.value(code);
        // Without takeMore the quantity can only fall. With 5 out and 3 on the lines, wanted is 3
        // and 2 go back; with 2 out and 5 on the lines, it stays 2. With takeMore the latter
        // becomes 5 and 3 more leave.
        const double wanted = takeMore ? onLines.value(code) : std::min(onLines.value(code), had);
        const double difference = wanted - had;
        // The quantities are doubles, so a tiny remainder from adding them up must not count as a
        // movement.
        const bool moves = std::abs(difference) >= 1e-9;
        // A positive amount puts goods back into stock, hence the reversed sign: a difference of 3
        // more on the lines moves -3.
        if (moves && registered[i]) Stock::move(db, code, -difference);
        const bool moved = moves && registered[i].has_value();
        movedAny = movedAny || moved;
        // When a movement was due but the product is not registered, the old quantity is recorded
        // again, so it is still known as out at the next save.
        const double recorded = moved || !moves ? wanted : had;
        // A quantity that has come down to zero gets no record, so a fully returned product drops
        // out of the table.
        if (std::abs(recorded) >= 1e-9)
            db.insert(StockTakenTable, {{QStringLiteral("CODIGO"), data.number()}, {QStringLiteral("Product"), code},
                                        {QStringLiteral("Quantity"), recorded}});
    }
    return movedAny;
}

void appendHistory(Db &db, const ServiceOrderClosingData &data)
{
    const QString serial = data.field(QStringLiteral("O15"));
    const QString entry = historyEntry(data.opened, data.number(), data.field(QStringLiteral("T5")));
    Fields fields{{QStringLiteral("CODIGO"), serial}, {QStringLiteral("EQUI"), data.field(QStringLiteral("O13"))},
                  {QStringLiteral("MARCA"), data.field(QStringLiteral("O14"))}, {QStringLiteral("NOME"), data.field(QStringLiteral("O1"))}};
    addDateWhenSet(fields, QStringLiteral("GAR"), data.warrantyEnd);
    const QVariant rowId = historyRow(db, serial);
    if (rowId.isValid()) {
        // COALESCE is needed because joining text to a NULL history would give NULL and lose the
        // entry. Appending in the statement keeps the earlier text without reading it first.
        db.execute(QStringLiteral("UPDATE C19_C19 SET HISTO = COALESCE(HISTO, '') || ? WHERE rowid = ?"), {entry, rowId});
        db.update(HistoryTable, fields, QStringLiteral("rowid = ?"), {rowId});
    } else {
        fields.append({QStringLiteral("HISTO"), entry});
        db.insert(HistoryTable, fields);
    }
}

} // namespace

bool save(Db &db, const ServiceOrderClosingData &data, bool takeStock)
{
    // The order, lines, stock and history must stand or fall together; stock moved without its
    // record would be moved again by the next save.
    Transaction tx(db);
    Fields order = orderFields(data);
    order << Fields{{QStringLiteral("O21"), data.field(QStringLiteral("T4"))}, {QStringLiteral("T3"), data.field(QStringLiteral("T3"))},
                    {QStringLiteral("T1"), data.field(QStringLiteral("Text3"))},
                    {QStringLiteral("V1"), QVariant::fromValue(data.lines.partsTotal)},
                    {QStringLiteral("V2"), QVariant::fromValue(data.lines.labourTotal)},
                    {QStringLiteral("V3"), QVariant::fromValue(data.lines.adjustment)},
                    {QStringLiteral("V4"), QVariant::fromValue(data.lines.total)},
                    {QStringLiteral("discountSign"), data.lines.signText()},
                    {QStringLiteral("desconto"), data.field(QStringLiteral("desconto"))},
                    {QStringLiteral("D2"), data.field(QStringLiteral("D2"))}};
    addDateWhenSet(order, QStringLiteral("D1"), data.purchased);
    addDateWhenSet(order, QStringLiteral("O12"), data.closed);
    // The update only changes an existing order row, which is why check confirms beforehand that
    // the order exists.
    db.update(OrderTable, order, QStringLiteral("CODIGO = ?"), {data.number()});

    writeLines(db, data);
    const bool stockMoved = settleStock(db, data, takeStock);
    // The history is stored under the serial, so an order without one adds no entry.
    if (data.field(QStringLiteral("T4")) == Executed && !data.field(QStringLiteral("O15")).isEmpty()) appendHistory(db, data);
    tx.commit();
    return stockMoved;
}

bool exists(Db &db, const QString &number)
{
    // Selecting a constant gives a valid value only when a row matches, whatever its columns hold.
    return db.scalar(QStringLiteral("SELECT 1 FROM OS_OS WHERE CODIGO = ?"), {number}).isValid();
}

void remove(Db &db, const QString &number)
{
    Transaction tx(db);
    // Only what a closing really took out goes back to stock.
    RecordSet taken = db.query(QStringLiteral("SELECT Product, Quantity FROM OS2_StockTaken WHERE CODIGO = ?"), {number});
    // The goods go back before the records are deleted, since those records are the only source of
    // the quantities. The part lines are not used, because they may hold parts that were never
    // taken out.
    for (; !taken.eof(); taken.moveNext()) Stock::move(db, taken.text(0), taken.number(QStringLiteral("Quantity")));
    db.execute(QStringLiteral("DELETE FROM OS2_StockTaken WHERE CODIGO = ?"), {number});
    db.execute(QStringLiteral("DELETE FROM OSER_OSER WHERE CODIGO = ?"), {number});
    db.execute(QStringLiteral("DELETE FROM OS_OS WHERE CODIGO = ?"), {number});
    db.execute(QStringLiteral("DELETE FROM OS2_OS2 WHERE CODIGO = ?"), {number});
    Bills::removeByDocument(db, Bills::postedDocument(number));
    tx.commit();
}

} // namespace ServiceOrderClosing

namespace EquipmentHistory {

QString text(Db &db, const QString &serial)
{
    // An empty serial identifies no equipment, so it returns at once and cannot pick up a row
    // stored with an empty key.
    if (serial.isEmpty()) return {};
    RecordSet row = db.query(QStringLiteral("SELECT HISTO FROM C19_C19 WHERE CODIGO = ? ORDER BY rowid LIMIT 1"), {serial});
    return row.isEmpty() ? QString() : row.text(0);
}

void rewrite(Db &db, const QString &serial, const QString &text)
{
    Transaction tx(db);
    // Replaces the whole text, unlike the closing, which appends. Only the first row of the serial
    // is changed, the same one that text reads.
    const QVariant rowId = historyRow(db, serial);
    if (rowId.isValid())
        db.update(HistoryTable, {{QStringLiteral("CODIGO"), serial}, {QStringLiteral("HISTO"), text}}, QStringLiteral("rowid = ?"), {rowId});
    else
        db.insert(HistoryTable, {{QStringLiteral("CODIGO"), serial}, {QStringLiteral("HISTO"), text}});
    tx.commit();
}

bool remove(Db &db, const QString &serial)
{
    const QVariant rowId = historyRow(db, serial);
    if (!rowId.isValid()) return false;
    // Deletes by rowid, so if the serial has further rows they stay and the next one becomes its
    // history.
    db.execute(QStringLiteral("DELETE FROM C19_C19 WHERE rowid = ?"), {rowId});
    return true;
}

} // namespace EquipmentHistory
