/*
 * Fills the staging table behind each printed stock list and price table. A table of options
 * holds, per option number, the template, the SQL condition, the sort column and a small column
 * layout; stage looks the option up, parses the layout, streams the matching products and writes
 * one staging row per product. prints, caption and missingBox answer questions about an option
 * without touching the database. A caller has to ask missingBox before stage, since stage binds an
 * empty category or brand just as it is.
 */
#include "products/ProductReports.h"

#include "data/Db.h"
#include "data/ReportRun.h"

#include <QStringList>

namespace ProductReports {
namespace {

// Stored copies the column's text as it is; Converted and Formatted both go through price, which
// is asked for the "#,##0.00" text only for Formatted.
enum class Mode { Stored, Converted, Formatted };

// One parsed word of a layout: the staging column to fill, the product column read for it, and
// how. For "E6=E7" the target is E6 and the source E7.
struct Column {
    QString target;
    QString source;
    Mode mode = Mode::Stored;
};

// An option with an empty templateName carries a caption only, and stage turns it away. A
// condition with a "?" needs a matching parameter word, so the two have to be changed together.
struct Option {
    int number;
    QString caption;
    QString templateName;
    QString order;      // the column the products are read in
    QString condition;  // SQL after WHERE, "" for every product
    QString parameter;  // which input the condition's "?" takes: status, category, brand, group
    QString columns;    // "E30 PRODUTO=E2 E22:conv E18:fmt"; NOME is always written
    // When not empty, a row also gets a TP text: this prefix followed by the product's own
    // titleSource value.
    QString titlePrefix;
    QString titleSource;
};

// The condition shared by options 6 to 9 and 11 to 13. Options 9, 11 and 12 append " AND ..." to
// it, so a version with an OR in it would need brackets.
const QString priceList = QStringLiteral("\"E28\" = 'S'");
const QString priceColumns = QStringLiteral("E30 CODIGO E5 E6 E8 E22:conv E18:conv E10:conv");

// Built once, on the first call, and not changed afterwards, so the pointers find hands out stay
// valid. COLLATE BINARY makes a comparison exact, whatever collation the column declares.
const QList<Option> &options()
{
    static const QList<Option> list{
        {1, QStringLiteral("> RELATÓRIO DE ESTOQUE GERAL."), QStringLiteral("E1"), QStringLiteral("CODIGO"),
         QStringLiteral("\"St\" = ? COLLATE BINARY"), QStringLiteral("status"),
         QStringLiteral("CODIGO E5 E6 E8 E30 PRODUTO=E2 E18 E10 E22:conv"), {}, {}},
        // Any stock above zero, fractions included.
        {2, QStringLiteral("> RELATÓRIO DE ESTOQUE ACIMA DE ZERO."), QStringLiteral("E1"), QStringLiteral("CODIGO"),
         QStringLiteral("\"E30\" > 0"), {}, QStringLiteral("E30 CODIGO E5 E6 PRODUTO=E24 E18 E10 E8 E22:conv"), {}, {}},
        {3, QStringLiteral(">RELATÓRIO DE ESTOQUE ABAIXO DO MÍNIMO."), QStringLiteral("E2"), QStringLiteral("CODIGO"),
         QStringLiteral("\"E30\" < \"E25\""), {}, QStringLiteral("E30 CODIGO E5 E6 E25 E8 E22:conv"), {}, {}},
        {4, QStringLiteral("> RELATÓRIO DE ESTOQUE POR GRUPO."), QStringLiteral("E3"), QStringLiteral("CODIGO"),
         QStringLiteral("\"S2\" = ? COLLATE BINARY"), QStringLiteral("category"),
         QStringLiteral("E30 CODIGO E5 E6 E25 PRODUTO=E24 E8 E22:conv"), QStringLiteral("RELATÓRIO POR GRUPO: "),
         QStringLiteral("E26")},
        {5, QStringLiteral("> RELATÓRIO DE ESTOQUE POR MARCA."), QStringLiteral("E3"), QStringLiteral("CODIGO"),
         QStringLiteral("\"E7\" = ? COLLATE BINARY"), QStringLiteral("brand"),
         QStringLiteral("E30 CODIGO E5 E6 E25 E8 E22:conv"), QStringLiteral("RELATÓRIO POR MARCA: "), QStringLiteral("E7")},
        {6, QStringLiteral("> TABELA DE PREÇOS P/ ORDEM DE CÓDIGO."), QStringLiteral("E4"), QStringLiteral("CODIGO"),
         priceList, {}, priceColumns, {}, {}},
        {7, QStringLiteral(">TABELA DE PREÇOS P/ ORDEM ALFABÉTICA."), QStringLiteral("E5"), QStringLiteral("CODIGO"),
         priceList, {}, priceColumns, {}, {}},
        {8, QStringLiteral("> TABELA DE PREÇOS P/ ORDEM ALFABÉTICA VALOR 1-2-3."), QStringLiteral("E5Cx"),
         QStringLiteral("CODIGO"), priceList, {}, QStringLiteral("E30 CODIGO E5 E6 E8 E22:conv E18:fmt E10:fmt"), {}, {}},
        {9, QStringLiteral("> TABELA DE PREÇOS P/ MARCA."), QStringLiteral("E6"), QStringLiteral("CODIGO"),
         priceList + QStringLiteral(" AND \"E7\" = ? COLLATE BINARY"), QStringLiteral("brand"),
         QStringLiteral("E30 CODIGO E5 E6 E25 E8 E22:conv E18:conv E10:conv"), QStringLiteral("MARCA: "),
         QStringLiteral("E7")},
        {10, QStringLiteral("> TABELA DE PREÇOS POR E-MAIL."), {}, {}, {}, {}, {}, {}, {}},
        {11, QStringLiteral("> TABELA DE PREÇOS P/ GRUPO P/ ORDEM DE CÓDIGO."), QStringLiteral("E4X2"),
         QStringLiteral("CODIGO"), priceList + QStringLiteral(" AND \"E26\" = ? COLLATE BINARY"), QStringLiteral("group"),
         priceColumns + QStringLiteral(" G=E26"), {}, {}},
        {12, QStringLiteral("> TABELA DE PREÇOS P/ GRUPO P/ ORDEM ALFABÉTICA."), QStringLiteral("E4X"), QStringLiteral("E5"),
         priceList + QStringLiteral(" AND \"E26\" = ? COLLATE BINARY"), QStringLiteral("group"),
         priceColumns + QStringLiteral(" G=E26"), {}, {}},
        {13, QStringLiteral("> TABELA DE PREÇOS AGRUPADAS."), QStringLiteral("EGA"), QStringLiteral("CODIGO"), priceList, {},
         QStringLiteral("E30 CODIGO E5 E6=E7 E8 GRUPO=E26 E22:conv E18:fmt E10:fmt"), {}, {}},
        {14, QStringLiteral("> ETIQUETA PRODUTO."), {}, {}, {}, {}, {}, {}, {}},
    };
    return list;
}

const Option *find(int number)
{
    for (const Option &o : options())
        if (o.number == number) return &o;
    return nullptr;
}

// The mode suffix comes off before the "=" is looked for, so a renamed column can be converted
// too. "E22:conv" gives target and source E22 in mode Converted; "PRODUTO=E2" gives target
// PRODUTO, source E2, mode Stored. An empty layout gives no columns.
QList<Column> columnsOf(const QString &layout)
{
    QList<Column> list;
    for (const QString &token : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Column c;
        QString rest = token;
        if (rest.endsWith(QLatin1String(":conv"))) {
            c.mode = Mode::Converted;
            rest.chop(5);
        } else if (rest.endsWith(QLatin1String(":fmt"))) {
            c.mode = Mode::Formatted;
            rest.chop(4);
        }
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        c.target = eq < 0 ? rest : rest.left(eq);
        c.source = eq < 0 ? rest : rest.mid(eq + 1);
        list << c;
    }
    return list;
}

// Any word other than the three tested yields the group, so a misspelt parameter would filter by
// group without an error.
QString parameterOf(const Option &o, const Inputs &in)
{
    if (o.parameter == QLatin1String("status")) return in.status;
    if (o.parameter == QLatin1String("category")) return in.category;
    if (o.parameter == QLatin1String("brand")) return in.brand;
    return in.group;
}

} // namespace

// False for an unknown number as well as for options 10 and 14, whose templateName is empty.
bool prints(int option)
{
    const Option *o = find(option);
    return o && !o->templateName.isEmpty();
}

QString caption(int option)
{
    const Option *o = find(option);
    return o ? o->caption : QString();
}

std::optional<Missing> missingBox(int option, const Inputs &inputs)
{
    if (option == 4 && inputs.category.isEmpty())
        return Missing{QStringLiteral("S2"),
                       QStringLiteral("Para imprimir por grupo, selecione o mesmo na tela do estoque antes da impressão.")};
    if ((option == 5 || option == 9) && inputs.brand.isEmpty())
        return Missing{QStringLiteral("E7"),
                       QStringLiteral("Para imprimir por marca, selecione a mesma na tela do estoque antes da impressão.")};
    return std::nullopt;
}

// stage treats nullopt and an empty text differently: on nullopt it leaves the column out of the
// row, on "" it writes a blank. A dollar price of 10 at a rate of 5.25 gives "52.50" in value, the
// stored 10 times 5.25. The currency has to match exactly, accent and case included.
std::optional<QString> price(const QVariant &stored, const QString &currency, std::optional<Money> rate, bool formatted)
{
    // A missing or blank price is told apart from a stored 0, which goes on as a price of zero.
    const bool empty = !stored.isValid() || stored.isNull() || stored.toString().isEmpty();
    if (currency == QLatin1String("REAL")) {
        if (empty) return QString();
        const Money value = Money::fromDouble(stored.toDouble());
        return formatted ? value.format() : value.toText();
    }
    if (currency == QStringLiteral("DÓLAR")) {
        if (empty || !rate) return QString();
        const Money value = Money::fromDouble(stored.toDouble()) * rate->toDouble();
        return formatted ? value.format() : value.toText();
    }
    return std::nullopt;
}

QString stage(Db &db, int option, const Inputs &inputs)
{
    // Checked before the staging table is cleared, so an option that does not print returns "" and
    // leaves the earlier rows in place.
    const Option *o = find(option);
    if (!o || o->templateName.isEmpty()) return {};
    // The rate as shown, two decimals: the one every conversion uses.
    const std::optional<Money> rate = inputs.rate;
    const QList<Column> columns = columnsOf(o->columns);

    ReportStagingTable staging(stagingTable, db);
    staging.clear();
    QString sql = QStringLiteral("SELECT * FROM \"Esto_ESTO\"");
    Params params;
    if (!o->condition.isEmpty()) sql += QStringLiteral(" WHERE ") + o->condition;
    // A value is bound only when the condition has a placeholder, which keeps bound values and "?"
    // marks equal in number.
    if (o->condition.contains(QLatin1Char('?'))) params << parameterOf(*o, inputs);
    sql += QStringLiteral(" ORDER BY ") + Db::quote(o->order);

    Cursor cursor = db.stream(sql, params);
    while (cursor.next()) {
        Fields row{{QStringLiteral("NOME"), inputs.company}};
        // Read per product, as one list can mix products priced in reais and in dollars.
        const QString currency = cursor.text(QStringLiteral("E23"));
        for (const Column &c : columns) {
            if (c.mode == Mode::Stored) {
                row.append({c.target, cursor.text(c.source)});
            } else if (const auto text = price(cursor.value(c.source), currency, rate, c.mode == Mode::Formatted)) {
                row.append({c.target, *text});
            }
        }
        if (!o->titlePrefix.isEmpty()) {
            // A null title leaves TP out of the row; an empty one still writes the prefix alone.
            const QVariant title = cursor.value(o->titleSource);
            if (title.isValid() && !title.isNull()) row.append({QStringLiteral("TP"), o->titlePrefix + title.toString()});
        }
        staging.add(row);
    }
    return o->templateName;
}

} // namespace ProductReports
