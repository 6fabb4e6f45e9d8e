/*
 * Drives the receipt form through its buttons and compares the result with the rows in the
 * database. Receipts pass through one path: boxes are filled by hand or by ReceiptHandOff,
 * Command16 checks and stores them, and a question then offers to post the amount in the ledger.
 * Replies to message boxes are queued in dialogs, and callbacks for modal windows are set with
 * onModal, both before the action that needs them, because that action runs to its end before the
 * test continues. Forms::get serves one shared form, while the numbering test builds separate ones
 * to imitate several users.
 */
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "documents/DocumentScreens.h"
#include "documents/RECIBO.h"
#include "documents/Receipts.h"
#include "ledgers/FINA.h"
#include "ledgers/ReceiptHandOff.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
class RECIBOTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().granted << QStringLiteral("Recibo");
        // Both A23 and A24 are filled, so that the payer test can tell which of the two document
        // numbers the form takes.
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")},
                                             {QStringLiteral("A9"), QStringLiteral("RUA A")}, {QStringLiteral("A23"), QStringLiteral("12345678000199")},
                                             {QStringLiteral("A24"), QStringLiteral("12345678909")}});
    }
    void TearDown() override
    {
        // The forms are dropped before the base fixture takes down what it set up, the reverse of
        // the order in SetUp.
        Screens::clear();
        AppTest::TearDown();
    }
    RECIBO *form() { return Forms::get<RECIBO>(); }
    // Fills what a save requires but leaves the receipt number in R1 alone, so each test decides
    // whether the number is the offered one or its own. The values are set by code, with no key or
    // focus events, so nothing that depends on leaving a box happens here.
    void type(RECIBO *f, const QString &payer, const QString &amount, const QString &by, const QString &ref)
    {
        f->R2->setCurrentText(payer);
        f->R9->setText(amount);
        f->R13->setCurrentText(by);
        f->R11->setPlainText(ref);
    }
};

TEST_F(RECIBOTest, SaveStoresTheReceiptOnceAndOffersThePosting)
{
    RECIBO *f = form();
    EXPECT_EQ(f->R1->text(), QStringLiteral("00001"));
    type(f, QStringLiteral("ANA"), QStringLiteral("150,00"), QStringLiteral("JOSE"), QStringLiteral("SERVIÇO"));
    // Two boxes follow a successful save: the success message takes Ok, and the question about
    // posting to the ledger takes No, which keeps the posting dialog out of this test.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    f->Command16->click();
    const auto stored = Receipts::find(db(), QStringLiteral("00001"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->amount, Money::fromCents(15000));
    EXPECT_EQ(stored->reference, QStringLiteral("SERVIÇO"));

    dialogs->answer(Dialogs::Answer::Ok);  // the same number again: refused, no posting question
    f->Command16->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("já foi incluido")));
}

TEST_F(RECIBOTest, RequiredFieldsAreCheckedInOrder)
{
    RECIBO *f = form();
    // Each row leaves one box empty, so the message has to name that box. Spelling out std::tuple
    // in the first row fixes the element type for the rows given in braces alone. The form is
    // reused, which works because type overwrites all four boxes in every round.
    for (const auto &[payer, by, ref, message] :
         {std::tuple{"", "JOSE", "X", "[Recebemos de]"}, {"ANA", "", "X", "[Recebido por]"}, {"ANA", "JOSE", "", "[Referente]"}}) {
        type(f, QLatin1String(payer), QStringLiteral("1,00"), QLatin1String(by), QLatin1String(ref));
        dialogs->answer(Dialogs::Answer::Ok);
        f->Command16->click();
        EXPECT_TRUE(dialogs->lastMessage().contains(QLatin1String(message)));
    }
    // None of the three refused saves may leave a row behind.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM RECI_RECI")).toInt(), 0);
}

TEST_F(RECIBOTest, YesToThePostingFillsTheOpenPostingDialog)
{
    registerDocumentScreens();
    // The posting dialog comes from the ledgers, so it is registered here by name beside the
    // document screens.
    Screens::registerForm<FINA>(QStringLiteral("FINA"));
    RECIBO *f = form();
    type(f, QStringLiteral("ANA"), QStringLiteral("80,00"), QStringLiteral("JOSE"), QStringLiteral("X"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Yes);
    bool shown = false;
    // Runs while the posting dialog is up and only notes that it appeared; the boxes are read
    // after the click has returned.
    onModal([&](QDialog &) { shown = true; });
    f->Command16->click();
    auto *fina = Forms::get<FINA>();
    EXPECT_TRUE(shown);
    EXPECT_EQ(fina->D9->text(), QStringLiteral("ANA"));
    // The 80,00 typed in the receipt arrives as 8000 cents.
    EXPECT_EQ(fina->D5->value(), Money::fromCents(8000));
}

TEST_F(RECIBOTest, PayerFillsAddressAndPrefersTheCpf)
{
    RECIBO *f = form();
    f->R2->setCurrentText(QStringLiteral("ANA"));
    // Choosing the name by code is not leaving the box; the address and document are expected
    // after this focus-out.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->R2, &left);
    EXPECT_EQ(f->R5->text(), QStringLiteral("RUA A"));
    // The eleven digits of A24 win over the fourteen of A23 and are shown with their punctuation:
    // 12345678909 becomes 123.456.789-09.
    EXPECT_EQ(f->R3->text(), QStringLiteral("123.456.789-09"));
}

TEST_F(RECIBOTest, HandOffPrefillsAndDeleteNeedsAReceiptOnScreen)
{
    registerDocumentScreens();
    // The hand-off opens the receipt as a modal dialog; the empty callback leaves the boxes just
    // as they were handed over.
    onModal([](QDialog &) {});
    ReceiptHandOff::show({QStringLiteral("00077"), QStringLiteral("ANA"), Money::fromCents(1000), QStringLiteral("REF")});
    RECIBO *f = form();
    EXPECT_EQ(f->R1->text(), QStringLiteral("00077"));
    EXPECT_EQ(f->R9->value(), Money::fromCents(1000));
    // The amount is in place but its wording is not: a hand-off leaves R10 empty, and the save
    // fills it, as the test of prefilled receipts shows.
    EXPECT_EQ(f->R10->text(), QString());
    // Empties the form, so the delete below finds no receipt to act on. One Ok is enough, since
    // the refusal comes without a confirmation question.
    f->limpa();
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Realize a consulta, para depois apagar."));
}

TEST_F(RECIBOTest, APrefilledReceiptIsStoredWithTheWordsOfItsOwnAmount)
{
    registerDocumentScreens();
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("JOSE")}});
    // This receipt serves two purposes: its number makes 00011 the next one on offer, and its
    // amount of 10,00 differs from both cases, so words left over from it would be noticed.
    ReceiptRecord earlier;
    earlier.number = QStringLiteral("00010");
    earlier.payer = QStringLiteral("ANA");
    earlier.amount = Money::fromCents(1000);
    earlier.amountInWords = Receipts::receiptWords(Money::fromCents(1000));
    ASSERT_TRUE(Receipts::insert(db(), earlier));
    struct Case {
        const char *what;
        bool loadFirst;           // the form showed the receipt of 10,00 before
        ReceiptData handed;
        QString number;           // stored under
        Money amount;
    };
    // The first case hands over no number, so the form uses its own offer, 00010 + 1 = 00011. The
    // second brings 00020 after the words for 10,00 were on the form, and must be stored with the
    // words for 20,00.
    const Case cases[] = {
        {"saved straight away", false,
         {QString(), QStringLiteral("ANA"), Money::fromCents(15000), QStringLiteral("SERVIÇO")},
         QStringLiteral("00011"), Money::fromCents(15000)},
        {"after a receipt of another amount", true,
         {QStringLiteral("00020"), QStringLiteral("ANA"), Money::fromCents(2000), QStringLiteral("SERVIÇO")},
         QStringLiteral("00020"), Money::fromCents(2000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.loadFirst) {
            RECIBO *f = form();
            // The short form is enough: 10 finds the receipt stored as 00010.
            f->R1->setText(QStringLiteral("10"));
            f->loadNumber();
            ASSERT_EQ(f->R10->text(), earlier.amountInWords);
        }
        QString shown;
        onModal([&](QDialog &dialog) {
            // The cast holds because the receipt is the only modal window here; answering No to
            // the posting question keeps any other from opening.
            auto &f = static_cast<RECIBO &>(dialog);
            f.R13->setCurrentText(QStringLiteral("JOSE"));
            dialogs->answer(Dialogs::Answer::Ok);
            dialogs->answer(Dialogs::Answer::No);
            f.Command16->click();
            // Copied right after the save, inside the callback, to compare the words on the form
            // with those in the database.
            shown = f.R10->text();
        });
        // Returns once the modal receipt is done, so the row can be looked up directly afterwards.
        ReceiptHandOff::show(c.handed);
        const auto stored = Receipts::find(db(), c.number);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->amountInWords, Receipts::receiptWords(c.amount));
        EXPECT_TRUE(stored->amountInWords.startsWith(QStringLiteral("( ")));
        EXPECT_TRUE(stored->amountInWords.endsWith(QStringLiteral("' ).")));
        EXPECT_EQ(shown, stored->amountInWords);
    }
}

TEST_F(RECIBOTest, AnOfferedNumberTakenMeanwhileGivesWayButATypedOneIsRefused)
{
    ReceiptRecord stored;
    stored.number = QStringLiteral("00041");
    stored.payer = QStringLiteral("ANA");
    ASSERT_TRUE(Receipts::insert(db(), stored));
    // Both forms are built before either saves, so both see 00041 as the last number and offer
    // 00042. They are plain locals outside Forms, since the shared form could not stand for two
    // users at once.
    RECIBO first, second;
    EXPECT_EQ(first.R1->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.R1->text(), QStringLiteral("00042"));
    type(&first, QStringLiteral("ANA"), QStringLiteral("10,00"), QStringLiteral("JOSE"), QStringLiteral("PRIMEIRO"));
    type(&second, QStringLiteral("BIA"), QStringLiteral("20,00"), QStringLiteral("JOSE"), QStringLiteral("SEGUNDO"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    first.Command16->click();
    EXPECT_EQ(Receipts::find(db(), QStringLiteral("00042"))->reference, QStringLiteral("PRIMEIRO"));

    // Forgets the messages of the first save, so that the exact list below holds those of the
    // second alone.
    dialogs->clear();
    // One Ok more than for the first form: the notice that the number changed comes before the
    // success message and the posting question.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    second.Command16->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Número alterado para 00043."),
                                                QStringLiteral("Inclusão realizada com sucesso."),
                                                QStringLiteral("Deseja lançar este recibo no financeiro?")}));
    EXPECT_EQ(second.R1->text(), QStringLiteral("00043"));
    EXPECT_EQ(Receipts::find(db(), QStringLiteral("00043"))->reference, QStringLiteral("SEGUNDO"));
    EXPECT_EQ(Receipts::find(db(), QStringLiteral("00042"))->reference, QStringLiteral("PRIMEIRO"));

    // A number the user typed is his own choice: a stored one is refused, with no posting question.
    RECIBO third;
    third.R1->clear();
    // Key events make QLineEdit emit textEdited, which setText does not, so the number arrives the
    // way a user's typing would.
    QTest::keyClicks(third.R1, QStringLiteral("00042"));
    type(&third, QStringLiteral("CAIO"), QStringLiteral("30,00"), QStringLiteral("JOSE"), QStringLiteral("TERCEIRO"));
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    third.Command16->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Este recibo já foi incluido, [Verifique].")});
    // The rows are 00041, 00042 and 00043; the refused third form adds none.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM RECI_RECI")).toInt(), 3);
}
} // namespace
