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
    Settings::setValue(QStringLiteral("Ftp/CaFile"), server.caFile());
    QDir(server.root()).mkdir(QStringLiteral("fotos"));
    settings(QStringLiteral("127.0.0.1"));
    QDir(folder()).mkdir(QStringLiteral("fotos"));
    QFile photo(folder() + QStringLiteral("/fotos/p1.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("JPEG");
    photo.close();

    envio window;
    window.port = server.port();
    EXPECT_EQ(window.Text4->text(), FtpServer::user());
    EXPECT_TRUE(window.Text5->text().isEmpty());
    window.Text7->setText(QStringLiteral("p1.jpg"));
    window.Option02_Click();
    EXPECT_EQ(window.Label10->text(), QStringLiteral("Desconectado"));
    QFile sent(server.root() + QStringLiteral("/fotos/p1.jpg"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), QByteArray("JPEG"));

    window.Text5->setText(QStringLiteral("digitada"));
    window.close();
    EXPECT_EQ(Settings::userValue(QStringLiteral("VodudERU"), QStringLiteral("Config"), QStringLiteral("FTPServer")).toString(),
              QStringLiteral("127.0.0.1"));
    const QString stored = Settings::userValue(QStringLiteral("VodudERU"), QStringLiteral("Config"), QStringLiteral("Senha")).toString();
    EXPECT_NE(stored, QStringLiteral("digitada"));
    EXPECT_EQ(SecretStore::open(stored), QStringLiteral("digitada"));
}

TEST_F(envioTest, ProductFormHooksRefuseAnEmptyPhotoAndHandOffAllFour)
{
    registerWebshopScreens();
    dialogs->answer(Dialogs::Answer::Ok);
    WebShopHooks::sendPhoto()(QString());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro busque a imagem."));

    Settings::setValue(QStringLiteral("Programs/PhotoTransfer"), QStringLiteral("plivex1"));
    WebShopHooks::uploadPhotos()({QStringLiteral("a.jpg"), QString(), QStringLiteral("c.jpg"), QString()}, QStringLiteral("WS"));
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls.first().target, QStringLiteral("plivex1"));
    auto file = Db::openExchange(QStringLiteral("rela14.MDB"));
    RecordSet rs = file->query(QStringLiteral("SELECT * FROM rela14"));
    ASSERT_EQ(rs.count(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("M2")), QStringLiteral("c.jpg"));
    WebShopHooks::clear();
}

TEST_F(envioTest, SiteIdZeroStopsTheUpload)
{
    insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("0")}});
    envio window;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Option02_Click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não encontramos o site para atualização."));
}
