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
#include "orders/Consignments.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "products/LineEntry.h"
#include "quotes/Bundles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString failed = QStringLiteral("Operação não realizada.");
const QString blockedMessage = QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar.");

Money moneyOf(const QString &text) { return Money::parse(text).value_or(Money()); }

double numberOf(const QString &text) { return Values::parseNumber(text).value_or(0); }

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
    if (found.registered) D12->setText(found.markup ? Values::numberText(*found.markup) : QString());
    for (auto it = found.fields.begin(); it != found.fields.end(); ++it) setFieldText(it.key(), it.value());
    if (!found.note.isEmpty()) Dialogs::info(found.note);
    if (!name.isEmpty()) {
        SL->setText(found.openReceivables.format());
        if (found.overCredit)
            Dialogs::warn(QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
    }
    if (found.commissionPercent) A46->setText(*found.commissionPercent);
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
        if (const auto percent = OrderEntry::sellerCommission(Db::main(), A18->currentText())) A46->setText(*percent);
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
    const QList<OrderEntry::HistoryLine> lines = OrderEntry::history(Db::main(), name);
    if (lines.isEmpty()) return;  // the grid keeps what it showed
    Grid2->setRowCount(0);
    for (const OrderEntry::HistoryLine &l : lines)
        appendRow(Grid2, {l.date, l.number, l.quantity, l.description, l.price, l.payment, l.total});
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
        X5->setText(A45->text());
        TLX->setText(moneyOf(A45->text()).format());
        X1->setFocus();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- lines

void Pedido::productCodeLeft()
{
    IPI->clear();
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
    const std::optional<double> markup =
        D12->text().isEmpty() ? std::nullopt : std::optional<double>(numberOf(D12->text()));
    if (const auto price = OrderEntry::unitPrice(db, *product, Combo3->currentIndex() + 1, markup, purchaseOrder()))
        P6->setText(price->format());
}

void Pedido::descriptionLeft()
{
    const QString description = P3->currentText().trimmed();
    if (description.isEmpty() || !P2->currentText().trimmed().isEmpty()) return;
    IPI->clear();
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
            const std::optional<double> markup =
                D12->text().isEmpty() ? std::nullopt : std::optional<double>(numberOf(D12->text()));
            if (const auto price =
                    OrderEntry::unitPrice(db, *product, Combo3->currentIndex() + 1, markup, purchaseOrder()))
                P6->setText(price->format());
        }
        // A bundle of that name wins over a product: it is priced in dollars at the
        // rate shown.
        if (const auto bundle = Bundles::load(db, description)) {
            P2->setEditText(QStringLiteral("KIT"));
            P4->setText(QStringLiteral("CONJ"));
            P6->setText((bundle->value * numberOf(DR->text())).format());
        }
    } catch (const DbError &) {
        Dialogs::warn(failed);
    }
}

void Pedido::appendLines(const QList<DocumentLine> &lines, bool bundle)
{
    for (int i = 0; i < lines.size(); ++i) {
        const DocumentLine &l = lines[i];
        appendRow(Grid1, {l.quantity, l.code, l.description, l.unit, l.price, l.total, l.commission, l.ipi, l.serial});
        // The components of a bundle carry stock but no money: painted light yellow.
        if (bundle && i > 0)
            for (int c = 0; c < 8; ++c) Grid1->item(Grid1->rowCount() - 1, c)->setBackground(Entry::focusColour());
    }
}

void Pedido::addLineClicked()
{
    Db &db = Db::main();
    const QString code = P2->currentText().trimmed();
    if (m_noStockRefused == QStringLiteral("NÃO") && !code.isEmpty())
        if (const auto product = Products::byCode(db, code); product && product->stock() <= 0)
            return Dialogs::warn(QStringLiteral("Atenção produto sem estoque."));
    if (P6->text().trimmed().isEmpty()) P6->setText(QStringLiteral("0,00"));
    if (P1->text().trimmed().isEmpty()) {
        P1->setFocus();
        return;
    }
    // A zero quantity or a line without code or description adds nothing.
    const auto quantity = Values::parseNumber(P1->text());
    const auto price = Money::parse(P6->text());
    if (!quantity || *quantity == 0 || !price || code.isEmpty() || P3->currentText().trimmed().isEmpty()) return;

    const Money lineTotal = *price * *quantity;
    if (code == QLatin1String("KIT")) {
        const QList<DocumentLine> lines =
            OrderEntry::bundleLines(db, *quantity, P1->text(), P3->currentText(), P4->text(), *price, false);
        appendLines(lines, true);
        A47->setText((moneyOf(A47->text()) + moneyOf(lines.first().commission)).format());
    } else {
        if (!C1->text().trimmed().isEmpty()) C2->setText(lineTotal.percent(numberOf(C1->text())).toText());
        if (C2->text().trimmed().isEmpty()) C2->setText(QStringLiteral("0"));
        if (IPI->text().trimmed().isEmpty()) IPI->setText(QStringLiteral("0"));
        appendLines({{P1->text(), code, P3->currentText(), P4->text(), price->format(), lineTotal.format(),
                      moneyOf(C2->text()).format(), IPI->text(), NSE->text()}},
                    false);
        A47->setText((moneyOf(A47->text()) + moneyOf(C2->text())).format());
        StripeGrid(Grid1);
    }
    // Only the line itself counts (a bundle's components add nothing); the document
    // total restarts from the products, and discount, surcharge, IPI and freight
    // apply again as the user passes through their boxes.
    PC->setText(Values::numberText(numberOf(PC->text()) + *quantity));
    const Money products = moneyOf(TL->text()) + lineTotal;
    TL->setText(products.format());
    A39->setText(products.format());
    A45->setText(products.format());
    NSE->clear();
    DES->setText(QStringLiteral("0,00"));
    // A code that no product has can be registered at once; a bundle never is.
    if (code != QLatin1String("KIT") && !Products::exists(db, code)
        && Dialogs::yes(QStringLiteral("Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?"))) {
        try {
            Products::quickInsert(db, {code, P3->currentText(), P4->text(), *price, Combo2->currentText()});
        } catch (const DbError &) {
            Dialogs::warn(failed);
        }
    }
    P2->setEditText(QString());
    P3->setEditText(QString());
    P4->clear();
    P6->setText(QStringLiteral("0,00"));
    P5->setText(QStringLiteral("0"));
    P1->clear();
    for (QLineEdit *working : {C1, C2, IPI, vdes}) working->clear();
    P1->setFocus();
}

void Pedido::discountLeft()
{
    if (DES->text().trimmed().isEmpty()) DES->setText(QStringLiteral("0"));
    const double discount = numberOf(DES->text());
    const double cap = numberOf(vdes->text());
    if (cap != 0 && discount > cap) {
        Dialogs::warn(QStringLiteral("O valor máximo de desconto é de: ") + vdes->text());
        DES->setText(QStringLiteral("0,00"));
        DES->setFocus();
        return;
    }
    if (P1->text().trimmed().isEmpty() && P3->currentText().trimmed().isEmpty()) return;
    const Money price = moneyOf(P6->text());
    P6->setText((price - price.percent(discount)).format());
    addLineClicked();
}

void Pedido::lineDoubleClicked(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    if (OrderDocuments::headerExists(Db::main(), OrderDocuments::orders(), NP->text().trimmed()))
        return Dialogs::warn(QStringLiteral(
            "Este Pedido já foi incluido, para poder alterar os produtos do mesmo, clique antes em [Extorno]."));
    // The focus goes to the quantity first: entering it clears the price, which the
    // line taken back then fills again.
    P1->setFocus();
    P1->setText(cell(Grid1, row, 0));
    P2->setEditText(cell(Grid1, row, 1));
    P3->setEditText(cell(Grid1, row, 2));
    P4->setText(cell(Grid1, row, 3));
    P6->setText(cell(Grid1, row, 4));
    NSE->setText(cell(Grid1, row, 8));
    // The line leaves the totals; a bundle's component rows stay until removed one by one.
    const Money lineTotal = moneyOf(cell(Grid1, row, 5));
    PC->setText(Values::numberText(numberOf(PC->text()) - numberOf(cell(Grid1, row, 0))));
    TL->setText((moneyOf(TL->text()) - lineTotal).format());
    A39->setText((moneyOf(A39->text()) - lineTotal).format());
    A45->setText((moneyOf(A45->text()) - lineTotal).format());
    A47->setText((moneyOf(A47->text()) - moneyOf(cell(Grid1, row, 6))).format());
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
    IP->setText(Consignments::ipiTotal(gridLines()).format());
    IP->selectAll();
}

void Pedido::discountKindLeft()
{
    const QString kind = Combo4->currentText();
    if (kind != QLatin1String("PORCENTAGEM") && kind != QLatin1String("REAIS")) return;
    A41->setEnabled(kind == QLatin1String("PORCENTAGEM"));
    A42->setEnabled(kind == QLatin1String("REAIS"));
}

void Pedido::totalLeft(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0,00"));
    // An amount that does not read leaves the boxes as they were.
    const auto amount = [](const QString &text) { return Money::parse(text); };
    const auto rate = [](const QLineEdit *edit) {
        return edit->text().trimmed().isEmpty() ? std::optional<double>(0) : Values::parseNumber(edit->text());
    };
    const auto products = amount(A39->text()), ipi = amount(IP->text()), discount = amount(A42->text());
    // The total is rebuilt along the boxes' tab order, each from the parts before it,
    // so passing a box again never counts its amount twice.
    if (box == IP) {
        if (!products || !ipi) return;
        A45->setText((*products + *ipi).format());
        if (A41->isEnabled()) A41->setFocus();
    } else if (box == A41) {
        const auto percent = rate(A41);
        if (Combo4->currentText() != QLatin1String("PORCENTAGEM") || !products || !ipi || !percent) return;
        const Money off = products->percent(*percent);
        A42->setText(off.format());
        A45->setText((*products - off + *ipi).format());
    } else if (box == A42) {
        if (Combo4->currentText() != QLatin1String("REAIS") || !products || !ipi || !discount) return;
        A45->setText((*products - *discount + *ipi).format());
    } else if (box == A43) {
        const auto percent = rate(A43);
        if (!percent || *percent == 0 || !products || !ipi || !discount) return;
        const Money surcharge = products->percent(*percent);
        A44->setText(surcharge.format());
        A45->setText((*products - *discount + *ipi + surcharge).format());
    } else if (box == A10) {
        const auto freight = amount(A10->text());
        const auto percent = rate(A43);
        if (!freight || freight->isZero() || !percent || !products || !ipi || !discount) return;
        const Money surcharge = *percent == 0 ? Money() : products->percent(*percent);
        A45->setText((*products - *discount + *ipi + surcharge + *freight).format());
    } else if (box == A46) {
        // A zero percentage in any written form keeps the summed line commissions.
        const auto percent = rate(A46);
        const auto total = amount(A45->text());
        if (!percent || *percent == 0 || !total) return;
        A47->setText(total->percent(*percent).format());
    }
}

// ---------------------------------------------------------------- receipts

void Pedido::addReceiptClicked()
{
    // Nothing is checked here: the save refuses a receipt without a due date and an
    // amount. An empty value is a receipt of 0,00.
    const auto value = Money::parse(X5->text());
    appendRow(Grid10, {X1->text(), X2->currentText(), X3->text() + QStringLiteral("/") + NP->text(), X4->text(),
                       value ? value->format() : X5->text()});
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
    // cell is edited by hand.
    Money total;
    for (int r = 0; r < Grid10->rowCount(); ++r) total += moneyOf(cell(Grid10, r, 4));
    TLX2->setText(total.format());
}

void Pedido::instalmentsClicked()
{
    // The automatic instalments replace the receipts planned so far.
    Grid10->setRowCount(0);
    TLX2->setText(QStringLiteral("0,00"));
    if (DD1->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Digite o número de parcelas antes."));
        DD1->setFocus();
        return;
    }
    const int count = DD1->text().trimmed().toInt();
    if (!Values::parseDate(X1->text())) X1->setText(Values::dateText(Clock::today()));
    const QDate firstDue = *Values::parseDate(X1->text());
    for (const ReceiptRow &row : OrderEntry::instalments(firstDue, count, moneyOf(DD2->text()), moneyOf(TLX->text()),
                                                         {{}, X2->currentText(), X3->text(), X4->text(), {}}, NP->text()))
        appendRow(Grid10, {row.due, row.type, row.document, row.postTo, row.value});
    refreshReceiptsTotal();
    // The next due date follows the last instalment, so a further run goes on from there.
    if (count > 0) X1->setText(Values::dateText(firstDue.addDays(30 * count)));
}
