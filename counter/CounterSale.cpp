/*
 * Carries a counter sale from finding products and computing figures to storing, reloading and
 * reversing it. Amounts are rounded to their displayed form at each step, so what is added up
 * later is what the screen showed. save fills blank figures, runs its checks, then writes lines,
 * stock, instalments, cash and receivables in one transaction. A sale has no header record: its
 * common fields are repeated on each line, and load collects them from there.
 */
#include "counter/CounterSale.h"

#include "core/PaymentForms.h"
#include "counter/CounterParts.h"
#include "core/Texts.h"
#include "customers/CustomerRecord.h"
#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "platform/Clock.h"

namespace CounterSales {

namespace {

const QString Yes = QStringLiteral("SIM");

// An unset amount or an invalid date becomes a null value, which load can tell apart from zero.
QVariant orNull(const std::optional<Money> &amount) { return amount ? QVariant::fromValue(*amount) : QVariant(); }
QVariant orNull(const QDate &date) { return date.isValid() ? QVariant(date) : QVariant(); }

// Writes the fallback into the field itself, so the caller's sale carries the default afterwards.
// A text of blanks counts as empty.
QString orDefault(QString &field, const QString &fallback)
{
    if (field.trimmed().isEmpty()) field = fallback;
    return field;
}

Money orZero(std::optional<Money> &field)
{
    // As with orDefault, the zero is stored in the caller's field and not just returned.
    if (!field) field = Money();
    return *field;
}

using CounterParts::bounded;

} // namespace

// --- item entry ---------------------------------------------------------------

std::optional<FoundProduct> findProduct(Db &db, const QString &typed, const QString &priceTable,
                                        Money dollarRate, const QString &sellWithoutStock)
{
    if (typed.isEmpty()) return std::nullopt;
    FoundProduct found;
    // The product code is tried before the barcode, so a text that matches both finds the product
    // by its code.
    std::optional<ProductRow> product = Products::byCode(db, typed);
    if (!product) {
        product = Products::byBarcode(db, typed);
        if (!product) return std::nullopt;
        found.byBarcode = true;
    }
    found.code = product->code();
    found.description = product->description();
    found.location = product->value(QStringLiteral("E24"));
    found.icms = product->value(QStringLiteral("E15"));
    found.st = product->value(QStringLiteral("S5"));
    found.ncm = product->value(QStringLiteral("T2"));
    found.stock = product->stock();
    found.photo = product->value(QStringLiteral("f1"));

    static const QStringList tables = {QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"),
                                       QStringLiteral("TABELA 3")};
    // "TABELA 2" is at index 1 and gives 2. An unknown table gives -1 + 1 = 0, which skips the
    // price and leaves unitPrice at its default.
    const int table = int(tables.indexOf(priceTable)) + 1;
    if (table > 0) {
        if (product->inDollars()) {
            // Converted with the rate as shown on screen, kept to four decimals.
            found.unitPrice = product->storedPrice(table) * dollarRate.toDouble();
        } else if (product->currency().compare(Products::Real, Qt::CaseInsensitive) == 0) {
            // A product in a currency other than dollar or real gets no price here, and unitPrice
            // stays at its default.
            found.unitPrice = product->storedPrice(table);
        }
    }
    // This is just a flag: the product is still returned, and the caller decides. A product found
    // by barcode does not raise it, whatever its stock.
    found.outOfStockWarning = !found.byBarcode && sellWithoutStock == QStringLiteral("NÃO") && product->stock() <= 0;
    return found;
}

QString productOfSerial(Db &db, const QString &serial)
{
    // An empty serial must stop here, since the query would otherwise match movements stored with
    // an empty A11.
    if (serial.isEmpty()) return {};
    // When several movements carry the serial, the one with the lowest rowid decides. With none
    // the result is an empty string.
    return db.scalar(QStringLiteral("SELECT \"A6\" FROM \"Movi_MOVI\" WHERE \"A11\" = ? ORDER BY rowid LIMIT 1"),
                     {serial})
        .toString();
}

SaleItem makeLine(std::optional<double> quantity, const QString &code, const QString &description,
                  Money unitPrice, const QString &serial, const QString &icms, const QString &st,
                  const QString &ncm)
{
    // The line shows both amounts "###,###.00" and every later step reads them so.
    SaleItem item{quantity, code, description, unitPrice.asShown(LineLayout), {}, serial, icms, st, ncm};
    // Without a quantity the line total stays unset, which is different from zero; runningTotal
    // counts it as zero.
    if (quantity) {
        if (!Values::withinBound(*quantity)) throw MoneyOverflow();
        // Multiplies the price as passed in, not the rounded one on the line: 3 at 0.3333 gives
        // 0.9999 before rounding, while the rounded 0.33 would give 0.99. The bound is checked
        // before the amount is rounded for display.
        item.lineTotal = bounded(unitPrice * *quantity).asShown(LineLayout);
    }
    return item;
}

Money runningTotal(const QList<SaleItem> &items)
{
    // The running total is written "###,##0.00" after every line it takes in.
    Money total;
    for (const SaleItem &item : items) total = total.plusShown(item.lineTotal.value_or(Money()), FigureLayout);
    // The bound is checked once, on the finished total.
    return bounded(total);
}

// A missing quantity is accepted, while zero and negative ones are refused.
bool quantityAccepted(std::optional<double> quantity) { return !quantity || *quantity > 0; }

// --- closing ------------------------------------------------------------------

CustomerCheck checkCustomer(Db &db, const QString &name)
{
    // A blank or unknown name returns this initial result, so save lets a sale to an unregistered
    // customer through unless its blocked flag is set by default.
    CustomerCheck check;
    if (name.trimmed().isEmpty()) return check;
    const std::optional<CustomerRow> customer = CustomerRecord::firstWhere(db, QStringLiteral("A1"), name);
    if (!customer) return check;
    check.found = true;
    check.document = customer->value(QStringLiteral("A23"));
    // A24 is used just when A23 is empty.
    if (check.document.isEmpty()) check.document = customer->value(QStringLiteral("A24"));
    check.blocked = blocked(*customer);
    return check;
}

bool blocked(const CustomerRow &customer) { return customer.flag(QStringLiteral("A42")); }

// The closing figures are written "###,##0.00" as they are computed: the net
// total, balance and change a sale stores, prints and posts are the ones shown.
Money afterDiscount(Money total, Money discount, bool percent)
{
    // With a total of 200.00 and a discount of 10, percent gives 200 - 20 = 180.00, and a plain
    // amount gives 190.00. The bound is checked before rounding.
    return bounded(percent ? total - total.percent(discount.toDouble()) : total - discount).asShown(FigureLayout);
}

Money afterSurcharge(Money total, Money surcharge, bool percent)
{
    return bounded(percent ? total + total.percent(surcharge.toDouble()) : total + surcharge).asShown(FigureLayout);
}

Payment payment(Money netTotal, Money paid)
{
    // At least one of the two figures is zero. Net 80.00 and paid 100.00 give balance 0 and change
    // 20.00; paid 30.00 gives balance 50.00 and change 0; an exact payment gives zero for both.
    if (paid >= netTotal) return Payment{Money(), (paid - netTotal).asShown(FigureLayout)};
    return Payment{(netTotal - paid).asShown(FigureLayout), Money()};
}

// Splits the balance of a sale into instalments 30 days apart and replaces the plan with them. It
// changes the sale it is given, and the missing totals are filled in even when no plan can be
// made.
void buildPlan(CounterSale &sale, const QDate &today)
{
    // The order matters: the balance falls back to the net total, which itself falls back to the
    // total.
    if (!sale.netTotal) sale.netTotal = sale.total;
    if (!sale.balance) sale.balance = sale.netTotal;
    const std::optional<double> count = Values::parseNumber(sale.instalments);
    // An empty, unreadable or too small count leaves the existing plan as it was, since the plan
    // is cleared further down.
    if (sale.instalments.isEmpty() || !count || *count < 1) return;
    // A fraction is cut off, so a count of 2.5 makes two instalments.
    const int n = int(*count);
    QDate due = sale.firstDue.isValid() ? sale.firstDue : today;
    const QVector<Money> parts = sale.balance.value_or(Money()).split(n);
    sale.plan.clear();
    for (int i = 0; i < n; ++i) {
        sale.plan << SaleInstalment{QString::number(i + 1), due, {}, parts[i].asShown(FigureLayout), sale.paymentForm};
        // Steps are 30 days and not calendar months: a first due date of 1 March is followed by 31
        // March and 30 April.
        due = due.addDays(30);
    }
    // firstDue ends 30 days after the last instalment, so a later call without a new date
    // continues from there.
    sale.firstDue = due;
}

// --- saving -------------------------------------------------------------------

namespace {

// The cash credits of a sale: the whole net total when the payment form posts to
// the cash book, or the down payment when only part was paid and the rest is owed.
QList<CashLine> cashCredits(const CounterSale &sale, Money net, Money paid, const QDate &today)
{
    // For net 100 and paid 30, cash and receivables together credit 30, cash alone credits 100,
    // and no cash posting credits 30. Without cash posting, paying nothing or the full net gives
    // no line.
    const bool partial = paid > Money() && paid < net;
    const QString entry = QStringLiteral("Venda Entrada ") + sale.customer;
    QList<CashLine> lines;
    if (sale.postToCash == Yes) {
        // Part paid now with the rest owed as receivables: only the money taken in
        // goes to the till, so the receivables are not counted twice.
        if (partial && sale.postToReceivables == Yes)
            lines << CashLine::credit(today, sale.number, paid, entry);
        else
            lines << CashLine::credit(today, sale.number, net, QStringLiteral("Venda ") + sale.customer);
    } else if (partial) {
        lines << CashLine::credit(today, sale.number, paid, entry);
    }
    for (CashLine &line : lines) {
        line.type = sale.paymentForm;
        line.costCentre = sale.costCentre;
    }
    return lines;
}

} // namespace

// Stores the sale and returns an outcome with the new number, or the reason it was refused.
// Expected refusals come back as outcomes, while a database error leaves through an exception. The
// sale is changed on the way, so defaults filled in early remain in it even when a later check
// refuses.
SaveResult save(Db &db, CounterSale &sale)
{
    orZero(sale.paid);
    orDefault(sale.postToCash, Yes);
    // The exact text "001" means no instalments are wanted. For other texts a plan is built unless
    // the screen already supplied one, so edited instalments are kept.
    if (sale.instalments != QStringLiteral("001") && sale.plan.isEmpty()) buildPlan(sale, Clock::today());
    if (sale.items.isEmpty()) return {SaveOutcome::NoItems, {}};
    if (sale.paymentForm.trimmed().isEmpty()) return {SaveOutcome::NoPaymentForm, {}};
    // Stops the same sale from being stored twice: a successful save puts its number into the
    // sale, and a second call finds it here.
    if (!sale.number.isEmpty() && exists(db, sale.number)) return {SaveOutcome::AlreadyStored, {}};
    // Asked again at saving time, because the name may have been typed or the customer blocked
    // since it was chosen.
    if (checkCustomer(db, sale.customer).blocked) return {SaveOutcome::BlockedCustomer, {}};

    // A blank figure is stored, and shown, as zero.
    const Money net = orZero(sale.netTotal);
    const Money paid = orZero(sale.paid);
    for (std::optional<Money> *figure : {&sale.total, &sale.discount, &sale.surcharge, &sale.balance, &sale.change})
        orZero(*figure);
    // Replaced just when blank, so a text such as "001" is stored as it stands.
    orDefault(sale.paidIn, QStringLiteral("0"));
    orDefault(sale.instalments, QStringLiteral("1"));

    const QDate today = Clock::today();
    // These fields are the same for the whole sale and are added to each line's row below. Date
    // and time are taken once, so the rows agree.
    const Fields header = {
        {QStringLiteral("tabela"), sale.priceTable},   {QStringLiteral("vendedor"), sale.seller},
        {QStringLiteral("nominal"), sale.customer},    {QStringLiteral("documento"), sale.customerDocument},
        {QStringLiteral("data"), today},
        {QStringLiteral("hora"), Clock::now().time().toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("forma"), sale.paymentForm},   {QStringLiteral("total"), orNull(sale.total)},
        {QStringLiteral("desconto"), orNull(sale.discount)}, {QStringLiteral("acrescimo"), orNull(sale.surcharge)},
        {QStringLiteral("total1"), QVariant::fromValue(net)}, {QStringLiteral("entrada"), QVariant::fromValue(paid)},
        {QStringLiteral("pagoem"), sale.paidIn},       {QStringLiteral("saldo"), orNull(sale.balance)},
        {QStringLiteral("troco"), orNull(sale.change)}, {QStringLiteral("nrpar"), sale.instalments},
    };

    // Everything up to the commit stands or falls together: leaving the function earlier, by
    // return or exception, undoes it.
    Transaction tx(db);
    // The pre-sale is consumed first: when another workstation has already sold it,
    // this save is refused and rolled back.
    if (!sale.preSale.isEmpty() &&
        db.execute(QStringLiteral("DELETE FROM \"PRE_pre\" WHERE \"codigo\" = ?"), {sale.preSale}) == 0)
        return {SaveOutcome::PreSaleGone, {}};
    // The number is drawn inside the transaction, so it and the rows using it are committed
    // together.
    const QString saleNumber = Keys::next(db, LinesTable, QStringLiteral("numero"), 6);
    QStringList codes;
    for (const SaleItem &item : sale.items) codes << item.code;
    // Fetches the products in one call. The loop pairs products[i] with items[i], so the result
    // must have one entry per code in the same order, with an empty one for an unknown code.
    const QList<std::optional<ProductRow>> products = Products::byCodes(db, codes);
    for (qsizetype i = 0; i < sale.items.size(); ++i) {
        const SaleItem &item = sale.items[i];
        QString cost;
        if (const std::optional<ProductRow> &product = products[i]) {
            // The sign is negative because a sale takes goods out; a missing quantity moves 0. A
            // line whose product is unknown is still stored, with an empty cost and no stock
            // movement.
            Stock::move(db, item.code, -item.quantity.value_or(0));
            cost = product->value(QStringLiteral("E19"));
        }
        Fields row = {{QStringLiteral("numero"), saleNumber}};
        row += header;
        const QVariant quantity = item.quantity ? QVariant(*item.quantity) : QVariant();
        row += Fields{{QStringLiteral("quantidade"), quantity},       {QStringLiteral("codigo"), item.code},
                      {QStringLiteral("custo"), cost},                {QStringLiteral("descricao"), item.description},
                      {QStringLiteral("unitario"), QVariant::fromValue(item.unitPrice)},
                      {QStringLiteral("subtotal"), orNull(item.lineTotal)},
                      {QStringLiteral("telefone"), item.serial}};
        db.insert(LinesTable, row);
    }
    if (!sale.plan.isEmpty()) {
        // Removes instalments that may still be stored under this number, so the plan is not mixed
        // with old ones.
        db.execute(QStringLiteral("DELETE FROM \"c50x_C50\" WHERE \"numero\" = ?"), {saleNumber});
        for (const SaleInstalment &p : sale.plan)
            db.insert(InstalmentsTable, {{QStringLiteral("numero"), saleNumber}, {QStringLiteral("parcela"), p.number},
                                         {QStringLiteral("vencimento"), orNull(p.due)}, {QStringLiteral("documento"), p.document},
                                         {QStringLiteral("valor"), orNull(p.amount)}, {QStringLiteral("forma"), p.form}});
    }
    // Must come before cashCredits, which copies the number from the sale into its cash lines.
    sale.number = saleNumber;
    for (CashLine &line : cashCredits(sale, net, paid, today)) CashBook::insert(db, line);
    if (sale.postToReceivables == Yes) {
        // One receivable is made per instalment, so a sale without a plan posts none.
        for (const SaleInstalment &p : sale.plan) {
            Bill bill;
            bill.kind = BillKind::Receivable;
            bill.issued = today;
            bill.due = p.due;
            bill.document = p.document;
            bill.amount = p.amount;
            bill.history = QStringLiteral("Venda Balcão Nr: ") + saleNumber;
            bill.type = sale.paymentForm;
            bill.costCentre = sale.costCentre;
            bill.counterpart = sale.customer;
            bill.group = sale.costCentre;
            Bills::insert(db, bill);
        }
    }
    tx.commit();
    // Cleared after the commit, so a save that fails keeps the pre-sale for another try, and a
    // later save does not look for one that is already gone.
    sale.preSale.clear();
    return {SaveOutcome::Saved, saleNumber};
}

// --- stored sales -------------------------------------------------------------

std::optional<CounterSale> load(Db &db, const QString &number)
{
    // Reads the lines in the order they were inserted, which is the order they had on the screen.
    // No line means no such sale, even if instalments exist under the number.
    RecordSet rows = db.query(QStringLiteral("SELECT * FROM \"C50_C50\" WHERE \"numero\" = ? ORDER BY rowid"), {number});
    if (rows.isEmpty()) return std::nullopt;
    CounterSale sale;
    sale.number = number;
    // A figure stored empty comes back unset, as its box was. The amounts come back
    // as the reloaded screen writes them, with cents; the discount and surcharge as
    // they were typed.
    auto stored = [&](const char *column) -> std::optional<Money> {
        if (rows.isNull(QLatin1String(column))) return std::nullopt;
        return rows.money(QLatin1String(column));
    };
    auto shown = [&](const char *column) -> std::optional<Money> {
        const std::optional<Money> amount = stored(column);
        return amount ? std::optional(amount->asShown(FigureLayout)) : std::nullopt;
    };
    // The sale-wide fields are assigned again for each line, so the last row decides; save writes
    // the same values to all of them.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        SaleItem item;
        // A quantity stored as null stays unset instead of turning into zero.
        if (!rows.isNull(QStringLiteral("quantidade"))) item.quantity = rows.number(QStringLiteral("quantidade"));
        item.code = rows.text(QStringLiteral("codigo"));
        item.description = rows.text(QStringLiteral("descricao"));
        item.unitPrice = rows.money(QStringLiteral("unitario")).asShown(FigureLayout);
        item.lineTotal = shown("subtotal");
        item.serial = rows.text(QStringLiteral("telefone"));
        sale.items << item;
        sale.priceTable = rows.text(QStringLiteral("tabela"));
        sale.seller = rows.text(QStringLiteral("vendedor"));
        sale.customer = rows.text(QStringLiteral("nominal"));
        sale.customerDocument = rows.text(QStringLiteral("documento"));
        sale.paymentForm = rows.text(QStringLiteral("forma"));
        sale.total = shown("total");
        sale.discount = stored("desconto");
        sale.surcharge = stored("acrescimo");
        sale.netTotal = shown("total1");
        sale.paid = shown("entrada");
        sale.paidIn = rows.text(QStringLiteral("pagoem"));
        sale.balance = shown("saldo");
        sale.change = shown("troco");
        sale.instalments = rows.text(QStringLiteral("nrpar"));
        sale.date = rows.date(QStringLiteral("data"));
    }
    RecordSet plan = db.query(QStringLiteral("SELECT * FROM \"c50x_C50\" WHERE \"numero\" = ? ORDER BY rowid"), {number});
    for (plan.moveFirst(); !plan.eof(); plan.moveNext())
        sale.plan << SaleInstalment{plan.text(QStringLiteral("parcela")), plan.date(QStringLiteral("vencimento")),
                                    plan.text(QStringLiteral("documento")),
                                    plan.isNull(QStringLiteral("valor"))
                                        ? std::nullopt
                                        : std::optional(plan.money(QStringLiteral("valor")).asShown(FigureLayout)),
                                    plan.text(QStringLiteral("forma"))};
    return sale;
}

namespace {
// Sale numbers compare as numbers: by length, then text.
QString numberWhere(Db &db, const QString &where, const QString &order, const Params &params = {})
{
    // The same direction is used for length and text, as both must agree for the order to be
    // numeric. "999" comes before "1000" because it is shorter, although plain text order would
    // put "1000" first.
    return db.scalar(QStringLiteral("SELECT \"numero\" FROM \"C50_C50\" %1 ORDER BY length(\"numero\") %2, "
                                    "\"numero\" COLLATE BINARY %2 LIMIT 1")
                         .arg(where, order),
                     params)
        .toString();
}
// The numbered placeholder ?1 stands three times for one value, so callers bind the number once.
const QString AfterWhere = QStringLiteral(
    "WHERE length(\"numero\") > length(?1) OR (length(\"numero\") = length(?1) AND \"numero\" > ?1 COLLATE BINARY)");
const QString BeforeWhere = QStringLiteral(
    "WHERE length(\"numero\") < length(?1) OR (length(\"numero\") = length(?1) AND \"numero\" < ?1 COLLATE BINARY)");
} // namespace

QString firstNumber(Db &db) { return numberWhere(db, {}, QStringLiteral("ASC")); }
QString lastNumber(Db &db) { return numberWhere(db, {}, QStringLiteral("DESC")); }
// Takes the largest of the smaller numbers, hence the descending order; nextNumber mirrors it.
// Past either end, and in an empty table, these functions return an empty string.
QString previousNumber(Db &db, const QString &number) { return numberWhere(db, BeforeWhere, QStringLiteral("DESC"), {number}); }
QString nextNumber(Db &db, const QString &number) { return numberWhere(db, AfterWhere, QStringLiteral("ASC"), {number}); }

bool exists(Db &db, const QString &number)
{
    // The value itself is unimportant: a found row gives a valid result, and no row an invalid
    // one.
    return db.scalar(QStringLiteral("SELECT 1 FROM \"C50_C50\" WHERE \"numero\" = ? LIMIT 1"), {number}).isValid();
}

// Undoes the lines, instalments and stock movements of a sale in one transaction. The quantities
// must be read before the lines are deleted, and they go back with a positive sign, opposite to
// save.
bool reverse(Db &db, const QString &number)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM \"c50x_C50\" WHERE \"numero\" = ?"), {number});
    RecordSet rows = db.query(QStringLiteral("SELECT \"codigo\", \"quantidade\" FROM \"C50_C50\" WHERE \"numero\" = ?"), {number});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        Stock::move(db, rows.text(QStringLiteral("codigo")), rows.number(QStringLiteral("quantidade")));
    // When no line was deleted there was no such sale. Returning before the commit also takes back
    // the removal of instalments above.
    if (db.execute(QStringLiteral("DELETE FROM \"C50_C50\" WHERE \"numero\" = ?"), {number}) == 0) return false;
    tx.commit();
    return true;
}

QStringList tenders(Db &db)
{
    QStringList out;
    RecordSet rows = db.query(QStringLiteral("SELECT \"A1\" FROM \"VENTP_VENTP\" ORDER BY \"A1\""));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.text(0);
    return out;
}

bool hasTender(Db &db, const QString &option)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM \"VENTP_VENTP\" WHERE \"A1\" = ?"), {option}).isValid();
}

// Inserts without looking for an existing entry; hasTender answers that question beforehand.
void addTender(Db &db, const QString &option) { db.insert(QStringLiteral("VENTP_VENTP"), {{QStringLiteral("A1"), option}}); }

void removeTender(Db &db, const QString &option)
{
    db.execute(QStringLiteral("DELETE FROM \"VENTP_VENTP\" WHERE \"A1\" = ?"), {option});
}

} // namespace CounterSales
