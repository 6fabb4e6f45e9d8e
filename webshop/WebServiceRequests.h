#pragma once
// Service requests made on the web shop (osx.Mdb, fetched from the site): the
// list and the service-order draft a chosen request becomes.

#include <QList>
#include <QStringList>
#include <functional>

class Db;

namespace WebServiceRequests {
// Fourteen columns: date, customer, equipment, model, brand, e-mail, problem,
// serial, street address, district, city, a21, phone, a23.
using Line = QStringList;
QList<Line> list(Db &osx);

// The boxes of the service-order opening form a request fills.
struct Draft {
    QString date, customer, equipment, model, brand, remarks, problem, serial, address, district, city, phone;
};
Draft draft(const Line &line);

// Where a draft goes: the service-order form registers itself here at start.
using Target = std::function<void(const Draft &)>;
void setTarget(Target target);
const Target &target();
} // namespace WebServiceRequests
