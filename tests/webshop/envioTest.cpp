/*
 * Exercises the photo transfer window against an FTP server started by the test, and the hooks
 * through which the product form uses it. Connection data comes from table A2_A2, written by the
 * fixture or by the program's first start from its Site settings. Photos are read from and written
 * to a fotos folder on each side, one under folder() and one under server.root(). Several tests
 * follow the password, which must log in although the window does not show it and the stored copy
 * is sealed.
 */
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "products/WebShopHooks.h"
#include "support/Fixture.h"
#include "support/FtpServer.h"
#include "webshop/WebshopScreens.h"
#include "webshop/envio.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

class envioTest : public AppTest {
protected:
    void settings(const QString &host)
    {
        // Login from the fifth character, password (sealed) from the third.
        insert(QStringLiteral("A2_A2"), {{QStringLiteral("A2"), host}, {QStringLiteral("A3"), QStringLiteral("xxxx") + FtpServer::user()},
                                         {QStringLiteral("A4"), SecretStore::seal(QStringLiteral("yy") + FtpServer::password())},
                                         {QStringLiteral("A7"), QStringLiteral("fotos")}});
    }
};

TEST_F(envioTest, UploadsThePhotoUnderItsLocalNameWithTheStoredPasswordNeverShown)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    // The window's connection gets the server's CA file through the settings, so the entry is made
    // before anything connects.
    Settings::setValue(QStringLiteral("Ftp/CaFile"), server.caFile());
    QDir(server.root()).mkdir(QStringLiteral("fotos"));
    settings(QStringLiteral("127.0.0.1"));
    QDir(folder()).mkdir(QStringLiteral("fotos"));
    QFile photo(folder() + QStringLiteral("/fotos/p1.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("JPEG");
    photo.close();

    envio window;
    // The port is given to the window after it is built and before the upload connects, because it
    // is known only from the running server.
    window.port = server.port();
    EXPECT_EQ(window.Text4->text(), FtpServer::user());
    // The box stays empty although a password is stored, and the upload below still logs in with
    // the stored one.
    EXPECT_TRUE(window.Text5->text().isEmpty());
    window.Text7->setText(QStringLiteral("p1.jpg"));
    window.Option02_Click();
    // The connection is closed again once the upload ends.
    EXPECT_EQ(window.Label10->text(), QStringLiteral("Desconectado"));
    QFile sent(server.root() + QStringLiteral("/fotos/p1.jpg"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), QByteArray("JPEG"));

    window.Text5->setText(QStringLiteral("digitada"));
    // Closing the window writes its boxes to the user's settings: the server name as plain text
    // and the typed password sealed.
    window.close();
    EXPECT_EQ(Settings::userValue(QStringLiteral("VodudERU"), QStringLiteral("Config"), QStringLiteral("FTPServer")).toString(),
              QStringLiteral("127.0.0.1"));
    const QString stored = Settings::userValue(QStringLiteral("VodudERU"), QStringLiteral("Config"), QStringLiteral("Senha")).toString();
    EXPECT_NE(stored, QStringLiteral("digitada"));
    EXPECT_EQ(SecretStore::open(stored), QStringLiteral("digitada"));
}

TEST_F(envioTest, ProductFormHooksRefuseAnEmptyPhotoAndHandOffAllFour)
{
    // Registering the webshop screens also installs the hooks called below.
    registerWebshopScreens();
    dialogs->answer(Dialogs::Answer::Ok);
    // With no photo chosen, the hook shows a message instead of starting a transfer.
    WebShopHooks::sendPhoto()(QString());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro busque a imagem."));

    Settings::setValue(QStringLiteral("Programs/PhotoTransfer"), QStringLiteral("plivex1"));
    WebShopHooks::uploadPhotos()({QStringLiteral("a.jpg"), QString(), QStringLiteral("c.jpg"), QString()}, QStringLiteral("WS"));
    // The four names lead to a single program start, and the names themselves travel in the
    // exchange file read below.
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls.first().target, QStringLiteral("plivex1"));
    auto file = Db::openExchange(QStringLiteral("rela14.MDB"));
    RecordSet rs = file->query(QStringLiteral("SELECT * FROM rela14"));
    ASSERT_EQ(rs.count(), 1);
    // c.jpg is the third of the four names and lands in M2, so the empty name before it did not
    // shift it.
    EXPECT_EQ(rs.text(QStringLiteral("M2")), QStringLiteral("c.jpg"));
    // This fixture has no TearDown, so the hooks are removed here, before they can reach the next
    // test.
    WebShopHooks::clear();
}

TEST_F(envioTest, SiteIdZeroStopsTheUpload)
{
    // No server runs in this test: an id of 0 has to stop the upload with the message, before any
    // connection.
    insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("0")}});
    envio window;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Option02_Click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não encontramos o site para atualização."));
}

#include "app/Startup.h"
#include "core/FirstRun.h"
#include "core/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

TEST_F(envioTest, TheHiddenButtonsRenameDeleteAndFetchAgainstTheServer)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    Settings::setValue(QStringLiteral("Ftp/CaFile"), server.caFile());
    QDir(server.root()).mkdir(QStringLiteral("fotos"));
    QFile old(server.root() + QStringLiteral("/fotos/velho.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("FOTO");
    old.close();
    settings(QStringLiteral("127.0.0.1"));

    envio window;
    window.port = server.port();
    // The list's type is spelled out because the widgets belong to different classes. Hidden
    // buttons still react to click(), which is how the rest of the test reaches them.
    for (QWidget *w : std::initializer_list<QWidget *>{window.Option1[0], window.Option1[1], window.Check1, window.Command1,
                                                       window.Command3, window.Command4, window.Command7, window.Command5,
                                                       window.Command6})
        EXPECT_FALSE(w->isVisibleTo(&window)) << w->objectName().toStdString();
    EXPECT_TRUE(window.Option1[0]->isChecked());
    EXPECT_FALSE(window.Check1->isChecked());

    window.Text6->setText(QStringLiteral("velho.jpg"));
    dialogs->answerInput(QString());
    window.Command3->click();  // an empty name stops before connecting
    EXPECT_EQ(dialogs->boxes().last().input.title, QStringLiteral("Renomear Arquivo"));
    EXPECT_EQ(dialogs->boxes().last().input.prompt, QStringLiteral("Digite o Novo Nome"));
    dialogs->answerInput(QStringLiteral("novo.jpg"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command3->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo renomeado com êxito!"));
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/fotos/novo.jpg")));
    // A rename that succeeds leaves the folder box as fotos/, and the deletion further down
    // empties it. The steps between them run with the box as it stands, so their order matters.
    EXPECT_EQ(window.Text3->text(), QStringLiteral("fotos/"));
    dialogs->answerInput(QStringLiteral("outro.jpg"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command3->click();  // velho.jpg is gone
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Houve um erro ao renomear o arquivo"));

    QDir(folder()).mkdir(QStringLiteral("fotos"));
    window.Text6->setText(QStringLiteral("novo.jpg"));
    // Text6 names the file on the server and Text7 the local copy, so novo.jpg is fetched as
    // baixado.jpg.
    window.Text7->setText(QStringLiteral("baixado.jpg"));
    window.Command1->click();
    QFile fetched(folder() + QStringLiteral("/fotos/baixado.jpg"));
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    // The content is still the FOTO written to velho.jpg, so the rename moved the file without
    // changing it.
    EXPECT_EQ(fetched.readAll(), QByteArray("FOTO"));

    dialogs->answer(Dialogs::Answer::Ok);
    window.Command4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo deletado com êxito!"));
    EXPECT_FALSE(QFile::exists(server.root() + QStringLiteral("/fotos/novo.jpg")));
    EXPECT_TRUE(window.Text3->text().isEmpty());
    dialogs->answer(Dialogs::Answer::Ok);
    // The same file is deleted a second time, so the server's refusal must end in the error
    // message.
    window.Command4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Houve um erro ao deletar o arquivo"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi possível encontrar as informações sobre o arquivo"));
    // The window is disconnected at the end even though the last two operations failed.
    EXPECT_EQ(window.Label10->text(), QStringLiteral("Desconectado"));
}

TEST_F(envioTest, AFileDroppedOnTheLocalFolderBoxGivesItsFullPath)
{
    envio window;
    QMimeData data;
    // Two files are dropped at once, and the box takes the first.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/fotos/a.jpg")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.jpg"))});
    // In a real drag Qt delivers the drop only if the enter event was accepted, so acceptance is
    // checked before the drop is sent.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Text2, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Text2, &drop);
    EXPECT_EQ(window.Text2->text(), QStringLiteral("/tmp/fotos/a.jpg"));
}

TEST_F(envioTest, AFreshInstallationTakesTheSiteSettingsAndKeepsTheFtpPasswordOnlySealed)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    QDir(server.root()).mkdir(QStringLiteral("fotos"));
    Settings::setValue(QStringLiteral("Ftp/CaFile"), server.caFile());
    // These entries stand for an installation that has not started yet; the password is still
    // plain text here.
    Settings::setValue(QStringLiteral("Site/Address"), QStringLiteral("127.0.0.1"));
    Settings::setValue(QStringLiteral("Site/FtpLogin"), FtpServer::user());
    Settings::setValue(QStringLiteral("Site/FtpPassword"), FtpServer::password());
    Settings::setValue(QStringLiteral("Site/FtpPath"), QStringLiteral("fotos"));
    // The program starts twice so that the row counts below show whether the second start adds the
    // settings again.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(Startup::start());
        // topLevelWidgets returns its list by value, so deleting a window inside the loop does not
        // disturb the iteration.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<FirstRun *>(w)) delete w;  // the first-run window this start opened
    }
    // Each start registers the screens and hooks, which are static, so they are cleared before the
    // window is tested by itself.
    Screens::clear();
    WebShopHooks::clear();
    EXPECT_FALSE(Settings::contains(QStringLiteral("Site/FtpPassword")));
    QFile config(folder() + QStringLiteral("/config.ini"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The raw bytes of the file are searched, so a copy of the password under another key or in a
    // comment would be found too.
    EXPECT_FALSE(config.readAll().contains(FtpServer::password().toUtf8()));
    EXPECT_EQ(count(QStringLiteral("A2_A2")), 1);
    EXPECT_EQ(count(QStringLiteral("G5C_G5")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A8 FROM A2_A2")).toString(), QStringLiteral("AUTO"));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT A4 FROM A2_A2")).toString().contains(FtpServer::password()));

    // The window is built from the row the first start wrote, which ties the site settings to a
    // working login.
    envio window;
    window.port = server.port();
    EXPECT_EQ(window.Text1->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(window.Text4->text(), FtpServer::user());
    EXPECT_EQ(window.Text3->text(), QStringLiteral("fotos"));
    EXPECT_TRUE(window.Text5->text().isEmpty());
    QDir(folder()).mkdir(QStringLiteral("fotos"));
    QFile photo(folder() + QStringLiteral("/fotos/p1.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("JPEG");
    photo.close();
    window.Text7->setText(QStringLiteral("p1.jpg"));
    window.Option02_Click();  // the sealed password logs in
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/fotos/p1.jpg")));
}

TEST_F(envioTest, ADamagedKeyAtTheFirstStartIsToldAndTheFtpPasswordStaysInTheSettings)
{
    Settings::setValue(QStringLiteral("Site/Address"), QStringLiteral("127.0.0.1"));
    Settings::setValue(QStringLiteral("Site/FtpPassword"), QStringLiteral("segredo"));
    QFile key(SecretStore::keyFile());
    // Truncate removes the old content, so the key file holds just these five bytes.
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("curta");
    key.close();
    dialogs->answer(Dialogs::Answer::Ok);
    // The damaged key is reported, but the program still starts.
    ASSERT_TRUE(Startup::start());
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<FirstRun *>(w)) delete w;
    Screens::clear();
    WebShopHooks::clear();
    // The message goes on after this sentence, so just its beginning is compared, with the path of
    // the key file in it.
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("A chave dos segredos (%1) está danificada.").arg(SecretStore::keyFile())))
        << dialogs->lastMessage().toStdString();
    // Without a usable key the password cannot be sealed. It stays where it was and no A2_A2 row
    // is written, so it is neither lost nor stored in the table unsealed.
    EXPECT_EQ(Settings::text(QStringLiteral("Site/FtpPassword")), QStringLiteral("segredo"));
    EXPECT_EQ(count(QStringLiteral("A2_A2")), 0);
}
