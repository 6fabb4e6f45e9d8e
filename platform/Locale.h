#pragma once
// The computer's own short and long date formats, which a few screens show or check.
// Every other text of the program uses the fixed pt-BR helpers, never the system locale.

#include <QDate>
#include <QTime>
#include <QString>

class QTranslator;

namespace Locale {
// Loads Qt's own Brazilian Portuguese texts (standard buttons, file dialogs,
// context menus) into the application, whatever the computer's language; the
// installed translator, or nullptr when the translations are not installed.
QTranslator *installQtTranslations();

// Qt date-format patterns ("dd/MM/yyyy").
QString shortDateFormat();
QString longDateFormat();
QString shortDate(const QDate &date);
QString longDate(const QDate &date);
// The computer's short time format ("HH:mm") and a time in it.
QString shortTimeFormat();
QString shortTime(const QTime &time);
// Tests set the formats; an empty pattern restores the system's.
void setShortDateFormat(const QString &pattern);
void setLongDateFormat(const QString &pattern);
} // namespace Locale
