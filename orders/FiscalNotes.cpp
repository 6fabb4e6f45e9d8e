#include "orders/FiscalNotes.h"

#include "data/Db.h"
#include "orders/ResultGrids.h"

namespace FiscalNotes {

Found search(Db &db, const QString &table, const QDate &from, const QDate &to, const std::optional<QString> &customer)
{
    Found found;
    RecordSet rs = db.query(QStringLiteral("SELECT \"a1\", \"a3\", \"a5\", \"a7\", \"a140\" FROM %1 "
                                           "WHERE \"a7\" BETWEEN ? AND ? ORDER BY \"a1\", rowid")
                                .arg(Db::quote(table)),
                            {from, to});
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(QStringLiteral("a5"));
        // The customer's name must match exactly, capitals and accents included.
        if (customer && name != *customer) continue;
        const Note note{rs.text(QStringLiteral("a1")), ResultGrids::dateCell(rs, QStringLiteral("a7")), name, rs.text(QStringLiteral("a3")), rs.money(QStringLiteral("a140"))};
        found.total += note.total;
        found.notes.append(note);
    }
    return found;
}

TypeAhead::Lookup customerNames()
{
    return TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1"),
                             QStringLiteral("\"A26\" IS NULL OR \"A26\" <> 'TRANSPORTADORA'"));
}

} // namespace FiscalNotes
