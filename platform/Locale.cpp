/*
 * Formats dates and times with patterns from Qt's default locale, so useBrazilianPortuguese() has
 * to run before them. A non-empty override takes the place of a date pattern; the time pattern has
 * none. Patterns are looked up on each call, so a change takes effect at once.
 */
#include "platform/Locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

QTranslator *installQtTranslations()
{
    // The application object owns the translator once it is installed; a failed load or install
    // deletes it here.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

void useBrazilianPortuguese() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

QString shortDateFormat()
{
    return shortOverride().isEmpty() ? QLocale().dateFormat(QLocale::ShortFormat) : shortOverride();
}

QString longDateFormat()
{
    return longOverride().isEmpty() ? QLocale().dateFormat(QLocale::LongFormat) : longOverride();
}

QString shortDate(const QDate &date) { return QLocale().toString(date, shortDateFormat()); }
// Day and month names are Portuguese even under another default locale; only the pattern follows
// that locale.
QString longDate(const QDate &date) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(date, longDateFormat()); }

QString shortTimeFormat() { return QLocale().timeFormat(QLocale::ShortFormat); }
QString shortTime(const QTime &time) { return QLocale().toString(time, shortTimeFormat()); }

void setShortDateFormat(const QString &pattern) { shortOverride() = pattern; }
void setLongDateFormat(const QString &pattern) { longOverride() = pattern; }
} // namespace Locale
