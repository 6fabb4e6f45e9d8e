#pragma once
// Entries and exits of one product group, or of all groups, in a period. The
// entry reports copy movement lines into Rele_Rele; the exit reports copy the
// exit file SAIDA_SAIDA into RelaE_ESTO.
//
// Widget-free: the form ENGRU calls it and tests drive it directly.

#include <QDate>
#include <QString>
#include <QStringList>

class Db;

namespace GroupMovementReports {

inline const QString entryByGroup = QStringLiteral("RELATÓRIO DE ENTRADA POR GRUPO.");
inline const QString entryAllGroups = QStringLiteral("RELATÓRIO DE ENTRADA POR GRUPO GERAL.");
inline const QString exitByGroup = QStringLiteral("RELATÓRIO DE SAÍDA POR GRUPO.");
inline const QString exitAllGroups = QStringLiteral("RELATÓRIO DE SAÍDA POR GRUPO GERAL.");

// The template of a report title; "" for any other title.
QString templateOf(const QString &title);
// The staging table a report fills.
QString stagingTableOf(const QString &title);
bool needsGroup(const QString &title);
// The heading an entry report writes into RELA; "" for the exit reports.
QString headingOf(const QString &title);
bool isEntry(const QString &title);

// Empties the report's staging table and fills it with the lines that have a
// group, lie in the period (both days included) and, for a one-group report,
// belong to `group` exactly. Throws DbError.
void stage(Db &db, const QString &title, const QString &group, const QDate &from, const QDate &to);

} // namespace GroupMovementReports
