#include "orders/OperationNatures.h"

#include "data/Db.h"

namespace OperationNatures {

namespace {
const QString Table = QStringLiteral("NATU_natu");

Nature current(const RecordSet &rs)
{
    return {rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("A2")), rs.text(QStringLiteral("A3"))};
}

Fields fields(const Nature &n)
{
    return {{QStringLiteral("A1"), n.code}, {QStringLiteral("A2"), n.name}, {QStringLiteral("A3"), n.icms}};
}
} // namespace

QList<Nature> all(Db &db)
{
    QList<Nature> natures;
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A1\", \"A2\", \"A3\" FROM \"NATU_natu\" ORDER BY \"A2\", rowid"));
         !rs.eof(); rs.moveNext())
        natures.append(current(rs));
    return natures;
}

std::optional<Nature> find(Db &db, const QString &code)
{
    const RecordSet rs =
        db.query(QStringLiteral("SELECT \"A1\", \"A2\", \"A3\" FROM \"NATU_natu\" WHERE \"A1\" = ? LIMIT 1"), {code});
    if (rs.isEmpty()) return std::nullopt;
    return current(rs);
}

bool insert(Db &db, const Nature &nature)
{
    Transaction t(db);
    if (find(db, nature.code)) return false;
    db.insert(Table, fields(nature));
    t.commit();
    return true;
}

bool change(Db &db, const QString &code, const Nature &nature)
{
    return db.update(Table, fields(nature), QStringLiteral("\"A1\" = ?"), {code}) > 0;
}

bool remove(Db &db, const QString &code)
{
    return db.execute(QStringLiteral("DELETE FROM \"NATU_natu\" WHERE \"A1\" = ?"), {code}) > 0;
}

} // namespace OperationNatures
