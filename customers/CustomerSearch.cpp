/*
 * Builds the SELECT statements of the customer look-ups and pairs each with its parameters; no
 * query runs here. Grid look-ups go through one helper and return five columns, while name and
 * nickname look-ups go through another and return one. A table of search kinds tells a caller
 * which customer column to pass to the exact-match look-up.
 */
#include "customers/CustomerSearch.h"

#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Search.h"

namespace CustomerSearch {
namespace {

// The condition goes into the SQL as it stands, so searched values must stay in params, one per
// question mark.
Listing listed(const QString &where, const Params &params)
{
    QString sql = QStringLiteral("SELECT \"A1\", \"A2\", \"A4\", \"A12\", \"CODIGO\" FROM %1").arg(Db::quote(CustomerRecord::table));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    // The code after the name keeps namesakes in one order from slice to slice.
    return {sql + QStringLiteral(" ORDER BY \"A1\", \"CODIGO\""), params};
}

Listing containing(const QString &column, const QString &text)
{
    const Search::Condition contains = Search::contains(column, text.trimmed());
    // The three-argument arg() substitutes in one pass, so a percent sign inside the condition is
    // not taken for a placeholder. The test against '' also drops customers whose column is NULL.
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> '' AND %3 ORDER BY \"A1\", \"CODIGO\"")
                .arg(Db::quote(column), Db::quote(CustomerRecord::table), contains.sql),
            contains.params};
}

} // namespace

Listing all() { return listed({}, {}); }

Listing byColumn(const QString &column, const QString &value)
{
    if (value.isEmpty()) return all();
    return listed(Db::quote(column) + QStringLiteral(" = ? COLLATE BINARY"), {value});
}

Listing byReturnDate(const QDate &day) { return listed(QStringLiteral("\"DR\" = ?"), {day}); }

Listing namesContaining(const QString &text) { return containing(QStringLiteral("A1"), text); }

Listing nicknamesContaining(const QString &text) { return containing(QStringLiteral("A2"), text); }

const QList<Kind> &kinds()
{
    // Static, because kind() hands out pointers into this list.
    static const QList<Kind> list{
        {QStringLiteral("POR TIPO/REGIÃO"), QStringLiteral("C2_A1"), QStringLiteral("A1"), QStringLiteral("A22")},
        {QStringLiteral("POR VENDEDOR/ATENDENTE"), QStringLiteral("SALA_SALA"), QStringLiteral("X2"), QStringLiteral("A18")},
        {QStringLiteral("POR CLASSIFICAÇÃO"), QStringLiteral("C3_A1"), QStringLiteral("A1"), QStringLiteral("A26")},
        {QStringLiteral("POR PROFISSÃO/RAMO DE ATIVIDADE"), QStringLiteral("C4_A1"), QStringLiteral("A1"), QStringLiteral("A35")},
    };
    return list;
}

const Kind *kind(const QString &title)
{
    for (const Kind &k : kinds())
        if (k.title == title) return &k;
    return nullptr;
}

} // namespace CustomerSearch
