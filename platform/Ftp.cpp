#include "platform/Ftp.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimeZone>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace {
int g_timeLimit = 30;

// A call that takes longer than this shows the progress window with its cancel button.
constexpr qint64 kProgressAfterMs = 1000;

// The most a transfer may bring, in MB, unless config.ini says otherwise: a photo
// is a few MB and a folder's listing a few KB, so a server that sends without end
// is cut off long before the computer runs out of memory.
constexpr int kFileLimitMB = 50;
constexpr int kListingLimitMB = 1;

qint64 receiveLimit(const QString &key, int defaultMB)
{
    bool ok = false;
    const int mb = Settings::value(key, defaultMB).toInt(&ok);
    return qint64(ok && mb > 0 ? mb : defaultMB) << 20;
}

struct Transfer {
    QByteArray received;
    qint64 limit = 0;  // the most bytes received, when set
    const QByteArray *sending = nullptr;
    qsizetype sent = 0;
    std::function<void(qint64)> *progress = nullptr;
};

size_t receive(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    // Taking nothing of a block past the limit ends the transfer as failed.
    if (t->limit > 0 && t->received.size() + qint64(size * count) > t->limit) return 0;
    t->received.append(data, qsizetype(size * count));
    if (t->progress && *t->progress) (*t->progress)(t->received.size());
    return size * count;
}

size_t sendData(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), t->sending->size() - t->sent);
    memcpy(buffer, t->sending->constData() + t->sent, size_t(n));
    t->sent += n;
    return size_t(n);
}

QString joined(const QString &folder, const QString &name)
{
    if (name.startsWith(QLatin1Char('/'))) return name;
    return folder + name;
}

// Folds "a/./b/../c" into "a/c"; never climbs above the login folder.
QString normalFolder(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/')) + (parts.isEmpty() ? QString() : QStringLiteral("/"));
}

// A name beside `name` (same folder) for an upload still under way.
QString temporaryBeside(const QString &name, const char *kind)
{
    const QString folder = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
    return folder + QStringLiteral(".tolvane-%1-%2.tmp")
                        .arg(QLatin1String(kind))
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

std::unique_ptr<QProgressDialog> progressWindow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return nullptr;
    auto window = std::make_unique<QProgressDialog>(QStringLiteral("Transferindo arquivo..."), QStringLiteral("Cancelar"), 0, 0,
                                                    QApplication::activeWindow());
    window->setObjectName(QStringLiteral("FtpProgress"));
    window->setWindowTitle(QStringLiteral("FTP"));
    // No second transfer starts from the windows behind while this one runs.
    window->setWindowModality(Qt::ApplicationModal);
    window->setMinimumDuration(0);
    window->show();
    return window;
}
} // namespace

Ftp::Ftp()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_curl = curl_easy_init();
    m_multi = curl_multi_init();
}

Ftp::~Ftp()
{
    close();
    curl_multi_cleanup(static_cast<CURLM *>(m_multi));
    curl_easy_cleanup(static_cast<CURL *>(m_curl));
}

void Ftp::setTimeLimit(int seconds) { g_timeLimit = seconds; }

bool Ftp::safeName(const QString &name)
{
    return !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')) && !name.contains(QChar(0)) &&
           name.toUtf8().size() <= maxNameBytes;
}

bool Ftp::replaceLocalFile(const QString &path, const QByteArray &data)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

QString Ftp::pathOf(const QString &name) const { return joined(m_folder, name); }

QByteArray Ftp::urlOf(const QString &path) const
{
    // Paths are relative to the login folder; each part is percent-encoded so a
    // name never changes the address.
    QByteArray url = "ftp://" + QUrl::toAce(m_host) + ':' + QByteArray::number(m_port);
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) url += '/' + QUrl::toPercentEncoding(part);
    if (path.endsWith(QLatin1Char('/')) || parts.isEmpty()) url += '/';
    return url;
}

bool Ftp::open(const QString &host, int port, const QString &user, const QString &password, bool passive)
{
    if (m_running) return false;
    close();
    if (host.trimmed().isEmpty() || !safeName(user) || !safeName(password)) return false;
    m_host = host.trimmed();
    m_port = port;
    m_passive = passive;
    m_folder = QStringLiteral("/");
    CURL *curl = static_cast<CURL *>(m_curl);
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.toUtf8().constData());
    // Credentials and photos never cross the network in clear unless the
    // installation says so.
    if (Settings::text(QStringLiteral("Ftp/Plain")) != QLatin1String("true")) {
        // Over TLS the data connection is always passive: the encrypted control
        // channel hides the PORT command from the firewalls on the way, and the
        // TLS library's active mode is not dependable.
        m_passive = true;
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // The extra CA file; the system's certificate folder stays trusted.
        const QString caFile = Settings::text(QStringLiteral("Ftp/CaFile"));
        if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
    }
    const long limit = g_timeLimit;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limit);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, limit);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, limit * 1000);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limit);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    m_open = true;
    m_open = perform(urlOf(m_folder), {}, true);
    return m_open;
}

void Ftp::close()
{
    if (!m_curl) return;
    m_open = false;
    // The running call still uses the connection: it stops, then closes the session.
    if (m_running) {
        m_closeRequested = true;
        return;
    }
    // Forgets the login (the password leaves memory with the options) and ends
    // the connection.
    curl_easy_reset(static_cast<CURL *>(m_curl));
    dropConnection();
}

void Ftp::dropConnection()
{
    curl_multi_cleanup(static_cast<CURLM *>(m_multi));
    m_multi = curl_multi_init();
}

bool Ftp::perform(const QByteArray &url, const QList<QByteArray> &commands, bool noBody)
{
    if (!m_open || !m_multi || m_running) return false;
    CURL *curl = static_cast<CURL *>(m_curl);
    CURLM *multi = static_cast<CURLM *>(m_multi);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, noBody ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_FTPPORT, m_passive ? nullptr : "-");
    curl_slist *quote = nullptr;
    for (const QByteArray &c : commands) quote = curl_slist_append(quote, c.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, quote);

    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
        curl_slist_free_all(quote);
        return false;
    }
    int running = 1;
    CURLcode result = CURLE_OK;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> progress;
    m_running = true;
    while (running) {
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg *msg = curl_multi_info_read(multi, &queued))
            if (msg->msg == CURLMSG_DONE) result = msg->data.result;
        if (!running) break;
        curl_multi_poll(multi, nullptr, 0, 20, nullptr);
        if (!progress && clock.elapsed() >= kProgressAfterMs) progress = progressWindow();
        QCoreApplication::processEvents();
        if ((progress && progress->wasCanceled()) || m_closeRequested) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
    }
    m_running = false;
    progress.reset();
    curl_multi_remove_handle(multi, curl);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(quote);
    // Leave no transfer-specific option behind for the next call.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    // A connection that failed (refused command, time limit, cancel) may be out
    // of step with the server: it is never used again.
    if (result != CURLE_OK) dropConnection();
    if (m_closeRequested) {
        m_closeRequested = false;
        close();
        return false;
    }
    return result == CURLE_OK;
}

bool Ftp::changeFolder(const QString &folder)
{
    if (!m_open || m_running || !safeName(folder)) return false;
    const QString target = normalFolder(joined(m_folder, folder));
    if (!perform(urlOf(target), {}, true)) return false;
    m_folder = target;
    return true;
}

bool Ftp::list(QList<Entry> &entries)
{
    entries.clear();
    if (!m_open || m_running) return false;
    CURL *curl = static_cast<CURL *>(m_curl);
    Transfer t;
    t.limit = receiveLimit(QStringLiteral("Ftp/ListingLimitMB"), kListingLimitMB);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "MLSD");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    if (!perform(urlOf(m_folder), {}, false)) return false;
    for (const QByteArray &raw : t.received.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const int space = int(line.indexOf(QLatin1Char(' ')));
        if (space < 0) continue;
        Entry e;
        e.name = line.mid(space + 1);
        QString type;
        bool writable = true;
        for (const QString &fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = fact.section(QLatin1Char('='), 0, 0).toLower();
            const QString value = fact.section(QLatin1Char('='), 1);
            if (key == QLatin1String("type")) type = value.toLower();
            else if (key == QLatin1String("size")) e.size = value.toLongLong();
            else if (key == QLatin1String("modify")) {
                e.modified = QDateTime::fromString(value.left(14), QStringLiteral("yyyyMMddHHmmss"));
                e.modified.setTimeZone(QTimeZone::utc());
            }
            else if (key == QLatin1String("perm")) writable = value.contains(QLatin1Char('w')) || value.contains(QLatin1Char('c'));
        }
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir")) continue;
        e.folder = type == QLatin1String("dir");
        e.readOnly = !writable;
        entries.append(e);
    }
    return true;
}

bool Ftp::find(const QString &name, Entry &entry)
{
    QList<Entry> entries;
    if (!list(entries)) return false;
    for (const Entry &e : entries)
        if (e.name == name) {
            entry = e;
            return true;
        }
    return false;
}

bool Ftp::upload(const QByteArray &data, const QString &name, bool binary)
{
    CURL *curl = static_cast<CURL *>(m_curl);
    Transfer t;
    t.sending = &data;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, sendData);
    curl_easy_setopt(curl, CURLOPT_READDATA, &t);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
    return perform(urlOf(pathOf(name)), {}, false);
}

bool Ftp::put(const QByteArray &data, const QString &name, bool binary)
{
    if (!m_open || m_running || !safeName(name) || name.isEmpty()) return false;
    const QString temporary = temporaryBeside(name, "up");
    if (!upload(data, temporary, binary)) {
        remove(temporary);  // a partial file never stays behind
        return false;
    }
    if (rename(temporary, name)) return true;
    // Some servers refuse to rename onto an existing file: the old one steps
    // aside first and comes back when the new one cannot take its place.
    Entry existing;
    if (find(name, existing)) {
        const QString aside = temporaryBeside(name, "old");
        if (rename(name, aside)) {
            if (rename(temporary, name)) {
                remove(aside);
                return true;
            }
            rename(aside, name);
        }
    }
    remove(temporary);
    return false;
}

bool Ftp::get(const QString &name, QByteArray &data, bool binary)
{
    data.clear();
    if (!m_open || m_running || !safeName(name) || name.isEmpty()) return false;
    CURL *curl = static_cast<CURL *>(m_curl);
    Transfer t;
    t.limit = receiveLimit(QStringLiteral("Ftp/FileLimitMB"), kFileLimitMB);
    t.progress = &m_progress;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
    if (!perform(urlOf(pathOf(name)), {}, false)) return false;
    data = t.received;
    return true;
}

bool Ftp::command(const QByteArray &verb, const QStringList &names)
{
    if (!m_open || m_running) return false;
    // Commands run after entering the folder: the current one, or the login
    // folder for an absolute name.
    QString folder = m_folder;
    QList<QByteArray> commands;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        if (!safeName(name) || name.isEmpty()) return false;
        if (name.startsWith(QLatin1Char('/'))) folder = QStringLiteral("/");
        commands.append((i == 0 ? verb : QByteArray("RNTO")) + ' ' +
                        (name.startsWith(QLatin1Char('/')) ? name.mid(1) : name).toUtf8());
    }
    return perform(urlOf(folder), commands, true);
}

bool Ftp::remove(const QString &name) { return command("DELE", {name}); }

bool Ftp::rename(const QString &from, const QString &to) { return command("RNFR", {from, to}); }

bool Ftp::makeFolder(const QString &name) { return command("MKD", {name}); }

bool Ftp::removeFolder(const QString &name) { return command("RMD", {name}); }
