#include "data/DollarRate.h"

#include "data/Db.h"
#include "data/Money.h"

namespace DollarRate {
std::optional<double> stored(Db &db)
{
    // The empty row seeded at the first start sorts first: a stored rate wins over it.
    const QVariant rate = db.scalar(QStringLiteral("SELECT A1 FROM DOLAR_A1 WHERE A1 IS NOT NULL ORDER BY A1 LIMIT 1"));
    if (!rate.isValid() || rate.isNull()) return std::nullopt;
    return rate.toDouble();
}

std::optional<double> shown(Db &db)
{
    const std::optional<double> rate = stored(db);
    if (!rate) return std::nullopt;
    return Money::fromDouble(*rate).roundedToCents().toDouble();
}
} // namespace DollarRate
