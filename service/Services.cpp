/*
 * Reads and writes the services in SERVI_SERVI, turning each row into a Service through
 * serviceOf(). Saving checks the required texts first and touches the database only when both are
 * present.
 */
#include "service/Services.h"

#include "data/Db.h"

namespace Services {

namespace {
Service serviceOf(const RecordSet &rs)
{
    return {rs.text(QStringLiteral("COD")), rs.text(QStringLiteral("A1")), rs.money(QStringLiteral("A2")),
            rs.text(QStringLiteral("A3"))};
}
} // namespace

QList<Service> all(Db &db)
{
    QList<Service> services;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"SERVI_SERVI\" ORDER BY \"A1\"")); !rs.eof();
         rs.moveNext())
        services << serviceOf(rs);
    return services;
}

std::optional<Service> byCode(Db &db, const QString &code)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"SERVI_SERVI\" WHERE \"COD\" = ? LIMIT 1"), {code});
    if (rs.eof()) return std::nullopt;
    return serviceOf(rs);
}

SaveResult save(Db &db, const Service &service)
{
    // Trimming serves the check only; code and description are stored as typed, outer blanks
    // included.
    if (service.code.trimmed().isEmpty()) return SaveResult::BlankCode;
    if (service.description.trimmed().isEmpty()) return SaveResult::BlankDescription;
    const Fields fields = {{QStringLiteral("A1"), service.description},
                           {QStringLiteral("A2"), QVariant::fromValue(service.price)},
                           {QStringLiteral("A3"), service.site}};
    Transaction tx(db);
    // The update comes first and its row count decides: 0 changed rows means the code is new, so a
    // row is inserted. COD is written only then, so an update cannot rename a service.
    if (db.update(table, fields, QStringLiteral("\"COD\" = ?"), {service.code}) == 0)
        db.insert(table, Fields{{QStringLiteral("COD"), service.code}} + fields);
    tx.commit();
    return SaveResult::Saved;
}

bool remove(Db &db, const QString &code)
{
    return db.execute(QStringLiteral("DELETE FROM \"SERVI_SERVI\" WHERE \"COD\" = ?"), {code}) > 0;
}

} // namespace Services
