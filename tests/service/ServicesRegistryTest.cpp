/*
 * Drives the SERVI form as a user would, by filling fields, leaving the code, clicking save and
 * double-clicking the list, then compares the stored services, the grid and the fields. A dialog
 * opens in the middle of the click that causes it, so its answer has to be queued before that
 * click, in the order the dialogs appear. Failures are provoked by making the database read-only
 * once the form is open.
 */
#include "ServiceFixture.h"
#include "service/GridText.h"
#include "service/SERVI.h"
#include "service/Services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
class ServicesRegistryTest : public ServiceTest {
protected:
    // Reads the four columns in grid order: description, site flag, price, code.
    QStringList row(SERVI &form, int r)
    {
        QStringList texts;
        for (int c = 0; c < 4; ++c) texts << GridText::cell(form.Grid1, r, c);
        return texts;
    }
    // Fills the fields without any focus change, so the lookup by code does not run; tests that
    // want it call leave() on CD afterwards.
    void type(SERVI &form, const QString &code, const QString &description, const QString &price,
              const QString &site)
    {
        form.CD->setText(code);
        form.A1->setText(description);
        // A blank amount is a state of its own, different from zero, and has to be set explicitly
        // to test how it is saved.
        if (price.isEmpty()) form.A2->setBlank();
        else form.A2->setValue(Money::parse(price).value());
        form.A3->setCurrentText(site);
    }
};

TEST_F(ServicesRegistryTest, SavingAnExistingCodeUpdatesItAndTheListFollowsTheDescription)
{
    SERVI form;
    EXPECT_EQ(form.A2->value(), Money());
    EXPECT_EQ(form.A2->text(), "0,00");
    EXPECT_EQ(form.A3->currentText(), "NÃO");
    type(form, "10", "TROCA DE TELA", "1.250,5", "SIM");
    form.SSCommand1->click();
    type(form, "20", "FORMATAÇÃO", "", "NÃO");
    form.SSCommand1->click();
    EXPECT_EQ(Services::byCode(db(), "20")->price, Money()) << "a blank price is stored as zero";
    EXPECT_EQ(form.A2->text(), "0,00");

    // The code and the flag stay: a new description alone changes the same service.
    EXPECT_EQ(form.CD->text(), "20");
    EXPECT_EQ(form.A1->text(), "");
    form.A1->setText("AJUSTE");
    form.SSCommand1->click();

    // Three saves leave two services, because the last one reused code 20.
    EXPECT_EQ(count(Services::table), 2);
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    // The list is ordered by description: code 10 was saved first, yet TROCA DE TELA comes after
    // AJUSTE.
    EXPECT_EQ(row(form, 0), QStringList({"AJUSTE", "NÃO", "0,00", "20"}));
    EXPECT_EQ(row(form, 1), QStringList({"TROCA DE TELA", "SIM", "1.250,50", "10"}));
}

TEST_F(ServicesRegistryTest, BlankCodeOrDescriptionWritesNothingAndThePriceTakesOnlyAnAmount)
{
    SERVI form;
    type(form, "", "X", "1", "SIM");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand1->click();
    EXPECT_EQ(dialogs->lastMessage(), "O campo código não pode ficar em branco.");

    type(form, "1", "", "1", "SIM");
    form.SSCommand1->click();  // silently
    EXPECT_EQ(count(Services::table), 0);
    EXPECT_EQ(form.CD->text(), "1") << "the typed values stay for correction";

    // A second comma is refused as it is typed: the price is always an amount.
    form.show();
    // Key events and hasFocus() depend on an active window, hence the activation and the wait
    // before typing.
    QApplication::setActiveWindow(&form);
    form.A2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.A2->hasFocus(); }));
    QTest::keyClicks(form.A2, "1,2,3");
    // The second comma is dropped and the digit after it is kept, so 1,2,3 becomes 1,23, or 123
    // cents.
    EXPECT_EQ(form.A2->value(), Money::fromCents(123));
}

// The price per hour is multiplied by the hours on the closing before it is
// rounded: it is stored as typed, and a service loaded by its code keeps it.
TEST_F(ServicesRegistryTest, ThePricePerHourIsStoredWithTheDecimalsItIsTypedWith)
{
    SERVI form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.CD->setText("30");
    form.A1->setText("SUPORTE REMOTO");
    form.A2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.A2->hasFocus(); }));
    QTest::keyClicks(form.A2, "33,3333");
    form.A1->setFocus();
    // Leaving the field shortens only what is displayed; the value behind it keeps four decimals.
    EXPECT_EQ(form.A2->text(), "33,33");
    form.SSCommand1->click();
    // 10000 units make 1,00, so 33,3333 is 333333 units. Cut to cents, three hours would come to
    // 99,99 where the full price gives 99,9999, rounded to 100,00.
    EXPECT_EQ(Services::byCode(db(), "30")->price, Money::fromUnits(333333));
    EXPECT_EQ(row(form, 0), QStringList({"SUPORTE REMOTO", "NÃO", "33,33", "30"}));
    form.CD->setText("30");
    leave(form.CD);
    EXPECT_EQ(form.A2->value(), Money::fromUnits(333333));
}

TEST_F(ServicesRegistryTest, LeavingTheCodeLoadsAKnownServiceAndKeepsTheFieldsForAnUnknownOne)
{
    insert(Services::table, {{"COD", "7"}, {"A1", "LIMPEZA"}, {"A2", "80"}, {"A3", "SIM"}});
    SERVI form;
    type(form, "8", "TYPED", "5,00", "NÃO");
    leave(form.CD);
    EXPECT_EQ(form.A1->text(), "TYPED");
    form.CD->setText("7");
    leave(form.CD);
    EXPECT_EQ(form.A1->text(), "LIMPEZA");
    EXPECT_EQ(form.A2->value(), Money::fromCents(8000));
    EXPECT_EQ(form.A3->currentText(), "SIM");
}

TEST_F(ServicesRegistryTest, DoubleClickLoadsTheServiceAndDeletesItOnYes)
{
    insert(Services::table, {{"COD", "7"}, {"A1", "LIMPEZA"}, {"A2", "80"}, {"A3", "SIM"}});
    SERVI form;
    // The double click asks whether to delete. With No the service stays stored, but its fields
    // are loaded for editing.
    dialogs->answer(Dialogs::Answer::No);
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.CD->text(), "7");
    form.A1->setText("LIMPEZA GERAL");
    form.SSCommand1->click();
    EXPECT_EQ(Services::byCode(db(), "7")->description, "LIMPEZA GERAL");

    // Two dialogs follow each other, the question and then the notice, and the answers are taken
    // in that order.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(dialogs->lastMessage(), "Lançamento excluido.");
    EXPECT_EQ(count(Services::table), 0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}
} // namespace

namespace {
TEST_F(ServicesRegistryTest, AFailedWriteIsShownAndKeepsTheServiceAndTheFields)
{
    insert(Services::table, {{"COD", "10"}, {"A1", "TROCA DE TELA"}, {"A2", "50"}, {"A3", "SIM"}});
    SERVI form;
    // Has to come after the insert above, which would be refused as well.
    readOnly();
    type(form, "20", "FORMATAÇÃO", "80,00", "NÃO");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand1->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith("Operação não realizada."));
    EXPECT_EQ(form.A1->text(), "FORMATAÇÃO");
    EXPECT_EQ(form.A2->value(), Money::fromCents(8000));
    EXPECT_EQ(form.Grid1->rowCount(), 1);

    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_TRUE(dialogs->lastMessage().startsWith("Operação não realizada.")) << "no \"Lançamento excluido.\"";
    // The row may leave the grid only if the delete succeeded; reading still works in this mode,
    // so the table can be counted too.
    EXPECT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(count(Services::table), 1);
}
} // namespace
