#include "products/ProductLabels.h"

#include "core/Rows.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"

#include <algorithm>

namespace ProductLabels {
namespace {
const QString margins_ = QStringLiteral("MARGEM_MARGEM");
const QString entryCounter = QStringLiteral("BARRA_EntryCounter");

std::optional<int> twips(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The next list entry number, never one given before, also after a "Limpar" of
// any workstation emptied the queue: a list row left on another workstation's
// screen can never reach the labels of a newer entry. Runs inside the transaction.
qint64 nextEntry(Db &db)
{
    const qint64 counted = Keys::next(db, entryCounter, QStringLiteral("last"), 1).toLongLong();
    // Entries queued before the counter was kept are passed too.
    const qint64 queued =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(\"ListEntry\"), 0) + 1 FROM ") + Db::quote(Queue)).toLongLong();
    const qint64 entry = std::max(counted, queued);
    db.execute(QStringLiteral("DELETE FROM ") + Db::quote(entryCounter));
    db.insert(entryCounter, {{QStringLiteral("last"), QString::number(entry)}});
    return entry;
}
} // namespace

QList<Queued> queued(Db &db)
{
    QList<Queued> list;
    RecordSet rs = db.query(QStringLiteral("SELECT \"CODIGO\", \"DES\", \"VALOR\", rowid, \"ListEntry\" FROM ") + Db::quote(Queue) +
                            QStringLiteral(" ORDER BY \"CONTA\", rowid"));
    for (; !rs.eof(); rs.moveNext())
        list.append({rs.text(0), rs.text(1), Money::parse(rs.text(2)).value_or(Money()), rs.value(3).toLongLong(),
                     rs.value(4).toLongLong()});
    return list;
}

int copies(const QString &typed)
{
    bool ok = false;
    const int n = typed.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

qint64 add(Db &db, const QString &code, const QString &description, Money price, const QString &company, int count)
{
    // The label prints the price text as the box holds it, with its two decimals
    // and without the thousands point ("1234,50"): a label has no room for grouping.
    const QString priceText = price.format().remove(QLatin1Char('.'));
    Transaction tx(db);
    const qint64 entry = nextEntry(db);
    for (int i = 0; i < count; ++i)
        db.insert(Queue, {{QStringLiteral("CODIGO"), QLatin1Char('*') + code + QLatin1Char('*')},
                          {QStringLiteral("DES"), description},
                          {QStringLiteral("VALOR"), priceText},
                          {QStringLiteral("nome"), company},
                          {QStringLiteral("ListEntry"), entry}});
    tx.commit();
    return entry;
}

void removeEntry(Db &db, qint64 entry)
{
    db.execute(QStringLiteral("DELETE FROM ") + Db::quote(Queue) + QStringLiteral(" WHERE \"ListEntry\" = ?"), {entry});
}

void removeLabel(Db &db, qint64 label, qint64 entry)
{
    // A row number may be given again once the queue was emptied: the entry, never
    // given twice, tells the label shown from a newer one under the same number.
    if (entry > 0)
        db.execute(QStringLiteral("DELETE FROM ") + Db::quote(Queue) + QStringLiteral(" WHERE rowid = ? AND \"ListEntry\" = ?"),
                   {label, entry});
    else
        db.execute(QStringLiteral("DELETE FROM ") + Db::quote(Queue) + QStringLiteral(" WHERE rowid = ? AND \"ListEntry\" IS NULL"),
                   {label});
}

void clear(Db &db)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM \"barra2x_BARRA\""));
    db.execute(QStringLiteral("DELETE FROM ") + Db::quote(Queue));
    tx.commit();
}

Margins margins(Db &db)
{
    const std::optional<QStringList> row =
        Rows::readFirst(db, margins_, {QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")}, {}, {},
                        QStringLiteral("\"M1\""));
    if (!row) return {};
    return {row->value(0), row->value(1), row->value(2)};
}

void saveMargin(Db &db, const QString &column, const QString &value)
{
    Rows::saveFirst(db, margins_, {{column, value}}, {}, {}, QStringLiteral("\"M1\""));
}

ReportRun::Margins reportMargins(const Margins &stored)
{
    ReportRun::Margins m;
    m.top = twips(stored.top);
    m.left = twips(stored.left);
    m.right = twips(stored.right);
    return m;
}

RawPrinterText threePairs(const QString &code, const QString &price)
{
    RawPrinterText out;
    out.condensed();
    for (const auto &[codeColumn, priceColumn] : {std::pair{7, 38}, std::pair{49, 81}, std::pair{92, 123}})
        out.tab(codeColumn).text(code).tab(priceColumn).text(price);
    out.endLine().condensed().text(QStringLiteral(" ")).endLine();
    return out;
}

} // namespace ProductLabels
