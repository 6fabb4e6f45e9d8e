#include "service/ServiceOrderClosing.h"

#include "core/Texts.h"
#include "data/Bills.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"

#include <cmath>

namespace {

const QString OrderTable = QStringLiteral("OS_OS");
const QString LinesTable = QStringLiteral("OS2_OS2");
const QString LabourTable = QStringLiteral("OSER_OSER");
const QString HistoryTable = QStringLiteral("C19_C19");
const QString StockTakenTable = QStringLiteral("OS2_StockTaken");

Money amount(const QString &text) { return Money::parse(text).value_or(Money()); }
double quantity(const QString &text) { return Values::parseNumber(text).value_or(0); }

// The first history row of the serial (invalid when it has none): readers and
// writers all work on that one.
QVariant historyRow(Db &db, const QString &serial)
{
    return db.scalar(QStringLiteral("SELECT rowid FROM C19_C19 WHERE CODIGO = ? ORDER BY rowid LIMIT 1"), {serial});
}

// The header columns the closing copies from the form, besides the dated ones.
QStringList headerColumns()
{
    QStringList columns{QStringLiteral("O1")};
    for (int i = 3; i <= 11; ++i) columns << QStringLiteral("O%1").arg(i);
    for (int i = 13; i <= 20; ++i) columns << QStringLiteral("O%1").arg(i);
    columns << QStringLiteral("O22");
    return columns;
}

// A date box's text as it is stored: nothing when empty.
void addDateWhenSet(Fields &fields, const QString &column, const QString &text)
{
    if (!Values::isBlankDate(text)) fields.append({column, text});
}

} // namespace

bool ClosingLines::addPart(QString quantityText, const QString &code, const QString &description,
                           const QString &unit, QString unitPrice, const QString &serial)
{
    if (unitPrice.trimmed().isEmpty()) unitPrice = QStringLiteral("0,00");
    if (quantityText.trimmed().isEmpty()) quantityText = QStringLiteral("1");
    if (quantityText == QLatin1String("0") || code.isEmpty() || description.isEmpty()) return false;
    const Money price = amount(unitPrice);
    const Money lineTotal = price * quantity(quantityText);
    parts.append({quantityText, code, description, unit, FormatMoney(price.toText()),
                  FormatGridMoney(lineTotal.toText()), serial});
    partsTotal = (amount(partsTotal) + lineTotal).toText();
    recomputeTotal();
    return true;
}

void ClosingLines::removePart(int index)
{
    if (index < 0 || index >= parts.size()) return;
    partsTotal = (amount(partsTotal) - amount(parts[index].total)).toText();
    adjustment = QStringLiteral("0");
    parts.removeAt(index);
    recomputeTotal();
}

bool ClosingLines::addLabour(const QString &description, const QString &value, QString hours)
{
    if (labourHours.trimmed().isEmpty()) labourHours = QStringLiteral("0");
    if (hours.trimmed().isEmpty()) hours = QStringLiteral("01");
    if (description.isEmpty()) return false;
    const Money lineAmount = amount(value) * quantity(hours);
    labour.append({description, FormatMoney(lineAmount.toText()), hours});
    labourTotal = FormatMoney((amount(labourTotal) + lineAmount).toText());
    labourHours = Values::numberText(quantity(labourHours) + quantity(hours));
    recomputeTotal();
    return true;
}

void ClosingLines::removeLabour(int index)
{
    if (index < 0 || index >= labour.size()) return;
    labourHours = Values::numberText(quantity(labourHours) - quantity(labour[index].hours));
    labourTotal = (amount(labourTotal) - amount(labour[index].amount)).toText();
    labour.removeAt(index);
    recomputeTotal();
}

void ClosingLines::labourEdited()
{
    if (labourTotal.trimmed().isEmpty()) labourTotal = QStringLiteral("0,00");
    recomputeTotal();
}

void ClosingLines::adjustmentEdited()
{
    if (adjustment.trimmed().isEmpty()) adjustment = QStringLiteral("0,00");
    recomputeTotal();
}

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
    if (labour.isEmpty()) return std::nullopt;
    QString text;
    for (const auto &line : labour) text += line.description + QStringLiteral(" - R$: ") + line.amount + QStringLiteral("\r\n");
    return text;
}

void ClosingLines::recomputeTotal()
{
    const Money base = amount(partsTotal) + amount(labourTotal);
    total = (sign == Sign::Plus ? base + amount(adjustment) : base - amount(adjustment)).toText();
}

std::optional<Money> ClosingPartPrice(Db &db, const QString &code)
{
    const auto product = Products::byCode(db, code);
    if (!product) return std::nullopt;
    const QString currency = product->currency().toUpper();
    if (currency != Products::Real && currency != Products::Dollar) return std::nullopt;
    return Products::salePrice(db, *product, 1, Products::DollarRateAs::Shown);
}

namespace ServiceOrderClosing {

QString historyEntry(const QString &openingDate, const QString &number, const QString &serviceText)
{
    return QStringLiteral(" >Em: ") + openingDate + QStringLiteral(" O.S. Nº: ") + number + QStringLiteral(" Realizado: ") + serviceText;
}

ServiceOrderClosingData load(Db &db, const QString &number)
{
    ServiceOrderClosingData data;
    data.fields.insert(QStringLiteral("CODIGO"), number);
    ClosingLines &lines = data.lines;

    RecordSet labour = db.query(QStringLiteral("SELECT SS1, SS2, SS3 FROM OSER_OSER WHERE CODIGO = ? ORDER BY rowid"), {number});
    for (; !labour.eof(); labour.moveNext())
        lines.labour.append({labour.text(0), FormatMoney(labour.text(1)), labour.text(2)});

    RecordSet order = db.table(OrderTable, QStringLiteral("CODIGO = ?"), {number});
    if (!order.isEmpty()) {
        for (const QString &column : headerColumns()) data.fields.insert(column, order.text(column));
        for (const char *column : {"O2", "D1", "D2", "desconto", "CODIGO"}) data.fields.insert(QLatin1String(column), order.text(QLatin1String(column)));
        data.fields.insert(QStringLiteral("Text3"), order.text(QStringLiteral("T1")));
        data.fields.insert(QStringLiteral("Text2"), order.text(QStringLiteral("O15")));
        data.fields.insert(QStringLiteral("TEXT1"), order.text(QStringLiteral("O21")));
        lines.sign = ClosingLines::signOf(order.text(QStringLiteral("discountSign")));
    }

    RecordSet closing = db.table(LinesTable, QStringLiteral("CODIGO = ?"), {number}, QStringLiteral("rowid"));
    if (!closing.isEmpty()) {
        for (const char *column : {"T1", "T2", "T3", "T5", "T16", "T17", "T18", "T19", "FE", "RE", "DI"})
            data.fields.insert(QLatin1String(column), closing.text(QLatin1String(column)));
        lines.labourTotal = closing.text(QStringLiteral("T13"));
        lines.adjustment = closing.text(QStringLiteral("T14"));
        lines.total = closing.text(QStringLiteral("T15"));
        lines.partsTotal = closing.text(QStringLiteral("T25"));
        lines.labourHours = closing.text(QStringLiteral("T17"));
        for (; !closing.eof(); closing.moveNext()) {
            if (closing.text(QStringLiteral("T6")).isEmpty()) continue;
            lines.parts.append({closing.text(QStringLiteral("T6")), closing.text(QStringLiteral("T7")),
                                closing.text(QStringLiteral("T8")), closing.text(QStringLiteral("T9")),
                                FormatGridMoney(closing.text(QStringLiteral("T11"))),
                                FormatGridMoney(closing.text(QStringLiteral("T12"))), closing.text(QStringLiteral("SERI"))});
        }
    }
    data.history = EquipmentHistory::text(db, data.field(QStringLiteral("Text2")));
    return data;
}

Check check(Db &db, ServiceOrderClosingData &data)
{
    if (data.field(QStringLiteral("TEXT1")) == Closed)
        return {Refusal::Closed, QStringLiteral("O.S. não pode ser alterada, já foi fechada.")};
    if (!Values::parseDate(data.field(QStringLiteral("T16"))))
        data.fields.insert(QStringLiteral("T16"), Values::dateText(Clock::today()));
    if (data.field(QStringLiteral("T4")).isEmpty())
        return {Refusal::NoPosition, QStringLiteral("O campo [Nova Posição], não pode ficar em branco.")};
    if (!exists(db, data.number())) return {Refusal::NotFound, QStringLiteral("Ordem de Serviço não localizada.")};
    // Typed dates and amounts must be readable before anything is written.
    const QList<QPair<const char *, QString>> dates{{"O2", QStringLiteral("DATA ABERTURA")}, {"D1", QStringLiteral("DATA COMPRA")},
                                                    {"FE", QStringLiteral("DT FECHAMENTO")}, {"RE", QStringLiteral("RETIRADA")}};
    for (const auto &[name, caption] : dates) {
        const QString text = data.field(QLatin1String(name));
        if (!Values::isBlankDate(text) && !Values::parseDate(text))
            return {Refusal::BadValue, QStringLiteral("Data inválida em %1.").arg(caption)};
    }
    const ClosingLines &l = data.lines;
    for (const QString &text : {l.partsTotal, l.labourTotal, l.adjustment, l.total})
        if (!Money::parse(text)) return {Refusal::BadValue, QStringLiteral("Valor inválido: %1.").arg(text)};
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
    for (const QString &column : headerColumns()) fields.append({column, data.field(column)});
    addDateWhenSet(fields, QStringLiteral("O2"), data.field(QStringLiteral("O2")));
    return fields;
}

void writeLines(Db &db, const ServiceOrderClosingData &data)
{
    const QString number = data.number();
    const ClosingLines &lines = data.lines;
    Fields common = orderFields(data);
    common.prepend({QStringLiteral("CODIGO"), number});
    const QString position = data.field(QStringLiteral("T4"));
    common << Fields{{QStringLiteral("O21"), position}, {QStringLiteral("T4"), position},
                     {QStringLiteral("T1"), data.field(QStringLiteral("T1"))}, {QStringLiteral("T2"), data.field(QStringLiteral("T2"))},
                     {QStringLiteral("T3"), data.field(QStringLiteral("T3"))}, {QStringLiteral("T5"), data.field(QStringLiteral("T5"))},
                     {QStringLiteral("T25"), lines.partsTotal}, {QStringLiteral("T13"), lines.labourTotal},
                     {QStringLiteral("T14"), lines.adjustment}, {QStringLiteral("T15"), lines.total},
                     {QStringLiteral("T16"), data.field(QStringLiteral("T16"))}, {QStringLiteral("T17"), data.field(QStringLiteral("T17"))},
                     {QStringLiteral("T18"), data.field(QStringLiteral("T18"))}, {QStringLiteral("T19"), data.field(QStringLiteral("T19"))},
                     {QStringLiteral("T22"), QStringLiteral("OK")}, {QStringLiteral("DI"), data.field(QStringLiteral("DI"))}};
    addDateWhenSet(common, QStringLiteral("FE"), data.field(QStringLiteral("FE")));
    addDateWhenSet(common, QStringLiteral("RE"), data.field(QStringLiteral("RE")));

    db.execute(QStringLiteral("DELETE FROM OS2_OS2 WHERE CODIGO = ?"), {number});
    if (lines.parts.isEmpty()) db.insert(LinesTable, common);
    for (const ClosingPartLine &part : lines.parts) {
        Fields row = common;
        row << Fields{{QStringLiteral("T6"), part.quantity}, {QStringLiteral("T7"), part.code}, {QStringLiteral("T8"), part.description},
                      {QStringLiteral("T9"), part.unit}, {QStringLiteral("T11"), part.unitPrice}, {QStringLiteral("T12"), part.total},
                      {QStringLiteral("SERI"), part.serial}};
        db.insert(LinesTable, row);
    }

    db.execute(QStringLiteral("DELETE FROM OSER_OSER WHERE CODIGO = ?"), {number});
    for (const ClosingLabourLine &line : lines.labour)
        db.insert(LabourTable, {{QStringLiteral("CODIGO"), number}, {QStringLiteral("SS1"), line.description},
                                {QStringLiteral("SS2"), line.amount}, {QStringLiteral("SS3"), line.hours}});
}

// Brings what is out of stock for the order to what its part lines hold now: per
// product only the difference moves (out when the lines hold more, back when they
// hold less), and the record of what was taken follows, so saving the same
// executed order again takes nothing twice and the deletion returns what is out.
void settleStock(Db &db, const ServiceOrderClosingData &data)
{
    QMap<QString, double> onLines;
    for (const ClosingPartLine &part : data.lines.parts)
        if (!part.quantity.isEmpty() && !part.code.isEmpty()) onLines[part.code] += quantity(part.quantity);
    QMap<QString, double> taken;
    RecordSet rs = db.query(QStringLiteral("SELECT Product, Quantity FROM OS2_StockTaken WHERE CODIGO = ?"), {data.number()});
    for (; !rs.eof(); rs.moveNext()) taken[rs.text(0)] += rs.number(QStringLiteral("Quantity"));

    QStringList products = onLines.keys();
    for (const QString &code : taken.keys())
        if (!onLines.contains(code)) products << code;
    db.execute(QStringLiteral("DELETE FROM OS2_StockTaken WHERE CODIGO = ?"), {data.number()});
    // A product that no longer exists moves nothing and keeps its record; which
    // ones exist is asked once for all of them.
    const QList<std::optional<ProductRow>> registered = Products::byCodes(db, products);
    for (qsizetype i = 0; i < products.size(); ++i) {
        const QString &code = products[i];
        const double wanted = onLines.value(code), had = taken.value(code);
        const double difference = wanted - had;
        const bool moves = std::abs(difference) >= 1e-9;
        if (moves && registered[i]) Stock::move(db, code, -difference);
        const bool moved = !moves || registered[i].has_value();
        const double recorded = moved ? wanted : had;
        if (std::abs(recorded) >= 1e-9)
            db.insert(StockTakenTable, {{QStringLiteral("CODIGO"), data.number()}, {QStringLiteral("Product"), code},
                                        {QStringLiteral("Quantity"), recorded}});
    }
}

void appendHistory(Db &db, const ServiceOrderClosingData &data)
{
    const QString serial = data.field(QStringLiteral("O15"));
    const QString entry = historyEntry(data.field(QStringLiteral("O2")), data.number(), data.field(QStringLiteral("T5")));
    Fields fields{{QStringLiteral("CODIGO"), serial}, {QStringLiteral("EQUI"), data.field(QStringLiteral("O13"))},
                  {QStringLiteral("MARCA"), data.field(QStringLiteral("O14"))}, {QStringLiteral("NOME"), data.field(QStringLiteral("O1"))}};
    addDateWhenSet(fields, QStringLiteral("GAR"), data.field(QStringLiteral("T16")));
    const QVariant rowId = historyRow(db, serial);
    if (rowId.isValid()) {
        db.execute(QStringLiteral("UPDATE C19_C19 SET HISTO = COALESCE(HISTO, '') || ? WHERE rowid = ?"), {entry, rowId});
        db.update(HistoryTable, fields, QStringLiteral("rowid = ?"), {rowId});
    } else {
        fields.append({QStringLiteral("HISTO"), entry});
        db.insert(HistoryTable, fields);
    }
}

} // namespace

void save(Db &db, const ServiceOrderClosingData &data, bool takeStock)
{
    Transaction tx(db);
    Fields order = orderFields(data);
    order << Fields{{QStringLiteral("O21"), data.field(QStringLiteral("T4"))}, {QStringLiteral("T3"), data.field(QStringLiteral("T3"))},
                    {QStringLiteral("T1"), data.field(QStringLiteral("Text3"))}, {QStringLiteral("V1"), data.lines.partsTotal},
                    {QStringLiteral("V2"), data.lines.labourTotal}, {QStringLiteral("V3"), data.lines.adjustment},
                    {QStringLiteral("V4"), data.lines.total}, {QStringLiteral("discountSign"), data.lines.signText()},
                    {QStringLiteral("desconto"), data.field(QStringLiteral("desconto"))},
                    {QStringLiteral("D2"), data.field(QStringLiteral("D2"))}};
    addDateWhenSet(order, QStringLiteral("D1"), data.field(QStringLiteral("D1")));
    addDateWhenSet(order, QStringLiteral("O12"), data.field(QStringLiteral("FE")));
    db.update(OrderTable, order, QStringLiteral("CODIGO = ?"), {data.number()});

    writeLines(db, data);
    if (takeStock) settleStock(db, data);
    if (data.field(QStringLiteral("T4")) == Executed && !data.field(QStringLiteral("O15")).isEmpty()) appendHistory(db, data);
    tx.commit();
}

bool exists(Db &db, const QString &number)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM OS_OS WHERE CODIGO = ?"), {number}).isValid();
}

void remove(Db &db, const QString &number)
{
    Transaction tx(db);
    // Only what a closing really took out goes back to stock.
    RecordSet taken = db.query(QStringLiteral("SELECT Product, Quantity FROM OS2_StockTaken WHERE CODIGO = ?"), {number});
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
    if (serial.isEmpty()) return {};
    RecordSet row = db.query(QStringLiteral("SELECT HISTO FROM C19_C19 WHERE CODIGO = ? ORDER BY rowid LIMIT 1"), {serial});
    return row.isEmpty() ? QString() : row.text(0);
}

void rewrite(Db &db, const QString &serial, const QString &text)
{
    Transaction tx(db);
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
    db.execute(QStringLiteral("DELETE FROM C19_C19 WHERE rowid = ?"), {rowId});
    return true;
}

} // namespace EquipmentHistory
