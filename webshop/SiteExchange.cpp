/*
 * Moves data between the shop and its site by indirect means: starting transfer programs, opening
 * site pages, and filling a second database passed in as site. The stored transfer mode decides
 * between program and page. The publish functions each rewrite their part of the site database in
 * one transaction on it, so a failure midway leaves its earlier content.
 */
#include "webshop/SiteExchange.h"

#include "core/CompanySettings.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QUrl>

namespace SiteExchange {
namespace {
// The user must not believe the site was updated when the transfer never began.
void notDone() { Dialogs::warn(QStringLiteral("Operação não realizada.")); }

void start(const QString &settingKey)
{
    const QString program = Settings::text(settingKey);
    if (program.isEmpty()) return;  // no transfer program installed: nothing to start
    if (!Shell::startProgram(program, {}, false, Shell::Failure::Quiet)) notDone();
}

void openPage(const QString &siteAddress, const char *page)
{
    const QUrl url(QStringLiteral("http://") + siteAddress + QLatin1String(page), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty() ||
        !Shell::openUrl(url.toString(), Shell::Failure::Quiet))
        notDone();
}
} // namespace

void transfer(Job job, const QString &mode, const QString &siteAddress)
{
    // Both tables are indexed by the numeric value of the job, so their order must follow the Job
    // enumeration, and a new job needs an entry in each.
    static const char *const programs[] = {"Programs/SiteTransfer", "Programs/PhotoTransfer",
                                           "Programs/SalesFetch", "Programs/RequestsFetch"};
    static const char *const pages[] = {"/envio/", "/envio/", "/dados/compra.mdb", "/dados/osx.mdb"};
    const int i = int(job);
    if (job == Job::UploadPhotos) {
        // The photo hand-off has no FTP-client branch: every mode but "FTP" starts its program.
        if (mode == QLatin1String("FTP"))
            openPage(siteAddress, pages[i]);
        else
            start(QLatin1String(programs[i]));
        return;
    }
    // Modes are compared exactly, case included. Here an empty or unknown mode does nothing,
    // whereas for photos it starts the program.
    if (mode == QLatin1String("AUTO")) start(QLatin1String(programs[i]));
    if (mode == QLatin1String("FTP")) openPage(siteAddress, pages[i]);
    if (mode == QLatin1String("WS")) start(QStringLiteral("Programs/FtpClient"));
}

QString transferMode(Db &db)
{
    return db.scalar(QStringLiteral("SELECT A8 FROM A2_A2 LIMIT 1")).toString();
}

void saveTransferMode(Db &db, const QString &mode)
{
    if (mode.isEmpty()) return;  // an empty box keeps the stored mode
    Transaction tx(db);
    // The subquery limits the change to the first row. On an empty table it yields NULL and
    // matches nothing, so the insert creates the row.
    if (db.update(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), mode}}, QStringLiteral("rowid=(SELECT MIN(rowid) FROM A2_A2)")) == 0)
        db.insert(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), mode}});
    tx.commit();
}

QString siteAddress(Db &db) { return db.scalar(QStringLiteral("SELECT A2 FROM A2_A2 LIMIT 1")).toString(); }

// Sorts by nome as SiteDatabase::siteId does, so address and site id come from the same company
// record.
QString companyWebAddress(Db &db)
{
    return db.scalar(QStringLiteral("SELECT comp FROM c15_C15 ORDER BY nome LIMIT 1")).toString();
}

void publishCompany(Db &db, Db &site)
{
    Transaction tx(site);
    CompanySettings::exportToSite(db, site);
    RecordSet company = db.query(QStringLiteral("SELECT C1, C2, C3, C4, C5, F7, f6, vr FROM c15_C15 LIMIT 1"));
    // Without a company record the export above is still committed and just these extra fields are
    // left out. Some columns change name on the way: F7 goes to FRETE, f6 to pag, and vr to a2 of
    // software.
    if (!company.eof()) {
        Fields extra;
        for (const char *c : {"C1", "C2", "C3", "C4", "C5"})
            extra.append({QLatin1String(c), company.text(QLatin1String(c))});
        extra.append({QStringLiteral("FRETE"), company.text(QStringLiteral("F7"))});
        extra.append({QStringLiteral("pag"), company.text(QStringLiteral("f6"))});
        site.update(QStringLiteral("site"), extra, QStringLiteral("1=1"));
        // The software price is edited in place; no row is added.
        site.update(QStringLiteral("software"), {{QStringLiteral("a2"), company.text(QStringLiteral("vr"))}},
                    QStringLiteral("1=1"));
    }
    tx.commit();
}

void publishServices(Db &db, Db &site)
{
    // The services are selected before the site table is cleared. With none marked "SIM" the
    // site's list becomes empty.
    RecordSet services = db.query(QStringLiteral("SELECT A1 FROM SERVI_SERVI WHERE A3 = 'SIM' ORDER BY rowid"));
    Transaction tx(site);
    site.execute(QStringLiteral("DELETE FROM servi"));
    for (; !services.eof(); services.moveNext())
        site.insert(QStringLiteral("servi"), {{QStringLiteral("a1"), services.text(QStringLiteral("A1"))}});
    tx.commit();
}

// Replaces the whole table, keeping the local row order. Prices and limits are copied as text,
// without the number conversion that SiteDatabase::freightSteps applies.
void publishFreight(Db &db, Db &site)
{
    RecordSet bands = db.query(QStringLiteral("SELECT UF, TP, DE, ATE, PAC, SEDEX FROM CORREIO_CORREIO ORDER BY rowid"));
    Transaction tx(site);
    site.execute(QStringLiteral("DELETE FROM correio"));
    for (; !bands.eof(); bands.moveNext()) {
        Fields row;
        for (const char *c : {"UF", "TP", "DE", "ATE", "PAC", "SEDEX"})
            row.append({QLatin1String(c), bands.text(QLatin1String(c))});
        site.insert(QStringLiteral("correio"), row);
    }
    tx.commit();
}

// Turns "1.234,56" into "1234.56" but keeps it as text. The input must use a decimal comma: every
// point is taken as grouping, so "12.50" would come out as "1250".
QString siteNumber(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}
} // namespace SiteExchange
