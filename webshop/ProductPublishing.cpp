/*
 * Turns the product registry into rows of display texts and writes such rows into the exchange
 * database. gather and gatherDirect fill a Catalogue through the same row builders; gather can
 * convert dollar prices and first stores promoted products in the slots of G5C_G5, while
 * gatherDirect only reads and gives up on a slot code without a product. send stores a Catalogue
 * by picking values by position, so the order of texts in a row binds the builders, the headers
 * and send together.
 */
#include "webshop/ProductPublishing.h"

#include "data/Db.h"
#include "webshop/SiteExchange.h"

namespace ProductPublishing {
namespace {
const QString kDollar = QStringLiteral("DÓLAR");

QList<Row> detailRows(Db &db, const QString &table)
{
    QList<Row> rows;
    // The table name is spliced into the SQL, so it must be a fixed name from this code and never
    // outside text. Ordering by rowid keeps the sequence stable between runs.
    for (RecordSet rs = db.query(QStringLiteral("SELECT A1, CODIGO FROM %1 ORDER BY rowid").arg(table)); !rs.eof(); rs.moveNext())
        rows.append({rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("CODIGO"))});
    return rows;
}

QString weight(const RecordSet &p)
{
    // A missing weight stays blank instead of turning into "0,000".
    if (p.isNull(QStringLiteral("E13"))) return QString();
    QString t = QString::number(p.number(QStringLiteral("E13")), 'f', 3);
    // "###,##0.000": thousands with ".", decimals with ",".
    const int dot = int(t.indexOf(QLatin1Char('.')));
    // Grouping works from the right on the whole part alone. For -1234567.5 the text is
    // "-1234567.500": without its sign the whole part has 7 digits, points go in at 4 and then at
    // 1, and the result is "-1.234.567,500". Taking the sign off first keeps it from being counted
    // as a digit, which would turn -123 into "-.123".
    QString whole = t.left(dot);
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative) whole.remove(0, 1);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + t.mid(dot + 1);
}
// Gives the 17 texts in the order of productHeaders. send reads them by index (0 the code, 4 the
// price, 5 the "from" price, 16 the stock), so a column added or moved here must be moved there as
// well.
Row productRow(const RecordSet &p, std::optional<Money> dollarRate)
{
    const Money price = sitePrice(p.money(QStringLiteral("E18")), p.text(QStringLiteral("E23")), dollarRate);
    return {p.text(QStringLiteral("CODIGO")), p.text(QStringLiteral("E5")), p.text(QStringLiteral("S2")), p.text(QStringLiteral("E26")),
            price.format(), fromPrice(price).format(), p.text(QStringLiteral("S3")),
            p.text(QStringLiteral("S4")), p.text(QStringLiteral("S5")),
            photo(p.text(QStringLiteral("f1")), 1), photo(p.text(QStringLiteral("f3")), 3),
            photo(p.text(QStringLiteral("f2")), 2), photo(p.text(QStringLiteral("f4")), 4),
            resellerPrice(p.money(QStringLiteral("E10")), p.money(QStringLiteral("E18"))).format(),
            weight(p), p.text(QStringLiteral("E7")), p.text(QStringLiteral("E30"))};
}

// Five texts in the order of showcaseHeaders, a shorter layout than productRow: here the price is
// at 2 and the "from" price at 3.
Row showcaseRow(const RecordSet &p, std::optional<Money> dollarRate)
{
    const Money price = sitePrice(p.money(QStringLiteral("E18")), p.text(QStringLiteral("E23")), dollarRate);
    return {p.text(QStringLiteral("CODIGO")), p.text(QStringLiteral("E5")), price.format(), fromPrice(price).format(),
            photo(p.text(QStringLiteral("f1")), 1)};
}

QList<Row> categoryRows(Db &db)
{
    QList<Row> rows;
    for (RecordSet rs = db.query(QStringLiteral("SELECT A1, A2 FROM G5E_G5D WHERE A2 IS NOT NULL AND A2 <> '' "
                                                "AND A3 = 'SIM' COLLATE BINARY ORDER BY rowid"));
         !rs.eof(); rs.moveNext())
        rows.append({rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("A2"))});
    return rows;
}

// COLLATE BINARY makes the match with 'SIM' exact in letter case whatever collation the column
// has. Sorting by length before text puts code "9" ahead of "10", which plain text order would
// reverse.
const QString kPublished = QStringLiteral("SELECT * FROM Esto_ESTO WHERE S1 = 'SIM' COLLATE BINARY ORDER BY length(CODIGO), CODIGO");
} // namespace

QStringList productHeaders()
{
    return {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Categoria"), QStringLiteral("Sub-Categoria"),
            QStringLiteral("Valor"), QStringLiteral("Valor Maior"), QStringLiteral("Promoção"), QStringLiteral("Frase 1"),
            QStringLiteral("Frase 2"), QStringLiteral("Foto1"), QStringLiteral("Foto2"), QStringLiteral("Foto 3"),
            QStringLiteral("Foto 4"), QStringLiteral("Revenda"), QStringLiteral("Peso"), QStringLiteral("Marca"),
            QStringLiteral("Estoque")};
}

QStringList showcaseHeaders()
{
    return {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Valor Maior"),
            QStringLiteral("Foto")};
}

Money sitePrice(const Money &e18, const QString &currency, std::optional<Money> dollarRate)
{
    // With a rate of 5.20, a stored 100.00 gives 520.00. A dollar product without a rate keeps its
    // stored figure, which is what gatherDirect relies on when it passes nullopt.
    if (currency == kDollar && dollarRate) return e18 * dollarRate->toDouble();
    return e18;
}

// The product and division come before the sum: 200.00 gives 200.00 + 30.00 = 230.00.
Money fromPrice(const Money &price) { return price + price * 15.0 / 100.0; }

Money resellerPrice(const Money &e10, const Money &e18) { return e10.isZero() ? e18 : e10; }

QString photo(const QString &name, int n) { return name.isEmpty() ? QStringLiteral("sf%1.jpg").arg(n) : name; }

Catalogue gather(Db &db, Db &site, std::optional<Money> dollarRate)
{
    Catalogue c;
    site.execute(QStringLiteral("DELETE FROM produtos"));

    c.categories = categoryRows(db);

    // One transaction covers all slot writes made during the product loop. It must be committed
    // before the showcase is built, because that part reads the slots back from the table.
    Transaction tx(db);
    // Counts promoted products in the order of kPublished. The first nine take slots 1 to 9; later
    // ones are still counted and still join the product list, but are not stored in a slot.
    int slot = 1;
    for (RecordSet p = db.query(kPublished); !p.eof(); p.moveNext()) {
        const QString code = p.text(QStringLiteral("CODIGO"));
        if (p.text(QStringLiteral("S3")) == QLatin1String("SIM")) {
            if (slot <= 9) {
                const Fields slotFields = {{QStringLiteral("V%1").arg(slot), code},
                                           {QStringLiteral("VV%1").arg(slot), p.text(QStringLiteral("E5"))}};
                // The slots are columns of a single row, the one with the lowest rowid. An update
                // that touches nothing means the table is empty, so the first promoted product
                // creates the row and the following ones update it.
                if (db.update(QStringLiteral("G5C_G5"), slotFields, QStringLiteral("rowid=(SELECT MIN(rowid) FROM G5C_G5)")) == 0)
                    db.insert(QStringLiteral("G5C_G5"), slotFields);
            }
            ++slot;
        }
        c.products.append(productRow(p, dollarRate));
    }
    tx.commit();

    c.details = detailRows(db, QStringLiteral("G5A_G5A"));
    c.delivery = detailRows(db, QStringLiteral("G5B_G5A"));

    RecordSet slots = db.query(QStringLiteral("SELECT * FROM G5C_G5 LIMIT 1"));
    // The eof test covers a G5C_G5 without a row, which leaves the showcase empty.
    for (int i = 1; i <= 9 && !slots.eof(); ++i) {
        const QString code = slots.text(QStringLiteral("V%1").arg(i));
        if (code.isEmpty()) continue;
        RecordSet p = db.query(QStringLiteral("SELECT * FROM Esto_ESTO WHERE CODIGO = ?"), {code});
        if (p.eof()) continue;  // a product gone from the registry is skipped
        c.showcase.append(showcaseRow(p, dollarRate));
    }
    return c;
}

std::optional<Catalogue> gatherDirect(Db &db, QString &missingCode)
{
    Catalogue c;
    c.categories = categoryRows(db);
    for (RecordSet p = db.query(kPublished); !p.eof(); p.moveNext()) {
        Row row = productRow(p, std::nullopt);  // sent as stored, never converted
        // Keeps indexes 0 to 14, "Código" to "Peso", and drops the brand at 15 and the stock at
        // 16.
        row.resize(15);
        c.products.append(row);
    }
    c.details = detailRows(db, QStringLiteral("G5A_G5A"));
    c.delivery = detailRows(db, QStringLiteral("G5B_G5A"));
    RecordSet slots = db.query(QStringLiteral("SELECT * FROM G5C_G5 LIMIT 1"));
    // Reads fifteen slots where gather reads nine. With no slot row each code is empty and the
    // showcase stays empty.
    for (int i = 1; i <= 15; ++i) {
        const QString code = slots.eof() ? QString() : slots.text(QStringLiteral("V%1").arg(i));
        if (code.isEmpty()) continue;  // an empty slot is skipped; later slots move up
        RecordSet p = db.query(QStringLiteral("SELECT * FROM Esto_ESTO WHERE CODIGO = ?"), {code});
        // One unknown code abandons the whole catalogue, and missingCode tells the caller which
        // one. It is written only on this path, so it has meaning only with a nullopt result.
        if (p.eof()) {
            missingCode = code;
            return std::nullopt;
        }
        c.showcase.append(showcaseRow(p, std::nullopt));
    }
    return c;
}

void send(Db &site, const Catalogue &c)
{
    using SiteExchange::siteNumber;
    // The showcase, products, lines and categories are replaced in one transaction, committed
    // after the last insert, so they belong to the same catalogue.
    Transaction tx(site);
    // The showcase row is edited in place: slots 1..9 reset, then the grid's rows.
    Fields showcase = {{QStringLiteral("ID"), QString()}};
    for (int i = 1; i <= 9; ++i)
        showcase << qMakePair(QStringLiteral("compra%1").arg(i), QVariant(QStringLiteral("0")))
                 << qMakePair(QStringLiteral("nome%1").arg(i), QVariant(QStringLiteral("Sem produto")))
                 << qMakePair(QStringLiteral("de%1").arg(i), QVariant(QStringLiteral("0")))
                 << qMakePair(QStringLiteral("por%1").arg(i), QVariant(QStringLiteral("0")))
                 << qMakePair(QStringLiteral("foto%1").arg(i), QVariant(QStringLiteral("sf1.jpg")));
    // An exchange file created empty has no showcase row yet: it gets one.
    if (site.update(QStringLiteral("vitrine"), showcase, QStringLiteral("1=1")) == 0)
        site.insert(QStringLiteral("vitrine"), showcase);
    Fields slots;
    // Showcase position 0 goes to the columns ending in 1, such as nome1 and compra1. "de" takes
    // the "from" price at index 3 and "por" the selling price at index 2. These values overwrite
    // the placeholders set just before, so unused slots up to 9 keep "Sem produto".
    for (int i = 0; i < c.showcase.size() && i < 15; ++i) {
        const Row &r = c.showcase[i];
        const int n = i + 1;
        slots << qMakePair(QStringLiteral("nome%1").arg(n), QVariant(r.value(1)))
              << qMakePair(QStringLiteral("de%1").arg(n), QVariant(siteNumber(r.value(3))))
              << qMakePair(QStringLiteral("por%1").arg(n), QVariant(siteNumber(r.value(2))))
              << qMakePair(QStringLiteral("foto%1").arg(n), QVariant(r.value(4)))
              << qMakePair(QStringLiteral("compra%1").arg(n), QVariant(r.value(0)));
    }
    // An empty showcase has no columns to set, so the placeholders stand.
    if (!slots.isEmpty()) site.update(QStringLiteral("vitrine"), slots, QStringLiteral("1=1"));

    site.execute(QStringLiteral("DELETE FROM produtos"));
    // value() gives an empty text for an index past the end, so a row cut to 15 texts is written
    // with blank MARCA and estoque.
    for (const Row &r : c.products)
        site.insert(QStringLiteral("produtos"),
                    {{QStringLiteral("ID"), QString()}, {QStringLiteral("GRUPO"), r.value(2)}, {QStringLiteral("SUB"), r.value(3)},
                     {QStringLiteral("PRODUTO"), r.value(1)}, {QStringLiteral("MARCA"), r.value(15)},
                     {QStringLiteral("DE"), siteNumber(r.value(5))}, {QStringLiteral("POR"), siteNumber(r.value(4))},
                     {QStringLiteral("FRASE1"), r.value(7)}, {QStringLiteral("FRASE2"), r.value(8)},
                     {QStringLiteral("EMAIL"), QString()}, {QStringLiteral("FOTO"), r.value(9)},
                     {QStringLiteral("FOTO1"), r.value(10)}, {QStringLiteral("FOTO2"), r.value(11)},
                     {QStringLiteral("FOTO3"), r.value(12)}, {QStringLiteral("FOTO4"), r.value(9)},
                     {QStringLiteral("PROMO"), r.value(6)}, {QStringLiteral("CODIGO"), r.value(0)},
                     {QStringLiteral("REVE"), siteNumber(r.value(13))}, {QStringLiteral("PESO"), siteNumber(r.value(14))},
                     {QStringLiteral("estoque"), r.value(16)}});
    // Details and delivery lines share one shape, text then product code, so one routine empties
    // and refills either table. The table name is joined into the SQL and must stay a literal.
    const auto lines = [&](const QString &table, const QList<Row> &rows) {
        site.execute(QStringLiteral("DELETE FROM ") + table);
        for (const Row &r : rows)
            site.insert(table, {{QStringLiteral("deta"), r.value(0)}, {QStringLiteral("codigo"), r.value(1)}});
    };
    lines(QStringLiteral("detalhes"), c.details);
    lines(QStringLiteral("prazo"), c.delivery);
    site.execute(QStringLiteral("DELETE FROM grupo"));
    for (const Row &r : c.categories)
        site.insert(QStringLiteral("grupo"), {{QStringLiteral("grupo"), r.value(0)}, {QStringLiteral("subgrupo"), r.value(1)}});
    tx.commit();
}
} // namespace ProductPublishing
