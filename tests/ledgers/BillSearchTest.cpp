/*
 * Checks the two bill searches: BUSCON, used here for open bills, and CONBX, used for settled
 * ones, along with the dialogs they open on a single bill. Each test stores bills that differ in
 * kind, status, date or amount, runs a search and compares grid, count and totals, so a wrong
 * filter shows up as an extra or missing amount. BUSCON comes from Forms, while CONBX is built as
 * a local object in the tests that need it. Handlers for modal dialogs must be set before the
 * click that opens them.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "ledgers/BUSCON.h"
#include "ledgers/BX.h"
#include "ledgers/BillSearch.h"
#include "ledgers/CONBX.h"
#include "ledgers/bxx.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The amounts in a test are mostly distinct, so the grid's amount column or the total tells which
// bills a search took.
class BillSearchTest : public LedgerTest {
protected:
    BUSCON *search = nullptr;
    void SetUp() override
    {
        LedgerTest::SetUp();
        search = Forms::get<BUSCON>();
    }
    // Stores a bill already settled and returns what addBill gives. The lambda captures the
    // parameters by reference, so addBill has to run it before this method returns. Amount and
    // paid are separate so that a test can tell the two totals apart.
    QString settled(const QString &kind, double amount, double paid, const QDate &due, const QDate &on)
    {
        return addBill(kind, amount, due, [&](Bill &b) {
            b.status = BillStatus::Settled;
            b.paid = reais(paid);
            b.settledOn = on;
        });
    }
};

TEST_F(BillSearchTest, PeriodSearchListsOpenBillsOfTheKindWithCountAndTotal)
{
    // A new form lists nothing until a search is run.
    EXPECT_EQ(search->Grid1->rowCount(), 0);
    addBill(BillKind::Payable, 10);
    addBill(BillKind::Payable, 20, today().addDays(7), [](Bill &b) { b.costCentre = QStringLiteral("Luz"); });
    addBill(BillKind::Payable, 40, today().addDays(8));
    addBill(BillKind::Receivable, 80);
    addBill(BillKind::Payable, 160, today(), [](Bill &b) { b.status = BillStatus::Settled; });

    search->Command1->click();
    // The form starts with a period that covers only today, so the bills due in 7 and 8 days stay
    // out, as do the receivable and the settled one.
    EXPECT_EQ(column(search->Grid1, 2), QStringList{QStringLiteral("10,00")});
    EXPECT_EQ(search->NN->text(), QStringLiteral("1"));

    search->Combo2->setEditText(QStringLiteral("07 DIAS"));
    // Leaving the box sets the end date to today plus 7 days, 22/03/2025, and searches again
    // without a click. The end date is included: the bill of 20 due that day is listed, the one of
    // 40 due a day later is not.
    leave(search->Combo2);
    EXPECT_EQ(search->A3->text(), QStringLiteral("22/03/2025"));
    EXPECT_EQ(column(search->Grid1, 2), (QStringList{QStringLiteral("10,00"), QStringLiteral("20,00")}));
    EXPECT_EQ(column(search->Grid1, 7).last(), QStringLiteral("Luz"));
    EXPECT_EQ(search->D11->text(), QStringLiteral("30,00"));

    // An empty first date searches from 01/01/1900.
    search->A2->clear();
    search->A3->setText(QStringLiteral("31/12/2025"));
    search->Command1->click();
    EXPECT_EQ(search->A2->text(), QStringLiteral("01/01/1900"));
    // Three open payables, 10, 20 and 40. The receivable and the settled bill fall in the period
    // too but are not counted.
    EXPECT_EQ(search->NN->text(), QStringLiteral("3"));
}

TEST_F(BillSearchTest, OrderedListingSortsTheSameOpenBills)
{
    // Later due dates go with smaller amounts, so an order by date would give 30, 5 and 0,5, the
    // reverse of the order by amount expected here.
    addBill(BillKind::Payable, 30);
    addBill(BillKind::Payable, 5, today().addDays(1));
    addBill(BillKind::Payable, 0.5, today().addDays(2));
    addBill(BillKind::Payable, 99, today(), [](Bill &b) { b.status = BillStatus::Settled; });
    search->A2->clear();
    search->A3->clear();
    search->Combo1->setEditText(QStringLiteral("VALOR"));
    search->BUS();
    // An empty end date is filled with 30/12/2999, so clearing both dates takes in every due date
    // used here.
    EXPECT_EQ(search->A3->text(), QStringLiteral("30/12/2999"));
    // The order is numeric. Sorted as text, "30,00" would come before "5,00".
    EXPECT_EQ(column(search->Grid1, 2), (QStringList{QStringLiteral(",50"), QStringLiteral("5,00"), QStringLiteral("30,00")}));
    EXPECT_EQ(search->NN->text(), QStringLiteral("3"));
    EXPECT_EQ(search->D11->text(), QStringLiteral("35,50"));
}

TEST_F(BillSearchTest, DocumentAndCostCentreSearchesTakeBothKinds)
{
    // Due 40 days ahead, outside the form's starting period, yet the document search finds it: 1 +
    // 2 gives the total of 3,00.
    addBill(BillKind::Payable, 1, today().addDays(40), [](Bill &b) { b.document = QStringLiteral("NF 7"); });
    addBill(BillKind::Receivable, 2, today(), [](Bill &b) {
        b.document = QStringLiteral("NF 7");
        b.costCentre = QStringLiteral("Loja");
    });
    addBill(BillKind::Payable, 4, today(), [](Bill &b) { b.costCentre = QStringLiteral("Loja"); });
    search->Text2->setText(QStringLiteral("NF 7"));
    search->Command3->click();
    EXPECT_EQ(search->Grid1->rowCount(), 2);
    EXPECT_EQ(search->D11->text(), QStringLiteral("3,00"));
    search->D8->setEditText(QStringLiteral("Loja"));
    search->Command5->click();
    EXPECT_EQ(search->Grid1->rowCount(), 2);
    EXPECT_EQ(search->NN->text(), QStringLiteral("0"));
    search->Command6->click();
    EXPECT_EQ(search->NN->text(), QStringLiteral("3"));
}

TEST_F(BillSearchTest, TypedControlNumberOpensThatBillOnTheSettlementForm)
{
    addBill(BillKind::Payable, 1);
    Money shown;
    // The handler has to be in place first, since the click does not return until the modal dialog
    // closes. The cast is unchecked and relies on the dialog being a bxx.
    onModal([&](QDialog &dialog) { shown = static_cast<bxx &>(dialog).D5->value(); });
    search->TEXT1->setText(QStringLiteral("1"));
    search->Command2->click();
    EXPECT_EQ(shown, reais(1));
}

TEST_F(BillSearchTest, SettledSearchChoosesTheDateAndTotalsBothAmounts)
{
    // Due in February and settled in March, with 60 paid of 100. This bill separates the search by
    // settlement date from the one by due date, and the total of amounts from the total paid.
    settled(BillKind::Payable, 100, 60, QDate(2025, 2, 1), QDate(2025, 3, 10));
    settled(BillKind::Payable, 50, 50, QDate(2025, 3, 12), QDate(2025, 3, 12));
    settled(BillKind::Receivable, 70, 70, QDate(2025, 3, 12), QDate(2025, 3, 12));
    addBill(BillKind::Payable, 30, QDate(2025, 3, 12));
    CONBX form;
    form.A2->setText(QStringLiteral("01/03/2025"));
    form.Command1->click();
    EXPECT_EQ(form.Grid1->rowCount(), 0);  // no date chosen

    form.OPE->setEditText(QStringLiteral("PELA OPERAÇÃO (PAG./REC.)"));
    form.Command1->click();
    // The first column shows the due date even when the search goes by settlement date, which is
    // why 01/02/2025 appears for a period starting on 01/03/2025.
    EXPECT_EQ(column(form.Grid1, 0), (QStringList{QStringLiteral("01/02/2025"), QStringLiteral("12/03/2025")}));
    EXPECT_EQ(form.D11->value(), reais(150));
    // 60 + 50 paid, against 100 + 50 in amounts. The receivable and the open bill add to neither.
    EXPECT_EQ(form.D12->value(), reais(110));

    form.OPE->setEditText(QStringLiteral("PELO VENCIMENTO"));
    form.Command1->click();
    // By due date only the payable of 12/03/2025 remains, because the first one was due in
    // February.
    EXPECT_EQ(form.Grid1->rowCount(), 1);

    form.Command6->click();  // every bill, open ones with an empty paid column
    EXPECT_EQ(form.Grid1->rowCount(), 4);
    EXPECT_TRUE(column(form.Grid1, 3).contains(QString()));
    // 60 + 50 + 70. The open bill has no paid amount and adds nothing.
    EXPECT_EQ(form.D12->value(), reais(180));
}

TEST_F(BillSearchTest, SettledOrderedListingAndCounterpartSearch)
{
    // Stored from the largest amount to the smallest, so the ascending list below cannot come from
    // the order of entry.
    settled(BillKind::Payable, 90, 90, QDate(2025, 3, 1), today());
    settled(BillKind::Payable, 10, 10, QDate(2025, 3, 2), today());
    addBill(BillKind::Payable, 1, QDate(2025, 3, 2), [](Bill &b) {
        b.status = BillStatus::Settled;
        b.counterpart = QStringLiteral("OUTRO");
    });
    CONBX form;
    form.A2->clear();
    form.A3->clear();
    form.Combo2->setEditText(QStringLiteral("VALOR"));
    form.BUS();
    EXPECT_EQ(form.A2->text(), QStringLiteral("01/01/1900"));
    EXPECT_EQ(column(form.Grid1, 2), (QStringList{QStringLiteral("1,00"), QStringLiteral("10,00"), QStringLiteral("90,00")}));

    form.A2->setText(QStringLiteral("01/03/2025"));
    form.A3->setText(QStringLiteral("31/03/2025"));
    form.D9->setEditText(QStringLiteral("ANA SOUZA"));
    form.Command2->click();
    // The two bills made by settled() keep the fixture's counterpart, ANA SOUZA. The third was
    // given another one and drops out.
    EXPECT_EQ(form.Grid1->rowCount(), 2);
    form.D9->setEditText(QStringLiteral("ana souza"));  // the name is compared exactly
    form.Command2->click();
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}

TEST_F(BillSearchTest, BulkDeleteTakesOnlyTheChosenKindAndStatusOfThePeriod)
{
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    // Of these four bills one is a payable and one is due in April, which leaves two receivables
    // in the period that differ only in status and amount. The deletion must take just one of
    // them.
    addBill(BillKind::Receivable, 1, QDate(2025, 3, 5));
    settled(BillKind::Receivable, 2, 2, QDate(2025, 3, 5), today());
    addBill(BillKind::Payable, 3, QDate(2025, 3, 5));
    addBill(BillKind::Receivable, 4, QDate(2025, 4, 5));
    {
        CONBX form;
        form.Combo1->setEditText(QStringLiteral("CONTAS A RECEBER"));
        form.D1->setText(QStringLiteral("01/03/2025"));
        form.D2->setText(QStringLiteral("31/03/2025"));
        yes();
        form.SSCommand3->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja apagar todas as contas a receber, dentro do período selecionado?"));
    }
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 3);
    // A new form, as the first was destroyed with its block, so no kind or period chosen there
    // carries over.
    CONBX form;
    form.D1->setText(QStringLiteral("01/03/2025"));
    no();
    form.SSCommand3->click();
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 3);
}

TEST_F(BillSearchTest, DoubleClickOnASettledBillOpensItsView)
{
    settled(BillKind::Payable, 100, 100, today(), today());
    CONBX form;
    form.Command6->click();
    Money paid;
    onModal([&](QDialog &dialog) { paid = static_cast<BX &>(dialog).VP->value(); });
    // The signal is emitted directly with row 0, so the test needs no mouse position and the form
    // need not be shown.
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(paid, reais(100));
}
} // namespace
