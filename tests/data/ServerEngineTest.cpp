// What only a database server does: connections that drop, a transaction the
// server gives up as a whole, and values that must read as the embedded database
// gives them (those run on both engines).
#include "data/Db.h"
#include "data/DbFailure.h"
#include "data/DbServer.h"
#include "data/PgEngine.h"
#include "platform/ErrorLog.h"
#include "platform/Settings.h"
#include "platform/ProgramFolder.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <optional>
#include <sqlite3.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A TCP server on this computer that answers like a PostgreSQL without SSL: it
// turns down every request for encryption, then hangs up.
class ServerWithoutSsl {
public:
    // The address is left with port 0, so the system picks a free port and getsockname reads back
    // which one. Listening starts before the thread does, so the port is known and a client can
    // already connect once the constructor returns, even if the thread has not reached accept yet.
    ServerWithoutSsl()
    {
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listening, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listening, 4);
        ::getsockname(m_listening, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Takes a single client and then ends. The loop inside lets that client ask twice on the
        // same connection, since libpq may try GSSAPI encryption first and SSL after the first
        // "N".
        m_thread = std::thread([this] {
            const int client = ::accept(m_listening, nullptr, nullptr);
            if (client < 0) return;
            // A request is 8 bytes: a four-byte length, then a four-byte code, both in network
            // order. 80877103 is 0x04D2162F, hence the bytes 04 d2 16 2f compared below; the
            // GSSAPI one ends in 30. MSG_WAITALL keeps a request that arrives in pieces from being
            // taken for something else, and a client that hangs up gives fewer than 8 and ends the
            // loop.
            unsigned char request[8];
            // SSLRequest (80877103) or GSSENCRequest (80877104): "N", not here.
            while (::recv(client, request, sizeof request, MSG_WAITALL) == 8 && request[4] == 0x04 && request[5] == 0xd2
                   && request[6] == 0x16 && (request[7] == 0x2f || request[7] == 0x30))
                ::send(client, "N", 1, 0);
            ::close(client);
        });
    }
    // The order matters. The shutdown wakes a thread still blocked in accept, which then gets a
    // negative descriptor and returns; closing alone would not wake it on Linux, and the join
    // would wait forever when no client ever came.
    ~ServerWithoutSsl()
    {
        ::shutdown(m_listening, SHUT_RDWR);
        ::close(m_listening);
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    int m_listening = -1;
    int m_port = 0;
    std::thread m_thread;
};

// The fixture's db() plays this workstation, and openAnother() gives a second session on the same
// database to play somebody else. Tests of connections and server rules skip themselves unless
// TestServer is active; the rest run on both engines and expect the same answers from each.
class ServerEngineTest : public AppTest {
protected:
    // Another workstation (the server's administrator) ends this workstation's connection.
    void dropConnection()
    {
        // The process number has to be asked on the session that is to be ended, before the second
        // one is opened. db() is not told of the drop: it finds out at its next statement, which
        // is the moment the tests are after.
        const qlonglong pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        auto admin = db().openAnother();
        admin->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    }
    void addCustomer(const QString &code)
    {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    }
    // What a save is told while another workstation holds the writer lock.
    QString refusedAsBusy()
    {
        // Only a busy error is expected. If the save goes through, the failure is recorded and an
        // empty text returned, so the caller's checks of the sentence fail as well instead of the
        // test stopping here.
        try {
            addCustomer(QStringLiteral("00001"));
            ADD_FAILURE() << "saved while another workstation held the lock";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.busy());
            return e.message();
        }
        return {};
    }
};

TEST_F(ServerEngineTest, ALostConnectionLosesNothingSavedAndTheNextActionConnectsAgain)
{
    if (!TestServer::active()) GTEST_SKIP() << "a server's connection: the second run of ./test";
    addCustomer(QStringLiteral("00001"));

    // A read outside a transaction just runs again on a new connection, staging tables and all.
    dropConnection();
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    db().execute(QStringLiteral("INSERT INTO Rela_Rela (NOME) VALUES ('x')"));
    EXPECT_EQ(count(QStringLiteral("Rela_Rela")), 1);

    // Inside a transaction the work is lost, and the user is told so; nothing of it is stored.
    try {
        Transaction tx(db());
        // Customer 00002 is written on the connection about to be dropped. Connecting again
        // quietly for 00003 would store it without 00002, half of a transaction, so the second
        // save must throw and the commit must not be reached.
        addCustomer(QStringLiteral("00002"));
        dropConnection();
        addCustomer(QStringLiteral("00003"));
        tx.commit();
        ADD_FAILURE() << "a transaction went on without its connection";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o servidor"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("não foi gravado")));
    }
    // The Transaction was destroyed while the exception left the try block. Were the connection
    // still marked as inside a transaction, the save of 00004 below would join a dead one instead
    // of standing on its own.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    addCustomer(QStringLiteral("00004"));
    // These are 00001 and 00004; 00002 and 00003 went with the lost transaction.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 2);
}

TEST_F(ServerEngineTest, ASaveAfterTheServerDroppedTheConnectionRunsOnANewOne)
{
    if (!TestServer::active()) GTEST_SKIP() << "a server's connection: the second run of ./test";
    addCustomer(QStringLiteral("00001"));
    // The server restarted (or a router dropped the idle connection) since the last
    // statement: nothing is pending, so the transaction begins on a new connection.
    dropConnection();
    {
        Transaction tx(db());
        addCustomer(QStringLiteral("00002"));
        tx.commit();
    }
    // A write on its own, of a statement not prepared before, likewise.
    dropConnection();
    db().execute(QStringLiteral("UPDATE Cada_CADA SET A1 = ? WHERE CODIGO = ?"), {QStringLiteral("BIA"), QStringLiteral("00002")});
    // And one prepared before.
    dropConnection();
    addCustomer(QStringLiteral("00003"));
    // A write sent again after a reconnect must count once: a repeated insert of 00003 would make
    // four rows here.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 3);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("A1 = 'BIA'")), 1);
}

TEST_F(ServerEngineTest, AStuckWorkstationIsEndedByTheServerAndTheOthersSaveAgain)
{
    if (!TestServer::active()) GTEST_SKIP() << "workstations share a server: the second run of ./test";
    // Every session tells the server to end it when it idles inside a transaction.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT current_setting('idle_in_transaction_session_timeout')")).toString(),
              QStringLiteral("30s"));

    // The second workstation, from a program folder of its own (a short limit, so
    // the test waits little), begins a save and freezes in the middle of it.
    QTemporaryDir second;
    {
        // Settings are read and written in the current program folder, so the server's address is
        // fetched before the switch and written after it. The first folder is put back at the end,
        // or this process would go on with the second workstation's settings.
        const QString first = ProgramFolder::path();
        const QString server = Settings::text(QStringLiteral("Database/Server"));
        ProgramFolder::setPath(second.path());
        Settings::setValue(QStringLiteral("Database/Server"), server);
        Settings::setValue(QStringLiteral("Database/IdleTransactionTimeout"), 3);
        ProgramFolder::setPath(first);
    }
    QProcess stuck;
    // The child process finds its program folder through TOLVANE_DIR, and with it the 3-second
    // limit. The changed USER is the name the refusal must show further down, which tells the two
    // workstations apart on one computer.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVANE_DIR"), second.path());
    env.insert(QStringLiteral("USER"), QStringLiteral("caixa2"));
    stuck.setProcessEnvironment(env);
    stuck.start(Workers::program(), {QStringLiteral("hold"), QStringLiteral("0")});
    // Ends the child however the test is left, a failed ASSERT included, since that returns at
    // once. On Unix kill() sends SIGKILL, which also ends a process stopped by SIGSTOP; a polite
    // SIGTERM would stay pending until it was resumed. Declared after the process, the guard is
    // destroyed before it.
    struct Ended {
        QProcess &p;
        ~Ended()
        {
            if (p.state() == QProcess::NotRunning) return;
            p.kill();
            p.waitForFinished(5000);
        }
    } ended{stuck};
    // The child's output can arrive in pieces, so it is gathered until the word appears, the child
    // ends or 20 seconds have passed.
    QByteArray said;
    QDeadlineTimer ready(20000);
    while (!said.contains("gravando") && stuck.state() != QProcess::NotRunning && !ready.hasExpired())
        if (stuck.waitForReadyRead(int(ready.remainingTime()))) said += stuck.readAllStandardOutput();
    // The word tells that the child is in the middle of its save. Frozen any earlier, it would
    // hold no lock and the checks below would prove nothing.
    ASSERT_TRUE(said.contains("gravando")) << said.toStdString() << stuck.readAllStandardError().toStdString();
    ::kill(pid_t(stuck.processId()), SIGSTOP);

    // This workstation is told who holds the database.
    db().execute(QStringLiteral("PRAGMA busy_timeout=200"));
    // Waiting only 200 ms for the lock brings the refusal well before the 3-second limit ends the
    // frozen session; with a longer wait the save could simply succeed and there would be no
    // sentence to check.
    const QString told = refusedAsBusy();
    EXPECT_TRUE(told.contains(QStringLiteral("%1 (caixa2, processo %2)").arg(QSysInfo::machineHostName()).arg(stuck.processId())))
        << told.toStdString();
    // Within the limit the server ends the frozen session; the save goes through
    // and nothing of the frozen one is stored.
    QElapsedTimer waited;
    // From here each attempt waits up to a second for the lock and is repeated while the answer is
    // busy. Any other error is thrown on and fails the test, so a broken save is not mistaken for
    // a long wait.
    waited.start();
    db().execute(QStringLiteral("PRAGMA busy_timeout=1000"));
    bool saved = false;
    while (!saved && waited.elapsed() < 20000) {
        try {
            addCustomer(QStringLiteral("00001"));
            saved = true;
        } catch (const DbError &e) {
            if (!e.busy()) throw;
        }
    }
    EXPECT_TRUE(saved);
    // Fifteen seconds is half of the usual 30 checked at the top, so passing shows that the frozen
    // session was ended by the 3-second limit from its own folder's settings.
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("CODIGO = '99999'")), 0);
}

TEST_F(ServerEngineTest, EachCauseOfAFailedConnectionHasItsOwnSentenceAndAdvice)
{
    const DbServer shop{QStringLiteral("host=servidor.loja port=5432 dbname=loja user=caixa"), {}};
    const QString where = QStringLiteral("O servidor servidor.loja:5432, base loja ");
    struct Case {
        // The braces below fill it in order: the SQLSTATE the server gave, if any, then four
        // flags, where those left out keep their defaults. Without a state, all flags false reads
        // as a server that did not answer, the last one alone as an address not found, the first
        // with the second as encryption refused, and the first with the third as a refused user or
        // password.
        PgEngine::ConnectFailure failure;
        QString begins;
    };
    // Each state stands for one cause: 57P03 a server not ready for connections, 28P01 a wrong
    // password, 28000 a user not admitted, 3D000 a missing database. The full disk (53100) borrows
    // the sentence of SQLite's full disk, and XX000, an internal error without advice of its own,
    // falls through to the general sentence.
    const Case cases[] = {
        {{{}, false, false, false, false}, where + QStringLiteral("não respondeu: o computador do servidor está desligado")},
        {{{}, false, false, false, true}, QStringLiteral("O endereço do servidor do banco de dados (servidor.loja) não foi encontrado na rede.")},
        {{QStringLiteral("57P03"), true}, where + QStringLiteral("está sendo iniciado ou desligado. Aguarde um minuto")},
        {{QStringLiteral("28P01"), true}, where + QStringLiteral("recusou o usuário ou a senha.")},
        {{{}, true, false, true}, where + QStringLiteral("recusou o usuário ou a senha.")},
        {{QStringLiteral("28000"), true}, where + QStringLiteral("não aceita este usuário a partir desta estação")},
        {{QStringLiteral("3D000"), true}, QStringLiteral("A base de dados \"loja\" não existe no servidor.")},
        {{QStringLiteral("53100"), true}, DbFailure::serverSentence(SQLITE_FULL)},
        {{{}, true, true}, where + QStringLiteral("não aceita conexões criptografadas (SSL).")},
        {{QStringLiteral("XX000"), true}, QStringLiteral("Não foi possível conectar ao servidor servidor.loja:5432, base loja. "
                                                         "Os detalhes foram gravados no arquivo erros.log")},
    };
    for (const Case &c : cases) {
        // No connection is made here: the sentence is worked out from the failure and the
        // connection text alone. Just its beginning is compared, so wording after it can change
        // freely.
        const QString sentence = PgEngine::connectSentence(c.failure, shop);
        EXPECT_TRUE(sentence.startsWith(c.begins)) << sentence.toStdString();
    }
    // With the certificate checked, a refused encryption may be the certificate.
    const DbServer verified{QStringLiteral("host=servidor.loja dbname=loja sslmode=verify-full sslrootcert=/x/ca.crt"), {}};
    // This is the same failure as the SSL case in the table; only the sslmode in the connection
    // text differs, and it alone must bring the certificate into the advice.
    EXPECT_TRUE(PgEngine::connectSentence({{}, true, true}, verified).contains(QStringLiteral("certificado do servidor")));
}

TEST_F(ServerEngineTest, AConnectionThatFailsIsToldByItsCauseWithLibpqsTextInTheLogOnly)
{
    if (!TestServer::active()) GTEST_SKIP() << "needs a server to refuse: the second run of ./test";
    const QString server = Settings::text(QStringLiteral("Database/Server"));
    // The socket folder of the running server, for the cases that must reach it and be refused by
    // it with a different database.
    const QString socket = DbServer{server, {}}.parts().value(QStringLiteral("host"));
    // Must stay alive through the loop, since its thread does the refusing. It answers one
    // connection, so one case only can use it.
    const ServerWithoutSsl withoutSsl;
    struct Case {
        QString connection;
        QString contains;
    };
    // The first three never reach a server: a socket folder that does not exist, a port where
    // nothing is expected to listen, and a name under .invalid, which is reserved so that it does
    // not resolve. In the unknown-user case the user is added at the end because libpq takes the
    // last value of a repeated keyword, which keeps the rest of the test server's text in force.
    const Case cases[] = {
        {QStringLiteral("host=/nonexistent/tolvane dbname=loja"), QStringLiteral("não respondeu")},
        {QStringLiteral("host=127.0.0.1 port=1 dbname=loja"), QStringLiteral("não respondeu")},
        {QStringLiteral("host=nome-que-nao-existe.invalid dbname=loja"), QStringLiteral("não foi encontrado na rede")},
        {QStringLiteral("host=%1 user=tolvane dbname=base_que_nao_existe").arg(socket), QStringLiteral("\"base_que_nao_existe\" não existe")},
        {server + QStringLiteral(" user=ninguem_aqui"), QStringLiteral("não aceita este usuário a partir desta estação")},
        {QStringLiteral("host=127.0.0.1 port=%1 dbname=loja sslmode=require").arg(withoutSsl.port()),
         QStringLiteral("não aceita conexões criptografadas (SSL)")},
    };
    for (const Case &c : cases) {
        const QString sentence = DbServer{c.connection, {}}.test();
        EXPECT_TRUE(sentence.contains(c.contains)) << c.connection.toStdString() << ": " << sentence.toStdString();
        // Pieces of libpq's own messages, in English and in Portuguese because those follow the
        // system's language, and the bare SQLSTATEs. None of them may reach the user.
        for (const char *libpq : {"FATAL", "failed", "falhou", "3D000", "28000"})
            EXPECT_FALSE(sentence.contains(QLatin1String(libpq))) << sentence.toStdString();
    }
    // Opening the program's database tells the same sentence; libpq's text is in the log.
    try {
        Db missing(DbServer{QStringLiteral("host=%1 user=tolvane dbname=base_que_nao_existe").arg(socket), {}});
        ADD_FAILURE() << "opened a database that does not exist";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A base de dados \"base_que_nao_existe\" não existe"))) << e.message().toStdString();
    }
    // The opening just above fails with 3D000 only, so 28000 in the log has to come from the
    // unknown-user case of the loop: test() writes the cause down too, and not only a Db that
    // fails to open.
    QFile log(ErrorLog::path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("3D000"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("28000"))) << logged.toStdString();
}

TEST_F(ServerEngineTest, PgDumpGetsThePasswordInAFileOfItsOwnRemovedAfterTheDump)
{
    if (!TestServer::active()) GTEST_SKIP() << "the server's dump: the second run of ./test";
    // A pg_dump that writes down what it was given.
    const QTemporaryDir bin;
    const QString record = QDir(bin.path()).filePath(QStringLiteral("visto.txt"));
    QFile script(QDir(bin.path()).filePath(QStringLiteral("pg_dump")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script picks the output file and the connection text out of its arguments, then takes
    // the password file's path from passfile= in that text. It notes down the file's mode and
    // content while the file still exists, since it is gone once the dump ends.
    // ${PGPASSWORD-nenhuma} gives "nenhuma" only when the variable is not set at all. The last
    // line makes the output file, as a real dump would.
    script.write("#!/bin/sh\n"
                 "for a in \"$@\"; do case \"$a\" in --file=*) out=\"${a#--file=}\";; --dbname=*) conn=\"${a#--dbname=}\";; esac; done\n"
                 "file=$(printf '%s' \"$conn\" | sed -n 's/.*passfile=\\([^ ]*\\).*/\\1/p')\n"
                 "{ echo \"env=${PGPASSWORD-nenhuma}\"; echo \"modo=$(stat -c %a \"$file\")\"; echo \"arquivo=$file\";\n"
                 "  printf 'senha=%s\\n' \"$(cat \"$file\")\"; echo \"conexao=$conn\"; } > \"$VISTO\"\n"
                 "echo copia > \"$out\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so this pg_dump is found before an installed one; the rest of PATH
    // stays because the script itself needs sed, stat and cat.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    qputenv("VISTO", QFile::encodeName(record));
    // Set on purpose in this process: a child started with the plain environment would inherit it,
    // and the record would show it instead of "nenhuma".
    qputenv("PGPASSWORD", "vazada");

    // The password holds a colon and a backslash, the two characters that a password file needs
    // escaped with a backslash. Unescaped, the colon would read as the end of a field.
    Db shop(DbServer{Settings::text(QStringLiteral("Database/Server")), QStringLiteral("s3gr:edo\\x")});
    const QString target = QDir(folder()).filePath(QStringLiteral("loja.dump"));
    shop.saveCopy(target);
    // The environment belongs to the whole test program, so it is put back before the first
    // ASSERT, which could leave the test early and let later tests find the false pg_dump.
    qputenv("PATH", path);
    qunsetenv("VISTO");
    qunsetenv("PGPASSWORD");

    QFile seen(record);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(seen.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("env=nenhuma"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("modo=600"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("senha=*:*:*:*:s3gr\\:edo\\\\x"))) << lines.join('\n').toStdString();
    // mid(8) drops the eight characters of "arquivo=". The path is checked for being empty first,
    // because an empty path does not exist either and the check for removal would then pass
    // without proving anything.
    const QString passFile = lines.filter(QStringLiteral("arquivo=")).value(0).mid(8);
    EXPECT_FALSE(passFile.isEmpty());
    EXPECT_FALSE(QFile::exists(passFile));
    // Only the letters before the colon are searched for, so the password is found whether it was
    // written plain or escaped.
    EXPECT_FALSE(lines.filter(QStringLiteral("conexao=")).value(0).contains(QStringLiteral("s3gr")));
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(ServerEngineTest, AStatementTheServerRefusesSpoilsTheWholeTransactionAndCommitSaysSo)
{
    if (!TestServer::active()) GTEST_SKIP() << "a server's connection: the second run of ./test";
    // The server gives a transaction up as a whole at the first refused statement
    // (SQLite goes on); a caller that catches the refusal and commits is told that
    // nothing was stored, never that it was.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"CODIGO\" = '00002'"));
    {
        // The first row is accepted and the second refused, so there is good work in the
        // transaction to lose. The refusal is caught inside this block, which keeps the
        // Transaction alive for the commit.
        Transaction tx(db());
        addCustomer(QStringLiteral("00001"));
        try {
            // Its answer read at once, the refusal is told by the statement itself.
            const int added = db().execute(QStringLiteral("INSERT INTO Cada_CADA (CODIGO) VALUES ('00002')"));
            ADD_FAILURE() << "a refused row was added " << added << " times";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.constraint());
        }
        try {
            // PostgreSQL does not report an error for COMMIT in a failed transaction: it rolls
            // back and answers ROLLBACK. The program therefore has to notice this itself and
            // throw, or the caller would take the work for saved.
            tx.commit();
            ADD_FAILURE() << "a spoilt transaction was reported as saved";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nada foi gravado"))) << e.message().toStdString();
        }
    }
    // Customer 00001, accepted before the refusal, is gone too.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(ServerEngineTest, WritersTakeTurnsAndAWaitTooLongIsToldAsAnotherWorkstationWriting)
{
    // The server names the workstation that holds the lock by its computer, user
    // and program's process, and says whether it is saving or importing.
    const QString holder = QStringLiteral("O banco de dados está em uso pela estação %1 (").arg(QSysInfo::machineHostName());
    // The second session is opened by this same process, so the process number in the sentence is
    // our own.
    const QString process = QStringLiteral(", processo %1), que está ").arg(QCoreApplication::applicationPid());
    const struct {
        bool importing;
        QString told;
    } cases[] = {
        {false, QStringLiteral("gravando. Aguarde um instante e tente de novo")},
        {true, QStringLiteral("importando uma planilha. Aguarde o fim da importação e tente de novo.")},
    };
    int added = 0;
    for (const auto &c : cases) {
        auto other = db().openAnother();
        // Optional, so that only the second case marks the other connection as importing. Declared
        // after the connection and before the transaction, it is destroyed between them, while the
        // connection it refers to still exists.
        std::optional<ImportUnderWay> import;
        if (c.importing) import.emplace(*other);
        Transaction holding(*other);
        other->insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("0000%1").arg(++added)}});
        // With no wait the refusal comes at once. Waiting could not help here: the lock is held by
        // this same thread, which releases it only at the commit below.
        db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
        const QString told = refusedAsBusy();
        if (TestServer::active()) {
            EXPECT_TRUE(told.startsWith(holder)) << told.toStdString();
            EXPECT_TRUE(told.contains(process + c.told)) << told.toStdString();
        } else {
            // The embedded database does not tell who holds the lock, so there the general busy
            // sentence is all the user gets.
            EXPECT_EQ(told, DbFailure::sentence(SQLITE_BUSY));
        }
        holding.commit();
    }
    // With the lock free the same save goes through. The three rows are 00001 and 00002 from the
    // loop and this second 00001: the table accepts a repeated CODIGO.
    addCustomer(QStringLiteral("00001"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 3);
}

TEST_F(ServerEngineTest, ValuesWorkedOutByTheDatabaseReadAsOnTheEmbeddedOne)
{
    insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("D3"), QStringLiteral("15/03/2025")},
                                           {QStringLiteral("D5"), QStringLiteral("10,25")}, {QStringLiteral("D6"), QStringLiteral("VENDA")}});
    insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000002")}, {QStringLiteral("D3"), QStringLiteral("01/02/2025")},
                                           {QStringLiteral("D5"), QStringLiteral("20,25")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A34"), QStringLiteral("07/09/1990")}});
    struct Case { const char *sql; const char *text; };
    // The expected texts are SQLite's answers, which the server has to reproduce. SUM adds 10.25
    // and 20.25 and shows 30,5 with a decimal comma; over no rows SUM is NULL, read as an empty
    // text, while TOTAL is 0. A cast reads as far as the number goes: '12abc' gives 12 and 'x'
    // gives 0, so their sum is 12, and ' 2,5' stops at the comma and gives 2.
    const Case cases[] = {
        {"SELECT D3 FROM Contas_CADA WHERE CODIGO = '000001'", "15/03/2025"},
        {"SELECT MAX(D3) FROM Contas_CADA", "2025-03-15"},  // worked out: the ISO text
        {"SELECT SUM(D5) FROM Contas_CADA", "30,5"},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D6 = 'NADA'", "0"},
        {"SELECT SUM(D5) FROM Contas_CADA WHERE D6 = 'NADA'", ""},
        {"SELECT COUNT(*) FROM Contas_CADA", "2"},
        {"SELECT D5 * 2 FROM Contas_CADA WHERE CODIGO = '000001'", "20,5"},
        {"SELECT IFNULL(D6, '-') FROM Contas_CADA ORDER BY D6 LIMIT 1", "-"},  // NULL first, as SQLite orders
        {"SELECT CODIGO FROM Contas_CADA ORDER BY D6 DESC LIMIT 1", "000001"},
        {"SELECT CAST('12abc' AS INTEGER) + CAST('x' AS INTEGER)", "12"},
        {"SELECT CAST(' 2,5' AS REAL)", "2"},
        {"SELECT strftime('%d/%m', A34) FROM Cada_CADA", "07/09"},
        {"SELECT ROUND(2.5) + ROUND(-2.5)", "0"},
        {"SELECT GROUP_CONCAT(CODIGO) FROM Cada_CADA", "00001"},
        {"SELECT 'venda ' || D6 FROM Contas_CADA WHERE CODIGO = '000001'", "venda VENDA"},
        {"SELECT rowid FROM Contas_CADA WHERE CODIGO = '000002'", "2"},
        {"SELECT COUNT(*) FROM Contas_CADA WHERE D6 IS ?", "1"},
    };
    for (const Case &c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        // The one statement with a placeholder gets a NULL bound to it. "D6 IS ?" must then find
        // the bill without a D6, where an "=" would find none.
        const Params params = sql.contains(QLatin1Char('?')) ? Params{QVariant()} : Params{};
        EXPECT_EQ(db().query(sql, params).text(0), QString::fromUtf8(c.text)) << c.sql;
    }
}

TEST_F(ServerEngineTest, SumsAndJoinedValuesComeOutAsOnTheEmbeddedDatabase)
{
    // The gaps are deliberate: amounts and numbers left empty, and one bill whose history is
    // stored as NULL. TOTAL(D5) is 10.25 + 20.25 - 0.5 + 0.1 + 0.2 = 30.3, and the TROCA bills,
    // doubled, give (-0.5 + 0.1 + 0.2) * 2 = -0.4. Their rowids, 4 + 5 + 6, give 15 as a real
    // number although rowids are integers. The distinct histories are compared by length, 5 + 1 +
    // 5 = 11, because the order in which they are joined is not fixed.
    const struct { const char *code, *amount, *number, *history; } bills[] = {
        {"000001", "10,25", "1,5", "VENDA"}, {"000002", "20,25", "", ""}, {"000003", "", "", "VENDA"},
        {"000004", "-0,5", "-2", "TROCA"}, {"000005", "0,1", "", "TROCA"}, {"000006", "0,2", "", "TROCA"}};
    for (const auto &b : bills)
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QString::fromLatin1(b.code)},
                                               {QStringLiteral("D5"), QString::fromUtf8(b.amount)},
                                               {QStringLiteral("G2"), QString::fromUtf8(b.number)},
                                               {QStringLiteral("D6"), *b.history ? QVariant(QString::fromUtf8(b.history)) : QVariant()}});
    // TOTAL: a real number always, 0 with no rows or only NULLs, NULLs passed over,
    // whatever the kind of what it sums. GROUP_CONCAT: NULLs passed over, NULL for none.
    const struct {
        const char *sql;
        QVariant value;
    } cases[] = {
        {"SELECT TOTAL(D5) FROM Contas_CADA", 30.3},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D6 = 'NADA'", 0.0},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D5 IS NULL", 0.0},
        {"SELECT TOTAL(D5 * 2) FROM Contas_CADA WHERE D6 = 'TROCA'", -0.4},
        {"SELECT TOTAL(G2) FROM Contas_CADA", -0.5},
        {"SELECT TOTAL(rowid) FROM Contas_CADA WHERE D6 = 'TROCA'", 15.0},
        {"SELECT TOTAL(LENGTH(D6)) FROM Contas_CADA", 25.0},
        {"SELECT TOTAL(D5) + 1 FROM Contas_CADA WHERE D6 = 'VENDA'", 11.25},
        {"SELECT GROUP_CONCAT(D6) FROM Contas_CADA WHERE CODIGO IN ('000002', '000003')", QStringLiteral("VENDA")},
        {"SELECT GROUP_CONCAT(D6, '; ') FROM Contas_CADA WHERE D6 = 'NADA'", QVariant()},
        {"SELECT GROUP_CONCAT(rowid, ' e ') FROM Contas_CADA WHERE CODIGO = '000004'", QStringLiteral("4")},
        {"SELECT LENGTH(GROUP_CONCAT(DISTINCT D6)) FROM Contas_CADA", qlonglong(11)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant got = db().scalar(QString::fromLatin1(c.sql));
        // Real results are checked for their type first, so an integer 0 from TOTAL would fail,
        // then for their value within a small margin, since 0.1 and 0.2 have no exact binary form.
        // Everything else must be equal as it stands.
        if (c.value.typeId() != QMetaType::Double) {
            EXPECT_EQ(got, c.value);
            continue;
        }
        EXPECT_EQ(got.typeId(), QMetaType::Double);
        EXPECT_NEAR(got.toDouble(), c.value.toDouble(), 1e-9);
    }
}

TEST_F(ServerEngineTest, TheServerSumsInParallelWithTheSameResult)
{
    if (!TestServer::active()) GTEST_SKIP() << "the server's planner: the second run of ./test";
    {
        Transaction tx(db());
        // Row i gets i * 101 ten-thousandths in D5 and half of i in G2, so with the rowid the
        // query sums a money, a real and an integer column, each through TOTAL.
        for (int i = 1; i <= 3000; ++i)
            insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QString::number(i).rightJustified(6, QLatin1Char('0'))},
                                                   {QStringLiteral("D5"), QVariant::fromValue(Money::fromUnits(i * 101))},
                                                   {QStringLiteral("G2"), i * 0.5}});
        tx.commit();
    }
    const QString sums = QStringLiteral("SELECT TOTAL(D5), TOTAL(G2), TOTAL(rowid) FROM Contas_CADA");
    // Taken before the settings below change, as the result to compare with. Those settings last
    // for the session, so the order of the two queries cannot be swapped.
    const RecordSet alone = db().query(sums);
    // A plan in parallel whatever the table's size.
    for (const char *setting : {"SET parallel_setup_cost = 0", "SET parallel_tuple_cost = 0",
                                "SET min_parallel_table_scan_size = 0", "SET max_parallel_workers_per_gather = 2"})
        db().execute(QString::fromLatin1(setting));
    QString plan;
    // EXPLAIN answers one row for each line of the plan. "Partial Aggregate" in it means that
    // partial sums are worked out separately and then combined; without this check a plan in one
    // piece would pass the test and prove nothing about the combining.
    for (RecordSet rs = db().query(QStringLiteral("EXPLAIN ") + sums); !rs.eof(); rs.moveNext()) plan += rs.text(0) + QLatin1Char('\n');
    EXPECT_TRUE(plan.contains(QStringLiteral("Partial Aggregate"))) << plan.toStdString();
    const RecordSet together = db().query(sums);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(together.value(c).toDouble(), alone.value(c).toDouble()) << c;
    // The sum of 1 to 3000 times 101, turned from ten-thousandths into reais: 45465.15. The
    // product before the division is 909303000, which still fits an int.
    EXPECT_DOUBLE_EQ(alone.value(0).toDouble(), 101 * 3000 * 3001 / 2 / 10000.0);
}

} // namespace
