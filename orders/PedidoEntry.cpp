// The order form's entry handlers: the customer boxes and their look-ups, the
// line entry and its grid, the totals and the receipts.
#include "orders/Pedido.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/PaymentForms.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "customers/CustomerQuickInsert.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "data/ServiceOrders.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "products/LineEntry.h"
#include "quotes/Bundles.h"
#include "quotes/DocumentTotals.h"
#include "quotes/LineGrid.h"
#include "quotes/TotalsBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString failed = QStringLiteral("Operação não realizada.");
const QString blockedMessage = QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar.");

using Grids::appendRow;
using Grids::cell;

} // namespace

// ---------------------------------------------------------------- customer

void Pedido::nameLeft()
{
    Db &db = Db::main();
    const QString name = A1->currentText().trimmed();
    OrderEntry::Counterpart found;
    try {
        found = OrderEntry::lookUp(db, name, purchaseOrder(), A18->currentText());
    } catch (const DbError &) {
        return Dialogs::warn(failed);
    }
    if (found.blocked) {
        Dialogs::warn(blockedMessage);
        A1->setEditText(QString());
        A1->setFocus();
        return;
    }
    if (found.registered) {
        m_markup = found.markup;
        D12->setText(found.markup ? Values::numberText(*found.markup) : QString());
    }
    for (auto it = found.fields.begin(); it != found.fields.end(); ++it) setFieldText(it.key(), it.value());
    if (found.credit) A32->setValue(*found.credit);
    if (!found.note.isEmpty()) Dialogs::info(found.note);
    if (!name.isEmpty()) {
        SL->setValue(found.openReceivables);
        if (found.overCredit)
            Dialogs::warn(QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
    }
    if (found.commissionPercent) A46->setNumber(*found.commissionPercent);
}

void Pedido::nicknameLeft()
{
    if (A2->currentText().trimmed().isEmpty() || !A1->currentText().trimmed().isEmpty()) return;
    customerBy(OrderEntry::CustomerKey::Nickname, A2->currentText().trimmed());
}

void Pedido::codeLeft()
{
    if (!A7->text().trimmed().isEmpty())
        A7->setText(Keys::pad(A7->text().trimmed().toULongLong(), OrderDocuments::NumberWidth));
    if (!A7->text().isEmpty() && !customerBy(OrderEntry::CustomerKey::Code, A7->text())) return;
    // The seller's commission, whether or not a customer was found.
    try {
        if (const auto percent = OrderEntry::sellerCommission(Db::main(), A18->currentText())) A46->setNumber(*percent);
    } catch (const DbError &) {
        Dialogs::warn(failed);
    }
}

bool Pedido::customerBy(OrderEntry::CustomerKey key, const QString &typed)
{
    std::optional<CustomerRow> customer;
    try {
        customer = OrderEntry::customerBy(Db::main(), key, typed);
    } catch (const DbError &) {
        Dialogs::warn(failed);
        return false;
    }
    if (!customer) return true;
    // A customer blocked for new purchases is refused on every look-up.
    if (customer->flag(QStringLiteral("A42"))) {
        Dialogs::warn(blockedMessage);
        A1->setEditText(QString());
        A1->setFocus();
        return false;
    }
    const QMap<QString, QString> fields = OrderEntry::customerFields(*customer, key);
    for (auto it = fields.begin(); it != fields.end(); ++it) setFieldText(it.key(), it.value());
    // The code brings the whole record, the credit limit among it.
    if (key == OrderEntry::CustomerKey::Code) A32->setValue(OrderEntry::creditLimit(*customer));
    if (key != OrderEntry::CustomerKey::Cnpj && key != OrderEntry::CustomerKey::Cpf) A22->setFocus();
    return true;
}

void Pedido::kindLeft()
{
    // The name box offers suppliers for a purchase order, customers otherwise.
    TypeAhead::refresh(A1);
}

void Pedido::quickInsertClicked()
{
    // The new customer gets the boxes of the header, without CEP, CPF, seller and
    // credit limit; a CNPJ box left blank is not written.
    CustomerRow row;
    for (const char *column : {"A1", "A2", "A9", "A11", "A12", "A13", "A4", "A6", "A8", "A25", "A23"})
        row.set(QLatin1String(column), fieldText(QLatin1String(column)));
    row.set(QStringLiteral("A3"), Values::dateText(Clock::today()));
    row.set(QStringLiteral("A26"), QStringLiteral("CLIENTE"));
    row.set(QStringLiteral("A36"), QStringLiteral("Inclusão realizada pelo Pedido."));
    const auto result = quickInsertCustomer(Db::main(), row);
    if (result.outcome == CustomerRecord::QuickInsert::Outcome::EmptyName) A1->setFocus();
}

void Pedido::historyClicked()
{
    const QString name = A1->currentText().trimmed();
    if (name.isEmpty()) {
        Dialogs::warn(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    const OrderEntry::History history = OrderEntry::history(Db::main(), name);
    if (history.lines.isEmpty()) return;  // the grid keeps what it showed
    Grid2->setRowCount(0);
    // The history shows its prices "###,###.00" and ends with the sum of the totals.
    const auto grid = [](Money amount) { return FormatGridMoney(QVariant::fromValue(amount)); };
    for (const OrderEntry::HistoryLine &l : history.lines)
        appendRow(Grid2, {Values::dateText(l.date), l.number, Values::numberText(l.quantity), l.description, grid(l.price),
                          l.payment, grid(l.total)});
    appendRow(Grid2, {{}, {}, {}, {}, {}, {}, grid(history.sum)});
    StripeGrid(Grid2);
}

void Pedido::historyReportClicked()
{
    // The customer's name is a filter value, never part of the report's text.
    ReportRun(QStringLiteral("HISTo"))
        .fromTable(QStringLiteral("PEDIDO_PEDIDO"))
        .where(QStringLiteral("A1"), ReportRun::Op::Equal, A1->currentText().trimmed())
        .orderBy({QStringLiteral("A3"), QStringLiteral("Codigo")})
        .to(ReportDestination::Preview)
        .exec();
}

void Pedido::paymentFormLeft()
{
    const auto form = PaymentForms::find(Db::main(), A15->currentText().trimmed());
    if (!form || form->k5.trimmed().isEmpty()) return;
    X1->setText(Values::dateText(Clock::today().addDays(form->k5.toInt())));
    DD1->setText(QString::number(form->k4.toInt()));
}

void Pedido::numberingModeLeft()
{
    // The mode is shared with quotes and service orders; only the two modes are stored.
    bool stored = false;
    if (!attempt([&] { stored = NumberingMode::write(Db::main(), RD->currentText()); })) return;
    if (!stored) Dialogs::warn(NumberingMode::refusedMessage);
}

void Pedido::dateLeft(QLineEdit *box, bool emptyWhenInvalid)
{
    const QString typed = NormalizeDateText(box->text().trimmed());
    if (Values::parseDate(typed))
        box->setText(typed);
    else if (emptyWhenInvalid)
        box->clear();
    else
        box->setText(Values::dateText(Clock::today()));
}

void Pedido::tabChanged(int tab)
{
    switch (tab) {
    case 1:
        P1->setFocus();
        break;
    case 2:
        A19->setFocus();
        break;
    case 3:
        // The receipts start from the order total, every time the tab is shown.
        X5->setValue(A45->value());
        TLX->setValue(A45->value());
        X1->setFocus();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- lines

void Pedido::productCodeLeft()
{
    IPI->setBlank();
    const QString typed = P2->currentText().trimmed();
    if (typed.isEmpty()) return;
    Db &db = Db::main();
    const auto product = OrderEntry::findProduct(db, typed);
    if (!product) return;
    P2->setEditText(product->code());
    IPI->setText(product->value(QStringLiteral("E15")));
    P3->setEditText(product->description());
    P4->setText(product->unit());
    P5->setText(product->value(QStringLiteral("E30")));
    vdes->setText(product->value(QStringLiteral("E11")));
    C1->setText(product->value(QStringLiteral("E17")));
    // A price beyond what the box holds is told; the box keeps what it had.
    std::optional<Money> price;
    if (!attempt([&] { price = OrderEntry::unitPrice(db, *product, Combo3->currentIndex() + 1, m_markup, purchaseOrder()); }))
        return;
    if (price) P6->setValue(*price);
}

void Pedido::descriptionLeft()
{
    const QString description = P3->currentText().trimmed();
    if (description.isEmpty() || !P2->currentText().trimmed().isEmpty()) return;
    IPI->setBlank();
    Db &db = Db::main();
    try {
        // The same pricing as a typed code.
        if (const auto product = Products::byDescription(db, description)) {
            vdes->setText(product->value(QStringLiteral("E11")));
            IPI->setText(product->value(QStringLiteral("E15")));
            P2->setEditText(product->code());
            P4->setText(product->unit());
            P5->setText(product->value(QStringLiteral("E30")));
            C1->setText(product->value(QStringLiteral("E17")));
            if (const auto price =
                    OrderEntry::unitPrice(db, *product, Combo3->currentIndex() + 1, m_markup, purchaseOrder()))
                P6->setValue(*price);
        }
        // A bundle of that name wins over a product: it is priced in dollars at the
        // rate shown.
        if (const auto bundle = Bundles::load(db, description)) {
            P2->setEditText(QStringLiteral("KIT"));
            P4->setText(QStringLiteral("CONJ"));
            P6->setValue(bundle->value * m_dollarRate.value_or(0), MoneyLayout::Grouped);
        }
    } catch (const DbError &) {
        Dialogs::warn(failed);
    } catch (const MoneyOverflow &e) {
        Dialogs::warn(e.message());
    }
}

void Pedido::addLineClicked()
{
    Db &db = Db::main();
    const QString code = P2->currentText().trimmed();
    if (m_noStockRefused == QStringLiteral("NÃO") && !code.isEmpty())
        if (const auto product = Products::byCode(db, code); product && product->stock() <= 0)
            return Dialogs::warn(QStringLiteral("Atenção produto sem estoque."));
    if (P6->isBlank()) P6->setValue(Money());
    if (P1->isBlank()) {
        P1->setFocus();
        return;
    }
    // A zero quantity or a line without code or description adds nothing.
    const double quantity = P1->number();
    const Money price = P6->value();
    if (quantity == 0 || code.isEmpty() || P3->currentText().trimmed().isEmpty()) return;

    // A line or a products total beyond what the boxes hold is refused with its message.
    Money lineTotal, products;
    if (!attempt([&] {
            lineTotal = OrderEntry::withinBound(price * quantity);
            products = OrderEntry::withinBound(TL->value().plusShown(lineTotal));
        }))
        return;
    if (code == QLatin1String("KIT")) {
        const QList<DocumentLine> lines = Bundles::lines(db, quantity, P3->currentText(), P4->text(), price, false);
        LineGrid::append(Grid1, lines, LineGrid::Amounts::Entered, true, P1->asTyped());
        TotalsBoxes::show(A47, A47->value().plusShown(lines.first().commission));
    } else {
        // The line's commission is the plain amount; the grid and A47 show it to the cent.
        if (!C1->isBlank()) C2->setValue(lineTotal.percent(C1->number()), MoneyLayout::Plain);
        if (C2->isBlank()) C2->setValue(Money(), MoneyLayout::Plain);
        if (IPI->isBlank()) IPI->setValue(Money(), MoneyLayout::Plain);
        LineGrid::append(Grid1,
                         {{quantity, code, P3->currentText(), P4->text(), price, lineTotal, C2->value(), IPI->number(),
                           NSE->text()}},
                         LineGrid::Amounts::Entered, false, P1->asTyped());
        TotalsBoxes::show(A47, A47->value().plusShown(C2->value()));
        StripeGrid(Grid1);
    }
    // Only the line itself counts (a bundle's components add nothing); the document
    // total restarts from the products, and discount, surcharge, IPI and freight
    // apply again as the user passes through their boxes.
    setPieces(m_pieces + quantity);
    for (MoneyEdit *total : {TL, A39, A45}) TotalsBoxes::show(total, products);
    NSE->clear();
    DES->setValue(Money());
    // A code that no product has can be registered at once; a bundle never is.
    if (code != QLatin1String("KIT") && !Products::exists(db, code)
        && Dialogs::yes(QStringLiteral("Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?"))) {
        try {
            Products::quickInsert(db, {code, P3->currentText(), P4->text(), price, Combo2->currentText()});
        } catch (const DbError &) {
            Dialogs::warn(failed);
        }
    }
    P2->setEditText(QString());
    P3->setEditText(QString());
    P4->clear();
    P6->setValue(Money());
    P5->setText(QStringLiteral("0"));
    P1->setBlank();
    for (MoneyEdit *working : {C1, C2, IPI, vdes}) working->setBlank();
    P1->setFocus();
}

void Pedido::discountLeft()
{
    if (DES->isBlank()) DES->setValue(Money());
    const double discount = DES->number();
    const double cap = vdes->number();
    if (cap != 0 && discount > cap) {
        Dialogs::warn(QStringLiteral("O valor máximo de desconto é de: ") + Values::numberText(cap));
        DES->setValue(Money());
        DES->setFocus();
        return;
    }
    if (P1->isBlank() && P3->currentText().trimmed().isEmpty()) return;
    const Money price = P6->value();
    if (!attempt([&] { P6->setValue(price - price.percent(discount), MoneyLayout::Grouped); })) return;
    addLineClicked();
}

void Pedido::lineDoubleClicked(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    if (OrderDocuments::headerExists(Db::main(), OrderDocuments::orders(), NP->text().trimmed()))
        return Dialogs::warn(QStringLiteral(
            "Este Pedido já foi incluido, para poder alterar os produtos do mesmo, clique antes em [Extorno]."));
    const DocumentLine line = LineGrid::line(Grid1, row);
    // The focus goes to the quantity first: entering it clears the price, which the
    // line taken back then fills again.
    P1->setFocus();
    P1->setText(cell(Grid1, row, 0));
    P2->setEditText(line.code);
    P3->setEditText(line.description);
    P4->setText(line.unit);
    P6->setValue(line.price);
    NSE->setText(line.serial);
    // The line leaves the totals; a bundle's component rows stay until removed one by one.
    setPieces(m_pieces - line.quantity);
    // The line and document totals are written "###,###.00" then (",50" below one real).
    for (MoneyEdit *total : {TL, A45})
        total->setValue(total->value().plusShown(-line.total, MoneyLayout::NoLeadingZero), MoneyLayout::NoLeadingZero);
    TotalsBoxes::show(A39, A39->value().plusShown(-line.total));
    TotalsBoxes::show(A47, A47->value().plusShown(-line.commission));
    Grid1->removeRow(row);
}

void Pedido::serialClicked()
{
    if (NSE->text().trimmed().isEmpty()) return;
    for (const QString &sold : OrderEntry::serialSold(Db::main(), NSE->text().trimmed())) Dialogs::info(sold);
}

void Pedido::productNoteClicked()
{
    if (const auto product = Products::byCode(Db::main(), P2->currentText().trimmed()))
        Dialogs::info(product->value(QStringLiteral("E27")));
}

void Pedido::fillLineEntry(const LineEntry &entry)
{
    // The focus moves first: entering the quantity clears the price, which the
    // chosen item then fills.
    switch (entry.focus) {
    case LineEntry::Focus::Quantity: P1->setFocus(); break;
    case LineEntry::Focus::Code: P2->setFocus(); break;
    case LineEntry::Focus::UnitPrice: P6->setFocus(); break;
    case LineEntry::Focus::None: break;
    }
    if (entry.code) P2->setEditText(*entry.code);
    if (entry.description) P3->setEditText(*entry.description);
    if (entry.quantity) P1->setText(Values::numberText(*entry.quantity));
    if (entry.unit) P4->setText(*entry.unit);
    if (entry.unitPrice) P6->setText(entry.unitPrice->format());
}

// ---------------------------------------------------------------- totals

void Pedido::ipiEntered()
{
    // Every visit recomputes the IPI from the lines.
    // The box selects its whole amount as it takes the focus.
    attempt([this] { TotalsBoxes::show(IP, DocumentTotals::ipi(gridLines())); });
}

void Pedido::discountKindLeft()
{
    const QString kind = Combo4->currentText();
    if (kind != QLatin1String("PORCENTAGEM") && kind != QLatin1String("REAIS")) return;
    A41->setEnabled(kind == QLatin1String("PORCENTAGEM"));
    A42->setEnabled(kind == QLatin1String("REAIS"));
}

void Pedido::totalLeft(MoneyEdit *box)
{
    if (box->isBlank()) box->setValue(Money());
    // A total beyond what a box holds is told, and the boxes keep what they had.
    attempt([this, box] { rebuildTotal(box); });
}

void Pedido::rebuildTotal(MoneyEdit *box)
{
    const Money products = A39->value(), ipi = IP->value(), discount = A42->value();
    // The total is rebuilt along the boxes' tab order, each from the parts before it,
    // so passing a box again never counts its amount twice.
    if (box == IP) {
        TotalsBoxes::show(A45, DocumentTotals::total(products, Money(), ipi));
        if (A41->isEnabled()) A41->setFocus();
    } else if (box == A41) {
        if (Combo4->currentText() != QLatin1String("PORCENTAGEM")) return;
        const auto discounted = DocumentTotals::discount(products, A41->number(), ipi);
        TotalsBoxes::show(A42, discounted.discount);
        TotalsBoxes::show(A45, discounted.total);
    } else if (box == A42) {
        if (Combo4->currentText() != QLatin1String("REAIS")) return;
        TotalsBoxes::show(A45, DocumentTotals::total(products, discount, ipi));
    } else if (box == A43) {
        if (const auto surcharged = DocumentTotals::surcharge(products, A43->number(), discount, ipi)) {
            TotalsBoxes::show(A44, surcharged->surcharge);
            TotalsBoxes::show(A45, surcharged->total);
        }
    } else if (box == A10) {
        const Money freight = A10->value();
        if (freight.isZero()) return;
        const Money surcharge = DocumentTotals::surchargeOf(products, A43->number());
        TotalsBoxes::show(A45, DocumentTotals::total(products, discount, ipi, surcharge, freight));
    } else if (box == A46) {
        // A zero percentage in any written form keeps the summed line commissions.
        if (const auto commission = DocumentTotals::commission(A45->value(), A46->number()))
            TotalsBoxes::show(A47, *commission);
    }
}

// ---------------------------------------------------------------- receipts

void Pedido::addReceiptClicked()
{
    // Nothing is checked here: the save refuses a receipt without a due date and an
    // amount. An empty value is a receipt of 0,00.
    appendRow(Grid10, {X1->text(), X2->currentText(), X3->text() + QStringLiteral("/") + NP->text(), X4->text(),
                       X5->value().format()});
    StripeGrid(Grid10);
    refreshReceiptsTotal();
    X1->setFocus();
}

void Pedido::receiptDoubleClicked(int row)
{
    if (row < 0 || row >= Grid10->rowCount()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja apagar este lançamento?"))) return;
    // The receipt goes back into the boxes, to be corrected and added again.
    X1->setText(cell(Grid10, row, 0));
    X2->setEditText(cell(Grid10, row, 1));
    X3->setText(cell(Grid10, row, 2));
    X4->setText(cell(Grid10, row, 3));
    X5->setText(cell(Grid10, row, 4));
    Grid10->removeRow(row);
    refreshReceiptsTotal();
    X1->setFocus();
}

void Pedido::refreshReceiptsTotal()
{
    // TLX2 is always the sum of the receipts as the grid shows them, also after a
    // cell is edited by hand (a cell that is no amount counts nothing).
    Money total;
    for (int r = 0; r < Grid10->rowCount(); ++r) total += Money::parse(cell(Grid10, r, 4)).value_or(Money());
    TLX2->setValue(total);
}

void Pedido::instalmentsClicked()
{
    // The automatic instalments replace the receipts planned so far.
    Grid10->setRowCount(0);
    TLX2->setValue(Money());
    if (DD1->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Digite o número de parcelas antes."));
        DD1->setFocus();
        return;
    }
    const int count = DD1->text().trimmed().toInt();
    if (!Values::parseDate(X1->text())) X1->setText(Values::dateText(Clock::today()));
    const QDate firstDue = *Values::parseDate(X1->text());
    QList<ReceiptRow> rows;
    if (!attempt([&] {
            rows = OrderEntry::instalments(firstDue, count, DD2->value(), TLX->value(),
                                           {{}, X2->currentText(), X3->text(), X4->text(), {}}, NP->text());
        }))
        return;
    for (const ReceiptRow &row : rows)
        appendRow(Grid10, {Values::dateText(row.due), row.type, row.document, row.postTo, row.value.value_or(Money()).format()});
    refreshReceiptsTotal();
    // The next due date follows the last instalment, so a further run goes on from there.
    if (count > 0) X1->setText(Values::dateText(firstDue.addDays(30 * count)));
}
