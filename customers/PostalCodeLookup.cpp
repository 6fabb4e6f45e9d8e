/*
 * Looks up a Brazilian postal code at the configured web service and hands the address to the
 * caller's boxes. run() checks the setting, asks the user, then calls fetch(), which reduces the
 * code to digits, builds the request with serviceUrl(), waits in a local event loop and gives a
 * good reply to parse(). An absent value, at whatever stage it arises, means that the box
 * concerned is not written. Nothing is kept between calls.
 */
#include "customers/PostalCodeLookup.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <QXmlStreamReader>

namespace PostalCodeLookup {
namespace {

// Turns the setting into the full request, or nullopt if it is blank, malformed, without a host or
// of another scheme. A bare host gets http, and a path such as /x becomes /x/web_cep.php.
std::optional<QUrl> serviceUrl(const QString &cep)
{
    QString base = Settings::text(hostSetting).trimmed();
    if (base.isEmpty()) return std::nullopt;
    if (!base.contains(QLatin1String("://"))) base.prepend(QLatin1String("http://"));
    QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("web_cep.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("cep"), cep);
    query.addQueryItem(QStringLiteral("formato"), QStringLiteral("xml"));
    url.setQuery(query);
    return url;
}

std::optional<QString> *slot(Address &address, QStringView element)
{
    if (element == QLatin1String("logradouro")) return &address.street;
    if (element == QLatin1String("bairro")) return &address.district;
    if (element == QLatin1String("cidade")) return &address.city;
    if (element == QLatin1String("uf")) return &address.state;
    return nullptr;
}

void fill(const std::function<void(const QString &)> &target, const std::optional<QString> &value)
{
    if (target && value) target(*value);
}

} // namespace

QString normalise(const QString &typed)
{
    QString digits;
    // Separators are dropped and only ASCII digits kept; seven or nine of them give an empty
    // string.
    for (QChar c : typed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    return digits.size() == 8 ? digits : QString();
}

std::optional<Address> parse(const QByteArray &reply)
{
    Address address;
    QXmlStreamReader xml(reply);  // no entity resolver: external entities stay unresolved
    int depth = 0;
    std::optional<QString> *pending = nullptr;  // a wanted element waiting for its first child
    while (!xml.atEnd()) {
        // The token right after a wanted start tag decides its value: the text sp is stored as SP,
        // while an immediate end tag leaves the field absent.
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (pending) {
            // Only a text first child counts; an entity reference or an empty
            // element leaves the box as it was.
            if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
                *pending = xml.text().toString().toUpper();
            pending = nullptr;
        }
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root raises the depth to 1 and its children to 2, so a uf nested deeper is
            // ignored.
            if (depth == 2) pending = slot(address, xml.name());
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // An error also ends the loop, and fields read before it are discarded with the rest.
    if (xml.hasError()) return std::nullopt;
    return address;
}

std::optional<Address> fetch(const QString &cep, int timeoutMs)
{
    const QString digits = normalise(cep);
    if (digits.isEmpty()) return std::nullopt;
    const std::optional<QUrl> url = serviceUrl(digits);
    if (!url) return std::nullopt;

    QNetworkAccessManager manager;
    QNetworkRequest request(*url);
    request.setTransferTimeout(timeoutMs);
    // The CEP goes to the service of the setting and nowhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    // A reply larger than any address is refused as soon as it shows: declared
    // so, or received so. The buffer never holds much more than that.
    reply->setReadBufferSize(maxReplyBytes + 1);
    bool tooLarge = false;
    // The buffer holds 65537 bytes against a limit of 65536, so an oversized body can trip the
    // test even while nobody reads it. The flag is set before abort(), which emits finished and
    // may call back in here.
    auto refuseWhenTooLarge = [&] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        const bool over = (declared.isValid() && declared.toLongLong() > maxReplyBytes)
                          || reply->bytesAvailable() > maxReplyBytes;
        if (!over || tooLarge) return;
        tooLarge = true;
        reply->abort();
    };
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, refuseWhenTooLarge);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, refuseWhenTooLarge);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The transfer timeout starts again whenever bytes move; this timer bounds the whole wait,
    // even for a reply that trickles in.
    timer.start(timeoutMs);
    // If the reply has already finished, its signal will not come again and the loop would idle
    // until the timer. Leaving out user input keeps the form from starting a second lookup
    // meanwhile.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    std::optional<Address> address;
    // Still unfinished here means that the timer ended the loop.
    if (!reply->isFinished()) {
        reply->abort();
    } else if (!tooLarge && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 200 && status < 300) address = parse(reply->readAll());
    }
    delete reply;
    return address;
}

// Only the setting decides the result, so an empty code will do; nothing is sent.
bool configured() { return serviceUrl(QString()).has_value(); }

QString notConfiguredMessage()
{
    return QStringLiteral("Busca de CEP não configurada.\nInforme o endereço do serviço de CEP (http ou https) na opção "
                          "%1 do arquivo config.ini da pasta do programa:\n%2")
        .arg(hostSetting, QDir::toNativeSeparators(ProgramFolder::path()));
}

void run(QWidget *form, const QString &cep, const Targets &targets, QWidget *focusAfter, int timeoutMs)
{
    // Without a service there is nothing to ask the internet for: said plainly,
    // with where the service is named.
    if (!configured()) {
        Dialogs::info(notConfiguredMessage());
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Busca CEP, você está conectado a internet?"))) return;
    if (form) form->setCursor(Qt::WaitCursor);
    if (const std::optional<Address> address = fetch(cep, timeoutMs)) {
        fill(targets.street, address->street);
        fill(targets.district, address->district);
        fill(targets.city, address->city);
        fill(targets.state, address->state);
    }
    if (form) form->unsetCursor();
    // Runs after a failed lookup too, but not when the user declined the question.
    if (focusAfter) focusAfter->setFocus();
}

} // namespace PostalCodeLookup
