// Staging tables of the reports: TEMP tables of this program run, all TEXT,
// emptied and refilled by each report that prints from them.
#include "data/Schema.h"

void declareReportTables(Schema &s)
{
    // Customer lists and labels: one row per printed line or label.
    s.scratch(QStringLiteral("Rela_Rela")).cols(QStringLiteral("NOME APELIDO FONE CIDADE EMPRESA TIPO T RUA BAIRRO DR CEP"));
    // The agenda search's print: one row per listed line, with the period and group.
    s.scratch(QStringLiteral("AGE5_AGE")).cols(QStringLiteral("Codigo DI DF GRUPO A1"));
    // The customer history print: one row per line of the sales-and-services grid.
    s.scratch(QStringLiteral("rela14_rela14")).cols(QStringLiteral("DI DF X10 X1 X2 X3 X4 valor X5"));
    // The counter-sales movement reports fill it too: sold lines, list of sales, ranking.
    s.scratch(QStringLiteral("rela14_rela14"))
        .cols(QStringLiteral("CODIGO nome embala a1 a2 a3 a4 a5 a6 q1 data vendedor"));
    // The instalment booklet of a counter sale: two rows per instalment.
    s.scratch(QStringLiteral("IMCARNE_carne"))
        .cols(QStringLiteral("Empresa CLIENTE Compra PGTO PARCELA VLRPARCELA NUMPARCELA VENC"));
    // Product lists and price tables, one row per product; the exits by group too.
    s.scratch(QStringLiteral("RelaE_ESTO"))
        .cols(QStringLiteral("NOME CODIGO E5 E6 E8 E22 E18 E10 E25 E30 PRODUTO TP G GRUPO"))
        .cols(QStringLiteral("DATA QTDA COD VENDA CUSTO RETORNO DI DF"));
    // Entries by group: one row per movement line.
    s.scratch(QStringLiteral("Rele_Rele")).cols(QStringLiteral("a1 RELA DI DF QTDA A2 A3 VLUNIT A4"));
    // The service-order print; the stock-movement reports fill it too (TIPO, UNI and FAX are theirs).
    s.scratch(QStringLiteral("IMPEOS2_IMPEOS2"))
        .cols(QStringLiteral("CODIGO TIPO DI DF NOME FONE FAX CIDADE UF END UNI O2 O4 T1 T6 T7 T8 T9 T11"))
        .cols(QStringLiteral("O1 O3 O5 O6 O7 O8 O9 O10 O11 O13 O14 O15 O16 O17 O18 O19 O20 O22 O23 XT1 A1 A2 servi desconto"))
        .cols(QStringLiteral("T2 T3 T4 T5 T12 T13 T14 T15 T16 T17 T18 T19 T25 TT"))
        // The closing printout's labour lines ("description - R$: amount" per line)
        // and the caption of its discount or surcharge ("Desconto:", "Acréscimo:").
        .cols(QStringLiteral("labourLines adjustmentCaption"));
    // The open service order's graphic receipt and term document: one row, the order on screen.
    s.scratch(QStringLiteral("IMPEOS_IMPEOS"))
        .cols(QStringLiteral("CODIGO NOME FONE END CIDADE O1 O2 O3 O4 O5 O6 O7 O8 O9 O10 O11"))
        .cols(QStringLiteral("O13 O14 O15 O16 O17 O18 O19 O20 O22 O23 T1 XX"));
    // The service-order period reports: one row per reported order.
    s.scratch(QStringLiteral("Rela4_Rela"))
        .cols(QStringLiteral("CODIGO DATA HORA CLIENTE TIPO EQUIPAMENTO POSICAO EMPE DI DF T15 T17"));
    // The shipping label: the one row of the last print.
    s.scratch(QStringLiteral("ETI_ETI")).cols(QStringLiteral("R1 R2 R3 R4 R9 R10"));
    // The order, quote and consignment print: one row per item line, the header repeated.
    s.scratch(QStringLiteral("IMPEDI_PEDIDO"))
        .cols(QStringLiteral("Codigo COMBO2 A1 A2 A3 A4 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A18 A19 A22 A23 A24 A25"))
        .cols(QStringLiteral("A36 A37 A38 A39 A41 A42 A43 A44 A45 IP PP NOME FONE END CIDADE CNPJ"))
        .cols(QStringLiteral("CC1 CC2 CC3 CC4 CC5 CC6 CC7 CC8 P1 P2 P3 P4 P6 P7 IPI"));
    // The commission list print: one row per listed document.
    s.scratch(QStringLiteral("rela14_rela14")).cols(QStringLiteral("vendedor X6 X7 X8"));
}
