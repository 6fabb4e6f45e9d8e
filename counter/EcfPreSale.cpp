/*
 * Exports the counter sale on screen as a text file for a fiscal-coupon program. `write` first
 * refuses a sale that is not ready, then has `lines` build one header record and one record per
 * item, and passes them to `writeFiles`, which puts the seller list and the sale file in the ECF
 * folder. Each record goes through `joined`, so that `field` cleans every value before the
 * separators are added. The refusals come back as a `Result`, which `message` turns into the text
 * for the user. Fields are read by position, so even the unused ones must be written.
 */
#include "counter/EcfPreSale.h"

#include "core/PaymentForms.h"
#include "data/Db.h"
#include "data/Products.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QSaveFile>

namespace EcfPreSale {

namespace {

// 1234,5 -> "1234.500" with `decimals` places; nothing stays "".
QString pointed(std::optional<double> value, int decimals)
{
    // An amount that was never filled in gives an empty field, while a real zero gives "0.00".
    // `QString::number` writes a decimal point whatever the system's locale.
    if (!value) return {};
    return QString::number(*value, 'f', decimals);
}

std::optional<double> number(const std::optional<Money> &amount)
{
    if (!amount) return std::nullopt;
    return amount->toDouble();
}

QString sellerCode(Db &db, const QString &name)
{
    return db.scalar(QStringLiteral("SELECT \"X1\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {name}).toString();
}

// Pads and never cuts: "123" becomes "00000123", and a number longer than eight digits stays
// whole.
QString fileNumber(const QString &number) { return number.rightJustified(8, QLatin1Char('0')); }

// Writes beside the file and puts it in place only when whole, so a failed write
// leaves the earlier file as it was. Unbuffered, so that a write the disk cuts
// short (disk full) is seen here and not taken for a whole file.
bool writeFile(const QString &path, const QStringList &lines)
{
    QByteArray content;
    // Every line gets its CR LF, the last one included, so callers pass lines without ends.
    for (const QString &line : lines) content += Cp1252::encode(line) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    // Only the commit moves the finished file over the earlier one; the returns above leave
    // without it and so keep what was there.
    return file.commit();
}

} // namespace

QString joined(const QStringList &fields)
{
    QStringList out;
    // Cleaning has to come before the join, since afterwards a "|" typed in a text could not be
    // told from a separator.
    for (const QString &f : fields) out << field(f);
    return out.join(QLatin1Char('|'));
}

bool writeFiles(Db &db, const QString &fileName, const QStringList &lines)
{
    QDir folder(ProgramFolder::path());
    QString ecf = ProgramFolder::find(QStringLiteral("ECF"));
    // An existing folder is used as `find` returns it; one is created under the program folder
    // only when none was found.
    if (ecf.isEmpty()) {
        folder.mkpath(QStringLiteral("ECF"));
        ecf = folder.filePath(QStringLiteral("ECF"));
    }
    QStringList sellers;
    RecordSet rows = db.query(QStringLiteral("SELECT \"X1\", \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\""));
    // The empty third value makes the line end in a separator: code 7 and name ANA give "7|ANA|".
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) sellers << joined({rows.text(0), rows.text(1), QString()});
    // Each file is replaced as a whole, but not the two as a pair: if the second write fails, the
    // new seller list is already in place.
    return writeFile(QDir(ecf).filePath(QStringLiteral("vendedor.txt")), sellers)
           && writeFile(QDir(ecf).filePath(fileName), lines);
}

QString field(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

QString message(const Result &result)
{
    switch (result.outcome) {
    case Outcome::NotSaved: return QStringLiteral("Grave a venda antes.");
    case Outcome::NoSeller: return QStringLiteral("Selecione o vendedor.");
    case Outcome::NoSt: return QStringLiteral("Exportação de cupom cancelada - produto sem ST. - Nome: ") + result.detail;
    case Outcome::NoNcm: return QStringLiteral("Exportação de cupom cancelada - produto sem NCM. - Nome: ") + result.detail;
    case Outcome::Failed: return QStringLiteral("Operação não realizada.");
    // `Written` leaves the switch for the return below, where `detail` holds the file number and
    // not a product description.
    case Outcome::Written: break;
    }
    return QStringLiteral("Arquivo exportado para a sub pasta ECF. Número: ") + result.detail;
}

QStringList lines(Db &db, const CounterSale &sale, const QDateTime &at)
{
    const QString seller = sellerCode(db, sale.seller);
    QString fiscalCode;
    if (const std::optional<PaymentForm> form = PaymentForms::find(db, sale.paymentForm))
        fiscalCode = db.scalar(QStringLiteral("SELECT \"Cd\" FROM \"venpg_venpg\" WHERE \"k1\" = ? LIMIT 1"), {form->k1}).toString();
    // The field is never left blank: a payment form that is not found, or one without a code, is
    // written as "0".
    if (fiscalCode.isEmpty()) fiscalCode = QStringLiteral("0");

    QStringList out;
    QStringList header = {QStringLiteral("PRE"), sale.number, at.toString(QStringLiteral("ddMMyyyyHHmmss")),
                          QStringLiteral("0"), sale.customer, sale.customerDocument, fiscalCode,
                          pointed(number(sale.netTotal), 2), QStringLiteral("0.00"), QStringLiteral("0.00"), QString(), seller};
    // Fills the header up to 23 fields, 12 with a meaning or fixed value and 11 empty.
    for (int i = 0; i < 11; ++i) header << QString();
    out << joined(header);

    int n = 0;
    for (const SaleItem &item : sale.items) {
        // An item whose product is no longer found is still exported, with an empty barcode and
        // unit and "0" in place of E30.
        const std::optional<ProductRow> product = Products::byCode(db, item.code);
        QStringList f = {QStringLiteral("PIT"), QString::number(++n), item.code, pointed(item.quantity, 3),
                         pointed(item.unitPrice.toDouble(), 3), QStringLiteral("0.00"), QStringLiteral("0.00"),
                         pointed(number(item.lineTotal), 2), product ? product->barcode() : QString(), item.description,
                         QString(), product ? product->unit() : QString(), item.st, item.icms,
                         QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                         product ? product->value(QStringLiteral("E30")) : QStringLiteral("0"), QString(), seller,
                         sale.seller};
        // These zeros are fields 23 to 33; the NCM must follow as field 34 and an empty one closes
        // the record at 35. Adding or dropping a value above shifts all of them.
        for (int i = 0; i < 11; ++i) f << QStringLiteral("0");
        f << item.ncm << QString();
        out << joined(f);
    }
    return out;
}

Result write(Db &db, const CounterSale &sale, const QDateTime &at)
{
    if (sale.number.isEmpty()) return {Outcome::NotSaved, {}};
    if (sale.seller.isEmpty()) return {Outcome::NoSeller, {}};
    // All items are checked for ST before any is checked for NCM. If the first item lacks NCM and
    // the second lacks ST, the second is the one reported.
    for (const SaleItem &item : sale.items)
        if (item.st.isEmpty()) return {Outcome::NoSt, item.description};
    for (const SaleItem &item : sale.items)
        if (item.ncm.isEmpty()) return {Outcome::NoNcm, item.description};

    const QString number = fileNumber(sale.number);
    if (!writeFiles(db, number + QStringLiteral(".djp"), lines(db, sale, at))) return {Outcome::Failed, {}};
    return {Outcome::Written, number};
}

} // namespace EcfPreSale
