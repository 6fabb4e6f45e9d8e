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
struct Settings {
    QString siteId;  // "0": the shop has no site
    RemoteDatabase::Login login;
};
// The site id of the company record and the server, login, password (sealed
// in storage) and database name of the settings window.
Settings settings(Db &db);

// True when a network interface other than the loopback is up.
bool IsInternetConnected();

// Tests replace the connection and the connected-state test.
using Factory = std::function<std::unique_ptr<RemoteDatabase>()>;
void setFactory(Factory factory);
void setInternetCheck(std::function<bool()> check);

// The opening sequence: site id check and connected check (each with its
// message, unless `checks` is false), then the connection. nullptr when the
// action is to end; a failed connection is reported.
struct Connection {
    std::unique_ptr<RemoteDatabase> database;
    Settings settings;
};
std::optional<Connection> open(Db &db, bool checks = true,
                               const std::function<bool()> &beforeInternetCheck = {});

// Runs the steps of an upload: a failed statement is skipped; an unusable
// connection is opened again and ends the upload (false, no message).
bool run(Connection &c, const QList<std::function<void(RemoteDatabase &)>> &steps);

using Step = std::function<void(RemoteDatabase &)>;
// Company data into the shop's `vitrine` row.
QList<Step> companySteps(const QString &siteId, const QStringList &values);
// Services whose A3 is exactly "SIM", in list order.
QList<Step> serviceSteps(Db &db, const QString &siteId);
// The freight bands: region = state, value = PAC price.
QList<Step> freightSteps(Db &db, const QString &siteId);
// The resellers' names and site passwords.
QList<Step> resellerSteps(Db &db, const QString &siteId);
// The catalogue: showcase slots (the first with the eight banners), then the
// shop's products, details, delivery lines and category pairs replaced.
QList<Step> catalogueSteps(const QString &siteId, const ProductPublishing::Catalogue &c, const QStringList &banners,
                           const QString &email);
// Copies the shop's web orders into A6_a6 (emptied first); false when the
// connection proved unusable (it is opened again and the action ends).
bool checkOrders(Db &db, Connection &c);
} // namespace SiteDatabase
