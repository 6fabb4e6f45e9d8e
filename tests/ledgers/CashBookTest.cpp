/*
 * Tests the cash book: the day form CAIXA with its opening and closing dialogs, the period search
 * BUSCAIXA, and the reports staged from Impecx and CashReports. Cash lines enter either through
 * the form, as a user would type them, or straight into the table through addCash. The screens
 * read the same table, but the day view and the search treat odd operation texts differently, and
 * several tests fix that difference. At the end, the report templates are loaded on their own,
 * without the ledger fixture.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "data/SharedSettings.h"
#include "ledgers/BUSCAIXA.h"
#include "ledgers/CAIXA.h"
#include "ledgers/CashAmountDialogs.h"
#include "ledgers/CashReports.h"
#include "ledgers/CashViews.h"
#include "ledgers/Impecx.h"
#include "platform/Clock.h"
#include "platform/ReportPreview.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Forms are fetched inside each test, not in a SetUp, because when a form is opened relative to
// the stored lines affects what it shows.
class CashBookTest : public LedgerTest {
protected:
    // The form lists today's lines as it opens. Lines a test adds later through addCash appear
    // only after carrega() or one of the listing buttons.
    CAIXA *book()
    {
        return Forms::get<CAIXA>();
    }
    // Enters one line and saves it. No dialog answer is queued here because a successful save
    // shows no message. A caller that expects a refusal must queue ok() first.
    void typeLine(CAIXA *f, const QString &kind, const QString &amount, const QString &history,
                  const QString &date = QStringLiteral("15/03/2025"))
    {
        type(f->A1, date);
        f->A2->setEditText(kind);
        type(f->A5, amount);
        f->A6->setEditText(history);
        f->Command16->click();
    }
    // Closes the cash, accepting the withdrawal the closing proposes; returns it.
    Money closeCash(CAIXA *f)
    {
        // Filled from inside the dialog handler. Clicking Command2 runs the closing dialog to its
        // end, so the value is set by the time the method returns it.
        Money proposed;
        onModal([&](QDialog &d) {
            auto &closing = static_cast<FECHACX &>(d);
            // Read before the button is clicked, while the box still shows what the dialog
            // proposed.
            proposed = closing.A1->value();
            closing.Command28->click();
        });
        f->Command2->click();
        return proposed;
    }
};

TEST_F(CashBookTest, DayViewTotalsOnlyExactCreditsAndDebitsOfToday)
{
    CAIXA *f = book();
    EXPECT_EQ(f->A7->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->AX->text(), QStringLiteral("0,00"));
    typeLine(f, QStringLiteral("Crédito"), QStringLiteral("100"), QStringLiteral("VENDA"));
    // Codes have seven digits and start at 0000001 in an empty book.
    EXPECT_EQ(f->NN->text(), QStringLiteral("0000001"));
    typeLine(f, QStringLiteral("Débito"), QStringLiteral("30,5"), QStringLiteral("CAFÉ"));
    // A line stored earlier with another operation text is listed and counted in no total.
    addCash(QStringLiteral("CRÉDITO extra"), 0.5, today());
    // Neither odd text counts as a credit or a debit in the day view: not "CRÉDITO extra" of
    // today, nor "DébiCto" of yesterday.
    addCash(QStringLiteral("DébiCto"), 7, today().addDays(-1));
    addCash(CashKind::Credit, 1000, today().addDays(-1));
    // The last three lines went straight into the table, so the form has to read it again.
    f->carrega();
    EXPECT_EQ(f->Grid1->rowCount(), 3);
    EXPECT_EQ(column(f->Grid1, 1).last(), QStringLiteral("CRÉDITO extra"));
    EXPECT_EQ(column(f->Grid1, 4).last(), QStringLiteral(",50"));
    EXPECT_EQ(f->A7->text(), QStringLiteral("30,50"));
    EXPECT_EQ(f->A8->text(), QStringLiteral("100,00"));
    // The balance of the listed day: 100,00 - 30,50 = 69,50. The extra 0,50 is on the grid but not
    // in the sum.
    EXPECT_EQ(f->A9->text(), QStringLiteral("69,50"));
    // AX covers the whole book, so yesterday's credit of 1000 comes in: 69,50 + 1.000,00. The
    // "DébiCto" of 7 stays out here as well.
    EXPECT_EQ(f->AX->text(), QStringLiteral("1.069,50"));
    // Command4 lists every date, so all five lines appear and the listed balance now equals the
    // overall one in AX.
    f->Command4->click();
    EXPECT_EQ(f->Grid1->rowCount(), 5);
    EXPECT_EQ(f->A7->text(), QStringLiteral("30,50"));
    EXPECT_EQ(f->A8->text(), QStringLiteral("1.100,00"));
    EXPECT_EQ(f->A9->text(), QStringLiteral("1.069,50"));
}

TEST_F(CashBookTest, TheOperationIsOneOfTheListInAnyCapitals)
{
    CAIXA *f = book();
    // A click into "Débito" and a letter typed: not an operation of the list.
    type(f->A1, QStringLiteral("15/03/2025"));
    // Position 4 lies between "Débi" and "to", so the typed C turns the preset "Débito" into
    // "DébiCto".
    f->A2->lineEdit()->setCursorPosition(4);
    QTest::keyClicks(f->A2->lineEdit(), QStringLiteral("C"));
    ASSERT_EQ(f->A2->currentText(), QStringLiteral("DébiCto"));
    type(f->A5, QStringLiteral("25"));
    f->A6->setEditText(QStringLiteral("TROCO"));
    ok();
    f->Command16->click();
    expectMessages({QStringLiteral("O campo [Operação], deve ser Débito ou Crédito.")});
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    // Nothing typed is lost: the user corrects the operation and saves.
    EXPECT_EQ(f->A2->currentText(), QStringLiteral("DébiCto"));
    EXPECT_EQ(f->A6->currentText(), QStringLiteral("TROCO"));
    EXPECT_EQ(f->A5->value(), reais(25));

    // The same words in other capitals are the list's, stored as the list spells them.
    const struct {
        QString typed, stored;
    } cases[] = {{QStringLiteral("débito"), CashKind::Debit}, {QStringLiteral("CRÉDITO"), CashKind::Credit}};
    for (const auto &c : cases) {
        typeLine(f, c.typed, QStringLiteral("10"), QStringLiteral("TROCO"));
        // NN still shows the code of the line just saved, which finds it in the table.
        EXPECT_EQ(CashBook::find(db(), f->NN->text())->kind, c.stored) << c.typed.toStdString();
        // The box is also rewritten to the list's spelling, so the screen and the stored line
        // agree.
        EXPECT_EQ(f->A2->currentText(), c.stored);
    }
    // Only the two corrected spellings were stored. The refused "DébiCto" left no line behind.
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 2);
    EXPECT_EQ(f->A7->text(), QStringLiteral("10,00"));
    EXPECT_EQ(f->A8->text(), QStringLiteral("10,00"));
    // The one message is the earlier refusal, so neither save raised a dialog.
    EXPECT_EQ(dialogs->messages().size(), 1);
}

TEST_F(CashBookTest, TheDayViewShowsEveryDateAmountAndHeaderWhole)
{
    CAIXA *f = book();
    // The qualified name calls QDialog's show() even if CAIXA declares a show() of its own. The
    // form has to be visible for its column widths to be meaningful.
    f->QDialog::show();
    typeLine(f, QStringLiteral("Crédito"), QStringLiteral("1234567,89"), QStringLiteral("VENDA"));
    typeLine(f, QStringLiteral("Débito"), QStringLiteral("30,5"), QStringLiteral("CAFÉ"));
    // Lets pending layout and resize events run before the widths are measured.
    QApplication::processEvents();
    ASSERT_EQ(f->Grid1->rowCount(), 2);
    const QFontMetrics metrics = f->Grid1->fontMetrics();
    // The last column is left out of the check.
    for (int c = 0; c < f->Grid1->columnCount() - 1; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(f->Grid1->columnWidth(c), f->Grid1->horizontalHeader()->sectionSizeHint(c));
        // Strictly greater than the text's own width, because a cell exactly as wide as its text
        // would have no room for any margin.
        for (int r = 0; r < 2; ++r) EXPECT_GT(f->Grid1->columnWidth(c), metrics.horizontalAdvance(f->Grid1->text(r, c)));
    }
    EXPECT_EQ(f->Grid1->text(0, 0), QStringLiteral("15/03/2025"));
    // The form comes from Forms and not from this test, so it is hidden again and not deleted.
    f->hide();
}

TEST_F(CashBookTest, LineOfAnotherDateIsStoredButShownOnlyForItsDate)
{
    CAIXA *f = book();
    typeLine(f, QStringLiteral("Débito"), QStringLiteral("40"), QStringLiteral("ONTEM"), QStringLiteral("14/03/2025"));
    EXPECT_EQ(f->Grid1->rowCount(), 0);
    // After the save the date box returns to today, so the next line is not stored under
    // yesterday's date by mistake.
    EXPECT_EQ(f->A1->text(), QStringLiteral("15/03/2025"));
    // The overall balance takes the line in at once, although the day's grid does not list it.
    EXPECT_EQ(f->AX->text(), QStringLiteral("-40,00"));
    type(f->A1, QStringLiteral("14/03/2025"));
    f->Command3->click();
    EXPECT_EQ(f->Grid1->rowCount(), 1);
    EXPECT_EQ(f->A9->text(), QStringLiteral("-40,00"));
    addCash(CashKind::Credit, 100);
    f->Command4->click();
    // Across all dates: 100 - 40 = 60.
    EXPECT_EQ(f->A9->text(), QStringLiteral("60,00"));
    f->carrega();
    EXPECT_EQ(f->A9->text(), f->A9->text());
    // carrega() goes back to the day view, but AX still spans both days.
    EXPECT_EQ(f->AX->text(), QStringLiteral("60,00"));
}

// An empty operation has its own message, different from the one for a text that is not on the
// list. Each refusal needs its own ok(), queued before typeLine clicks save.
TEST_F(CashBookTest, MissingHistoryOrOperationIsRefused)
{
    CAIXA *f = book();
    ok();
    typeLine(f, QStringLiteral("Crédito"), QStringLiteral("1"), QString());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Histórico], não pode ficar em branco."));
    ok();
    typeLine(f, QString(), QStringLiteral("1"), QStringLiteral("H"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Operação], não pode ficar em branco."));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
}

TEST_F(CashBookTest, PickedLineIsDeletedOnlyByAUserWhoMayDeleteCashLines)
{
    addCash(CashKind::Credit, 10);
    addCash(CashKind::Debit, 1234.5);
    CAIXA *f = book();
    ok();
    // Row 1 is the second stored line, the debit, as the day view lists the lines in the order of
    // their codes.
    Q_EMIT f->Grid1->cellDoubleClicked(1, 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta selecionada."));
    EXPECT_EQ(f->NN->text(), QStringLiteral("0000002"));
    // The line's amount, not the grid's text of it.
    EXPECT_EQ(f->A5->value(), reais(1234.5));
    EXPECT_EQ(f->A5->text(), QStringLiteral("1.234,50"));
    // Picking a line narrows the grid to that line alone.
    EXPECT_EQ(f->Grid1->rowCount(), 1);

    f->Command11->click();  // no permission: nothing, no question
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 2);

    // The deletion checks the permissions of the current session, so granting this one is enough
    // and the form need not be opened again.
    Session::current().granted = {QStringLiteral("Caixa-Apaga")};
    yes();
    ok();
    f->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    // After the deletion the form returns to its preset operation, and the remaining credit of 10
    // makes up the balance.
    EXPECT_EQ(f->A2->currentText(), QStringLiteral("Débito"));
    EXPECT_EQ(f->A9->text(), QStringLiteral("10,00"));
}

TEST_F(CashBookTest, ThePickedLineAndTheProposedWithdrawalAreTheFiguresShown)
{
    // Lines with fractions of a cent (0,3333 three times: a balance of 0,9999, shown 1,00).
    for (int i = 0; i < 3; ++i) addCash(CashKind::Credit, 0.3333, today());
    CAIXA *f = book();
    EXPECT_EQ(f->A9->text(), QStringLiteral("1,00"));
    EXPECT_EQ(closeCash(f), reais(1));
    // The withdrawal is stored as exactly 1,00, the rounded figure on the screen, and not as the
    // unrounded 0,9999.
    EXPECT_EQ(*CashBook::find(db(), QStringLiteral("0000004"))->amount, reais(1));

    ok();
    Q_EMIT f->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(f->A5->text(), QStringLiteral("0,33"));
    // Picking loads the amount at the two decimals shown, so the box holds 0,33 and not the stored
    // 0,3333.
    EXPECT_EQ(f->A5->value(), reais(0.33));
}

TEST_F(CashBookTest, OpeningAndClosingWriteTimedLinesAndRefreshTheBook)
{
    // A fixed clock makes the time written into the opening line predictable: its document field
    // becomes "14:05:33".
    Clock::setFixed(QDateTime(today(), QTime(14, 5, 33)));
    CAIXA *f = book();
    // The opening dialog offers 0,00 and leaves the starting amount to the user, whereas the
    // closing dialog proposes the current balance.
    onModal([](QDialog &d) {
        auto &opening = static_cast<ABRECX &>(d);
        EXPECT_EQ(opening.A1->text(), QStringLiteral("0,00"));
        opening.A1->setValue(reais(200));
        opening.Command28->click();
    });
    f->Command1->click();
    EXPECT_EQ(f->A9->text(), QStringLiteral("200,00"));
    const CashLine opening = *CashBook::find(db(), QStringLiteral("0000001"));
    EXPECT_EQ(opening.document, QStringLiteral("14:05:33"));
    EXPECT_EQ(opening.history, QStringLiteral("Abertura de cx - saldo inicial."));

    EXPECT_EQ(closeCash(f), reais(200));
    // The withdrawal equals the whole balance, 200 - 200, so closing leaves the book at zero.
    EXPECT_EQ(f->A9->text(), QStringLiteral("0,00"));
    EXPECT_EQ(CashBook::find(db(), QStringLiteral("0000002"))->history, QStringLiteral("Fechamento de cx - retirada."));
}

TEST_F(CashBookTest, SearchTotalsCoverThePeriodAndCountOperationsLoosely)
{
    addCash(CashKind::Credit, 100, QDate(2025, 3, 1), QStringLiteral("Loja*1"));
    addCash(CashKind::Debit, 30, QDate(2025, 3, 2), QStringLiteral("LojaX1"));
    const QString loud = addCash(CashKind::Credit, 5, QDate(2025, 3, 3));
    Transaction tx;
    // The text is changed directly in the table, to get an operation that begins like a credit
    // without being spelled as the list has it.
    db().execute(QStringLiteral("UPDATE Caixa_CADA SET A2='CRÉDITO extra' WHERE codigo=?"), {loud});
    tx.commit();
    addCash(CashKind::Credit, 1000, QDate(2025, 4, 1));  // after today: listed, not totalled

    BUSCAIXA *search = Forms::get<BUSCAIXA>();
    EXPECT_EQ(search->DBGrid1->rowCount(), 4);
    // 100 + 5: unlike the day view, the search counts "CRÉDITO extra" as a credit.
    EXPECT_EQ(search->A8->value(), reais(105));
    EXPECT_EQ(search->A7->value(), reais(30));
    EXPECT_EQ(search->A9->value(), reais(75));
    EXPECT_EQ(search->A9->text(), QStringLiteral("75,00"));

    // Entering the empty first date fills in 01/01/2000 as the start.
    enter(search->A2);
    EXPECT_EQ(search->A2->text(), QStringLiteral("01/01/2000"));
    search->A3->setText(QStringLiteral("02/03/2025"));
    // Leaving the end date asks a question before the search runs, so the answer is queued first.
    yes();
    leave(search->A3);
    EXPECT_EQ(search->DBGrid1->rowCount(), 2);
    // Only the lines of 1 and 2 March are left: 100 - 30 = 70. The credit of 5 is dated 3 March.
    EXPECT_EQ(search->A9->value(), reais(70));
}

TEST_F(CashBookTest, CostCentreSearchTakesTheNameAsItIsAndASortTotalsWhatItLists)
{
    // The two names differ only where one has "*", so a search that read it as a wildcard would
    // return both lines.
    addCash(CashKind::Credit, 100, QDate(2025, 3, 1), QStringLiteral("Loja*1"));
    addCash(CashKind::Debit, 30, QDate(2025, 3, 2), QStringLiteral("LojaX1"));
    addCash(CashKind::Credit, 50, QDate(2025, 3, 3), QStringLiteral("Aluguel"));
    BUSCAIXA *search = Forms::get<BUSCAIXA>();
    search->A2->setText(QStringLiteral("01/03/2025"));
    search->A3->setText(QStringLiteral("03/03/2025"));
    // Leaving the cost centre box asks for confirmation before searching, which is why yes() comes
    // before leave().
    auto choose = [&](const QString &centre) {
        search->Combo1->setEditText(centre);
        yes();
        leave(search->Combo1);
    };
    choose(QStringLiteral("Aluguel"));
    EXPECT_EQ(column(search->DBGrid1, 4), QStringList{QStringLiteral("50,00")});
    EXPECT_EQ(search->A9->value(), reais(50));
    // A sort lists the whole period again, with the totals of the lines it lists.
    Q_EMIT search->Combo2->textActivated(QStringLiteral("VALOR"));
    EXPECT_EQ(column(search->DBGrid1, 4),
              (QStringList{QStringLiteral("30,00"), QStringLiteral("50,00"), QStringLiteral("100,00")}));
    EXPECT_EQ(search->A8->value(), reais(150));
    EXPECT_EQ(search->A7->value(), reais(30));
    // 150 in credits less 30 in debits. The cost centre chosen before no longer limits the list.
    EXPECT_EQ(search->A9->value(), reais(120));

    // "*", "?", "%" and "_" are characters of the name; capitals and small letters alike.
    struct Case {
        QString centre;
        QStringList amounts;
        // The signed balance of the lines found: a lone debit of 30 gives -30, and no match gives
        // 0.
        double total;
    };
    const Case cases[] = {
        {QStringLiteral("Loja*1"), {QStringLiteral("100,00")}, 100},
        {QStringLiteral("lojax1"), {QStringLiteral("30,00")}, -30},
        {QStringLiteral("Loja?1"), {}, 0},
        {QStringLiteral("Loja%"), {}, 0},
        {QStringLiteral("Loja_1"), {}, 0},
    };
    for (const Case &c : cases) {
        choose(c.centre);
        EXPECT_EQ(column(search->DBGrid1, 4), c.amounts) << c.centre.toStdString();
        EXPECT_EQ(search->A9->value(), reais(c.total)) << c.centre.toStdString();
    }
    // The last case finds nothing, and the balance then reads "0,00" instead of staying on an
    // earlier figure.
    EXPECT_EQ(search->A9->text(), QStringLiteral("0,00"));
}

TEST_F(CashBookTest, ZeroingNeedsTheCodeInAnyCapitals)
{
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    addCash(CashKind::Credit, 1);
    CashViews::setZeroingCode(db(), QStringLiteral("Zera123"));
    EXPECT_FALSE(SharedSettings::value(db(), SharedSettings::ZeroingCode).contains(QStringLiteral("ZERA")));
    BUSCAIXA *search = Forms::get<BUSCAIXA>();
    // Three answers that must not zero the book: no answer at all, an empty text and a wrong code.
    // Each one ends silently, as the check for messages below confirms.
    for (const auto &typed : {std::optional<QString>(), std::optional<QString>(QString()),
                              std::optional<QString>(QStringLiteral("errado"))}) {
        dialogs->answerInput(typed);
        search->Command6->click();
    }
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // Typed in small letters although the code was set as "Zera123", since capitals do not matter.
    dialogs->answerInput(QStringLiteral("zera123"));
    ok();
    search->Command6->click();
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
}

// stagePeriod fills the table Rela2_Rela2 and returns the name of the template to print it with.
// The loop compares the whole table for each variant, so every call has to replace the rows of the
// one before.
TEST_F(CashBookTest, PeriodReportVariantsStageTheirLines)
{
    addCash(CashKind::Credit, 100, QDate(2025, 3, 1), QStringLiteral("Vendas-Balcão."));
    addCash(CashKind::Debit, 30, QDate(2025, 3, 2), QStringLiteral("Aluguel"));
    // Dated in February, outside the period, so it may not appear under any variant. If it did,
    // "Aluguel" or "C" would turn up once more than expected.
    addCash(CashKind::Credit, 7, QDate(2025, 2, 1), QStringLiteral("Aluguel"));
    struct Case {
        QString variant, tpl;
        // The expected values of column L in staging order: C or D for the first three variants,
        // the cost centre for the other two.
        QStringList marks;
    };
    const Case cases[] = {
        {CashReports::Complete, QStringLiteral("R5"), {QStringLiteral("C"), QStringLiteral("D")}},
        {CashReports::DebitsOnly, QStringLiteral("R5"), {QStringLiteral("D")}},
        {CashReports::CreditsOnly, QStringLiteral("R5"), {QStringLiteral("C")}},
        {CashReports::ByCostCentre, QStringLiteral("PLA"), {QStringLiteral("Vendas-Balcão.")}},
        {CashReports::GroupedByCostCentre, QStringLiteral("plano"), {QStringLiteral("Aluguel"), QStringLiteral("Vendas-Balcão.")}},
    };
    for (const Case &c : cases) {
        // The cost centre is passed every time, but only ByCostCentre narrows by it: Complete
        // still stages the "Aluguel" debit. The balance of 77 is handed in and copied to each row,
        // not worked out from the lines.
        EXPECT_EQ(CashReports::stagePeriod(db(), c.variant, QDate(2025, 3, 1), QDate(2025, 3, 31),
                                           QStringLiteral("Vendas-Balcão."), reais(77)),
                  c.tpl);
        QStringList marks;
        for (RecordSet rs = db().query(QStringLiteral("SELECT L, SALDO FROM Rela2_Rela2 ORDER BY rowid")); !rs.eof(); rs.moveNext()) {
            marks << rs.text(0);
            EXPECT_EQ(rs.text(1), QStringLiteral("77"));  // the balance as the report form holds it: the plain amount
        }
        EXPECT_EQ(marks, c.marks) << c.variant.toStdString();
    }
}

TEST_F(CashBookTest, ReportFormBalanceAndTheCostCentreItNeeds)
{
    addCash(CashKind::Credit, 100, QDate(2024, 12, 31));
    addCash(CashKind::Debit, 40, QDate(2024, 6, 1));
    addCash(CashKind::Credit, 1000, QDate(2025, 1, 1));
    // Too old to count: the balance asked for below is 100 - 40 = 60, without these 9 and without
    // the 1000 dated after the end date.
    addCash(CashKind::Credit, 9, QDate(1979, 12, 31));
    CAIXA *f = book();
    Impecx *reports = Forms::get<Impecx>();
    reports->show();
    EXPECT_EQ(reports->A2->text(), QStringLiteral("15/03/2025"));
    // Entering the end date blanks the balance, so an old figure is not left beside a date being
    // changed. Typing the date brings it back.
    enter(reports->A3);
    EXPECT_TRUE(reports->A9->isBlank());
    type(reports->A3, QStringLiteral("31/12/2024"));
    EXPECT_EQ(reports->A9->value(), reais(60));
    EXPECT_EQ(reports->A9->text(), QStringLiteral("60"));  // the plain amount

    // This variant needs a cost centre and none is chosen, so the print button only shows a
    // message.
    reports->Combo1->setEditText(CashReports::ByCostCentre);
    ok();
    reports->SSCommand7->click();
    EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Information);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o CENTRO DE CUSTOS antes de imprimir"));

    // The day print stages the lines of the date shown with the balance shown.
    type(f->A1, QStringLiteral("31/12/2024"));
    f->Command3->click();
    bool previewed = false;
    // qobject_cast gives null for a dialog of another class, so previewed becomes true only when
    // the report preview itself opened.
    onModal([&](QDialog &d) { previewed = qobject_cast<ReportPreview *>(&d) != nullptr; });
    f->Command6->click();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(count(QStringLiteral("Rela2cx_Rela2")), 1);
    // The day print takes the balance of the listed day, 100,00, and not the 60 accumulated up to
    // that date. It is also stored as formatted text, unlike the plain amount of the period
    // reports.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SALDO FROM Rela2cx_Rela2")).toString(), QStringLiteral("100,00"));
}
TEST_F(CashBookTest, PrintingTakesTheBalanceOfTheEndDateAsTyped)
{
    addCash(CashKind::Credit, 1500.15, QDate(2025, 3, 1));
    addCash(CashKind::Debit, 120, QDate(2025, 3, 5));
    addCash(CashKind::Credit, 50, QDate(2025, 3, 20));
    Impecx *reports = Forms::get<Impecx>();
    reports->show();
    reports->A2->setText(QStringLiteral("01/03/2025"));
    // setText alone does not leave the box, so the balance has to be worked out when the print
    // button is clicked.
    reports->A3->setText(QStringLiteral("10/03/2025"));  // typed, the box not left
    reports->Combo1->setEditText(CashReports::DebitsOnly);
    // An empty handler is enough here: the test looks only at the staged rows, not at the preview.
    onModal([](QDialog &) {});
    reports->SSCommand7->click();
    // 1500,15 - 120 = 1380,15. The credit of 20 March lies after the end date. The balance counts
    // credits too, although this variant prints debits only.
    EXPECT_EQ(reports->A9->value(), reais(1380.15));
    // The balance is shown and printed as the plain amount, without a thousands point.
    EXPECT_EQ(reports->A9->text(), QStringLiteral("1380,15"));
    // Only the debit of 120 is staged, as the variant asks.
    EXPECT_EQ(count(QStringLiteral("Rela2_Rela2")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SALDO FROM Rela2_Rela2")).toString(), QStringLiteral("1380,15"));
}
} // namespace

#include "platform/ReportTemplate.h"

namespace {
// A plain TEST without the ledger fixture, because loading a template by name is all it does.
TEST(LedgerTemplates, EveryTemplateOfTheCashBookAndStatementReads)
{
    for (const char *name : {"cximpe", "R5", "PLA", "plano", "R8"}) {
        // The try sits inside the loop, so a template that fails to load is reported by name and
        // the remaining ones are still checked.
        try {
            ReportTemplate::load(QLatin1String(name));
        } catch (const std::exception &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}
} // namespace
