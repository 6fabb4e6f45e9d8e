/*
 * Turns the rows of the workbook sheet into new product records and reports the counts, with
 * separate helpers that pad or delete product codes in bulk. A sheet from readSheet goes to
 * importRows, which looks up all codes at once, then builds and inserts one product per row
 * through the mappings table, and message words the returned Result. The import and padCodes run
 * inside a transaction, so leaving before the commit stores nothing. The sheet is read before
 * importRows is called, so a workbook that cannot be opened never reaches the database.
 */
#include "products/ProductImport.h"

#include "data/Collation.h"
#include "data/Db.h"
#include "data/ImportFields.h"
#include "data/Products.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QRegularExpression>
#include <QSet>

namespace ProductImport {
namespace {

// Product column <- sheet column; a blank cell gives the default when there is one.
struct Mapping {
    const char *product;
    const char *sheet;
    const char *whenBlank;
};
// This table alone decides which cells are stored. CUSTO appears twice because a new product
// starts with charges E14 at zero, so its initial cost E8 and final cost E19 are equal. The price
// numbers run against the column order: VENDA1 goes to E22, VENDA2 to E18 and VENDA3 to E10.
const Mapping mappings[] = {
    {"CODIGO", "CODIGO", nullptr},       {"E2", "CODFORNECEDOR", nullptr}, {"E3", "CODIBARRA", nullptr},
    {"E5", "DESCRICAO", nullptr},        {"E6", "UNID", nullptr},          {"E7", "MARCA", nullptr},
    {"E8", "CUSTO", nullptr},            {"E9", "IPI", nullptr},           {"E10", "VENDA3", nullptr},
    {"E13", "PESO", "0"},                {"E15", "ICMS", "0"},             {"E18", "VENDA2", nullptr},
    {"E19", "CUSTO", nullptr},           {"E22", "VENDA1", nullptr},       {"E23", "MOEDA", "REAL"},
    {"E24", "LOCALIZACAO", nullptr},     {"E26", "SUBCATEGORIA", nullptr}, {"E30", "ESTOQUE", "0"},
    {"S2", "GRUPO", nullptr},            {"T1", "STRIBUTARIA", nullptr},   {"T2", "NCM", nullptr},
};

} // namespace

QString workbookPath() { return ProgramFolder::file(QStringLiteral("dados.xls")); }

const QList<Column> &columns()
{
    // Captions are for display and may differ from the sheet's own header, as "COD.BARRA" does for
    // CODIBARRA. A column listed here is not imported by that alone: GARANTIA is shown, yet has no
    // entry in mappings.
    static const QList<Column> list{
        {QStringLiteral("CODIGO"), QStringLiteral("CODIGO")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
        {QStringLiteral("UNID"), QStringLiteral("UNID")},
        {QStringLiteral("MOEDA"), QStringLiteral("MOEDA")},
        {QStringLiteral("CUSTO"), QStringLiteral("CUSTO")},
        {QStringLiteral("VENDA1"), QStringLiteral("VENDA1")},
        {QStringLiteral("VENDA2"), QStringLiteral("VENDA2")},
        {QStringLiteral("VENDA3"), QStringLiteral("VENDA3")},
        {QStringLiteral("GRUPO"), QStringLiteral("GRUPO")},
        {QStringLiteral("COD.BARRA"), QStringLiteral("CODIBARRA")},
        {QStringLiteral("PESO"), QStringLiteral("PESO")},
        {QStringLiteral("S.TRIBUTÁRIA"), QStringLiteral("STRIBUTARIA")},
        {QStringLiteral("ICMS"), QStringLiteral("ICMS")},
        {QStringLiteral("IPI"), QStringLiteral("IPI")},
        {QStringLiteral("LOCALIZAÇÃO"), QStringLiteral("LOCALIZACAO")},
        {QStringLiteral("SUB CATEGORIA"), QStringLiteral("SUBCATEGORIA")},
        {QStringLiteral("MARCA"), QStringLiteral("MARCA")},
        {QStringLiteral("COD.FORNECEDOR"), QStringLiteral("CODFORNECEDOR")},
        {QStringLiteral("NCM"), QStringLiteral("NCM")},
        {QStringLiteral("ESTOQUE"), QStringLiteral("ESTOQUE")},
        {QStringLiteral("GARANTIA"), QStringLiteral("GARANTIA")},
    };
    return list;
}

Spreadsheet::Sheet readSheet() { return Spreadsheet::readXls(workbookPath(), sheetName); }

Result importRows(Db &db, const Spreadsheet::Sheet &sheet, const WorkProgress &progress)
{
    const int rows = int(sheet.rows.size());
    // Declared before the transaction, so it is destroyed after it and covers the whole time the
    // transaction is open.
    const ImportUnderWay importing(db);
    Transaction all(db);
    // Registered before the import, asked once; the codes the import adds itself are
    // kept in the tally (by the database's equality of texts). The writer lock keeps
    // other workstations from adding any meanwhile.
    QStringList codes;
    // One entry per row, blank codes included, so that codes and registered share the row's index.
    for (int row = 0; row < rows; ++row) codes << sheet.cell(row, QStringLiteral("CODIGO"));
    const QList<bool> registered = Products::existAll(db, codes);
    // The equality keys of the codes added, in the order added; the tally says how
    // many of them stand, so that rows undone take theirs back without the tally
    // carrying a copy of the set.
    QStringList addedInOrder;
    QSet<QString> added;
    struct Tally {
        Result result;
        qsizetype added = 0;
    } tally;
    // Handles one row against the tally it is given. False means the user stopped the import; true
    // covers an added row as well as one passed over. A refused insert leaves by exception before
    // any count of the row is raised.
    const auto add = [&](int row, Tally &t) {
        while (addedInOrder.size() > t.added) added.remove(addedInOrder.takeLast());
        // An empty progress function is allowed and lets the import run unasked. Rows are reported
        // from zero, before their work: with 3 rows it is called with 0, 1 and 2.
        if (progress && !progress(row, rows)) return false;
        const QString &code = codes[row];
        if (code.trimmed().isEmpty()) return true;
        // The code is compared and stored untrimmed; trimming serves only the blank test above.
        const QString key = Collation::equalityKey(code);
        // A code repeated within the sheet counts as existing too. If "A1" stands in two rows and
        // is not yet registered, the first is imported and the second adds one to existing.
        if (registered[row] || added.contains(key)) {
            ++t.result.existing;
            return true;
        }
        ImportFields fields(db, Products::table);
        for (const Mapping &m : mappings) {
            QString text = sheet.cell(row, QLatin1String(m.sheet));
            // A cell of spaces counts as blank. A blank PESO becomes "0" and a blank MOEDA "REAL",
            // while a blank MARCA has no default and is passed on as found.
            if (m.whenBlank && text.trimmed().isEmpty()) text = QLatin1String(m.whenBlank);
            fields.text(QLatin1String(m.product), text);
        }
        fields.value(QStringLiteral("E4"), Clock::today());
        // None of these columns has a sheet column in mappings, so a new product starts with zero
        // charges, margin and profit instead of empty values.
        for (const char *zero : {"E11", "E12", "E14", "E17", "E20", "E21", "E25"}) fields.value(QLatin1String(zero), 0.0);
        fields.value(QStringLiteral("E28"), QStringLiteral("S"));
        fields.value(QStringLiteral("St"), Products::Active);
        db.insert(Products::table, fields.fields());
        // Recorded only after the insert succeeded, so a refused row does not block a later row
        // with the same code. The set, the ordered list and t.added must grow together: if the
        // list holds 5 keys and the tally is put back to 3, the next call drops the last two.
        added.insert(key);
        addedInOrder << key;
        ++t.added;
        ++t.result.imported;
        t.result.unfit += fields.unfit();
        return true;
    };
    // Only a row the database refuses on its own is passed over; any other failure
    // (a full disk, a damaged or locked database) stops the import and nothing of
    // it is stored.
    if (!addInBatches(db, rows, tally, add, [](Tally &t) { ++t.result.failed; })) return Result{.cancelled = true};
    all.commit();
    return tally.result;
}

QString message(const Result &result)
{
    // The number of imported products is given even when it is zero; the other counts get a line
    // only when they are not. Ten imported and two existing give two count lines. The cancelled
    // flag is not looked at here, so the caller has to test it first.
    QString text = QStringLiteral("Importação realizada.\n\nProdutos importados: %1").arg(result.imported);
    if (result.existing) text += QStringLiteral("\nCódigos já cadastrados, não importados: %1").arg(result.existing);
    if (result.failed) text += QStringLiteral("\nLinhas não gravadas: %1").arg(result.failed);
    if (result.unfit) text += QStringLiteral("\nValores fora do formato, gravados em branco: %1").arg(result.unfit);
    return text;
}

QString sixDigits(const QString &code)
{
    // Six digits or more, an empty code and a code with any other character do not match and come
    // back unchanged; "45" becomes "000045".
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    return digits.match(code).hasMatch() ? code.rightJustified(Products::CodeWidth, QLatin1Char('0')) : code;
}

QStringList padCodes(Db &db)
{
    QStringList kept;
    Transaction tx(db);
    // Shorter codes come first, which settles who gets a shared padded form: of "5" and "05", "5"
    // becomes "000005", then "05" finds that code taken and is kept.
    RecordSet products = db.query(QStringLiteral("SELECT rowid, \"CODIGO\" FROM ") + Db::quote(Products::table) +
                                  QStringLiteral(" ORDER BY length(\"CODIGO\"), \"CODIGO\""));
    for (; !products.eof(); products.moveNext()) {
        const QString code = products.text(1);
        const QString padded = sixDigits(code);
        if (padded == code) continue;
        if (Products::exists(db, padded)) {
            kept << code;
            continue;
        }
        // The row is addressed by its rowid because the code is the very value being changed.
        db.update(Products::table, {{QStringLiteral("CODIGO"), padded}}, QStringLiteral("rowid = ?"), {products.value(0)});
    }
    tx.commit();
    return kept;
}

void deleteAll(Db &db) { db.execute(QStringLiteral("DELETE FROM ") + Db::quote(Products::table)); }

} // namespace ProductImport
