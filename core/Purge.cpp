/*
 * Deletes the documents of one kind within a period from both of its tables, in one transaction,
 * and returns the rows deleted from the two together.
 */
#include "core/Purge.h"

#include "data/Db.h"

namespace Purge {

int run(Db &db, Documents kind, const QDate &from, const QDate &to)
{
    struct Target { const char *table; const char *dateColumn; };
    static constexpr Target orders[] = {{"TLPED_TLPED", "DATA"}, {"PEDIDO_PEDIDO", "A3"}};
    static constexpr Target serviceOrders[] = {{"OS_OS", "o2"}, {"OS2_OS2", "o2"}};
    // The conditional yields a reference because both arrays have the same length; a table added
    // to one alone won't compile.
    const auto &targets = kind == Documents::Orders ? orders : serviceOrders;

    Transaction tx(db);
    int deleted = 0;
    for (const Target &t : targets) {
        // Dates compare as dates; a NULL date never falls in the period.
        deleted += db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 BETWEEN ? AND ?")
                                  .arg(Db::quote(QString::fromLatin1(t.table)), Db::quote(QString::fromLatin1(t.dateColumn))),
                              {from, to});
    }
    tx.commit();
    return deleted;
}

} // namespace Purge
