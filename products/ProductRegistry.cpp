/*
 * Stores, deletes, walks and looks up products together with the lines kept beside them in other
 * tables. save settles the final code first, then replaces the side lines and writes the product
 * row in one transaction; sideLines reads those lines back in the same order. The walking
 * functions share codeWhere and the two code orders, so first, last, previous and next agree on
 * one sequence. Supplier quotes, the box suggestions and a few small settings are separate calls
 * that keep no state here.
 */
#include "products/ProductRegistry.h"

#include "core/Rows.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "products/PartyRegistry.h"

namespace ProductRegistry {

// The total is worked out from the value as given, not from its shown form, so rounding for
// display happens once on each figure and is not multiplied by the quantity.
CompositionLine compositionLine(const QString &supplier, const QString &code, const QString &description,
                                double quantity, const QString &unit, Money value)
{
    return {supplier, code, description, quantity, unit, value.asShown(MoneyLayout::Grouped),
            (value * quantity).asShown(MoneyLayout::Grouped)};
}

namespace {

// The side tables name the product's code differently: composition has it in "cd", details and
// delivery in "CODIGO", quotes in "COD".
const QString kComposition = QStringLiteral("PRIMA_PRIMA");
const QString kDetails = QStringLiteral("G5A_G5A");
const QString kDelivery = QStringLiteral("G5B_G5A");
const QString kQuotes = QStringLiteral("FORNE_forne");
const QString kSuppliers = QStringLiteral("FORNEx_CLI");
const QString kCategories = QStringLiteral("G5E_G5D");
// Products in code order: shorter codes first, then by the code's text.
const QString kCodeOrder = QStringLiteral("length(\"CODIGO\"), \"CODIGO\"");
// Must stay the exact reverse of kCodeOrder, or stepping back would not retrace the steps forward.
const QString kCodeOrderBackwards = QStringLiteral("length(\"CODIGO\") DESC, \"CODIGO\" DESC");
const QString kActive = QStringLiteral("\"St\" = 'ATIVO'");

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

QStringList column(Db &db, const QString &sql, const Params &params = {})
{
    QStringList out;
    const RecordSet rs = db.query(sql, params);
    for (RecordSet set = rs; !set.eof(); set.moveNext()) out << set.text(0);
    return out;
}

// The first product code, in `order`, of the products that meet `where`: one
// indexed row, so walking the registry never reads it whole.
std::optional<QString> codeWhere(Db &db, const QString &where, const Params &params, const QString &order)
{
    // The condition and the order become part of the SQL text, so they have to be fixed fragments;
    // values go through params.
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    RecordSet rs = db.query(QStringLiteral("SELECT \"CODIGO\" FROM %1%2 ORDER BY %3 LIMIT 1")
                                .arg(Db::quote(Products::table), filter, order),
                            params);
    if (rs.eof()) return std::nullopt;
    return rs.text(0);
}

// The stored spelling of a code (letter case ignored); nullopt when no product has it.
std::optional<QString> storedCode(Db &db, const QString &code)
{
    return codeWhere(db, QStringLiteral("\"CODIGO\" = ?"), {code}, kCodeOrder);
}

// Replaces all lines of the code; an empty list just removes them. It opens no transaction of its
// own and relies on the one in save, without which a failure between the delete and the inserts
// would lose lines. Inserting in list order matters, since linesOf reads by rowid.
void rewriteLines(Db &db, const QString &table, const QString &code, const QStringList &lines)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CODIGO\" = ?").arg(Db::quote(table)), {code});
    for (const QString &line : lines) db.insert(table, {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), line}});
}

QStringList linesOf(Db &db, const QString &table, const QString &code)
{
    return column(db, QStringLiteral("SELECT \"A1\" FROM %1 WHERE \"CODIGO\" = ? ORDER BY rowid").arg(Db::quote(table)),
                  {code});
}

// The texts the save stores for the boxes left blank.
ProductRow withSaveDefaults(ProductRow row)
{
    // Works on a copy, so the row shown on the form keeps its blanks. A box holding only spaces
    // counts as blank.
    if (isBlank(row.value(QStringLiteral("T2")))) row.set(QStringLiteral("T2"), QStringLiteral("99999999"));
    if (isBlank(row.currency())) row.set(QStringLiteral("E23"), Products::Real);
    for (const char *column : {"G1", "G2", "E25"})
        if (isBlank(row.value(QLatin1String(column)))) row.setValue(QLatin1String(column), 0.0);
    // Cleared whatever the box held, unlike the defaults above, which fill only blanks.
    row.set(QStringLiteral("E29"), QString());
    return row;
}

} // namespace

const QStringList &formColumns()
{
    // save writes exactly these columns, so a new form box is stored only once its column is added
    // here. Names are split at single spaces: a doubled space would produce an empty column name.
    static const QStringList columns = QStringLiteral(
        "CODIGO E2 G1 G2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15 E16 E17 E18 E19 E20 E21 E22 E23 E24 E25 E26 "
        "E27 E30 E29 NOME S1 S2 S3 S4 S5 S6 St E28 f1 f2 f3 f4 T1 T2").split(QLatin1Char(' '));
    return columns;
}

// Adds the product or overwrites the one that already has the code. Saving a loaded product under
// a different, unused code adds a second product and leaves the loaded one as it was. The returned
// code can differ from the one shown, so the caller must go on with that.
SaveResult save(Db &db, const ProductRow &shown, const ProductSideLines &lines, const SaveContext &context)
{
    const ProductRow row = withSaveDefaults(shown);
    Transaction tx(db);
    QString code = row.code().trimmed();
    // A proposed code that another workstation stored meanwhile gives way to the next one.
    if (!context.proposedCode.isEmpty() && code == context.proposedCode && Products::exists(db, code))
        code = Keys::next(db, Products::table, QStringLiteral("CODIGO"), Products::CodeWidth);

    // Side lines are written only now that the code is final; before that they could land under a
    // code that belongs to another workstation's product.
    rewriteLines(db, kDelivery, code, lines.deliveryDetails);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"cd\" = ?").arg(Db::quote(kComposition)), {code});
    for (const CompositionLine &l : lines.composition)
        db.insert(kComposition, {{QStringLiteral("cd"), code},
                                 {QStringLiteral("XF"), l.supplier},
                                 {QStringLiteral("Q2"), l.code},
                                 {QStringLiteral("Q3"), l.description},
                                 {QStringLiteral("Q1"), l.quantity},
                                 {QStringLiteral("Q4"), l.unit},
                                 {QStringLiteral("VC"), QVariant::fromValue(l.value)},
                                 {QStringLiteral("VC1"), QVariant::fromValue(l.total)}});
    rewriteLines(db, kDetails, code, lines.details);

    // Looked up before writing, as it decides between update and insert and whether there is a
    // stored stock to protect.
    const QVariant rowId = Rows::first(db, Products::table, QStringLiteral("\"CODIGO\" = ?"), {code});
    // The stock shown at load, saved back over the same product, would undo the
    // sales and stock documents posted since: only a typed change is written. The
    // box holds the stock to four decimals, so it is compared with what the box
    // held at load, never with the stored number (which may have more).
    const bool keepStoredStock = rowId.isValid() && context.loadedCode.compare(code, Qt::CaseInsensitive) == 0 &&
                                 context.loadedStock &&
                                 Money::fromDouble(row.number(QStringLiteral("E30"))) == *context.loadedStock;
    // Say the stock was 10 at load and a sale has since made it 7. With the box still at 10, E30
    // is left out and 7 stays; with 12 typed, 12 is written. A new product, or a save under a code
    // other than the loaded one, always writes the box's stock.
    Fields fields;
    for (const QString &columnName : formColumns()) {
        // The settled code replaces the one in the row, which may be untrimmed or a proposal
        // already taken.
        if (columnName == QLatin1String("CODIGO")) fields.append({columnName, code});
        else if (!(keepStoredStock && columnName == QLatin1String("E30"))) fields.append({columnName, row.stored(columnName)});
    }
    // Updating by rowid also lets the code's spelling change: a product found in another letter
    // case takes the spelling just saved.
    if (rowId.isValid()) db.update(Products::table, fields, QStringLiteral("rowid = ?"), {rowId});
    else db.insert(Products::table, fields);
    tx.commit();
    return {code};
}

// Removes the product with its composition, details and delivery lines, all or nothing. Supplier
// quotes are not deleted here. A code without a product is no error: lines left under it still go.
void remove(Db &db, const QString &code)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"cd\" = ?").arg(Db::quote(kComposition)), {code});
    for (const QString &table : {kDetails, kDelivery})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CODIGO\" = ?").arg(Db::quote(table)), {code});
    const QVariant rowId = Rows::first(db, Products::table, QStringLiteral("\"CODIGO\" = ?"), {code});
    if (rowId.isValid()) Rows::remove(db, Products::table, rowId);
    tx.commit();
}

// An unknown code gives empty lists. Composition values and totals come back as stored and are not
// recalculated from the quantity.
ProductSideLines sideLines(Db &db, const QString &code)
{
    ProductSideLines lines;
    lines.details = linesOf(db, kDetails, code);
    lines.deliveryDetails = linesOf(db, kDelivery, code);
    // Rowid order is the order in which save inserted the lines.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"cd\" = ? ORDER BY rowid").arg(Db::quote(kComposition)),
                            {code});
    for (; !rs.eof(); rs.moveNext())
        lines.composition.append({rs.text(QStringLiteral("XF")), rs.text(QStringLiteral("Q2")), rs.text(QStringLiteral("Q3")),
                                  rs.number(QStringLiteral("Q1")), rs.text(QStringLiteral("Q4")),
                                  rs.money(QStringLiteral("VC")), rs.money(QStringLiteral("VC1"))});
    return lines;
}

// Gives nullopt when there are no products. Length counts before text, so "9" comes before "10",
// and "10" before "000001".
std::optional<QString> firstCode(Db &db)
{
    return codeWhere(db, {}, {}, kCodeOrder);
}

std::optional<QString> lastCode(Db &db)
{
    return codeWhere(db, {}, {}, kCodeOrderBackwards);
}

std::optional<QString> previousCode(Db &db, const QString &code)
{
    // A code that is not stored: the walk ran past the last product.
    const std::optional<QString> stored = storedCode(db, code);
    if (!stored) return lastCode(db);
    // From "100", with "20" and "99" also stored, this gives "99": shorter codes lie before it,
    // and the longest and highest of them is nearest. Comparing text alone would place "100"
    // before "20". At the first product nothing matches and the result is nullopt.
    return codeWhere(db, QStringLiteral("length(\"CODIGO\") < ? OR (length(\"CODIGO\") = ? AND \"CODIGO\" < ?)"),
                     {int(stored->size()), int(stored->size()), *stored}, kCodeOrderBackwards);
}

// Mirror of previousCode: a code that is not stored starts at the first product, and the last
// product gives nullopt. The stored spelling is used for the comparison, not the one passed in.
std::optional<QString> nextCode(Db &db, const QString &code)
{
    const std::optional<QString> stored = storedCode(db, code);
    if (!stored) return firstCode(db);
    return codeWhere(db, QStringLiteral("length(\"CODIGO\") > ? OR (length(\"CODIGO\") = ? AND \"CODIGO\" > ?)"),
                     {int(stored->size()), int(stored->size()), *stored}, kCodeOrder);
}

QList<SupplierQuote> quotes(Db &db, const QString &productCode)
{
    QList<SupplierQuote> out;
    // Ordered by the quote's own key, length first, so keys of unequal width still sort by number.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"COD\" = ? ORDER BY length(\"codigo\"), \"codigo\"")
                                .arg(Db::quote(kQuotes)),
                            {productCode});
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(QStringLiteral("codigo")), rs.date(QStringLiteral("DATA")), rs.text(QStringLiteral("COD")),
                    rs.text(QStringLiteral("PRODUTO")), rs.text(QStringLiteral("FORNECEDOR")), rs.text(QStringLiteral("FONE")),
                    rs.text(QStringLiteral("CONTATO")), rs.money(QStringLiteral("VALOR")), rs.text(QStringLiteral("PE")),
                    rs.text(QStringLiteral("CONDICAO"))});
    return out;
}

QString addQuote(Db &db, const SupplierQuote &quote)
{
    // The key is drawn and used in the same transaction, so that two workstations cannot both
    // store a quote under it. The returned key is what deleteQuote expects.
    Transaction tx(db);
    const QString key = Keys::next(db, kQuotes, QStringLiteral("codigo"), 7);
    db.insert(kQuotes, {{QStringLiteral("codigo"), key},
                        {QStringLiteral("DATA"), quote.date},
                        {QStringLiteral("COD"), quote.productCode},
                        {QStringLiteral("PRODUTO"), quote.productDescription},
                        {QStringLiteral("FORNECEDOR"), quote.supplier},
                        {QStringLiteral("FONE"), quote.phone},
                        {QStringLiteral("CONTATO"), quote.contact},
                        {QStringLiteral("VALOR"), QVariant::fromValue(quote.value)},
                        {QStringLiteral("PE"), quote.deliveryTime},
                        {QStringLiteral("CONDICAO"), quote.terms}});
    tx.commit();
    return key;
}

void deleteQuote(Db &db, const QString &key)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"codigo\" = ?").arg(Db::quote(kQuotes)), {key});
}

TypeAhead::Lookup supplierNames() { return PartyRegistry::suppliers().names(); }

TypeAhead::Lookup codes() { return TypeAhead::column(Products::table, QStringLiteral("CODIGO")); }
TypeAhead::Lookup descriptions() { return TypeAhead::column(Products::table, QStringLiteral("E5")); }
// The two active lookups offer only products whose St is 'ATIVO'; codes and descriptions above
// offer all of them.
TypeAhead::Lookup activeCodes() { return TypeAhead::column(Products::table, QStringLiteral("CODIGO"), kActive); }
TypeAhead::Lookup activeDescriptions() { return TypeAhead::column(Products::table, QStringLiteral("E5"), kActive); }

// Tells an unknown supplier (nullopt) from a known one without a phone (an empty text).
std::optional<QString> supplierPhone(Db &db, const QString &name)
{
    const auto row = Rows::readFirst(db, kSuppliers, {QStringLiteral("A5")}, QStringLiteral("\"a2\" = ?"), {name});
    if (!row) return std::nullopt;
    return row->first();
}

QStringList siteCategories(Db &db)
{
    // Grouping gives each category once, although the table has a row per subcategory. A NULL
    // category is dropped along with the empty ones, because NULL <> '' is not true in SQL.
    return column(db, QStringLiteral("SELECT \"A1\" FROM %1 WHERE \"A1\" <> '' GROUP BY \"A1\" ORDER BY \"A1\"")
                          .arg(Db::quote(kCategories)));
}

QStringList siteSubCategories(Db &db, const QString &category)
{
    // Kept in stored order and not made unique, unlike the categories.
    return column(db, QStringLiteral("SELECT \"A2\" FROM %1 WHERE \"A1\" = ? AND \"A2\" <> '' ORDER BY rowid")
                          .arg(Db::quote(kCategories)),
                  {category});
}

QString siteTransferMode(Db &db)
{
    const auto row = Rows::readFirst(db, QStringLiteral("A2_A2"), {QStringLiteral("A8")});
    // A missing row and an empty setting both give "", whereas codeMode reports a missing row as
    // nullopt.
    return row ? row->first() : QString();
}

std::optional<QString> codeMode(Db &db)
{
    const auto row = Rows::readFirst(db, QStringLiteral("tr_tr"), {QStringLiteral("tr")});
    if (!row) return std::nullopt;
    return row->first();
}

// Writes the first row, the one codeMode reads, and adds it when the table has none, so codeMode
// no longer gives nullopt afterwards.
void saveCodeMode(Db &db, const QString &mode) { Rows::saveFirst(db, QStringLiteral("tr_tr"), {{QStringLiteral("tr"), mode}}); }

} // namespace ProductRegistry
