// Tables of the customers and agenda subsystem.
#include "data/Schema.h"

void declareCustomerTables(Schema &s)
{
    // Customers: every document refers to a customer by its name A1. The
    // duplicate check on the registry form looks customers up by name, nickname,
    // phones, CNPJ, CPF, state registration and first reference, so each of those
    // columns is indexed; the search by return date reads DR.
    s.table(QStringLiteral("Cada_CADA"))
        .cols(QStringLiteral("CODIGO A1 A2 A3:date A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A18 A19 A20 "
                             "A21 A22 A23 A24 A25 A26 A27 A28 A29 A30 A31:amount A32:amount A33 NOME A34:date "
                             "DR:date A35 A36 A37 A38 A39 A40 A41 A42 MEMO D1 D2 D3 D4:amount D5 D6 D7 D8 D9:date "
                             "D10 D11 D12:number D13:date D14 D15 D16 D17 D18"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("A1"))
        .index(QStringLiteral("A2"))
        .index(QStringLiteral("A4"))
        .index(QStringLiteral("A5"))
        .index(QStringLiteral("A23"))
        .index(QStringLiteral("A24"))
        .index(QStringLiteral("A25"))
        .index(QStringLiteral("A27"))
        .index(QStringLiteral("DR"));

    // Service contracts: one row per covered item, the contract header repeated on
    // every row; C2 is the contract number the user types, C9 the item's serial
    // number that the service orders look up. The item columns in the order the
    // form shows them: G1..G15, C9, G16, G17.
    s.table(QStringLiteral("CONTRA_CONTRA"))
        .cols(QStringLiteral("C1 C2 C3:date C4:date C5 C6:amount C7 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11 G12 G13 "
                             "G14 G15 C9 G16 G17"))
        .index(QStringLiteral("C2"))
        .index(QStringLiteral("C1"))
        .index(QStringLiteral("C9"));
    // Customer-service log: one logged call per row, key CODIGO (seven digits).
    s.table(QStringLiteral("ATE_CADA"))
        .cols(QStringLiteral("CODIGO A1 A2:date A3 A4 A5"))
        .key(QStringLiteral("CODIGO"), 7)
        .index(QStringLiteral("A1"));

    // The agenda: one appointment per row, key CODIGO of seven digits. USU is the user
    // who saved it last; rows written by the automatic scheduling, quotes and orders
    // leave it empty and belong to nobody.
    s.table(QStringLiteral("AGENDA_AGENDA"))
        .cols(QStringLiteral("CODIGO A1:date A2 A3 A4 A5 A6 A7 OB USU"))
        .key(QStringLiteral("CODIGO"), 7)
        .index(QStringLiteral("A1"));
    // The agenda's option lists: positions, groups and events, one option per row.
    for (const char *file : {"AGE1", "AGE2", "AGE3"})
        s.table(QLatin1String(file) + QStringLiteral("_AGE")).cols(QStringLiteral("AGE"));
    // Holidays of every year: A1 the day and month as "ddmm", A2 the name.
    s.table(QStringLiteral("AGE4_AGE")).cols(QStringLiteral("A1 A2")).index(QStringLiteral("A1"));
    // Reminders shared by every user: CD the number, A4 the date, A13 the text.
    s.table(QStringLiteral("lembra_lembra"))
        .cols(QStringLiteral("CD A4:date A13"))
        .key(QStringLiteral("CD"), 1)
        .index(QStringLiteral("A4"));
    // The last reminder number given: numbers are never given twice, also after the
    // highest reminder was deleted.
    s.table(QStringLiteral("lembra_ReminderCounter")).cols(QStringLiteral("last"));

    // The product columns the daily notices count by (their owner declares the rest).
    s.table(QStringLiteral("Esto_ESTO")).cols(QStringLiteral("E25:number E30:number"));

    // The sender's four lines of the shipping label: the form keeps them in the
    // first row (in A1 order).
    s.table(QStringLiteral("ETIQUE_ETIQUE")).cols(QStringLiteral("A1 A2 A3 A4"));
}
