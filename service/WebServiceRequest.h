#pragma once
// What the web shop, later in the build, hands to the service-order opening form:
// a service request made on the site, and the code of a stored request that the
// form looks up when it loads (the web shop provides where that code is read).

#include <QString>
#include <functional>

// The boxes of the service-order opening form a web request fills.
struct WebServiceRequest {
    QString date, customer, equipment, model, brand, remarks, problem, serial, address, district, city, phone;
};

namespace StoredServiceRequest {
// Gives the code of the stored request to look up ("" for none).
using CodeSource = std::function<QString()>;
inline CodeSource &codeSource()
{
    static CodeSource source;
    return source;
}
inline void setCodeSource(CodeSource source) { codeSource() = std::move(source); }
inline QString code() { return codeSource() ? codeSource()() : QString(); }
} // namespace StoredServiceRequest
