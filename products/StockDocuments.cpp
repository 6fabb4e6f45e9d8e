/*
 * Stores stock documents as movement rows, one per line with the header repeated on each, and
 * keeps product stock in step with them. save adds missing products, moves the stock, records a
 * supplier quote and inserts the row, line by line in one transaction. deleteLine and
 * deleteDocument undo the stock through reverseAndDelete before a row goes. Supplier and number
 * together identify a document for exists, reopen and deleteDocument. The listing and history
 * functions only read.
 */
#include "products/StockDocuments.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"

namespace StockDocuments {
namespace {

// The quoted name, for SQL put together here; Keys::next and db.insert are given the plain Table
// instead.
const QString movi = Db::quote(Table);

// A line the document cannot store (an NF-e item read without a number) is refused.
void checkLine(const StockLine &line, int row)
{
    // The quantity is tested first, so a line lacking both values reports the quantity. Once this
    // check has passed, the rest of save may dereference both optionals.
    const QString what = !line.quantity ? QStringLiteral("Quantidade inválida")
                         : !line.unitCost ? QStringLiteral("Valor de custo inválido")
                                          : QString();
    if (!what.isEmpty())
        throw ValueError(QStringLiteral("%1 na linha %2 (%3).").arg(what).arg(row).arg(line.description).toStdString());
    // A line whose value lies beyond what the program counts is no line to store.
    if (!(*line.unitCost * *line.quantity).withinBound()) throw MoneyOverflow();
}

// The stock change a line of this movement type makes: entries add, exits take out,
// any other type moves nothing.
double stockDelta(const QString &type, double quantity)
{
    if (type == Entry) return quantity;
    if (type == Exit) return -quantity;
    return 0;
}

// Adds a product only when neither its code nor its description is stored yet. Relies on checkLine
// having run, as it reads unitCost without a test.
void registerMissingProduct(Db &db, const StockHeader &header, const StockLine &line)
{
    if (Products::exists(db, line.code) || Products::firstWhere(db, QStringLiteral("E5"), line.description)) return;
    Fields product{
        {QStringLiteral("CODIGO"), line.code},
        {QStringLiteral("E2"), line.code},
        {QStringLiteral("E5"), line.description},
        {QStringLiteral("E19"), QVariant::fromValue(*line.unitCost)},
        {QStringLiteral("E6"), line.unit},
        {QStringLiteral("T2"), line.ncm},
        {QStringLiteral("T1"), line.cst},
        {QStringLiteral("E4"), Clock::today()},
        {QStringLiteral("E3"), QString()},
        {QStringLiteral("E7"), QString()},
        {QStringLiteral("E28"), QStringLiteral("S")},
        {QStringLiteral("St"), Products::Active},
        {QStringLiteral("E27"),
         QStringLiteral("Cadastro automatico pela entrada: ") + header.number + QStringLiteral("  ") + header.supplier},
    };
    // The stock E30 starts at 0 because save moves the line's quantity afterwards: an entry of 5
    // brings a new product to 5, not 10. The rates E20, G1 and G2 start at 0 and not null, so
    // updateCost will set this product's three prices equal to the cost.
    for (const char *zero : {"G1", "G2", "E8", "E9", "E10", "E11", "E12", "E13", "E14", "E15", "E17", "E18", "E20",
                             "E21", "E22", "E25", "E30"})
        product.append({QLatin1String(zero), 0.0});
    db.insert(Products::table, product);
}

void addSupplierQuote(Db &db, const StockHeader &header, const StockLine &line)
{
    // The key is drawn anew for each line, after the previous line's quote has been inserted. The
    // document number goes into CONDICAO, which links the quote to its document.
    db.insert(QStringLiteral("FORNE_forne"),
              {{QStringLiteral("codigo"), Keys::next(db, QStringLiteral("FORNE_forne"), QStringLiteral("codigo"), 7)},
               {QStringLiteral("DATA"), Clock::today()},
               {QStringLiteral("COD"), line.code},
               {QStringLiteral("PRODUTO"), line.description},
               {QStringLiteral("FORNECEDOR"), header.supplier},
               {QStringLiteral("FONE"), QString()},
               {QStringLiteral("CONTATO"), QStringLiteral(" ")},
               {QStringLiteral("VALOR"), QVariant::fromValue(*line.unitCost)},
               {QStringLiteral("PE"), QStringLiteral(" ")},
               {QStringLiteral("CONDICAO"), header.number}});
}

// The columns that are the same on every line of a document; save copies them and appends the
// line's own. reopen reads the header back from these columns, so a field added here needs its
// counterpart there.
Fields headerFields(const QString &code, const StockHeader &h)
{
    const auto amount = [](Money value) { return QVariant::fromValue(value); };
    return {{QStringLiteral("CODIGO"), code},            {QStringLiteral("A1"), h.type},
            {QStringLiteral("A2"), h.supplier},          {QStringLiteral("A3"), h.number},
            {QStringLiteral("A4"), h.date},              {QStringLiteral("A10"), QString()},
            {QStringLiteral("A12"), amount(h.discount)}, {QStringLiteral("A13"), h.text13},
            {QStringLiteral("A14"), h.text14},           {QStringLiteral("A15"), h.movementCode},
            {QStringLiteral("A23"), QString()},          {QStringLiteral("A25"), QString()},
            {QStringLiteral("pp"), amount(h.pis)},       {QStringLiteral("cc"), amount(h.cofins)},
            {QStringLiteral("V1"), amount(h.freight)},   {QStringLiteral("V2"), amount(h.ipi)},
            {QStringLiteral("V3"), amount(h.icms)},      {QStringLiteral("TTLL"), amount(h.total)}};
}

// The caller chooses what the product field holds: the description A7, or the supplier A2 when the
// history is of one product and its description would repeat on each line.
HistoryLine historyLine(const RecordSet &rs, const QString &productColumn)
{
    HistoryLine line;
    line.rowId = rs.value(QStringLiteral("rowid")).toLongLong();
    line.date = rs.date(QStringLiteral("A4"));
    line.product = rs.text(productColumn);
    line.quantity = rs.number(QStringLiteral("A5"));
    line.unitCost = rs.money(QStringLiteral("A8"));
    line.number = rs.text(QStringLiteral("A3"));
    // Worked out from unit cost and quantity; the stored line total A9 is not used here.
    line.value = line.unitCost * line.quantity;
    return line;
}

// where is placed in the SQL as it stands, so it holds only fixed text with "?" marks, and the
// values travel in params. An empty where reads every movement.
History history(Db &db, const QString &where, const Params &params, const QString &productColumn)
{
    History h;
    RecordSet rs = db.query(QStringLiteral("SELECT rowid, * FROM ") + movi +
                                (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                                QStringLiteral(" ORDER BY rowid"),
                            params);
    for (; !rs.eof(); rs.moveNext()) {
        h.lines.append(historyLine(rs, productColumn));
        h.quantity += h.lines.last().quantity;
        // Added through plusShown in TotalLayout, as reopen does for its products total, so both
        // sums follow the same layout.
        h.total = h.total.plusShown(h.lines.last().value, TotalLayout);
    }
    return h;
}

// Gives back the stock of one stored line and deletes it.
QString reverseAndDelete(Db &db, const RecordSet &line)
{
    // The record set must carry rowid, A1, A5 and A6. An entry of 5 takes 5 out of stock again and
    // an exit of 2 puts 2 back; other types moved nothing and only lose their row. Nothing is
    // committed here: the caller holds the transaction. The supplier quote and any product added
    // by save stay.
    const QString type = line.text(QStringLiteral("A1"));
    const double delta = stockDelta(type, line.number(QStringLiteral("A5")));
    if (delta != 0) Stock::move(db, line.text(QStringLiteral("A6")), -delta);
    db.execute(QStringLiteral("DELETE FROM ") + movi + QStringLiteral(" WHERE rowid = ?"), {line.value(QStringLiteral("rowid"))});
    return type;
}

} // namespace

bool exists(Db &db, const QString &supplier, const QString &number)
{
    // The index narrows by the collated texts; the binary comparison keeps it exact.
    return db.scalar(QStringLiteral("SELECT 1 FROM ") + movi +
                         QStringLiteral(" WHERE \"A3\" = ?1 AND \"A2\" = ?2 AND \"A3\" = ?1 COLLATE BINARY "
                                        "AND \"A2\" = ?2 COLLATE BINARY LIMIT 1"),
                     {number, supplier})
        .isValid();
}

// Everything for the document happens in one transaction: a line refused by checkLine throws after
// earlier lines have already moved stock, and leaving before the commit is what keeps those
// changes from being stored.
SaveResult save(Db &db, const StockHeader &header, const QList<StockLine> &lines)
{
    Transaction tx(db);
    // Tested inside the transaction, before a number is drawn or a row written, so a duplicate
    // returns with an empty code.
    if (exists(db, header.supplier, header.number)) return {SaveOutcome::Duplicate, {}};
    // Drawn inside the transaction, so two workstations never share a movement number.
    const QString code = Keys::next(db, Table, QStringLiteral("CODIGO"), CodeWidth);
    const Fields head = headerFields(code, header);
    int row = 0;
    for (const StockLine &line : lines) {
        // Has to come first for each line, as the steps below dereference quantity and unitCost.
        // Rows count from 1 in the message.
        checkLine(line, ++row);
        registerMissingProduct(db, header, line);
        const double delta = stockDelta(header.type, *line.quantity);
        // Comes after registerMissingProduct, so that a product new to the shop already has a row
        // whose stock can move.
        if (delta != 0) Stock::move(db, line.code, delta);
        // Read after the registration, so a product just added is found too. It can still be
        // absent when only the description matched a stored product; GRUPO is then blank.
        const std::optional<ProductRow> product = Products::byCode(db, line.code);
        addSupplierQuote(db, header, line);
        Fields fields = head;
        fields << QPair<QString, QVariant>(QStringLiteral("A5"), *line.quantity)
               << QPair<QString, QVariant>(QStringLiteral("A6"), line.code)
               << QPair<QString, QVariant>(QStringLiteral("A7"), line.description)
               << QPair<QString, QVariant>(QStringLiteral("A8"), QVariant::fromValue(*line.unitCost))
               << QPair<QString, QVariant>(QStringLiteral("A9"), QVariant::fromValue(line.lineTotal))
               << QPair<QString, QVariant>(QStringLiteral("A11"), line.serial)
               << QPair<QString, QVariant>(QStringLiteral("GRUPO"),
                                           product ? product->value(QStringLiteral("E26")) : QString());
        db.insert(Table, fields);
    }
    tx.commit();
    return {SaveOutcome::Saved, code};
}

StockLine typedLine(double quantity, const QString &code, const QString &description, Money unitCost,
                    const QString &serial)
{
    // The total comes from the cost as given, not from the cost already rounded to CostLayout, so
    // rounding happens once in each figure. The last three fields stay empty.
    return {quantity, code, description, unitCost.asShown(CostLayout), (unitCost * quantity).asShown(TotalLayout),
            serial, {}, {}, {}};
}


// Charges and taxes add and the discount subtracts: products 100, freight 10, IPI 5 and discount
// 3, the others 0, give 112.
Money totalise(const StockHeader &h, Money productsTotal)
{
    return (productsTotal + h.freight + h.ipi + h.pis + h.cofins + h.icms - h.discount).asShown(CostLayout);
}

// Sets both cost columns, E8 and E19, and the three prices that depend on them. Returns false,
// with nothing written, when the code is not stored.
bool updateCost(Db &db, const QString &code, Money cost)
{
    Transaction tx(db);
    // Should a code stand in several rows, the oldest is taken, and the update by rowid below
    // touches that row alone.
    RecordSet product = db.query(QStringLiteral("SELECT rowid, \"E20\", \"G1\", \"G2\" FROM ") + Db::quote(Products::table) +
                                     QStringLiteral(" WHERE \"CODIGO\" = ? ORDER BY rowid LIMIT 1"),
                                 {code});
    if (product.eof()) return false;
    Fields fields{{QStringLiteral("E8"), QVariant::fromValue(cost)}, {QStringLiteral("E19"), QVariant::fromValue(cost)}};
    // Each price follows the cost by its own rate; a price without a rate keeps its value.
    const QList<QPair<const char *, const char *>> prices{{"E22", "E20"}, {"E18", "G1"}, {"E10", "G2"}};
    for (const auto &[price, rate] : prices)
        if (!product.isNull(QLatin1String(rate)))
            fields.append({QLatin1String(price), QVariant::fromValue(cost + cost.percent(product.number(QLatin1String(rate))))});
    db.update(Products::table, fields, QStringLiteral("rowid = ?"), {product.value(QStringLiteral("rowid"))});
    tx.commit();
    return true;
}

// Builds the query without running it. DISTINCT folds a document's lines into one row because the
// header columns are repeated on each: a document of three lines is listed once. An empty
// movementCode lists every document.
Listing documents(const QString &movementCode)
{
    // Every listed column takes part in the order, so one document's row stays in its place between slices.
    Listing listing{QStringLiteral("SELECT DISTINCT \"A1\", \"A4\", \"A3\", \"A2\", \"TTLL\", \"A15\" FROM ") + movi, {}};
    if (!movementCode.isEmpty()) {
        listing.sql += QStringLiteral(" WHERE \"A15\" = ?");
        listing.params << movementCode;
    }
    listing.sql += QStringLiteral(" ORDER BY \"A1\", \"A4\", \"A3\", \"A2\", \"TTLL\", \"A15\"");
    return listing;
}

// Rebuilds a document from its movement rows, or gives nullopt when none match. The unit, NCM and
// CST of a line are not kept in those rows, so they come back unset.
std::optional<Reopened> reopen(Db &db, const QString &supplier, const QString &number)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM ") + movi +
                                QStringLiteral(" WHERE \"A3\" = ? AND \"A2\" = ? ORDER BY rowid"),
                            {number, supplier});
    if (rs.eof()) return std::nullopt;
    Reopened doc;
    for (; !rs.eof(); rs.moveNext()) {
        // The header is read again from every row, so what remains is that of the last one;
        // lastSerial likewise ends as the last row's serial, blank if that row has none.
        StockHeader &h = doc.header;
        h.type = rs.text(QStringLiteral("A1"));
        h.supplier = rs.text(QStringLiteral("A2"));
        h.number = rs.text(QStringLiteral("A3"));
        h.date = rs.date(QStringLiteral("A4"));
        h.discount = rs.money(QStringLiteral("A12"));
        h.text13 = rs.text(QStringLiteral("A13"));
        h.text14 = rs.text(QStringLiteral("A14"));
        h.movementCode = rs.text(QStringLiteral("A15"));
        h.pis = rs.money(QStringLiteral("pp"));
        h.cofins = rs.money(QStringLiteral("cc"));
        h.freight = rs.money(QStringLiteral("V1"));
        h.ipi = rs.money(QStringLiteral("V2"));
        h.icms = rs.money(QStringLiteral("V3"));
        h.total = rs.money(QStringLiteral("TTLL"));
        doc.lastSerial = rs.text(QStringLiteral("A11"));
        StockLine line;
        line.quantity = rs.number(QStringLiteral("A5"));
        line.code = rs.text(QStringLiteral("A6"));
        line.description = rs.text(QStringLiteral("A7"));
        line.unitCost = rs.money(QStringLiteral("A8")).asShown(CostLayout);
        line.lineTotal = rs.money(QStringLiteral("A9")).asShown(TotalLayout);
        line.serial = rs.text(QStringLiteral("A11"));
        doc.lines.append(line);
        // Adds the stored A9 and leaves the rounding to plusShown, instead of adding the lineTotal
        // already rounded above.
        doc.productsTotal = doc.productsTotal.plusShown(rs.money(QStringLiteral("A9")), TotalLayout);
    }
    return doc;
}

History bySupplier(Db &db, const QString &supplier)
{
    return history(db, QStringLiteral("\"A2\" = ?"), {supplier}, QStringLiteral("A7"));
}

// The description is fixed here, so the product field of each line carries the supplier instead.
History byProduct(Db &db, const QString &description)
{
    return history(db, QStringLiteral("\"A7\" = ?"), {description}, QStringLiteral("A2"));
}

History all(Db &db) { return history(db, {}, {}, QStringLiteral("A7")); }

// Returns the movement type of the deleted line, so the caller can tell what was undone; nullopt
// when the row is no longer there, with no stock moved.
std::optional<QString> deleteLine(Db &db, qint64 rowId)
{
    Transaction tx(db);
    RecordSet line = db.query(QStringLiteral("SELECT rowid, * FROM ") + movi + QStringLiteral(" WHERE rowid = ?"), {rowId});
    if (line.eof()) return std::nullopt;
    const QString type = reverseAndDelete(db, line);
    tx.commit();
    return type;
}

// Number 123 and supplier "FORNECEDOR" give "123-FORNECEDOR"; a longer supplier name is cut to its
// first 50 characters. deleteDocument finds label rows by this text, so a change here would leave
// rows stored under the old form behind.
QString labelKey(const QString &number, const QString &supplier) { return number + QLatin1Char('-') + supplier.left(50); }

// Returns how many movement lines were found. With none it returns 0, but the label rows are still
// deleted and committed.
int deleteDocument(Db &db, const QString &supplier, const QString &number)
{
    Transaction tx(db);
    const QString key = labelKey(number, supplier);
    // Rows without a CONTA are cleared from this table along with the document's own; the second
    // table loses only the rows with this key.
    db.execute(QStringLiteral("DELETE FROM \"barra2_BARRA\" WHERE \"CONTA\" IS NULL OR \"CONTA\" = '' OR \"CONTA\" = ?"), {key});
    db.execute(QStringLiteral("DELETE FROM \"barra2x_BARRA\" WHERE \"CONTA\" = ?"), {key});
    RecordSet lines = db.query(QStringLiteral("SELECT rowid, * FROM ") + movi +
                                   QStringLiteral(" WHERE \"A3\" = ? AND \"A2\" = ? ORDER BY rowid"),
                               {number, supplier});
    // Each line is reversed on its own, since the lines can concern different products; the single
    // commit below makes the whole deletion one step.
    for (; !lines.eof(); lines.moveNext()) reverseAndDelete(db, lines);
    tx.commit();
    return lines.count();
}

void zeroAllStock(Db &db)
{
    Stock::zeroAll(db);
}

// The pair holds the number first and the supplier second, while reopen and deleteDocument take
// the supplier first. When several lines carry the serial, the one stored first answers.
std::optional<QPair<QString, QString>> findSerial(Db &db, const QString &serial)
{
    RecordSet rs = db.query(QStringLiteral("SELECT \"A3\", \"A2\" FROM ") + movi +
                                QStringLiteral(" WHERE \"A11\" = ? ORDER BY rowid LIMIT 1"),
                            {serial});
    if (rs.eof()) return std::nullopt;
    return QPair<QString, QString>(rs.text(0), rs.text(1));
}

// Gives the product code of the same line findSerial would pick, the lowest rowid with this
// serial.
std::optional<QString> productWithSerial(Db &db, const QString &serial)
{
    RecordSet rs = db.query(QStringLiteral("SELECT \"A6\" FROM ") + movi + QStringLiteral(" WHERE \"A11\" = ? ORDER BY rowid LIMIT 1"),
                            {serial});
    if (rs.eof()) return std::nullopt;
    return rs.text(0);
}

} // namespace StockDocuments
