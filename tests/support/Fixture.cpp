/*
 * Builds and clears away the surroundings one test runs in. SetUp points the program at a
 * temporary folder, swaps in the dialog, shell and printer doubles, fixes the clock and the date
 * formats, and opens the main database last, once its folder and server setting are in place. The
 * helpers then work on that database through db(), or feed Qt events to widgets as a user would.
 * Databases made on the test server are noted in m_serverDatabases, which TearDown drops after
 * closing the main one.
 */
#include "support/Fixture.h"

#include "core/Forms.h"
#include "core/Session.h"
#include "data/DbServer.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QDialog>
#include <QDir>
#include <QTest>

void AppTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    ProgramFolder::setPath(m_folder.path());
    qputenv("TOLVANE_SECRET_KEY", QDir(m_folder.path()).filePath(QStringLiteral(".secret.key")).toUtf8());
    qputenv("TOLVANE_USER_SETTINGS", QDir(m_folder.path()).filePath(QStringLiteral(".user.ini")).toUtf8());
    auto scripted = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty; tests queue
    // answers through it.
    dialogs = scripted.get();
    m_realDialogs = Dialogs::install(std::move(scripted));
    auto recording = std::make_unique<RecordingShell>();
    shell = recording.get();
    m_realShell = Shell::install(std::move(recording));
    auto recordingPrinter = std::make_unique<RecordingPrinter>();
    printer = recordingPrinter.get();
    m_realPrinter = ReportPrinter::install(std::move(recordingPrinter));
    Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
    Locale::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    Locale::setLongDateFormat(QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
    App::resetQuitting();
    App::setQuitHandler([this] { ++quitCalls; });
    Modal::setDriver(nullptr);
    // On the test server the program folder points at a fresh database of its own.
    if (TestServer::active()) {
        m_serverDatabases << TestServer::newProgramDatabase();
        Settings::setValue(QStringLiteral("Database/Server"), m_serverDatabases.first());
    }
    Db::openMain();
}

std::unique_ptr<Db> AppTest::openOwnDatabase(const Schema &schema, const QString &fileName)
{
    if (!TestServer::active()) return std::make_unique<Db>(QDir(folder()).filePath(fileName), schema);
    // Noted before it is opened, so TearDown drops it even if opening throws.
    m_serverDatabases << TestServer::newEmptyDatabase();
    return std::make_unique<Db>(DbServer{m_serverDatabases.last(), {}}, schema);
}

void AppTest::openSecondWorkstation(const QList<QPair<QString, QVariant>> &settings)
{
    // Read before the folder changes: after setPath, Settings works on the second folder, which
    // need not name the server yet.
    const QString server = Settings::text(QStringLiteral("Database/Server"));
    Db::closeMain();
    ProgramFolder::setPath(m_secondFolder.path());
    Settings::setValue(QStringLiteral("Database/Server"), server);
    // Written after the server entry, so a caller that passes Database/Server itself overrides the
    // copied value.
    for (const auto &[key, value] : settings) Settings::setValue(key, value);
    Db::openMain();
}

void AppTest::openFirstWorkstation()
{
    Db::closeMain();
    ProgramFolder::setPath(m_folder.path());
    Db::openMain();
}

void AppTest::TearDown()
{
    // No form or session of one case leaks into the next.
    Forms::unloadAll();
    Session::current() = Session();
    Db::closeMain();
    for (const QString &database : std::as_const(m_serverDatabases)) TestServer::drop(database);
    m_serverDatabases.clear();
    Modal::setDriver(nullptr);
    App::setQuitHandler(nullptr);
    App::resetQuitting();
    Clock::setFixed({});
    // Checked while the double is still installed. The null test matters when SetUp stopped at its
    // ASSERT: googletest then skips the test body but still runs TearDown.
    if (dialogs && dialogs->pending()) ADD_FAILURE() << "a queued dialog answer was never used";
    Dialogs::install(nullptr);
    Shell::install(nullptr);
    ReportPrinter::install(nullptr);
    printer = nullptr;
    dialogs = nullptr;
    shell = nullptr;
    ProgramFolder::setPath({});
}

void openList(QComboBox *box)
{
    QTest::keyClick(box, Qt::Key_F4);
    box->hidePopup();
}

void AppTest::refuseWrites(const QString &operation, const QString &table, const QString &when)
{
    // The counter runs on across calls, giving refuse_1, refuse_2 and so on, so one test can
    // refuse several operations on the same table.
    static int triggers = 0;
    const QString name = QStringLiteral("refuse_%1").arg(++triggers);
    if (TestServer::active()) {
        db().execute(QStringLiteral("CREATE OR REPLACE FUNCTION tolvane_refuse() RETURNS trigger LANGUAGE plpgsql "
                                    "AS $f$ BEGIN RAISE EXCEPTION 'recusado pelo teste'; END $f$"));
        // PostgreSQL wants the condition in parentheses, SQLite does not. One arg() call fills in
        // the four texts together, so a "%1" inside `when` is left alone.
        db().execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION tolvane_refuse()")
                         .arg(name, operation, Db::quote(table), when.isEmpty() ? QString() : QStringLiteral("WHEN (%1)").arg(when)));
    } else {
        // A TEMP trigger belongs to this connection and goes when it closes; the database file is
        // unchanged, and another connection can still write.
        db().execute(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'recusado pelo teste'); END")
                         .arg(name, operation, Db::quote(table), when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
    }
}

int AppTest::count(const QString &table, const QString &where, const Params &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + Db::quote(table);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return db().scalar(sql, params).toInt();
}

QStringList AppTest::storedTexts(const QString &sql, const Params &params)
{
    QStringList texts;
    for (RecordSet rs = db().query(sql, params); !rs.eof(); rs.moveNext()) texts << rs.text(0);
    return texts;
}

QStringList AppTest::storedAmounts(const QString &sql, const Params &params)
{
    QStringList figures;
    for (RecordSet rs = db().query(sql, params); !rs.eof(); rs.moveNext())
        figures << rs.money(rs.columnName(0)).format(MoneyLayout::Plain);
    return figures;
}

QStringList AppTest::plainFigures(const QStringList &shown)
{
    QStringList figures;
    // Text that does not parse becomes a default Money, so the result keeps the length and order
    // of `shown`.
    for (const QString &text : shown) figures << Money::parse(text).value_or(Money()).format(MoneyLayout::Plain);
    return figures;
}

void AppTest::leaveBox(QWidget *box)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

void AppTest::enterBox(QWidget *box)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

void AppTest::onModal(std::function<void(QDialog &)> action, int result)
{
    Modal::setDriver([this, action, result](QDialog &dialog) {
        Modal::setDriver(nullptr);
        action(dialog);
        // The action's own outcome wins: if it accepted the dialog, result() is 1 and that is
        // returned. Zero covers both a rejected dialog and one the action left open, and then
        // `result` is used.
        return dialog.result() != 0 ? dialog.result() : result;
    });
}
