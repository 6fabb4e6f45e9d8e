/*
 * Queries the note table the caller names and adds up the total while reading, so the total covers
 * exactly the notes returned.
 */
#include "orders/FiscalNotes.h"

#include "data/Db.h"
#include "orders/ResultGrids.h"

namespace FiscalNotes {

Found search(Db &db, const QString &table, const QDate &from, const QDate &to, const std::optional<QString> &customer)
{
    // A table name cannot be bound as a parameter, so it is quoted into the text; the dates are
    // bound.
    QString sql = QStringLiteral("SELECT \"a1\", \"a3\", \"a5\", \"a7\", \"a140\" FROM %1 WHERE \"a7\" BETWEEN ? AND ?")
                      .arg(Db::quote(table));
    Params params{from, to};
    // COALESCE lets an empty customer text also match notes whose name is NULL.
    if (customer) {
        // The customer's name must match exactly, capitals and accents included.
        sql += QStringLiteral(" AND COALESCE(\"a5\", '') = ? COLLATE BINARY");
        params.append(*customer);
    }
    sql += QStringLiteral(" ORDER BY \"a1\", rowid");
    Found found;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        const Note note{rs.text(QStringLiteral("a1")), ResultGrids::dateCell(rs, QStringLiteral("a7")),
                        rs.text(QStringLiteral("a5")), rs.text(QStringLiteral("a3")), rs.money(QStringLiteral("a140"))};
        found.total += note.total;
        found.notes.append(note);
    }
    return found;
}

TypeAhead::Lookup customerNames()
{
    // The NULL test is needed because NULL <> 'TRANSPORTADORA' is not true in SQL.
    return TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1"),
                             QStringLiteral("\"A26\" IS NULL OR \"A26\" <> 'TRANSPORTADORA'"));
}

} // namespace FiscalNotes
