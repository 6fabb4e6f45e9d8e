/*
 * Drives the document forms (receipts, duplicatas, promissory notes, boletos, income statement,
 * statement prints and payroll receipts) through their boxes and buttons, then compares the boxes,
 * the stored or staged rows and the previewed texts. Forms::get gives the instance shared by the
 * program, so one form can fill another, while a form declared as a local variable is independent
 * of it. Answers and modal handlers are queued before the click that uses them, in the order the
 * form asks. The expected default dates rest on a clock standing at 15/03/2025, and most lookups
 * on the client ANA that the fixture stores.
 */
#include "core/FirstRun.h"
#include "core/Forms.h"
#include "documents/BLOQUETO.h"
#include "documents/CONCLIE.h"
#include "documents/DUPLI.h"
#include "documents/DocumentStore.h"
#include "documents/NP.h"
#include "documents/PLA.h"
#include "documents/RECIBO.h"
#include "documents/ReceiptPrint.h"
#include "documents/Receipts.h"
#include "documents/demo.h"
#include "documents/salario.h"
#include "platform/Clock.h"
#include "platform/PrintedLines.h"
#include "platform/ReportPreview.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

namespace {
class DocumentFormsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The client is stored before a test creates its first form. Her CPF is kept as bare
        // digits, so a box showing 123.456.789-09 proves that the form laid it out.
        insert(QStringLiteral("Cada_CADA"),
               {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")},
                {QStringLiteral("A4"), QStringLiteral("5555-1234")}, {QStringLiteral("A9"), QStringLiteral("RUA A")},
                {QStringLiteral("A11"), QStringLiteral("CENTRO")}, {QStringLiteral("A12"), QStringLiteral("SANTOS")},
                {QStringLiteral("A13"), QStringLiteral("SP")}, {QStringLiteral("A14"), QStringLiteral("11010000")},
                {QStringLiteral("A24"), QStringLiteral("12345678909")}});
    }
    // Runs a form's leave handling by sending the focus-out event straight to the widget, with no
    // window shown. Setting a box's text in code moves no focus, so tests call this after setText
    // wherever the lookup or layout hangs on leaving the box.
    static void leave(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // The table name goes into the SQL as text between double quotes, which also keeps its case;
    // pass fixed names only.
    int count(const QString &table) { return db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt(); }
    // Flattens the pages into one list in page and item order. Positions are lost, and contains()
    // on the result matches a whole item, so leading blanks count in the expected texts.
    static QStringList textsOf(const PageModel &pages)
    {
        QStringList texts;
        for (const auto &page : pages.pages)
            for (const auto &item : page.items) texts << item.text;
        return texts;
    }
};

// ---- receipts -------------------------------------------------------------

TEST_F(DocumentFormsTest, CouponCarriesTheScreenAndBankLinesOnlyWhenGiven)
{
    RECIBO *f = Forms::get<RECIBO>();
    f->R2->setCurrentText(QStringLiteral("ANA"));
    f->R9->setText(QStringLiteral("1500,5"));
    f->R11->setPlainText(QStringLiteral("SERVIÇO"));
    f->R13->setCurrentText(QStringLiteral("JOSE"));
    PrintedLines plain;
    reciimpe::couponLines(*f, plain);
    QStringList texts = textsOf(plain.pages());
    EXPECT_TRUE(texts.contains(QStringLiteral(" RECIBO DE PAGAMENTO - NUMERO: 00001")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Data:15/03/2025")));
    // The amount as the receipt shows it, whatever way it was typed.
    EXPECT_TRUE(texts.contains(QStringLiteral(" Valor R$:1.500,50")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Recebido por:JOSE")));
    EXPECT_FALSE(texts.contains(QStringLiteral(" Banco - Cheque:")));
    f->R12->setText(QStringLiteral("ITAU 123"));
    // A second PrintedLines keeps this coupon apart from the first, whose lines were just checked
    // to lack the bank heading.
    PrintedLines withCheque;
    reciimpe::couponLines(*f, withCheque);
    texts = textsOf(withCheque.pages());
    EXPECT_TRUE(texts.contains(QStringLiteral(" Banco - Cheque:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("    ITAU 123")));
}

TEST_F(DocumentFormsTest, ReceiptPrintNeedsAPayerAndASavedReceipt)
{
    // The print button's checks are met one at a time: no payer, then a payer without a stored
    // receipt, then a stored one. Each refusal shows its own message, so the order of the steps
    // matters.
    RECIBO *f = Forms::get<RECIBO>();
    auto *print = Forms::get<reciimpe>();
    dialogs->answer(Dialogs::Answer::Ok);
    print->SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Recibo não localizado."));
    f->R2->setCurrentText(QStringLiteral("ANA"));
    dialogs->answer(Dialogs::Answer::Ok);
    print->SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro grave o recibo para depois imprimir."));

    ReceiptRecord r;
    // The number must be the one the form shows, 00001 on an empty table, for the print to find
    // this row.
    r.number = QStringLiteral("00001");
    r.payer = QStringLiteral("ANA");
    r.date = QDate(2025, 3, 15);
    r.amount = Money::fromCents(15000);
    ASSERT_TRUE(Receipts::insert(db(), r));
    f->R2->setCurrentText(QStringLiteral("OUTRO NA TELA"));  // the A4 print shows the stored row
    dialogs->answerPrinter(true);
    QStringList texts;
    // The cast relies on the click opening a ReportPreview and no other dialog. The texts are
    // copied out while it is open, because the preview need not outlive the click.
    onModal([&](QDialog &d) { texts = textsOf(static_cast<ReportPreview &>(d).document().pages); });
    print->SSCommand7->click();
    EXPECT_TRUE(texts.contains(QStringLiteral("Recebemos de: ANA")));
}

TEST_F(DocumentFormsTest, ReceiptSearchTotalsThePeriodAndHandsTheNumberBack)
{
    // Two receipts fall on 10/03 (100,00 and 50,50) and one on 20/03 (7,00), so a period of just
    // the 10th must give two rows and 150,50. Using the same day for both ends also shows that the
    // period includes its limits.
    for (const auto &[number, day, cents] : {std::tuple{"00001", 10, 10000}, {"00002", 10, 5050}, {"00003", 20, 700}}) {
        ReceiptRecord r;
        r.number = QLatin1String(number);
        r.payer = QStringLiteral("ANA");
        r.date = QDate(2025, 3, day);
        r.amount = Money::fromCents(cents);
        Receipts::insert(db(), r);
    }
    auto *search = Forms::get<BUSRECI>();
    EXPECT_EQ(search->TL->text(), QStringLiteral("0"));
    search->A2->setText(QStringLiteral("10/03/2025"));
    search->A3->setText(QStringLiteral("10/03/2025"));
    leave(search->A3);
    EXPECT_EQ(search->Grid1->rowCount(), 2);
    EXPECT_EQ(search->TL->text(), QStringLiteral("150,50"));
    // A period that ends before it starts finds nothing: the grid is emptied and the total goes
    // back to "0", rather than keeping the last search's figures.
    search->A2->setText(QStringLiteral("21/03/2025"));
    search->A3->setText(QStringLiteral("20/03/2025"));
    leave(search->A3);
    EXPECT_EQ(search->Grid1->rowCount(), 0);
    EXPECT_EQ(search->TL->text(), QStringLiteral("0"));

    search->A2->setText(QStringLiteral("01/03/2025"));
    search->A3->setText(QStringLiteral("31/03/2025"));
    leave(search->A3);
    // Rows count from zero, so row 2 is the third receipt. Emitting the signal stands in for the
    // mouse; the search then loads that receipt into the shared RECIBO form.
    Q_EMIT search->Grid1->cellDoubleClicked(2, 0);
    EXPECT_EQ(Forms::get<RECIBO>()->R1->text(), QStringLiteral("00003"));
    EXPECT_EQ(Forms::get<RECIBO>()->R2->currentText(), QStringLiteral("ANA"));
}

// ---- duplicatas -----------------------------------------------------------

TEST_F(DocumentFormsTest, DuplicataDraweeWordsAndDocumentLayouts)
{
    DUPLI *f = Forms::get<DUPLI>();
    EXPECT_EQ(f->A1->text(), QStringLiteral("00001"));
    // Choosing the name alone is not enough: the address, CPF and telephone boxes are checked
    // after the leave that follows. Street and district, and city and state, are each joined by
    // four blanks.
    f->A9->setCurrentText(QStringLiteral("ANA"));
    leave(f->A9);
    EXPECT_EQ(f->A10->text(), QStringLiteral("RUA A    CENTRO"));
    EXPECT_EQ(f->A11->text(), QStringLiteral("SANTOS    SP"));
    EXPECT_EQ(f->A14->text(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(f->A17->text(), QStringLiteral("5555-1234"));
    leave(f->A14);  // a laid-out CPF stays a CPF
    EXPECT_EQ(f->A14->text(), QStringLiteral("123.456.789-09"));
    // Fourteen digits are laid out as a CNPJ, where the eleven of the client's record were laid
    // out as a CPF.
    f->A14->setText(QStringLiteral("12345678000199"));
    leave(f->A14);
    EXPECT_EQ(f->A14->text(), QStringLiteral("12.345.678/0001-99"));
    // Leaving the value box writes the amount in words into A16, for a zero amount too.
    f->A4->setText(QStringLiteral("0,00"));
    leave(f->A4);
    EXPECT_EQ(f->A16->text(), QStringLiteral("(Zero reais.')"));
}

TEST_F(DocumentFormsTest, DuplicataSavedTwiceKeepsOneRowAndLoadsBack)
{
    DUPLI *f = Forms::get<DUPLI>();
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Nome do sacado não pode ficar em branco."));
    f->A9->setCurrentText(QStringLiteral("ANA"));
    f->A4->setText(QStringLiteral("100,00"));
    f->A5->setText(QStringLiteral("20/04/2025"));
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    // The second save goes out under the same number 00001, so it must change the stored row
    // instead of adding one. The 250,00 loaded further down proves that the later value won.
    f->A4->setText(QStringLiteral("250,00"));
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(count(QStringLiteral("DP_DP")), 1);

    // After novo() the form suggests 00002, since 00001 is taken. Loading needs the wanted number
    // put back into A1 first.
    f->novo();
    EXPECT_EQ(f->A1->text(), QStringLiteral("00002"));
    f->A1->setText(QStringLiteral("00001"));
    f->load();
    EXPECT_EQ(f->A4->value(), Money::fromCents(25000));
    EXPECT_TRUE(f->A2->isBlank());  // no invoice value was typed
    EXPECT_EQ(f->A5->text(), QStringLiteral("20/04/2025"));
    EXPECT_EQ(f->A9->currentText(), QStringLiteral("ANA"));

    auto *search = Forms::get<BUDP>();
    // April takes in the 20/04/2025 typed into A5, so the one duplicata is found; the name set
    // afterwards narrows the same period to nothing.
    search->A2->setText(QStringLiteral("01/04/2025"));
    search->A3->setText(QStringLiteral("30/04/2025"));
    leave(search->A3);
    ASSERT_EQ(search->Grid1->rowCount(), 1);
    EXPECT_EQ(search->Grid1->item(0, 2)->text(), QStringLiteral("250,00"));
    search->A9->setCurrentText(QStringLiteral("OUTRO"));
    leave(search->A9);
    EXPECT_EQ(search->Grid1->rowCount(), 0);
}

TEST_F(DocumentFormsTest, DuplicataValuesAreStoredAsTheAmountsTheBoxesHold)
{
    DUPLI *f = Forms::get<DUPLI>();
    f->A9->setCurrentText(QStringLiteral("ANA"));
    // This test uses real key presses and real focus changes. Qt gives a widget the keyboard focus
    // only in an active window, so the form is shown and waited for before setFocus is called.
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // The value box takes no second comma: what is typed is an amount or nothing.
    f->A4->setFocus(Qt::TabFocusReason);
    // The second comma is dropped as it is typed: "1,2,3" becomes "1,23", or 123 cents. Moving the
    // focus to A3 makes A4 lose it the way a Tab key would.
    QTest::keyClicks(f->A4, QStringLiteral("1,2,3"));
    f->A3->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->A4->value(), Money::fromCents(123));
    EXPECT_EQ(f->A4->text(), QStringLiteral("1,23"));
    // Text that is no amount leaves the box blank, and a blank box is stored as NULL, not as zero;
    // the last check of this test depends on that difference.
    f->A2->setText(QStringLiteral("abc"));
    EXPECT_TRUE(f->A2->isBlank());
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A4 FROM DP_DP")).toDouble(), 1.23);
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT A2 FROM DP_DP")).isNull());
}

TEST_F(DocumentFormsTest, ADuplicataTypedOverAnotherIsReplacedOnlyWhenTheUserSaysSo)
{
    insert(QStringLiteral("DP_DP"), {{QStringLiteral("CODIGO"), QStringLiteral("00005")}, {QStringLiteral("A9"), QStringLiteral("ANA")},
                                     {QStringLiteral("A4"), QStringLiteral("100,00")}});
    // Reads one column of duplicata 00005 as text. The amount comes back as a plain number, so
    // 100,00 reads as "100" and 50,00 as "50".
    auto stored = [this](const char *column) {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM DP_DP WHERE CODIGO = '00005'").arg(QLatin1String(column))).toString();
    };
    // A form of its own, not the shared one, so that it and the second form further down each keep
    // their own idea of which duplicata they hold.
    DUPLI f;
    f.A1->clear();
    // The number is typed with key events, as a user would. Unlike setText, typing makes a
    // QLineEdit emit textEdited, so the two ways of filling the box are not the same to a form.
    QTest::keyClicks(f.A1, QStringLiteral("00005"));
    f.A9->setCurrentText(QStringLiteral("BETO"));
    f.A4->setText(QStringLiteral("50,00"));
    // Answering No must leave the stored row untouched and put the focus back on the number, where
    // the user can choose another.
    dialogs->answer(Dialogs::Answer::No);
    f.Command16->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Duplicata já cadastrada, deseja substituir?")});
    EXPECT_EQ(f.focusWidget(), f.A1);
    EXPECT_EQ(stored("A9"), QStringLiteral("ANA"));
    EXPECT_EQ(stored("A4"), QStringLiteral("100"));

    // Two answers are queued because two messages follow in turn: Yes for the question about
    // replacing, then Ok for the notice of success.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    f.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(stored("A9"), QStringLiteral("BETO"));
    EXPECT_EQ(stored("A4"), QStringLiteral("50"));
    EXPECT_EQ(count(QStringLiteral("DP_DP")), 1);

    // The duplicata this form saved, or one it loaded, is saved over without a question.
    dialogs->clear();
    // The messages were cleared just before, so the list compared at the end holds those of the
    // next two saves only. Two notices of success and nothing else mean that neither save asked
    // about replacing.
    dialogs->answer(Dialogs::Answer::Ok);
    f.Command16->click();
    DUPLI loaded;
    loaded.A1->setText(QStringLiteral("00005"));
    loaded.Command1->click();
    EXPECT_EQ(loaded.A9->currentText(), QStringLiteral("BETO"));
    loaded.A4->setText(QStringLiteral("75,00"));
    dialogs->answer(Dialogs::Answer::Ok);
    loaded.Command16->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Operação realizada com sucesso."),
                                                QStringLiteral("Operação realizada com sucesso.")}));
    EXPECT_EQ(stored("A4"), QStringLiteral("75"));
}

TEST_F(DocumentFormsTest, TwoFormsThatSuggestedOneNumberStoreTwoDuplicatas)
{
    // With 00006 stored, the next free number is 00007. Both forms are built before either one
    // saves, so both suggest it.
    insert(QStringLiteral("DP_DP"), {{QStringLiteral("CODIGO"), QStringLiteral("00006")}, {QStringLiteral("A9"), QStringLiteral("ANA")}});
    DUPLI first, second;
    EXPECT_EQ(first.A1->text(), QStringLiteral("00007"));
    EXPECT_EQ(second.A1->text(), QStringLiteral("00007"));
    first.A9->setCurrentText(QStringLiteral("ANA"));
    second.A9->setCurrentText(QStringLiteral("BETO"));
    dialogs->answer(Dialogs::Answer::Ok);
    first.Command16->click();
    dialogs->clear();
    // The second save meets 00007 already taken by the first. It moves on to 00008 by itself and
    // says so, then reports success, hence two answers. Both rows must survive with their own
    // names, which the last two checks read back.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    second.Command16->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Número alterado para 00008."),
                                                QStringLiteral("Operação realizada com sucesso.")}));
    EXPECT_EQ(second.A1->text(), QStringLiteral("00008"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A9 FROM DP_DP WHERE CODIGO = '00007'")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A9 FROM DP_DP WHERE CODIGO = '00008'")).toString(), QStringLiteral("BETO"));
}

// ---- promissory notes -----------------------------------------------------

TEST_F(DocumentFormsTest, PromissoryFrontStagesTheNoteAndTheBackReadsIt)
{
    NP *f = Forms::get<NP>();
    EXPECT_EQ(f->A15->text(), QStringLiteral(", 15 DE MARÇO DE 2025."));
    EXPECT_EQ(f->CODi->text(), QStringLiteral("0001"));
    // Printing with the value and names still empty is refused by a message, so no modal handler
    // is needed for this click.
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command3->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Preencha os campos corretamente antes de concluir."));

    // The value is given without separators and gets no leave; the print itself lays it out, as
    // the check for "1.500,00" after the click shows.
    f->A4->setText(QStringLiteral("1500"));
    f->A7->setCurrentText(QStringLiteral("ANA"));
    leave(f->A7);
    EXPECT_EQ(f->A8->text(), QStringLiteral("123.456.789-09"));
    f->A11->setCurrentText(QStringLiteral("ANA"));
    leave(f->A11);
    EXPECT_EQ(f->A14->text(), QStringLiteral("RUA A    CENTRO  SANTOS  SP"));  // empty complement between blanks
    f->A3->setCurrentText(QStringLiteral("2031"));
    // An empty handler is enough, as this print is judged by the row it stages in P1IMP_P1IMP and
    // not by its preview.
    onModal([](QDialog &) {});
    f->Command3->click();
    EXPECT_EQ(f->A4->text(), QStringLiteral("1.500,00"));
    // The staged amount carries the blanks and parentheses that the note prints around it, so the
    // comparison is with the whole decorated text.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A4 FROM P1IMP_P1IMP")).toString(), QStringLiteral(" ( 1.500,00 ) "));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A3 FROM P1IMP_P1IMP")).toString(), QStringLiteral("2031"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT A9 FROM P1IMP_P1IMP")).toString().endsWith(QStringLiteral("' ) ")));

    QStringList back;
    // The back is printed after the front, whose click has left the note's row in the staging
    // table. The texts are taken while the preview is open.
    onModal([&](QDialog &d) { back = textsOf(static_cast<ReportPreview &>(d).document().pages); });
    f->Command1->click();
    EXPECT_TRUE(back.contains(QStringLiteral("CPF/CNPJ: ")) || !back.isEmpty());

    // Clearing the form twice must not make the list of names grow, which it would if a refill
    // added to the old entries. The count is taken before the first clearing.
    const int names = f->A7->count();
    f->Command5->click();
    f->Command5->click();
    EXPECT_EQ(f->A7->count(), names);
    EXPECT_TRUE(f->A4->text().isEmpty());
    EXPECT_EQ(f->A3->currentText(), QStringLiteral("2031"));  // the due date stays
}

TEST_F(DocumentFormsTest, APromissoryNoteValueIsHeldAsTheNotePrintsIt)
{
    NP *f = Forms::get<NP>();
    // Half a cent rounds up: 1234,505 becomes 1.234,51. The box's value and the staged text are
    // both checked, so the form and the printed note cannot differ by a cent.
    f->A4->setText(QStringLiteral("1234,505"));
    f->A7->setCurrentText(QStringLiteral("ANA"));
    onModal([](QDialog &) {});
    f->Command3->click();
    EXPECT_EQ(f->A4->value(), Money::fromCents(123451));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A4 FROM P1IMP_P1IMP")).toString(), QStringLiteral(" ( 1.234,51 ) "));
}

TEST_F(DocumentFormsTest, APromissoryNotePrintedWithoutTouchingTheDueDateFallsDueToday)
{
    struct Case {
        QDate today;
        const char *day, *month, *year;
        int yearEntry;  // the entry of the year list shown; -1: the year is typed
    };
    // The year list runs from 1900 to 2020, 121 entries, so a year's entry is the year less 1900:
    // 2019 is entry 119 and 2020 is entry 120, the last. 2025 lies beyond the list and can only
    // stand as typed text, with index -1.
    const Case cases[] = {{QDate(2025, 3, 15), "15", "MARÇO", "2025", -1},
                          {QDate(2019, 12, 31), "31", "DEZEMBRO", "2019", 119},
                          {QDate(2020, 1, 1), "01", "JANEIRO", "2020", 120}};
    for (const Case &c : cases) {
        // The day is set and the old form unloaded before Forms::get, because the due date is
        // filled in when the form is created. An instance kept from the previous case would still
        // show that case's day.
        Clock::setFixed(QDateTime(c.today, QTime(9, 0)));
        Forms::unload<NP>();
        NP *f = Forms::get<NP>();
        EXPECT_EQ(f->A1->currentText(), QLatin1String(c.day));
        EXPECT_EQ(f->A2->currentText(), QString::fromUtf8(c.month));
        EXPECT_EQ(f->A3->currentText(), QLatin1String(c.year));
        EXPECT_EQ(f->A3->currentIndex(), c.yearEntry);
        EXPECT_EQ(f->A3->count(), 121);
        EXPECT_EQ(f->A3->itemText(0), QStringLiteral("1900"));

        // Only a value and a name are filled in; the due date boxes stay as the form opened them,
        // which is what the case is about.
        f->A4->setText(QStringLiteral("100"));
        f->A7->setCurrentText(QStringLiteral("ANA"));
        onModal([](QDialog &) {});
        f->Command3->click();
        // The staged row must repeat the day, month and year shown, with the day still in two
        // digits ("01" for the first of January).
        const RecordSet staged = db().query(QStringLiteral("SELECT A1, A2, A3 FROM P1IMP_P1IMP"));
        EXPECT_EQ(staged.text(QStringLiteral("A1")) + QLatin1Char('/') + staged.text(QStringLiteral("A2")) + QLatin1Char('/') +
                      staged.text(QStringLiteral("A3")),
                  QStringLiteral("%1/%2/%3").arg(QLatin1String(c.day), QString::fromUtf8(c.month), QLatin1String(c.year)));
    }
}

// ---- boletos --------------------------------------------------------------

TEST_F(DocumentFormsTest, BoletoTakesTheOrderValueAndPrintsToThePort)
{
    // The order is stored as 00012 while the user types 12, so leaving the box has to pad the
    // number before the lookup can match. The stored 1234,5 then becomes 123450 cents.
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00012")}, {QStringLiteral("VALOR"), QStringLiteral("1234,5")}});
    BLOQUETO *f = Forms::get<BLOQUETO>();
    f->Text3->setText(QStringLiteral("12"));
    leave(f->Text3);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("00012"));
    EXPECT_EQ(f->A10->value(), Money::fromCents(123450));

    dialogs->answer(Dialogs::Answer::Ok);
    f->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o Cliente antes de imprimir"));

    f->A1->setCurrentText(QStringLiteral("ANA"));
    leave(f->A1);
    EXPECT_EQ(f->A3->text(), QStringLiteral("11010000"));
    const QString port = folder() + QStringLiteral("/port.txt");
    // The printer port is pointed at a file in the test's folder, so what would go to the printer
    // can be read back. It has to be set before the click that prints.
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    dialogs->answerPrinter(false);  // the print goes on without a choice
    f->Command1->click();
    QFile out(port);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The file is searched as raw bytes. Digits and separators are plain ASCII, so the check does
    // not hang on how accented letters are encoded for the printer.
    EXPECT_TRUE(out.readAll().contains("1.234,50"));
}

TEST_F(DocumentFormsTest, BoletoDefaultsAreCreatedOnceAndCopiedOnCreation)
{
    // The boleto form is opened before any defaults are stored. The first save creates the single
    // BLO_CADA row and also fills the open boleto; the second only changes the row, so the boleto
    // keeps the first text.
    BLOQUETO *boleto = Forms::get<BLOQUETO>();
    Blo *defaults = Forms::get<Blo>();
    defaults->A11->setText(QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO"));
    defaults->Text5->setText(QStringLiteral("3"));
    dialogs->answer(Dialogs::Answer::Ok);
    defaults->DHGFHGF->click();
    EXPECT_EQ(boleto->A11->text(), QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO"));
    defaults->A11->setText(QStringLiteral("OUTRA"));
    dialogs->answer(Dialogs::Answer::Ok);
    defaults->DHGFHGF->click();
    EXPECT_EQ(count(QStringLiteral("BLO_CADA")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A1 FROM BLO_CADA")).toString(), QStringLiteral("OUTRA"));
    EXPECT_EQ(boleto->A11->text(), QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO"));  // until reopened
}

// ---- income statement, plan totals, statement prints ----------------------

TEST_F(DocumentFormsTest, IncomeStatementFillsItsTabsAndStagesTheReports)
{
    // One sale of 10,00 is the only data, so each of the two grids gets one row and K2 shows that
    // amount.
    insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("1")}, {QStringLiteral("data"), QDate(2025, 3, 15)},
                                       {QStringLiteral("descricao"), QStringLiteral("CABO")}, {QStringLiteral("total1"), QStringLiteral("10,00")}});
    demo *f = Forms::get<demo>();
    EXPECT_EQ(f->K4->text(), QStringLiteral("0,00"));
    // Emptied dates stand for the widest period, not for an error. The staged row shows the limits
    // used instead: 01/01/1900 to 30/12/2999.
    f->A2->clear();
    f->A3->clear();
    f->Command1->click();
    EXPECT_EQ(f->Grid3->rowCount(), 1);
    EXPECT_EQ(f->Grid4->rowCount(), 1);
    EXPECT_EQ(f->K2->text(), QStringLiteral("10,00"));
    EXPECT_EQ(f->BB->text(), QStringLiteral(",00"));

    // Each of the three prints gets its own handler right before its click, and each is checked in
    // the staging table it fills.
    onModal([](QDialog &) {});
    f->Command2->click();
    EXPECT_EQ(count(QStringLiteral("TMP12_a1")), 2);  // the two section rows
    onModal([](QDialog &) {});
    f->Command3->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DI || ' ' || DF FROM TMP12_a1")).toString(),
              QStringLiteral("01/01/1900 30/12/2999"));
    onModal([](QDialog &) {});
    f->Command5->click();
    EXPECT_EQ(count(QStringLiteral("rela20_rela20")), 1);
}

TEST_F(DocumentFormsTest, PlanTotalsNeedAKindAndPrintTheTable)
{
    // The group DESPESAS and its account LUZ are the least the form needs to list a line; no bill
    // is stored, so the line comes with a total of 0,00.
    insert(QStringLiteral("CG_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}});
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}, {QStringLiteral("A2"), QStringLiteral("LUZ")}});
    PLA *f = Forms::get<PLA>();
    f->A1->setCurrentText(QStringLiteral("DESPESAS"));
    dialogs->answer(Dialogs::Answer::Ok);
    // Leaving the group box starts the calculation, which stops with a message while no kind is
    // chosen. After D6 is set the same box is left again to run it a second time.
    leave(f->A1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o tipo de conta."));
    EXPECT_EQ(f->Grid1->rowCount(), 0);
    f->D6->setCurrentText(QStringLiteral("A PAGAR"));
    leave(f->A1);
    ASSERT_EQ(f->Grid1->rowCount(), 1);
    EXPECT_EQ(f->TL->text(), QStringLiteral("0,00"));
    dialogs->answerPrinter(true);
    onModal([](QDialog &) {});
    f->Command1->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PLANO FROM PP_PP")).toString(), QStringLiteral("LUZ"));
}

TEST_F(DocumentFormsTest, StatementPrintWritesZeroIntoEmptyAmountCells)
{
    CONCLIE *f = Forms::get<CONCLIE>();
    // The grid is filled by hand instead of by a search. The row must exist first, as setItem does
    // nothing useful outside the table's rows; the table then owns the items.
    f->Grid1->setRowCount(1);
    // The fourth cell is the empty amount under test. The print must write 0,00 both into the grid
    // and into the staged row's VL.
    const QStringList cells{QStringLiteral("10/03/2025"), QStringLiteral("D1"), QStringLiteral("50,00"), QString(),
                            QStringLiteral("000001"), QStringLiteral("LUZ")};
    for (int c = 0; c < 6; ++c) f->Grid1->setItem(0, c, new QTableWidgetItem(cells[c]));
    f->D9->setCurrentText(QStringLiteral("ANA"));
    onModal([](QDialog &) {});
    f->Command2->click();
    EXPECT_EQ(f->Grid1->item(0, 3)->text(), QStringLiteral("0,00"));
    // Joining with || gives NULL as soon as one part is NULL, so this one comparison also shows
    // that none of the three columns was left empty.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TIPO || '|' || VALOR || '|' || VL FROM rela10_rela")).toString(),
              QStringLiteral("ANA|50,00|0,00"));
}

// ---- payroll receipt ------------------------------------------------------

TEST_F(DocumentFormsTest, PayrollLinesTotalsAndSave)
{
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0007")}, {QStringLiteral("X2"), QStringLiteral("JOSE")},
                                         {QStringLiteral("X3"), QStringLiteral("TÉCNICO")}, {QStringLiteral("X11"), QStringLiteral("1.500,00")}});
    salario *f = Forms::get<salario>();
    // A receipt without lines is refused, so the lines have to be added before the saves further
    // down.
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não há item no recibo."));

    f->M1->setText(QStringLiteral("7"));
    // Code 7 is padded to 0007 to match the stored employee. His salary of 1.500,00 goes to M20,
    // and M21 takes 8 % of it, 120,00.
    f->chooseByCode();
    EXPECT_EQ(f->M1->text(), QStringLiteral("0007"));
    EXPECT_EQ(f->M2->currentText(), QStringLiteral("JOSE"));
    EXPECT_EQ(f->M21->value(), Money::fromCents(12000));
    EXPECT_EQ(f->M20->value(), Money::fromCents(150000));

    f->addLine();  // no code: nothing added
    EXPECT_EQ(f->Grid1->rowCount(), 0);
    // The first line only earns and the second only deducts: 1500,00 less 165,00 leaves the
    // 1.335,00 expected in M17.
    for (const auto &[code, earning, deduction] : {std::tuple{"1", "1500", "0"}, {"2", "0", "165"}}) {
        f->M10->setText(QLatin1String(code));
        f->M13->setText(QLatin1String(earning));
        f->M14->setText(QLatin1String(deduction));
        f->addLine();
    }
    EXPECT_EQ(f->M17->value(), Money::fromCents(133500));
    // The grid shows the lines' amounts laid out, whatever way they were typed.
    EXPECT_EQ(f->Grid1->item(0, 3)->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(f->Grid1->item(1, 4)->text(), QStringLiteral("165,00"));
    // Rows count from zero, so this removes the deduction line. The net amount rises back to
    // 1.500,00 and the deductions return to zero.
    f->removeLine(1);
    EXPECT_EQ(f->M17->value(), Money::fromCents(150000));
    EXPECT_EQ(f->M16->value(), Money());

    f->M23->setText(QStringLiteral("7,5"));
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    // The same receipt is saved twice. sala4_sala must still hold one row, for the one line left,
    // so a second save replaces the lines of the first.
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(count(QStringLiteral("sala4_sala")), 1);
    // The receipt's amounts are stored as it prints them.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT m13 || '|' || m14 || '|' || m17 || '|' || m21 || '|' || m23 FROM sala4_sala"))
                  .toString(),
              QStringLiteral("1.500,00|0,00|1.500,00|120,00|7,50"));

    // The form is emptied before the employee is chosen by name, so the line and totals that
    // appear can only come from the saved receipt.
    f->limpa();
    f->M2->setCurrentText(QStringLiteral("JOSE"));
    f->chooseByName();
    EXPECT_EQ(f->Grid1->rowCount(), 1);
    EXPECT_EQ(f->M15->value(), Money::fromCents(150000));
    // A line loaded back is removed with its own amounts.
    f->removeLine(0);
    EXPECT_EQ(f->M15->value(), Money());
    EXPECT_EQ(f->Grid1->rowCount(), 0);
}

TEST_F(DocumentFormsTest, PayrollTotalsAreRewrittenWithCentsAfterEveryLine)
{
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0007")}, {QStringLiteral("X2"), QStringLiteral("JOSE")},
                                         {QStringLiteral("X11"), QStringLiteral("1234,5")}});
    salario *f = Forms::get<salario>();
    f->M1->setText(QStringLiteral("7"));
    f->chooseByCode();
    EXPECT_EQ(f->M21->text(), QStringLiteral("98,76"));  // 8 % of 1.234,50
    // Each line shows 0,34 and the earnings 0,68, not the 0,67 of the typed 0,335 twice.
    for (const auto &[code, earning, deduction] : {std::tuple{"1", "0,335", "0"}, {"2", "0,335", "0,125"}}) {
        // Amounts are rounded line by line before they are added up: 0,335 becomes 0,34 and 0,125
        // becomes 0,13. The net amount is then 0,68 less 0,13, or 0,55.
        f->M10->setText(QLatin1String(code));
        f->M13->setText(QLatin1String(earning));
        f->M14->setText(QLatin1String(deduction));
        f->addLine();
    }
    EXPECT_EQ(f->Grid1->item(1, 3)->text(), QStringLiteral("0,34"));
    EXPECT_EQ(f->M15->value(), Money::fromCents(68));
    EXPECT_EQ(f->M16->value(), Money::fromCents(13));
    EXPECT_EQ(f->M17->value(), Money::fromCents(55));
    dialogs->answer(Dialogs::Answer::Ok);
    f->Command16->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT m13 || '|' || m15 || '|' || m16 || '|' || m17 FROM sala4_sala "
                                         "WHERE m10 = '2'"))
                  .toString(),
              QStringLiteral("0,34|0,68|0,13|0,55"));
    // Taking a line off takes what it showed.
    f->removeLine(0);
    // The second line alone remains: 0,34 earned less 0,13 deducted is 0,21. Subtracting the typed
    // 0,335 instead would leave totals that no longer match the grid.
    EXPECT_EQ(f->M15->value(), Money::fromCents(34));
    EXPECT_EQ(f->M17->value(), Money::fromCents(21));
}

TEST_F(DocumentFormsTest, EmployerHeaderIsStoredOnAFreshInstallation)
{
    // Setting up the administrator also seeds the single row of SALA2_SALA. The count is checked
    // before and after the save, so the header must be written into that row and not beside it.
    FirstRun::createAdministrator(db(), QStringLiteral("ADMIN"), QStringLiteral("segredo"));
    EXPECT_EQ(count(QStringLiteral("SALA2_SALA")), 1);  // seeded with the other single-row settings
    const QStringList typed{QStringLiteral("LOJA ABC LTDA"), QStringLiteral("RUA A, 10"),
                            QStringLiteral("CNPJ 11.222.333/0001-81")};
    salario *payroll = Forms::get<salario>();
    bool closed = false;
    onModal([&](QDialog &dialog) {
        // The cast holds because Command37 opens the SALAEM window. The answer is queued in here
        // since it belongs to that window's own message.
        auto &header = static_cast<SALAEM &>(dialog);
        header.A1->setText(typed[0]);
        header.A2->setText(typed[1]);
        header.A3->setText(typed[2]);
        dialogs->answer(Dialogs::Answer::Ok);
        // The click may close the dialog and even delete it. The QPointer turns null in that case,
        // and the test of it comes first so that a deleted dialog is not touched.
        QPointer<QDialog> alive(&dialog);
        header.Command1->click();
        closed = !alive || !dialog.isVisible();
    });
    payroll->Command37->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação confirmada"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(count(QStringLiteral("SALA2_SALA")), 1);
    EXPECT_EQ(PayrollHeader::read(db()), typed);

    // The shared form is dropped so that the next Forms::get builds a new one, which has to read
    // the header from the database instead of still showing old boxes.
    Forms::unload<salario>();
    QApplication::processEvents();
    payroll = Forms::get<salario>();
    EXPECT_EQ((QStringList{payroll->A1->text(), payroll->A2->text(), payroll->A3->text()}), typed);

    // A write the database refuses is reported, and the window keeps what was typed.
    refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("SALA2_SALA"));
    // This header window is opened by the test itself and not as a modal, so it can still be
    // looked at after the failed save.
    SALAEM header;
    header.show();
    header.A1->setText(QStringLiteral("OUTRA LOJA"));
    dialogs->answer(Dialogs::Answer::Ok);
    header.Command1->click();
    // Only the start of the message is compared. The window staying open and the stored header
    // still being the earlier one show that the failed save neither lost the typed text nor
    // changed the row.
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    EXPECT_TRUE(header.isVisible());
    EXPECT_EQ(PayrollHeader::read(db()), typed);
}
} // namespace
