/*
 * Keeps the sender's texts in the first row of one table, looks up a customer's address and writes
 * the row a label prints from. sender and saveSender find their row through the same query, so
 * both use one rule for which row counts. stage works only with the texts it is given and reads
 * neither the sender nor the recipient itself.
 */
#include "customers/ShippingLabel.h"

#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ReportRun.h"

namespace ShippingLabel {

namespace {
const QString kSenderTable = QStringLiteral("ETIQUE_ETIQUE");
const QStringList kSenderColumns{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")};

// rowid breaks ties between equal A1 values, and it is selected first because saveSender takes it
// as value 0.
RecordSet firstSender(Db &db)
{
    return db.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY \"A1\", rowid LIMIT 1").arg(Db::quote(kSenderTable)));
}
} // namespace

QStringList sender(Db &db)
{
    const RecordSet rs = firstSender(db);
    QStringList lines;
    for (const QString &column : kSenderColumns) lines << (rs.eof() ? QString() : rs.text(column));
    return lines;
}

void saveSender(Db &db, const QStringList &lines)
{
    Fields fields;
    // value(i) gives an empty text past the end, so a list of two lines blanks A3 and A4.
    for (int i = 0; i < kSenderColumns.size(); ++i) fields << qMakePair(kSenderColumns[i], QVariant(lines.value(i)));
    const RecordSet rs = firstSender(db);
    if (rs.eof()) db.insert(kSenderTable, fields);
    else db.update(kSenderTable, fields, QStringLiteral("rowid = ?"), {rs.value(0)});
}

std::optional<Address> recipient(Db &db, const QString &name)
{
    const std::optional<CustomerRow> row = CustomerRecord::firstWhere(db, QStringLiteral("A1"), name);
    if (!row) return std::nullopt;
    auto v = [&](const char *column) { return row->value(QLatin1String(column)); };
    return Address{v("A9") + QLatin1Char(' ') + v("A10") + QLatin1Char(' ') + v("A11"),
                   v("A12") + QLatin1Char(' ') + v("A13"), v("A14")};
}

void stage(Db &db, const QStringList &lines, const std::optional<QStringList> &details)
{
    ReportStagingTable label(QStringLiteral("ETI_ETI"), db);
    label.clear();
    Fields row{{QStringLiteral("R1"), lines.value(0)},
               {QStringLiteral("R2"), lines.value(1)},
               {QStringLiteral("R3"), lines.value(2)},
               {QStringLiteral("R4"), lines.value(3)}};
    // Without details the row carries no R9 or R10 at all.
    if (details) row << Fields{{QStringLiteral("R9"), details->value(0)}, {QStringLiteral("R10"), details->value(1)}};
    label.add(row);
}

} // namespace ShippingLabel
