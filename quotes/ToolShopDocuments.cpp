/*
 * Keeps a tool-shop document in three tables tied together by its number: the header in
 * OSFE_VENDA, product lines in VEN1_ven1, and operation lines in DD_DD, where the number is in CD
 * instead of A1. Saving claims a number, writes the header and replaces both sets of lines in one
 * transaction; loading reads them back by the same number. The listing reads headers alone, and
 * the position functions maintain a separate table of texts, osp1_A1.
 */
#include "quotes/ToolShopDocuments.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "core/ProposedNumber.h"

namespace ToolShopDocuments {

// Both load and save walk this list, so a column added here is read and written alike. A1, A6 and
// A21 stay out because save appends them itself, and listing one here would put it in the field
// list twice.
QStringList headerColumns()
{
    return {"A2", "A3", "A4", "A5", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14", "A15", "A16", "A20"};
}

namespace {
// The free texts live in D8 to D19.
QString freeTextColumn(int i) { return QStringLiteral("D%1").arg(i + 8); }

// Serves header rows and operation rows, which hold the texts under the same column names; index 0
// is D8 and index 11 is D19.
QStringList freeTextsOf(const RecordSet &row)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i) texts << row.text(freeTextColumn(i));
    return texts;
}
} // namespace

// The total is multiplied from the unit value as passed in, before asShown is applied to either
// amount.
ToolShopProduct productLine(const QString &code, double quantity, const QString &description, Money unitValue)
{
    return {code, quantity, description, unitValue.asShown(Layout), (unitValue * quantity).asShown(Layout)};
}

ToolShopOperation operationLine(const QStringList &texts, Money value)
{
    return {texts, value.asShown(Layout)};
}

// Table, column and the 4 are the same arguments that save gives to ProposedNumber::claim, which
// has the last word on the number.
QString nextNumber(Db &db)
{
    return Keys::propose(db, QStringLiteral("OSFE_VENDA"), QStringLiteral("A1"), 4);
}

Loaded load(Db &db, const QString &number)
{
    Loaded loaded;
    const RecordSet head = db.query(QStringLiteral("SELECT * FROM OSFE_VENDA WHERE A1 = ? LIMIT 1"), {number});
    QStringList headerTexts;
    if (!head.isEmpty()) {
        loaded.found = true;
        for (const QString &column : headerColumns()) loaded.header.insert(column, head.text(column));
        loaded.date = head.date(QStringLiteral("A6"));
        headerTexts = freeTextsOf(head);
    }
    // Because save inserts the lines in list order, reading by rowid brings them back in that
    // order. The total is summed from these lines, not read from A21: lines of 10.00 and 5.50 give
    // 15.50.
    for (RecordSet rows = db.query(QStringLiteral("SELECT * FROM VEN1_ven1 WHERE A1 = ? ORDER BY rowid"), {number});
         !rows.eof(); rows.moveNext()) {
        const ToolShopProduct line{rows.text(QStringLiteral("CD")), rows.number(QStringLiteral("P1")),
                                   rows.text(QStringLiteral("P2")), rows.money(QStringLiteral("P3")).asShown(Layout),
                                   rows.money(QStringLiteral("P4")).asShown(Layout)};
        loaded.products.append(line);
        loaded.total += line.total;
    }
    for (RecordSet rows = db.query(QStringLiteral("SELECT * FROM DD_DD WHERE CD = ? ORDER BY rowid"), {number});
         !rows.eof(); rows.moveNext()) {
        // Each operation row carries a full set of texts, so the last row read wins unless the
        // header's own texts replace them below.
        loaded.freeTexts = freeTextsOf(rows);
        ToolShopOperation line;
        for (int i = 1; i <= 6; ++i) line.texts << rows.text(QStringLiteral("D%1").arg(i));
        line.value = rows.money(QStringLiteral("D7")).asShown(Layout);
        loaded.operations.append(line);
    }
    // The header keeps the free texts whether or not the document has operation
    // lines; a document stored before the header had them keeps those of its lines.
    if (!headerTexts.join(QString()).isEmpty()) loaded.freeTexts = headerTexts;
    return loaded;
}

QString save(Db &db, const ToolShopDocument &d, const QString &held)
{
    Transaction t(db);
    // The claimed number can differ from d.number, so everything below, and the caller afterwards,
    // must use the claimed one.
    const QString number = ProposedNumber::claim(db, QStringLiteral("OSFE_VENDA"), QStringLiteral("A1"), 4, d.number, held);
    Fields header{{"A1", number}};
    for (const QString &column : headerColumns()) header.append({column, d.header.value(column)});
    header.append({QStringLiteral("A6"), d.date});
    header.append({QStringLiteral("A21"), QVariant::fromValue(d.total)});
    for (int i = 0; i < 12; ++i) header.append({freeTextColumn(i), d.freeTexts.value(i)});
    // An update that touches no row means the number has no header yet, so the same fields are
    // inserted; that is why A1 is among them.
    if (db.update(QStringLiteral("OSFE_VENDA"), header, QStringLiteral("A1 = ?"), {number}) == 0)
        db.insert(QStringLiteral("OSFE_VENDA"), header);

    // Lines are deleted and inserted afresh, so one dropped from the document disappears and the
    // rowid order follows the list.
    db.execute(QStringLiteral("DELETE FROM VEN1_ven1 WHERE A1 = ?"), {number});
    for (const ToolShopProduct &line : d.products)
        db.insert(QStringLiteral("VEN1_ven1"), {{"A1", number},
                                                {"CD", line.code},
                                                {"P1", line.quantity},
                                                {"P2", line.description},
                                                {"P3", QVariant::fromValue(line.unitValue)},
                                                {"P4", QVariant::fromValue(line.total)}});

    db.execute(QStringLiteral("DELETE FROM DD_DD WHERE CD = ?"), {number});
    for (const ToolShopOperation &line : d.operations) {
        Fields fields{{"CD", number}};
        for (int i = 0; i < 3; ++i) fields.append({QStringLiteral("X%1").arg(i + 1), d.company.value(i)});
        for (int i = 0; i < 12; ++i) fields.append({freeTextColumn(i), d.freeTexts.value(i)});
        // Operation rows repeat this part of the header, without A2, A3, A12, A16 and A20. The
        // load takes its header values from OSFE_VENDA, not from these copies.
        for (const char *column : {"A4", "A5", "A7", "A8", "A9", "A10", "A11", "A13", "A14", "A15"})
            fields.append({QLatin1String(column), d.header.value(QLatin1String(column))});
        fields.append({QStringLiteral("A6"), d.date});
        // QStringList::value gives an empty string past the end, so a line with fewer than six
        // texts is stored with blanks.
        for (int i = 0; i < 6; ++i) fields.append({QStringLiteral("D%1").arg(i + 1), line.texts.value(i)});
        fields.append({QStringLiteral("D7"), QVariant::fromValue(line.value)});
        db.insert(QStringLiteral("DD_DD"), fields);
    }
    t.commit();
    return number;
}

void remove(Db &db, const QString &number)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM OSFE_VENDA WHERE A1 = ?"), {number});
    db.execute(QStringLiteral("DELETE FROM VEN1_ven1 WHERE A1 = ?"), {number});
    db.execute(QStringLiteral("DELETE FROM DD_DD WHERE CD = ?"), {number});
    t.commit();
}

QList<Listed> list(Db &db, const QMap<QString, QString> &equal)
{
    QStringList conditions;
    Params params;
    // Column names cannot be bound as parameters, so they are quoted into the SQL while the values
    // are bound. Conditions and parameters grow together to keep each ? beside its value: filters
    // on A2 and A14 give two conditions, A14 first, as QMap walks its keys in sorted order.
    for (auto it = equal.begin(); it != equal.end(); ++it) {
        conditions << QStringLiteral("%1 = ?").arg(Db::quote(it.key()));
        params << it.value();
    }
    QString sql = QStringLiteral("SELECT A2, A3, A14, A4, A1, A21 FROM OSFE_VENDA");
    // An empty map adds no WHERE, which lists all documents.
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY rowid");
    QList<Listed> result;
    for (RecordSet rows = db.query(sql, params); !rows.eof(); rows.moveNext())
        result.append({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.money(QStringLiteral("A21"))});
    return result;
}

QStringList positions(Db &db)
{
    QStringList result;
    for (RecordSet rows = db.query(QStringLiteral("SELECT A1 FROM osp1_A1 ORDER BY A1")); !rows.eof(); rows.moveNext())
        result << rows.text(0);
    return result;
}

bool positionExists(Db &db, const QString &text)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM osp1_A1 WHERE A1 = ? LIMIT 1"), {text}).isValid();
}

void addPosition(Db &db, const QString &text)
{
    // The text is stored in upper case: "pronto" is kept, and later listed, as "PRONTO".
    db.insert(QStringLiteral("osp1_A1"), {{"A1", text.toUpper()}});
}

void removePosition(Db &db, const QString &text)
{
    db.execute(QStringLiteral("DELETE FROM osp1_A1 WHERE A1 = ?"), {text});
}

} // namespace ToolShopDocuments
