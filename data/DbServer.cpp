/*
 * Reads, checks, stores and describes the connection to the PostgreSQL server. The connection
 * stays a single text that libpq's parser takes apart again whenever its parts are needed, so
 * checks and messages follow libpq's reading of it. Loading checks the text before opening the
 * sealed password, and saving seals the password before writing any setting. A connection test
 * reaches PgEngine only once the text has passed the same check.
 */
#include "data/DbServer.h"

#include "data/Db.h"
#include "data/PgEngine.h"
#include "platform/ErrorLog.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"

#include <QHostAddress>
#include <libpq-fe.h>

namespace {
const QString serverKey = QStringLiteral("Database/Server");
const QString passwordKey = QStringLiteral("Database/Password");
const QString idleTimeoutKey = QStringLiteral("Database/IdleTransactionTimeout");

// The keywords a workstation may set; the password has its own sealed place.
const QStringList allowedKeywords{
    QStringLiteral("host"), QStringLiteral("hostaddr"), QStringLiteral("port"), QStringLiteral("dbname"),
    QStringLiteral("user"), QStringLiteral("sslmode"), QStringLiteral("sslrootcert"), QStringLiteral("sslcert"),
    QStringLiteral("sslkey"), QStringLiteral("connect_timeout"), QStringLiteral("target_session_attrs"),
    QStringLiteral("gssencmode"), QStringLiteral("requiressl")};

struct Parsed {
    QMap<QString, QString> parts;
    QString error;
};

// Splits the text without connecting. Either `error` is filled and `parts` is empty, or the
// reverse, so callers that need to tell a bad text from an empty one must look at `error`.
Parsed parse(const QString &connection)
{
    Parsed out;
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(connection.toUtf8().constData(), &error);
    if (!options) {
        // libpq leaves the message null when it runs out of memory, hence the fallback text;
        // `error` must stay non-empty here because problem() recognises a failure by it.
        out.error = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("texto inválido");
        PQfreemem(error);
        return out;
    }
    // The array ends at a null keyword and lists the options libpq knows; those the text doesn't
    // set have a null value and are skipped, so `parts` holds only what was given.
    for (PQconninfoOption *o = options; o->keyword; ++o)
        if (o->val) out.parts.insert(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    PQconninfoFree(options);
    return out;
}
} // namespace

DbServer DbServer::fromSettings()
{
    DbServer server;
    server.connection = Settings::text(serverKey).trimmed();
    // Must come before problem(), which would refuse an empty text for lacking a dbname.
    if (server.isEmpty()) return server;
    // A missing or non-numeric setting converts to 0 and, like a negative one, leaves the default
    // of 30 seconds in place.
    if (const int seconds = Settings::value(idleTimeoutKey).toInt(); seconds > 0) server.idleTransactionTimeout = seconds;
    const QString problem = server.problem();
    if (!problem.isEmpty())
        throw DbError(QStringLiteral("O servidor do banco de dados em config.ini (Database/Server) não pôde ser lido: %1")
                          .arg(problem));
    const QString sealed = Settings::text(passwordKey);
    if (!sealed.isEmpty()) {
        std::optional<QString> password;
        try {
            password = SecretStore::open(sealed);
        } catch (const SecretStore::Error &e) {
            // The key file is damaged or cannot be read: told as it is, naming the file.
            throw DbError(e.message());
        }
        if (!password)
            throw DbError(QStringLiteral("A senha do servidor do banco de dados guardada em config.ini não pode ser aberta "
                                         "por este usuário do computador. Informe-a de novo na janela do servidor do banco "
                                         "de dados (ou apague Database/Server para usar o banco deste computador)."));
        server.password = *password;
    }
    return server;
}

void DbServer::save() const
{
    if (isEmpty()) {
        Settings::remove(serverKey);
        Settings::remove(passwordKey);
        return;
    }
    // Sealed first: when the key cannot be written nothing of the settings changes.
    const QString sealed = password.isEmpty() ? QString() : SecretStore::seal(password);
    Settings::setValue(serverKey, connection.trimmed());
    // Without the removal, a password saved for an earlier server would be kept and used with the
    // new connection.
    if (sealed.isEmpty()) Settings::remove(passwordKey);
    else Settings::setValue(passwordKey, sealed);
}

QString DbServer::problem() const
{
    const Parsed parsed = parse(connection);
    if (!parsed.error.isEmpty()) {
        // libpq's own text is for whoever supports the shop.
        ErrorLog::write(QStringLiteral("Database/Server: %1").arg(parsed.error));
        // A fragment without capital or full stop: fromSettings() and test() put it inside their
        // own sentences.
        return QStringLiteral("o texto não segue a forma chave=valor (detalhes no arquivo erros.log da pasta do programa)");
    }
    // The map is sorted by keyword, so with several faults the alphabetically first is reported.
    // The password is tested apart from the list only to get its own explanation.
    for (auto it = parsed.parts.constBegin(); it != parsed.parts.constEnd(); ++it) {
        if (it.key() == QLatin1String("password"))
            return QStringLiteral("a senha não pode ficar no texto da conexão; ela é guardada à parte, protegida");
        if (!allowedKeywords.contains(it.key())) return QStringLiteral("opção \"%1\" não aceita").arg(it.key());
    }
    const QString dbname = parsed.parts.value(QStringLiteral("dbname"));
    // Required because libpq would otherwise quietly use the user name as the database name.
    if (dbname.isEmpty()) return QStringLiteral("falta o nome da base (dbname)");
    // A database name that is itself a connection text could carry a password in the clear.
    if (dbname.contains(QLatin1Char('=')) || dbname.contains(QStringLiteral("://")))
        return QStringLiteral("o nome da base não pode ser outro texto de conexão");
    return {};
}

QMap<QString, QString> DbServer::parts() const { return parse(connection).parts; }

QString DbServer::compose(const QMap<QString, QString> &parts)
{
    QStringList items;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString value = it.value().trimmed();
        if (value.isEmpty()) continue;
        QString quoted = value;
        // Backslashes are doubled first; in the other order the one added before a quote would be
        // doubled too. For example, O'Neil becomes O\'Neil, differs from the original, and is
        // written as 'O\'Neil'.
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        const bool plain = !value.contains(QLatin1Char(' ')) && quoted == value;
        items << it.key() + QLatin1Char('=') + (plain ? value : QLatin1Char('\'') + quoted + QLatin1Char('\''));
    }
    return items.join(QLatin1Char(' '));
}

QString DbServer::describe() const
{
    const QMap<QString, QString> p = parts();
    QString host = p.value(QStringLiteral("host"), p.value(QStringLiteral("hostaddr"), QStringLiteral("localhost")));
    if (p.contains(QStringLiteral("port"))) host += QLatin1Char(':') + p.value(QStringLiteral("port"));
    return QStringLiteral("servidor %1, base %2").arg(host, p.value(QStringLiteral("dbname")));
}

bool DbServer::onThisComputer() const
{
    const QMap<QString, QString> p = parts();
    // hostaddr, when given, is where libpq connects; host then only names the server.
    const QStringList hosts = p.value(QStringLiteral("hostaddr"), p.value(QStringLiteral("host"))).split(QLatin1Char(','));
    for (const QString &h : hosts) {
        const QString host = h.trimmed();
        if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@'))) continue;
        if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) continue;
        // Names are not looked up: one that isn't a literal address gives a null QHostAddress,
        // which is not loopback, and so counts as another computer.
        if (QHostAddress(host).isLoopback()) continue;
        return false;
    }
    return true;
}

QString DbServer::sslMode() const
{
    const QString given = parts().value(QStringLiteral("sslmode"));
    if (!given.isEmpty()) return given;
    return onThisComputer() ? QString() : QStringLiteral("require");
}

QString DbServer::test() const
{
    const QString bad = problem();
    if (!bad.isEmpty()) return QStringLiteral("Conexão inválida: %1.").arg(bad);
    return PgEngine::check(*this);
}
