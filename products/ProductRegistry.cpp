#include "products/ProductRegistry.h"

#include "core/Rows.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "products/PartyRegistry.h"

namespace ProductRegistry {
namespace {

const QString kComposition = QStringLiteral("PRIMA_PRIMA");
const QString kDetails = QStringLiteral("G5A_G5A");
const QString kDelivery = QStringLiteral("G5B_G5A");
const QString kQuotes = QStringLiteral("FORNE_forne");
const QString kSuppliers = QStringLiteral("FORNEx_CLI");
const QString kCategories = QStringLiteral("G5E_G5D");
const QString kCodeOrder = QStringLiteral("length(\"CODIGO\"), \"CODIGO\"");
const QString kActive = QStringLiteral("\"St\" = 'ATIVO'");

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

QStringList column(Db &db, const QString &sql, const Params &params = {})
{
    QStringList out;
    const RecordSet rs = db.query(sql, params);
    for (RecordSet set = rs; !set.eof(); set.moveNext()) out << set.text(0);
    return out;
}

QStringList codesInOrder(Db &db)
{
    return column(db, QStringLiteral("SELECT \"CODIGO\" FROM %1 ORDER BY %2").arg(Db::quote(Products::table), kCodeOrder));
}

int indexOfCode(const QStringList &codes, const QString &code)
{
    for (int i = 0; i < codes.size(); ++i)
        if (codes[i].compare(code, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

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
    if (isBlank(row.value(QStringLiteral("T2")))) row.set(QStringLiteral("T2"), QStringLiteral("99999999"));
    if (isBlank(row.currency())) row.set(QStringLiteral("E23"), Products::Real);
    for (const char *column : {"G1", "G2", "E25"})
        if (isBlank(row.value(QLatin1String(column)))) row.set(QLatin1String(column), QStringLiteral("0"));
    row.set(QStringLiteral("E29"), QString());
    return row;
}

} // namespace

const QStringList &formColumns()
{
    static const QStringList columns = QStringLiteral(
        "CODIGO E2 G1 G2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15 E16 E17 E18 E19 E20 E21 E22 E23 E24 E25 E26 "
        "E27 E30 E29 NOME S1 S2 S3 S4 S5 S6 St E28 f1 f2 f3 f4 T1 T2").split(QLatin1Char(' '));
    return columns;
}

SaveResult save(Db &db, const ProductRow &shown, const ProductSideLines &lines, const SaveContext &context)
{
    const ProductRow row = withSaveDefaults(shown);
    Transaction tx(db);
    QString code = row.code().trimmed();
    // A proposed code that another workstation stored meanwhile gives way to the next one.
    if (!context.proposedCode.isEmpty() && code == context.proposedCode && Products::exists(db, code))
        code = Keys::next(db, Products::table, QStringLiteral("CODIGO"), Products::CodeWidth);

    rewriteLines(db, kDelivery, code, lines.deliveryDetails);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"cd\" = ?").arg(Db::quote(kComposition)), {code});
    for (const CompositionLine &l : lines.composition)
        db.insert(kComposition, {{QStringLiteral("cd"), code},
                                 {QStringLiteral("XF"), l.supplier},
                                 {QStringLiteral("Q2"), l.code},
                                 {QStringLiteral("Q3"), l.description},
                                 {QStringLiteral("Q1"), l.quantity},
                                 {QStringLiteral("Q4"), l.unit},
                                 {QStringLiteral("VC"), l.value},
                                 {QStringLiteral("VC1"), l.total}});
    rewriteLines(db, kDetails, code, lines.details);

    const QVariant rowId = Rows::first(db, Products::table, QStringLiteral("\"CODIGO\" = ?"), {code});
    // The stock shown at load, saved back over the same product, would undo the
    // sales and stock documents posted since: only a typed change is written.
    const bool keepStoredStock = rowId.isValid() && context.loadedCode.compare(code, Qt::CaseInsensitive) == 0 &&
                                 row.value(QStringLiteral("E30")) == context.loadedStock;
    Fields fields;
    for (const QString &columnName : formColumns()) {
        if (columnName == QLatin1String("CODIGO")) fields.append({columnName, code});
        else if (!(keepStoredStock && columnName == QLatin1String("E30"))) fields.append({columnName, row.value(columnName)});
    }
    if (rowId.isValid()) db.update(Products::table, fields, QStringLiteral("rowid = ?"), {rowId});
    else db.insert(Products::table, fields);
    tx.commit();
    return {code};
}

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

ProductSideLines sideLines(Db &db, const QString &code)
{
    ProductSideLines lines;
    lines.details = linesOf(db, kDetails, code);
    lines.deliveryDetails = linesOf(db, kDelivery, code);
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"cd\" = ? ORDER BY rowid").arg(Db::quote(kComposition)),
                            {code});
    for (; !rs.eof(); rs.moveNext()) {
        const auto shown = [&rs](const char *c) { return FormatMoney(rs.value(QLatin1String(c))); };
        lines.composition.append({rs.text(QStringLiteral("XF")), rs.text(QStringLiteral("Q2")), rs.text(QStringLiteral("Q3")),
                                  rs.text(QStringLiteral("Q1")), rs.text(QStringLiteral("Q4")), shown("VC"), shown("VC1")});
    }
    return lines;
}

std::optional<QString> firstCode(Db &db)
{
    const QStringList codes = codesInOrder(db);
    if (codes.isEmpty()) return std::nullopt;
    return codes.first();
}

std::optional<QString> lastCode(Db &db)
{
    const QStringList codes = codesInOrder(db);
    if (codes.isEmpty()) return std::nullopt;
    return codes.last();
}

std::optional<QString> previousCode(Db &db, const QString &code)
{
    const QStringList codes = codesInOrder(db);
    int at = indexOfCode(codes, code);
    if (at < 0) at = int(codes.size());  // the walk ran past the last product
    if (at == 0) return std::nullopt;
    return codes[at - 1];
}

std::optional<QString> nextCode(Db &db, const QString &code)
{
    const QStringList codes = codesInOrder(db);
    if (codes.isEmpty()) return std::nullopt;
    const int at = indexOfCode(codes, code);
    if (at < 0) return codes.first();
    if (at + 1 >= codes.size()) return std::nullopt;
    return codes[at + 1];
}

QList<SupplierQuote> quotes(Db &db, const QString &productCode)
{
    QList<SupplierQuote> out;
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"COD\" = ? ORDER BY length(\"codigo\"), \"codigo\"")
                                .arg(Db::quote(kQuotes)),
                            {productCode});
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(QStringLiteral("codigo")), rs.text(QStringLiteral("DATA")), rs.text(QStringLiteral("COD")),
                    rs.text(QStringLiteral("PRODUTO")), rs.text(QStringLiteral("FORNECEDOR")), rs.text(QStringLiteral("FONE")),
                    rs.text(QStringLiteral("CONTATO")), rs.text(QStringLiteral("VALOR")), rs.text(QStringLiteral("PE")),
                    rs.text(QStringLiteral("CONDICAO"))});
    return out;
}

QString addQuote(Db &db, const SupplierQuote &quote)
{
    Transaction tx(db);
    const QString key = Keys::next(db, kQuotes, QStringLiteral("codigo"), 7);
    db.insert(kQuotes, {{QStringLiteral("codigo"), key},
                        {QStringLiteral("DATA"), quote.date},
                        {QStringLiteral("COD"), quote.productCode},
                        {QStringLiteral("PRODUTO"), quote.productDescription},
                        {QStringLiteral("FORNECEDOR"), quote.supplier},
                        {QStringLiteral("FONE"), quote.phone},
                        {QStringLiteral("CONTATO"), quote.contact},
                        {QStringLiteral("VALOR"), quote.value},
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
TypeAhead::Lookup activeCodes() { return TypeAhead::column(Products::table, QStringLiteral("CODIGO"), kActive); }
TypeAhead::Lookup activeDescriptions() { return TypeAhead::column(Products::table, QStringLiteral("E5"), kActive); }

std::optional<QString> supplierPhone(Db &db, const QString &name)
{
    const auto row = Rows::readFirst(db, kSuppliers, {QStringLiteral("A5")}, QStringLiteral("\"a2\" = ?"), {name});
    if (!row) return std::nullopt;
    return row->first();
}

QStringList siteCategories(Db &db)
{
    return column(db, QStringLiteral("SELECT \"A1\" FROM %1 WHERE \"A1\" <> '' GROUP BY \"A1\" ORDER BY \"A1\"")
                          .arg(Db::quote(kCategories)));
}

QStringList siteSubCategories(Db &db, const QString &category)
{
    return column(db, QStringLiteral("SELECT \"A2\" FROM %1 WHERE \"A1\" = ? AND \"A2\" <> '' ORDER BY rowid")
                          .arg(Db::quote(kCategories)),
                  {category});
}

QString siteTransferMode(Db &db)
{
    const auto row = Rows::readFirst(db, QStringLiteral("A2_A2"), {QStringLiteral("A8")});
    return row ? row->first() : QString();
}

std::optional<QString> codeMode(Db &db)
{
    const auto row = Rows::readFirst(db, QStringLiteral("tr_tr"), {QStringLiteral("tr")});
    if (!row) return std::nullopt;
    return row->first();
}

void saveCodeMode(Db &db, const QString &mode) { Rows::saveFirst(db, QStringLiteral("tr_tr"), {{QStringLiteral("tr"), mode}}); }

} // namespace ProductRegistry
