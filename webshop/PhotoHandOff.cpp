/*
 * Replaces the contents of rela14 with one row of photo names in a single transaction, then starts
 * the upload; a database error there is shown and ends the call before the transfer.
 */
#include "webshop/PhotoHandOff.h"

#include "data/Db.h"
#include "platform/Dialogs.h"
#include "webshop/SiteExchange.h"

namespace PhotoHandOff {
void upload(const QStringList &photoNames, const QString &mode)
{
    try {
        auto file = Db::openExchange(QStringLiteral("rela14.MDB"));
        Transaction tx(*file);
        file->execute(QStringLiteral("DELETE FROM rela14"));
        // value() gives an empty text past the end, so a list shorter than four is accepted.
        file->insert(QStringLiteral("rela14"), {{QStringLiteral("NOME"), photoNames.value(0)}, {QStringLiteral("M1"), photoNames.value(1)},
                                                {QStringLiteral("M2"), photoNames.value(2)}, {QStringLiteral("M3"), photoNames.value(3)}});
        tx.commit();
    } catch (const DbError &e) {
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    SiteExchange::transfer(SiteExchange::Job::UploadPhotos, mode, SiteExchange::companyWebAddress(Db::main()));
}
} // namespace PhotoHandOff
