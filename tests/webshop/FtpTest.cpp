#include "support/Fixture.h"
#include "support/FtpServer.h"
#include "webshop/FTPClass.h"
#include "webshop/cFTPSession.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray bytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(char(i * 7 % 251));
    return b;
}
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class FtpTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (!server.running()) GTEST_SKIP() << "python3-pyftpdlib is not installed";
        QDir(server.root()).mkdir(QStringLiteral("fotos"));
    }
    void prepare(cFTPSession &s, bool passive = false)
    {
        s.FTPServer = QStringLiteral("127.0.0.1");
        s.Port = server.port();
        s.login = FtpServer::user();
        s.Password = FtpServer::password();
        s.LocalPath = folder();
        s.setFTPPath(QStringLiteral("fotos"));
        s.TIPO = 2;
        s.Passive = passive;
    }
    FtpServer server;
};

TEST_F(FtpTest, UploadSendsEveryByteInBothModesAndUnderTheLocalNameWhenNoServerNameIsGiven)
{
    for (const int size : {0, 4096, 4097}) {
        for (const bool passive : {false, true}) {
            const QString name = QStringLiteral("f%1%2.jpg").arg(size).arg(passive);
            writeFile(folder() + QLatin1Char('/') + name, bytes(size));
            cFTPSession s;
            prepare(s, passive);
            s.LocalFile = name;
            s.OpenFTP();
            ASSERT_TRUE(s.IsConnected());
            s.Upload();
            EXPECT_EQ(s.FTPFile, name);
            EXPECT_EQ(readFile(server.root() + QStringLiteral("/fotos/") + name), bytes(size)) << size << passive;
        }
    }
}

TEST_F(FtpTest, FailuresGiveTheirMessagesAndAWrongPasswordLeavesTheSessionClosed)
{
    cFTPSession s;
    prepare(s);
    s.Password = QStringLiteral("errada");
    s.OpenFTP();
    EXPECT_FALSE(s.IsConnected());
    s.Upload();  // returns at once, no message
    EXPECT_FALSE(s.Delete());

    cFTPSession ok;
    prepare(ok);
    ok.OpenFTP();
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
    writeFile(server.root() + QStringLiteral("/fotos/a.jpg"), bytes(8192));
    writeFile(folder() + QStringLiteral("/a.jpg"), bytes(20000));
    cFTPSession s;
    prepare(s);
    s.FTPFile = QStringLiteral("a.jpg");
    qint64 progress = 0;
    s.Progress = [&](qint64 n) { progress = n; };
    s.OpenFTP();
    s.Download();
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
    writeFile(server.root() + QStringLiteral("/fotos/velho.jpg"), bytes(10));
    cFTPSession s;
    prepare(s);
    s.FTPFile = QStringLiteral("velho.jpg");
    s.OpenFTP();
    cFTPSession::Info info;
    ASSERT_TRUE(s.FileInfo(info));
    EXPECT_EQ(info.size, 10);
    EXPECT_TRUE(info.modified.isValid());
    ASSERT_TRUE(s.Rename(QStringLiteral("novo.jpg")));
    EXPECT_EQ(s.FTPFile, QStringLiteral("novo.jpg"));
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/fotos/novo.jpg")));
    // A name carrying a line break would smuggle a second command: refused.
    EXPECT_FALSE(s.Rename(QStringLiteral("x.jpg\r\nDELE novo.jpg")));
    ASSERT_TRUE(s.Delete());
    EXPECT_FALSE(QFile::exists(server.root() + QStringLiteral("/fotos/novo.jpg")));
    EXPECT_FALSE(s.FileInfo(info));
}

TEST_F(FtpTest, FolderClientListsFoldersAndFilesAndGuardsOverwrites)
{
    FTPClass ftp;
    EXPECT_FALSE(ftp.PutFile(QStringLiteral("x"), QStringLiteral("x"), true));  // not connected
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), true, server.port()));
    ASSERT_TRUE(ftp.SetCurrentFolder(QStringLiteral("fotos")));
    EXPECT_TRUE(ftp.Files().isEmpty());
    EXPECT_TRUE(ftp.Folders().isEmpty());
    EXPECT_EQ(ftp.CurrentFolder(), QStringLiteral("/fotos/"));

    const QString local = folder() + QStringLiteral("/p.jpg");
    writeFile(local, bytes(100));
    ASSERT_TRUE(ftp.PutFile(local, QStringLiteral("p.jpg"), false));
    writeFile(local, bytes(50));
    EXPECT_FALSE(ftp.PutFile(local, QStringLiteral("p.jpg"), false));
    ASSERT_TRUE(ftp.PutFile(local, QStringLiteral("p.jpg"), true));
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/fotos/p.jpg")), bytes(50));

    ASSERT_TRUE(ftp.CreatFolder(QStringLiteral("sub")));
    ftp.Refresh();
    ASSERT_EQ(ftp.Folders().size(), 1);
    EXPECT_EQ(ftp.Folders().first().FileName, QStringLiteral("sub"));
    ASSERT_EQ(ftp.Files().size(), 1);
    EXPECT_EQ(ftp.Files().first().FileSize, 50);
    EXPECT_TRUE(ftp.FolderExists(QStringLiteral("sub")));
    EXPECT_FALSE(ftp.FolderExists(QStringLiteral("p.jpg")));

    const QString copy = folder() + QStringLiteral("/copia.jpg");
    writeFile(copy, bytes(3));
    EXPECT_FALSE(ftp.GetFile(QStringLiteral("p.jpg"), copy, false));
    EXPECT_EQ(readFile(copy), bytes(3));
    ASSERT_TRUE(ftp.GetFile(QStringLiteral("p.jpg"), copy, true));
    EXPECT_EQ(readFile(copy), bytes(50));

    ASSERT_TRUE(ftp.RenameFile(QStringLiteral("p.jpg"), QStringLiteral("q.jpg")));
    EXPECT_TRUE(ftp.FileExists(QStringLiteral("q.jpg")));
    ASSERT_TRUE(ftp.DeleteFile(QStringLiteral("q.jpg")));
    ASSERT_TRUE(ftp.DeleteFolder(QStringLiteral("sub")));
    ftp.Refresh();
    EXPECT_TRUE(ftp.Files().isEmpty() && ftp.Folders().isEmpty());

    // Opening again closes the old connection first.
    ASSERT_TRUE(ftp.OpenFTP(QStringLiteral("127.0.0.1"), FtpServer::user(), FtpServer::password(), false, server.port()));
    EXPECT_EQ(ftp.CurrentFolder(), QStringLiteral("/"));
    ftp.CloseFTP();
    EXPECT_TRUE(ftp.CurrentFolder().isEmpty());
}
