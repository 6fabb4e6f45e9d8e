/*
 * Follows a bill from open to settled and back. The bxx form settles, changes and deletes a bill,
 * BX reverses a settlement, and the searches BUSCON and CONBX open these forms on a chosen bill.
 * Settling works out interest from a daily rate and the days late, can post to bank and cash, and
 * stores a new open bill for the rest when less is paid than owed. Each form needs its control
 * number before it is shown, and answers must be queued before the click that asks for them.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "ledgers/BUSCON.h"
#include "ledgers/BX.h"
#include "ledgers/BankAccounts.h"
#include "ledgers/CONBX.h"
#include "ledgers/Settlement.h"
#include "ledgers/bxx.h"

#include <QLabel>
#include <QPushButton>

namespace {
class SettlementTest : public LedgerTest {
protected:
    void TearDown() override
    {
        Screens::clear();
        LedgerTest::TearDown();
    }
    // Forms take the account by its number, 777-1, while bank lines refer to it by its code, 0001.
    void addAccount()
    {
        BankAccount account;
        account.code = QStringLiteral("0001");
        account.texts = {{QStringLiteral("B3"), QStringLiteral("LOJA")}, {QStringLiteral("B4"), QStringLiteral("777-1")},
                         {QStringLiteral("B6"), QStringLiteral("BANCO")}};
        BankAccounts::save(db(), account, QStringLiteral("x"));
    }
    // Fills the fields that a rest must inherit and a change must keep, so that a lost one shows
    // up in the tests.
    QString receivableOf100(const QDate &due = QDate(2025, 3, 15))
    {
        return addBill(BillKind::Receivable, 100, due, [](Bill &b) {
            b.document = QStringLiteral("D-1");
            b.phone = QStringLiteral("5555");
            b.group = QStringLiteral("RECEITAS");
            b.costCentre = QStringLiteral("Serviços");
            b.type = QStringLiteral("BOLETO");
        });
    }
};

TEST_F(SettlementTest, InterestIsChargedOnceOnTheAmountBeforeInterestInWholeCents)
{
    struct Case {
        double base, rate, days, interest, total;
    };
    const Case cases[] = {
        {100, 2, 5, 10, 110},            // 2 % a day over 5 days
        {200, 0.5, 8, 8, 208},           // half a percent a day
        {123.45, 1, 3, 3.70, 127.15},    // 3,7035 rounded to cents
        {100, 1, -3, -3, 97},            // before the due date the interest is negative
        {100, 2, 0, 0, 100},             // on the due date nothing
    };
    for (const Case &c : cases) {
        // Interest is simple, not compounded: 2 % a day for 5 days on 100,00 gives 10,00, where
        // compounding would give 10,41. The amount to pay is the base plus that interest.
        const Settlement::Interest i = Settlement::applyInterest(reais(c.base), c.rate, c.days);
        EXPECT_EQ(i.interest, reais(c.interest)) << c.base << " " << c.days;
        EXPECT_EQ(i.paid, reais(c.total)) << c.base << " " << c.days;
        // One base gives one interest, however often it is computed.
        const Settlement::Interest again = Settlement::applyInterest(reais(c.base), c.rate, c.days);
        EXPECT_EQ(again.paid, i.paid);
    }
    // Counts from the due date to the current day, so 18 March seen from 15 March is negative.
    EXPECT_EQ(Settlement::lateDays(QDate(2025, 3, 18), today()), -3);
    // A payment equal to the amount gives no excess at all, rather than an excess of zero.
    EXPECT_FALSE(Settlement::excess(reais(100), reais(100)));
    EXPECT_EQ(*Settlement::excess(reais(120), reais(100)), reais(20));
}

TEST_F(SettlementTest, FormShowsTheBillWithItsDaysLateAndComputesInterest)
{
    const QString code = receivableOf100(QDate(2025, 3, 10));
    bxx form;
    form.setControlNumber(code);
    form.show();
    EXPECT_EQ(form.D5->value(), reais(100));
    // The amount to pay starts as the full amount of the bill.
    EXPECT_EQ(form.VP->value(), reais(100));
    EXPECT_EQ(form.G1->text(), QStringLiteral("5"));
    EXPECT_EQ(form.TT->text(), QStringLiteral("CONTA A RECEBER EM ABERTO."));
    type(form.G2, QStringLiteral("2"));
    // 100,00 at 2 % for the 5 days since 10 March.
    EXPECT_EQ(form.G3->value(), reais(10));
    EXPECT_EQ(form.VP->value(), reais(110));
    // The computed amounts show laid out as every amount does (not "10" and "110").
    EXPECT_EQ(form.G3->text(), QStringLiteral("10,00"));
    EXPECT_EQ(form.VP->text(), QStringLiteral("110,00"));
    leave(form.G2);  // leaving the rate again charges no interest on interest
    EXPECT_EQ(form.G3->value(), reais(10));
    EXPECT_EQ(form.VP->value(), reais(110));
    // Paying above the amount shows the excess as interest.
    type(form.VP, QStringLiteral("120"));
    // 120,00 paid on 100,00 owed: the difference replaces the 10,00 worked out from the rate.
    EXPECT_EQ(form.G3->value(), reais(20));
    // The excess is the one the interest box shows, and it is stored so; the
    // payment is held as its box shows it.
    type(form.VP, QStringLiteral("100,005"));
    // Half a cent rounds up, and the excess is taken from the rounded payment: 100,01 less 100,00
    // is 0,01.
    EXPECT_EQ(form.VP->text(), QStringLiteral("100,01"));
    EXPECT_EQ(form.G3->text(), QStringLiteral("0,01"));
    EXPECT_EQ(form.G3->value(), reais(0.01));
    Forms::get<BUSCON>();
    // No bank account is entered, so the cash question is the only one to answer before the
    // success message.
    yes();
    ok();
    form.SSCommand4->click();
    const Bill settled = bill(code);
    EXPECT_EQ(*settled.interest, reais(0.01));
    EXPECT_EQ(*settled.paid, reais(100.01));
}

TEST_F(SettlementTest, PartialReceiptSettlesTheBillReopensTheRestAndPostsToBankAndCash)
{
    addAccount();
    const QString code = receivableOf100(QDate(2025, 3, 20));
    Forms::get<BUSCON>();
    bxx form;
    form.setControlNumber(code);
    form.show();
    type(form.VP, QStringLiteral("60"));
    type(form.BA, QStringLiteral("777-1"));
    form.DVP->setText(QStringLiteral("REC-9"));
    // Two questions, bank and then cash, followed by two notices: the settlement and the new bill
    // for the rest.
    yes(2);
    ok(2);
    form.SSCommand4->click();
    expectMessages({QStringLiteral("Confirma movimento no banco?"), QStringLiteral("Deseja creditar o caixa?"),
                    QStringLiteral("Conta baixada com sucesso."),
                    QStringLiteral("Atenção está conta teve relançamento automático, pois o valor recebido foi menor "
                                   "que o valor devido.")});

    const Bill settled = bill(code);
    EXPECT_EQ(settled.status, BillStatus::Settled);
    // The settled bill keeps its full amount beside the 60,00 paid; the missing 40,00 lives on in
    // the new bill alone.
    EXPECT_EQ(*settled.amount, reais(100));
    EXPECT_EQ(*settled.paid, reais(60));
    EXPECT_EQ(settled.paymentDocument, QStringLiteral("REC-9"));
    // Settled on 15 March, five days ahead of the due date.
    EXPECT_EQ(*settled.lateDays, -5);
    EXPECT_EQ(settled.settledOn, today());

    const Bill rest = bill(QStringLiteral("000002"));
    EXPECT_TRUE(rest.isOpen());
    EXPECT_EQ(*rest.amount, reais(40));
    // The rest keeps the original due date instead of starting a new term.
    EXPECT_EQ(rest.due, QDate(2025, 3, 20));
    EXPECT_EQ(rest.document, QStringLiteral("D-1"));
    EXPECT_EQ(rest.counterpart, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(rest.phone, QStringLiteral("5555"));
    EXPECT_EQ(rest.group, QStringLiteral("RECEITAS"));
    // No payment is recorded on the rest, which differs from a payment of zero.
    EXPECT_FALSE(rest.paid);

    const BankLine bank = BankLines::select(db(), {}, {}, {}).first();
    EXPECT_TRUE(bank.isCredit());
    // Money received counts as cleared at once and is dated the day of settlement, although the
    // bill was due on 20 March.
    EXPECT_EQ(bank.cleared, QStringLiteral("OK"));
    EXPECT_EQ(bank.dueDate, today());
    EXPECT_EQ(bank.account, QStringLiteral("0001"));
    EXPECT_EQ(*bank.amount, reais(60));
    const CashLine cash = CashBook::select(db()).first();
    EXPECT_TRUE(cash.isCredit());
    // The cash line carries the bill's history with this mark added, trailing space included.
    EXPECT_EQ(cash.history, QStringLiteral("MENSALIDADE (*) "));
    EXPECT_EQ(*cash.amount, reais(60));
}

TEST_F(SettlementTest, PaymentThroughABankWaitsForTheBankOnItsDueDate)
{
    addAccount();
    const QString code = addBill(BillKind::Payable, 100, QDate(2025, 3, 25));
    bxx form;
    form.setControlNumber(code);
    form.show();
    type(form.BA, QStringLiteral("777-1"));
    // Yes to the bank posting, No to the cash posting, Ok for the success message.
    yes();
    no();
    ok();
    form.SSCommand4->click();
    EXPECT_EQ(dialogs->messages().at(1), QStringLiteral("Deseja debitar o caixa?"));
    const BankLine bank = BankLines::select(db(), {}, {}, {}).first();
    EXPECT_TRUE(bank.isDebit());
    // Unlike a receipt, a payment through the bank keeps the bill's due date and stays uncleared.
    EXPECT_EQ(bank.dueDate, QDate(2025, 3, 25));
    EXPECT_EQ(bank.cleared, QString());
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);  // paid in full: no rest
}

TEST_F(SettlementTest, ChangeKeepsASettledBillSettledAndDeleteLeavesItsPostings)
{
    const QString code = receivableOf100();
    Transaction tx;
    // Settles the bill directly in the table, so no form makes postings for it; without a WHERE it
    // relies on this being the only bill. The cash line is added by hand below.
    db().execute(QStringLiteral("UPDATE Contas_CADA SET BX='F', VP=100"));
    tx.commit();
    addCash(CashKind::Credit, 100);
    {
        // This form is gone at the end of the block, so the later one loads the changed row
        // afresh.
        bxx form;
        form.setControlNumber(code);
        form.show();
        form.D4->setText(QStringLiteral("D-2"));
        form.OB->setText(QStringLiteral("obs"));
        ok();
        form.SSCommand1->click();
    }
    Bill changed = bill(code);
    EXPECT_EQ(changed.document, QStringLiteral("D-2"));
    EXPECT_EQ(changed.notes, QStringLiteral("obs"));
    EXPECT_EQ(changed.status, BillStatus::Settled);
    // Phone and group were not touched on the form, and saving must not blank them.
    EXPECT_EQ(changed.phone, QStringLiteral("5555"));
    EXPECT_EQ(changed.group, QStringLiteral("RECEITAS"));

    bxx form;
    form.setControlNumber(code);
    form.show();
    yes();
    ok();
    form.SSCommand3->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 0);
    // Deleting the bill does not take back the cash line.
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
}

TEST_F(SettlementTest, UnknownControlNumberLeavesNothingToSettleOrDelete)
{
    bxx form;
    form.setControlNumber(QStringLiteral("000099"));
    form.show();
    // Only an Ok is queued: settling stops at the first required field, before any question.
    ok();
    form.SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Operação], não pode ficar em branco."));
    // Deleting asks for confirmation first and only then reports that there is nothing to delete.
    yes();
    ok();
    form.SSCommand3->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não há lançamento para apagar."));
}

TEST_F(SettlementTest, SettlementRefreshesTheOpenBillSearch)
{
    const QString code = receivableOf100();
    addBill(BillKind::Receivable, 30);
    BUSCON *search = Forms::get<BUSCON>();
    type(search->A26, QStringLiteral("CONTAS A RECEBER"));
    search->Command1->click();
    ASSERT_EQ(search->Grid1->rowCount(), 2);
    bxx form;
    form.setControlNumber(code);
    form.show();
    // Declines the cash posting; the bill is settled all the same.
    no();
    ok();
    form.SSCommand4->click();
    // The search button is not pressed again, so the settlement itself must have removed the
    // 100,00 bill from the grid and brought the total down from 130,00.
    EXPECT_EQ(column(search->Grid1, 2), QStringList{QStringLiteral("30,00")});
    EXPECT_EQ(search->D11->text(), QStringLiteral("30,00"));
}

TEST_F(SettlementTest, ReversalReopensTheBillForTheAmountPaidAndLeavesEveryPosting)
{
    const QString code = receivableOf100();
    {
        bxx form;
        form.setControlNumber(code);
        form.show();
        type(form.VP, QStringLiteral("60"));
        yes();
        // One Ok for the settlement and one for the notice about the rest of 40,00.
        ok(2);
        form.SSCommand4->click();
    }
    BX view;
    view.setControlNumber(code);
    view.show();
    EXPECT_EQ(view.VP->value(), reais(60));
    ok();
    view.SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta estornada com sucesso."));
    const Bill reopened = bill(code);
    EXPECT_TRUE(reopened.isOpen());
    // The bill comes back for the 60,00 paid, not for its first 100,00. The rest is still open as
    // bill 000002, so the two together make the 100,00; restoring the full amount would count the
    // 40,00 twice.
    EXPECT_EQ(*reopened.amount, reais(60));
    // The payment is reset to zero, not removed.
    EXPECT_EQ(*reopened.paid, Money());
    EXPECT_EQ(reopened.paymentDocument, QStringLiteral("0"));
    EXPECT_EQ(*bill(QStringLiteral("000002")).amount, reais(40));
    // The credit from the settlement stays and no opposite line is added to balance it.
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
}

TEST_F(SettlementTest, RateTypedOnTheReversalChangesTheReopenedAmount)
{
    // Stored as settled from the start, so the reversal has no postings behind it.
    const QString code = addBill(BillKind::Payable, 200, today(), [](Bill &b) {
        b.status = BillStatus::Settled;
        b.paid = Money::fromCents(20000);
    });
    BX view;
    view.setControlNumber(code);
    view.show();
    type(view.G2, QStringLiteral("10"));
    // The bill is due today, which would give no interest when settling; here the 10 % applies in
    // full to the 200,00.
    EXPECT_EQ(view.G3->value(), reais(20));
    EXPECT_EQ(view.VP->value(), reais(220));
    ok();
    view.SSCommand4->click();
    EXPECT_EQ(*bill(code).amount, reais(220));
}

TEST_F(SettlementTest, InterestIsComputedOnceKeptThroughTheReceiptAndStoredInCents)
{
    const QString code = addBill(BillKind::Receivable, 200, QDate(2025, 3, 7));
    ASSERT_EQ(code, QStringLiteral("000001"));
    FakeReceipt receipt;
    Screens::registerScreen(QStringLiteral("RECIBO"), [&receipt] { return &receipt; });
    Session::current().granted << QStringLiteral("Recibo");
    bxx form;
    form.setControlNumber(code);
    form.show();
    EXPECT_EQ(form.G1->text(), QStringLiteral("8"));
    struct Step {
        QString rate;
        double interest, paid;
    };
    // Each result starts from the 200,00 of the bill and its 8 days late, whatever was shown
    // before: 0,5 % gives 8,00 and 1 % gives 16,00. Building on the 208,00 already shown would
    // give 8,32 the second time.
    const Step steps[] = {{QStringLiteral("0,5"), 8, 208},
                          {QStringLiteral("0,5"), 8, 208},
                          {QStringLiteral("0,5"), 8, 208},
                          {QStringLiteral("1"), 16, 216},
                          {QStringLiteral("0,5"), 8, 208}};
    for (const Step &step : steps) {
        type(form.G2, step.rate);
        EXPECT_EQ(form.G3->value(), reais(step.interest)) << step.rate.toStdString();
        EXPECT_EQ(form.VP->value(), reais(step.paid)) << step.rate.toStdString();
    }

    // The receipt opens and closes again at once; what matters is that the form keeps its rate,
    // interest and total afterwards.
    onModal([](QDialog &) {});
    form.Command1->click();
    // The receipt is for the amount with interest, not for the bill's 200,00.
    EXPECT_EQ(receipt.received.amount, reais(208));
    EXPECT_EQ(form.VP->value(), reais(208));
    EXPECT_EQ(form.G2->value(), reais(0.5));
    EXPECT_EQ(form.G3->value(), reais(8));

    yes();
    ok();
    form.SSCommand4->click();
    expectMessages({QStringLiteral("Deseja creditar o caixa?"), QStringLiteral("Conta baixada com sucesso.")});
    const Bill settled = bill(code);
    EXPECT_EQ(settled.status, BillStatus::Settled);
    EXPECT_EQ(*settled.paid, reais(208));
    EXPECT_EQ(*settled.interest, reais(8));
    EXPECT_EQ(*settled.interestRate, 0.5);
    EXPECT_EQ(*settled.lateDays, 8);
    const QList<CashLine> cash = CashBook::select(db());
    ASSERT_EQ(cash.size(), 1);
    EXPECT_TRUE(cash.first().isCredit());
    EXPECT_EQ(*cash.first().amount, reais(208));

    // Interest is stored in whole cents.
    const QString other = addBill(BillKind::Receivable, 123.45, QDate(2025, 3, 12));
    bxx second;
    second.setControlNumber(other);
    second.show();
    // Three days late at 1 % on 123,45 makes 3,7035, which has to reach the table as 3,70.
    type(second.G2, QStringLiteral("1"));
    no();
    ok();
    second.SSCommand4->click();
    EXPECT_EQ(*bill(other).interest, reais(3.70));
    EXPECT_EQ(*bill(other).paid, reais(127.15));
}

TEST_F(SettlementTest, ASettledBillIsNotSettledAgainButCanStillBeChanged)
{
    addAccount();
    const QString code = addBill(BillKind::Receivable, 200, QDate(2025, 3, 7));
    {
        bxx form;
        form.setControlNumber(code);
        form.show();
        // Eight days at 0,5 % on 200,00 add 8,00, so the bill is settled with 208,00 paid.
        type(form.G2, QStringLiteral("0,5"));
        yes();
        ok();
        form.SSCommand4->click();
    }
    BUSCON *search = Forms::get<BUSCON>();
    // Two ways from the search to the settlement form; the refusal must hold for both.
    const std::function<void()> openers[] = {
        [&] {  // "Ver Todas", then a double-click on the bill
            search->Command6->click();
            // The row is found by looking the code up in column 5, so the test does not depend on
            // the order of the list.
            Q_EMIT search->Grid1->cellDoubleClicked(int(column(search->Grid1, 5).indexOf(code)), 0);
        },
        [&] {  // the control-number box
            // A bare "1" has to reach bill 000001, so the number need not be typed with its zeros.
            search->TEXT1->setText(QStringLiteral("1"));
            search->Command2->click();
        }};
    for (const auto &open : openers) {
        dialogs->clear();
        // Set before the opener runs, because the opener returns only once the form has closed.
        // The cast is unchecked and relies on both openers bringing up bxx.
        onModal([this](QDialog &dialog) {
            auto &form = static_cast<bxx &>(dialog);
            // 100,00 is less than the bill's amount and a bank account is named, so a settlement
            // that went ahead would leave a new bill and a bank line behind. The counts after the
            // loop look for exactly these.
            type(form.VP, QStringLiteral("100"));
            type(form.BA, QStringLiteral("777-1"));
            // The refusal comes before any question, so a single Ok is enough.
            ok();
            form.SSCommand4->click();
        });
        open();
        expectMessages({QStringLiteral("Esta conta já está baixada [Verifique].")});
    }
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);  // no remainder
    // The one line comes from the first settlement.
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 0);
    Bill stored = bill(code);
    EXPECT_EQ(*stored.paid, reais(208));
    EXPECT_EQ(*stored.interest, reais(8));

    onModal([this](QDialog &dialog) {
        auto &form = static_cast<bxx &>(dialog);
        form.D4->setText(QStringLiteral("NF-7"));
        ok();
        form.SSCommand1->click();
    });
    // Opens the settled bill once more by its number, this time to change it: the refusal covers
    // settling, not editing.
    openers[1]();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Alteração realizada com sucesso."));
    stored = bill(code);
    EXPECT_EQ(stored.document, QStringLiteral("NF-7"));
    EXPECT_EQ(stored.status, BillStatus::Settled);
    // The change must leave the recorded payment as it was.
    EXPECT_EQ(*stored.paid, reais(208));
}

TEST_F(SettlementTest, ReversingAnOpenBillIsRefusedAndKeepsItsAmount)
{
    // Takes code 000001, so the bill under test is not the only one in the list.
    addBill(BillKind::Payable, 10);
    const QString code = addBill(BillKind::Receivable, 350);
    ASSERT_EQ(code, QStringLiteral("000002"));
    CONBX search;
    search.Command6->click();
    onModal([this](QDialog &dialog) {
        ok();
        static_cast<BX &>(dialog).SSCommand4->click();
    });
    // This search holds the code in column 7, where BUSCON has it in column 5.
    Q_EMIT search.Grid1->cellDoubleClicked(int(column(search.Grid1, 7).indexOf(code)), 0);
    expectMessages({QStringLiteral("Esta conta não está baixada [Verifique].")});
    const Bill kept = bill(code);
    // A reversal replaces the amount with what was paid. Nothing has been paid on this bill, so
    // carrying on would lose its 350,00.
    EXPECT_EQ(*kept.amount, reais(350));
    EXPECT_EQ(kept.status, BillStatus::Open);
}
} // namespace
