/*
 * Runs the photo session cFTPSession, the folder client FTPClass and the Ftp class against a real
 * FTP server on the loopback address. The fixture starts a normal server for each test, and a test
 * that needs a fault restarts it with other options, such as cut uploads, stalls or endless data.
 * A session is filled by prepare(), given its file names, opened and then used. Results are read
 * from the disk on both sides, so a test sees what was really stored and not just what a call
 * returned. Where a message is expected, its answer is set before the call that shows it.
 */
#include "platform/Ftp.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "support/FtpServer.h"
#include "webshop/FTPClass.h"
#include "webshop/cFTPSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <sys/resource.h>

namespace {
// A repeating pattern of 251 values: 0, 7, 14 and so on for seed 7. As 251 is prime, a lost block
// of 4096 bytes shifts the rest by 80 places and shows in a comparison. Another seed gives other
// content, which tells an old file from a new one.
QByteArray bytes(int n, int seed = 7)
{
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(char(i * seed % 251));
    return b;
}
void writeFile(const QString &path, const QByteArray &data)
{
    // WriteOnly alone empties an existing file, so shorter data leaves no tail of the older
    // content.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
// The most memory the test program has held so far, in KB.
long peakKB()
{
    // On Linux this is a high-water mark in KB that does not fall when memory is freed, so callers
    // compare two readings instead of looking at one.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
// What an endless transfer may add to that peak: its cap and the program's own
// buffers. Under AddressSanitizer freed memory is held aside (up to 256 MB) to
// catch late uses, so the peak grows by that much more.
#if defined(__SANITIZE_ADDRESS__)
constexpr long transferAllowanceKB = (200 + 256) * 1024;
#else
// 204800 KB, four times the 50 MB at which a download is cut off.
constexpr long transferAllowanceKB = 200 * 1024;
#endif
QByteArray readFile(const QString &path)
{
    // A missing file must not look like an empty one: the upload of 0 bytes is compared with
    // bytes(0), which this text does not equal.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class FtpTest : public AppTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since start() already stores a setting.
        AppTest::SetUp();
        start(FtpServer::Options());
    }
    void TearDown() override
    {
        // The limit is static and would otherwise carry over from the stall test, which lowers it
        // to 2 seconds, into the tests that follow.
        Ftp::setTimeLimit(30);
        AppTest::TearDown();
    }
    // (Re)starts the loopback server; the program trusts its certificate.
    void start(const FtpServer::Options &options)
    {
        // Port, root folder and CA file are read from the new server, so after a restart the
        // served files must be written and the sessions prepared again.
        server = std::make_unique<FtpServer>(options);
        ASSERT_TRUE(server->running()) << "the loopback FTP server (python3-pyftpdlib, python3-openssl) did not start";
        QDir(server->root()).mkdir(QStringLiteral("fotos"));
        // Stored on each start, so a test that removed the setting has it back after a restart.
        Settings::setValue(QStringLiteral("Ftp/CaFile"), server->caFile());
    }
    QString served(const QString &name) const { return server->root() + QStringLiteral("/fotos/") + name; }
    // Hidden files are included so that a temporary file with a leading dot is noticed as well.
    QStringList servedNames() const { return QDir(server->root() + QStringLiteral("/fotos")).entryList(QDir::Files | QDir::Hidden); }
    // Fills in all that a session needs except the file names, which the test sets itself. A test
    // that wants a wrong value must set it after this call, as it would be overwritten here.
    void prepare(cFTPSession &s, bool passive = false)
    {
        s.FTPServer = QStringLiteral("127.0.0.1");
        s.Port = server->port();
        s.login = FtpServer::user();
        s.Password = FtpServer::password();
        s.LocalPath = folder();
        s.setFTPPath(QStringLiteral("fotos"));
        s.TIPO = 2;
        s.Passive = passive;
    }
    std::unique_ptr<FtpServer> server;
};

TEST_F(FtpTest, UploadOverTlsSendsEveryByteInBothModesAndUnderTheLocalNameWhenNoServerNameIsGiven)
{
    // An empty file, one of exactly 4096 bytes, one a single byte longer and one of several
    // blocks. Each is sent with Passive off and on, under names such as f40960.jpg and f40961.jpg,
    // which makes the 8 files counted at the end.
    for (const int size : {0, 4096, 4097, 10000}) {
        for (const bool passive : {false, true}) {
            const QString name = QStringLiteral("f%1%2.jpg").arg(size).arg(passive);
            writeFile(folder() + QLatin1Char('/') + name, bytes(size));
            cFTPSession s;
            prepare(s, passive);
            s.LocalFile = name;
            s.OpenFTP();
            ASSERT_TRUE(s.IsConnected());
            s.Upload();
            // FTPFile was left empty, and Upload() fills it from LocalFile.
            EXPECT_EQ(s.FTPFile, name);
            EXPECT_EQ(readFile(served(name)), bytes(size)) << size << passive;
        }
    }
    // Nothing but the photos is left on the server.
    EXPECT_EQ(servedNames().size(), 8);
}

TEST_F(FtpTest, PlainFtpOnlyWhenTheInstallationAllowsItAndAnUntrustedCertificateIsRefused)
{
    // Without the shop's CA file the self-signed server is not trusted.
    Settings::remove(QStringLiteral("Ftp/CaFile"));
    cFTPSession untrusted;
    prepare(untrusted);
    untrusted.OpenFTP();
    EXPECT_FALSE(untrusted.IsConnected());

    FtpServer::Options plain;
    plain.tls = false;
    // The restart also stores the CA file again, so the next refusal comes from the missing TLS
    // and not from the certificate.
    start(plain);
    cFTPSession refused;
    prepare(refused);
    refused.OpenFTP();
    EXPECT_FALSE(refused.IsConnected());  // the server offers no TLS: no login in clear

    // The only thing that differs from the refused session before: the same server now accepts the
    // login and the upload.
    Settings::setValue(QStringLiteral("Ftp/Plain"), QStringLiteral("true"));
    writeFile(folder() + QStringLiteral("/p.jpg"), bytes(100));
    cFTPSession allowed;
    prepare(allowed);
    allowed.LocalFile = QStringLiteral("p.jpg");
    allowed.OpenFTP();
    ASSERT_TRUE(allowed.IsConnected());
    allowed.Upload();
    EXPECT_EQ(readFile(served(QStringLiteral("p.jpg"))), bytes(100));
}

TEST_F(FtpTest, AnUploadCutOffMidwayKeepsTheOlderServerFileAndLeavesNoTemporaryFile)
{
    FtpServer::Options cutting;
    // 64 KB of the 8 MB sent below, so the connection breaks long before the upload is complete.
    cutting.cutUploadsAfter = 64 * 1024;
    start(cutting);
    // Seed 3 and 3000 bytes set the older file apart from the new one in both content and length.
    writeFile(served(QStringLiteral("p.jpg")), bytes(3000, 3));
    writeFile(folder() + QStringLiteral("/p.jpg"), bytes(8 * 1024 * 1024));
    cFTPSession s;
    prepare(s);
    s.LocalFile = QStringLiteral("p.jpg");
    s.OpenFTP();
    ASSERT_TRUE(s.IsConnected());
    dialogs->answer(Dialogs::Answer::Ok);
    s.Upload();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Um Erro ocorreu!"));
    EXPECT_EQ(readFile(served(QStringLiteral("p.jpg"))), bytes(3000, 3));
    // The whole list is compared, so a partial upload left under another name would fail the test.
    EXPECT_EQ(servedNames(), QStringList{QStringLiteral("p.jpg")});

    // The folder client keeps the older file the same way.
    FTPClass ftp;
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server->port()));
    ASSERT_TRUE(ftp.SetCurrentFolder(QStringLiteral("fotos")));
    // Overwriting is allowed by the last argument, so the failure comes from the cut and not from
    // the guard for existing files.
    EXPECT_FALSE(ftp.PutFile(folder() + QStringLiteral("/p.jpg"), QStringLiteral("p.jpg"), true));
    EXPECT_EQ(readFile(served(QStringLiteral("p.jpg"))), bytes(3000, 3));
    EXPECT_EQ(servedNames(), QStringList{QStringLiteral("p.jpg")});
}

TEST_F(FtpTest, AStalledDownloadEndsWithinItsLimitsAndTheNextSessionLogsIn)
{
    // Two seconds instead of the usual 30 keep the test short; the 8 seconds allowed below leave
    // room for more than one wait within a single download.
    Ftp::setTimeLimit(2);
    for (const FtpServer::Stall stall : {FtpServer::Stall::Reply, FtpServer::Stall::Data}) {
        SCOPED_TRACE(int(stall));
        FtpServer::Options options;
        options.stall = stall;
        start(options);
        writeFile(served(QStringLiteral("a.jpg")), bytes(8192));
        writeFile(folder() + QStringLiteral("/a.jpg"), bytes(100, 3));
        {
            cFTPSession s;
            prepare(s, true);
            s.FTPFile = QStringLiteral("a.jpg");
            s.OpenFTP();
            ASSERT_TRUE(s.IsConnected());
            QElapsedTimer clock;
            clock.start();
            dialogs->answer(Dialogs::Answer::Ok);
            s.Download();
            EXPECT_LT(clock.elapsed(), 8000);
            EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi possível ler o arquivo no servidor"));
            EXPECT_EQ(readFile(folder() + QStringLiteral("/a.jpg")), bytes(100, 3));  // the old local file stays
            // The same session goes on with a fresh connection.
            EXPECT_TRUE(s.Rename(QStringLiteral("b.jpg")));
        }
        // The rename above turned the served a.jpg into b.jpg. This upload puts a new a.jpg of 100
        // bytes beside it, and the folder client below relies on both names.
        cFTPSession next;
        prepare(next);
        next.LocalFile = QStringLiteral("a.jpg");
        next.OpenFTP();
        ASSERT_TRUE(next.IsConnected());
        next.Upload();
        EXPECT_EQ(readFile(served(QStringLiteral("a.jpg"))), bytes(100, 3));

        // The folder client's download keeps the old local file too.
        FTPClass ftp;
        ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server->port()));
        ASSERT_TRUE(ftp.SetCurrentFolder(QStringLiteral("fotos")));
        const QString local = folder() + QStringLiteral("/copia.jpg");
        writeFile(local, bytes(10, 5));
        // The file b.jpg exists and overwriting is allowed, so only the stall can make this fail.
        EXPECT_FALSE(ftp.GetFile(QStringLiteral("b.jpg"), local, true));
        EXPECT_EQ(readFile(local), bytes(10, 5));
        // The client must still be able to answer after its failed download.
        EXPECT_TRUE(ftp.FileExists(QStringLiteral("a.jpg")));
    }
}

TEST_F(FtpTest, TheCancelButtonOfALongTransferEndsIt)
{
    FtpServer::Options options;
    // With the data stalled, the download is sure to be still running when the button is pressed.
    options.stall = FtpServer::Stall::Data;
    start(options);
    writeFile(served(QStringLiteral("a.jpg")), bytes(8192));
    cFTPSession s;
    prepare(s, true);
    s.FTPFile = QStringLiteral("a.jpg");
    s.OpenFTP();
    ASSERT_TRUE(s.IsConnected());
    bool pressed = false;
    QTimer press;
    // Download() does not return until the transfer ends, so the press has to come from a timer
    // that fires while it waits. It repeats because the progress window may not be visible at the
    // first tick.
    press.setInterval(200);
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && w->objectName() == QLatin1String("FtpProgress") &&
                                                                    w->isVisible()) {
                EXPECT_EQ(progress->findChild<QPushButton *>()->text(), QStringLiteral("Cancelar"));
                progress->cancel();
                pressed = true;
            }
    });
    press.start();
    QElapsedTimer clock;
    clock.start();
    dialogs->answer(Dialogs::Answer::Ok);
    s.Download();
    EXPECT_TRUE(pressed);
    // Under the unchanged limit of 30 seconds, an end this early comes from the cancellation and
    // not from the time limit.
    EXPECT_LT(clock.elapsed(), 10000);  // well before the 30 s limit
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi possível ler o arquivo no servidor"));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/a.jpg")));
}

TEST_F(FtpTest, ACallMadeWhileAnotherRunsOnTheSameSessionIsRefusedAndLeavesItWhole)
{
    writeFile(served(QStringLiteral("a.jpg")), bytes(300000));
    Ftp ftp;
    ASSERT_TRUE(ftp.open(QStringLiteral("127.0.0.1"), server->port(), FtpServer::user(), FtpServer::password(), true));
    ASSERT_TRUE(ftp.changeFolder(QStringLiteral("fotos")));

    // What a second click on the window could start while the download runs.
    QList<bool> refused;
    QList<Ftp::Entry> entries;
    QByteArray other;
    // A timer of 0 ms fires once events are processed, which here happens inside the get() below.
    // Its lambda holds references, so the variables it fills are declared before it.
    QTimer::singleShot(0, [&] {
        refused << ftp.list(entries) << ftp.get(QStringLiteral("a.jpg"), other) << ftp.put("x", QStringLiteral("b.jpg"))
                << ftp.remove(QStringLiteral("a.jpg")) << ftp.rename(QStringLiteral("a.jpg"), QStringLiteral("c.jpg"))
                << ftp.makeFolder(QStringLiteral("d")) << ftp.changeFolder(QStringLiteral("/"))
                << ftp.open(QStringLiteral("127.0.0.1"), server->port(), FtpServer::user(), FtpServer::password(), true);
    });
    QByteArray data;
    EXPECT_TRUE(ftp.get(QStringLiteral("a.jpg"), data));
    EXPECT_EQ(data.size(), 300000);
    // Compared inside EXPECT_TRUE, so a failure does not print 300000 bytes.
    EXPECT_TRUE(data == bytes(300000));
    // Eight calls, eight refusals. The count matters too: had the timer not fired during the
    // download, the list would be empty.
    EXPECT_EQ(refused, QList<bool>(8, false));
    // No b.jpg from the put, no c.jpg from the rename, and a.jpg not removed. The folder is
    // checked next, since changeFolder("/") was among the refused calls.
    EXPECT_EQ(servedNames(), QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(ftp.currentFolder(), QStringLiteral("/fotos/"));
    EXPECT_TRUE(ftp.isOpen());

    // Closing the session while a call runs stops that call; the session is closed after it.
    QTimer::singleShot(0, [&] { ftp.close(); });
    // The close arrives while this download runs and makes it fail, although the file and the
    // connection were in order.
    EXPECT_FALSE(ftp.get(QStringLiteral("a.jpg"), data));
    EXPECT_FALSE(ftp.isOpen());
    EXPECT_FALSE(ftp.list(entries));
    ASSERT_TRUE(ftp.open(QStringLiteral("127.0.0.1"), server->port(), FtpServer::user(), FtpServer::password(), true));
    // The folder has to be chosen again, because it belongs to the connection and not to the Ftp
    // object.
    ASSERT_TRUE(ftp.changeFolder(QStringLiteral("fotos")));
    EXPECT_TRUE(ftp.get(QStringLiteral("a.jpg"), data));
    EXPECT_TRUE(data == bytes(300000));
}

TEST_F(FtpTest, FailuresGiveTheirMessagesAndAWrongPasswordLeavesTheSessionClosed)
{
    cFTPSession s;
    prepare(s);
    // Set after prepare(), which fills in the right password.
    s.Password = QStringLiteral("errada");
    s.OpenFTP();
    EXPECT_FALSE(s.IsConnected());
    s.Upload();  // returns at once, no message
    EXPECT_FALSE(s.Delete());

    cFTPSession ok;
    prepare(ok);
    ok.OpenFTP();
    // No such file was written to the local folder, so the upload fails before there is anything
    // to send.
    ok.LocalFile = QStringLiteral("naoexiste.jpg");
    dialogs->answer(Dialogs::Answer::Ok);
    ok.Upload();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo não encontrado na máquina local"));
    ok.FTPFile = QStringLiteral("ausente.jpg");
    dialogs->answer(Dialogs::Answer::Ok);
    ok.Download();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo não foi encontrado no Servidor"));
}

TEST_F(FtpTest, DownloadReplacesALongerLocalFileAndNeverLeavesTheLocalFolder)
{
    writeFile(served(QStringLiteral("a.jpg")), bytes(8192));
    // The local file is the longer one: if the download merely wrote over its start, 20000 - 8192
    // = 11808 old bytes would remain at the end.
    writeFile(folder() + QStringLiteral("/a.jpg"), bytes(20000));
    cFTPSession s;
    prepare(s);
    s.FTPFile = QStringLiteral("a.jpg");
    qint64 progress = 0;
    // Progress reports the running total and not the size of each block, so the last value equals
    // the length of the file.
    s.Progress = [&](qint64 n) { progress = n; };
    s.OpenFTP();
    s.Download();
    // LocalFile was left empty, and Download() takes the server's name for it.
    EXPECT_EQ(s.LocalFile, QStringLiteral("a.jpg"));
    EXPECT_EQ(readFile(folder() + QStringLiteral("/a.jpg")), bytes(8192));
    EXPECT_EQ(progress, 8192);

    // A server name with a folder part is not written outside the local folder.
    cFTPSession evil;
    prepare(evil);
    evil.FTPFile = QStringLiteral("../fora.jpg");
    evil.OpenFTP();
    dialogs->answer(Dialogs::Answer::Ok);
    evil.Download();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/../fora.jpg")));
}

TEST_F(FtpTest, RenameKeepsTheFolderDeleteRemovesAndInfoReadsTheEntry)
{
    writeFile(served(QStringLiteral("velho.jpg")), bytes(10));
    cFTPSession s;
    prepare(s);
    s.FTPFile = QStringLiteral("velho.jpg");
    s.OpenFTP();
    cFTPSession::Info info;
    ASSERT_TRUE(s.FileInfo(info));
    EXPECT_EQ(info.size, 10);
    EXPECT_TRUE(info.modified.isValid());
    ASSERT_TRUE(s.Rename(QStringLiteral("novo.jpg")));
    // The session follows the file: FTPFile holds the new name, and the later calls without a name
    // act on it.
    EXPECT_EQ(s.FTPFile, QStringLiteral("novo.jpg"));
    EXPECT_TRUE(QFile::exists(served(QStringLiteral("novo.jpg"))));
    // A name carrying a line break would smuggle a second command, and one longer
    // than a server's command line would be cut into one: both refused unsent.
    EXPECT_FALSE(s.Rename(QStringLiteral("x.jpg\r\nDELE novo.jpg")));
    // Four bytes over the limit because of the ending. The bare name of exactly maxNameBytes on
    // the next line is still accepted.
    EXPECT_FALSE(s.Rename(QString(Ftp::maxNameBytes, QLatin1Char('x')) + QStringLiteral(".jpg")));
    EXPECT_TRUE(Ftp::safeName(QString(Ftp::maxNameBytes, QLatin1Char('x'))));
    // The limit counts encoded bytes, not characters. This letter takes two in UTF-8, so a limit
    // of 200 would give 101 letters and 202 bytes.
    EXPECT_FALSE(Ftp::safeName(QString(Ftp::maxNameBytes / 2 + 1, QChar(0x00E7))));  // two bytes each
    EXPECT_EQ(servedNames(), QStringList{QStringLiteral("novo.jpg")});
    // Works only because the two refused renames left FTPFile at novo.jpg.
    ASSERT_TRUE(s.Delete());
    EXPECT_FALSE(QFile::exists(served(QStringLiteral("novo.jpg"))));
    EXPECT_FALSE(s.FileInfo(info));
}

TEST_F(FtpTest, FolderClientListsFoldersAndFilesAndGuardsOverwrites)
{
    FTPClass ftp;
    EXPECT_FALSE(ftp.PutFile(QStringLiteral("x"), QStringLiteral("x"), true));  // not connected
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server->port()));
    ASSERT_TRUE(ftp.SetCurrentFolder(QStringLiteral("fotos")));
    EXPECT_TRUE(ftp.Files().isEmpty());
    EXPECT_TRUE(ftp.Folders().isEmpty());
    EXPECT_EQ(ftp.CurrentFolder(), QStringLiteral("/fotos/"));

    const QString local = folder() + QStringLiteral("/p.jpg");
    writeFile(local, bytes(100));
    // Without permission to overwrite, the first upload passes because the name is still free,
    // while the second, of 50 bytes, is refused. The sizes show which version the server holds.
    ASSERT_TRUE(ftp.PutFile(local, QStringLiteral("p.jpg"), false));
    writeFile(local, bytes(50));
    EXPECT_FALSE(ftp.PutFile(local, QStringLiteral("p.jpg"), false));
    ASSERT_TRUE(ftp.PutFile(local, QStringLiteral("p.jpg"), true));
    EXPECT_EQ(readFile(served(QStringLiteral("p.jpg"))), bytes(50));

    ASSERT_TRUE(ftp.CreatFolder(QStringLiteral("sub")));
    // Files() and Folders() are compared after a Refresh(), so they show the upload and the new
    // folder made since the client entered this one.
    ftp.Refresh();
    ASSERT_EQ(ftp.Folders().size(), 1);
    EXPECT_EQ(ftp.Folders().first().FileName, QStringLiteral("sub"));
    ASSERT_EQ(ftp.Files().size(), 1);
    EXPECT_EQ(ftp.Files().first().FileSize, 50);
    EXPECT_TRUE(ftp.FolderExists(QStringLiteral("sub")));
    // The name exists, but as a file; FolderExists() must tell the two apart.
    EXPECT_FALSE(ftp.FolderExists(QStringLiteral("p.jpg")));

    const QString copy = folder() + QStringLiteral("/copia.jpg");
    writeFile(copy, bytes(3));
    EXPECT_FALSE(ftp.GetFile(QStringLiteral("p.jpg"), copy, false));
    EXPECT_EQ(readFile(copy), bytes(3));
    ASSERT_TRUE(ftp.GetFile(QStringLiteral("p.jpg"), copy, true));
    EXPECT_EQ(readFile(copy), bytes(50));

    ASSERT_TRUE(ftp.RenameFile(QStringLiteral("p.jpg"), QStringLiteral("q.jpg")));
    // Asked without a Refresh() after the rename, so the client has to know the new name by
    // itself.
    EXPECT_TRUE(ftp.FileExists(QStringLiteral("q.jpg")));
    ASSERT_TRUE(ftp.DeleteFile(QStringLiteral("q.jpg")));
    ASSERT_TRUE(ftp.DeleteFolder(QStringLiteral("sub")));
    ftp.Refresh();
    EXPECT_TRUE(ftp.Files().isEmpty() && ftp.Folders().isEmpty());

    // Opening again closes the old connection first.
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), false, server->port()));
    // A new login starts at the root, and the folder chosen on the old connection is forgotten.
    EXPECT_EQ(ftp.CurrentFolder(), QStringLiteral("/"));
    ftp.CloseFTP();
    EXPECT_TRUE(ftp.CurrentFolder().isEmpty());
}

TEST_F(FtpTest, AServerThatSendsWithoutEndIsCutOffAtTheLimitAndNothingIsWritten)
{
    const QString notRead = QStringLiteral("Não foi possível ler o arquivo no servidor");
    FtpServer::Options endless;
    endless.endlessDownloads = true;
    start(endless);
    writeFile(served(QStringLiteral("a.jpg")), bytes(8192));  // listed as a small photo
    writeFile(folder() + QStringLiteral("/a.jpg"), bytes(100, 3));
    // Read before the first endless transfer and used for both memory checks, so the downloads and
    // the listing together must stay within one allowance.
    const long before = peakKB();
    {
        cFTPSession s;
        prepare(s, true);
        s.FTPFile = QStringLiteral("a.jpg");
        // Keeps the last total reported. It must lie above 40 MB, which shows that the transfer
        // ran on and did not fail early, and at most at 50 x 1048576 = 52428800 bytes.
        qint64 held = 0;
        s.Progress = [&](qint64 n) { held = n; };
        s.OpenFTP();
        ASSERT_TRUE(s.IsConnected());
        dialogs->answer(Dialogs::Answer::Ok);
        s.Download();
        EXPECT_EQ(dialogs->lastMessage(), notRead);
        // Cut off at the 50 MB a photo never reaches; the older local file stays as it was.
        EXPECT_GT(held, 40 << 20);
        EXPECT_LE(held, 50 << 20);
        EXPECT_EQ(readFile(folder() + QStringLiteral("/a.jpg")), bytes(100, 3));
    }
    EXPECT_LT(peakKB() - before, transferAllowanceKB);

    // The installation's own limit; the folder client writes no file either.
    Settings::setValue(QStringLiteral("Ftp/FileLimitMB"), 2);
    FTPClass ftp;
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server->port()));
    ASSERT_TRUE(ftp.SetCurrentFolder(QStringLiteral("fotos")));
    // With the limit lowered to 2 MB the same endless file is refused here, and as copia.jpg did
    // not exist before, no part of it may appear.
    EXPECT_FALSE(ftp.GetFile(QStringLiteral("a.jpg"), folder() + QStringLiteral("/copia.jpg"), true));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/copia.jpg")));

    // A listing without end: no entry taken, the download refused with the same message.
    endless.endlessDownloads = false;
    // Only the listing is endless now. The file itself would arrive normally, so the refused
    // download below is due to the listing.
    endless.endlessListings = true;
    start(endless);
    writeFile(served(QStringLiteral("b.jpg")), bytes(10));
    // The restart replaced the server this client was connected to, so it has to log in again.
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server->port()));
    ftp.SetCurrentFolder(QStringLiteral("fotos"));
    EXPECT_TRUE(ftp.Files().isEmpty());
    EXPECT_FALSE(ftp.FileExists(QStringLiteral("b.jpg")));
    cFTPSession s;
    prepare(s, true);
    s.FTPFile = QStringLiteral("b.jpg");
    s.OpenFTP();
    ASSERT_TRUE(s.IsConnected());
    dialogs->answer(Dialogs::Answer::Ok);
    s.Download();
    EXPECT_EQ(dialogs->lastMessage(), notRead);
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/b.jpg")));
    EXPECT_LT(peakKB() - before, transferAllowanceKB);
}
