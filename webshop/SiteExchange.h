#pragma once
// The web-shop exchange file site.MDB: the tables the publishing hub fills and
// the transfer step that moves a file to or from the site.

#include <QString>
#include <QStringList>

class Db;

namespace SiteExchange {
// What a transfer moves.
enum class Job { UploadSite, UploadPhotos, DownloadSales, DownloadRequests };

// Starts the transfer of `job` by `mode`, compared exactly: "AUTO" starts the
// job's transfer program, "FTP" opens the job's page of the site, "WS" starts
// the FTP client (not for photos). Any other mode does nothing. Never waits; a
// program that fails to start, or a page that is not an http address with a
// host, gives "Operação não realizada.". The programs are installation settings
// (Programs/...); one that is unset starts nothing.
void transfer(Job job, const QString &mode, const QString &siteAddress);

// The settings row: transfer mode A8 and the site address A2.
QString transferMode(Db &db);
void saveTransferMode(Db &db, const QString &mode);
QString siteAddress(Db &db);
// The company's web address (comp of the first company row by name).
QString companyWebAddress(Db &db);

// Company data into `site` plus the software price into every `software` row.
void publishCompany(Db &db, Db &site);
// Services whose A3 is SIM (any case) into `servi`.
void publishServices(Db &db, Db &site);
// The freight bands into `correio`, in stored order.
void publishFreight(Db &db, Db &site);

// A money or weight text as the site reads it: "1.234,50" -> "1234.50".
QString siteNumber(const QString &text);
} // namespace SiteExchange
