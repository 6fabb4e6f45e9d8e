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
    // The shipping label: the one row of the last print.
    s.scratch(QStringLiteral("ETI_ETI")).cols(QStringLiteral("R1 R2 R3 R4 R9 R10"));
}
