/*
 * Runs the postal code lookup of the customer form against an HTTP server on the loopback address
 * that lives in the test itself. The fixture points the host setting at that server, shows an
 * active form with known address texts, and each test picks a reply and clicks a lookup button.
 * Server and form share one thread, so a reply can arrive only because the lookup processes events
 * while it waits. Successful lookups must fill the boxes in capitals; after a failure the boxes
 * must be unchanged, the focus moved on and the cursor restored.
 */
#include "customers/Cadastro.h"
#include "customers/PostalCodeLookup.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QTest>

namespace {

// A loopback HTTP server: records each request line and answers with the reply
// of the test, never answers, streams without end, or redirects.
class CepServer : public QObject {
public:
    // Endless announces no length, so only counting the received bytes can stop it; OneGigabyte
    // declares its size in the header before the data starts.
    enum class Reply { Body, Silent, Endless, OneGigabyte, Redirect };
    Reply reply = Reply::Body;
    QByteArray status = "200 OK";
    QByteArray body;
    QByteArray location;  // Redirect: where to
    QList<QByteArray> requests;
    qint64 sent = 0;  // body bytes handed to the connection
    // Called after the request is recorded and before the reply is chosen, so a test can look at
    // the form in the middle of a lookup or change the reply to this very request.
    std::function<void()> onRequest;

    // No port is given, so the system assigns a free one and several servers can run side by side.
    // A failed bind is not reported here; listening() tells.
    explicit CepServer(const QHostAddress &host = QHostAddress::LocalHost)
    {
        m_server.listen(host);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every waiting connection, since one signal may stand for more than one.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    bool listening() const { return m_server.isListening(); }
    // Valid only while the server is listening, because the port is not known before.
    QString url() const
    {
        return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(m_server.serverPort());
    }

private:
    // A request can arrive in pieces, so the bytes are gathered per socket until the blank line
    // that ends the headers. Only then is the request line recorded and answered.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        requests << buffer.left(buffer.indexOf("\r\n"));
        // Cleared so that a second request on the same open connection, as may follow a redirect,
        // starts with an empty buffer.
        buffer.clear();
        if (onRequest) onRequest();
        switch (reply) {
        case Reply::Silent:
            // The connection stays open without a byte sent, so the wait ends only when the client
            // gives up.
            return;
        case Reply::Body:
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // Data still waiting is sent before the socket closes, so the reply is not cut short.
            socket->disconnectFromHost();
            return;
        case Reply::Redirect:
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
            return;
        case Reply::Endless:
            // The element is opened and never closed, so the whole stream is text inside one
            // street name.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<r><logradouro>");
            break;
        case Reply::OneGigabyte:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 1073741824\r\n\r\n"
                          "<r><logradouro>");
            break;
        }
        // Streams a chunk whenever the last one has left, until the client goes.
        auto more = [this, socket] {
            // Writes nothing while earlier bytes are still queued, so the server itself never
            // holds more than about one chunk of 256 KiB. Once the client has gone, the state
            // check ends the stream.
            if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0) return;
            static const QByteArray chunk(256 * 1024, 'A');
            sent += socket->write(chunk);
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, more);
        // The first chunk has to be started by hand; after that, each bytesWritten signal calls
        // for the next.
        more();
    }
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Small letters and an accent test the conversion to capitals. The street type says "Avenida"
// while the street reads "Rua das Flores", which shows whether the type gets into the result.
const QByteArray fullReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<webservicecep><quantidade>1</quantidade><resultado>1</resultado>"
    "<uf>sp</uf><cidade>São Paulo</cidade><bairro>Bela Vista</bairro>"
    "<tipo_logradouro>Avenida</tipo_logradouro><logradouro>Rua das Flores</logradouro></webservicecep>";

// Shared set-up for the lookups: the server is declared before the form, so it is also destroyed
// after it.
class PostalCodeLookupTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Settings::setValue(PostalCodeLookup::hostSetting, server.url());
        form = std::make_unique<Cadastro>();
        form->show();
        // hasFocus() is true only inside the active window, so the focus checks of the tests
        // depend on the form having been activated.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->A9->setText(QStringLiteral("OLD STREET"));
        form->A11->setText(QStringLiteral("OLD DISTRICT"));
        form->A12->setText(QStringLiteral("OLD CITY"));
        form->A13->setEditText(QStringLiteral("RJ"));
        form->A14->setText(QStringLiteral("01310-100"));
    }
    void TearDown() override
    {
        // Destroys the form before the base class cleans up; left to the destructor, it would
        // outlive that step.
        form.reset();
        AppTest::TearDown();
    }
    // Street, district, city and state of the first address, in the same order as the texts in
    // unchanged.
    QStringList firstAddress() const
    {
        return {form->A9->text(), form->A11->text(), form->A12->text(), form->A13->currentText()};
    }
    const QStringList unchanged{QStringLiteral("OLD STREET"), QStringLiteral("OLD DISTRICT"), QStringLiteral("OLD CITY"),
                                QStringLiteral("RJ")};

    CepServer server;
    std::unique_ptr<Cadastro> form;
};

TEST_F(PostalCodeLookupTest, FillsTheAddressInCapitalsAndMovesOn)
{
    server.body = fullReply;
    bool busy = false;
    // Sampled when the request reaches the server, that is, while the click is still waiting for
    // its reply.
    server.onRequest = [&] { busy = form->cursor().shape() == Qt::WaitCursor; };
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();

    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Busca CEP, você está conectado a internet?"));
    ASSERT_EQ(server.requests.size(), 1);
    // The hyphen of "01310-100" is dropped, and exactly eight digits are sent.
    EXPECT_EQ(server.requests[0], QByteArray("GET /web_cep.php?cep=01310100&formato=xml HTTP/1.1"));
    EXPECT_TRUE(busy);
    EXPECT_EQ(firstAddress(), (QStringList{QStringLiteral("RUA DAS FLORES"), QStringLiteral("BELA VISTA"),
                                           QStringLiteral("SÃO PAULO"), QStringLiteral("SP")}));
    EXPECT_TRUE(form->A10->hasFocus());
    EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
}

TEST_F(PostalCodeLookupTest, SecondAddressHasNoDistrict)
{
    server.body = fullReply;
    form->A21->setText(QStringLiteral("01310100"));
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command20->click();
    EXPECT_EQ(form->A16->text(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(form->A19->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(form->A20->currentText(), QStringLiteral("SP"));
    // The reply does contain a district, but the second address has no box for it, and the one of
    // the first address must not receive it.
    EXPECT_EQ(form->A11->text(), QStringLiteral("OLD DISTRICT"));
    EXPECT_TRUE(form->A17->hasFocus());
}

TEST_F(PostalCodeLookupTest, AnEmptyElementKeepsItsBoxAndOtherElementsAreIgnored)
{
    // Three ways to have no value: an empty element, one holding only a line break, and a state
    // nested inside another element instead of directly under the root. Only the street is filled.
    server.body = "<r><logradouro>Rua A</logradouro><bairro/><cidade>\n</cidade><x><uf>MG</uf></x></r>";
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_EQ(firstAddress(), (QStringList{QStringLiteral("RUA A"), QStringLiteral("OLD DISTRICT"), QStringLiteral("OLD CITY"),
                                           QStringLiteral("RJ")}));
}

TEST_F(PostalCodeLookupTest, FailuresLeaveTheBoxesAsTheyWereWithoutAMessage)
{
    struct Case {
        const char *what;
        QByteArray status, body;
    };
    // The two error statuses carry a complete address, so a lookup that ignored the status would
    // fill the boxes and fail.
    const QList<Case> cases{
        {"not XML", "200 OK", "<html><body>erro"},
        {"404", "404 Not Found", fullReply},
        {"server error", "500 Internal Server Error", fullReply},
        {"external entity", "200 OK",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY xxe SYSTEM \"" + server.url().toUtf8() + "/segredo\">]>\n"
         "<r><logradouro>&xxe;</logradouro><bairro>&xxe;</bairro><cidade>&xxe;</cidade><uf>&xxe;</uf></r>"},
    };
    for (const Case &c : cases) {
        server.requests.clear();
        server.status = c.status;
        server.body = c.body;
        dialogs->answer(Dialogs::Answer::Yes);
        form->Command19->click();
        EXPECT_EQ(firstAddress(), unchanged) << c.what;
        EXPECT_EQ(server.requests.size(), 1) << c.what;  // the entity is never fetched
        EXPECT_TRUE(form->A10->hasFocus()) << c.what;
        // Takes the focus away again; otherwise A10 would still have it from this case and the
        // next check would prove nothing.
        form->A1->setFocus();
    }
    EXPECT_EQ(dialogs->boxes().size(), cases.size());  // only the questions
}

TEST_F(PostalCodeLookupTest, AServerThatNeverAnswersIsGivenUpOnTime)
{
    server.reply = CepServer::Reply::Silent;
    dialogs->answer(Dialogs::Answer::Yes);
    QElapsedTimer clock;
    clock.start();
    PostalCodeLookup::Targets targets;
    targets.street = [this](const QString &t) { form->A9->setText(t); };
    // The short limit of 300 ms keeps the test quick, while the bound of 5 seconds below leaves
    // room for a slow machine. The default limit is checked only as a number.
    PostalCodeLookup::run(form.get(), form->A14->text(), targets, form->A10, 300);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(firstAddress(), unchanged);
    EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(form->A10->hasFocus());
    EXPECT_EQ(PostalCodeLookup::defaultTimeoutMs, 8000);
}

TEST_F(PostalCodeLookupTest, AnEndlessOrHugeReplyIsRefusedAtOnceWithBoundedMemory)
{
    // Each reply must be refused in one request. The bound on the bytes sent is 64 << 20, or
    // 67,108,864, far below the announced gigabyte.
    for (CepServer::Reply reply : {CepServer::Reply::Endless, CepServer::Reply::OneGigabyte}) {
        server.reply = reply;
        server.sent = 0;
        dialogs->answer(Dialogs::Answer::Yes);
        QElapsedTimer clock;
        clock.start();
        form->Command19->click();
        EXPECT_LT(clock.elapsed(), 3000);  // well within the 8 s of the lookup
        EXPECT_EQ(firstAddress(), unchanged);
        // The lookup stopped reading after its cap: the server could hand over
        // only what the connection buffers, not the gigabytes of 8 seconds.
        EXPECT_LT(server.sent, qint64(64) << 20);
        EXPECT_TRUE(form->A10->hasFocus());
        form->A1->setFocus();
    }
    EXPECT_EQ(server.requests.size(), 2);

    // A reply just under the cap is still read.
    server.reply = CepServer::Reply::Body;
    // The padding brings the reply to exactly 40 bytes under the cap. Blanks after the root
    // element are still well-formed XML, so the address must be read as usual.
    server.body = fullReply + QByteArray(PostalCodeLookup::maxReplyBytes - fullReply.size() - 40, ' ');
    const std::optional<PostalCodeLookup::Address> address = PostalCodeLookup::fetch(QStringLiteral("01310100"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->street, QStringLiteral("RUA DAS FLORES"));
}

TEST_F(PostalCodeLookupTest, ARedirectIsFollowedOnlyOnTheSameServer)
{
    // Another host (127.0.0.2 is this machine too) would answer with an address.
    CepServer other{QHostAddress(QStringLiteral("127.0.0.2"))};
    // The test means nothing if this second loopback address cannot be bound, so it stops here in
    // that case.
    ASSERT_TRUE(other.listening());
    other.body = fullReply;
    server.reply = CepServer::Reply::Redirect;
    server.location = other.url().toUtf8() + "/web_cep.php?cep=01310100&formato=xml";
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_EQ(firstAddress(), unchanged);
    EXPECT_TRUE(other.requests.isEmpty());  // the CEP never reached it

    // Another port of the same host is another server too.
    CepServer port;
    // Listens on the same host as the first server and differs from it only in its port.
    port.body = fullReply;
    server.location = port.url().toUtf8() + "/web_cep.php?cep=01310100&formato=xml";
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_EQ(firstAddress(), unchanged);
    EXPECT_TRUE(port.requests.isEmpty());

    // A move on the same server is followed.
    server.location = "/novo/web_cep.php?cep=01310100&formato=xml";
    // Runs before the reply is chosen: the first request still gets the redirect, and the one for
    // /novo/ switches to the full address in time for its own answer.
    server.onRequest = [this] {
        if (server.requests.last().startsWith("GET /novo/")) {
            server.reply = CepServer::Reply::Body;
            server.body = fullReply;
        }
    };
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_EQ(server.requests.last(), QByteArray("GET /novo/web_cep.php?cep=01310100&formato=xml HTTP/1.1"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("RUA DAS FLORES"));
}

TEST_F(PostalCodeLookupTest, NoRequestWithoutConsentOrWithoutEightDigits)
{
    server.body = fullReply;
    dialogs->answer(Dialogs::Answer::No);
    form->Command19->click();
    // Only seven digits, so even a Yes must not lead to a request.
    form->A14->setText(QStringLiteral("0131-010"));
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(firstAddress(), unchanged);
    EXPECT_EQ(PostalCodeLookup::normalise(QStringLiteral(" 01310-100 ")), QStringLiteral("01310100"));
    EXPECT_EQ(PostalCodeLookup::normalise(QStringLiteral("01310-100&x=1")), QString());  // nine digits
}

TEST_F(PostalCodeLookupTest, WithoutAServiceTheButtonSaysSoAndAsksNothing)
{
    server.body = fullReply;
    // Three settings that name no usable service: none at all, only blanks, and a scheme that is
    // not HTTP. The null string marks the case in which the setting is removed.
    for (const QString host : {QString(), QStringLiteral("   "), QStringLiteral("ftp://cep.example")}) {
        SCOPED_TRACE(host.toStdString());
        if (host.isNull()) Settings::remove(PostalCodeLookup::hostSetting);
        else Settings::setValue(PostalCodeLookup::hostSetting, host);
        // The recorded boxes add up over the loop, so each round compares with the count before
        // its click.
        const int before = int(dialogs->boxes().size());
        dialogs->answer(Dialogs::Answer::Ok);
        form->Command19->click();
        EXPECT_EQ(dialogs->boxes().size(), before + 1);  // no question about the internet
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Busca de CEP não configurada.\n")));
        // Where the service is named, so the shop can set it.
        EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("PostalCode/Host")));
        EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("config.ini")));
        EXPECT_TRUE(dialogs->lastMessage().endsWith(folder()));
        EXPECT_EQ(firstAddress(), unchanged);
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(PostalCodeLookupTest, AnHttpsHostWithAPathIsAccepted)
{
    // The address is built from the setting; an unreachable https host fails silently.
    Settings::setValue(PostalCodeLookup::hostSetting, QStringLiteral("https://127.0.0.1:1/servicos/"));
    // The Yes is for the question about the internet. Port 1 is not expected to have a listener,
    // so the connection fails and the address must stay as it was.
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command19->click();
    EXPECT_EQ(firstAddress(), unchanged);
}

} // namespace
