#include "platform/Locale.h"

#include <QLocale>

namespace Locale {
namespace {
QString &shortOverride()
{
    static QString pattern;
    return pattern;
}
QString &longOverride()
{
    static QString pattern;
    return pattern;
}
} // namespace

QString shortDateFormat()
{
    return shortOverride().isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : shortOverride();
}

QString longDateFormat()
{
    return longOverride().isEmpty() ? QLocale::system().dateFormat(QLocale::LongFormat) : longOverride();
}

QString shortDate(const QDate &date) { return QLocale::system().toString(date, shortDateFormat()); }
QString longDate(const QDate &date) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(date, longDateFormat()); }

void setShortDateFormat(const QString &pattern) { shortOverride() = pattern; }
void setLongDateFormat(const QString &pattern) { longOverride() = pattern; }
} // namespace Locale
