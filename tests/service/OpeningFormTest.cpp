/*
 * Checks how the opening form numbers, saves, loads, reopens and lists orders, by filling its
 * boxes, clicking its buttons and reading back both the form and the stored rows. The numbering
 * mode decides when a number is drawn: LOCAL shows the next one as soon as the form is built, REDE
 * and an unset mode leave CODIGO empty until the save. So setMode comes before the Abreos is
 * constructed. Message boxes are answered from a queue that must be filled before the click that
 * raises them.
 */
#include "ServiceFixture.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "service/Abreos.h"
#include "service/Fechaos.h"
#include "service/GridText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {
class OpeningFormTest : public ServiceTest {
protected:
    // Fills the two boxes a save insists on, O1 and O11, plus O13 and O16. O15 is left alone on
    // purpose: the tests on the default serial depend on it staying empty.
    void fill(Abreos &form, const QString &customer = QStringLiteral("MARIA"),
              const QString &callType = QStringLiteral("BALCÃO"))
    {
        form.O1->setCurrentText(customer);
        form.O11->setCurrentText(callType);
        form.O13->setCurrentText("NOTEBOOK");
        form.O16->setPlainText("NÃO LIGA");
    }
    // Queues one Ok, enough for a save that ends in a single message. A save that raises another
    // box first needs a further answer queued before this call, as in the test where the number is
    // drawn again.
    void save(Abreos &form, const QString &expectedMessage = QStringLiteral("Operação realizada com sucesso."))
    {
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        EXPECT_EQ(dialogs->lastMessage(), expectedMessage);
    }
    // Column 2 of Grid2 holds the order number. The numbers come back in row order, so comparing
    // the lists checks the sorting as well as the content.
    static QStringList gridNumbers(Abreos &form)
    {
        QStringList numbers;
        for (int r = 0; r < form.Grid2->rowCount(); ++r) numbers << GridText::cell(form.Grid2, r, 2);
        return numbers;
    }
};

TEST_F(OpeningFormTest, LoadShowsTodayTheUserThePositionAndInLocalModeTheNextNumber)
{
    setMode("LOCAL");
    // The highest stored number is 00041, so the form must show 41 + 1, padded to five digits:
    // 00042.
    order("00041", "ANA");
    Session::current().user = "CARLOS";
    insert("SALA_SALA", {{"X1", "0001"}, {"X2", "CARLOS"}});
    insert("C16_A1", {{"A1", "BALCÃO"}});
    Abreos form;
    EXPECT_EQ(form.CODIGO->text(), "00042");
    EXPECT_EQ(form.RD->currentText(), "LOCAL");
    EXPECT_EQ(form.O2->text(), "15/03/2025");
    EXPECT_EQ(form.O10->currentText(), "CARLOS");
    EXPECT_EQ(form.O21->currentText(), "Aberta");
    EXPECT_EQ(form.HH->text(), "10:30:00");
    EXPECT_EQ(form.O11->count(), 1);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 300);
    EXPECT_EQ(form.Timer2->interval(), 600);
    EXPECT_EQ(form.Grid2->rowCount(), 0);
    EXPECT_EQ(form.Grid2->columnCount(), 6);
}

TEST_F(OpeningFormTest, LocalModeSavesTwiceIntoOneRowAndDefaultsTheSerialToTheNumber)
{
    setMode("LOCAL");
    Abreos form;
    fill(form);
    save(form);
    // O15 was empty at the save, and LOCAL had already put 00001 in CODIGO, so the serial takes
    // that number.
    EXPECT_EQ(stored("00001", "O15"), "00001");
    EXPECT_EQ(stored("00001", "T3"), " ");
    EXPECT_EQ(stored("00001", "O21"), "Aberta");
    EXPECT_EQ(stored("00001", "O23"), "10:30:00");
    // The form now stands on a number it stored itself. The second save must update that row, not
    // take it for a number used by someone else and draw 00002.
    form.O16->setPlainText("TELA QUEBRADA");
    save(form);
    EXPECT_EQ(count(ServiceOrders::table), 1);
    EXPECT_EQ(stored("00001", "O16"), "TELA QUEBRADA");
    EXPECT_EQ(gridNumbers(form), QStringList({"00001"}));
}

TEST_F(OpeningFormTest, LocalNumberTakenByAnotherWorkstationMeanwhileIsDrawnAgain)
{
    setMode("LOCAL");
    Abreos form;
    ASSERT_EQ(form.CODIGO->text(), "00001");
    // The row goes in after the form has shown 00001 and before it saves, which is the gap in
    // which another workstation can take the number.
    order("00001", "OTHER WORKSTATION");
    fill(form);
    // This Ok is for the message about the changed number, which comes before the success message;
    // save() queues the second one.
    dialogs->answer(Dialogs::Answer::Ok);
    save(form);
    EXPECT_EQ(dialogs->messages(), QStringList({"Número alterado para 00002.", "Operação realizada com sucesso."}));
    EXPECT_EQ(form.CODIGO->text(), "00002");
    EXPECT_EQ(stored("00001", "O1"), "OTHER WORKSTATION");
    EXPECT_EQ(stored("00002", "O1"), "MARIA");
    EXPECT_EQ(stored("00002", "O15"), "00002") << "the serial follows the order's own number";
}

TEST_F(OpeningFormTest, NetworkModeDrawsAtTheSaveAndRefusesASecondSaveUntilNovo)
{
    setMode("REDE");
    order("00007", "ANA");
    Abreos form;
    EXPECT_EQ(form.CODIGO->text(), "");
    fill(form);
    save(form);
    EXPECT_EQ(form.CODIGO->text(), "00008");
    EXPECT_EQ(stored("00008", "O15"), "") << "no number was shown, so the serial stays empty";
    // In REDE a saved form refuses to save again although CODIGO now shows 00008. The count stays
    // at 2: the seeded 00007 and the new 00008. Command8 lifts the refusal, and the next save
    // draws 00009.
    save(form, "Ordem de Serviço já foi incluida.");
    EXPECT_EQ(count(ServiceOrders::table), 2);

    form.Command8->click();
    EXPECT_EQ(form.CODIGO->text(), "");
    EXPECT_EQ(form.O10->currentText(), "") << "Novo leaves the attendant empty";
    fill(form, "JOÃO");
    save(form);
    EXPECT_EQ(form.CODIGO->text(), "00009");
}

TEST_F(OpeningFormTest, RequiredFieldsStopTheSaveBeforeAnyNumberIsDrawn)
{
    // REDE makes a number drawn too early visible: CODIGO starts empty here, so it must still be
    // empty after the refusal.
    setMode("REDE");
    Abreos form;
    const struct {
        const char *customer, *callType, *message;
    } cases[] = {{"", "BALCÃO", "O campo [Nome/Razão Social], não pode ficar em branco."},
                 {"MARIA", "", "O campo [Tipo de Atendimento], não pode ficar em branco."}};
    for (const auto &c : cases) {
        // Starting on the second tab proves that the refusal itself brings the user back to the
        // first one, where index 0 is expected.
        form.SSTab1->setCurrentIndex(1);
        fill(form, c.customer, c.callType);
        save(form, c.message);
        EXPECT_EQ(form.SSTab1->currentIndex(), 0);
        EXPECT_EQ(form.CODIGO->text(), "");
    }
    EXPECT_EQ(count(ServiceOrders::table), 0);
}

TEST_F(OpeningFormTest, WithoutANumberingModeTheSaveStillDrawsANumber)
{
    // With no setMode call the form starts with an empty CODIGO as in REDE, and the save draws
    // 00001 from the empty table.
    Abreos form;
    EXPECT_EQ(form.CODIGO->text(), "");
    fill(form);
    save(form);
    EXPECT_EQ(form.CODIGO->text(), "00001");
    EXPECT_EQ(stored("00001", "O1"), "MARIA");
}

TEST_F(OpeningFormTest, AnInvalidDateIsRefusedWithAMessageAndWritesNothing)
{
    setMode("LOCAL");
    Abreos form;
    fill(form);
    // This date has the right shape but names no calendar day, so a check of the digits and
    // slashes alone would let it through.
    form.O2->setText("31/02/2025");
    save(form, "A data da Ordem de Serviço não é válida.");
    EXPECT_EQ(count(ServiceOrders::table), 0);
    // Leaving a box with an invalid date corrects it, but not alike for both: O2 falls back to
    // today, 15/03/2025, while D1 is emptied.
    leave(form.O2);
    EXPECT_EQ(form.O2->text(), "15/03/2025");
    form.D1->setText("99/99/2025");
    leave(form.D1);
    EXPECT_EQ(Abreos::dateText(form.D1), "");
}

TEST_F(OpeningFormTest, LeavingTheNumberPadsItLoadsTheOrderOrClearsTheFields)
{
    // Executado differs from the Aberta of a new order, so seeing it in O21 proves that the
    // position came from the row.
    insert(ServiceOrders::table, {{"CODIGO", "00007"}, {"O1", "ANA"}, {"O2", "02/03/2025"}, {"O11", "BALCÃO"},
                                  {"A14", "01310100"}, {"SERVI", "TROCA"}, {"T1", "X200"}, {"O21", "Executado"}});
    Abreos form;
    form.CODIGO->setText("7");
    leave(form.CODIGO);
    EXPECT_EQ(form.CODIGO->text(), "00007");
    EXPECT_EQ(form.O1->currentText(), "ANA");
    EXPECT_EQ(form.O2->text(), "02/03/2025");
    EXPECT_EQ(form.Text1->text(), "X200");
    EXPECT_EQ(form.SERVI->toPlainText(), "TROCA");
    EXPECT_EQ(form.O21->currentText(), "Executado") << "loading shows the stored position";

    // 8 is padded to 00008, which has no row. What was loaded for 00007 has to go from the screen,
    // or a save would store it under the new number.
    form.CODIGO->setText("8");
    leave(form.CODIGO);
    EXPECT_EQ(form.CODIGO->text(), "00008");
    EXPECT_EQ(form.O1->currentText(), "");
    EXPECT_EQ(form.O21->currentText(), "Aberta") << "a number without an order is a new, open order";
    EXPECT_EQ(form.Text1->text(), "");
    EXPECT_EQ(form.O2->text(), "15/03/2025");
}

TEST_F(OpeningFormTest, ALoadedOrderIsSavedOverItselfWithThePositionBoxAndAlteraReopensIt)
{
    setMode("LOCAL");
    order("00003", "ANA", "Aberta", "SN");
    Abreos form;
    form.CODIGO->setText("3");
    leave(form.CODIGO);
    form.O21->setCurrentText("Aguardando peça");
    save(form);
    EXPECT_EQ(count(ServiceOrders::table), 1);
    EXPECT_EQ(stored("00003", "O21"), "Aguardando peça");
    EXPECT_EQ(gridNumbers(form), QStringList()) << "the list after a save holds only open orders";

    dialogs->answer(Dialogs::Answer::Ok);
    // Command5 stores Aberta even though O21 was set to another position, unlike Command16, which
    // stores what the box shows.
    form.Command5->click();
    EXPECT_EQ(dialogs->lastMessage(), "Operação realizada.");
    EXPECT_EQ(stored("00003", "O21"), "Aberta");
}

TEST_F(OpeningFormTest, AReSavedOrderKeepsItsPositionTechnicianAndOpeningTime)
{
    setMode("LOCAL");
    // Each of O21, T3 and O23 differs from what a new order gets (Aberta, a single space,
    // 10:30:00), so a save that reset one of them would show up.
    insert(ServiceOrders::table, {{"CODIGO", "00042"}, {"O1", "ANA"}, {"O2", "01/03/2025"}, {"O11", "BALCÃO"},
                                  {"O21", "Fechada"}, {"T3", "CARLOS"}, {"O23", "09:15:00"}});
    Abreos form;
    form.CODIGO->setText("42");
    leave(form.CODIGO);
    EXPECT_EQ(form.O21->currentText(), "Fechada");
    save(form);
    EXPECT_EQ(stored("00042", "O21"), "Fechada");
    EXPECT_EQ(stored("00042", "T3"), "CARLOS");
    EXPECT_EQ(stored("00042", "O23"), "09:15:00");

    // The closing form still sees a closed order.
    {
        Fechaos closing;
        // setNumber just puts the number in place; Command4 is what loads the order, so it has to
        // be clicked before the change is tried.
        closing.setNumber("00042");
        closing.Command4->click();
        closing.combo("T4")->setCurrentText("Executado");
        dialogs->answer(Dialogs::Answer::Ok);
        closing.Command18->click();
        EXPECT_EQ(dialogs->lastMessage(), "O.S. não pode ser alterada, já foi fechada.");
    }

    // "Altera" reopens it and keeps its technician and opening time.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command5->click();
    EXPECT_EQ(dialogs->lastMessage(), "Operação realizada.");
    EXPECT_EQ(stored("00042", "O21"), "Aberta");
    EXPECT_EQ(stored("00042", "T3"), "CARLOS");
    EXPECT_EQ(stored("00042", "O23"), "09:15:00");

    // "Altera" of a number without an order writes nothing.
    form.CODIGO->setText("99");
    leave(form.CODIGO);
    // The boxes are filled so that the refusal can come from the missing order and not from an
    // empty required field.
    fill(form);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command5->click();
    EXPECT_EQ(dialogs->lastMessage(), "Ordem de Serviço não localizada.");
    EXPECT_EQ(count(ServiceOrders::table), 1);

    // A new order gets the blank technician and the time the form was loaded.
    form.Command8->click();
    // Novo in LOCAL draws at once: 00042 is the highest stored number, as 00099 was not written,
    // so 00043 follows.
    EXPECT_EQ(form.CODIGO->text(), "00043");
    fill(form);
    save(form);
    EXPECT_EQ(stored("00043", "T3"), " ");
    EXPECT_EQ(stored("00043", "O23"), "10:30:00");
    EXPECT_EQ(stored("00043", "O21"), "Aberta");
}

TEST_F(OpeningFormTest, AFailedWriteIsShownAndTheFormKeepsItsValues)
{
    setMode("LOCAL");
    order("00001", "ANA");
    Abreos form;
    form.CODIGO->setText("1");
    leave(form.CODIGO);
    // Writing is blocked after the order has been loaded, so the form holds real values that a
    // failed write could wrongly clear.
    readOnly();
    // RD is set to a mode other than the stored one, which gives Command3 a real change to
    // attempt; the last check shows that LOCAL is still stored.
    form.RD->setCurrentText("REDE");
    for (QPushButton *button : {form.Command16, form.Command5, form.Command3}) {
        // Clearing the log for each button lets the size check below count the boxes of this click
        // alone.
        dialogs->clear();
        form.O16->setPlainText("NÃO LIGA");
        dialogs->answer(Dialogs::Answer::Ok);
        button->click();
        ASSERT_EQ(dialogs->messages().size(), 1) << button->objectName().toStdString();
        EXPECT_TRUE(dialogs->lastMessage().startsWith("Operação não realizada."));
        EXPECT_EQ(form.CODIGO->text(), "00001");
        EXPECT_EQ(form.O1->currentText(), "ANA");
        EXPECT_EQ(form.O16->toPlainText(), "NÃO LIGA");
        EXPECT_EQ(stored("00001", "O16"), "");
    }
    EXPECT_EQ(NumberingMode::read(db()), "LOCAL");
}

TEST_F(OpeningFormTest, SearchesCompareExactlyAndAskForAChoiceFirst)
{
    order("00001", "ANA", "Aberta");
    order("00002", "ANA", "Fechada");
    order("00003", "BIA", "Fechada");
    Abreos form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command14->click();
    EXPECT_EQ(dialogs->lastMessage(), "Primeiro selecione a posição.");

    form.Combo1->setCurrentText("Fechada");
    form.Command14->click();
    // 00001 is Aberta and so drops out. The search by name that follows ignores the position and
    // finds 00001 again.
    EXPECT_EQ(gridNumbers(form), QStringList({"00002", "00003"}));
    form.Combo2->setCurrentText("ANA");
    form.Command15->click();
    EXPECT_EQ(gridNumbers(form), QStringList({"00001", "00002"}));
    // The seeded orders hold BALCÃO in capitals, so the lower-case text must find nothing. It also
    // leaves the grid empty for the double click below.
    form.X1->setCurrentText("balcão");
    form.Command6->click();
    EXPECT_EQ(gridNumbers(form), QStringList());

    Q_EMIT form.Grid2->cellDoubleClicked(0, 0);  // no rows: nothing happens
    form.X1->setCurrentText("BALCÃO");
    form.Command6->click();
    // BALCÃO lists the three seeded orders, so row 2 is 00003. The click is on column 0 while the
    // number stands in column 2: the row decides what is loaded, not the clicked cell.
    Q_EMIT form.Grid2->cellDoubleClicked(2, 0);
    EXPECT_EQ(form.CODIGO->text(), "00003");
    EXPECT_EQ(form.O1->currentText(), "BIA");
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
}

TEST_F(OpeningFormTest, TheModeButtonWritesOnlyTheTwoValues)
{
    setMode("LOCAL");
    Abreos form;
    // The mode is compared by exact case, so lower-case text is refused and LOCAL stays stored.
    form.RD->setCurrentText("rede");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command3->click();
    EXPECT_EQ(dialogs->lastMessage(), "Opção não cadastrada.");
    EXPECT_EQ(NumberingMode::read(db()), "LOCAL");
    form.RD->setCurrentText("REDE");
    form.Command3->click();
    EXPECT_EQ(NumberingMode::read(db()), "REDE");
}

TEST_F(OpeningFormTest, FecharOsShowsTheClosingFormWithTheNumberForTheUserToLoad)
{
    order("00042", "ANA");
    // The permission has to be granted before the click, since Command4 does nothing without it,
    // as the next test shows.
    Session::current().granted << "Fechamento de Ordem de Serviço";
    Screens::registerForm<Fechaos>("Fechaos");
    Abreos form;
    form.CODIGO->setText("42");
    leave(form.CODIGO);
    ASSERT_EQ(form.O1->currentText(), "ANA");
    form.Command4->click();

    // The number is handed over; the user loads the order with "< Busca".
    Fechaos *closing = Forms::find<Fechaos>();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->isVisible());
    EXPECT_EQ(closing->box("CODIGO")->text(), "00042");
    EXPECT_EQ(closing->box("O1")->text(), "");
    closing->Command4->click();
    EXPECT_EQ(closing->box("O1")->text(), "ANA");
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    // The registration is static and would outlive this test, so it is removed here.
    Screens::clear();
}

TEST_F(OpeningFormTest, ClosingTheOrderNeedsThePermission)
{
    Abreos form;
    Session::current().granted.clear();
    form.Command4->click();  // no permission: nothing, no message
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}
} // namespace
