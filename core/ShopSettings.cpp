/*
 * Maps each shop setting to one row of its own table through Rows::readFirst and Rows::saveFirst.
 * Reads replace a missing row with empty values, so callers need no separate test for a new
 * database. The dollar rate is checked by problem() and stored by save(), two separate steps that
 * the caller must run in that order.
 */
#include "core/ShopSettings.h"

#include "core/Rows.h"
#include "core/Texts.h"
#include "data/DollarRate.h"
#include "data/Values.h"

namespace {
const QString kCaptions = QStringLiteral("contrainfo_A1");
const QString kDollar = QStringLiteral("DOLAR_A1");
const QString kLayout = QStringLiteral("lay_lay");
const QString kTexts = QStringLiteral("C17_C17");

// Read and save share this order, so list index 0 is column A1 and index 17 is A18.
QStringList captionColumns()
{
    QStringList out;
    for (int i = 1; i <= ContractCaptions::Count; ++i) out << QStringLiteral("A%1").arg(i);
    return out;
}
} // namespace

namespace ContractCaptions {
QStringList read(Db &db)
{
    return Rows::readFirst(db, kCaptions, captionColumns(), {}, {}, QStringLiteral("A1"))
        .value_or(QStringList(Count, QString()));
}

void save(Db &db, const QStringList &captions)
{
    const QStringList columns = captionColumns();
    Fields fields;
    // value(i) gives an empty string past the end of a short list, so missing captions are stored
    // blank.
    for (int i = 0; i < Count; ++i) fields.append({columns[i], captions.value(i)});
    Rows::saveFirst(db, kCaptions, fields, {}, {}, QStringLiteral("A1"));
}
} // namespace ContractCaptions

namespace DollarRate {
QString text(Db &db)
{
    const std::optional<double> rate = DollarRate::stored(db);
    // Tests whether a rate exists, not its amount: a stored zero is still formatted.
    return rate ? FormatMoney(*rate) : QString();
}

QString problem(const std::optional<Money> &typed)
{
    // The comparison refuses negative amounts along with zero.
    if (!typed || *typed <= Money()) return QStringLiteral("Digite o valor do dólar, maior que zero.");
    return {};
}

void save(Db &db, Money rate)
{
    Rows::saveFirst(db, kDollar, {{QStringLiteral("A1"), QVariant::fromValue(rate)}}, {}, {}, QStringLiteral("A1"));
}
} // namespace DollarRate

namespace LayoutChoice {
QString read(Db &db)
{
    // The fallback holds one empty string because first() needs a list that is not empty.
    return Rows::readFirst(db, kLayout, {QStringLiteral("lay")}).value_or(QStringList{QString()}).first();
}

void save(Db &db, const QString &choice)
{
    if (choice.isEmpty()) return;
    Rows::saveFirst(db, kLayout, {{QStringLiteral("lay"), choice}});
}
} // namespace LayoutChoice

namespace ServiceOrderTexts {
Texts read(Db &db)
{
    const auto row = Rows::readFirst(db, kTexts, {QStringLiteral("A1"), QStringLiteral("A2")},
                                     QStringLiteral("CODIGO=?"), {QStringLiteral("1")});
    if (!row) return {};
    return {row->at(0), row->at(1)};
}

void save(Db &db, const Texts &texts)
{
    // The last argument gives an added row its CODIGO, without which read() would not find it
    // again.
    Rows::saveFirst(db, kTexts, {{QStringLiteral("A1"), texts.receipt}, {QStringLiteral("A2"), texts.order}},
                    QStringLiteral("CODIGO=?"), {QStringLiteral("1")}, QStringLiteral("rowid"),
                    {{QStringLiteral("CODIGO"), QStringLiteral("1")}});
}
} // namespace ServiceOrderTexts
