#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "ledgers/FINA.h"
#include "ledgers/LedgerScreens.h"
#include "ledgers/Posting.h"
#include "ledgers/ReceiptHandOff.h"
#include "platform/Modal.h"

#include <QPushButton>

namespace {
class PostingTest : public LedgerTest {
protected:
    FINA *dialog = nullptr;
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerLedgerScreens();
        dialog = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
        ASSERT_TRUE(dialog);
        dialog->fill(QStringLiteral("JOSE"), QStringLiteral("00123"), reais(150));
        dialog->D6->setEditText(QStringLiteral("SERVIÇO"));
    }
    void TearDown() override
    {
        Screens::clear();
        LedgerTest::TearDown();
    }
    void confirm()
    {
        yes();
        ok();
        dialog->SSCommand2->click();
    }
    // Opens the dialog as another screen does and runs `work` while it is on screen.
    void open(const std::function<void()> &work)
    {
        onModal([&](QDialog &) { work(); });
        Modal::exec(*dialog);
    }
    int cashLines() { return count(QStringLiteral("Caixa_CADA")); }
    static const QString AlreadyPosted;
};
const QString PostingTest::AlreadyPosted =
    QStringLiteral("Esta O.S. já tem lançamentos no financeiro (300,00). Deseja lançar novamente?");

TEST_F(PostingTest, EachConfirmationPostsAnotherReceivableAndListsThemAll)
{
    EXPECT_EQ(dialog->D1->currentText(), QStringLiteral("LANÇAR EM CONTAS"));
    type(dialog->D3, QStringLiteral("15/04/2025"));
    confirm();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida em contas com sucesso."));
    type(dialog->D3, QStringLiteral("15/05/2025"));
    confirm();
    const Bill second = bill(QStringLiteral("000002"));
    EXPECT_EQ(second.kind, BillKind::Receivable);
    EXPECT_EQ(second.document, QStringLiteral("OS 00123"));
    EXPECT_EQ(second.issued, today());
    EXPECT_EQ(second.due, QDate(2025, 5, 15));
    EXPECT_EQ(second.counterpart, QStringLiteral("JOSE"));
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(column(dialog->Grid1, 0), (QStringList{QStringLiteral("000001"), QStringLiteral("000002")}));
    EXPECT_EQ(column(dialog->Grid1, 2).first(), QStringLiteral("C.Receber"));
    EXPECT_EQ(column(dialog->Grid1, 3).first(), QStringLiteral("150,00"));
}

TEST_F(PostingTest, CashCreditIsDatedWithTheDueDateAndListedByDocumentAndAmount)
{
    addCash(CashKind::Debit, 150);  // another document
    dialog->D1->setEditText(QStringLiteral("LANÇAR EM CAIXA"));
    type(dialog->D3, QStringLiteral("20/03/2025"));
    confirm();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
    const CashLine line = *CashBook::find(db(), QStringLiteral("0000002"));
    EXPECT_TRUE(line.isCredit());
    EXPECT_EQ(line.date, QDate(2025, 3, 20));
    EXPECT_EQ(line.document, QStringLiteral("00123"));
    EXPECT_EQ(line.history, QStringLiteral("SERVIÇO"));
    EXPECT_EQ(column(dialog->Grid1, 1), QStringList{QStringLiteral("20/03/2025")});
}

TEST_F(PostingTest, MissingAmountOrHistoryPostsNothing)
{
    dialog->D5->clear();
    yes();
    dialog->SSCommand2->click();
    dialog->D5->setText(QStringLiteral("0,00"));
    dialog->D6->setEditText(QString());
    yes();
    ok();
    dialog->SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o histórico, antes de confirmar."));
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 0);
    no();
    dialog->SSCommand2->click();
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 0);
}

TEST_F(PostingTest, AnAmountHandedOverAsShownOnAnotherScreenIsTakenAsItsValue)
{
    struct Case {
        QString shown;
        std::optional<Money> amount;  // nothing: the box keeps what it held
    };
    const Case cases[] = {{QStringLiteral("1.234,50"), reais(1234.5)},
                          {QStringLiteral("1234,5"), reais(1234.5)},
                          {QStringLiteral(",50"), reais(0.5)},
                          {QString(), std::nullopt},
                          {QStringLiteral("abc"), std::nullopt}};
    for (const Case &c : cases) {
        dialog->D5->setValue(reais(7));
        dialog->fill(QStringLiteral("ANA"), QStringLiteral("00124"), c.shown);
        EXPECT_EQ(dialog->D5->value(), c.amount.value_or(reais(7))) << c.shown.toStdString();
    }
    // A customer alone leaves the document and the amount as they are.
    dialog->fill(QStringLiteral("BIA"));
    EXPECT_EQ(dialog->D9->text(), QStringLiteral("BIA"));
    EXPECT_EQ(dialog->D4->text(), QStringLiteral("00124"));
    EXPECT_EQ(dialog->D5->value(), reais(7));
}

TEST_F(PostingTest, EmptyDocumentNumberPostsToOsAlone)
{
    dialog->D4->clear();
    confirm();
    EXPECT_EQ(bill(QStringLiteral("000001")).document, QStringLiteral("OS "));
    EXPECT_EQ(dialog->Grid1->rowCount(), 1);
}

TEST_F(PostingTest, OpeningOverAPostedDocumentListsItsPostingsAndTheFirstPostingAsksWithNoAsDefault)
{
    // What the document posted before: a receivable and a cash credit of its amount;
    // a cash line of the same number with another amount and a receivable of another
    // customer belong to other documents.
    dialog->D1->setEditText(Posting::ToCash);
    confirm();
    dialog->D1->setEditText(Posting::ToBills);
    confirm();
    dialog->fill(QStringLiteral("BIA"), QStringLiteral("00123"), reais(99));
    confirm();
    dialog->D1->setEditText(Posting::ToCash);
    confirm();
    dialogs->clear();

    dialog->fill(QStringLiteral("JOSE"), QStringLiteral("00123"), reais(150));
    dialog->D1->setEditText(Posting::ToCash);
    open([&] {
        EXPECT_EQ(column(dialog->Grid1, 2), (QStringList{QStringLiteral("C.Receber"), QStringLiteral("Caixa")}));
        EXPECT_EQ(column(dialog->Grid1, 3), (QStringList{QStringLiteral("150,00"), QStringLiteral("150,00")}));

        // No: nothing is posted, and the next confirmation asks again.
        yes();
        no();
        dialog->SSCommand2->click();
        ASSERT_EQ(dialogs->boxes().size(), 2);
        const Dialogs::Message asked = dialogs->boxes().last().message;
        EXPECT_EQ(asked.text, AlreadyPosted);
        EXPECT_EQ(asked.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(asked.defaultAnswer, Dialogs::Answer::No);
        EXPECT_EQ(cashLines(), 2);

        // Yes: posted; further postings while the dialog stays open go on unasked.
        yes(2);
        ok();
        dialog->SSCommand2->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
        confirm();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
        EXPECT_EQ(cashLines(), 4);
        EXPECT_EQ(dialog->Grid1->rowCount(), 4);
    });
    EXPECT_FALSE(dialogs->pending());

    // Opened again, the document is asked about again.
    open([&] {
        yes();
        no();
        dialog->SSCommand2->click();
        EXPECT_EQ(dialogs->lastMessage(),
                  QStringLiteral("Esta O.S. já tem lançamentos no financeiro (600,00). Deseja lançar novamente?"));
    });
    EXPECT_EQ(cashLines(), 4);
}

TEST_F(PostingTest, ADocumentWithoutPostingsOrWithoutANumberIsPostedWithoutTheQuestion)
{
    addCash(CashKind::Credit, 150);  // no document number
    open([&] {
        EXPECT_EQ(dialog->Grid1->rowCount(), 0);
        confirm();
        confirm();
    });
    dialog->D4->clear();
    open([&] { confirm(); });
    EXPECT_EQ(dialogs->messages().count(QStringLiteral("Confirma operação?")), 3);
    EXPECT_EQ(dialogs->messages().count(QStringLiteral("Conta incluida em contas com sucesso.")), 3);
    EXPECT_EQ(dialogs->boxes().size(), 6);
}

TEST_F(PostingTest, ReceiptButtonFillsTheReceiptForm)
{
    FakeReceipt receipt;
    Screens::registerScreen(QStringLiteral("RECIBO"), [&receipt] { return &receipt; });
    Session::current().granted << QStringLiteral("Recibo");
    onModal([](QDialog &) {});
    dialog->Command1->click();
    EXPECT_EQ(receipt.received.reference, QStringLiteral("Referente Ordem de Serviço número: 00123"));
    EXPECT_EQ(receipt.received.payer, QStringLiteral("JOSE"));
    EXPECT_EQ(receipt.received.amount, reais(150));
    dialog->disableReceipt();
    EXPECT_FALSE(dialog->Command1->isEnabled());
}
} // namespace
