/*
 * Shows one bill for settlement and passes what the user typed to the Settlement functions. The
 * hidden box nn names the bill, and showBill fills the fields from it when the form is shown or nn
 * is changed while it is visible. Leaving the rate or the paid box recomputes interest and payment
 * from a remembered base amount. The buttons then collect the fields through typed(), call the
 * matching Settlement function and, on success, refresh the search form and close the dialog.
 */
#include "ledgers/bxx.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "data/Keys.h"
#include "ledgers/BUSCON.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "ledgers/ReceiptHandOff.h"
#include "ledgers/Settlement.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Blank text gives no value instead of zero, so blank late days are stored as absent and
// interestRateLeft can skip its calculation.
std::optional<double> numberOf(const QString &text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Values::parseNumber(text);
}

// Keeps a blank rate apart from a rate of zero, which value() and number() alone would not show.
std::optional<double> numberOf(const MoneyEdit *box)
{
    if (box->isBlank()) return std::nullopt;
    return box->number();
}

QString alreadySettled() { return QStringLiteral("Esta conta já está baixada [Verifique]."); }

// Acts only when a search form is found; none is opened for the purpose.
void refreshOpenBills()
{
    if (BUSCON *search = Forms::find<BUSCON>()) search->refreshOpenBillList();
}
} // namespace

bxx::bxx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bxx"));
    setWindowTitle(QStringLiteral("Contas"));
    // The controls are created in the order of the rows below. Qt's default tab order follows
    // creation, so moving one of these lines can also move its place in keyboard entry.
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    nn->hide();
    TT = control<QLabel>(this, QStringLiteral("TT"));
    D1 = comboBox(this, QStringLiteral("D1"));
    D2 = dateBox(this, QStringLiteral("D2"));
    D4 = control<QLineEdit>(this, QStringLiteral("D4"));
    D3 = dateBox(this, QStringLiteral("D3"));
    PG = dateBox(this, QStringLiteral("PG"));
    D7 = comboBox(this, QStringLiteral("D7"));
    D5 = moneyBox(this, QStringLiteral("D5"));
    D6 = comboBox(this, QStringLiteral("D6"));
    VP = moneyBox(this, QStringLiteral("VP"));
    D8 = comboBox(this, QStringLiteral("D8"));
    DVP = control<QLineEdit>(this, QStringLiteral("DVP"));
    D9 = control<QLineEdit>(this, QStringLiteral("D9"));
    OB = control<QLineEdit>(this, QStringLiteral("OB"));
    BA = comboBox(this, QStringLiteral("BA"));
    SENHA = control<QLineEdit>(this, QStringLiteral("SENHA"));
    // Hidden, and filled by accountLeft with the code of the chosen account.
    SENHA->hide();
    G1 = control<QLineEdit>(this, QStringLiteral("G1"));
    G2 = moneyBox(this, QStringLiteral("G2"));
    G2->keepDecimals();  // a rate per day
    G3 = moneyBox(this, QStringLiteral("G3"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("&Confirma"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Altera"));
    SSCommand3 = control<QPushButton>(this, QStringLiteral("SSCommand3"), QStringLiteral("A&paga"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral(">Imprimir Recibo"));

    auto *title = new QLabel(QStringLiteral("Baixa"), this);
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("OPERAÇÃO:"), D1);
    form->addRow(QStringLiteral("DATA EMISSÃO:"), D2);
    form->addRow(QStringLiteral("Nº DOC.:"), D4);
    form->addRow(QStringLiteral("DATA VENC.:"), D3);
    form->addRow(QStringLiteral("DT.OPERAÇÃO:"), PG);
    form->addRow(QStringLiteral("TIPO:"), D7);
    form->addRow(QStringLiteral("VALOR:"), D5);
    form->addRow(QStringLiteral("HISTÓRICO:"), D6);
    form->addRow(QStringLiteral("VLR. OPERAÇÃO:"), VP);
    form->addRow(QStringLiteral("PLANO DE CONTA:"), D8);
    form->addRow(QStringLiteral("Nº DOC. / RECIBO:"), DVP);
    form->addRow(QStringLiteral("CLIENTE:"), D9);
    form->addRow(QStringLiteral("OBSERVAÇÕES:"), OB);
    form->addRow(QStringLiteral("LANÇA NA CONTA DO BANCO:"), BA);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand4, SSCommand1, SSCommand3, SSCommand5, Command1}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(TT);
    layout->addLayout(form);
    layout->addLayout(interestRow(this, G1, G2, G3));
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    // The pointer is captured by value because the loop variable is gone by the time the handler
    // runs.
    for (QLineEdit *date : {D2, D3, PG}) onLeave(date, [date] { todayWhenInvalid(date); });
    onLeave(G2, [this] { interestRateLeft(); });
    onLeave(G3, [this] { zeroWhenEmpty(G3); });
    onLeave(VP, [this] { paidLeft(); });
    onLeave(BA, [this] { accountLeft(); });
    connect(SSCommand4, &QPushButton::clicked, this, &bxx::confirmClicked);
    connect(SSCommand1, &QPushButton::clicked, this, &bxx::changeClicked);
    connect(SSCommand3, &QPushButton::clicked, this, &bxx::deleteClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &bxx::receiptClicked);

    // showBill does not write this box, so today stays as the operation date until the user
    // changes it.
    PG->setText(dateText(Clock::today()));
    // The result is not checked: if the lists cannot be read, the form is still built.
    attempt([&] {
        Db &db = Db::main();
        refill(BA, LedgerLists::accountNumbers(db));
        refill(D8, LedgerLists::costCentres(db));
        refill(D6, LedgerLists::historyTexts(db));
        refill(D7, LedgerLists::types(db));
    });
    for (MoneyEdit *box : {G3, G2, VP, D5}) box->setValue(Money());
    CenterForm(this);
}

// A hidden form only takes the number and reads the bill in showEvent. A visible one reads at
// once, even for the same number, and replaces what was typed.
void bxx::setControlNumber(const QString &code)
{
    nn->setText(code);
    if (isVisible()) showBill();
}

// m_readCode starts without a value, which differs from any text, so the first show reads even
// when nn is empty.
void bxx::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Coming back from the receipt keeps what the user computed on the form.
    if (m_readCode != nn->text()) showBill();
}

void bxx::showBill()
{
    // Noted before the lookup, so a bill that is missing or cannot be read is not looked up again
    // at each show.
    m_readCode = nn->text();
    std::optional<Bill> bill;
    if (!attempt([&] { bill = Bills::find(Db::main(), nn->text()); }) || !bill) return;
    DVP->setText(bill->paymentDocument);
    boxes().show(*bill);
    D9->setText(bill->counterpart);
    OB->setText(bill->notes);
    nn->setText(bill->code);
    TT->setText(!bill->isOpen() ? QString()
                : bill->kind == BillKind::Payable ? QStringLiteral("CONTA A PAGAR EM ABERTO.")
                                                  : QStringLiteral("CONTA A RECEBER EM ABERTO."));
    // The payment is offered as the bill's full amount. The two marks below must be taken after
    // this line, and from the box itself, so that later comparisons use the value as the box holds
    // it.
    VP->setValue(D5->value());
    m_paidWritten = VP->optionalValue();
    m_interestBase = VP->value();
    // nn was rewritten with the stored code above. Without noting it again, a difference in the
    // text would make the next show read over the user's entries.
    m_readCode = nn->text();
    G1->setText(QString::number(Settlement::lateDays(bill->due, Clock::today())));
    PG->setFocus();
}

// With a base of 200.00, a rate of 0.1 and 10 days, the form writes 2.00 into G3 and 202.00 into
// VP. The base stays 200.00, so a second pass gives the same figures.
void bxx::interestRateLeft()
{
    zeroWhenEmpty(G2);
    const std::optional<double> days = numberOf(G1->text());
    if (!days) return;
    // Always from the amount before interest, so leaving the rate again changes nothing.
    const Settlement::Interest interest = Settlement::applyInterest(m_interestBase, G2->number(), *days);
    G3->setValue(interest.interest);
    VP->setValue(interest.paid);
    // Marks the new payment as the form's own; otherwise paidLeft would take 202.00 as a typed
    // base and interest would be added to interest.
    m_paidWritten = VP->optionalValue();
}

void bxx::paidLeft()
{
    if (VP->optionalValue() != m_paidWritten) {  // typed by the user: the new amount before interest
        m_interestBase = VP->value();
        m_paidWritten = VP->optionalValue();
    }
    // With 105.00 typed on a bill of 100.00, G3 becomes 5.00. A payment at or below the amount
    // leaves G3 alone, so interest computed on a partial payment is kept.
    if (const std::optional<Money> excess = Settlement::excess(VP->value(), D5->value())) G3->setValue(*excess);
}

// Only the hidden box is filled here; settle looks the code up itself from the account number.
void bxx::accountLeft()
{
    std::optional<QString> code;
    if (attempt([&] { code = LedgerLists::accountCodeOf(Db::main(), BA->currentText()); }) && code) SENHA->setText(*code);
}

// Also serves changeClicked, where Settlement::change takes the bill's own fields and ignores the
// payment date, paid amount and interest.
Bill bxx::typed() const
{
    Bill b;
    b.code = nn->text();
    boxes().read(b);
    b.counterpart = D9->text();
    b.notes = OB->text();
    // A date that cannot be read is replaced by today.
    b.settledOn = dateOr(PG->text(), Clock::today());
    b.paid = VP->value();
    b.paymentDocument = DVP->text();
    b.lateDays = numberOf(G1->text());
    b.interestRate = numberOf(G2);
    b.interest = G3->value();
    return b;
}

bool bxx::requiredFilled()
{
    if (D1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Operação], não pode ficar em branco."));
        D1->setFocus();
        return false;
    }
    if (D6->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Histórico], não pode ficar em branco."));
        D6->setFocus();
        return false;
    }
    return true;
}

void bxx::confirmClicked()
{
    if (!requiredFilled()) return;
    std::optional<Bill> stored;
    if (!attempt([&] { stored = Bills::find(Db::main(), nn->text()); }) || !stored) return;
    // A bill is settled once; a change goes through "&Altera" or the reversal.
    if (stored->status == BillStatus::Settled) {
        Dialogs::show(alreadySettled());
        return;
    }

    // The questions come first: the settlement and its postings are then stored together.
    SettlementInput input;
    // The fields are read once, before the questions, so the kind that chooses the questions is
    // the one that is settled.
    input.bill = typed();
    input.accountNumber = BA->currentText();
    const bool payable = input.bill.kind == BillKind::Payable;
    const bool receivable = input.bill.kind == BillKind::Receivable;
    // A kind that is neither payable nor receivable brings no question, and both posting flags
    // stay false.
    if (!input.accountNumber.isEmpty() && (payable || receivable))
        input.postToBank = Dialogs::yes(QStringLiteral("Confirma movimento no banco?"));
    if (payable) input.postToCash = Dialogs::yes(QStringLiteral("Deseja debitar o caixa?"));
    else if (receivable) input.postToCash = Dialogs::yes(QStringLiteral("Deseja creditar o caixa?"));

    Settlement::Outcome outcome;
    if (!attempt([&] { outcome = Settlement::settle(Db::main(), input); })) return;
    if (!outcome.found) return;
    if (outcome.alreadySettled) {  // settled on another workstation since the check above
        Dialogs::show(alreadySettled());
        return;
    }
    Dialogs::show(QStringLiteral("Conta baixada com sucesso."));
    if (outcome.remainder) {
        // nn now names the new bill while m_readCode still holds the old one, so showing the form
        // again reads the remainder.
        nn->setText(outcome.remainder->code);
        Dialogs::show(payable ? QStringLiteral("Atenção está conta teve relançamento automático, pois o valor pago foi "
                                               "menor que o valor registrado.")
                              : QStringLiteral("Atenção está conta teve relançamento automático, pois o valor recebido "
                                               "foi menor que o valor devido."));
    }
    refreshOpenBills();
    accept();
}

void bxx::changeClicked()
{
    if (!requiredFilled()) return;
    bool changed = false;
    // A failed write or a bill no longer stored leaves the form open with its entries.
    if (!attempt([&] { changed = Settlement::change(Db::main(), typed()); }) || !changed) return;
    Dialogs::show(QStringLiteral("Alteração realizada com sucesso."));
    refreshOpenBills();
    accept();
}

void bxx::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar está conta?"))) return;
    // An empty operation is taken to mean that no bill is on the form, so the dialog closes
    // without a delete.
    if (D1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Não há lançamento para apagar."));
        reject();
        return;
    }
    bool removed = false;
    if (!attempt([&] { removed = Settlement::remove(Db::main(), nn->text()); }) || !removed) return;
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    refreshOpenBills();
    accept();
}

void bxx::receiptClicked()
{
    // The receipt is made from the boxes, not from the stored bill, so it can be shown before the
    // settlement and includes interest just computed. A blank VP hands over no amount.
    ReceiptData receipt;
    receipt.amount = VP->optionalValue();
    receipt.payer = D9->text();
    receipt.reference = D6->currentText() + QLatin1Char(' ') + DVP->text();
    receipt.number = DVP->text();
    ReceiptHandOff::show(receipt);
}
