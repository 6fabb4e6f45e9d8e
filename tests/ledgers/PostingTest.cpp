/*
 * Checks the posting of a document's amount from the FINA dialog, either as a receivable bill or
 * as a cash credit. Each test starts from the same document, number 00123 of JOSE for 150,00, then
 * confirms through queued answers and reads the stored rows, the dialog's grid and the messages.
 * What was posted before for a document decides whether a further posting asks first, so much of
 * the code here builds up earlier postings and follows their running total.
 */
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
    // The screens must be registered before FINA can be fetched by name. A failed assertion here
    // makes the test framework skip the test body, so no test runs with a null dialog.
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerLedgerScreens();
        dialog = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
        ASSERT_TRUE(dialog);
        dialog->fill(QStringLiteral("JOSE"), QStringLiteral("00123"), reais(150));
        // A history has to be present, because a posting without one is refused.
        dialog->D6->setEditText(QStringLiteral("SERVIÇO"));
    }
    void TearDown() override
    {
        Screens::clear();
        LedgerTest::TearDown();
    }
    // Yes answers "Confirma operação?" and Ok closes the success message. This fits only a posting
    // that stays within the document's amount; one that goes past it needs another Yes in between.
    void confirm()
    {
        yes();
        ok();
        dialog->SSCommand2->click();
    }
    // Opens the dialog as another screen does and runs `work` while it is on screen.
    void open(const std::function<void()> &work)
    {
        // The handler has to be set before exec, which does not return until the dialog closes.
        onModal([&](QDialog &) { work(); });
        Modal::exec(*dialog);
    }
    int cashLines() { return count(QStringLiteral("Caixa_CADA")); }
    static const QString AlreadyPosted;
};
// The total is one receivable and one cash credit of 150,00 each.
const QString PostingTest::AlreadyPosted =
    QStringLiteral("Esta O.S. já tem lançamentos no financeiro (300,00). Deseja lançar novamente?");

TEST_F(PostingTest, EachConfirmationPostsAnotherReceivableAndListsThemAll)
{
    EXPECT_EQ(dialog->D1->currentText(), QStringLiteral("LANÇAR EM CONTAS"));
    type(dialog->D3, QStringLiteral("15/04/2025"));
    dialog->D5->setValue(reais(100));
    confirm();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida em contas com sucesso."));
    type(dialog->D3, QStringLiteral("15/05/2025"));
    // 100,00 and 50,00 add up to exactly the document's 150,00, so neither confirmation raises the
    // question about earlier postings and a single Yes is enough for each.
    dialog->D5->setValue(reais(50));
    confirm();
    const Bill second = bill(QStringLiteral("000002"));
    EXPECT_EQ(second.kind, BillKind::Receivable);
    // A bill stores the number with the prefix "OS ", while a cash line stores it bare; lookups in
    // the two tables have to differ accordingly.
    EXPECT_EQ(second.document, QStringLiteral("OS 00123"));
    EXPECT_EQ(second.issued, today());
    EXPECT_EQ(second.due, QDate(2025, 5, 15));
    EXPECT_EQ(second.amount, reais(50));
    EXPECT_EQ(second.counterpart, QStringLiteral("JOSE"));
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(column(dialog->Grid1, 0), (QStringList{QStringLiteral("000001"), QStringLiteral("000002")}));
    EXPECT_EQ(column(dialog->Grid1, 2).first(), QStringLiteral("C.Receber"));
    EXPECT_EQ(column(dialog->Grid1, 3), (QStringList{QStringLiteral("100,00"), QStringLiteral("50,00")}));
}

// The dialog stays open so that a document can be posted in parts; a posting
// that would take what is posted for it beyond its amount, counting what this
// dialog posted, asks first, with No as the answer Enter gives.
TEST_F(PostingTest, APostingBeyondTheDocumentsAmountAsksAndPartsWithinItDoNot)
{
    // One confirmation in the dialog. The answer is used only when a question is expected.
    struct Step {
        QString operation;
        double amount;
        const char *asked;  // the total named by the question; nullptr when not asked
        Dialogs::Answer answer = Dialogs::Answer::No;
    };
    // The two counts are the rows the document must have in each table after all its steps.
    struct Case {
        const char *name;
        QList<Step> postings;
        int bills, cashLines;
    };
    const QString bills = Posting::ToBills, cash = Posting::ToCash;
    // The document is worth 234,31. Parts of 100,00 and 134,31 reach it exactly and pass; one cent
    // more would make 234,32 and asks. The question names what is already posted, 234,31, without
    // the new part.
    const Case cases[] = {
        {"the whole amount twice, to cash", {{cash, 234.31, nullptr}, {cash, 234.31, "234,31"}}, 0, 1},
        {"the whole amount twice, to bills", {{bills, 234.31, nullptr}, {bills, 234.31, "234,31"}}, 1, 0},
        {"the whole amount twice, answered Yes", {{cash, 234.31, nullptr}, {cash, 234.31, "234,31", Dialogs::Answer::Yes}}, 0, 2},
        {"two receivables that add up to it", {{bills, 100, nullptr}, {bills, 134.31, nullptr}}, 2, 0},
        {"two cash parts that add up to it", {{cash, 100, nullptr}, {cash, 134.31, nullptr}}, 0, 2},
        {"a part to each that add up to it", {{bills, 200, nullptr}, {cash, 34.31, nullptr}}, 1, 1},
        {"a third part past it", {{bills, 100, nullptr}, {cash, 134.31, nullptr}, {bills, 0.01, "234,31"}}, 1, 1},
    };
    int document = 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A number of its own for each case, from 00201 to 00207, keeps the postings of earlier
        // cases out of the total.
        const QString number = QStringLiteral("00%1").arg(++document);
        dialog->fill(QStringLiteral("JOSE"), number, reais(234.31));
        open([&] {
            for (const Step &p : c.postings) {
                // Drops the messages of the previous step, so that the search for the question
                // below sees this step alone.
                dialogs->clear();
                dialog->D1->setEditText(p.operation);
                dialog->D5->setValue(reais(p.amount));
                yes();
                // The queue follows the order of the boxes: the confirmation, then the question if
                // one is due, then the success message. A No ends the posting, so no Ok is queued
                // after it.
                if (p.asked) dialogs->answer(p.answer);
                if (!p.asked || p.answer == Dialogs::Answer::Yes) ok();
                dialog->SSCommand2->click();
                // An answer left over would mean that an expected box did not appear.
                EXPECT_FALSE(dialogs->pending());
                const QString question =
                    QStringLiteral("Esta O.S. já tem lançamentos no financeiro (%1). Deseja lançar novamente?").arg(QLatin1String(p.asked));
                EXPECT_EQ(dialogs->messages().contains(question), p.asked != nullptr) << dialogs->messages().join(QLatin1Char('|')).toStdString();
            }
        });
        EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D4\" = ?"), {QStringLiteral("OS ") + number}), c.bills);
        EXPECT_EQ(count(QStringLiteral("Caixa_CADA"), QStringLiteral("\"A3\" = ?"), {number}), c.cashLines);
    }
}

TEST_F(PostingTest, CashCreditIsDatedWithTheDueDateAndListedByDocumentAndAmount)
{
    // Takes cash code 0000001, which is why the posting is read back as 0000002. It has the same
    // 150,00 but no document number, and the grid must leave it out.
    addCash(CashKind::Debit, 150);  // another document
    dialog->D1->setEditText(QStringLiteral("LANÇAR EM CAIXA"));
    type(dialog->D3, QStringLiteral("20/03/2025"));
    confirm();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
    const CashLine line = *CashBook::find(db(), QStringLiteral("0000002"));
    EXPECT_TRUE(line.isCredit());
    // The credit takes the due date typed in the dialog, not the current day, 15 March.
    EXPECT_EQ(line.date, QDate(2025, 3, 20));
    EXPECT_EQ(line.document, QStringLiteral("00123"));
    EXPECT_EQ(line.history, QStringLiteral("SERVIÇO"));
    EXPECT_EQ(column(dialog->Grid1, 1), QStringList{QStringLiteral("20/03/2025")});
}

TEST_F(PostingTest, MissingAmountOrHistoryPostsNothing)
{
    dialog->D5->clear();
    // With the amount box empty the posting goes no further than this confirmation, so no Ok is
    // queued.
    yes();
    dialog->SSCommand2->click();
    // An amount of 0,00 gets past the check that stops an empty box, so the message that follows
    // is about the missing history.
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
    // The full stop separates thousands and the comma the decimals, and ",50" needs no leading
    // zero. Text that holds no amount must not turn into zero.
    const Case cases[] = {{QStringLiteral("1.234,50"), reais(1234.5)},
                          {QStringLiteral("1234,5"), reais(1234.5)},
                          {QStringLiteral(",50"), reais(0.5)},
                          {QString(), std::nullopt},
                          {QStringLiteral("abc"), std::nullopt}};
    for (const Case &c : cases) {
        // Put in before each fill, so that a box left alone can be told from one that was set.
        dialog->D5->setValue(reais(7));
        dialog->fill(QStringLiteral("ANA"), QStringLiteral("00124"), c.shown);
        EXPECT_EQ(dialog->D5->value(), c.amount.value_or(reais(7))) << c.shown.toStdString();
    }
    // A customer alone leaves the document and the amount as they are.
    dialog->fill(QStringLiteral("BIA"));
    EXPECT_EQ(dialog->D9->text(), QStringLiteral("BIA"));
    EXPECT_EQ(dialog->D4->text(), QStringLiteral("00124"));
    // Still the 7,00 of the last case: "abc" did not change it and this call names no amount.
    EXPECT_EQ(dialog->D5->value(), reais(7));
}

TEST_F(PostingTest, EmptyDocumentNumberPostsToOsAlone)
{
    dialog->D4->clear();
    confirm();
    // The prefix stays, trailing space included, when there is no number to follow it.
    EXPECT_EQ(bill(QStringLiteral("000001")).document, QStringLiteral("OS "));
    EXPECT_EQ(dialog->Grid1->rowCount(), 1);
}

TEST_F(PostingTest, OpeningOverAPostedDocumentListsItsPostingsAndAPostingPastItsAmountAsksWithNoAsDefault)
{
    // What the document posted before: a receivable and a cash credit of its amount;
    // a cash line of the same number with another amount and a receivable of another
    // customer belong to other documents.
    auto confirmAgain = [&] {
        // The first Yes confirms the operation and the second accepts posting beyond the amount.
        yes(2);
        ok();
        dialog->SSCommand2->click();
    };
    dialog->D1->setEditText(Posting::ToCash);
    confirm();
    dialog->D1->setEditText(Posting::ToBills);
    confirmAgain();
    // Same number, other customer and amount. The first posting for BIA is not asked about, since
    // the 150,00 rows are not hers; the cash credit after it is, because 99,00 is by then already
    // posted.
    dialog->fill(QStringLiteral("BIA"), QStringLiteral("00123"), reais(99));
    confirm();
    dialog->D1->setEditText(Posting::ToCash);
    confirmAgain();
    EXPECT_FALSE(dialogs->pending());
    // Empties the log of boxes, so that the count of two below starts from here.
    dialogs->clear();

    dialog->fill(QStringLiteral("JOSE"), QStringLiteral("00123"), reais(150));
    dialog->D1->setEditText(Posting::ToCash);
    open([&] {
        // The receivable is listed before the cash line, although the cash line was posted first.
        EXPECT_EQ(column(dialog->Grid1, 2), (QStringList{QStringLiteral("C.Receber"), QStringLiteral("Caixa")}));
        EXPECT_EQ(column(dialog->Grid1, 3), (QStringList{QStringLiteral("150,00"), QStringLiteral("150,00")}));

        // No: nothing is posted, and the next confirmation asks again.
        yes();
        no();
        dialog->SSCommand2->click();
        // The confirmation and the question; after No there is no success message.
        ASSERT_EQ(dialogs->boxes().size(), 2);
        const Dialogs::Message asked = dialogs->boxes().last().message;
        EXPECT_EQ(asked.text, AlreadyPosted);
        EXPECT_EQ(asked.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(asked.defaultAnswer, Dialogs::Answer::No);
        // The whole table is counted, so this is the credit of 150,00 for JOSE and the 99,00 for
        // BIA.
        EXPECT_EQ(cashLines(), 2);

        // Yes: posted; a further posting of the document while the dialog stays
        // open asks again, counting what it posted.
        yes(2);
        ok();
        dialog->SSCommand2->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
        // By now 450,00 is posted, the 300,00 found on opening plus the 150,00 just confirmed, and
        // the question must name that sum.
        yes(2);
        ok();
        dialog->SSCommand2->click();
        // The question is the last message but one, as the success message follows it.
        EXPECT_EQ(dialogs->messages().at(dialogs->messages().size() - 2),
                  QStringLiteral("Esta O.S. já tem lançamentos no financeiro (450,00). Deseja lançar novamente?"));
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
        EXPECT_EQ(cashLines(), 4);
        // One receivable and three cash credits of JOSE. The four cash lines counted above include
        // BIA's, which the grid does not show.
        EXPECT_EQ(dialog->Grid1->rowCount(), 4);
    });
    EXPECT_FALSE(dialogs->pending());

    // Opened again, the document is asked about again.
    open([&] {
        // The total has grown to 600,00 with the two credits posted during the first opening.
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
        // Two postings of 75,00 reach the 150,00 exactly, so neither one asks.
        dialog->D5->setValue(reais(75));
        confirm();
        confirm();
    });
    // Without a number there is nothing to tie earlier postings to, so a third 75,00 goes through
    // unasked as well.
    dialog->D4->clear();
    open([&] { confirm(); });
    EXPECT_EQ(dialogs->messages().count(QStringLiteral("Confirma operação?")), 3);
    EXPECT_EQ(dialogs->messages().count(QStringLiteral("Conta incluida em contas com sucesso.")), 3);
    // Three confirmations and three success messages leave no room for a question.
    EXPECT_EQ(dialogs->boxes().size(), 6);
}

TEST_F(PostingTest, ReceiptButtonFillsTheReceiptForm)
{
    FakeReceipt receipt;
    // The dialog finds the receipt form by this name, so the fake must be registered before the
    // click.
    Screens::registerScreen(QStringLiteral("RECIBO"), [&receipt] { return &receipt; });
    Session::current().granted << QStringLiteral("Recibo");
    // An empty handler is enough: the receipt only has to open and close again for the click to
    // return.
    onModal([](QDialog &) {});
    dialog->Command1->click();
    EXPECT_EQ(receipt.received.reference, QStringLiteral("Referente Ordem de Serviço número: 00123"));
    EXPECT_EQ(receipt.received.payer, QStringLiteral("JOSE"));
    EXPECT_EQ(receipt.received.amount, reais(150));
    dialog->disableReceipt();
    EXPECT_FALSE(dialog->Command1->isEnabled());
}
} // namespace
