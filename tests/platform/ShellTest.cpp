// The real shell with the desktop's opener stood in for by a script of the test:
// an opening that cannot begin is told at once, one the opener ends without
// doing is told when it ends, and a caller that tells in its own words hears
// nothing.
#include "platform/Shell.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ShellTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_recording = Shell::install(nullptr);  // the real shell
        m_path = qgetenv("PATH");
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        Shell::install(std::move(m_recording));
        AppTest::TearDown();
    }

    // An xdg-open that ends with `code` (0: opened; 3: no program for it) stands first on the path.
    void openerEndsWith(int code)
    {
        const QString opener = m_bin.filePath(QStringLiteral("xdg-open"));
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(code).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_bin.path().toUtf8() + ':' + m_path);
    }

    // Lets the opener end (a late message would show by then).
    void settle() { QTest::qWait(300); }

    QTemporaryDir m_bin;
    QByteArray m_path;
    std::unique_ptr<Shell::Service> m_recording;
};

TEST_F(ShellTest, AnOpeningThatCannotBeDoneIsToldNamingWhatWasToBeOpened)
{
    const QString page = QStringLiteral("https://www.tolvane.com.br/videoaulas");
    const QString missingFolder = QDir(folder()).filePath(QStringLiteral("Backup/2025-03-15"));
    const QString missingFile = QDir(folder()).filePath(QStringLiteral("TERMO.doc"));
    const QString missingProgram = QDir(folder()).filePath(QStringLiteral("Sokrel.exe"));

    // The desktop has no program for the page: told once its opener has ended.
    openerEndsWith(3);
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_TRUE(Shell::openUrl(page));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs->messages().isEmpty(); }, 10000));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Não foi possível abrir a página %1.").arg(page)});

    // What is not there cannot begin to open: told at once.
    dialogs->clear();
    for (int box = 0; box < 3; ++box) dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(Shell::openFolder(missingFolder));
    EXPECT_FALSE(Shell::openFile(missingFile));
    EXPECT_FALSE(Shell::startProgram(missingProgram));
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Não foi possível abrir a pasta %1.").arg(missingFolder),
                                                QStringLiteral("Não foi possível abrir o arquivo %1.").arg(missingFile),
                                                QStringLiteral("Não foi possível abrir o programa %1.").arg(missingProgram)}));

    // A caller that tells the failure itself hears nothing, early or late.
    dialogs->clear();
    EXPECT_TRUE(Shell::openUrl(page, Shell::Failure::Quiet));
    EXPECT_FALSE(Shell::openFile(missingFile, Shell::Failure::Quiet));
    settle();
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(ShellTest, AnOpeningTheDesktopDoesSaysNothing)
{
    openerEndsWith(0);
    const QString file = QDir(folder()).filePath(QStringLiteral("TERMO.doc"));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    EXPECT_TRUE(Shell::openUrl(QStringLiteral("https://www.tolvane.com.br")));
    EXPECT_TRUE(Shell::openFolder(folder()));
    EXPECT_TRUE(Shell::openFile(file));
    settle();
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

} // namespace
