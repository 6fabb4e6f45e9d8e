/*
 * Stores and reads cartridge intakes, changes single cartridges on the control board and lays out
 * the printed slips. save() writes one row per cartridge with the intake's values repeated on
 * each, and loadIntake() gathers those rows again by intake number. Most reads go through rows(),
 * which builds the SELECT and turns each record into a CartridgeRow with rowFrom(). The functions
 * that write to more than one table do so inside a Transaction and commit last. No state is kept
 * here: the caller hands in the Db.
 */
#include "service/Cartridges.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"

#include <QDateTime>

Money StoredIntake::total() const
{
    // Computed from the rows, not read from the p11 that save() stores: two rows of quantity 1
    // worth 10.00 and 5.50 give 15.50. Without rows the result is a default Money.
    Money sum;
    for (const CartridgeRow &row : rows) sum += row.subtotal();
    return sum;
}

namespace Cartridges {

namespace {
constexpr int IntakeWidth = 6;
// save() pads with the same width it draws with, so the numbers it counts up itself look like the
// one drawn. Changing only one of the two uses would mix two forms in NR.
constexpr int ControlWidth = 8;

// Reads the record the set stands on and does not advance it; the caller's loop does that. The
// query must deliver all these columns, which is why the callers select *.
CartridgeRow rowFrom(const RecordSet &rs)
{
    CartridgeRow r;
    r.intake = rs.text("Codigo");
    r.control = rs.text("NR");
    r.customer = rs.text("C1");
    r.phone = rs.text("C2");
    r.date = rs.date("DATA");
    r.status = rs.text("PS");
    r.cartridge = rs.text("C3");
    r.quantity = rs.number("C4");
    r.value = rs.money("C5");
    r.identification = rs.text("CC6");
    r.testDate = rs.date("DT");
    r.technician = rs.text("TT");
    return r;
}

// where and orderBy become part of the SQL text, so values belong in params, in the order of their
// question marks. An empty where reads the whole table. Since orderBy comes last, it may also
// carry a LIMIT, as first() uses it.
QList<CartridgeRow> rows(Db &db, const QString &where, const Params &params, const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM \"cartu2_cartu\"");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + orderBy;
    QList<CartridgeRow> found;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) found.append(rowFrom(rs));
    return found;
}

// When several rows match, the one with the lowest rowid wins. The column name cannot be a bound
// parameter, so it is quoted into the text, while the value is bound.
std::optional<CartridgeRow> first(Db &db, const QString &column, const QString &value)
{
    const QList<CartridgeRow> found =
        rows(db, Db::quote(column) + QStringLiteral(" = ?"), {value}, QStringLiteral("rowid LIMIT 1"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Key order of texts that hold numbers ("9" before "10").
const QString ByControl = QStringLiteral("length(\"NR\"), \"NR\", rowid");
} // namespace

QStringList cartridgeProducts(Db &db, const QString &groupColumn)
{
    QStringList names;
    // %1 takes the quoted column name, and the group itself is bound in the query below. A product
    // counts only when that column holds exactly the Group text.
    const QString sql = QStringLiteral("SELECT \"E5\" FROM \"Esto_ESTO\" WHERE %1 = ? ORDER BY \"E5\"")
                            .arg(Db::quote(groupColumn));
    for (RecordSet rs = db.query(sql, {Group}); !rs.eof(); rs.moveNext()) names << rs.text("E5");
    return names;
}

Money lineValue(Money value) { return value.asShown(Layout); }


// nullopt means that no product has this description. A product whose price text cannot be parsed
// gives a default Money instead, so a caller can tell an unknown product from one without a usable
// price.
std::optional<Money> price(Db &db, const QString &description, bool purchase)
{
    const std::optional<ProductRow> product = Products::firstWhere(db, QStringLiteral("E5"), description);
    if (!product) return std::nullopt;
    return Money::parse(product->value(purchase ? QStringLiteral("E8") : QStringLiteral("E10"))).value_or(Money());
}

std::optional<QString> identificationUsedBy(Db &db, const QString &identification)
{
    // Cartridges may be stored without an identification. Without this exit an empty one would
    // match the first such row and be reported as already used by its customer.
    if (identification.isEmpty()) return std::nullopt;
    const std::optional<CartridgeRow> row = first(db, QStringLiteral("CC6"), identification);
    if (!row) return std::nullopt;
    return row->customer;
}

// cashAgreed matters only for "CAIXA": with false it gives None, while "CONTAS" gives a Bill
// whatever the flag says.
Posting postingFor(const QString &target, bool cashAgreed)
{
    if (target == Bills) return Posting::Bill;
    if (target == Cash && cashAgreed) return Posting::CashLine;
    return Posting::None;
}

// Works in a fixed order: draw the numbers, insert the rows, make the posting, commit. The amount
// posted is intake.total as the form counted it, not a new sum of the lines, so the caller must
// keep the two in step.
QString save(Db &db, const Intake &intake, Posting posting)
{
    const Money total = intake.total;
    Transaction tx(db);
    const QString number = Keys::next(db, table, QStringLiteral("Codigo"), IntakeWidth);
    // Only the first control number is drawn; the loop counts on from it. If 120 is drawn for
    // three lines, they get 120, 121 and 122, each padded to ControlWidth. The text is turned into
    // a number for that counting.
    qulonglong control = Keys::next(db, table, QStringLiteral("NR"), ControlWidth).toULongLong();
    for (const IntakeLine &line : intake.lines) {
        // Each row stands for one cartridge, so C4 is fixed at 1 and the subtotal P9 equals C5. A
        // missing due date is written as a null, not as a date. p6 holds the word that
        // loadIntake() compares to recover the direction.
        db.insert(table, {{QStringLiteral("Codigo"), number},
                          {QStringLiteral("NR"), Keys::pad(control++, ControlWidth)},
                          {QStringLiteral("C1"), intake.customer.toUpper()},
                          {QStringLiteral("C2"), intake.phone.toUpper()},
                          {QStringLiteral("DATA"), QVariant(Clock::today())},
                          {QStringLiteral("PS"), Open},
                          {QStringLiteral("p1"), intake.p1},
                          {QStringLiteral("p2"), intake.p2},
                          {QStringLiteral("p3"), intake.p3},
                          {QStringLiteral("p4"), intake.p4},
                          {QStringLiteral("p5"), intake.attendant},
                          {QStringLiteral("p6"), intake.purchase ? QStringLiteral("COMPRA") : QStringLiteral("RECARGA")},
                          {QStringLiteral("p7"), intake.target},
                          {QStringLiteral("p8"), intake.due.isValid() ? QVariant(intake.due) : QVariant()},
                          {QStringLiteral("p10"), double(intake.count)},
                          {QStringLiteral("p11"), QVariant::fromValue(total)},
                          {QStringLiteral("C3"), line.cartridge},
                          {QStringLiteral("C4"), QVariant(1.0)},
                          {QStringLiteral("C5"), QVariant::fromValue(line.value)},
                          {QStringLiteral("P9"), QVariant::fromValue(line.value)},
                          {QStringLiteral("CC6"), line.identification}});
    }
    if (posting == Posting::Bill) {
        ::Bill bill;
        // The kind carries the direction of the money, as the amount is the same total either way.
        bill.kind = intake.purchase ? BillKind::Payable : BillKind::Receivable;
        bill.issued = Clock::today();
        // Unlike p8 on the rows, a bill gets a due date in every case: without one on the intake
        // it falls due today.
        bill.due = intake.due.isValid() ? intake.due : Clock::today();
        bill.document = number;
        bill.amount = total;
        bill.history = QStringLiteral("RECARGA");
        bill.costCentre = QStringLiteral("RECARGA");
        bill.counterpart = intake.customer;
        // Inside this namespace Bills is also a QString constant. A name before :: is looked up
        // only among namespaces, types and templates, so this still reaches the bills module.
        Bills::insert(db, bill);
    } else if (posting == Posting::CashLine) {
        // The intake number goes into the cash line as it goes into the bill's document, which
        // ties the entry to its cartridges.
        CashLine line = intake.purchase ? CashLine::debit(Clock::today(), number, total, intake.customer)
                                        : CashLine::credit(Clock::today(), number, total, intake.customer);
        line.costCentre = intake.purchase ? QStringLiteral("Compra cartuchos.") : QStringLiteral("Recarga cartuchos.");
        CashBook::insert(db, line);
    }
    // Rows and posting become permanent together here. Anything added to the save must come before
    // this line to share that.
    tx.commit();
    return number;
}

QList<CartridgeRow> ofIntake(Db &db, const QString &intake)
{
    return rows(db, QStringLiteral("\"Codigo\" = ?"), {intake}, QStringLiteral("rowid"));
}

// Runs its own query because p5 to p8 are not part of CartridgeRow. The shared values come from
// the first row, which is enough since save() repeats them on every row of the intake.
std::optional<StoredIntake> loadIntake(Db &db, const QString &number)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"cartu2_cartu\" WHERE \"Codigo\" = ? ORDER BY rowid"), {number});
    if (rs.eof()) return std::nullopt;
    StoredIntake intake;
    intake.number = number;
    intake.customer = rs.text("C1");
    intake.phone = rs.text("C2");
    intake.date = rs.date("DATA");
    intake.attendant = rs.text("p5");
    // Any other text, an empty one included, counts as a refill.
    intake.purchase = rs.text("p6") == QLatin1String("COMPRA");
    intake.target = rs.text("p7");
    intake.due = rs.date("p8");
    // The set still stands on the first record, read above for the shared values. Moving on before
    // this loop would lose the first cartridge.
    for (; !rs.eof(); rs.moveNext()) intake.rows.append(rowFrom(rs));
    return intake;
}

QList<ProductLine> productTable(Db &db)
{
    QList<ProductLine> table;
    // Cartridges are matched to products by description, C3 against E5. The status mark stands
    // earlier in the text than the group mark, so the parameters must stay in the order Open,
    // Group. SUM gives NULL, not zero, for a product with no open cartridge.
    RecordSet rs = db.query(
        QStringLiteral("SELECT p.\"E5\", p.\"E8\", p.\"E30\", (SELECT SUM(c.\"C4\") FROM \"cartu2_cartu\" c "
                       "WHERE c.\"C3\" = p.\"E5\" AND c.\"PS\" = ?) AS open FROM \"Esto_ESTO\" p "
                       "WHERE p.\"E26\" = ? ORDER BY p.\"E5\""),
        {Open, Group});
    for (; !rs.eof(); rs.moveNext())
        table.append({rs.text("E5"), rs.money("E8"), rs.number("open"), rs.text("E30")});
    return table;
}

QList<CartridgeRow> openCartridges(Db &db, Order order)
{
    const QString open = QStringLiteral("\"PS\" = ?");
    // There is no default branch, so a compiler can warn when a new Order is not handled. The
    // return after the switch only serves a value outside the enum.
    switch (order) {
    case Order::Stored: return rows(db, open, {Open}, QStringLiteral("rowid"));
    case Order::Number: return rows(db, open, {Open}, ByControl);
    // The rowid keeps cartridges of the same customer in stored order.
    case Order::Customer: return rows(db, open, {Open}, QStringLiteral("\"C1\", rowid"));
    case Order::All: return rows(db, {}, {}, ByControl);
    }
    return {};
}

QList<CartridgeRow> all(Db &db, bool byCustomer)
{
    return rows(db, {}, {}, byCustomer ? QStringLiteral("\"C1\", rowid") : QStringLiteral("rowid"));
}

QStringList closedNumbers(Db &db)
{
    QStringList numbers;
    // The NULL test is needed because in SQL a comparison of NULL with <> is never true, so rows
    // without a status would drop out of the list.
    for (const CartridgeRow &r : rows(db, QStringLiteral("\"PS\" IS NULL OR \"PS\" <> ?"), {Open},
                                      QStringLiteral("rowid")))
        numbers << r.control;
    return numbers;
}

// With duplicate control numbers this finds the row with the lowest rowid, the same one that
// saveStatus() and remove() act on.
std::optional<CartridgeRow> byControl(Db &db, const QString &control) { return first(db, QStringLiteral("NR"), control); }

std::optional<CartridgeRow> byIdentification(Db &db, const QString &identification)
{
    // An empty text is searched for like any other, unlike in identificationUsedBy().
    return first(db, QStringLiteral("CC6"), identification);
}

bool saveStatus(Db &db, const QString &control, const QString &status, const QDate &testDate,
                const QString &technician)
{
    Transaction tx(db);
    // The row is pinned by its rowid first, so that the read and the update below touch the same
    // single row even when a control number occurs twice.
    const QVariant rowId = db.scalar(
        QStringLiteral("SELECT rowid FROM \"cartu2_cartu\" WHERE \"NR\" = ? ORDER BY rowid LIMIT 1"), {control});
    if (!rowId.isValid()) return false;
    // The old status must be read before the update overwrites it, because it decides whether
    // stock moves.
    RecordSet stored = db.query(QStringLiteral("SELECT \"C3\", \"PS\" FROM \"cartu2_cartu\" WHERE rowid = ?"), {rowId});
    // Only the move into "APROVADO" brings the refilled cartridge into stock.
    if (status == Approved && stored.text(1) != Approved) {
        // A cartridge whose description matches no product moves no stock, but its status is still
        // saved.
        if (const std::optional<ProductRow> product = Products::firstWhere(db, QStringLiteral("E5"), stored.text(0)))
            Stock::move(db, product->code(), 1);
    }
    // Status and technician are overwritten even with empty text; only the test date is left alone
    // when none is given.
    Fields fields{{QStringLiteral("PS"), status}, {QStringLiteral("TT"), technician}};
    if (testDate.isValid()) fields.append({QStringLiteral("DT"), testDate});
    db.update(table, fields, QStringLiteral("rowid = ?"), {rowId});
    tx.commit();
    return true;
}

bool remove(Db &db, const QString &control)
{
    // The inner SELECT limits the deletion to one row; a plain condition on NR would remove every
    // duplicate. The result is false when nothing matched.
    return db.execute(QStringLiteral("DELETE FROM \"cartu2_cartu\" WHERE rowid = (SELECT rowid FROM "
                                     "\"cartu2_cartu\" WHERE \"NR\" = ? ORDER BY rowid LIMIT 1)"),
                      {control}) > 0;
}

QList<CartridgeRow> inPeriod(Db &db, const std::optional<QString> &status, const QDate &from, const QDate &to)
{
    // BETWEEN includes both ends, so equal dates select that one day. With a status the rows keep
    // their stored order; without one they are grouped by customer.
    if (status)
        return rows(db, QStringLiteral("\"PS\" = ? AND \"DATA\" BETWEEN ? AND ?"), {*status, from, to},
                    QStringLiteral("rowid"));
    return rows(db, QStringLiteral("\"DATA\" BETWEEN ? AND ?"), {from, to}, QStringLiteral("\"C1\", rowid"));
}

void addManual(Db &db, const QString &name, Money value)
{
    db.insert(QStringLiteral("cartu_ADI"), {{QStringLiteral("A3"), name.toUpper()}, {QStringLiteral("A4"), QVariant::fromValue(value)}});
}

bool removeManual(Db &db, const QString &name)
{
    // The name is searched as given, while addManual() stores it in capitals, so callers should
    // pass the text as stored. One call removes one row, even if the name was added twice.
    return db.execute(QStringLiteral("DELETE FROM \"cartu_ADI\" WHERE rowid = (SELECT rowid FROM \"cartu_ADI\" "
                                     "WHERE \"A3\" = ? ORDER BY rowid LIMIT 1)"),
                      {name}) > 0;
}

QString pay(Db &db, Money total, const QString &costCentre)
{
    Transaction tx(db);
    // The document text, which save() fills with the intake number, stays empty, as only a total
    // arrives here. The rows of the paid cartridges are not touched.
    CashLine line = CashLine::debit(Clock::today(), QString(), total, QStringLiteral("REC.PGTO. CARTUCHO"));
    line.type = QStringLiteral("CARTUCHO");
    line.costCentre = costCentre;
    const QString code = CashBook::insert(db, line);
    tx.commit();
    return code;
}

// Only builds the text; sending it is up to the caller. The total is printed as passed in, not
// summed from the lines.
RawPrinterText paymentReceipt(const QList<PaymentLine> &lines, Money total, const QDateTime &now)
{
    RawPrinterText out;
    const QString rule = QStringLiteral("  -----------------------------------------------------");
    // Condensed type is set again for every line, so no line depends on the one before it.
    auto line = [&](const QString &text) { out.condensed().text(text).endLine(); };
    line(QStringLiteral(" "));
    line(rule);
    line(QStringLiteral("   COMPROVANTE DE PAGAMENTO DE CARTUCHO(S)"));
    line(rule);
    line(QStringLiteral("  ") + Values::dateText(now.date()) + QString(25, QLatin1Char(' ')) +
         now.time().toString(QStringLiteral("hh:mm:ss")));
    line(rule);
    line(QStringLiteral("  Nr. Controle   Status                     - Sub.Total"));
    // left(31) cuts longer texts but does not pad shorter ones, so the columns shift with the
    // length of the contents.
    for (const PaymentLine &p : lines)
        line(QStringLiteral("  ") + p.control.left(31) + QStringLiteral("   ") + p.status.left(31) +
             QStringLiteral(" ") + p.value.format().left(31));
    line(rule);
    line(QStringLiteral("                     TOTAL: ") + QStringLiteral("  R$ ") + total.format());
    for (int i = 0; i < 4; ++i) line(QStringLiteral(" "));
    line(QStringLiteral("  Recebi o valor acima , referente ao pagamento do(s)"));
    line(QStringLiteral("  acima indicados."));
    for (int i = 0; i < 6; ++i) line(QStringLiteral(" "));
    line(QStringLiteral("                            ----------------------------"));
    line(QStringLiteral("                                     Ass. Cliente"));
    for (int i = 0; i < 6; ++i) line(QStringLiteral(" "));
    return out;
}

void printCoupon(PrintedLines &out, const Coupon &c, const QDate &today)
{
    const QString rule(51, QLatin1Char('='));
    out.setFont(QStringLiteral("ARIAL"), 12, true);
    out.line(QStringLiteral("  "));
    out.line(QStringLiteral(" "));
    out.line(rule);
    // Empty header texts still print a line, so the slip keeps its height.
    for (const QString &header : {c.p1, c.p2, c.p3, c.p4}) out.line(QStringLiteral("  ") + header);
    out.line(rule);
    // The date is the one passed in, as Coupon carries none of its own; a reprint shows the day
    // the caller gives.
    out.line(QStringLiteral("Numero: ") + c.number + QStringLiteral("Data: ") + Values::dateText(today));
    out.line(QStringLiteral("Cliente: ") + c.customer + QStringLiteral("     ") + c.phone);
    out.line(rule);
    out.line(QStringLiteral("Cartucho            Quant. - Vlr.Unit. - Sub.Total"));
    for (const Coupon::Item &item : c.items) {
        out.line(QStringLiteral("  ") + item.cartridge.left(31));
        // Pads the quantity to two digits: 1 prints as 01 and 12 as 12, while 100 keeps its three
        // digits.
        out.line(QStringLiteral("  ") + QStringLiteral("%1").arg(item.quantity, 2, 10, QLatin1Char('0')) +
                 QStringLiteral("     x   ") + QStringLiteral(" ") + item.value.format() + QStringLiteral("  =  ") +
                 (item.value * item.quantity).format());
    }
    out.line(QStringLiteral("  "));
    // Count and total come from the coupon, not from the items above, so the caller must fill them
    // to agree.
    out.line(QStringLiteral("Total a pagar:  ") + QString::number(c.count) + QStringLiteral("  R$ ") + c.total.format());
    for (int i = 0; i < 7; ++i) out.line(QStringLiteral("  "));
    out.line(QStringLiteral(" ------------------------------------"));
    out.line(QStringLiteral("Ass. cliente"));
    out.line(QStringLiteral("Atendido por: ") + c.attendant);
    for (const char *blank : {"  ", "  ", " ", " ", "  ", " ", " ", " ", " "}) out.line(QLatin1String(blank));
    out.line(QString(QChar(27)) + QChar(105));
}

} // namespace Cartridges
