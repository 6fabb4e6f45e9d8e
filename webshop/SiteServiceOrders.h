#pragma once
// Service orders the customers follow on the web shop: the list of orders marked
// for the site and its writing into table OS of site.MDB.

#include <QList>
#include <QStringList>

class Db;

namespace SiteServiceOrders {
// Sixteen columns: customer, date, number, equipment, brand, model, problem,
// service, warranty end, serial, position, technician, parts, labour, total, e-mail.
using Line = QStringList;
QList<Line> list(Db &db);
// Replaces table OS with the lines (apostrophes removed from the problem text).
void write(Db &site, const QList<Line> &lines);
} // namespace SiteServiceOrders
