/*
 * Holds the company form's rules as free functions with no state of their own: conversions for
 * colour, theme and price, and database work on a Db the caller passes in. The export and the wipe
 * each make their changes inside one Transaction that is committed last. setWipePassword writes
 * the shared setting that wipeEnabled and wipePasswordMatches read; wipe asks for no password
 * itself, so its caller has to check first.
 */
#include "core/CompanySettings.h"

#include "data/Db.h"
#include "data/Money.h"
#include "data/SharedSettings.h"

#include <QRegularExpression>
#include <sodium.h>

namespace CompanySettings {
namespace {
// The order matters: the first entry is the default theme, and the position plus one is the number
// themeNumber returns.
const QStringList kThemes = {QStringLiteral("VERDE"), QStringLiteral("AZUL"), QStringLiteral("PRETO"), QStringLiteral("ROSA")};
} // namespace

QString ColourToHtml(quint32 colour)
{
    // Padding keeps the pairs in place for small values: 0x0000FF becomes "0000FF" and comes out
    // as "FF0000". right(6) drops a fourth byte. The result carries no "#", which htmlColour
    // requires.
    const QString bgr = QString::number(colour, 16).toUpper().rightJustified(6, QLatin1Char('0')).right(6);
    return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}

std::optional<QColor> htmlColour(const QString &text)
{
    static const QRegularExpression html(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!html.match(text).hasMatch()) return std::nullopt;
    return QColor::fromString(text);
}

QString themeOrDefault(const QString &theme) { return kThemes.contains(theme) ? theme : kThemes.first(); }

// indexOf gives -1 for an unknown theme, hence 0.
int themeNumber(const QString &theme) { return int(kThemes.indexOf(theme)) + 1; }

PriceCheck checkSoftwarePrice(const std::optional<Money> &typed)
{
    const Money minimum = Money::fromCents(32000);
    if (!typed) return {minimum, false};
    // Exactly 320,00 passes; 319,99 comes back as 320,00 with the flag set. A blank field gets the
    // same price without the flag.
    if (*typed < minimum) return {minimum, true};
    return {*typed, false};
}

bool exportToSite(Db &db, Db &site)
{
    // The exchange file takes the name and phone exactly as stored (enciphered).
    RecordSet company = db.query(QStringLiteral("SELECT * FROM c15_C15"));
    Transaction tx(site);
    // Runs even when there is no company row, so the table then ends up empty and the function
    // returns false.
    site.execute(QStringLiteral("DELETE FROM site"));
    static const char *const map[][2] = {
        {"a1", "nome"}, {"a2", "fone"}, {"a3", "END"}, {"a4", "BAIRRO"}, {"A5", "CIDADE"}, {"a6", "UF"},
        {"a7", "cep"}, {"a8", "email"}, {"cor", "cor"}, {"f1", "f1"}, {"f2", "f2"}, {"f3", "f3"},
        {"SITE", "comp"}, {"MSN", "f4"}, {"SKYPE", "f5"},
    };
    for (; !company.eof(); company.moveNext()) {
        Fields row;
        for (const auto &m : map) {
            // An invalid value is passed on as such instead of turning into an empty text.
            const QVariant value = company.value(QString::fromLatin1(m[1]));
            row.append({QString::fromLatin1(m[0]), value.isValid() ? QVariant(value.toString()) : QVariant()});
        }
        site.insert(QStringLiteral("site"), row);
    }
    tx.commit();
    return !company.isEmpty();
}

bool wipeEnabled(Db &db) { return !SharedSettings::value(db, SharedSettings::WipePassword).isEmpty(); }

void setWipePassword(Db &db, const QString &password)
{
    if (sodium_init() < 0) return;
    // Capitals here and in wipePasswordMatches must stay paired, or no typed password would match
    // the stored hash.
    const QByteArray plain = password.toUpper().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.constData(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
        SharedSettings::set(db, SharedSettings::WipePassword, QString::fromLatin1(hash));
}

bool wipePasswordMatches(Db &db, const QString &typed)
{
    const QByteArray hash = SharedSettings::value(db, SharedSettings::WipePassword).toLatin1();
    if (hash.isEmpty() || typed.isEmpty() || sodium_init() < 0) return false;
    const QByteArray plain = typed.toUpper().toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(), plain.size()) == 0;
}

void wipe(Db &db)
{
    static const char *const tables[] = {
        "Cada_CADA", "Caixa_CADA", "Caixa_Totals", "Esto_ESTO", "Contas_CADA", "OS_OS", "OS2_OS2",
        "C50_C50", "TLPED_TLPED", "PEDIDO_PEDIDO", "TLORCA_TLPED", "ORCA_PEDIDO", "RECI_RECI",
    };
    Transaction tx(db);
    for (const char *table : tables) db.execute(QStringLiteral("DELETE FROM ") + Db::quote(QString::fromLatin1(table)));
    tx.commit();
}
} // namespace CompanySettings
