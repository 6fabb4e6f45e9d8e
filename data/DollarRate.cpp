#include "data/DollarRate.h"

#include "data/Db.h"

namespace DollarRate {
std::optional<double> stored(Db &db)
{
    // The empty row seeded at the first start sorts first: a stored rate wins over it.
    const QVariant rate = db.scalar(QStringLiteral("SELECT A1 FROM DOLAR_A1 WHERE A1 IS NOT NULL ORDER BY A1 LIMIT 1"));
    if (!rate.isValid() || rate.isNull()) return std::nullopt;
    return rate.toDouble();
}
} // namespace DollarRate
