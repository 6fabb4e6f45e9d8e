#include "platform/RemoteDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

QString RemoteDatabase::quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

namespace {
class OdbcDatabase final : public RemoteDatabase {
public:
    OdbcDatabase() : m_name(QStringLiteral("site-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}
    ~OdbcDatabase() override
    {
        { QSqlDatabase db = QSqlDatabase::database(m_name, false); if (db.isValid()) db.close(); }
        if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
    }

    void open(const Login &l) override
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            throw RemoteDbError(QStringLiteral("O acesso ODBC não está instalado."), true);
        QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                        : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        db.close();
        db.setDatabaseName(QStringLiteral("driver=%1;server=%2;uid=%3;pwd=%4;database=%5")
                               .arg(l.driver, quoted(l.server), quoted(l.user), quoted(l.password), quoted(l.database)));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(l.timeoutSeconds));
        // The error text may quote the connection string: it is not passed on.
        if (!db.open()) throw RemoteDbError(QStringLiteral("Não foi possível conectar ao banco de dados do site."), true);
    }

    void execute(const QString &sql, const QVariantList &params) override { run(sql, params); }

    QList<QVariantMap> query(const QString &sql, const QVariantList &params) override
    {
        QSqlQuery q = run(sql, params);
        QList<QVariantMap> rows;
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i).toLower(), r.value(i));
            rows.append(row);
        }
        return rows;
    }

private:
    QSqlQuery run(const QString &sql, const QVariantList &params)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.isValid() || !db.isOpen()) throw RemoteDbError(QStringLiteral("Conexão fechada."), true);
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &p : params) q.addBindValue(p);
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            throw RemoteDbError(e.databaseText(), e.type() == QSqlError::ConnectionError || !db.isOpen());
        }
        return q;
    }
    QString m_name;
};
} // namespace

std::unique_ptr<RemoteDatabase> RemoteDatabase::odbc() { return std::make_unique<OdbcDatabase>(); }
