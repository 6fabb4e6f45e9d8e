/*
 * Shows a bill with its payment and reverses the settlement. The caller sets the control number
 * before showing the dialog; it is kept in the hidden box nn, from which showEvent loads the bill
 * and reverseClicked picks the one to reverse. Leaving the paid amount or the interest rate
 * recalculates the amounts that depend on it. Of the values on the form, only the control number
 * and the paid amount in VP are passed on to the reversal.
 */
#include "ledgers/BX.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "customers/CustomerRecord.h"
#include "ledgers/BUSCON.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "ledgers/Settlement.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

BX::BX(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BX"));
    setWindowTitle(QStringLiteral("Contas"));
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    nn->hide();
    D1 = comboBox(this, QStringLiteral("D1"), {BillKind::Payable, BillKind::Receivable});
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
    D9 = comboBox(this, QStringLiteral("D9"));
    OB = control<QLineEdit>(this, QStringLiteral("OB"));
    G1 = control<QLineEdit>(this, QStringLiteral("G1"));
    G2 = moneyBox(this, QStringLiteral("G2"));
    G2->keepDecimals();  // a rate per day
    G3 = moneyBox(this, QStringLiteral("G3"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("&Estornar"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("OPERAÇÃO:"), D1);
    form->addRow(QStringLiteral("DATA EMISSÃO:"), D2);
    form->addRow(QStringLiteral("Nº DOC.:"), D4);
    form->addRow(QStringLiteral("DATA VENC.:"), D3);
    form->addRow(QStringLiteral("DT.BAIXA:"), PG);
    form->addRow(QStringLiteral("TIPO:"), D7);
    form->addRow(QStringLiteral("VALOR:"), D5);
    form->addRow(QStringLiteral("HISTÓRICO:"), D6);
    form->addRow(QStringLiteral("VLR. OPERAÇÃO:"), VP);
    form->addRow(QStringLiteral("PLANO DE CONTA:"), D8);
    form->addRow(QStringLiteral("Nº DOC:"), DVP);
    form->addRow(QStringLiteral("CLIENTE:"), D9);
    form->addRow(QStringLiteral("OBSERVAÇÕES:"), OB);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SSCommand4);
    buttons->addWidget(SSCommand5);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Baixa"), this));
    layout->addLayout(form);
    layout->addLayout(interestRow(this, G1, G2, G3));
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    // The pointer is captured by value, because the loop variable no longer exists when the box is
    // left.
    for (QLineEdit *date : {D2, D3, PG}) onLeave(date, [date] { todayWhenInvalid(date); });
    for (MoneyEdit *money : {D5, G3}) onLeave(money, [money] { zeroWhenEmpty(money); });
    onLeave(VP, [this] { paidLeft(); });
    onLeave(G2, [this] { interestRateLeft(); });
    connect(SSCommand4, &QPushButton::clicked, this, &BX::reverseClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &BX::backClicked);

    PG->setText(dateText(Clock::today()));
    TypeAhead::attach(D9, CustomerRecord::names());
    // The three lists share one attempt: if one cannot be read, those after it stay empty and the
    // form still opens.
    attempt([&] {
        Db &db = Db::main();
        refill(D8, LedgerLists::accountPlanNames(db));
        refill(D6, LedgerLists::historyTexts(db));
        refill(D7, LedgerLists::types(db));
    });
    for (MoneyEdit *box : {G3, G2, VP, D5}) box->setValue(Money());
    CenterForm(this);
}

// Has to be called before the dialog is shown; setting the number alone does not load a bill.
void BX::setControlNumber(const QString &code) { nn->setText(code); }

// Loading waits for the show event because the number arrives after construction. Each such event
// reads the bill again, so values typed in the meantime give way to the stored ones.
void BX::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showBill();
}

void BX::showBill()
{
    std::optional<Bill> bill;
    // attempt runs first, so bill is tested after the lookup had its chance to fill it. A failed
    // query and an unknown number both leave the fields as they are.
    if (!attempt([&] { bill = Bills::find(Db::main(), nn->text()); }) || !bill) return;
    PG->setText(dateText(bill->settledOn));
    boxes().show(*bill);
    D9->setEditText(bill->counterpart);
    VP->setValue(bill->paid);
    DVP->setText(bill->paymentDocument);
    OB->setText(bill->notes);
    // From here on nn holds the code as stored, whatever form it was handed over in, and the
    // reversal uses that one.
    nn->setText(bill->code);
    PG->setFocus();
}

void BX::paidLeft()
{
    zeroWhenEmpty(VP);
    // Compares the paid amount with the bill amount. When no excess is reported, G3 keeps the
    // interest it already had instead of dropping to zero.
    if (const std::optional<Money> excess = Settlement::excess(VP->value(), D5->value())) G3->setValue(*excess);
}

// The interest is worked out from the bill amount in D5, not from what VP held. Leaving G2 twice
// with the same rate therefore gives the same result and does not add interest to interest. A paid
// amount typed by hand is replaced.
void BX::interestRateLeft()
{
    zeroWhenEmpty(G2);
    const Settlement::Interest interest = Settlement::reversalInterest(D5->value(), G2->number());
    G3->setValue(interest.interest);
    VP->setValue(interest.paid);
}

// Passes the present content of VP, so an edited or recalculated paid amount is what the reversal
// receives.
void BX::reverseClicked()
{
    Settlement::Reversal result = Settlement::Reversal::NotFound;
    // On a failure the dialog stays open with its values, so that the reversal can be tried again.
    if (!attempt([&] { result = Settlement::reverse(Db::main(), nn->text(), VP->value()); })) return;
    switch (result) {
    case Settlement::Reversal::NotSettled:
        // Only what was settled is reversed: an open bill keeps its amount.
        Dialogs::show(QStringLiteral("Esta conta não está baixada [Verifique]."));
        // Returns instead of breaking, so that the dialog stays open; the other two outcomes go on
        // to accept.
        return;
    case Settlement::Reversal::Reversed:
        Dialogs::show(QStringLiteral("Conta estornada com sucesso."));
        break;
    case Settlement::Reversal::NotFound:
        break;
    }
    accept();
}

void BX::backClicked()
{
    // The search form may not be open, hence the test. Its control number is emptied on this way
    // out, while reverseClicked leaves it in place.
    if (BUSCON *search = Forms::find<BUSCON>()) search->clearControlNumber();
    reject();
}
