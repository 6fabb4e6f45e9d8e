#include "orders/OrderSave.h"

#include "core/ProposedNumber.h"
#include "customers/AgendaBook.h"
#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/ServiceOrders.h"
#include "platform/Clock.h"

#include <algorithm>

namespace OrderSave {

namespace {

const QString stockLog = QStringLiteral("indi_indi");
const QString plannedReceipts = QStringLiteral("pedirec_pedirec");
// Which order each quote, computer quote, consignment or web sale became.
const QString takenSources = QStringLiteral("OrderSources_Taken");
// Which cash lines each sales order's save posted.
const QString postedCash = QStringLiteral("OrderCashLines_Posted");

void logStock(Db &db, const QString &number, const QString &customer, const DocumentLine &line, const QString &movement,
              bool withPrice)
{
    Fields row{{QStringLiteral("controle"), Keys::next(db, stockLog, QStringLiteral("controle"), 8)},
               {QStringLiteral("data"), Clock::today()},
               {QStringLiteral("A1"), line.code},
               {QStringLiteral("A2"), line.description},
               {QStringLiteral("A5"), line.quantity},
               {QStringLiteral("A3"), number},
               {QStringLiteral("A4"), customer},
               {QStringLiteral("A6"), movement}};
    if (withPrice) row.append({QStringLiteral("valor"), QVariant::fromValue(line.price)});
    db.insert(stockLog, row);
}

// A line that moves stock: one with a quantity and a code.
bool movesStock(const DocumentLine &line)
{
    return line.quantity != 0 && !line.code.isEmpty();
}

// Puts each stored line's quantity back into stock; with `log`, one row per line.
void returnStock(Db &db, const QString &number, const QString &customer, bool log)
{
    const auto stored = OrderDocuments::read(db, OrderDocuments::orders(), number);
    if (!stored) return;
    for (const DocumentLine &line : stored->lines) {
        if (!movesStock(line)) continue;
        Stock::move(db, line.code, line.quantity);
        if (log) logStock(db, number, customer, line, QStringLiteral("ENTRADA-ESTORNO/PED."), false);
    }
}

// A receipt's document ends in "/" and the number the screen showed when it was
// planned: nothing in "REDE" mode, a proposal in "LOCAL" mode. It names the
// number the order is stored under instead.
QString documentUnder(const QString &document, const QString &shown, const QString &stored)
{
    const QString suffix = QLatin1Char('/') + shown;
    if (!document.endsWith(suffix)) return document;
    return document.left(document.size() - suffix.size()) + QLatin1Char('/') + stored;
}

// The cash lines still in the book that the earlier save of an order posted.
QList<CashLine> cashPostedFor(Db &db, const QString &number)
{
    return CashBook::select(db,
                            QStringLiteral("\"codigo\" IN (SELECT \"CashCode\" FROM \"OrderCashLines_Posted\" "
                                           "WHERE \"OrderNumber\" = ?)"),
                            {number});
}

void forgetCashPosted(Db &db, const QString &number)
{
    db.execute(QStringLiteral("DELETE FROM \"OrderCashLines_Posted\" WHERE \"OrderNumber\" = ?"), {number});
}

// Writes the planned receipts and posts them, each under the number the order is
// stored under. `shown` is the number the screen showed.
void postReceipts(Db &db, OrderDraft &draft, const QString &shown)
{
    const QString number = draft.document.number;
    const QString customer = draft.document.field(QStringLiteral("A1"));
    db.execute(QStringLiteral("DELETE FROM \"pedirec_pedirec\" WHERE \"a1\" = ?"), {number});
    // A cash receipt that this order's earlier save posted (a reversal leaves its
    // cash lines) is not credited again: only a save that goes on with the order
    // this screen held looks at them, and each such line stands for one receipt
    // of the same document and amount. Lines of any other order never count.
    QList<CashLine> earlier;
    if (!draft.heldNumber.isEmpty()) {
        earlier = cashPostedFor(db, draft.heldNumber);
        forgetCashPosted(db, draft.heldNumber);
    }
    forgetCashPosted(db, number);
    QStringList posted;  // the cash lines that now stand for this order's receipts
    for (ReceiptRow &r : draft.receipts) {
        const Money value = *r.value;
        const QString planned = r.document;
        r.document = documentUnder(planned, shown, number);
        db.insert(plannedReceipts, {{QStringLiteral("a1"), number},
                                    {QStringLiteral("x1"), r.due},
                                    {QStringLiteral("x2"), r.type},
                                    {QStringLiteral("x3"), r.document},
                                    {QStringLiteral("x4"), r.postTo},
                                    {QStringLiteral("x5"), QVariant::fromValue(value)}});
        if (r.postTo == QLatin1String("CAIXA")) {
            const auto same = std::find_if(earlier.begin(), earlier.end(), [&](const CashLine &line) {
                return line.document == planned && line.amount == value;
            });
            if (same != earlier.end()) {
                posted << same->code;
                earlier.erase(same);
                continue;
            }
            CashLine line = CashLine::credit(Clock::today(), r.document, value, customer);
            line.type = r.type;
            line.costCentre = draft.costCentre;
            posted << CashBook::insert(db, line);
        } else if (r.postTo == QLatin1String("CONTAS")) {
            Bill bill;
            bill.kind = BillKind::Receivable;
            bill.issued = Clock::today();
            bill.due = r.due;
            bill.document = r.document;
            bill.type = r.type;
            bill.amount = value;
            bill.history = receivableHistory(number);
            bill.counterpart = customer;
            bill.costCentre = draft.costCentre;
            Bills::insert(db, bill);
        }
    }
    for (const QString &code : std::as_const(posted))
        db.insert(postedCash, {{QStringLiteral("OrderNumber"), number}, {QStringLiteral("CashCode"), code}});
}

// The source has become an order that is still stored. (The order being saved is
// never that one: a stored order under the held number is refused before this.)
bool taken(Db &db, const OrderSource &source)
{
    const QString order = db.scalar(QStringLiteral("SELECT \"OrderNumber\" FROM \"OrderSources_Taken\" "
                                                   "WHERE \"Kind\" = ? AND \"Number\" = ? LIMIT 1"),
                                    {source.kind, source.number})
                              .toString();
    return !order.isEmpty() && OrderDocuments::headerExists(db, OrderDocuments::orders(), order);
}

void markTaken(Db &db, const OrderSource &source, const QString &number)
{
    db.execute(QStringLiteral("DELETE FROM \"OrderSources_Taken\" WHERE \"Kind\" = ? AND \"Number\" = ?"),
               {source.kind, source.number});
    db.insert(takenSources, {{QStringLiteral("Kind"), source.kind},
                             {QStringLiteral("Number"), source.number},
                             {QStringLiteral("OrderNumber"), number}});
}

// The refusal of a stored document under the held number: its salesperson.
std::optional<QString> savedBy(Db &db, const QString &number)
{
    if (number.isEmpty()) return std::nullopt;
    RecordSet stored = db.query(QStringLiteral("SELECT \"VENDEDOR\" FROM \"TLPED_TLPED\" WHERE \"CODIGO\" = ? LIMIT 1"),
                                {number});
    if (stored.isEmpty()) return std::nullopt;
    return stored.text(QStringLiteral("VENDEDOR"));
}

} // namespace

QString receivableHistory(const QString &number)
{
    return number + QStringLiteral("Recebimento de pedido de venda");
}

OrderCheck check(Db &db, const OrderDraft &draft, QString *detail)
{
    if (draft.document.lines.isEmpty()) return OrderCheck::NoLines;
    if (draft.document.field(QStringLiteral("A22")).trimmed().isEmpty()) return OrderCheck::NoPosition;
    if (draft.document.field(QStringLiteral("A1")).trimmed().isEmpty()) return OrderCheck::NoName;
    for (int n = 0; n < draft.receipts.size(); ++n) {
        const ReceiptRow &r = draft.receipts[n];
        if (!r.due.isValid() || !r.value) {
            if (detail) *detail = QString::number(n + 1);
            return OrderCheck::BadReceipt;
        }
    }
    const QString number = draft.document.number.trimmed();
    if (!number.isEmpty() && number == draft.heldNumber) {
        if (const auto seller = savedBy(db, number)) {
            if (detail) *detail = *seller;
            return OrderCheck::AlreadySaved;
        }
    }
    if (draft.source && taken(db, *draft.source)) return OrderCheck::SourceTaken;
    return OrderCheck::Ok;
}

QMap<QString, QVariant> headerOf(const Document &d)
{
    return {{QStringLiteral("NOME"), d.value(QStringLiteral("A1"))},  {QStringLiteral("DATA"), d.value(QStringLiteral("A3"))},
            {QStringLiteral("VALOR"), d.value(QStringLiteral("A45"))}, {QStringLiteral("VENDEDOR"), d.value(QStringLiteral("A18"))},
            {QStringLiteral("TIPO"), d.value(QStringLiteral("A22"))},  {QStringLiteral("A46"), d.value(QStringLiteral("A46"))},
            {QStringLiteral("A47"), d.value(QStringLiteral("A47"))},   {QStringLiteral("TP"), d.value(QStringLiteral("A10"))},
            {QStringLiteral("FORNE"), d.value(QStringLiteral("COMBO2"))}};
}

Saved write(Db &db, OrderDraft &draft, bool takeStock)
{
    Document &doc = draft.document;
    for (const char *column : {"A41", "A42", "A43", "A44"})
        if (doc.field(QLatin1String(column)).trimmed().isEmpty()) doc.setField(QLatin1String(column), 0.0);

    Transaction tx(db);
    // The checks run again here: another workstation may have stored this number,
    // or taken the same source, since the screen checked.
    Saved saved;
    saved.outcome = check(db, draft, &saved.detail);
    if (saved.outcome != OrderCheck::Ok) return saved;

    const QString &table = OrderDocuments::orders().header;
    doc.number = doc.number.trimmed();
    const QString shown = doc.number;
    if (draft.numberingMode == NumberingMode::Network || doc.number.isEmpty())
        doc.number = OrderDocuments::nextNumber(db, OrderDocuments::orders());
    else
        doc.number = ProposedNumber::claim(db, table, QStringLiteral("CODIGO"), OrderDocuments::NumberWidth, doc.number,
                                           draft.heldNumber);
    doc.header = headerOf(doc);
    OrderDocuments::write(db, OrderDocuments::orders(), doc);
    if (draft.source) markTaken(db, *draft.source, doc.number);

    if (draft.kind() == OrderKind::SalesOrder) {
        const QString customer = doc.field(QStringLiteral("A1"));
        if (takeStock)
            for (const DocumentLine &line : std::as_const(doc.lines)) {
                if (!movesStock(line)) continue;
                Stock::move(db, line.code, -line.quantity);
                logStock(db, doc.number, customer, line, QStringLiteral("SAÍDA-PEDIDO"), true);
            }
        if (draft.followUpDate.isValid()) {
            AgendaEntry entry;
            entry.date = draft.followUpDate;
            entry.hour = QStringLiteral("COMERCIAL");
            entry.group = QStringLiteral("PÓS VENDA");
            entry.position = AgendaBook::openPosition;
            entry.event = QStringLiteral(">") + doc.number + QStringLiteral("-") + customer + QStringLiteral(" - ")
                          + doc.field(QStringLiteral("A4"));
            AgendaBook::add(db, entry);
        }
        postReceipts(db, draft, shown);
    }
    tx.commit();
    draft.heldNumber = doc.number;
    saved.number = doc.number;
    return saved;
}

bool reverse(Db &db, const QString &number, const QString &kind, const QString &customer, bool putStockBack)
{
    Transaction tx(db);
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return false;
    if (kind == OrderKind::SalesOrder) {
        Bills::removeReceivablesWithHistory(db, receivableHistory(number));
        if (putStockBack) returnStock(db, number, customer, true);
    }
    OrderDocuments::remove(db, OrderDocuments::orders(), number);
    tx.commit();
    return true;
}

bool remove(Db &db, const QString &number, const QString &kind, bool putStockBack)
{
    Transaction tx(db);
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return false;
    db.execute(QStringLiteral("DELETE FROM \"pedirec_pedirec\" WHERE \"a1\" = ?"), {number});
    Bills::removeReceivablesWithHistory(db, receivableHistory(number));
    if (putStockBack && kind == OrderKind::SalesOrder) returnStock(db, number, {}, false);
    OrderDocuments::remove(db, OrderDocuments::orders(), number);
    // A deleted order gives its quote, consignment or web sale back; its cash lines
    // stay in the book but no longer stand for any order's receipts.
    db.execute(QStringLiteral("DELETE FROM \"OrderSources_Taken\" WHERE \"OrderNumber\" = ?"), {number});
    forgetCashPosted(db, number);
    tx.commit();
    return true;
}

} // namespace OrderSave
