#include "app/Startup.h"
#include "core/DatabaseServer.h"
#include "core/FirstRun.h"
#include "core/MenuEntries.h"
#include "core/Session.h"
#include "data/DbServer.h"
#include "data/SharedSettings.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class DatabaseServerTest : public AppTest {
protected:
    void TearDown() override
    {
        // The first-run window a start showed goes with the case.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<FirstRun *>(w)) delete w;
        AppTest::TearDown();
    }
    QByteArray configFile()
    {
        QFile f(QDir(folder()).filePath(QStringLiteral("config.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void fill(DatabaseServer &w, const QString &host, const QString &database, const QString &user, const QString &password)
    {
        w.Host->setText(host);
        w.Port->setText(QStringLiteral("5432"));
        w.Database->setText(database);
        w.User->setText(user);
        w.Password->setText(password);
    }
    // Starts the program, which opens the server window by itself: what the window
    // tells, after "Sair" ended the start.
    QString startAndLeave()
    {
        Db::closeMain();
        QString told;
        onModal([&](QDialog &dialog) {
            auto &w = static_cast<DatabaseServer &>(dialog);
            told = w.Problema->text();
            EXPECT_TRUE(w.Sair->isVisibleTo(&w));
            EXPECT_FALSE(w.Volta->isVisibleTo(&w));
            w.Sair->click();
        });
        EXPECT_FALSE(Startup::start());
        EXPECT_FALSE(Db::hasMain());
        return told;
    }
    // A server nobody answers on: a socket folder that does not exist (no traffic leaves the machine).
    const QString nowhere = QStringLiteral("/nonexistent/tolvane");
};

TEST_F(DatabaseServerTest, SavingKeepsThePasswordSealedAndNeverShowsItAgain)
{
    {
        DatabaseServer w;
        fill(w, nowhere, QStringLiteral("loja"), QStringLiteral("caixa"), QStringLiteral("s3gredo'x"));
        dialogs->answer(Dialogs::Answer::Yes);  // the server does not answer: save all the same
        dialogs->answer(Dialogs::Answer::Ok);
        w.Grava->click();
        EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("O servidor /nonexistent/tolvane:5432, base loja não respondeu")))
            << dialogs->messages().first().toStdString();
        EXPECT_TRUE(dialogs->messages().first().contains(QStringLiteral("Deseja gravar assim mesmo?")));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Settings::text(QStringLiteral("Database/Server")),
              QStringLiteral("dbname=loja host=/nonexistent/tolvane port=5432 user=caixa"));
    EXPECT_FALSE(configFile().contains("s3gredo"));
    EXPECT_EQ(DbServer::fromSettings().password, QStringLiteral("s3gredo'x"));

    // Opened again: the boxes show the server, the password box stays empty.
    DatabaseServer again;
    EXPECT_EQ(again.Host->text(), nowhere);
    EXPECT_EQ(again.Database->text(), QStringLiteral("loja"));
    EXPECT_TRUE(again.Password->text().isEmpty());
    EXPECT_FALSE(again.Password->placeholderText().isEmpty());
    // Saved again without typing it, the stored password stays.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    again.Grava->click();
    EXPECT_EQ(DbServer::fromSettings().password, QStringLiteral("s3gredo'x"));

    // Back to this computer's database: nothing of the server is left.
    DatabaseServer local;
    dialogs->answer(Dialogs::Answer::Ok);
    local.Local->click();
    EXPECT_FALSE(Settings::contains(QStringLiteral("Database/Server")));
    EXPECT_FALSE(Settings::contains(QStringLiteral("Database/Password")));
}

TEST_F(DatabaseServerTest, AnUnansweredTestSaysWhatToCheckAndARefusedSaveWritesNothing)
{
    DatabaseServer w;
    w.Host->setText(nowhere);
    w.Database->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    w.Testa->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Informe o endereço do servidor e o nome da base de dados."));

    fill(w, nowhere, QStringLiteral("loja"), {}, {});
    dialogs->answer(Dialogs::Answer::Ok);
    w.Testa->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("Verifique se o servidor está ligado"))) << dialogs->lastMessage().toStdString();

    dialogs->answer(Dialogs::Answer::No);
    w.Grava->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_FALSE(Settings::text(QStringLiteral("Database/Server")).contains(QStringLiteral("loja")));
}

TEST_F(DatabaseServerTest, AServerThatCannotBeReachedAtStartOffersItsWindowThere)
{
    // A copied config.ini, a moved server, a changed password: the start shows the
    // cause in the server window instead of ending.
    const QString shop = Settings::text(QStringLiteral("Database/Server"));
    Settings::setValue(QStringLiteral("Database/Server"), QStringLiteral("host=%1 dbname=loja").arg(nowhere));
    const QString told = startAndLeave();
    EXPECT_TRUE(told.startsWith(QStringLiteral("O servidor /nonexistent/tolvane, base loja não respondeu"))) << told.toStdString();

    // Pointed at the right place there, the program goes on at once.
    onModal([&](QDialog &dialog) {
        auto &w = static_cast<DatabaseServer &>(dialog);
        if (shop.isEmpty()) {
            w.Local->click();
            return;
        }
        const QMap<QString, QString> parts = DbServer{shop, {}}.parts();
        fill(w, parts.value(QStringLiteral("host")), parts.value(QStringLiteral("dbname")), parts.value(QStringLiteral("user")), {});
        w.Port->clear();
        w.Grava->click();
    });
    EXPECT_TRUE(Startup::start());
    ASSERT_TRUE(Db::hasMain());
    EXPECT_EQ(db().file().isEmpty(), !shop.isEmpty());
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('\n').toStdString();
}

TEST_F(DatabaseServerTest, AFolderWhoseDataWasMovedSaysSoBeforeUsingTheOldCopy)
{
    // This folder's dados.db went to a server; config.ini no longer names it.
    Settings::remove(QStringLiteral("Database/Server"));
    Db::openMain();
    SharedSettings::setLocal(db(), SharedSettings::MovedToServerName, QStringLiteral("servidor 10.0.0.5:5432, base loja em 01/03/2025"));
    const QString told = startAndLeave();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Os dados desta pasta foram copiados para o servidor 10.0.0.5:5432, base loja em 01/03/2025")))
        << told.toStdString();

    // Chosen knowingly, the old copy opens, and is not told about again.
    onModal([](QDialog &dialog) { static_cast<DatabaseServer &>(dialog).Local->click(); });
    EXPECT_TRUE(Startup::start());
    ASSERT_TRUE(Db::hasMain());
    EXPECT_FALSE(db().file().isEmpty());
    Db::closeMain();
    EXPECT_TRUE(Startup::start());  // no window this time (an unexpected one fails the test)
}

TEST_F(DatabaseServerTest, AServerElsewhereIsReachedEncryptedUnlessChosenOtherwise)
{
    struct Case {
        const char *connection;
        const char *sslMode;
    };
    const Case cases[] = {
        {"host=10.0.0.5 dbname=loja", "require"},
        {"host=servidor.loja dbname=loja", "require"},
        {"host=localhost,10.0.0.5 dbname=loja", "require"},
        {"host=servidor hostaddr=10.0.0.5 dbname=loja", "require"},
        {"host=/var/run/postgresql dbname=loja", ""},
        {"dbname=loja", ""},
        {"host=localhost dbname=loja", ""},
        {"host=127.0.0.1 dbname=loja", ""},
        {"host=::1 dbname=loja", ""},
        {"host=servidor hostaddr=127.0.0.1 dbname=loja", ""},
        {"host=10.0.0.5 dbname=loja sslmode=disable", "disable"},
        {"host=10.0.0.5 dbname=loja sslmode=verify-full sslrootcert=/etc/loja/ca.crt", "verify-full"},
    };
    for (const Case &c : cases)
        EXPECT_EQ((DbServer{QString::fromLatin1(c.connection), {}}.sslMode()), QString::fromLatin1(c.sslMode)) << c.connection;
}

TEST_F(DatabaseServerTest, TheWindowChecksTheCertificateOrGoesInClearOnlyWhenToldPlainly)
{
    const QString caFile = QDir(folder()).filePath(QStringLiteral("ca.crt"));
    {
        DatabaseServer w;
        EXPECT_TRUE(w.Criptografada->isChecked());
        EXPECT_FALSE(w.Certificado->isEnabled());
        fill(w, nowhere, QStringLiteral("loja"), QStringLiteral("caixa"), {});
        w.Verificada->click();
        EXPECT_TRUE(w.Certificado->isEnabled());
        dialogs->answer(Dialogs::Answer::Ok);
        w.Grava->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Informe o arquivo da autoridade certificadora (CA) que assinou o "
                                                         "certificado do servidor."));
        QFile ca(caFile);
        ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
        ca.write("-----BEGIN CERTIFICATE-----\n");
        ca.close();
        dialogs->answerFile(caFile);
        w.Procura->click();
        EXPECT_EQ(w.Certificado->text(), caFile);
        dialogs->answer(Dialogs::Answer::Yes);  // the server does not answer: save all the same
        dialogs->answer(Dialogs::Answer::Ok);
        w.Grava->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const DbServer verified{Settings::text(QStringLiteral("Database/Server")), {}};
    EXPECT_EQ(verified.parts().value(QStringLiteral("sslmode")), QStringLiteral("verify-full"));
    EXPECT_EQ(verified.parts().value(QStringLiteral("sslrootcert")), caFile);

    // In clear, to a server elsewhere: told what it means, and refused changes nothing.
    const QByteArray before = configFile();
    {
        DatabaseServer w;
        EXPECT_TRUE(w.Verificada->isChecked());
        w.Host->setText(QStringLiteral("servidor-da-loja.invalid"));
        w.Database->setText(QStringLiteral("loja"));
        w.SemCriptografia->click();
        dialogs->answer(Dialogs::Answer::Yes);  // save although the server is not found
        dialogs->answer(Dialogs::Answer::No);   // not in clear after all
        w.Grava->click();
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Sem criptografia, tudo o que o programa lê e grava"))) << dialogs->lastMessage().toStdString();
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(configFile(), before);
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        w.Grava->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const DbServer clear{Settings::text(QStringLiteral("Database/Server")), {}};
    EXPECT_EQ(clear.parts().value(QStringLiteral("sslmode")), QStringLiteral("disable"));
    EXPECT_FALSE(clear.parts().contains(QStringLiteral("sslrootcert")));
    DatabaseServer again;
    EXPECT_TRUE(again.SemCriptografia->isChecked());
}

TEST_F(DatabaseServerTest, ThePasswordNeverGoesIntoTheConnectionText)
{
    auto problem = [](const char *connection) { return DbServer{QString::fromLatin1(connection), {}}.problem(); };
    EXPECT_FALSE(problem("host=x dbname=loja password=abc").isEmpty());
    EXPECT_FALSE(problem("postgresql://caixa:abc@x/loja").isEmpty());
    // A database name that is a connection text of its own is never taken as a name.
    EXPECT_FALSE(problem("host=x dbname='postgresql://caixa:abc@x/loja'").isEmpty());
    EXPECT_FALSE(problem("host=x dbname='dbname=loja password=abc'").isEmpty());
    EXPECT_TRUE(problem("postgresql://caixa@x:5433/loja").isEmpty());
    EXPECT_FALSE(problem("host=x").isEmpty());  // no database
    EXPECT_FALSE(problem("host=x dbname=loja options=-cx").isEmpty());
    // A text libpq cannot read is told in Portuguese; libpq's words go to the log.
    EXPECT_TRUE(problem("host=x dbname").startsWith(QStringLiteral("o texto não segue a forma chave=valor")));
    EXPECT_TRUE(problem("host=x dbname=loja sslmode=require").isEmpty());
    const QString composed = DbServer::compose({{QStringLiteral("host"), QStringLiteral("servidor da loja")},
                                                {QStringLiteral("dbname"), QStringLiteral("d'x")}});
    EXPECT_EQ(composed, QStringLiteral("dbname='d\\'x' host='servidor da loja'"));
    const DbServer parsed{composed, {}};
    EXPECT_EQ(parsed.parts().value(QStringLiteral("dbname")), QStringLiteral("d'x"));
}

TEST_F(DatabaseServerTest, ADamagedKeyFileIsToldByNameAtStartAndTheStoredPasswordStays)
{
    DbServer shop{QStringLiteral("host=") + nowhere + QStringLiteral(" dbname=loja"), QStringLiteral("s3gredo")};
    shop.save();
    const QByteArray before = configFile();
    QFile key(SecretStore::keyFile());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(QByteArray(31, 'k'));
    key.close();

    // The program start says what is wrong with which file in the server window,
    // where the password can be typed again; "Sair" ends cleanly.
    const QString told = startAndLeave();
    EXPECT_TRUE(told.contains(SecretStore::keyFile())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("danificada")));

    // The window does not go on without the password, nor drop the stored one.
    DatabaseServer w;
    dialogs->answer(Dialogs::Answer::Ok);
    w.Grava->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(SecretStore::keyFile())) << dialogs->lastMessage().toStdString();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(configFile(), before);
}

TEST_F(DatabaseServerTest, APasswordThatCannotBeSealedChangesNothing)
{
    const QByteArray before = configFile();
    // The key's folder cannot be made: a file stands where it should be.
    QFile blocker(QDir(folder()).filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TOLVANE_SECRET_KEY", QDir(blocker.fileName()).filePath(QStringLiteral("secret.key")).toUtf8());
    const DbServer shop{QStringLiteral("host=") + nowhere + QStringLiteral(" dbname=loja"), QStringLiteral("s3gredo")};
    EXPECT_THROW(shop.save(), SecretStore::Error);
    EXPECT_EQ(configFile(), before);
}

TEST_F(DatabaseServerTest, TheMenuEntryNeedsDatabaseMaintenance)
{
    const MenuEntries::Entry *entry = MenuEntries::find(QStringLiteral("INICIO"), QStringLiteral("kbds"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->permission, QStringLiteral("Manutenção na base"));
    EXPECT_EQ(entry->target, QStringLiteral("DatabaseServer"));
    Session::current().granted = {QStringLiteral("Caixa")};
    EXPECT_FALSE(MenuEntries::run(*entry));
}

TEST_F(DatabaseServerTest, TheFirstRunPointsAtTheServerAndGoesOnThere)
{
    if (!TestServer::active()) GTEST_SKIP() << "needs a server to point at: the second run of ./test";
    // This workstation starts on its own database; the shop's data is on the server.
    const QString shop = Settings::text(QStringLiteral("Database/Server"));
    FirstRun::createAdministrator(db(), QStringLiteral("ADMIN"), QStringLiteral("x"));
    Settings::remove(QStringLiteral("Database/Server"));
    Db::openMain();
    ASSERT_TRUE(db().file().endsWith(QStringLiteral("dados.db")));

    FirstRun first;
    const DbServer server{shop, {}};
    const QMap<QString, QString> parts = server.parts();
    onModal([&](QDialog &dialog) {
        auto &w = static_cast<DatabaseServer &>(dialog);
        fill(w, parts.value(QStringLiteral("host")), parts.value(QStringLiteral("dbname")), parts.value(QStringLiteral("user")), {});
        w.Port->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        w.Testa->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conexão realizada com sucesso."));
        dialogs->answer(Dialogs::Answer::Ok);
        w.Grava->click();
    });
    first.Servidor->click();
    // The server's database has its administrator: the first run is over.
    EXPECT_EQ(first.result(), QDialog::Accepted);
    EXPECT_TRUE(db().file().isEmpty());
    EXPECT_FALSE(FirstRun::needed(db()));
}

} // namespace
