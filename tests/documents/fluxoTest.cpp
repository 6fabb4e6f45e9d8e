/*
 * Exercises the cash flow form on its two sides: listing the days of a period with their totals,
 * and wiping all financial entries. The listing reads bills committed beforehand and is run by
 * Command1 from the dates in A2 and A3. The wipe behind Command6 passes through a right in Session
 * and two confirmations before it touches the cash, bill and bank tables, and the tests count rows
 * in all of them to prove that it removes everything or nothing.
 */
#include "core/Forms.h"
#include "core/Session.h"
#include "data/Bills.h"
#include "documents/fluxo.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
class fluxoTest : public AppTest {};

TEST_F(fluxoTest, SearchListsEveryDayAndRefusesMoreThanSixtyDays)
{
    auto *form = Forms::get<fluxo>();
    form->A2->setText(QStringLiteral("01/03/2025"));
    form->A3->setText(QStringLiteral("03/03/2025"));
    form->Command1->click();
    // Both ends count, so 1 to 3 March gives three rows even though no bill falls on those days.
    EXPECT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_EQ(form->RR->text(), QStringLiteral("0,00"));

    // From 1 March, 31 days lead to 1 April and 30 more to 1 May, one beyond the limit of 60.
    form->A3->setText(QStringLiteral("01/05/2025"));  // 61 days
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O período entre as datas,  não pode ser maior que 60 dias."));
    EXPECT_EQ(form->Grid1->rowCount(), 3);  // the previous rows stay
}

TEST_F(fluxoTest, TotalsAreShownLaidOutAsEveryAmount)
{
    {
        // The inner block ends the transaction before the form is opened and reads the bill.
        Transaction tx;
        Bill b;
        b.kind = BillKind::Receivable;
        // Lies inside the period searched below, so the 123450 cents show up in RR; being a
        // receivable, the bill leaves the payable total PP at zero.
        b.due = QDate(2025, 3, 2);
        b.amount = Money::fromCents(123450);
        Bills::insert(db(), b);
        tx.commit();
    }
    auto *form = Forms::get<fluxo>();
    form->A2->setText(QStringLiteral("01/03/2025"));
    form->A3->setText(QStringLiteral("03/03/2025"));
    form->Command1->click();
    EXPECT_EQ(form->RR->text(), QStringLiteral("1.234,50"));  // not the plain sum "1234,5"
    EXPECT_EQ(form->PP->text(), QStringLiteral("0,00"));
    // An end before the start lists no day: the totals are zero, shown as "0,00".
    form->A3->setText(QStringLiteral("28/02/2025"));
    form->Command1->click();
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    for (QLabel *total : {form->T1, form->T2, form->T3}) EXPECT_EQ(total->text(), QStringLiteral("0,00"));
}

TEST_F(fluxoTest, WipeNeedsTheMaintenanceRightAndBothConfirmations)
{
    // Puts one row in each table that the wipe empties; the bill goes to Contas_CADA. The amounts
    // don't matter here, because only rows are counted.
    auto seed = [this] {
        Transaction tx;
        Bill b;
        b.kind = BillKind::Payable;
        b.due = QDate(2025, 3, 1);
        Bills::insert(db(), b);
        db().execute(QStringLiteral("INSERT INTO Caixa_CADA (codigo, A2, A5) VALUES ('0000001', 'Crédito', 10)"));
        db().execute(QStringLiteral("INSERT INTO Ban_BAN (Codigo, D2, D5) VALUES ('0000001', 'Crédito', 10)"));
        tx.commit();
    };
    // The order is cash, bills, bank, and the lists compared below follow it.
    auto rows = [this] {
        return QList<int>{count(QStringLiteral("Caixa_CADA")), count(QStringLiteral("Contas_CADA")), count(QStringLiteral("Ban_BAN"))};
    };
    seed();
    auto *form = Forms::get<fluxo>();
    form->Command6->click();  // without the right: no question, nothing deleted
    // The right is checked before anything is asked, so not even a refusal box appears.
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    EXPECT_EQ(rows(), (QList<int>{1, 1, 1}));

    Session::current().granted = {QStringLiteral("Manutenção na base")};
    // A No to the first question ends the matter, so its list holds a single answer; the second
    // list agrees once and backs out at the last question.
    for (const auto &answers : {QList<Dialogs::Answer>{Dialogs::Answer::No},
                                QList<Dialogs::Answer>{Dialogs::Answer::Yes, Dialogs::Answer::No}}) {
        for (Dialogs::Answer a : answers) dialogs->answer(a);
        form->Command6->click();
        EXPECT_EQ(rows(), (QList<int>{1, 1, 1}));
    }
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command6->click();
    EXPECT_EQ(rows(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Está operação apaga todos os lançamentos do CAIXA, CONTAS A "
                                                               "PAGAR, RECEBER E BANCOS, confirma?"),
                                                QStringLiteral("Tem certeza que deseja apagar todos os lançamentos do financeiro?"),
                                                QStringLiteral("Operação realizada.")}));
    // After a successful wipe the form is no longer registered, so the pointer above must not be
    // used from here on.
    EXPECT_FALSE(Forms::find<fluxo>());
}

TEST_F(fluxoTest, AWipeThatFailsKeepsEverythingAndTheFormOpen)
{
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    {
        Transaction tx;
        db().execute(QStringLiteral("INSERT INTO Caixa_CADA (codigo, A2, A5) VALUES ('0000001', 'Crédito', 10)"));
        db().execute(QStringLiteral("INSERT INTO Ban_BAN (Codigo, D2, D5) VALUES ('0000001', 'Crédito', 10)"));
        tx.commit();
        // Only deletes from Ban_BAN are made to fail, so the wipe breaks down partway, after its
        // work on another table, which is the case where a rollback matters.
        refuseWrites(QStringLiteral("DELETE"), QStringLiteral("Ban_BAN"));
    }
    auto *form = Forms::get<fluxo>();
    // Shown explicitly, since the visibility check at the end would mean nothing for a form that
    // was never on screen.
    form->show();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Yes);
    // Both questions are still agreed to; this last Ok closes the failure message instead of the
    // success one.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command6->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);  // emptied first, then rolled back
    EXPECT_EQ(count(QStringLiteral("Ban_BAN")), 1);
    EXPECT_TRUE(Forms::find<fluxo>());
    EXPECT_TRUE(form->isVisible());
}
} // namespace
