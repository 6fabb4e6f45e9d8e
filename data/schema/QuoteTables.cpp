// Tables of the quotes subsystem: computer quotes with their slots, plans and
// default observations, product bundles, the outside price base and the
// tool-shop documents.
#include "data/Schema.h"

void declareQuoteTables(Schema &s)
{
    // Product bundles: one row per component, the bundle's values repeated; found by NOME.
    s.table(QStringLiteral("KIT_KIT"))
        .cols(QStringLiteral("NOME K3:amount K4:amount COMI:number QTDA:number DESCRICAO COD N1 N2 N3"))
        .index(QStringLiteral("NOME"));
    // Component slots of the computer quote: description A1, category A2.
    s.table(QStringLiteral("KITCD_KITCD")).cols(QStringLiteral("A1 A2"));
    // Instalment plans: name A1, coefficient A2, number of instalments A3.
    s.table(QStringLiteral("CDPAR_CDPAR")).cols(QStringLiteral("A1 A2:number A3:number"));
    // The default observation lines of a new computer quote: a single row.
    s.table(QStringLiteral("KITOBE_KITOBE")).cols(QStringLiteral("O1 O2 O3 O4 O5 O6"));
    // Computer quotes: one row per component line, the header repeated on every row.
    s.table(QStringLiteral("KITORCA_KITORCA"))
        .cols(QStringLiteral("CODIGO o7:number A1 A2:amount A3 A5:date A6 A7 A8 A9 A10 A11 O1 O2 O3 O4 O5 O6 "
                             "P1:amount P2:amount P3 E1 E2 E3 P4:number P5:amount A39:amount D1 D2 v1:amount "
                             "v2:amount v3:amount"))
        .index(QStringLiteral("CODIGO"));
    // The outside price base (prices in dollars) and its group names; never written here.
    s.table(QStringLiteral("BS_BS")).cols(QStringLiteral("CODIGO descricao VV:amount")).index(QStringLiteral("CODIGO"));
    s.table(QStringLiteral("bsg_a1")).cols(QStringLiteral("a1"));

    // Tool-shop documents: header (with the twelve free texts D8..D19), product lines,
    // operation lines (each carrying the company header, the free texts and a copy of
    // the document header) and the position names.
    s.table(QStringLiteral("OSFE_VENDA"))
        .cols(QStringLiteral("A1 A2 A3 A4 A5 A6:date A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A20 A21:amount "
                             "D8 D9 D10 D11 D12 D13 D14 D15 D16 D17 D18 D19"))
        .key(QStringLiteral("A1"), 4);
    s.table(QStringLiteral("VEN1_ven1"))
        .cols(QStringLiteral("A1 CD P1:number P2 P3:amount P4:amount"))
        .index(QStringLiteral("A1"));
    s.table(QStringLiteral("DD_DD"))
        .cols(QStringLiteral("CD X1 X2 X3 D8 D9 D10 D11 D12 D13 D14 D15 D16 D17 D18 D19 A4 A5 A6:date A7 A8 A9 "
                             "A10 A11 A13 A14 A15 D1 D2 D3 D4 D5 D6 D7:amount"))
        .index(QStringLiteral("CD"));
    s.table(QStringLiteral("osp1_A1")).cols(QStringLiteral("A1"));
    // The names a purchase document of the tool shop may address; no screen writes them.
    s.table(QStringLiteral("FORNE_CADA")).cols(QStringLiteral("C2"));
}
