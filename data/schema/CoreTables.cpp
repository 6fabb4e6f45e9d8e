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
    // The web-shop settings; X3 (the site database password) is kept sealed.
    s.table(QStringLiteral("A2_A2")).cols(QStringLiteral("A1 A2 A3 A4 A7 A8 X1 X2 X3 X4"));
}
