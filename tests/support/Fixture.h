#pragma once
// The fixture every test starts from: a fresh temporary program folder with its
// own database, the Dialogs and Shell doubles installed, the clock fixed and
// App::quit recorded, and the printer replaced by a recording double.

#include "core/Grids.h"
#include "core/ResultGrid.h"
#include "data/Db.h"
#include "support/RecordingPrinter.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>

class QComboBox;
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Db &db() { return Db::main(); }
    QString folder() const { return m_folder.path(); }
    // Inserts one row (values as entry-box texts or values).
    void insert(const QString &table, const Fields &fields) { db().insert(table, fields); }
    int count(const QString &table, const QString &where = {}, const Params &params = {});
    // The first column of the rows `sql` selects: as texts, or as amounts each
    // written as its plain figure ("87,49", "0,5").
    QStringList storedTexts(const QString &sql, const Params &params = {});
    QStringList storedAmounts(const QString &sql, const Params &params = {});
    // Amounts as a screen shows them ("1.234,50", ",50"), each as its plain figure.
    static QStringList plainFigures(const QStringList &shown);
    // The user leaving a box, or entering it: the box's own focus event.
    static void leaveBox(QWidget *box);
    static void enterBox(QWidget *box);

    // A database of the test's own with `schema`, on the engine the suite runs on:
    // the file `fileName` of the program folder, or a new database of the test server.
    std::unique_ptr<Db> openOwnDatabase(const Schema &schema, const QString &fileName);

    // Another workstation of the shop (the server half of the suite): the program
    // opens from a second program folder of its own, whose config.ini names the
    // same server database; `settings` are written into that config.ini first.
    void openSecondWorkstation(const QList<QPair<QString, QVariant>> &settings = {});
    // Back to the first program folder and its database.
    void openFirstWorkstation();

    // Makes the database refuse `operation` ("INSERT", "UPDATE", "DELETE") on `table`,
    // for the rows matching `when` (SQL over NEW or OLD; empty: every row), on either engine.
    void refuseWrites(const QString &operation, const QString &table, const QString &when = {});

    // The next modal form shown through Modal::exec is handed to `action`
    // (which presses its buttons); the form then reports `result`.
    void onModal(std::function<void(QDialog &)> action, int result = 0);

    ScriptedDialogs *dialogs = nullptr;
    RecordingShell *shell = nullptr;
    RecordingPrinter *printer = nullptr;
    int quitCalls = 0;

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_secondFolder;
    QStringList m_serverDatabases;  // made on the test server, dropped at the end
    std::unique_ptr<Dialogs::Service> m_realDialogs;
    std::unique_ptr<Shell::Service> m_realShell;
    std::unique_ptr<ReportPrinter::Service> m_realPrinter;
};

// Texts in test failures read as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// Opens a drop-down list as the user does (F4) and closes it again: a box that
// asks the database as the user types then holds what fits its text.
void openList(QComboBox *box);

// Finds a child widget by objectName and type, failing the test when it is missing.
template <typename T> T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found) ADD_FAILURE() << "no child " << name.toStdString();
    return found;
}
