/*
 * Turns a report kind into rows ready for printing. The kind's text is the shared key: it selects
 * the template, the title, the form check and the query. For the individual kind, stage() copies
 * the lines shown on the form; for the others it streams the query found in stagedKinds() and
 * renames its columns. stage() does not repeat the check of missingBox(), so a caller has to ask
 * that first.
 */
#include "products/StockMovementReports.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"

namespace StockMovementReports {
namespace {

const QString movements = QStringLiteral("\"Movi_MOVI\"");
const QString inPeriod = QStringLiteral("\"A4\" >= ? AND \"A4\" <= ?");

// Each staged kind: which movement lines it reads and the columns it writes as
// "STAGED=MOVI" pairs.
struct Staged {
    // Compared with the kind passed to stage(); a kind without an entry here, such as
    // bySupplierLive, gets no rows.
    QString kind;
    QString sql;
    // Split at spaces and then at "=", so no column name here may contain either. The left name is
    // the staging column, the right one a column the query must return.
    QString columns;
};

// COLLATE BINARY makes the supplier and product match exactly, capitals included. Those two
// queries follow rowid, while the other two sort by A4 alone, which leaves the order within one
// day open.
const QList<Staged> &stagedKinds()
{
    static const QList<Staged> list{
        {bySupplier,
         QStringLiteral("SELECT * FROM %1 WHERE \"A2\" = ? COLLATE BINARY AND %2 ORDER BY rowid").arg(movements, inPeriod),
         QStringLiteral("CODIGO=CODIGO NOME=A2 FONE=A3 T6=A5 T7=A6 T8=A7 UNI=A8 T11=A9")},
        {byProduct,
         QStringLiteral("SELECT * FROM %1 WHERE \"A7\" = ? COLLATE BINARY AND %2 ORDER BY rowid").arg(movements, inPeriod),
         QStringLiteral("CODIGO=CODIGO NOME=A2 FONE=A3 FAX=A1 T6=A5 T7=A6 T8=A7 UNI=A8 T11=A9")},
        {byDate, QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY \"A4\"").arg(movements, inPeriod),
         QStringLiteral("CODIGO=A3 NOME=A2 FONE=A3 T6=A5 T7=A6 T8=A7 T11=A9 UF=A15 END=A1")},
        // One row per date, type, supplier and total: a document's lines, or documents alike, print once.
        {summary,
         QStringLiteral("SELECT DISTINCT \"A4\", \"A1\", \"A2\", \"TTLL\" FROM %1 WHERE %2 ORDER BY \"A4\"").arg(movements, inPeriod),
         QStringLiteral("NOME=A2 UF=A1 END=A4 T1=TTLL")},
    };
    return list;
}

} // namespace

QStringList kinds() { return {individual, bySupplier, bySupplierLive, byProduct, byDate, summary}; }

QString templateOf(const QString &kind)
{
    static const QHash<QString, QString> templates{
        {individual, QStringLiteral("movi")},   {bySupplier, QStringLiteral("movi1")},
        {bySupplierLive, QStringLiteral("movix")}, {byProduct, QStringLiteral("movi2")},
        {byDate, QStringLiteral("movi11")},     {summary, QStringLiteral("movi1x")},
    };
    return templates.value(kind);
}

QString titleOf(const QString &kind)
{
    static const QHash<QString, QString> titles{
        {individual, QStringLiteral("MOVIMENTAÇÃO INDIVIDUAL")},
        {bySupplier, QStringLiteral("MOVIMENTAÇÃO POR FORNECEDOR")},
        {byProduct, QStringLiteral("MOVIMENTAÇÃO POR PRODUTO")},
        {byDate, QStringLiteral("MOVIMENTAÇÃO GERAL")},
    };
    return titles.value(kind);
}

// Only emptiness is tested, so a box holding just spaces passes. Kinds that depend on no box fall
// through to nullopt.
std::optional<Missing> missingBox(const QString &kind, const StockDocumentShown &shown)
{
    if (kind == individual && shown.A3.isEmpty())
        return Missing{QStringLiteral("A3"), QStringLiteral("Faça a consulta da movimentação antes da impressão.")};
    if (kind == bySupplier && shown.A2.isEmpty())
        return Missing{QStringLiteral("A2"), QStringLiteral("Selecione o fornecedor e o período antes da impressão.")};
    if (kind == byProduct && shown.A7.isEmpty())
        return Missing{QStringLiteral("A7"), QStringLiteral("Selecione o produto e o período antes da impressão.")};
    return std::nullopt;
}

void stage(Db &db, const QString &kind, const StockDocumentShown &shown, const QDate &from, const QDate &to)
{
    ReportStagingTable staging(stagingTable, db);
    // Clearing comes before the kind is looked at, so rows of an earlier report cannot print with
    // this one, and an unstaged kind leaves the table empty.
    staging.clear();
    const QString di = Values::dateText(from), df = Values::dateText(to);

    if (kind == individual) {
        // The lines of the document on the screen, whatever their date.
        const std::optional<QDate> date = Values::parseDate(shown.A4);
        // The period is only written into DI and DF here and filters nothing. value() yields an
        // empty text for a missing cell, so a short line is still staged; a document without lines
        // stages no row.
        for (const QStringList &line : shown.lines) {
            staging.add({{QStringLiteral("CODIGO"), shown.A3},
                         {QStringLiteral("TIPO"), titleOf(kind)},
                         {QStringLiteral("DI"), di},
                         {QStringLiteral("DF"), df},
                         {QStringLiteral("NOME"), shown.A2},
                         {QStringLiteral("FAX"), shown.A1},
                         {QStringLiteral("CIDADE"), shown.A13 + QStringLiteral("  ") + shown.A14},
                         {QStringLiteral("O2"), date ? Values::dateText(*date) : NormalizeDateText(shown.A4)},
                         {QStringLiteral("O4"), shown.A3},
                         {QStringLiteral("T6"), line.value(0)},
                         {QStringLiteral("T7"), line.value(1)},
                         {QStringLiteral("T8"), line.value(2)},
                         {QStringLiteral("T9"), line.value(3)},
                         {QStringLiteral("T11"), line.value(4)}});
        }
        return;
    }
    for (const Staged &s : stagedKinds()) {
        if (s.kind != kind) continue;
        Params params;
        // Values must be added in the order of the question marks in the query: the supplier or
        // product first, then the two dates. The date-only kinds bind just the dates.
        if (kind == bySupplier) params << shown.A2;
        if (kind == byProduct) params << shown.A7;
        params << from << to;
        Cursor cursor = db.stream(s.sql, params);
        while (cursor.next()) {
            Fields row{{QStringLiteral("DI"), di}, {QStringLiteral("DF"), df}};
            // The summary kind has no title, so its rows leave TIPO out altogether.
            if (!titleOf(kind).isEmpty()) row.append({QStringLiteral("TIPO"), titleOf(kind)});
            for (const QString &pair : s.columns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const qsizetype eq = pair.indexOf(QLatin1Char('='));
                // For "T1=TTLL" eq is 2: left(2) gives the staging column T1 and mid(3) the
                // movement column TTLL.
                row.append({pair.left(eq), cursor.text(pair.mid(eq + 1))});
            }
            staging.add(row);
        }
    }
}

} // namespace StockMovementReports
