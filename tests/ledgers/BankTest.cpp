/*
 * Tests bank accounts and their statement, both through the forms BANCOS and EXTRATO and directly
 * on the storage functions. An account is opened by its password, typed in a box and looked up
 * when that box is left; its four-digit code then links it to its lines in Ban_BAN. The statement
 * lists the lines of a period, while its balances also take in earlier movements, and a line must
 * be selected in the grid before it can be changed or deleted. Accounts and lines are stored by
 * the helpers before a form opens them.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/Permissions.h"
#include "ledgers/BANCOS.h"
#include "ledgers/BankStatement.h"
#include "ledgers/EXTRATO.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace {
class BankTest : public LedgerTest {
protected:
    // A save that succeeds returns a value that tests false, hence ASSERT_FALSE. A failed
    // assertion in a helper leaves only the helper: the calling test is marked as failed but runs
    // on.
    void addAccount(const QString &code, const QString &password, double rate = 0, double limit = 0,
                    const QString &number = QStringLiteral("1000-1"))
    {
        BankAccount a;
        a.code = code;
        a.texts = {{QStringLiteral("B3"), QStringLiteral("LOJA")}, {QStringLiteral("B4"), number},
                   {QStringLiteral("B6"), QStringLiteral("BANCO DO POVO")}};
        a.taxRate = rate;
        a.limit = reais(limit);
        ASSERT_FALSE(BankAccounts::save(db(), a, password));
    }
    // Uses one date for both operation and due date, so a line falls in the same period whichever
    // of them the statement goes by. Each line is committed on its own. Lines get their codes in
    // order of insertion, and the tests count on the first being 0000001 and the second 0000002.
    void addLine(const QString &account, const QString &kind, double amount, const QDate &due,
                 const QString &cleared = {}, double tax = 0)
    {
        BankLine l;
        l.account = account;
        l.kind = kind;
        l.amount = reais(amount);
        l.operationDate = due;
        l.dueDate = due;
        l.cleared = cleared;
        // Zero leaves the tax unset instead of storing a zero amount.
        if (tax) l.tax = reais(tax);
        Transaction tx;
        BankLines::insert(db(), l);
        tx.commit();
    }
    // Follows a user through the password box, since the account is looked up on leaving it. The
    // form belongs to the caller; the returned pointer is just the address of the argument.
    EXTRATO *openStatement(EXTRATO &form, const QString &password)
    {
        enter(form.E1);
        form.E1->setText(password);
        leave(form.E1);
        return &form;
    }
};

TEST_F(BankTest, AccountsAreNumberedInFourDigitsAndOpenedByTheirPasswordInAnyCapitals)
{
    BANCOS form;
    // With no account stored, numbering starts at 0001.
    EXPECT_EQ(form.B1->text(), QStringLiteral("0001"));
    addAccount(QStringLiteral("0009"), QStringLiteral("CHAVE"));
    // The next code follows the highest one and does not fill gaps: with 0009 alone in the table
    // it is 0010, although 0001 to 0008 are free.
    EXPECT_EQ(BankAccounts::nextCode(db()), QStringLiteral("0010"));
    const QString stored = db().scalar(QStringLiteral("SELECT B2 FROM Bancos_BANCOS")).toString();
    // The password is not kept in readable form, so nothing can show it again later.
    EXPECT_FALSE(stored.contains(QStringLiteral("CHAVE")));

    enter(form.B2);
    form.B2->setText(QStringLiteral("chave"));
    leave(form.B2);
    EXPECT_EQ(form.B1->text(), QStringLiteral("0009"));
    EXPECT_EQ(form.B4->currentText(), QStringLiteral("1000-1"));
    // Entering the password box clears the account shown; an unknown password starts a new code.
    enter(form.B2);
    EXPECT_EQ(form.B4->currentText(), QString());
    form.B2->setText(QStringLiteral("outra"));
    leave(form.B2);
    EXPECT_EQ(form.B1->text(), QStringLiteral("0010"));
}

TEST_F(BankTest, SaveChecksTheRequiredFieldsInOrderAndReplacesAnExistingAccount)
{
    BANCOS form;
    // One queued Ok is enough because the check stops at the first missing box, although others
    // are empty too.
    ok();
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Senha], não pode ficar em branco."));
    EXPECT_EQ(dialogs->messages().size(), 1);

    addAccount(QStringLiteral("0001"), QStringLiteral("A"), 2, 500);
    // The account is never opened on this form; the typed code alone makes the save replace it,
    // password included.
    form.B1->setText(QStringLiteral("0001"));
    form.B2->setText(QStringLiteral("nova"));
    form.texts.value(QStringLiteral("B3"))->setText(QStringLiteral("TITULAR"));
    form.texts.value(QStringLiteral("B6"))->setText(QStringLiteral("BANCO"));
    form.B4->setEditText(QStringLiteral("2"));
    form.B7->clear();
    // An emptied amount becomes 0,00 on leaving the box, and the save below turns the former limit
    // of 500 into zero.
    leave(form.B7);
    EXPECT_EQ(form.B7->text(), QStringLiteral("0,00"));
    // February has no 31st, and the box falls back to 15/03/2025 instead of rolling the date over
    // into March.
    type(form.B20, QStringLiteral("31/02/2024"));
    EXPECT_EQ(form.B20->text(), QStringLiteral("15/03/2025"));
    ok();
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    // The optional is dereferenced unchecked, so the account must open here. It does with NOVA
    // although nova was typed.
    const BankAccount saved = *BankAccounts::open(db(), QStringLiteral("NOVA"));
    EXPECT_EQ(saved.code, QStringLiteral("0001"));
    EXPECT_EQ(saved.limit, Money());
    EXPECT_EQ(saved.texts.value(QStringLiteral("B8")), QString());
    // The old password no longer opens anything, which shows that the account was replaced and not
    // added a second time.
    EXPECT_FALSE(BankAccounts::open(db(), QStringLiteral("A")));
}

TEST_F(BankTest, DeletingAnAccountTakesItsLinesOnlyAndNeedsItsPassword)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("UM"));
    addAccount(QStringLiteral("0002"), QStringLiteral("DOIS"));
    addLine(QStringLiteral("0001"), BankKind::Debit, 10, today());
    addLine(QStringLiteral("0002"), BankKind::Debit, 20, today());
    BANCOS form;
    enter(form.B2);
    form.B2->setText(QStringLiteral("dois"));
    leave(form.B2);
    // The password box still belongs to 0002. Code and password must point to the same account, or
    // the delete is refused even after the user has confirmed it.
    form.B1->setText(QStringLiteral("0001"));  // another account's code
    yes();
    ok();
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta não localizada [Verifique]."));
    EXPECT_EQ(count(QStringLiteral("Bancos_BANCOS")), 2);

    form.B1->setText(QStringLiteral("0002"));
    yes();
    ok();
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Bancos_BANCOS")), 1);
    // One line for 0001 and one line in total: together the two counts show that the line of 0002
    // went and nothing else did.
    EXPECT_EQ(count(QStringLiteral("Ban_BAN"), QStringLiteral("E1='0001'")), 1);
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 1);
}

TEST_F(BankTest, PlainPasswordsOfEarlierFilesAreHashedAndTheirLinesLinkedToTheCode)
{
    // The plain password of the first account equals the code of the second, a deliberate trap. In
    // these files E1 of a line holds the password, so 0002 there means account 0001. Converting
    // account 0002 first, in place, would turn senha into 0002, and the pass for account 0001
    // would then take that line as well. The lines must end up with 0002 and 0001 respectively.
    insert(QStringLiteral("Bancos_BANCOS"), {{QStringLiteral("CODIGO"), QStringLiteral("0001")},
                                            {QStringLiteral("B2"), QStringLiteral("0002")},
                                            {QStringLiteral("B4"), QStringLiteral("111")}});
    insert(QStringLiteral("Bancos_BANCOS"), {{QStringLiteral("CODIGO"), QStringLiteral("0002")},
                                            {QStringLiteral("B2"), QStringLiteral("SENHA")},
                                            {QStringLiteral("B4"), QStringLiteral("222")}});
    insert(QStringLiteral("Ban_BAN"), {{QStringLiteral("Codigo"), QStringLiteral("0000001")}, {QStringLiteral("E1"), QStringLiteral("senha")}});
    insert(QStringLiteral("Ban_BAN"), {{QStringLiteral("Codigo"), QStringLiteral("0000002")}, {QStringLiteral("E1"), QStringLiteral("0002")}});
    BankAccounts::convertPlainPasswords(db());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT E1 FROM Ban_BAN WHERE Codigo='0000001'")).toString(), QStringLiteral("0002"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT E1 FROM Ban_BAN WHERE Codigo='0000002'")).toString(), QStringLiteral("0001"));
    EXPECT_EQ(BankAccounts::open(db(), QStringLiteral("Senha"))->number(), QStringLiteral("222"));
    // Both accounts were hashed; the text Argon2 produces begins with its own name, which tells a
    // converted password from a plain one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Bancos_BANCOS WHERE B2 LIKE '$argon2%'")).toInt(), 2);
}

TEST_F(BankTest, StatementBalancesCountClearedDebitsAtTheBankAndEveryDebitInTheRealBalance)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"), 1.5, 1000);
    EXTRATO form;
    openStatement(form, QStringLiteral("x"));
    EXPECT_EQ(form.E3->text(), QStringLiteral("BANCO DO POVO"));
    EXPECT_EQ(form.SL->text(), QStringLiteral("1.000,00"));  // no movement: the limit alone

    form.D2->setEditText(BankKind::Debit);
    form.D3->setText(QStringLiteral("TARIFA"));
    form.D5->setText(QStringLiteral("100"));
    yes();
    form.Command1->click();
    EXPECT_EQ(form.Grid1->rowCount(), 1);
    // The tax comes from the account's rate: 1.5 percent of 100 is 1,50.
    EXPECT_EQ(form.Grid1->item(0, 7)->text(), QStringLiteral("1,50"));
    EXPECT_EQ(form.D12->value(), reais(1.5));
    // Debits carry their tax, 100 + 1,50 = 101,50, and the real balance D11 is that sum below
    // zero. The bank balance D10 counts only the tax until the debit is cleared.
    EXPECT_EQ(form.D8->value(), reais(101.5));
    EXPECT_EQ(form.D11->value(), reais(-101.5));
    EXPECT_EQ(form.D10->value(), reais(-1.5));
    EXPECT_EQ(form.D3->text(), QString());

    // Clearing the debit and refreshing lowers the bank balance too.
    Q_EMIT form.Grid1->cellDoubleClicked(0, 8);
    EXPECT_EQ(BankLines::find(db(), QStringLiteral("0000001"))->cleared, QStringLiteral("OK"));
    form.Command8->click();
    EXPECT_EQ(form.D10->value(), reais(-101.5));
    Q_EMIT form.Grid1->cellDoubleClicked(0, 8);
    EXPECT_EQ(BankLines::find(db(), QStringLiteral("0000001"))->cleared, QString());

    // A credit is born cleared and without tax.
    form.D2->setEditText(BankKind::Credit);
    form.D3->setText(QStringLiteral("DEPÓSITO"));
    // A large amount with an odd cent, to show that no digit is lost between the box, the total
    // and its thousands separators.
    form.D5->setText(QStringLiteral("250000,01"));
    yes();
    form.Command1->click();
    EXPECT_EQ(form.D9->value(), reais(250000.01));
    EXPECT_EQ(form.D9->text(), QStringLiteral("250.000,01"));
    const BankLine credit = *BankLines::find(db(), QStringLiteral("0000002"));
    EXPECT_EQ(credit.cleared, QStringLiteral("OK"));
    EXPECT_FALSE(credit.tax);
}

TEST_F(BankTest, PeriodMovesTheListAndTaxesWhileBalancesCountFromTheFirstMovement)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"));
    addAccount(QStringLiteral("0002"), QStringLiteral("Y"));
    // This credit lies before the period listed at first, so it has no row there but must still
    // count in the balances. The line of account 0002 must appear in neither.
    addLine(QStringLiteral("0001"), BankKind::Credit, 500, QDate(2025, 1, 10), QStringLiteral("OK"));
    addLine(QStringLiteral("0001"), BankKind::Debit, 100, QDate(2025, 3, 10), {}, 2);
    addLine(QStringLiteral("0001"), BankKind::Debit, 40, QDate(2025, 3, 20));
    addLine(QStringLiteral("0002"), BankKind::Credit, 999, QDate(2025, 3, 10), QStringLiteral("OK"));
    EXTRATO form;
    openStatement(form, QStringLiteral("X"));
    EXPECT_EQ(form.Grid1->rowCount(), 1);  // 28/02 .. 15/03 by operation date
    EXPECT_EQ(form.D12->value(), reais(2));
    EXPECT_EQ(form.D9->value(), reais(500));
    // The debit of 10 March with its tax, 100 + 2; the one of 20 March is beyond the end of the
    // period. The balance is then 500 - 102 = 398.
    EXPECT_EQ(form.D8->value(), reais(102));
    EXPECT_EQ(form.D11->value(), reais(398));

    form.D7->setText(QStringLiteral("31/03/2025"));
    form.Combo2->setEditText(QStringLiteral("POR VENCIMENTO"));
    form.Command3->click();
    EXPECT_EQ(form.Grid1->rowCount(), 2);
    // With the end moved to 31 March the second debit joins in: 100 + 2 + 40.
    EXPECT_EQ(form.D8->value(), reais(142));

    form.Combo1->setEditText(QStringLiteral("VALOR"));
    form.ORDEM();
    EXPECT_EQ(column(form.Grid1, 5), (QStringList{QStringLiteral("40,00"), QStringLiteral("100,00")}));
    // Sorting adds up the debits again without their tax, 100 + 40, while the balance stays at 500
    // - 142 = 358.
    EXPECT_EQ(form.D8->value(), reais(140));
    EXPECT_EQ(form.D11->value(), reais(358));  // balances kept
}

TEST_F(BankTest, ASelectedMovementTakesTheAmountItsCellShows)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"), 0);
    // An amount that does not fit in whole cents: 0.4951 is shown with two places as 0,50, and
    // after selection the box must hold exactly that, as text and as value.
    addLine(QStringLiteral("0001"), BankKind::Credit, 0.4951, today(), QStringLiteral("OK"), 0);
    EXTRATO form;
    openStatement(form, QStringLiteral("X"));
    form.Grid1->setCurrentCell(0, 0);
    ok();
    QTest::keyClick(form.Grid1, Qt::Key_Return);
    EXPECT_EQ(form.D5->text(), QStringLiteral("0,50"));
    EXPECT_EQ(form.D5->value(), reais(0.5));
}

TEST_F(BankTest, SelectedMovementIsChangedOrDeleted)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"), 10);
    addLine(QStringLiteral("0001"), BankKind::Debit, 100, today(), QStringLiteral("OK"), 10);
    EXTRATO form;
    openStatement(form, QStringLiteral("X"));
    // Nothing is selected yet, so the delete answers with instructions and leaves the line alone.
    ok();
    form.Command11->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Para apagar um lançamento")));

    form.Grid1->setCurrentCell(0, 0);
    ok();
    // Making a cell current does not select its movement; the Return key does, and it reports so
    // in a message that needs an Ok.
    QTest::keyClick(form.Grid1, Qt::Key_Return);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Lançamento selecionado."));
    EXPECT_EQ(form.D5->value(), reais(100));
    form.D5->setText(QStringLiteral("50"));
    form.D3->setText(QStringLiteral("AJUSTE"));
    // The tax is worked out again from the new amount, 10 percent of 50 = 5, while the cleared
    // mark stays as it was.
    form.Command27->click();
    const BankLine changed = *BankLines::find(db(), QStringLiteral("0000001"));
    EXPECT_EQ(*changed.amount, reais(50));
    EXPECT_EQ(*changed.tax, reais(5));
    EXPECT_EQ(changed.cleared, QStringLiteral("OK"));
    EXPECT_EQ(changed.history, QStringLiteral("AJUSTE"));

    // No new selection is made: the changed line stays selected, and the delete acts on it.
    form.Command11->click();
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}

TEST_F(BankTest, UnknownPasswordAndPrintingBeforeAnAccountAreReported)
{
    EXTRATO form;
    ok();
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Realize a consulta antes da impressão."));
    // Queued before the call, because the message appears while the helper is leaving the password
    // box.
    ok();
    openStatement(form, QStringLiteral("nada"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta não encontrada."));
    EXPECT_EQ(form.E1->text(), QString());
    // Without an account a new movement is refused too, before any row is written.
    ok();
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta não encontrada."));
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 0);
}

TEST_F(BankTest, PrintStagesTheLinesDueInThePeriod)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"));
    addLine(QStringLiteral("0001"), BankKind::Credit, 70, today(), QStringLiteral("OK"));
    // Far outside the period, so it is not staged, yet it counts in the balance: 70 + 70 gives the
    // 140,00 checked below, the limit being zero.
    addLine(QStringLiteral("0001"), BankKind::Credit, 70, QDate(2024, 1, 1), QStringLiteral("OK"));
    EXTRATO form;
    openStatement(form, QStringLiteral("X"));
    dialogs->answer(Dialogs::Answer::No);  // to the printer
    form.Command2->click();
    EXPECT_EQ(count(QStringLiteral("Rela5_Rela2")), 1);
    EXPECT_EQ(printer->jobs.size(), 1);
    // The figures of the statement are printed as the statement shows them.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT D12 FROM Rela5_Rela2")).toString(), QStringLiteral("0,00"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SL FROM Rela5_Rela2")).toString(), QStringLiteral("140,00"));
}

TEST_F(BankTest, AccountShowsItsLimitAndTaxRateAndSavesThemAsTyped)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("CHAVE"), 1.5, 2500);
    BANCOS form;
    enter(form.B2);
    form.B2->setText(QStringLiteral("chave"));
    leave(form.B2);
    EXPECT_EQ(form.B7->value(), reais(2500));
    EXPECT_EQ(form.B7->text(), QStringLiteral("2.500,00"));
    EXPECT_EQ(form.B21->text(), QStringLiteral("1,50"));
    // The dot groups thousands and the comma marks decimals, so 1.234,5 means 1234.50.
    type(form.B7, QStringLiteral("1.234,5"));
    type(form.B21, QStringLiteral("0,75"));
    ok();
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    const BankAccount saved = *BankAccounts::open(db(), QStringLiteral("CHAVE"));
    EXPECT_EQ(saved.limit, reais(1234.5));
    // Exact comparison works because 0.75 has an exact binary form.
    EXPECT_EQ(saved.taxRate, 0.75);
}

TEST_F(BankTest, ASelectionNeverReachesTheLineOfAnotherAccount)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("UM"));
    addAccount(QStringLiteral("0002"), QStringLiteral("DOIS"));
    addLine(QStringLiteral("0001"), BankKind::Debit, 10, today());
    addLine(QStringLiteral("0002"), BankKind::Debit, 20, today());
    // Kept for comparison, since the attempts below must leave this line as it was.
    const BankLine before = *BankLines::find(db(), QStringLiteral("0000001"));
    // The other account is opened by entering the password box, or by typing over it and leaving.
    for (const bool entering : {true, false}) {
        EXTRATO form;
        openStatement(form, QStringLiteral("UM"));
        form.Grid1->setCurrentCell(0, 0);
        ok();
        QTest::keyClick(form.Grid1, Qt::Key_Return);
        // Makes sure that a line of the first account really is selected; otherwise the checks
        // that follow would pass without proving anything.
        ASSERT_EQ(form.NN->text(), QStringLiteral("0000001"));
        if (entering) enter(form.E1);
        form.E1->setText(QStringLiteral("DOIS"));
        leave(form.E1);
        // Switching accounts drops the selection on either route. Were the code to stay, the
        // buttons below would act on a line of the account just left.
        EXPECT_EQ(form.NN->text(), QString());
        EXPECT_EQ(form.Text11->text(), QString());
        ok();
        form.Command11->click();
        EXPECT_EQ(dialogs->lastMessage(),
                  QStringLiteral("Para apagar um lançamento, de um clique sobre o lançamento e tecle [ENTER], para "
                                 "selecionar o mesmo, depois clique em apaga."));
        form.D3->setText(QStringLiteral("OUTRO"));
        form.Command27->click();
        // With no selection the change neither alters a line nor adds one.
        EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 2);
        const BankLine kept = *BankLines::find(db(), QStringLiteral("0000001"));
        EXPECT_EQ(kept.account, QStringLiteral("0001"));
        EXPECT_EQ(kept.history, before.history);
    }
    // A line code that names a line of another account is left alone.
    BankAccount first = *BankAccounts::open(db(), QStringLiteral("UM"));
    EXPECT_FALSE(BankStatement::remove(db(), first, QStringLiteral("0000002")));
    BankLine typed = *BankLines::find(db(), QStringLiteral("0000002"));
    typed.history = QStringLiteral("OUTRO");
    EXPECT_FALSE(BankStatement::change(db(), first, typed));
    EXPECT_EQ(BankLines::find(db(), QStringLiteral("0000002"))->account, QStringLiteral("0002"));
}

TEST_F(BankTest, AnUnknownPasswordOnRefreshDropsTheLimit)
{
    addAccount(QStringLiteral("0001"), QStringLiteral("X"), 0, 500);
    EXTRATO form;
    openStatement(form, QStringLiteral("X"));
    EXPECT_EQ(form.SL->value(), reais(500));
    // The password is replaced without leaving the box, so it is the refresh itself that looks up
    // the account. Finding none, it must zero both limit and balance, or the 500 of the previous
    // account would stay on screen.
    form.E1->setText(QStringLiteral("nada"));
    ok();
    form.Command8->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta não encontrada."));
    EXPECT_EQ(form.LIMI->value(), reais(0));
    EXPECT_EQ(form.SL->value(), reais(0));
}
} // namespace
