/*
 * Connects to the shared site database and carries out uploads and the order download. A caller
 * first gets a Connection from open, which checks the site id and settings, then builds a list of
 * steps and hands both to run. The step builders read local data at once and return closures that
 * hold copies of it, so nothing reaches the site until run calls them in order inside one
 * transaction. Statements are bound to the shop's site id, which keeps other shops' rows
 * untouched. The order download uses run for its reading and a local transaction for its writing.
 */
#include "webshop/SiteDatabase.h"

#include "core/Attempt.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QNetworkInterface>

namespace SiteDatabase {
namespace {
// While these are empty the real ODBC connection and the network interface test are used; once
// set, they apply to every later call.
Factory g_factory;
std::function<bool()> g_internet;

// Grouping points must go before the comma becomes a point, or the new decimal point would be
// removed too: "1.234,56" becomes "1234.56" and then 1234.56. Text that is no number gives 0.
double brazilianNumber(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
} // namespace

QString siteId(Db &db)
{
    return db.scalar(QStringLiteral("SELECT ID FROM c15_C15 ORDER BY nome LIMIT 1")).toString();
}

bool validSiteId(const QString &id)
{
    // Starts false so that an empty id fails as well as "000"; "007" passes because of its 7.
    bool above = false;
    for (QChar c : id) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        above = above || c != QLatin1Char('0');
    }
    return above;
}

Settings settings(Db &db)
{
    Settings s;
    s.siteId = siteId(db);
    RecordSet rs = db.query(QStringLiteral("SELECT X1, X2, X3, X4 FROM A2_A2 ORDER BY X1 LIMIT 1"));
    // The leading :: reaches the installation settings; plain Settings is this namespace's own
    // struct.
    QString driver = ::Settings::text(QStringLiteral("SiteDatabase/Driver"), QStringLiteral("SQL Server"));
    // A name written the Windows way, "{SQL Server}", is the same driver.
    if (driver.size() > 2 && driver.startsWith(QLatin1Char('{')) && driver.endsWith(QLatin1Char('}')))
        driver = driver.mid(1, driver.size() - 2);
    s.login.driver = driver;
    s.login.encryption = ::Settings::text(QStringLiteral("SiteDatabase/Encryption"),
                                          QStringLiteral("Encrypt=yes;TrustServerCertificate=no"));
    // Without a settings row the server, user, password and database stay empty, while driver and
    // encryption are still filled in. A password that cannot be opened counts as empty.
    if (!rs.eof()) {
        s.login.server = rs.text(QStringLiteral("X1"));
        s.login.user = rs.text(QStringLiteral("X2"));
        s.login.password = SecretStore::open(rs.text(QStringLiteral("X3"))).value_or(QString());
        s.login.database = rs.text(QStringLiteral("X4"));
    }
    return s;
}

bool IsInternetConnected()
{
    if (g_internet) return g_internet();
    // Looks at local interface state alone and contacts no host, so true means a network is
    // attached, not that the site can be reached.
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

void setFactory(Factory factory) { g_factory = std::move(factory); }
void setInternetCheck(std::function<bool()> check) { g_internet = std::move(check); }

// The checks run from local to remote, and the connection is created last, so a refusal costs no
// network traffic. The settings travel in the returned Connection because run needs the login to
// open it again.
std::optional<Connection> open(Db &db, bool internetCheck, const std::function<bool()> &beforeInternetCheck)
{
    Connection c;
    c.settings = settings(db);
    // The site database is shared by many shops: an action never runs under an
    // id that is empty, zero or anything but a number.
    if (!validSiteId(c.settings.siteId)) {
        Dialogs::show(QStringLiteral("Não encontramos o site para atualização."));
        return std::nullopt;
    }
    if (internetCheck) {
        // Reached just when the connection test is wanted. A false answer ends the action with no
        // message from here, so the callback must do its own telling.
        if (beforeInternetCheck && !beforeInternetCheck()) return std::nullopt;
        if (!IsInternetConnected()) {
            Dialogs::show(QStringLiteral("Você não está conectado à Internet."));
            return std::nullopt;
        }
    }
    // Credentials cross the Internet only encrypted, unless the installation
    // says otherwise; a value that would break the connection string is refused.
    const bool unencrypted = ::Settings::text(QStringLiteral("SiteDatabase/Unencrypted")) == QLatin1String("true");
    // A blank encryption text passes only if the Unencrypted setting is exactly "true". The trial
    // build of the connection string catches bad login values before any connection object exists.
    if ((c.settings.login.encryption.trimmed().isEmpty() && !unencrypted) ||
        !RemoteDatabase::connectionString(c.settings.login)) {
        Dialogs::warn(QStringLiteral("Operação não realizada."));
        return std::nullopt;
    }
    c.database = g_factory ? g_factory() : RemoteDatabase::odbc();
    try {
        c.database->open(c.settings.login);
    } catch (const RemoteDbError &e) {
        // Opening failures are reported (the message never holds the password).
        Dialogs::show(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    return c;
}

bool run(Connection &c, const QList<Step> &steps)
{
    RemoteDatabase &site = *c.database;
    // Override cursors are stacked, so this needs exactly one restore on each way out. On failure
    // the restore comes before the warning, so the message box is not shown under the busy
    // pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        site.begin();
        // A step reports failure by throwing RemoteDbError, which skips the remaining steps and
        // the commit.
        for (const Step &step : steps) step(site);
        site.commit();
        QApplication::restoreOverrideCursor();
        return true;
    } catch (const RemoteDbError &e) {
        // Nothing of the action stays on the site: all of it or none.
        try {
            site.rollback();
        } catch (const RemoteDbError &) {
        }
        // A connection that proved unusable is opened again for the next try;
        // nothing is repeated now.
        if (e.unusable()) {
            // If reopening fails too, the Connection stays unusable and a later run on it reports
            // the failure.
            try {
                site.open(c.settings.login);
            } catch (const RemoteDbError &) {
            }
        }
    }
    QApplication::restoreOverrideCursor();
    Dialogs::warn(QStringLiteral("Operação não realizada."));
    return false;
}

QList<Step> companySteps(const QString &siteId, const QStringList &v)
{
    // Captured by copy because the step runs after this function has returned. Values missing from
    // the list are sent as empty text.
    return {[=](RemoteDatabase &r) {
        r.execute(QStringLiteral("UPDATE vitrine SET nome=?, fone=?, rua=?, bairro=?, cidade=?, uf=?, cep=?, email=? WHERE id=?"),
                  {v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5), v.value(6), v.value(7), siteId});
    }};
}

QList<Step> serviceSteps(Db &db, const QString &siteId)
{
    // Deleting first lets the upload be repeated without doubling rows. If no service qualifies,
    // the delete is the only step and the shop's list ends up empty.
    QList<Step> steps = {[=](RemoteDatabase &r) { r.execute(QStringLiteral("DELETE FROM servi WHERE ID=?"), {siteId}); }};
    for (RecordSet rs = db.query(QStringLiteral("SELECT A1, A3 FROM SERVI_SERVI ORDER BY A1")); !rs.eof(); rs.moveNext()) {
        if (rs.text(QStringLiteral("A3")) != QLatin1String("SIM")) continue;  // case counts
        // The text is taken out before the record set moves on; the step must hold this copy, not
        // the record set.
        const QString service = rs.text(QStringLiteral("A1"));
        steps.append([=](RemoteDatabase &r) { r.execute(QStringLiteral("INSERT INTO servi (ID, SERVI) VALUES (?, ?)"), {siteId, service}); });
    }
    return steps;
}

QList<Step> freightSteps(Db &db, const QString &siteId)
{
    QList<Step> steps = {[=](RemoteDatabase &r) { r.execute(QStringLiteral("DELETE FROM frete WHERE ID=?"), {siteId}); }};
    // The cast sorts bands by number within a state, so a band starting at 9 comes before one
    // starting at 10; as text it would come after.
    for (RecordSet rs = db.query(QStringLiteral("SELECT UF, PAC FROM CORREIO_CORREIO ORDER BY UF, CAST(DE AS REAL)")); !rs.eof();
         rs.moveNext()) {
        const QString region = rs.text(QStringLiteral("UF"));
        const double value = brazilianNumber(rs.text(QStringLiteral("PAC")));
        steps.append([=](RemoteDatabase &r) {
            r.execute(QStringLiteral("INSERT INTO frete (ID, REGIAO, VALOR) VALUES (?, ?, ?)"), {siteId, region, value});
        });
    }
    return steps;
}

QList<Step> resellerSteps(Db &db, const QString &siteId)
{
    QList<Step> steps = {[=](RemoteDatabase &r) { r.execute(QStringLiteral("DELETE FROM revenda WHERE ID=?"), {siteId}); }};
    // Each reseller is read and its password opened while the list is built, so the later inserts
    // need no local data.
    for (RecordSet rs = db.query(QStringLiteral("SELECT a2, a24 FROM REVENDA_CLI ORDER BY a2")); !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(QStringLiteral("a2"));
        // The password is kept sealed and opened only to be sent.
        const QString password = SecretStore::open(rs.text(QStringLiteral("a24"))).value_or(QString());
        steps.append([=](RemoteDatabase &r) {
            r.execute(QStringLiteral("INSERT INTO revenda (ID, nome, senha) VALUES (?, ?, ?)"), {siteId, name, password});
        });
    }
    return steps;
}

QList<Step> catalogueSteps(const QString &siteId, const ProductPublishing::Catalogue &c, const QStringList &banners,
                           const QString &email)
{
    QList<Step> steps;
    // Slots are counted from 0 in the showcase list but from 1 in the column names: i = 0 fills
    // nome1, de1, por1, foto1 and compra1. The single arg call replaces every %1 in the text.
    for (int i = 0; i < 15; ++i) {
        const int n = i + 1;
        QString sql = QStringLiteral("UPDATE vitrine SET nome%1=?, de%1=?, por%1=?, foto%1=?, compra%1=?").arg(n);
        // Slots past the filled ones are shown empty on the site.
        QVariantList params = {QStringLiteral("Sem produto"), 0.0, 0.0, QStringLiteral("sf1.jpg"), QStringLiteral("0")};
        if (i < c.showcase.size()) {
            const QStringList r = c.showcase[i];
            // The order follows the SQL, not the row: de takes element 3 and por takes element 2.
            params = {r.value(1), brazilianNumber(r.value(3)), brazilianNumber(r.value(2)), r.value(4), r.value(0)};
        }
        // SQL text and parameters must grow together because the placeholders are positional. Slot
        // 1 ends with 5 + 8 + 1 = 14 parameters, the others with 6; the site id comes last, for
        // the WHERE. Missing banners are sent as empty text.
        if (n == 1)
            for (int b = 1; b <= 8; ++b) {
                sql += QStringLiteral(", b%1=?").arg(b);
                params.append(banners.value(b - 1));
            }
        params.append(siteId);
        steps.append([=](RemoteDatabase &db) { db.execute(sql + QStringLiteral(" WHERE id=?"), params); });
    }
    steps.append([=](RemoteDatabase &db) { db.execute(QStringLiteral("DELETE FROM produtos WHERE ID=?"), {siteId}); });
    // Seventeen columns match seventeen values by position, and the row's order differs from the
    // table's: the code is element 0 yet goes in fifteenth. A new column needs its name, its
    // question mark and its value at the same place.
    for (const QStringList &r : c.products)
        steps.append([=](RemoteDatabase &db) {
            db.execute(QStringLiteral("INSERT INTO produtos (ID, GRUPO, SUB, PRODUTO, DE, POR, FRASE1, FRASE2, EMAIL, FOTO, FOTO1, "
                                      "FOTO2, FOTO3, PROMO, CODIGO, reve, peso) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {siteId, r.value(2), r.value(3), r.value(1), brazilianNumber(r.value(5)), brazilianNumber(r.value(4)),
                        r.value(7), r.value(8), email, r.value(9), r.value(10), r.value(11), r.value(12), r.value(6), r.value(0),
                        brazilianNumber(r.value(13)), brazilianNumber(r.value(14))});
        });
    // This helper runs at once and so may refer to steps directly, while the steps it adds run
    // later and copy what they use. The table name becomes part of the SQL, so it must stay a
    // fixed name.
    const auto lines = [&](const QString &table, const QList<QStringList> &rows) {
        steps.append([=](RemoteDatabase &db) { db.execute(QStringLiteral("DELETE FROM %1 WHERE ID=?").arg(table), {siteId}); });
        for (const QStringList &r : rows)
            steps.append([=](RemoteDatabase &db) {
                db.execute(QStringLiteral("INSERT INTO %1 (ID, deta, codigo) VALUES (?, ?, ?)").arg(table), {siteId, r.value(0), r.value(1)});
            });
    };
    lines(QStringLiteral("detalhes"), c.details);
    lines(QStringLiteral("prazo"), c.delivery);
    steps.append([=](RemoteDatabase &db) { db.execute(QStringLiteral("DELETE FROM grupo WHERE ID=?"), {siteId}); });
    for (const QStringList &r : c.categories)
        steps.append([=](RemoteDatabase &db) {
            db.execute(QStringLiteral("INSERT INTO grupo (ID, grupo, subgrupo) VALUES (?, ?, ?)"), {siteId, r.value(0), r.value(1)});
        });
    return steps;
}

bool checkOrders(Db &db, Connection &c)
{
    // Every row is read before the local copy is touched.
    QList<QVariantMap> rows;
    // The step fills rows by reference, which holds because run finishes before this function goes
    // on. If it fails, the local copy has not been touched.
    if (!run(c, {[&](RemoteDatabase &r) { rows = r.query(QStringLiteral("SELECT * FROM pedido WHERE id=?"), {c.settings.siteId}); }}))
        return false;
    return attempt([&] {
        Transaction tx(db);
        // Clearing and refilling share the transaction, so a failed insert brings the old orders
        // back. A site answer without orders leaves the local copy empty.
        db.execute(QStringLiteral("DELETE FROM A6_a6"));
        for (const QVariantMap &row : rows) {
            Fields f;
            for (const char *col : {"ip", "produto", "por", "codigo", "data", "nome", "cpf", "endereco", "numero", "bairro", "cidade",
                                    "estado", "cep", "email", "tel1", "tel2", "frete", "QT", "PG"})
                f.append({QLatin1String(col), row.value(QString::fromLatin1(col).toLower()).toString()});
            f.append({QStringLiteral("total"), localAmount(row.value(QStringLiteral("total")).toString())});
            f.append({QStringLiteral("totalefrete"), localAmount(row.value(QStringLiteral("totalefrete")).toString())});
            // The site's id column is kept locally as cd.
            f.append({QStringLiteral("cd"), row.value(QStringLiteral("id")).toString()});
            db.insert(QStringLiteral("A6_a6"), f);
        }
        tx.commit();
    });
}

QString localAmount(const QString &text)
{
    QString t = text.trimmed();
    const int comma = int(t.lastIndexOf(QLatin1Char(',')));
    const int point = int(t.lastIndexOf(QLatin1Char('.')));
    // The decimal separator is the last one written, unless a lone separator
    // kind repeats (then it only groups thousands).
    QChar decimal;
    // "1,234.56" has its point last, so the point is decimal and the result is "1234,56".
    // "1.234.567" repeats its only separator, so decimal stays null and the result is "1234567". A
    // single "1.234" counts as decimal and gives "1,234".
    if (comma >= 0 && point >= 0) decimal = comma > point ? QLatin1Char(',') : QLatin1Char('.');
    else if (comma >= 0 && t.count(QLatin1Char(',')) == 1) decimal = QLatin1Char(',');
    else if (point >= 0 && t.count(QLatin1Char('.')) == 1) decimal = QLatin1Char('.');
    const int at = decimal.isNull() ? -1 : int(t.lastIndexOf(decimal));
    QString whole = at < 0 ? t : t.left(at);
    // Separators left of the decimal one are grouping and are dropped; the digits after it are
    // kept as written, with no rounding or padding.
    whole.remove(QLatin1Char('.'));
    whole.remove(QLatin1Char(','));
    return at < 0 ? whole : whole + QLatin1Char(',') + t.mid(at + 1);
}
} // namespace SiteDatabase
