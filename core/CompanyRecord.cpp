/*
 * Reads and writes the company's row through one table of columns, so both directions cover the
 * same fields. Three of the columns are kept enciphered: read() deciphers them and write()
 * enciphers them again, both with the key from CompanyCipherKey(), while callers see plain text.
 * That key has to stay the same as long as the row exists, or those columns would no longer be
 * readable.
 */
#include "core/CompanyRecord.h"

#include "core/Rows.h"
#include "data/SharedSettings.h"
#include "platform/Cp1252.h"
#include "platform/Settings.h"

#include <QRandomGenerator>
#include <iterator>

namespace {
const QString kTable = QStringLiteral("c15_C15");

// Ties a database column to the member that holds it, so read() and write() can loop over the
// fields instead of naming them.
struct Column {
    const char *name;
    QString CompanyRecord::*member;
    bool enciphered;
};

// A new field needs its member and one entry here. Changing an enciphered flag would make rows
// already stored come out wrong, since nothing in a row tells how it was written.
const Column kColumns[] = {
    {"nome", &CompanyRecord::nome, true},     {"fone", &CompanyRecord::fone, true},
    {"cnpj", &CompanyRecord::cnpj, true},     {"FAX", &CompanyRecord::FAX, false},
    {"END", &CompanyRecord::END, false},      {"BAIRRO", &CompanyRecord::BAIRRO, false},
    {"CIDADE", &CompanyRecord::CIDADE, false}, {"UF", &CompanyRecord::UF, false},
    {"cep", &CompanyRecord::cep, false},      {"email", &CompanyRecord::email, false},
    {"ie", &CompanyRecord::ie, false},        {"comp", &CompanyRecord::comp, false},
    {"f5", &CompanyRecord::f5, false},        {"f4", &CompanyRecord::f4, false},
    {"C1", &CompanyRecord::C1, false},        {"C2", &CompanyRecord::C2, false},
    {"C3", &CompanyRecord::C3, false},        {"C4", &CompanyRecord::C4, false},
    {"C5", &CompanyRecord::C5, false},        {"cor", &CompanyRecord::cor, false},
    {"f1", &CompanyRecord::f1, false},        {"f2", &CompanyRecord::f2, false},
    {"f3", &CompanyRecord::f3, false},        {"f6", &CompanyRecord::f6, false},
    {"f7", &CompanyRecord::f7, false},        {"vr", &CompanyRecord::vr, false},
    {"ID", &CompanyRecord::ID, false},        {"x10", &CompanyRecord::x10, false},
    {"x2", &CompanyRecord::x2, false},        {"F8", &CompanyRecord::F8, false},
    {"x9", &CompanyRecord::x9, false},
};

// The code of a character of an enciphered text: its code point, which is the byte.
int storedCode(QChar c)
{
    // Enciphered text normally holds code points 0 to 255. A higher one, such as the euro sign, is
    // mapped to its Windows-1252 byte, and one without such a byte counts as "?".
    if (c.unicode() <= 0xFF) return c.unicode();
    const int code = Cp1252::code(c);
    return code < 0 ? '?' : code;
}
} // namespace

// Shifts each byte of the text by the byte of a key character, up to encipher and down to
// decipher. An empty key or an unknown mode returns the text unchanged.
QString CipherText(const QString &key, const QString &text, int mode)
{
    const QByteArray keyCodes = Cp1252::encode(key);
    const int k = int(keyCodes.size());
    if (k == 0 || (mode != CipherMode::Encipher && mode != CipherMode::Decipher)) return text;

    QByteArray in;
    if (mode == CipherMode::Encipher) {
        in = Cp1252::encode(text);
    } else {
        in.reserve(text.size());
        for (QChar c : text) in.append(char(storedCode(c)));
    }

    QByteArray out(in.size(), '\0');
    int p = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Key positions run 1, 2, 1, 2... (with one or two key characters, always 1).
        p = p + 1 >= k ? 1 : p + 1;
        const int kp = static_cast<unsigned char>(keyCodes[p - 1]);
        const int code = static_cast<unsigned char>(in[i]);
        int v;
        if (mode == CipherMode::Encipher) {
            v = code + kp;
            // Wraps by 255, not 256, so a sum of 256 becomes 1 and not 0. With the key byte 65,
            // the byte 201 gives 266 and is stored as 11; deciphering takes 11 - 65 = -54 and adds
            // 255 to reach 201 again. Both branches must use the same number.
            if (v >= 256) v -= 255;
        } else {
            v = code - kp;
            if (v < 0) v += 255;
        }
        out[i] = char(v);
    }

    if (mode == CipherMode::Decipher) return Cp1252::decode(out);
    QString stored;
    stored.reserve(out.size());
    // Each byte becomes the character with that very code point, without Windows-1252 decoding, so
    // storedCode() can get the byte back directly.
    for (char b : out) stored.append(QChar(static_cast<unsigned char>(b)));
    return stored;
}

QString CompanyCipherKey(Db &db)
{
    // The shop's key, with its data: config.ini's when the shop had one there, else a new one.
    return SharedSettings::valueOr(db, SharedSettings::CompanyCipherKey, [] {
        QString key = Settings::text(QLatin1String(SharedSettings::CompanyCipherKey.configKey));
        if (!key.isEmpty()) return key;
        static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        // Adds three characters drawn from the 62 in the alphabet; bounded() excludes its upper
        // limit, so the index stays within the string.
        for (int i = 0; i < 3; ++i) key += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
        return key;
    });
}

CompanyRecord CompanyRecord::read(Db &db)
{
    CompanyRecord record;
    // Sorts by the stored, still enciphered name, so with several rows the first one need not be
    // the first by plain name.
    const RecordSet rs = db.query(QStringLiteral("SELECT * FROM ") + Db::quote(kTable) +
                                  QStringLiteral(" ORDER BY \"nome\" LIMIT 1"));
    // An empty table returns a record with exists false and empty texts, before any key is asked
    // for.
    if (rs.eof()) return record;
    record.exists = true;
    const QString key = CompanyCipherKey(db);
    for (const Column &c : kColumns) {
        const QString text = rs.text(QLatin1String(c.name));
        record.*c.member = c.enciphered ? CipherText(key, text, CipherMode::Decipher) : text;
    }
    return record;
}

void CompanyRecord::write(Db &db) const
{
    const QString key = CompanyCipherKey(db);
    Fields fields;
    for (const Column &c : kColumns) {
        const QString &value = this->*c.member;
        fields.append({QLatin1String(c.name), c.enciphered ? CipherText(key, value, CipherMode::Encipher) : value});
    }
    // Passes the same order by "nome" that read() uses, so that both mean the same row if the
    // table holds several.
    Rows::saveFirst(db, kTable, fields, {}, {}, QStringLiteral("\"nome\""));
}
