#include "core/Forms.h"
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
    EXPECT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_EQ(form->RR->text(), QStringLiteral("0,00"));

    form->A3->setText(QStringLiteral("01/05/2025"));  // 61 days
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O período entre as datas,  não pode ser maior que 60 dias."));
    EXPECT_EQ(form->Grid1->rowCount(), 3);  // the previous rows stay
}

TEST_F(fluxoTest, WipeNeedsBothConfirmations)
{
    {
        Transaction tx;
        Bill b;
        b.kind = BillKind::Payable;
        b.due = QDate(2025, 3, 1);
        Bills::insert(db(), b);
        tx.commit();
    }
    auto *form = Forms::get<fluxo>();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::No);
    form->Command6->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Contas_CADA")).toInt(), 1);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command6->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Contas_CADA")).toInt(), 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
}
} // namespace
