// Tables of the financial documents and reports: receipts, duplicatas, the
// boleto defaults and payroll receipts, the columns the reports read of the
// documents other subsystems own, and the reports' staging tables.
#include "data/Schema.h"

void declareDocumentTables(Schema &s)
{
    // Issued receipts: R4 the date, R9 the amount, R10 the amount in words;
    // R15 to R21 the issuer block as it stood when the receipt was saved.
    s.table(QStringLiteral("RECI_RECI"))
        .cols(QStringLiteral("CODIGO R2 R3 R4:date R5 R6 R7 R8 R9:amount R10 R11 R12 R13 R15 R16 R17 R18 R19 R20 "
                             "R21"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("R4"))
        .index(QStringLiteral("R2"));
    // Duplicatas: A2 invoice value, A4 duplicata value, A5 due date, A9 drawee.
    s.table(QStringLiteral("DP_DP"))
        .cols(QStringLiteral("CODIGO A2:amount A3 A4:amount A5:date A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 "
                             "R15 R16 R17 R18 R19 R20"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("A5"));
    // The boleto defaults: a single row of instruction lines, payment place and
    // the lines fed before the boleto.
    s.table(QStringLiteral("BLO_CADA")).cols(QStringLiteral("A1 A2 A3 A4 A5 Text4 Text5 Text6"));
    // Payroll receipts: one row per line, the receipt header repeated; m1 is the
    // employee's code and identifies the one stored receipt of that employee.
    s.table(QStringLiteral("sala4_sala"))
        .cols(QStringLiteral("m1 m2 m3 m4 m5 m6 m7 m8 m9 m10 m11 m12 m13 m14 m15 m16 m17 m18 m19 m20 m21 m22 m23 "
                             "a1 a2 a3"))
        .index(QStringLiteral("m1"))
        .index(QStringLiteral("m2"));
    // Payroll line descriptions, and the three lines of the employer header.
    s.table(QStringLiteral("SALA1_A1")).cols(QStringLiteral("A1"));
    s.table(QStringLiteral("SALA2_SALA")).cols(QStringLiteral("A1 A2 A3"));

    // Columns the income statement reads of service orders, orders and counter sales.
    s.table(QStringLiteral("OS_OS")).cols(QStringLiteral("O12:date O21 T3"));
    s.table(QStringLiteral("OS2_OS2"))
        .cols(QStringLiteral("CODIGO O1 O2:date T3 T4 T6:number T8 SERI T11:amount T12:amount"));
    s.table(QStringLiteral("TLPED_TLPED")).cols(QStringLiteral("NOME VENDEDOR VALOR:amount"));
    s.table(QStringLiteral("PEDIDO_PEDIDO")).cols(QStringLiteral("codigo A1 A3:date P1:number p3 p6:amount P7:amount a18"));
    s.table(QStringLiteral("C50_C50"))
        .cols(QStringLiteral("numero data:date nominal vendedor total1:amount quantidade:number descricao telefone "
                             "unitario:amount subtotal:amount"));
    s.table(QStringLiteral("Esto_ESTO")).cols(QStringLiteral("E5 E30:number"));

    // Report staging: the income statement's financial and sales reports (a1)
    // and its product lines (rela20).
    s.scratch(QStringLiteral("TMP12_a1"))
        .cols(QStringLiteral("DI DF X5 X6 X7 X8 A1 X1 X2 X4 k1 k2 k3 k4 t1 t2 t3 t4 t5 t6"));
    s.scratch(QStringLiteral("rela20_rela20")).cols(QStringLiteral("DI DF A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11"));
    // The party statement and the plan totals.
    s.scratch(QStringLiteral("rela10_rela")).cols(QStringLiteral("Codigo DI DF TIPO VENC DOC VALOR VL CONTROLE HISTO"));
    s.scratch(QStringLiteral("PP_PP")).cols(QStringLiteral("Codigo DI DF GRUPO TIPO NOME PLANO VALOR"));
    // The bill reports.
    s.scratch(QStringLiteral("Rela3_Rela3"))
        .cols(QStringLiteral("D2 D3 D4 D5 D6 D7 D8 D9 D10 EMPRESA PG VP DVP RELA DI DF TIPO"));
    // The promissory note sent to the front print, which the back print reads.
    s.scratch(QStringLiteral("P1IMP_P1IMP"))
        .cols(QStringLiteral("CODi A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A14 A15 A16 A17 A18 A19"));
}
