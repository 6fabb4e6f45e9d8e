#include "orders/OrderPreSale.h"

#include "counter/EcfPreSale.h"
#include "data/Db.h"
#include "data/Money.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

namespace OrderPreSale {

namespace {

const QString crlf = QStringLiteral("\r\n");

// A number with `decimals` places, a decimal point and no thousands separator.
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

double numberOf(const QString &text) { return Values::parseNumber(text).value_or(0.0); }

double amountOf(const QString &text) { return Money::parse(text).value_or(Money()).toDouble(); }

QString joined(const QStringList &fields)
{
    QStringList clean;
    for (const QString &f : fields) clean.append(EcfPreSale::field(f));
    return clean.join(QLatin1Char('|'));
}

// The file's new contents, written beside it under a temporary name until commit.
std::unique_ptr<QSaveFile> prepared(const QString &path, const QStringList &lines)
{
    // Unbuffered, so that a write the disk cuts short (disk full) is seen here.
    QByteArray content;
    for (const QString &line : lines) content += Cp1252::encode(line + crlf);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return nullptr;
    if (file->write(content) != content.size()) return nullptr;
    return file;
}

} // namespace

Outcome buildLines(Db &db, const QString &number, const QString &productsTotal, const QString &pieces,
                   const QString &seller, const QList<DocumentLine> &lines, QStringList *out)
{
    if (seller.trimmed().isEmpty()) return {Outcome::Status::NoSeller, {}};
    const QString sellerCode =
        db.scalar(QStringLiteral("SELECT \"X1\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {seller}).toString();
    const QDateTime now = Clock::now();
    QStringList header{QStringLiteral("PRE"), number, now.toString(QStringLiteral("ddMMyyyyHHmmss")), QStringLiteral("0"),
                       {}, {}, QStringLiteral("AV"), fixed(amountOf(productsTotal), 2), QStringLiteral("0.00"),
                       QStringLiteral("0.00"), pieces, sellerCode};
    out->append(joined(header) + QString(13, QLatin1Char('|')));

    int item = 0;
    for (const DocumentLine &line : lines) {
        const auto product = Products::byCode(db, line.code);
        if (product && product->value(QStringLiteral("T2")).trimmed().isEmpty())
            return {Outcome::Status::NoNcm, product->description()};
        QStringList f(41);
        f[0] = QStringLiteral("PIT");
        f[1] = QString::number(++item);
        f[2] = line.code;
        f[3] = fixed(numberOf(line.quantity), 3);
        f[4] = fixed(amountOf(line.price), 3);
        f[5] = f[6] = QStringLiteral("0.00");
        f[7] = fixed(amountOf(line.total), 2);
        f[9] = line.description;
        if (product) {
            f[8] = product->barcode();
            f[11] = product->unit();
            const QString tax = product->value(QStringLiteral("T1"));
            f[12] = tax.isEmpty() ? QStringLiteral("I") : tax;
            f[13] = QStringLiteral("00");
            f[33] = product->value(QStringLiteral("T2"));
        }
        f[14] = f[15] = f[16] = f[17] = QStringLiteral("N");
        f[18] = product ? QStringLiteral("000") : QStringLiteral("0");
        f[20] = sellerCode;
        f[21] = seller;
        f[37] = QStringLiteral("N");
        out->append(joined(f) + QLatin1Char('|'));
    }
    return {Outcome::Status::Written, {}};
}

Outcome write(Db &db, const QString &number, const QString &productsTotal, const QString &pieces, const QString &seller,
              const QList<DocumentLine> &lines)
{
    QStringList fileLines;
    const Outcome built = buildLines(db, number, productsTotal, pieces, seller, lines, &fileLines);
    if (built.status != Outcome::Status::Written) return built;

    QStringList sellers;
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"X1\", \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\"")); !rs.eof();
         rs.moveNext())
        sellers.append(joined({rs.text(0), rs.text(1)}) + QLatin1Char('|'));

    // The folder is found ignoring the case of its name, created when missing.
    QString ecf = ProgramFolder::find(QStringLiteral("ECF"));
    if (ecf.isEmpty()) {
        QDir(ProgramFolder::path()).mkpath(QStringLiteral("ECF"));
        ecf = QDir(ProgramFolder::path()).filePath(QStringLiteral("ECF"));
    }
    const QDir folder(ecf);
    const QString name = QString::number(number.toULongLong()).rightJustified(8, QLatin1Char('0')) + QStringLiteral(".djp");
    // Both files are written before either replaces the earlier one; the seller list
    // goes in place first, so a failure leaves the earlier pre-sale file whole.
    const auto preSale = prepared(folder.filePath(name), fileLines);
    const auto sellerList = preSale ? prepared(folder.filePath(QStringLiteral("vendedor.txt")), sellers) : nullptr;
    if (!preSale || !sellerList || !sellerList->commit() || !preSale->commit()) return {Outcome::Status::Failed, {}};
    return {Outcome::Status::Written, name.left(8)};
}

} // namespace OrderPreSale
