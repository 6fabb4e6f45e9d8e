#pragma once
// The printed cash book: the day print and the reports of a period in five
// variants, staged into their scratch tables for the report templates.

#include "data/Money.h"

#include <QDate>
#include <QString>

class Db;

namespace CashReports {
inline const QString Complete = QStringLiteral("COMPLETO");
inline const QString DebitsOnly = QStringLiteral("SOMENTE DÉBITOS");
inline const QString CreditsOnly = QStringLiteral("SOMENTE CRÉDITOS");
inline const QString ByCostCentre = QStringLiteral("POR CENTRO DE CUSTOS");
inline const QString GroupedByCostCentre = QStringLiteral("AGRUPADO - CENTRO DE CUSTOS");
QStringList variants();

// Stages the lines of `date` into Rela2cx_Rela2 for the template "cximpe", with
// the balance shown on the cash book and the company name.
void stageDay(Db &db, const QDate &date, Money balance, const QString &company);

// Stages the lines of the period the variant takes into Rela2_Rela2 and returns
// the template to run ("R5", "PLA" or "plano"). `costCentre` is the one chosen on
// the cash book (for "POR CENTRO DE CUSTOS"), `balance` the balance at the period's end.
QString stagePeriod(Db &db, const QString &variant, const QDate &from, const QDate &to, const QString &costCentre,
                    Money balance);
} // namespace CashReports
