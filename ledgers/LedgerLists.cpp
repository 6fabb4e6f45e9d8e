/*
 * Fetches the entries of drop-down lists and single looked-up values straight from the database.
 * The SQL lists of names and numbers share one helper that flattens a query to its first column,
 * while the plain option lists are delegated to PickList. Nothing is kept between calls, so a
 * screen that wants fresh entries asks again.
 */
#include "ledgers/LedgerLists.h"

#include "core/PickList.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"

namespace LedgerLists {
namespace {
QStringList column(Db &db, const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) out << rs.text(0);
    return out;
}
} // namespace

QStringList costCentres(Db &db)
{
    // Grouping folds repeated names into one entry. The filter drops NULL names as well as empty
    // ones, because comparing NULL with '' is not true in SQL.
    return column(db, QStringLiteral("SELECT \"A2\" FROM GRUPO_A1 WHERE \"A2\" <> '' GROUP BY \"A2\" ORDER BY \"A2\""));
}

QString groupOf(Db &db, const QString &costCentre)
{
    // A name may stand in several rows; the lowest rowid then decides the group.
    return db.scalar(QStringLiteral("SELECT \"A1\" FROM GRUPO_A1 WHERE \"A2\" = ? ORDER BY rowid LIMIT 1"), {costCentre})
        .toString();
}

QStringList groups(Db &db) { return column(db, QStringLiteral("SELECT \"A1\" FROM CG_A1 ORDER BY \"A1\"")); }

QStringList historyTexts(Db &db) { return PickList::options(db, {QStringLiteral("C8_A1")}); }
QStringList types(Db &db) { return PickList::options(db, {QStringLiteral("C7_A1")}); }
QStringList accountPlanNames(Db &db) { return PickList::options(db, {QStringLiteral("C6_A1")}); }

QStringList accountNumbers(Db &db)
{
    return column(db, QStringLiteral("SELECT \"B4\" FROM Bancos_BANCOS WHERE \"B4\" <> '' GROUP BY \"B4\" ORDER BY \"B4\""));
}

std::optional<QString> accountCodeOf(Db &db, const QString &number)
{
    // Sorting by length first puts unpadded numeric codes in number order: "9" comes before "10",
    // where plain text order would put "10" first.
    const QVariant code = db.scalar(QStringLiteral("SELECT \"CODIGO\" FROM Bancos_BANCOS WHERE \"B4\" = ? "
                                                   "ORDER BY length(\"CODIGO\"), \"CODIGO\" LIMIT 1"),
                                    {number});
    if (!code.isValid()) return std::nullopt;
    return code.toString();
}

TypeAhead::Lookup counterparts()
{
    return TypeAhead::chain({CustomerRecord::names(), TypeAhead::column(QStringLiteral("FORNEX_CLI"), QStringLiteral("a2")),
                             TypeAhead::column(QStringLiteral("TRAN_cli"), QStringLiteral("a2"))});
}

std::optional<QString> customerPhone(Db &db, const QString &name)
{
    // A customer without a phone still yields a value here, so callers can tell that case from an
    // unknown name. Of several customers with the same name, the lowest rowid wins.
    RecordSet rs = db.query(QStringLiteral("SELECT \"A4\" FROM Cada_CADA WHERE \"A1\" = ? ORDER BY rowid LIMIT 1"), {name});
    if (rs.eof()) return std::nullopt;
    return rs.text(0);
}
} // namespace LedgerLists
