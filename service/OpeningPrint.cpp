/*
 * Turns one order into what the printers need, along three paths: a row in a scratch table for the
 * reports and the term document, a list of sized text lines for the ticket, and raw text for the
 * label. Both staging functions build on the same order columns and empty their table before
 * adding, so a table holds just the latest order staged and its report must run before the next
 * staging. The ticket and label builders touch no database and print nothing themselves; the
 * caller sends what they return.
 */
#include "service/OpeningPrint.h"

#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/RawPrinterText.h"
#include "service/ServiceOrderOutputs.h"

namespace OpeningPrint {

namespace {

// The order columns every layout copies from the form as they are.
const char *const copiedColumns[] = {"O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10", "O11", "O13",
                                     "O14", "O15", "O16", "O17", "O18", "O19", "O20"};

// Shared by stage() and stageTerm(), so a name added to copiedColumns must exist as a column in
// both scratch tables. Source and target names are identical here; columns that are renamed or
// depend on the layout are added in stage().
Fields orderColumns(const ServiceOrderRow &shown)
{
    Fields row{{QStringLiteral("CODIGO"), shown.number()},
               {QStringLiteral("O1"), shown.value(QStringLiteral("O1"))},
               {QStringLiteral("O2"), shown.value(QStringLiteral("O2"))}};
    for (const char *column : copiedColumns) row.append({QLatin1String(column), shown.value(QLatin1String(column))});
    return row;
}

} // namespace

// Four layouts share the wide table and differ just in their template, so staging one of them
// replaces the row of another. Receipt has a table of its own, which stageTerm() fills too.
LayoutInfo info(Layout layout)
{
    const QString wide = QStringLiteral("IMPEOS2_IMPEOS2");
    switch (layout) {
    case Layout::Receipt: return {QStringLiteral("IMPEOS_IMPEOS"), QStringLiteral("OS")};
    case Layout::Model1: return {wide, QStringLiteral("OS3")};
    case Layout::Model2: return {wide, QStringLiteral("OS3x")};
    case Layout::Visit: return {wide, QStringLiteral("OS5")};
    case Layout::Model3: return {wide, QStringLiteral("OS3xx")};
    }
    // Reached only by a value outside the enum, and gives empty names. A new layout needs its own
    // case above.
    return {};
}

// O23 takes the time passed in, not a value from the order.
void stage(Db &db, Layout layout, const ServiceOrderRow &shown, const ServicePrintHeader &h, const QString &time)
{
    Fields row = orderColumns(shown);
    row << Fields{{QStringLiteral("NOME"), h.name},
                  {QStringLiteral("FONE"), h.phone + QStringLiteral("  ") + h.fax},
                  {QStringLiteral("END"), h.address + QStringLiteral("     ") + h.district},
                  {QStringLiteral("CIDADE"), QStringLiteral("CNPJ: ") + h.cnpj + QStringLiteral("   Cidade: ") + h.city
                                                 + QStringLiteral("  ") + QStringLiteral("  UF.: ") + h.state},
                  {QStringLiteral("O22"), shown.value(QStringLiteral("O22"))},
                  {QStringLiteral("O23"), time}};
    // The model lands in T1 of the receipt table but in XT1 of the wide one. The order text
    // likewise goes to XX or to A1, and the receipt text is stored for the wide layouts alone.
    const QString model = shown.value(QStringLiteral("T1"));
    if (layout == Layout::Receipt) {
        row << Fields{{QStringLiteral("T1"), model}, {QStringLiteral("XX"), h.orderText}};
    } else {
        row << Fields{{QStringLiteral("XT1"), model}, {QStringLiteral("A1"), h.orderText}, {QStringLiteral("A2"), h.receiptText}};
        if (layout == Layout::Model3) row.append({QStringLiteral("servi"), shown.value(QStringLiteral("SERVI"))});
    }
    // Taking the table from info() keeps it the same one the caller names when it runs the report.
    ReportStagingTable staging(info(layout).table, db);
    staging.clear();
    staging.add(row);
}

void stageTerm(Db &db, const ServiceOrderRow &shown)
{
    ReportStagingTable staging(QStringLiteral("IMPEOS_IMPEOS"), db);
    staging.clear();
    staging.add(orderColumns(shown));
}

// Each pass adds 44 entries, the copy's name near the end, so two passes and the closing command
// make 89. Empty order values still print their caption, which keeps that count fixed.
QList<TicketLine> ticket(const ServiceOrderRow &shown, const ServicePrintHeader &h)
{
    auto v = [&shown](const char *column) { return shown.value(QLatin1String(column)); };
    const QString separator(67, QLatin1Char('-'));
    QList<TicketLine> lines;
    auto add = [&lines](const QString &text, double size = 10) { lines.append({text, size}); };
    for (const QString &copy : {QStringLiteral("Via cliente"), QStringLiteral("Via empresa")}) {
        add(QStringLiteral(" "));
        add(QStringLiteral(" "));
        add(separator);
        for (const QString &text : {h.name, h.address, h.city, h.phone}) add(text);
        add(QStringLiteral(" CNPJ: ") + h.cnpj);
        add(separator);
        add(QStringLiteral("          COMPROVANTE DE ENTREGA"));
        add(QStringLiteral("     NUMERO: ") + shown.number(), 14);
        add(separator);
        add(QStringLiteral("Data: ") + v("O2"));
        add(QStringLiteral("Cliente: ") + v("O1"));
        add(QStringLiteral("Endereco: ") + v("O6"));
        add(QStringLiteral("Bairro: ") + v("O7"));
        add(QStringLiteral("Cidade: ") + v("O19") + QStringLiteral("  ") + v("O20"));
        add(QStringLiteral("Telefone: ") + v("O4"));
        add(separator);
        add(QStringLiteral("Tipo: ") + v("O11"));
        add(QStringLiteral("Equipamento: ") + v("O13"));
        add(QStringLiteral("Numero Serie: ") + v("O15"));
        add(QStringLiteral("Marca: ") + v("O14"));
        add(QStringLiteral("Modelo: ") + v("T1"));
        add(QStringLiteral("Acessorios: ") + v("O22"));
        add(separator);
        add(QStringLiteral("Problema Reclamado: "));
        add(v("O16"));
        add(separator);
        add(QStringLiteral("Observacoes: "));
        add(h.orderText);
        for (int i = 0; i < 5; ++i) add({});
        add(QStringLiteral("     ") + QString(30, QLatin1Char('-')) + QStringLiteral("    "));
        add(QStringLiteral("             Ass. Responsavel"));
        add(copy);
        for (int i = 0; i < 5; ++i) add({});
    }
    // Added once after the loop, so both copies come out on one strip before the cut.
    add(QStringLiteral("\x1b\x69"));
    return lines;
}

// The condensed code is repeated at the start of each value line. Four values and two lines
// holding a single space make six lines per label, and the caller must call send() on the result.
RawPrinterText label(const ServiceOrderRow &shown)
{
    RawPrinterText out;
    for (const QString &value : {shown.number(), shown.value(QStringLiteral("O15")), shown.value(QStringLiteral("O13")),
                                 shown.value(QStringLiteral("O1"))})
        out.text(QStringLiteral("\x1b\x0f") + value).endLine();
    out.text(QStringLiteral(" ")).endLine();
    out.text(QStringLiteral(" ")).endLine();
    return out;
}

} // namespace OpeningPrint
