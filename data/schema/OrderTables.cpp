// Tables of the sales and purchase orders subsystem, and of the quotes and
// consignments that share the order layouts.
#include "data/Schema.h"

namespace {

// Header columns of a document: one row per document.
const char *const headerColumns = "CODIGO NOME DATA:date VALOR:amount VENDEDOR TIPO A46:number A47:amount TP FORNE";
// The header repeated on every item row, then the item itself.
const char *const lineHeaderColumns = "Codigo A1 IP:amount A2 A3:date A4 A6 A7 A8 A9 A10 A11 A12 A13 A14 A18 A23 A24 "
                                      "A25 A22 A19 A15 A37 A38 A36 A39:amount A41:number A42:amount A43:number "
                                      "A44:amount A45:amount A46:number A47:amount COMBO2";
const char *const lineItemColumns = "P1:number P2 P3 P4 P6:amount P7:amount P8:amount IPI:number";

} // namespace

void declareOrderTables(Schema &s)
{
    // Sales orders, purchase orders and proposals.
    s.table(QStringLiteral("TLPED_TLPED"))
        .cols(QLatin1String(headerColumns))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("DATA"));
    s.table(QStringLiteral("PEDIDO_PEDIDO"))
        .cols(QLatin1String(lineHeaderColumns) + QStringLiteral(" ") + QLatin1String(lineItemColumns) + QStringLiteral(" SERI"))
        .index(QStringLiteral("Codigo"))
        .index(QStringLiteral("A1 A3"))
        .index(QStringLiteral("SERI"));

    // Quotes: the same layouts, the items without serial numbers.
    s.table(QStringLiteral("TLORCA_TLPED"))
        .cols(QLatin1String(headerColumns))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("DATA"));
    s.table(QStringLiteral("ORCA_PEDIDO"))
        .cols(QLatin1String(lineHeaderColumns) + QStringLiteral(" ") + QLatin1String(lineItemColumns))
        .index(QStringLiteral("Codigo"));

    // Consignments: NOME is the seller, TP the settlement date, FORNE the number of
    // pieces; the items carry no serial number (A46, A47 and COMBO2 stay empty).
    s.table(QStringLiteral("TLPEDc_TLPED"))
        .cols(QStringLiteral("CODIGO NOME DATA:date VALOR:amount TIPO TP FORNE"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("DATA"));
    s.table(QStringLiteral("PEDIDOC_PEDIDO"))
        .cols(QLatin1String(lineHeaderColumns) + QStringLiteral(" ") + QLatin1String(lineItemColumns))
        .index(QStringLiteral("Codigo"));
    // Positions of consignments, and the eight clause lines printed on them (one row).
    s.table(QStringLiteral("CON1_A1")).cols(QStringLiteral("A1"));
    s.table(QStringLiteral("CON2_A1")).cols(QStringLiteral("cc1 cc2 cc3 cc4 cc5 cc6 cc7 cc8"));
    // Print staging of quotes, orders and consignments: one row per printed line.
    s.scratch(QStringLiteral("IMPEDI_PEDIDO"))
        .cols(QStringLiteral("Codigo COMBO2 A1 A2 A3 A4 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A18 A19 A22 A23 A24 A25"))
        .cols(QStringLiteral("A36 A37 A38 A39 A41 A42 A43 A44 A45 IP PP NOME END FONE CIDADE CNPJ"))
        .cols(QStringLiteral("CC1 CC2 CC3 CC4 CC5 CC6 CC7 CC8 P1 P2 P3 P4 P6 P7 IPI"));

    // Planned receipts of a sales order.
    s.table(QStringLiteral("pedirec_pedirec"))
        .cols(QStringLiteral("a1 x1:date x2 x3 x4 x5:amount"))
        .index(QStringLiteral("a1"));
    // Stock movements caused by orders: a log nothing reads back.
    s.table(QStringLiteral("indi_indi"))
        .cols(QStringLiteral("controle data:date A1 A2 A5:number valor:amount A3 A4 A6"))
        .key(QStringLiteral("controle"), 8);
    // Which order each quote, computer quote, consignment or web sale became: each
    // of them becomes one order only (Kind "quote", "computer quote", "consignment",
    // "web sale"; Number its number or the web sale's key).
    s.table(QStringLiteral("OrderSources_Taken"))
        .cols(QStringLiteral("Kind Number OrderNumber"))
        .index(QStringLiteral("Kind Number"), true)
        .index(QStringLiteral("OrderNumber"));
    // Which cash lines the save of each sales order posted for its "CAIXA"
    // receipts: saving the same order again after a reversal does not post them
    // again, and no other order's lines ever stand for its receipts.
    s.table(QStringLiteral("OrderCashLines_Posted"))
        .cols(QStringLiteral("OrderNumber CashCode"))
        .index(QStringLiteral("OrderNumber"));
    // How quote and order numbers are drawn: "LOCAL" or "REDE", a single row.
    s.table(QStringLiteral("rd_rd")).cols(QStringLiteral("rd"));

    // Fiscal notes issued by the outside fiscal program, in two files of the same
    // layout; the program only searches them.
    for (const char *table : {"nf_nf", "nfx_nf"})
        s.table(QLatin1String(table)).cols(QStringLiteral("a1 a3 a5 a7:date a140:amount")).index(QStringLiteral("a7"));
    // Natures of operation of the fiscal notes: CFOP, nature and ICMS rate as typed.
    s.table(QStringLiteral("NATU_natu")).cols(QStringLiteral("A1 A2 A3 A4 A5")).index(QStringLiteral("A1"));
    // The order search prints: one row per listed order or product group, with
    // the period and the company name.
    s.scratch(QStringLiteral("rela14_rela14"))
        .cols(QStringLiteral("DI DF empe DATA CODIGO NOME VALOR VENDEDOR TIPO A47 M1 M2 M3 A1 A2 A3"));
}
