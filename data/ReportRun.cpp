/*
 * Turns a set of stored report settings into rows, pages and output. The chained setters only
 * record what they are given; names are checked and rows are read when exec() runs. exec() wraps
 * run(), which calls readRows(), which takes its statement from sourceSql(), and then run() picks
 * the template, builds the document and delivers it. Rows, document and chosen destination stay in
 * the object until the next run replaces them. The staging class at the end fills the tables that
 * a staging run reads.
 */
#include "data/ReportRun.h"

#include "platform/Dialogs.h"
#include "platform/ReportSpreadsheet.h"

#include <QDebug>

ReportRun::ReportRun(const QString &templateName, Db &db) : m_db(db), m_templateName(templateName) {}

// fromStaging() and fromTable() write the same two fields, so the later call wins; conditions and
// sort columns already collected stay in force.
ReportRun &ReportRun::fromStaging(const QString &table)
{
    m_table = table;
    m_staging = true;
    return *this;
}

ReportRun &ReportRun::fromTable(const QString &table)
{
    m_table = table;
    m_staging = false;
    return *this;
}

// Conditions add up and are joined with AND, whereas a second orderBy() replaces the first.
ReportRun &ReportRun::where(const QString &column, Op op, const QVariant &value)
{
    m_conditions << Condition{column, op, value};
    return *this;
}

ReportRun &ReportRun::orderBy(const QStringList &columns)
{
    m_orderBy = columns;
    return *this;
}

ReportRun &ReportRun::value(const QString &name, const QString &text)
{
    m_values.set(name, text);
    return *this;
}

ReportRun &ReportRun::margins(const Margins &twips)
{
    m_margins = twips;
    return *this;
}

ReportRun &ReportRun::to(ReportDestination destination, const QString &path)
{
    m_destination = destination;
    m_path = path;
    return *this;
}

// With a template given here run() does not load one by name, but the report name still becomes
// the document title.
ReportRun &ReportRun::withTemplate(const ReportTemplate &tpl)
{
    m_template = tpl;
    return *this;
}

// Table and column names cannot be bound as parameters, so each is looked up in the schema and its
// declared spelling is quoted into the text; an undeclared name throws. A condition on e30 with
// Op::Less and 5 becomes the quoted E30, then "< ?", with 5 appended to params.
QString ReportRun::sourceSql(Params &params) const
{
    const TableDef *table = m_db.schema().find(m_table);
    if (!table) throw DbError(QStringLiteral("Tabela de relatório desconhecida: %1").arg(m_table));
    if (m_staging && !table->scratch)
        throw DbError(QStringLiteral("%1 não é uma tabela de relatório").arg(m_table));
    auto column = [&](const QString &name) {
        if (!table->column(name)) throw DbError(QStringLiteral("Coluna %1 não existe em %2").arg(name, m_table));
        return Db::quote(table->column(name)->name);
    };
    // Indexed by the numeric value of Op, so both lists must keep the same order: LessOrEqual is 3
    // and picks "<=".
    static const char *const ops[] = {"=", "<>", "<", "<=", ">", ">="};
    QStringList conditions;
    for (const Condition &c : m_conditions) {
        conditions << column(c.column) + QLatin1Char(' ') + QLatin1String(ops[int(c.op)]) + QStringLiteral(" ?");
        params << c.value;
    }
    QString sql = QStringLiteral("SELECT * FROM ") + Db::quote(table->name);
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString &c : m_orderBy) order << column(c);
    // SQL promises no order without ORDER BY; rowid gives staging rows back in the order they were
    // inserted. A live table without orderBy() is left unsorted.
    if (order.isEmpty() && m_staging) order << QStringLiteral("rowid");
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return sql;
}

void ReportRun::readRows()
{
    Params params;
    const QString sql = sourceSql(params);
    Cursor cursor = m_db.stream(sql, params);
    m_data = ReportData();
    const int columns = cursor.columnCount();
    for (int i = 0; i < columns; ++i) m_data.columns << cursor.columnName(i);
    while (cursor.next()) {
        QStringList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << cursor.text(i);
        m_data.rows << row;
    }
}

bool ReportRun::run()
{
    // Rows come first, so an undeclared name or a failing query ends the run before the user is
    // asked anything.
    readRows();
    // The answer goes to m_used and m_destination stays Ask, so another exec() asks again.
    m_used = m_destination == ReportDestination::Ask ? ReportOutput::askPreviewOrPrint() : m_destination;
    ReportOutput::restorePointer();
    const ReportTemplate tpl = m_template ? *m_template : ReportTemplate::load(m_templateName);
    MarginOverride margins;
    // Only margins that were set are converted; 720 twips become 720 * 25.4 / 1440 = 12.7 mm.
    if (m_margins.left) margins.left = twipsToMm(*m_margins.left);
    if (m_margins.top) margins.top = twipsToMm(*m_margins.top);
    if (m_margins.right) margins.right = twipsToMm(*m_margins.right);
    if (m_margins.bottom) margins.bottom = twipsToMm(*m_margins.bottom);

    m_document = ReportDocument();
    m_document.title = m_templateName;
    const ReportData &data = m_data;
    // Captured by copy because the function is kept in m_document after the local tpl is gone.
    m_document.spreadsheet = [tpl, data](const QString &path) { return ReportSpreadsheet::write(tpl, data, path); };
    // A spreadsheet file is written from the rows, so layout is skipped and pages() is empty after
    // such a run.
    if (m_used != ReportDestination::SpreadsheetFile)
        m_document.pages = ReportEngine::layout(tpl, m_data, m_values, margins);
    return ReportOutput::deliver(m_document, m_used, m_path);
}

bool ReportRun::exec()
{
    bool ok = false;
    std::optional<QString> templateProblem;
    try {
        ok = run();
    } catch (const ReportError &e) {
        templateProblem = e.message();
    } catch (const DbError &e) {
        qWarning().noquote() << e.message();
    }
    if (!ok) {
        // readRows() can throw before run() reaches its own call, so the pointer is restored here
        // before a box opens.
        ReportOutput::restorePointer();
        // A screen's own failure box covers every failure; otherwise a missing or
        // damaged template says so in its own words (it names the file): the
        // printer is not to blame.
        if (m_failure) Dialogs::service().message(*m_failure);
        else if (templateProblem) Dialogs::warn(*templateProblem);
        else Dialogs::show(ReportOutput::failureMessage());
    }
    return ok;
}

ReportRun &ReportRun::onFailure(const Dialogs::Message &message)
{
    m_failure = message;
    return *this;
}

// The scratch test keeps clear() from emptying a main table. The declared spelling is stored, so
// name() may differ from the argument in letter case.
ReportStagingTable::ReportStagingTable(const QString &table, Db &db) : m_db(db)
{
    const TableDef *def = db.schema().find(table);
    if (!def || !def->scratch) throw DbError(QStringLiteral("%1 não é uma tabela de relatório").arg(table));
    m_table = def->name;
}

void ReportStagingTable::clear() { m_db.execute(QStringLiteral("DELETE FROM ") + Db::quote(m_table)); }

void ReportStagingTable::add(const Fields &row) { m_db.insert(m_table, row); }

int ReportStagingTable::count() const
{
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Db::quote(m_table)).toInt();
}
