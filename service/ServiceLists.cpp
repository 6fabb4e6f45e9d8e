#include "service/ServiceLists.h"

#include "core/PickList.h"
#include "data/Db.h"

namespace {
QStringList column(Db &db, const QString &sql)
{
    QStringList values;
    for (RecordSet rs = db.query(sql); !rs.eof(); rs.moveNext()) values << rs.text(0);
    return values;
}
} // namespace

namespace ServiceLists {
QStringList employeeNames(Db &db) { return column(db, QStringLiteral("SELECT \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\"")); }
QStringList options(Db &db, const QString &table) { return PickList::options(db, {table}); }
QStringList productDescriptions(Db &db)
{
    return column(db, QStringLiteral("SELECT \"E5\" FROM \"Esto_ESTO\" ORDER BY \"E5\""));
}
QStringList supplierNames(Db &db) { return column(db, QStringLiteral("SELECT \"a2\" FROM \"FORNEX_CLI\" ORDER BY \"a2\"")); }
} // namespace ServiceLists
