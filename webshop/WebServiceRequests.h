#pragma once
// Service requests made on the web shop (osx.Mdb, fetched from the site): the
// list and the service-order draft a chosen request becomes.

#include "service/WebServiceRequest.h"

#include <QList>
#include <QStringList>

class Db;

namespace WebServiceRequests {
// Fourteen columns: date, customer, equipment, model, brand, e-mail, problem,
// serial, street address, district, city, a21, phone, a23.
using Line = QStringList;
QList<Line> list(Db &osx);

// The boxes of the service-order opening form a listed request fills (columns
// 11 and 13 are not used).
WebServiceRequest draft(const Line &line);
} // namespace WebServiceRequests
