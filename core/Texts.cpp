/*
 * Converts user-facing text: dates, accents, amounts and folder numbers. The date functions choose
 * by text length and share the slash helper, but only DateToSql parses the date and swaps day and
 * month. FormatGridMoney builds on FormatMoney, so both treat nulls, Money values and unreadable
 * text alike.
 */
#include "core/Texts.h"

#include "data/Money.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

#include <QDate>
#include <QStandardPaths>

namespace {
// An empty text counts as all digits; the callers test for eight characters first.
bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString withSlashes(const QString &eightDigits)
{
    return eightDigits.left(2) + QLatin1Char('/') + eightDigits.mid(2, 2) + QLatin1Char('/') + eightDigits.mid(4);
}
} // namespace

QString DateToSql(const QString &text)
{
    QString date = text;
    // Today is written as a user would type it, so it takes the same path as typed dates.
    if (date.isEmpty()) date = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    if (date.size() == 8) {
        // Eight characters may already hold slashes, as in "01/02/24", and then go to the split
        // untouched.
        if (allDigits(date)) date = withSlashes(date);
    } else if (date.size() != 10) {
        return {};
    }
    // Day first, as the user types it ("1/1/2024" as well as "01/01/2024").
    const QStringList parts = date.split(QLatin1Char('/'));
    // "01022024" has become "01/02/2024" by now and leaves as "02/01/2024", month first.
    if (parts.size() == 3) {
        bool okDay = false, okMonth = false, okYear = false;
        int year = parts[2].toInt(&okYear);
        // A two-digit year reads as the computer reads it: 00..29 this century, 30..99 the last.
        if (parts[2].size() == 2) year += year < 30 ? 2000 : 1900;
        // The conversions report through the flags, so these are tested before the date is used;
        // isValid() then rejects days such as 31/02.
        const QDate read(year, parts[1].toInt(&okMonth), parts[0].toInt(&okDay));
        if (okDay && okMonth && okYear && (parts[2].size() == 4 || parts[2].size() == 2) && read.isValid())
            return read.toString(QStringLiteral("MM/dd/yyyy"));
    }
    return date;
}

// Unlike DateToSql, an empty text stays empty here instead of becoming today.
QString NormalizeDateText(const QString &value)
{
    if (value.size() == 8) return allDigits(value) ? withSlashes(value) : value;
    if (value.size() == 10) return value;
    return {};
}

QString RemoveAccents(const QString &text)
{
    // Windows-1252 codes 192..255 and the plain letter each one becomes ('\0': kept).
    static const char plain[65] = "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUU\0\0\0aaaaaa\0ceeeeiiii\0nooooo\0\0uuuu\0\0\0";
    // The table is indexed by code minus 192: ç is 231, so index 39, which holds 'c'. Its embedded
    // zeros keep the later letters in place.
    QString out = text;
    for (QChar &c : out) {
        const int code = Cp1252::code(c);
        // Æ, Ð, ×, Ø, Ý, Þ, ß and their small letters have no plain form and stay.
        if (code >= 192 && code <= 255 && plain[code - 192] != '\0') c = QLatin1Char(plain[code - 192]);
    }
    return out;
}

QString FormatMoney(const QVariant &value)
{
    if (!value.isValid() || value.isNull()) return {};
    // Money is handled before the general conversion, so it is rounded to cents without passing
    // through a double.
    if (value.userType() == qMetaTypeId<Money>()) return value.value<Money>().roundedToCents().format();
    if (value.typeId() == QMetaType::QString) {
        const std::optional<double> number = Values::parseNumber(value.toString());
        return number ? Values::formatMoney(*number) : value.toString();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? Values::formatMoney(number) : value.toString();
}

QString FormatGridMoney(const QVariant &value)
{
    QString text = FormatMoney(value);
    // Only a lone zero before the comma goes: "0,50" becomes ",50", while "10,00" stays. For a
    // negative, position 1 is removed to keep the sign: "-0,50" becomes "-,50".
    if (text.startsWith(QLatin1String("0,"))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0,"))) text.remove(1, 1);
    return text;
}

QString StripChars(const QString &chars, const QString &text)
{
    QString out = text;
    for (QChar c : chars) out.remove(c);
    return out;
}

// Several numbers may share one folder. The path is only looked up, not created, so it may not
// exist yet.
QString SpecialFolderPath(int folder)
{
    QStandardPaths::StandardLocation location;
    switch (folder) {
    case 0:   // desktop
    case 16:  // desktop folder
        location = QStandardPaths::DesktopLocation;
        break;
    case 5:   // my documents
    case 46:  // shared documents
        location = QStandardPaths::DocumentsLocation;
        break;
    case 13: location = QStandardPaths::MusicLocation; break;
    case 14: location = QStandardPaths::MoviesLocation; break;
    case 39: location = QStandardPaths::PicturesLocation; break;
    case 40: location = QStandardPaths::HomeLocation; break;
    case 26:  // application data
        location = QStandardPaths::GenericConfigLocation;
        break;
    case 28:  // local application data
        location = QStandardPaths::GenericDataLocation;
        break;
    case 32: location = QStandardPaths::GenericCacheLocation; break;
    // QStandardPaths has no place for installed programs, so a fixed path is returned.
    case 38:  // programs
    case 42:  // 32-bit programs
        return QStringLiteral("/usr/bin");
    default:
        return {};
    }
    return QStandardPaths::writableLocation(location);
}
