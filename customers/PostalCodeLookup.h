#pragma once
// Fills an address from a Brazilian postal code (CEP): asks the postal-code web
// service of the installation (setting "PostalCode/Host": a host, or an http or
// https address) for the CEP and writes the street, district, city and state it
// answers into the caller's boxes, in capitals. Every failure is silent: the
// boxes keep what they had.

#include <QString>
#include <functional>
#include <optional>

class QByteArray;
class QWidget;

namespace PostalCodeLookup {

inline const QString hostSetting = QStringLiteral("PostalCode/Host");
constexpr int defaultTimeoutMs = 8000;
// The largest reply taken: an address in XML is a few hundred bytes.
constexpr qint64 maxReplyBytes = 64 * 1024;

// What the service answered; an element it did not send, or sent empty, is absent.
struct Address {
    std::optional<QString> street, district, city, state;
};

// Where the answer goes; a target left empty is not filled.
struct Targets {
    std::function<void(const QString &)> street, district, city, state;
};

// The CEP's eight digits ("01310-100" -> "01310100"); empty when it has not eight.
QString normalise(const QString &typed);

// Reads the service's XML reply: the direct children "logradouro", "bairro",
// "cidade" and "uf" of the root, in capitals. No DTD is processed and no entity
// resolved. nullopt when the reply is not well-formed XML.
std::optional<Address> parse(const QByteArray &reply);

// Asks the service, waiting at most `timeoutMs`; nullopt on any failure (no host
// set, a CEP without eight digits, no answer, an HTTP error, a redirect to another
// host, port or scheme, a reply larger than maxReplyBytes, a reply that is not XML).
std::optional<Address> fetch(const QString &cep, int timeoutMs = defaultTimeoutMs);

// Whether the installation names a usable service (an http or https host).
bool configured();
// What the lookup button says without a usable service: "Busca de CEP não
// configurada." and where the service is named (PostalCode/Host in the program
// folder's config.ini).
QString notConfiguredMessage();

// The lookup button: without a service, notConfiguredMessage() and nothing else;
// otherwise the question "Busca CEP, você está conectado a internet?",
// the busy pointer on `form` while the service is asked, the targets filled and
// the focus moved to `focusAfter`.
void run(QWidget *form, const QString &cep, const Targets &targets, QWidget *focusAfter,
         int timeoutMs = defaultTimeoutMs);

} // namespace PostalCodeLookup
