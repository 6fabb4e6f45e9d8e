#include "webshop/WebshopSeed.h"

#include "core/Rows.h"
#include "data/Db.h"
#include "data/SharedSettings.h"
#include "platform/Dialogs.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"

void seedWebshopSettings(Db &db)
{
    bool passwordStored = false;
    try {
        Transaction tx(db);
        const bool siteMissing = !Rows::first(db, QStringLiteral("A2_A2")).isValid();
        const bool showcaseMissing = !Rows::first(db, QStringLiteral("G5C_G5")).isValid();
        if (!siteMissing && !showcaseMissing) return;
        StartRows::Writing writing(db);
        if (siteMissing) {
            // The layout the photo window reads: the login after four blanks,
            // the password after two.
            const QString login = Settings::text(QStringLiteral("Site/FtpLogin"));
            const QString password = Settings::text(QStringLiteral("Site/FtpPassword"));
            db.insert(QStringLiteral("A2_A2"),
                      {{QStringLiteral("A2"), Settings::text(QStringLiteral("Site/Address"))},
                       {QStringLiteral("A3"), login.isEmpty() ? QString() : QStringLiteral("    ") + login},
                       {QStringLiteral("A4"), password.isEmpty() ? QString() : SecretStore::seal(QStringLiteral("  ") + password)},
                       {QStringLiteral("A7"), Settings::text(QStringLiteral("Site/FtpPath"))},
                       {QStringLiteral("A8"), QStringLiteral("AUTO")}});
            passwordStored = !password.isEmpty();
        }
        if (showcaseMissing) db.insert(QStringLiteral("G5C_G5"), {{QStringLiteral("V1"), QString()}});
        writing.done();
        tx.commit();
    } catch (const DbError &) {
        return;  // a database that refuses the rows gets them at the next start
    } catch (const SecretStore::Error &e) {
        // A damaged key file is told by name; the password stays in config.ini
        // and the rows are added at a start after the key is restored.
        Dialogs::error(e.message());
        return;
    }
    if (passwordStored) Settings::remove(QStringLiteral("Site/FtpPassword"));
}
