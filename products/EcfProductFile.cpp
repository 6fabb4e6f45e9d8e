/*
 * Turns the product table into the fixed-width text read by the fiscal-coupon program. write reads
 * each product, has line format it, and counts it as exported or refused. line relies on the digit
 * helpers, which return nullopt instead of a value that would not fit, so one bad product is left
 * out and the columns of the others stay in place. The text is collected in memory and saved at
 * the end.
 */
#include "products/EcfProductFile.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace EcfProductFile {
namespace {

// Cuts or pads to exactly width characters: at width 6, "UN" gains four spaces and "CAIXAS1"
// becomes "CAIXAS".
QString field(const QString &text, int width) { return text.left(width).leftJustified(width, QLatin1Char(' ')); }

// The price in units of 0.00001, twelve digits; nullopt for a price the field
// cannot hold: missing, negative, or 10 000 000 and more (it would widen the field
// and move every later column).
std::optional<QString> priceDigits(const QString &stored)
{
    // Example: 12.5 gives 1250000 units, written "000001250000".
    const std::optional<double> value = Values::parseNumber(stored);
    if (!value || *value < 0) return std::nullopt;
    const double units = std::round(*value * 100000.0);
    // Tested after rounding, since 9999999.999999 rounds up to 1e12 units and would need a
    // thirteenth digit.
    if (units >= 1e12) return std::nullopt;
    return QString::number(static_cast<qulonglong>(units)).rightJustified(12, QLatin1Char('0'));
}

// The ICMS percentage with two implied decimals ("18" -> "1800"), four digits;
// "0000" when empty; nullopt for a percentage the field cannot hold (negative,
// or 100 and more).
std::optional<QString> icmsDigits(const QString &stored)
{
    if (stored.trimmed().isEmpty()) return QStringLiteral("0000");
    const std::optional<double> value = Values::parseNumber(stored);
    if (!value || *value < 0) return std::nullopt;
    const double hundredths = std::round(*value * 100.0);
    // Also after rounding: 7.5 gives "0750", but 99.996 rounds to 10000 and is refused.
    if (hundredths >= 10000) return std::nullopt;
    return QString::number(static_cast<qlonglong>(hundredths)).rightJustified(4, QLatin1Char('0'));
}

// The 226 characters that are the same for each product. With the 127 before them they put T2 at
// offset 353, so a change of length here moves it.
QString fixedBlock()
{
    const QString spaces30(30, QLatin1Char(' '));
    return QString(65, QLatin1Char(' ')) + QStringLiteral("NNNNN") + QStringLiteral("000000") + spaces30 +
           QStringLiteral("000000") + spaces30 + QStringLiteral("000000") + spaces30 + QStringLiteral("000000") +
           spaces30 + QStringLiteral("000000000001");
}

} // namespace

std::optional<QString> line(const ProductRow &product)
{
    const QString letter = product.value(QStringLiteral("S5"));
    const QString icms = product.value(QStringLiteral("E15"));
    if (letter.isEmpty() || (letter == QLatin1String("T") && icms.isEmpty())) return std::nullopt;
    const std::optional<QString> price = priceDigits(product.value(QStringLiteral("E22")));
    // Checked under every letter, so a negative ICMS refuses the product even when the letter is
    // not "T".
    const std::optional<QString> icmsField = icmsDigits(icms);
    if (!price || !icmsField) return std::nullopt;
    const QString code = product.code();
    // A product without a bar code is written with its own code in that column.
    const QString barcode = product.barcode().isEmpty() ? code : product.barcode();
    // T2 is neither cut nor padded; being last, its length cannot shift another field.
    return field(code, 20) + field(barcode, 20) + field(product.description(), 40) + QString(20, QLatin1Char(' ')) +
           field(RemoveAccents(product.unit()), 6) + *price + QString(4, QLatin1Char(' ')) + letter.left(1) + *icmsField +
           fixedBlock() + product.value(QStringLiteral("T2"));
}

std::optional<Written> write(Db &db)
{
    Written result;
    result.folder = ProgramFolder::file(QStringLiteral("ECF"));
    QDir().mkpath(result.folder);
    // A file of another spelling is replaced by the documented one.
    const QString old = ProgramFolder::find(QStringLiteral("ECF/produto.txt"));
    if (!old.isEmpty()) QFile::remove(old);

    QByteArray text = Cp1252::encode(QStringLiteral("LIMPAR\r\n"));
    // Length before text puts "2" ahead of "10", which plain text order would not.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY length(\"CODIGO\"), \"CODIGO\"").arg(Db::quote(Products::table)));
    for (; !rs.eof(); rs.moveNext()) {
        ProductRow product;
        for (int i = 0; i < rs.columnCount(); ++i) product.set(rs.columnName(i), rs.text(i));
        const std::optional<QString> productLine = line(product);
        if (!productLine) {
            ++result.refused;
            continue;
        }
        text += Cp1252::encode(*productLine + QStringLiteral("\r\n"));
        ++result.exported;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves no half-written produto.txt.
    QSaveFile file(QDir(result.folder).filePath(QStringLiteral("produto.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) return std::nullopt;
    return result;
}

} // namespace EcfProductFile
