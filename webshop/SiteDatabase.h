#pragma once
// The direct path to the web shop's own database: the connection settings, the
// connected-state test, the opening sequence of every upload window and the
// uploads themselves. Rows of this shop carry its site id in their `id` column.

#include "platform/RemoteDatabase.h"
#include "webshop/ProductPublishing.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class Db;

namespace SiteDatabase {
// The shop's site id: the company record's ID, the one reading that every site
// action, the photo window's check and the ID boxes use.
QString siteId(Db &db);
// A site id the shared site database may be asked about: digits only, above zero.
bool validSiteId(const QString &id);

struct Settings {
    QString siteId;
    RemoteDatabase::Login login;
};
// The site id, the server, login, password (sealed in storage) and database
// name of the settings window, the ODBC driver and the encryption keys of the
// installation settings.
Settings settings(Db &db);

// True when a network interface other than the loopback is up.
bool IsInternetConnected();

// Tests replace the connection and the connected-state test.
using Factory = std::function<std::unique_ptr<RemoteDatabase>()>;
void setFactory(Factory factory);
void setInternetCheck(std::function<bool()> check);

// The opening sequence: the site id check (every action), the connected check
// (unless `internetCheck` is false; `beforeInternetCheck` may end the action
// first), the connection settings check, then the connection. nullopt when the
// action is to end; each refusal and a failed connection is reported.
struct Connection {
    std::unique_ptr<RemoteDatabase> database;
    Settings settings;
};
std::optional<Connection> open(Db &db, bool internetCheck = true,
                               const std::function<bool()> &beforeInternetCheck = {});

using Step = std::function<void(RemoteDatabase &)>;
// Runs the steps of an action as one server transaction, under the busy
// pointer: true once committed. Any failure rolls back (an unusable connection
// is opened again) and shows "Operação não realizada.".
bool run(Connection &c, const QList<Step> &steps);

// Company data into the shop's `vitrine` row.
QList<Step> companySteps(const QString &siteId, const QStringList &values);
// Services whose A3 is exactly "SIM", in list order.
QList<Step> serviceSteps(Db &db, const QString &siteId);
// The freight bands: region = state, value = PAC price.
QList<Step> freightSteps(Db &db, const QString &siteId);
// The resellers' names and site passwords (opened only to be sent).
QList<Step> resellerSteps(Db &db, const QString &siteId);
// The catalogue: the fifteen showcase slots (the first with the eight banners;
// slots past the filled ones empty), then the shop's products, details,
// delivery lines and category pairs replaced.
QList<Step> catalogueSteps(const QString &siteId, const ProductPublishing::Catalogue &c, const QStringList &banners,
                           const QString &email);
// Reads the shop's web orders and then replaces the local copy A6_a6 with them
// in one transaction; false (after the message) when either failed, the local
// copy then as it was.
bool checkOrders(Db &db, Connection &c);
// A site amount as the local copy keeps it: one decimal comma, no grouping
// ("1.234,56" and "1234.56" give "1234,56").
QString localAmount(const QString &text);
} // namespace SiteDatabase
