/*
 * Drives the bill entry form Contas and checks what one save leaves in the bills, the cash book
 * and the bank lines. The fixture stores a customer, a supplier, a cost centre and a bank account,
 * then fetches the form. Most tests fill the boxes, queue the answers to the dialogs, click
 * Command16 and read the tables back. The answers must be queued before the click, since the
 * dialogs come up while the click is being handled.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/TypeAhead.h"
#include "ledgers/BankAccounts.h"
#include "ledgers/Contas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The lookup rows are chosen so that each typed value has a visible effect: the customer brings a
// phone, the cost centre its group and the account number its code.
class BillEntryTest : public LedgerTest {
protected:
    Contas *form = nullptr;
    void SetUp() override
    {
        // The rows go in before the form is fetched, so whatever the form reads as it opens
        // already finds them.
        LedgerTest::SetUp();
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                             {QStringLiteral("A1"), QStringLiteral("ANA SOUZA")},
                                             {QStringLiteral("A4"), QStringLiteral("3333-4444")}});
        // This row gives no phone, which lets SupplierNameKeepsThePhoneTyped check that choosing a
        // supplier leaves D10 alone.
        insert(QStringLiteral("FORNEX_CLI"), {{QStringLiteral("a2"), QStringLiteral("DISTRIBUIDORA XPTO")}});
        insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}, {QStringLiteral("A2"), QStringLiteral("Aluguel")}});
        BankAccount account;
        account.code = QStringLiteral("0001");
        account.texts = {{QStringLiteral("B3"), QStringLiteral("LOJA")}, {QStringLiteral("B4"), QStringLiteral("12345-6")},
                         {QStringLiteral("B6"), QStringLiteral("BANCO")}};
        BankAccounts::save(db(), account, QStringLiteral("segredo"));
        form = Forms::get<Contas>();
    }
    // The default due date equals the fixture's today, so a bill filled without a third argument
    // and left open appears in the list of bills due today. Pass another date to keep it off that
    // list. D8 and D9 go through type() because the tests rely on what follows them: the group in
    // Text1 and the phone in D10.
    void fill(const QString &kind, const QString &amount, const QString &due = QStringLiteral("15/03/2025"))
    {
        type(form->D1, kind);
        type(form->D3, due);
        form->D4->setText(QStringLiteral("NF 10"));
        type(form->D5, amount);
        form->D6->setEditText(QStringLiteral("ALUGUEL"));
        form->D7->setEditText(QStringLiteral("BOLETO"));
        type(form->D8, QStringLiteral("Aluguel"));
        type(form->D9, QStringLiteral("ANA SOUZA"));
    }
};

TEST_F(BillEntryTest, NewFormOffersAPayableDueTodayWithTheAccountListDisabled)
{
    EXPECT_EQ(form->D1->currentText(), QStringLiteral("Pagar"));
    EXPECT_EQ(form->D2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->D3->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->D5->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->d11->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_FALSE(form->Combo1->isEnabled());
    // Choosing "Receber" after "Pagar" leaves the account list enabled.
    type(form->D1, QStringLiteral("Pagar"));
    type(form->D1, QStringLiteral("Receber"));
    EXPECT_TRUE(form->Combo1->isEnabled());
}

TEST_F(BillEntryTest, SettledPayableWithAnAccountWritesTheBillACashDebitAndABankDebit)
{
    // The due date lies after today on purpose, so the checks below can tell which records take
    // the due date and which take the day of entry.
    fill(QStringLiteral("Pagar"), QStringLiteral("1234,5"), QStringLiteral("20/04/2025"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("DESPESAS"));
    EXPECT_EQ(form->D10->text(), QStringLiteral("3333-4444"));
    type(form->Combo1, QStringLiteral("12345-6"));
    EXPECT_EQ(form->SENHA->text(), QStringLiteral("0001"));
    form->CN->setChecked(true);
    // One answer for each dialog, in the order they appear: yes to the confirmation, then ok to
    // the success message.
    yes();
    ok();
    form->Command16->click();
    expectMessages({QStringLiteral("Confirma inclusão em:Pagar"), QStringLiteral("Inclusão realizada com sucesso.")});

    const Bill saved = bill(QStringLiteral("000001"));
    EXPECT_EQ(saved.status, BillStatus::Settled);
    // A bill settled on entry takes its due date, 20/04/2025, as the settlement date, while its
    // cash line further down is dated today, 15/03/2025.
    EXPECT_EQ(saved.settledOn, QDate(2025, 4, 20));
    EXPECT_EQ(*saved.paid, reais(1234.5));
    EXPECT_EQ(saved.group, QStringLiteral("DESPESAS"));
    EXPECT_EQ(saved.phone, QStringLiteral("3333-4444"));

    const QList<CashLine> cash = CashBook::select(db());
    // ASSERT stops the test here when the list is empty, because first() may not be called on an
    // empty list.
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash.first().code, QStringLiteral("0000001"));
    EXPECT_TRUE(cash.first().isDebit());
    EXPECT_EQ(cash.first().date, today());
    EXPECT_EQ(cash.first().history, QStringLiteral("ALUGUEL"));
    EXPECT_EQ(cash.first().costCentre, QStringLiteral("Aluguel"));

    const QList<BankLine> bank = BankLines::select(db(), {}, {}, {});
    ASSERT_EQ(bank.size(), 1);
    EXPECT_EQ(bank.first().account, QStringLiteral("0001"));
    // The bank is stored as a single space, not as empty text, so a query comparing it with ''
    // would not match this line.
    EXPECT_EQ(bank.first().bank, QStringLiteral(" "));
    EXPECT_EQ(bank.first().dueDate, QDate(2025, 4, 20));
    // A null QString equals an empty one in Qt, so this accepts either form.
    EXPECT_EQ(bank.first().cleared, QString());
    EXPECT_EQ(count(QStringLiteral("dt_Dt")), 1);

    // The form is cleared, the tick taken off and the bill is not due today.
    EXPECT_FALSE(form->CN->isChecked());
    EXPECT_EQ(form->D4->text(), QString());
    EXPECT_EQ(form->Grid1->rowCount(), 0);
}

TEST_F(BillEntryTest, ReceivableWithTheTickWritesACashCreditAndNoBankLine)
{
    // Combo1 starts disabled and becomes enabled on the change from "Pagar" to "Receber", so this
    // step is needed before an account can be chosen for a receivable.
    type(form->D1, QStringLiteral("Pagar"));
    fill(QStringLiteral("Receber"), QStringLiteral("100"));
    type(form->Combo1, QStringLiteral("12345-6"));
    form->CN->setChecked(true);
    yes();
    ok();
    form->Command16->click();
    EXPECT_TRUE(CashBook::select(db()).first().isCredit());
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 0);
    // Due today: listed on the grid, the amount added to the total.
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 7)->text(), QStringLiteral("000001"));
}

// The tick CN alone decides on settlement and the cash line. The bank debit depends on the chosen
// account, so an unticked payable still writes one.
TEST_F(BillEntryTest, OpenPayableWithAnAccountStillDebitsTheAccount)
{
    fill(QStringLiteral("Pagar"), QStringLiteral("50"));
    type(form->Combo1, QStringLiteral("12345-6"));
    yes();
    ok();
    form->Command16->click();
    EXPECT_TRUE(bill(QStringLiteral("000001")).isOpen());
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 1);
}

TEST_F(BillEntryTest, RefusalsWriteNothing)
{
    fill(QStringLiteral("Pagar"), QStringLiteral("50"));
    // Answering no keeps the typed values in the form, so the user can correct them and try again.
    no();
    form->Command16->click();
    EXPECT_EQ(form->D4->text(), QStringLiteral("NF 10"));

    form->D6->setEditText(QString());
    yes();
    ok();
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Histórico], não pode ficar em branco."));

    // A bill loaded by its control number is never entered again.
    const QString code = addBill(BillKind::Payable, 10);
    type(form->nn, QStringLiteral("1"));
    // The typed "1" is completed to the full code that addBill returned, and the bill's amount is
    // loaded with it.
    EXPECT_EQ(form->nn->text(), code);
    EXPECT_EQ(form->D5->value(), reais(10));
    yes();
    ok();
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este lançamento já foi incluido, [Verifique]."));
    // The one bill is the one addBill stored, so the declined entry, the one without history and
    // the repeated one wrote nothing.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);
}

TEST_F(BillEntryTest, SupplierNameKeepsThePhoneTyped)
{
    form->D10->setText(QStringLiteral("9999"));
    type(form->D9, QStringLiteral("DISTRIBUIDORA XPTO"));
    EXPECT_EQ(form->D10->text(), QStringLiteral("9999"));
    // The list opened on an empty box offers the customers, then the suppliers.
    form->D9->setEditText(QString());
    TypeAhead::refresh(form->D9);
    // findText gives -1 for a missing name and 0 for the first place, so a result above 0 means
    // the supplier is listed with at least one name before it.
    EXPECT_TRUE(form->D9->findText(QStringLiteral("DISTRIBUIDORA XPTO")) > 0);
}

TEST_F(BillEntryTest, RelaunchProposesTheLatestBillAMonthLater)
{
    // With no bills stored the relaunch still shows its message and proposes the first number,
    // 000001.
    ok();
    form->Command37->click();
    EXPECT_EQ(form->nn->text(), QStringLiteral("000001"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta relançada, digite o novo vencimento e inclua."));

    addBill(BillKind::Receivable, 80, QDate(2025, 1, 31), [](Bill &b) { b.notes = QStringLiteral("nota"); });
    ok();
    form->Command37->click();
    // The new date is 30 days on: 31/01/2025 plus 30 days is 02/03/2025. A calendar month, as
    // QDate::addMonths counts it, would give 28/02/2025.
    EXPECT_EQ(form->D3->text(), QStringLiteral("02/03/2025"));
    EXPECT_EQ(form->D1->currentText(), QStringLiteral("Receber"));
    EXPECT_EQ(form->OB->text(), QStringLiteral("nota"));
    EXPECT_EQ(form->nn->text(), QStringLiteral("000002"));
    // Relaunching only fills the form under the next free number. Nothing is stored until the user
    // clicks Command16.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);
}

TEST_F(BillEntryTest, DueTodayListsOnlyOpenBillsOfTheKindShown)
{
    addBill(BillKind::Payable, 0.5);
    addBill(BillKind::Payable, 1234.5);
    addBill(BillKind::Payable, 70, today(), [](Bill &b) { b.status = BillStatus::Settled; });
    addBill(BillKind::Receivable, 70);
    addBill(BillKind::Payable, 70, today().addDays(1));
    form->Command2->click();
    // Grid amounts drop the zero before the comma and use a point for thousands. The settled bill,
    // the receivable and the one due tomorrow are left out, so the total is 0,50 + 1.234,50 =
    // 1.235,00.
    EXPECT_EQ(column(form->Grid1, 2), (QStringList{QStringLiteral(",50"), QStringLiteral("1.234,50")}));
    EXPECT_EQ(form->d11->text(), QStringLiteral("1.235,00"));
}

TEST_F(BillEntryTest, BillSavedDueTodayJoinsTheListWithItsAmountInTheGridFormat)
{
    fill(QStringLiteral("Pagar"), QStringLiteral("0,5"));
    EXPECT_EQ(form->D5->value(), reais(0.5));
    // The entry box completes "0,5" to "0,50" with its leading zero, while the grid writes the
    // same amount as ",50".
    EXPECT_EQ(form->D5->text(), QStringLiteral("0,50"));
    yes();
    ok();
    form->Command16->click();
    // The grid shows the amount as its other rows do, not as it was typed.
    EXPECT_EQ(column(form->Grid1, 2), QStringList{QStringLiteral(",50")});
    EXPECT_EQ(*bill(QStringLiteral("000001")).amount, reais(0.5));
    // The save clears the form: the amount and the total start again from "0,00".
    EXPECT_EQ(form->D5->text(), QStringLiteral("0,00"));
    // The total returns to zero although the new bill's row is still on the grid.
    EXPECT_EQ(form->d11->text(), QStringLiteral("0,00"));
}
} // namespace
