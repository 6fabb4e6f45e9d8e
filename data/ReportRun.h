#pragma once
// Running a report: a template by name, the rows it prints (a staging table of
// this program run, or a live table with filters given as data), named values,
// optional margins and a destination.
//
//   ReportRun run(QStringLiteral("R4"));
//   run.fromStaging(QStringLiteral("Rela_Rela"));
//   run.exec();   // asks "Deseja visualizar a impressão?", previews or prints
//
// Values reach the template only as data: a filter value is a bound parameter and
// a named value is printed as it is, so no typed text can change what a report selects.

#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/ReportEngine.h"
#include "platform/ReportOutput.h"

#include <QString>
#include <QVariant>

class ReportRun {
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    struct Condition {
        QString column;
        Op op = Op::Equal;
        QVariant value;  // bound as it is: a QDate as a date, a QString as text
    };
    // Margins in twips (1/1440 inch), the unit the label settings keep.
    struct Margins {
        std::optional<int> left, top, right, bottom;
    };

    explicit ReportRun(const QString &templateName, Db &db = Db::main());

    // The rows of a staging table, in the order they were added (or `orderBy`).
    ReportRun &fromStaging(const QString &table);
    // The rows of a live table that meet every condition.
    ReportRun &fromTable(const QString &table);
    ReportRun &where(const QString &column, Op op, const QVariant &value);
    ReportRun &orderBy(const QStringList &columns);
    ReportRun &value(const QString &name, const QString &text);
    ReportRun &margins(const Margins &twips);
    // Where the pages go; the default asks preview-or-print. `path` for the file destinations.
    ReportRun &to(ReportDestination destination, const QString &path = {});
    // Uses this template instead of loading the named one.
    ReportRun &withTemplate(const ReportTemplate &tpl);

    // The box shown when the run fails, for a screen that has its own. By default
    // a template that is missing or damaged shows its own message, and any other
    // failure "Operação não realizada. Verifique a impressora.".
    ReportRun &onFailure(const Dialogs::Message &message);

    // Runs the report. On failure (template, data, printer) shows the failure box
    // and returns false.
    bool exec();

    // The rows read and the pages built by the last exec().
    const ReportData &data() const { return m_data; }
    const PageModel &pages() const { return m_document.pages; }
    ReportDestination destinationUsed() const { return m_used; }

    static double twipsToMm(int twips) { return twips * 25.4 / 1440.0; }

private:
    // The statement that selects the rows (its parameters go to `params`).
    QString sourceSql(Params &params) const;
    void readRows();
    bool run();

    Db &m_db;
    QString m_templateName;
    std::optional<ReportTemplate> m_template;
    QString m_table;
    bool m_staging = false;
    QList<Condition> m_conditions;
    QStringList m_orderBy;
    ReportValues m_values;
    std::optional<Dialogs::Message> m_failure;
    Margins m_margins;
    ReportDestination m_destination = ReportDestination::Ask;
    ReportDestination m_used = ReportDestination::Ask;
    QString m_path;
    ReportData m_data;
    ReportDocument m_document;
};

// A staging table of this program run (a TEMP table): emptied and refilled by each
// report that prints from it, so two workstations never mix their rows.
class ReportStagingTable {
public:
    // Throws DbError when `table` is not a declared staging table.
    explicit ReportStagingTable(const QString &table, Db &db = Db::main());
    const QString &name() const { return m_table; }
    // Deletes every row.
    void clear();
    // Adds one row; columns not named stay NULL.
    void add(const Fields &row);
    int count() const;

private:
    Db &m_db;
    QString m_table;
};
