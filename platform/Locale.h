#pragma once
// The program's short and long date formats, which a few screens show or check.
// The program sets its own Brazilian Portuguese locale at start, whatever the
// computer's, so these are dd/mm/yyyy on any computer. Every other text of the
// program uses the fixed pt-BR helpers.

#include <QDate>
#include <QTime>
#include <QString>

class QTranslator;

namespace Locale {
// Loads Qt's own Brazilian Portuguese texts (standard buttons, file dialogs,
// context menus) into the application, whatever the computer's language; the
// installed translator, or nullptr when the translations are not installed.
QTranslator *installQtTranslations();

// Makes Brazilian Portuguese the program's locale for dates and numbers: the
// formats below, and the date and number boxes, whatever the computer's
// language. Called once at start.
void useBrazilianPortuguese();

// Qt date-format patterns ("dd/MM/yyyy").
QString shortDateFormat();
QString longDateFormat();
QString shortDate(const QDate &date);
QString longDate(const QDate &date);
// The short time format ("HH:mm") and a time in it.
QString shortTimeFormat();
QString shortTime(const QTime &time);
// Tests set the formats; an empty pattern restores the locale's.
void setShortDateFormat(const QString &pattern);
void setLongDateFormat(const QString &pattern);
} // namespace Locale
