// Tables of the bills, cash book and banks subsystem.
#include "data/Schema.h"

void declareLedgerTables(Schema &s)
{
    // Bills, payable ("Pagar") and receivable ("Receber"). D9 is the counterpart's
    // name, which the customer history matches; D4 the document number ("OS " and
    // the number for postings of a document); BX "A" open, "F" settled; PG, VP,
    // DVP, G1 (days late), G2 (interest % a day) and G3 (interest) are written by
    // the settlement.
    s.table(QStringLiteral("Contas_CADA"))
        .cols(QStringLiteral("CODIGO D1 D2:date D3:date D4 D5:amount D6 D7 D8 D9 D10 OB NOME GRUPO BX PG:date "
                             "VP:amount DVP G1:number G2:number G3:amount"))
        .key(QStringLiteral("CODIGO"), 6)
        .index(QStringLiteral("D9 D3"))
        .index(QStringLiteral("D3"))
        .index(QStringLiteral("D4"));
    // The cash book: one line per movement of money through the till. A2 is
    // "Crédito" or "Débito"; A5 the amount, always positive; PLANO the cost centre;
    // NOME the company name on lines typed on the cash-book screen.
    s.table(QStringLiteral("Caixa_CADA"))
        .cols(QStringLiteral("codigo A1:date A2 A3 A4 A5:amount A6 PLANO NOME"))
        .key(QStringLiteral("codigo"), 7)
        .index(QStringLiteral("A1"))
        .index(QStringLiteral("A3"));
    // The running totals of the whole cash book, one row kept in the same
    // transaction as every line written or deleted, so the balance is read
    // without summing the book. In ten-thousandths of a real (whole numbers,
    // so the sums stay exact); no row: summed from the lines on first use.
    s.table(QStringLiteral("Caixa_Totals")).cols(QStringLiteral("Credits:number Debits:number"));
    // Bank accounts. B2 keeps a salted hash of the account password in capitals;
    // B7 the credit limit; B21 the tax percentage charged on debits.
    s.table(QStringLiteral("Bancos_BANCOS"))
        .cols(QStringLiteral("CODIGO B2 B3 B4 B5 B6 B7:amount B8 B9 B10 B11 B12 B13 B14 B15 B16 B17 B18 B19 "
                             "B20:date B21:number"))
        .key(QStringLiteral("CODIGO"), 4)
        .index(QStringLiteral("B4"));
    // Bank statement lines; E1 is the code of the account the line belongs to.
    // D1 operation date, D4 due date, D6 "OK" when cleared, D7 the tax of a debit.
    s.table(QStringLiteral("Ban_BAN"))
        .cols(QStringLiteral("Codigo E1 E2 E3 E4 D1:date D2 D3 D4:date D5:amount D6 D7:amount D20"))
        .key(QStringLiteral("Codigo"), 7)
        .index(QStringLiteral("E1 D4"));
    // The cost-centre tree: main groups, and the cost centres (A2) under a group (A1).
    s.table(QStringLiteral("CG_A1")).cols(QStringLiteral("A1"));
    s.table(QStringLiteral("GRUPO_A1")).cols(QStringLiteral("A1 A2")).index(QStringLiteral("A2"));
    // The day of every bill entered on the bill form.
    s.table(QStringLiteral("dt_Dt")).cols(QStringLiteral("Dt:date"));
    // The names the bill form offers as counterparts (their owner declares the rest).
    s.table(QStringLiteral("FORNEX_CLI")).cols(QStringLiteral("a2"));
    s.table(QStringLiteral("TRAN_cli")).cols(QStringLiteral("a2"));

    // Report staging: the day print of the cash book, the cash reports of a period
    // and the bank statement.
    s.scratch(QStringLiteral("Rela2cx_Rela2"))
        .cols(QStringLiteral("CODIGO A1 hora A2 A3 A4 A6 NOME SALDO limi DE CR L"));
    s.scratch(QStringLiteral("Rela2_Rela2"))
        .cols(QStringLiteral("CODIGO A1 A2 A3 A4 A6 DI DF NOME SALDO DE CR L"));
    s.scratch(QStringLiteral("Rela5_Rela2"))
        .cols(QStringLiteral("CODIGO E2 E3 E4 D1 D2 D3 D4 DOC NOME D6 D12 CC DD LIMI SL D10 D11 DI DF"));
}
