/*
 * Stores each contract as repeated header columns plus one set of item columns per row, and folds
 * those rows back together when reading. load() takes the header from the first row and an item
 * from each row, while the list functions share one grouped query that returns a line per distinct
 * header. save() deletes and reinserts under one transaction, with itemColumns() fixing which list
 * position belongs to which column.
 */
#include "customers/Contracts.h"

#include "data/Db.h"
#include "data/Values.h"

namespace Contracts {

namespace {
Header headerOf(const RecordSet &rs)
{
    // A null C6 stays apart from a stored zero, so a blank monthly value is still blank after
    // save() and load().
    return {rs.text("C1"), rs.text("C2"), rs.date("C3"), rs.date("C4"),
            rs.text("C5"), rs.isNull("C6") ? std::nullopt : std::optional(rs.money("C6")), rs.text("C7")};
}

// The contracts as list lines: rows that share every header value give one line.
// `where` narrows the rows; the grouping keeps one line per contract.
Listing listWhere(Db &db, const QString &where, const Params &params, const QString &extraGroup = {})
{
    // `where` and `extraGroup` become part of the statement text, so values must come in through
    // `params`.
    QString sql = QStringLiteral("SELECT C2,C4,C5,C6,C1 FROM CONTRA_CONTRA");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" GROUP BY C2,C4,C5,C6,C1") + extraGroup + QStringLiteral(" ORDER BY C4, C2");
    Listing listing;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        listing.lines.append({rs.date("C4"), rs.text("C2"), rs.text("C5"), rs.money("C6"), rs.text("C1")});
    return listing;
}
} // namespace

const QStringList &itemColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        for (int i = 1; i <= 15; ++i) c << QStringLiteral("G%1").arg(i);
        // C9 sits at index 15, between G15 (14) and G16 (16). Items have no column names, so a
        // change of order here shifts the fields of every item, and the count must match
        // ItemFieldCount.
        c << QStringLiteral("C9") << QStringLiteral("G16") << QStringLiteral("G17");
        return c;
    }();
    return columns;
}

std::optional<Contract> load(Db &db, const QString &number)
{
    // The rowid order gives the items back in the order save() inserted them.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM CONTRA_CONTRA WHERE C2 = ? ORDER BY rowid"), {number});
    if (rs.eof()) return std::nullopt;
    Contract contract;
    contract.header = headerOf(rs);
    for (; !rs.eof(); rs.moveNext()) {
        Item item;
        for (const QString &column : itemColumns()) item << rs.text(column);
        contract.items << item;
    }
    return contract;
}

void save(Db &db, const Header &header, const QList<Item> &items)
{
    const auto orNull = [](const QDate &date) { return date.isValid() ? QVariant(date) : QVariant(); };
    Fields head{{QStringLiteral("C1"), header.customer},
                {QStringLiteral("C2"), header.number},
                {QStringLiteral("C3"), orNull(header.start)},
                {QStringLiteral("C4"), orNull(header.end)},
                {QStringLiteral("C5"), header.dueDay},
                {QStringLiteral("C6"), header.monthly ? QVariant::fromValue(*header.monthly) : QVariant()},
                {QStringLiteral("C7"), header.instalments}};

    Transaction transaction(db);
    // The old rows go first, or the new ones would be added to them. With no items only this
    // delete takes effect and the contract is gone.
    remove(db, header.number);
    for (const Item &item : items) {
        Fields row = head;
        // value(i) gives an empty text for a position the item lacks, so a short item still fills
        // every column.
        for (int i = 0; i < ItemFieldCount; ++i) row.append({itemColumns()[i], item.value(i)});
        db.insert(table, row);
    }
    transaction.commit();
}

int remove(Db &db, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM CONTRA_CONTRA WHERE C2 = ?"), {number});
}

Money Listing::total() const
{
    Money sum;
    // Rounding comes before adding: two lines of 10.004 show as 10.00 each and total 20.00, where
    // rounding the sum would give 20.01.
    for (const ListLine &line : lines) sum += line.monthly.roundedToCents();
    return sum;
}

Listing listAll(Db &db) { return listWhere(db, {}, {}); }

// The first comparison finds the rows through the column's index (which ignores
// letter case), the second keeps only the exact ones.
Listing listByCustomer(Db &db, const QString &customer)
{
    return listWhere(db, QStringLiteral("C1 = ? AND C1 = ? COLLATE BINARY"), {customer, customer});
}

Listing listBySerial(Db &db, const QString &serial)
{
    // The condition leaves a single C9 text, so grouping by it as well splits no contract into
    // further lines.
    return listWhere(db, QStringLiteral("C9 = ? AND C9 = ? COLLATE BINARY"), {serial, serial}, QStringLiteral(",C9"));
}

} // namespace Contracts
