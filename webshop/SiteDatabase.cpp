#include "webshop/SiteDatabase.h"

#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QNetworkInterface>

namespace SiteDatabase {
namespace {
Factory g_factory;
std::function<bool()> g_internet;

double brazilianNumber(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
} // namespace

Settings settings(Db &db)
{
    Settings s;
    s.siteId = db.scalar(QStringLiteral("SELECT ID FROM c15_C15 ORDER BY nome LIMIT 1")).toString();
    RecordSet rs = db.query(QStringLiteral("SELECT X1, X2, X3, X4 FROM A2_A2 ORDER BY X1 LIMIT 1"));
    s.login.driver = ::Settings::text(QStringLiteral("SiteDatabase/Driver"), QStringLiteral("{SQL Server}"));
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

std::optional<Connection> open(Db &db, bool checks, const std::function<bool()> &beforeInternetCheck)
{
    Connection c;
    c.settings = settings(db);
    if (checks) {
        if (c.settings.siteId == QLatin1String("0")) {
            Dialogs::show(QStringLiteral("Não encontramos o site para atualização."));
            return std::nullopt;
        }
        if (beforeInternetCheck && !beforeInternetCheck()) return std::nullopt;
        if (!IsInternetConnected()) {
            Dialogs::show(QStringLiteral("Você não está conectado à Internet."));
            return std::nullopt;
        }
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
    for (const Step &step : steps) {
        try {
            step(*c.database);
        } catch (const RemoteDbError &e) {
            if (!e.unusable()) continue;  // a refused statement is skipped
            try {
                c.database->open(c.settings.login);
            } catch (const RemoteDbError &again) {
                Dialogs::show(QString::fromUtf8(again.what()));
            }
            return false;
        }
    }
    return true;
}

QList<Step> companySteps(const QString &siteId, const QStringList &v)
{
    return {[=](RemoteDatabase &r) {
        r.execute(QStringLiteral("UPDATE vitrine SET nome=?, fone=?, rua=?, bairro=?, cidade=?, uf=?, cep=?, email=? WHERE id=?"),
                  {v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5), v.value(6), v.value(7), siteId});
    }};
}

QList<Step> serviceSteps(Db &db, const QString &siteId)
{
    QList<Step> steps = {[=](RemoteDatabase &r) { r.execute(QStringLiteral("DELETE FROM servi WHERE ID=?"), {siteId}); }};
    for (RecordSet rs = db.query(QStringLiteral("SELECT A1, A3 FROM SERVI_SERVI ORDER BY A1")); !rs.eof(); rs.moveNext()) {
        if (rs.text(QStringLiteral("A3")) != QLatin1String("SIM")) continue;  // case counts
        const QString service = rs.text(QStringLiteral("A1"));
        steps.append([=](RemoteDatabase &r) { r.execute(QStringLiteral("INSERT INTO servi (ID, SERVI) VALUES (?, ?)"), {siteId, service}); });
    }
    return steps;
}

QList<Step> freightSteps(Db &db, const QString &siteId)
{
    QList<Step> steps = {[=](RemoteDatabase &r) { r.execute(QStringLiteral("DELETE FROM frete WHERE ID=?"), {siteId}); }};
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
    for (int i = 0; i < c.showcase.size() && i < 15; ++i) {
        const QStringList r = c.showcase[i];
        const int n = i + 1;
        QString sql = QStringLiteral("UPDATE vitrine SET nome%1=?, de%1=?, por%1=?, foto%1=?, compra%1=?").arg(n);
        QVariantList params = {r.value(1), brazilianNumber(r.value(3)), brazilianNumber(r.value(2)), r.value(4), r.value(0)};
        if (n == 1)
            for (int b = 1; b <= 8; ++b) {
                sql += QStringLiteral(", b%1=?").arg(b);
                params.append(banners.value(b - 1));
            }
        params.append(siteId);
        steps.append([=](RemoteDatabase &db) { db.execute(sql + QStringLiteral(" WHERE id=?"), params); });
    }
    steps.append([=](RemoteDatabase &db) { db.execute(QStringLiteral("DELETE FROM produtos WHERE ID=?"), {siteId}); });
    for (const QStringList &r : c.products)
        steps.append([=](RemoteDatabase &db) {
            db.execute(QStringLiteral("INSERT INTO produtos (ID, GRUPO, SUB, PRODUTO, DE, POR, FRASE1, FRASE2, EMAIL, FOTO, FOTO1, "
                                      "FOTO2, FOTO3, PROMO, CODIGO, reve, peso) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {siteId, r.value(2), r.value(3), r.value(1), brazilianNumber(r.value(5)), brazilianNumber(r.value(4)),
                        r.value(7), r.value(8), email, r.value(9), r.value(10), r.value(11), r.value(12), r.value(6), r.value(0),
                        brazilianNumber(r.value(13)), brazilianNumber(r.value(14))});
        });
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
    db.execute(QStringLiteral("DELETE FROM A6_a6"));
    QList<QVariantMap> rows;
    const bool read = run(c, {[&](RemoteDatabase &r) {
        rows = r.query(QStringLiteral("SELECT * FROM pedido WHERE id=?"), {c.settings.siteId});
    }});
    if (!read) return false;
    const auto commas = [](const QVariant &v) {
        QString t = v.toString();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    };
    Transaction tx(db);
    for (const QVariantMap &row : rows) {
        Fields f;
        for (const char *col : {"ip", "produto", "por", "codigo", "data", "nome", "cpf", "endereco", "numero", "bairro", "cidade",
                                "estado", "cep", "email", "tel1", "tel2", "frete", "QT", "PG"})
            f.append({QLatin1String(col), row.value(QString::fromLatin1(col).toLower()).toString()});
        f.append({QStringLiteral("total"), commas(row.value(QStringLiteral("total")))});
        f.append({QStringLiteral("totalefrete"), commas(row.value(QStringLiteral("totalefrete")))});
        f.append({QStringLiteral("cd"), row.value(QStringLiteral("id")).toString()});
        db.insert(QStringLiteral("A6_a6"), f);
    }
    tx.commit();
    return true;
}
} // namespace SiteDatabase
