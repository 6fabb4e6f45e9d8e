#pragma once
// The shared text routines: dates typed by the user, accents, amounts, folders.
// None keeps state; each returns a new text.

#include <QString>
#include <QVariant>

// The typed date as mm/dd/yyyy for a query literal: "" is today, eight digits are
// ddmmyyyy, ten characters dd/mm/yyyy; other lengths give "". A text of the right
// length that is not a real date comes back as it was (slashes inserted).
QString DateToSql(const QString &text);

// The typed date laid out dd/mm/yyyy: eight digits get their slashes, ten
// characters stay, other lengths give "". No check that the date is real.
QString NormalizeDateText(const QString &value);

// The text with the accented Latin letters (À..Ý, à..ý, Ç, ç, Ñ, ñ) replaced by plain ones.
QString RemoveAccents(const QString &text);

// "#,##0.00" of a number (1234,5 -> "1.234,50"); "" for a missing (null) value;
// a text that does not read as a number comes back unchanged.
QString FormatMoney(const QVariant &value);

// "###,###.00" of a number, the format of amounts in result grids: as FormatMoney
// but with no digit before the decimal comma below one (0,5 -> ",50", 0 -> ",00").
QString FormatGridMoney(const QVariant &value);

// `text` without any character that occurs in `chars`.
QString StripChars(const QString &chars, const QString &text);

// The folder of this computer that plays the part of the Windows special folder
// with the given number (5 documents, 0 and 16 desktop, 42 programs...); "" when
// there is none.
QString SpecialFolderPath(int folder);
