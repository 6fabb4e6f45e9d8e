/*
 * Maps a report title to its template, heading and staging table, and copies the matching lines
 * into that table. The title is the key throughout: stage asks isEntry and needsGroup which source
 * table, date column and filter apply, then streams the source rows and adds them one at a time.
 * Entry lines change column names on the way, while exit lines keep theirs.
 */
#include "products/GroupMovementReports.h"

#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"

namespace GroupMovementReports {

QString templateOf(const QString &title)
{
    // The whole title has to match, including its final full stop; any other text gives an empty
    // name.
    if (title == entryByGroup) return QStringLiteral("E20");
    if (title == entryAllGroups) return QStringLiteral("E20X");
    if (title == exitByGroup) return QStringLiteral("PP1");
    if (title == exitAllGroups) return QStringLiteral("PP1X");
    return {};
}

QString headingOf(const QString &title)
{
    if (title == entryByGroup) return entryByGroup;
    // Differs from the title itself, which has GRUPO in the singular.
    if (title == entryAllGroups) return QStringLiteral("RELATÓRIO DE ENTRADA POR GRUPOS GERAL.");
    return {};
}

bool isEntry(const QString &title) { return title == entryByGroup || title == entryAllGroups; }
bool needsGroup(const QString &title) { return title == entryByGroup || title == exitByGroup; }
// Every title that is not an entry counts as an exit here, even an unknown one.
QString stagingTableOf(const QString &title) { return isEntry(title) ? QStringLiteral("Rele_Rele") : QStringLiteral("RelaE_ESTO"); }

void stage(Db &db, const QString &title, const QString &group, const QDate &from, const QDate &to)
{
    ReportStagingTable staging(stagingTableOf(title), db);
    staging.clear();
    const QString di = Values::dateText(from), df = Values::dateText(to);
    const bool entry = isEntry(title);
    const QString dateColumn = entry ? QStringLiteral("A4") : QStringLiteral("DATA");
    // A line without a group is never listed.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE \"GRUPO\" <> '' AND \"%2\" >= ? AND \"%2\" <= ?")
                      .arg(entry ? QStringLiteral("\"Movi_MOVI\"") : QStringLiteral("\"SAIDA_SAIDA\""), dateColumn);
    // The values follow the order of the question marks: start, end, then the group when one is
    // asked for.
    Params params{from, to};
    if (needsGroup(title)) {
        // The binary collation makes upper and lower case count as different, whatever collation
        // the column has.
        sql += QStringLiteral(" AND \"GRUPO\" = ? COLLATE BINARY");
        params << group;
    }
    sql += entry ? QStringLiteral(" ORDER BY \"GRUPO\"") : QStringLiteral(" ORDER BY \"CODIGO\"");

    Cursor cursor = db.stream(sql, params);
    while (cursor.next()) {
        Fields row{{QStringLiteral("DI"), di}, {QStringLiteral("DF"), df}};
        if (entry) {
            // Source and target names do not line up: source A2 ends in A4, while source A6 goes
            // into A2. Renaming by matching names would mix up the columns.
            row << qMakePair(QStringLiteral("a1"), QVariant(title == entryByGroup ? group : cursor.text(QStringLiteral("GRUPO"))))
                << qMakePair(QStringLiteral("RELA"), QVariant(headingOf(title)))
                << qMakePair(QStringLiteral("QTDA"), QVariant(cursor.text(QStringLiteral("A5"))))
                << qMakePair(QStringLiteral("A2"), QVariant(cursor.text(QStringLiteral("A6"))))
                << qMakePair(QStringLiteral("A3"), QVariant(cursor.text(QStringLiteral("A7"))))
                << qMakePair(QStringLiteral("VLUNIT"), QVariant(cursor.text(QStringLiteral("A8"))))
                << qMakePair(QStringLiteral("A4"), QVariant(cursor.text(QStringLiteral("A2"))));
        } else {
            for (const char *column : {"CODIGO", "DATA", "QTDA", "COD", "PRODUTO", "VENDA", "CUSTO", "RETORNO", "GRUPO"})
                row << qMakePair(QString::fromLatin1(column), QVariant(cursor.text(QString::fromLatin1(column))));
        }
        staging.add(row);
    }
}

} // namespace GroupMovementReports
