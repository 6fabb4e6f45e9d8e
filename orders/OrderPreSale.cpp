#include "orders/OrderPreSale.h"

#include "counter/EcfPreSale.h"
#include "data/Db.h"
#include "data/Money.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"

namespace OrderPreSale {

namespace {

// A number with `decimals` places, a decimal point and no thousands separator.
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

using EcfPreSale::joined;

} // namespace

Outcome buildLines(Db &db, const QString &number, Money productsTotal, double pieces, const QString &seller,
                   const QList<DocumentLine> &lines, QStringList *out)
{
    if (seller.trimmed().isEmpty()) return {Outcome::Status::NoSeller, {}};
    const QString sellerCode =
        db.scalar(QStringLiteral("SELECT \"X1\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {seller}).toString();
    const QDateTime now = Clock::now();
    QStringList header{QStringLiteral("PRE"), number, now.toString(QStringLiteral("ddMMyyyyHHmmss")), QStringLiteral("0"),
                       {}, {}, QStringLiteral("AV"), fixed(productsTotal.toDouble(), 2), QStringLiteral("0.00"),
                       QStringLiteral("0.00"), Values::numberText(pieces), sellerCode};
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
        f[3] = fixed(line.quantity, 3);
        f[4] = fixed(line.price.toDouble(), 3);
        f[5] = f[6] = QStringLiteral("0.00");
        f[7] = fixed(line.total.toDouble(), 2);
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

Outcome write(Db &db, const QString &number, Money productsTotal, double pieces, const QString &seller,
              const QList<DocumentLine> &lines)
{
    QStringList fileLines;
    const Outcome built = buildLines(db, number, productsTotal, pieces, seller, lines, &fileLines);
    if (built.status != Outcome::Status::Written) return built;

    // The file goes beside the seller list in the ECF folder; a failure leaves the
    // earlier pre-sale file whole.
    const QString name = QString::number(number.toULongLong()).rightJustified(8, QLatin1Char('0')) + QStringLiteral(".djp");
    if (!EcfPreSale::writeFiles(db, name, fileLines)) return {Outcome::Status::Failed, {}};
    return {Outcome::Status::Written, name.left(8)};
}

} // namespace OrderPreSale
