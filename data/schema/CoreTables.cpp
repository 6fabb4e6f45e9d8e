// Tables of the application core: users and permissions, the company record,
// settings and the one-column option lists.
#include "data/Schema.h"

void declareCoreTables(Schema &s)
{
    // The shop's own record: a single row; name, phone and CNPJ enciphered.
    s.table(QStringLiteral("c15_C15"))
        .cols(QStringLiteral("nome fone cnpj FAX END BAIRRO CIDADE UF cep email ie comp f5 f4 C1 C2 C3 C4 C5 "
                             "cor f1 f2 f3 f6 f7 vr ID x10 x2 F8 x9"));
    // Employees, who are also the program's users.
    s.table(QStringLiteral("SALA_SALA"))
        .cols(QStringLiteral("X1 X2 X3 X4 X5 X6 X7 X8 X9:number X10:date X11:amount X12 X13 X14 X15 X16 X17 X18 "
                             "X19 X20 X21"))
        .key(QStringLiteral("X1"), 4)
        .index(QStringLiteral("X2"));
    // Permissions: one row per user and list row; a2 keeps the password hash.
    s.table(QStringLiteral("a5us_a1")).cols(QStringLiteral("a1 a2 A4 A5")).index(QStringLiteral("a1"));

    // The one-column option lists: one option per row in A1, always listed in A1 order.
    for (const char *file : {"C2", "C3", "C4", "C6", "C7", "C8", "C12", "C13", "C14", "C16", "C18", "C18x", "C22",
                             "C23", "C24"})
        s.table(QLatin1String(file) + QStringLiteral("_A1")).cols(QStringLiteral("A1"));
    // Payment-form names of the form PG, padded with blanks to 16 characters.
    s.table(QStringLiteral("PG_PG")).cols(QStringLiteral("PG"));
    // Payment forms: k1 is the name; k2/k3 percentages; k4/k5 three-digit texts ("001").
    s.table(QStringLiteral("venpg_venpg"))
        .cols(QStringLiteral("k1 k2:number k3:number k4 k5 k6 k7 k8 Cd"))
        .index(QStringLiteral("k1"));
    // Cost centres (main group A1, cost centre A2); the payment forms offer the names.
    s.table(QStringLiteral("GRUPO_A1")).cols(QStringLiteral("A1 A2"));
    // Captions of the 18 contract item fields: a single row.
    s.table(QStringLiteral("contrainfo_A1"))
        .cols(QStringLiteral("A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A18"));
    // The dollar rate in reais: a single row.
    s.table(QStringLiteral("DOLAR_A1")).cols(QStringLiteral("A1:number"));
    // The layout choice, "1" or "2": a single row.
    s.table(QStringLiteral("lay_lay")).cols(QStringLiteral("lay"));
    // Texts printed on service orders (A1, A2) and on the sale coupon (A3): the row CODIGO "1".
    s.table(QStringLiteral("C17_C17")).cols(QStringLiteral("CODIGO A1 A2 A3"));
    // E-mail subjects and their texts.
    s.table(QStringLiteral("EMAIL_email")).cols(QStringLiteral("A1 A2"));
    // Agenda positions (the agenda's groups and events live beside it).
    s.table(QStringLiteral("AGE1_AGE")).cols(QStringLiteral("AGE"));
    // The backup reminder: the date of the next reminder in the first row by conta.
    s.table(QStringLiteral("backup_a1")).cols(QStringLiteral("conta data:date"));
    // The documents the purge deletes by date (their owners declare the rest).
    s.table(QStringLiteral("TLPED_TLPED")).cols(QStringLiteral("DATA:date"));
    s.table(QStringLiteral("PEDIDO_PEDIDO")).cols(QStringLiteral("A3:date"));
    s.table(QStringLiteral("OS_OS")).cols(QStringLiteral("o2:date"));
    s.table(QStringLiteral("OS2_OS2")).cols(QStringLiteral("o2:date"));
    // The tables the company form's wipe empties (their owners declare the rest).
    s.table(QStringLiteral("Caixa_CADA")).cols(QStringLiteral("codigo"));
    s.table(QStringLiteral("Esto_ESTO")).cols(QStringLiteral("CODIGO"));
    s.table(QStringLiteral("Contas_CADA")).cols(QStringLiteral("CODIGO"));
    s.table(QStringLiteral("C50_C50")).cols(QStringLiteral("numero"));
    s.table(QStringLiteral("TLORCA_TLPED")).cols(QStringLiteral("CODIGO"));
    s.table(QStringLiteral("ORCA_PEDIDO")).cols(QStringLiteral("A3:date"));
    s.table(QStringLiteral("RECI_RECI")).cols(QStringLiteral("CODIGO"));
    // Settings of the shop kept with its data, the same on every workstation (data/SharedSettings).
    s.table(QStringLiteral("Shop_Settings")).cols(QStringLiteral("Name Value")).index(QStringLiteral("Name"), true);
    // The web-shop settings; X3 (the site database password) is kept sealed.
    s.table(QStringLiteral("A2_A2")).cols(QStringLiteral("A1 A2 A3 A4 A7 A8 X1 X2 X3 X4"));
}
