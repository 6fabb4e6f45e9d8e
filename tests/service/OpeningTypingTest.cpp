// The opening form typed into as the user types: keystrokes, clicks and Esc on a
// shown, active window.
#include "ServiceFixture.h"
#include "service/Abreos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class OpeningTypingTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        insert("C16_A1", {{"A1", "BALCÃO"}});
        insert("C19_C19", {{"CODIGO", "SN-7"}, {"EQUI", "IMPRESSORA"}, {"MARCA", "ACME"}, {"GAR", "01/01/2030"}});
        insert("CONTRA_CONTRA", {{"C1", "EMPRESA X"}, {"C2", "10"}, {"C4", "31/12/2025"}, {"C9", "SN-9"}});
        form = std::make_unique<Abreos>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        ServiceTest::TearDown();
    }
    // A click into a box, as the mouse gives it the focus.
    static void clickInto(QWidget *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); }
    static void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    std::unique_ptr<Abreos> form;
};

TEST_F(OpeningTypingTest, TheEquipmentTypedRightAfterAClickOutOfTheSerialKeepsEveryLetter)
{
    form->SSTab1->setCurrentIndex(0);
    clickInto(form->O15);
    type("SN-9");
    clickInto(form->O13->lineEdit());
    type("Notebook");
    // No question box came up to take the typing; the contract still shows.
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    EXPECT_EQ(form->O13->currentText(), QStringLiteral("Notebook"));
    EXPECT_EQ(form->D2->text(), QStringLiteral("CONTRATO"));
    EXPECT_EQ(form->Barra->text(),
              QStringLiteral("Este número de serie encontra-se cadastrado no cadastro de equipamentos, para o cliente: EMPRESA X"));

    // A serial confirmed with Enter still asks, and fills the equipment from its history.
    clickInto(form->O15);
    form->O15->selectAll();
    type("SN-7");
    dialogs->answer(Dialogs::Answer::No);
    QTest::keyClick(form->O15, Qt::Key_Return);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja consultar histórico de O.S.?"));
    EXPECT_EQ(form->O13->currentText(), QStringLiteral("IMPRESSORA"));

    form->O1->setCurrentText(QStringLiteral("ANA"));
    form->O11->setCurrentText(QStringLiteral("BALCÃO"));
    form->O13->setCurrentText(QStringLiteral("Notebook"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(stored(form->CODIGO->text(), QStringLiteral("O13")), QStringLiteral("Notebook"));
}

TEST_F(OpeningTypingTest, AClickAnywhereInAnEmptyDateBoxTypesTheDateFromItsStart)
{
    form->SSTab1->setCurrentIndex(0);
    clickInto(form->D1);
    type("15032025");
    EXPECT_EQ(form->D1->text(), QStringLiteral("15/03/2025"));
}

TEST_F(OpeningTypingTest, EscLeavesTheHalfTypedOrderOnScreen)
{
    clickInto(form->O15);
    type("SN-1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->O15->text(), QStringLiteral("SN-1"));
}
} // namespace
