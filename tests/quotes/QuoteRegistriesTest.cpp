/*
 * Checks the registries around quotes (bundles, instalment plans, default observations, component
 * slots) and the tool shop's document screen, partly through the storing functions and partly
 * through the forms' widgets. The usual path is to save, read back, save again under the same key
 * and see the rows replaced instead of doubled. Amounts are followed from box to grid to table,
 * because the rounded figure on the screen is the one that has to be stored and posted. Dialog
 * answers are queued before the call that asks for them.
 */
#include "core/Screens.h"
#include "core/TypeAhead.h"
#include "ledgers/FINA.h"
#include "quotes/Bundles.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/KITORCA.h"
#include "quotes/KITS.h"
#include "quotes/OSFE.h"
#include "quotes/ToolShopDocuments.h"
#include "quotes/kitobe.h"
#include "quotes/kitpar.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The parsed result is dereferenced without a check, so the text must be a well-formed amount with
// a decimal comma.
Money m(const char *text) { return *Money::parse(QString::fromUtf8(text)); }

class QuoteRegistriesTest : public AppTest {};

TEST_F(QuoteRegistriesTest, BundleNamesAreCapitalsAndASecondSaveReplacesTheBundle)
{
    Bundle bundle{"kit escritorio", Money(), Money::fromCents(10000), 5, {{2, "mouse", "1"}, {0, "teclado", "2"}}};
    Bundles::save(db(), bundle);
    // Only the capitals differ from the first name, so the second save must meet the same bundle.
    bundle.name = "Kit Escritorio";
    bundle.components.removeLast();
    Bundles::save(db(), bundle);
    EXPECT_EQ(Bundles::names(db()), QStringList{"KIT ESCRITORIO"});
    const auto loaded = Bundles::load(db(), "kit escritorio");
    ASSERT_TRUE(loaded);
    // One component is left, not three: the save deletes the earlier component lines before it
    // writes the present ones.
    ASSERT_EQ(loaded->components.size(), 1);
    EXPECT_EQ(loaded->components[0].description, "MOUSE");
    EXPECT_EQ(loaded->value, Money::fromCents(10000));
    EXPECT_EQ(loaded->commission, 5.0);
    EXPECT_EQ(loaded->components[0].quantity, 2.0);
}

TEST_F(QuoteRegistriesTest, BundleScreenAddsRegisteredProductsOnlyAndRefusesAnEmptySave)
{
    insert("Esto_ESTO", {{"CODIGO", "7"}, {"E5", "MOUSE"}});
    KITS form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.K1->setEditText("NOVO");
    form.Command16->click();
    // A name alone is not enough to save; the bundle needs at least one component.
    EXPECT_EQ(dialogs->lastMessage(), "Não há item no kit.");

    form.K5->setText("3");
    form.K2->setEditText("MOUSE");
    form.Command28->click();
    form.K2->setEditText("NAO EXISTE");
    form.Command28->click();
    // The second click added nothing, because no product is registered under NAO EXISTE.
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    // The code was never typed: it comes from the product found by its description.
    EXPECT_EQ(form.Grid1->item(0, 2)->text(), "7");

    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), "Kit confirmado com sucesso.");
    EXPECT_EQ(count("KIT_KIT", "NOME = ?", {"NOVO"}), 1);
}

TEST_F(QuoteRegistriesTest, ALoadedBundleShowsItsValuesWithCentsAndIsSavedAsShown)
{
    // Each figure has more decimals than its box shows: 12,345 becomes 12,35, 1234,5678 becomes
    // 1.234,57 and 3.335 becomes 3,34.
    Bundles::save(db(), {"KIT", m("12,345"), m("1234,5678"), 3.335, {{1, "MOUSE", "7"}}});
    KITS form;
    form.K1->setEditText("kit");
    form.Command2->click();
    EXPECT_EQ(form.K3->text(), "12,35");
    EXPECT_EQ(form.K4->text(), "1.234,57");
    EXPECT_EQ(form.COMI->text(), "3,34");
    dialogs->answer(Dialogs::Answer::Ok);
    // The save reads the boxes and not the record loaded before, so the extra decimals are gone
    // from the stored bundle as well.
    form.Command16->click();
    const auto saved = Bundles::load(db(), "KIT");
    EXPECT_EQ(saved->minimum, m("12,35"));
    EXPECT_EQ(saved->value, m("1234,57"));
    EXPECT_EQ(saved->commission, 3.34);
}

TEST_F(QuoteRegistriesTest, PlansStoreOneRowPerNameWithAtLeastOneInstalment)
{
    kitpar form;
    // One answer for each of the two saves that follow.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    form.D1->setEditText("3X");
    form.D2->setText("0,35");
    form.A3->clear();
    form.save();
    form.D1->setEditText("3X");
    // The same name with another coefficient: the plan is replaced, so the list still has one
    // entry, now with 0,34.
    form.D2->setText("0,34");
    form.A3->setText("3");
    form.save();
    const auto plans = InstalmentPlans::all(db());
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans[0].coefficient, 0.34);
    EXPECT_EQ(form.Grid1->item(0, 1)->text(), "0,3400000");

    // An empty count is one instalment.
    form.D1->setEditText("6X");
    form.D2->setText("0,2");
    form.A3->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    form.save();
    // Index 1 is the 6X plan, listed after 3X.
    EXPECT_EQ(InstalmentPlans::all(db())[1].count, 1);

    dialogs->answer(Dialogs::Answer::Yes);
    // The plan to remove is picked by the name in the box. 6X is the one left in the grid.
    form.D1->setEditText("3X");
    form.remove();
    EXPECT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(form.Grid1->item(0, 1)->text(), "0,200");
}

TEST_F(QuoteRegistriesTest, DefaultObservationsAreStoredAndStartTheNextQuote)
{
    kitobe editor;
    editor.O[0]->setText("VALIDADE 5 DIAS");
    editor.save();
    editor.O[0]->setText("VALIDADE 10 DIAS");
    editor.save();
    // The second save overwrote the row of the first.
    EXPECT_EQ(count("KITOBE_KITOBE"), 1);
    // The quote form takes the default texts when it is built, so it must be created after they
    // are saved.
    KITORCA quote;
    EXPECT_EQ(quote.O[0]->text(), "VALIDADE 10 DIAS");
}

TEST_F(QuoteRegistriesTest, SlotsArePostedByDescriptionAndDeleted)
{
    ComponentSlots::post(db(), "MEMÓRIA", "RAM");
    // The description is the key: this replaces RAM and adds no second MEMÓRIA.
    ComponentSlots::post(db(), "MEMÓRIA", "DDR5");
    ComponentSlots::post(db(), "GABINETE", "CASE");
    auto slots = ComponentSlots::all(db());
    ASSERT_EQ(slots.size(), 2);
    // GABINETE is listed first, so index 1 is MEMÓRIA, with its replaced category.
    EXPECT_EQ(slots[1].category, "DDR5");
    ComponentSlots::remove(db(), "MEMÓRIA");
    EXPECT_EQ(ComponentSlots::all(db()).size(), 1);
    ComponentSlots::removeAll(db());
    EXPECT_TRUE(ComponentSlots::all(db()).isEmpty());
}

class ToolShopTest : public AppTest {};

TEST_F(ToolShopTest, NumbersHaveFourDigits)
{
    EXPECT_EQ(ToolShopDocuments::nextNumber(db()), "0001");
    insert("OSFE_VENDA", {{"A1", "0009"}});
    // One more than the stored 0009, padded with zeros to four digits.
    EXPECT_EQ(ToolShopDocuments::nextNumber(db()), "0010");
}

TEST_F(ToolShopTest, APurchaseDocumentOffersTheSuppliersAndTheOthersTheCustomers)
{
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "ANA"}});
    insert("FORNE_CADA", {{"C2", "ATACADO"}});
    OSFE form;
    const auto offered = [&form] {
        // The list is rebuilt on demand from the form's present state, so it must be refreshed
        // before its items are read.
        TypeAhead::refresh(form.A4);
        QStringList names;
        for (int i = 0; i < form.A4->count(); ++i) names << form.A4->itemText(i);
        return names;
    };
    EXPECT_EQ(offered(), QStringList{"ANA"});
    form.A2->setEditText("ORD.COMPRA");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The new type takes effect when its box is left; the names offered then switch from customers
    // to suppliers.
    QApplication::sendEvent(form.A2, &out);
    EXPECT_EQ(form.A4->currentText(), "");
    EXPECT_EQ(offered(), QStringList{"ATACADO"});
}

TEST_F(ToolShopTest, SavingReplacesTheLinesAndKeepsTheFreeTextsWithOrWithoutOperationLines)
{
    ToolShopDocument document;
    document.number = "0001";
    document.header = {{"A2", "ORÇAMENTO"}, {"A3", "ABERTO"}, {"A4", "JOSE"}};
    document.date = QDate(2025, 3, 15);
    document.total = Money::fromCents(2000);
    // Twelve free texts, one place each. Empty ones are kept, so the loaded list has twelve
    // entries again.
    document.freeTexts = QStringList(12, QString());
    document.freeTexts[0] = "AFIAR";
    document.products = {{"1", 2, "BROCA", Money::fromCents(1000), Money::fromCents(2000)}};
    // The last argument is the number of the stored document to replace. Empty means a new
    // document; the second save passes "0001" and overwrites its own rows.
    EXPECT_EQ(ToolShopDocuments::save(db(), document, {}), "0001");
    auto loaded = ToolShopDocuments::load(db(), "0001");
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.total.format(), "20,00");
    EXPECT_EQ(loaded.date, QDate(2025, 3, 15));
    EXPECT_EQ(loaded.products[0].quantity, 2.0);
    EXPECT_EQ(loaded.products[0].unitValue, Money::fromCents(1000));
    EXPECT_EQ(loaded.freeTexts.value(0), "AFIAR");  // the header keeps them without operation lines
    EXPECT_EQ(loaded.freeTexts.size(), 12);

    // The second operation line is blank in every field, yet it is stored and counted as a line.
    document.operations = {{{"1", "EIXO", "TORNO", "ANA", "08:00", "09:00"}, Money::fromCents(5000)},
                           {{"", "", "", "", "", ""}, Money()}};
    document.products.append({"2", 1, "LIMA", Money::fromCents(500), Money::fromCents(500)});
    EXPECT_EQ(ToolShopDocuments::save(db(), document, "0001"), "0001");
    loaded = ToolShopDocuments::load(db(), "0001");
    EXPECT_EQ(count("OSFE_VENDA"), 1);
    EXPECT_EQ(loaded.products.size(), 2);
    // `document.total` still says 20,00, so this figure comes from the product lines: 20,00 +
    // 5,00. The 50,00 of the operation line is not part of it.
    EXPECT_EQ(loaded.total.format(), "25,00");
    EXPECT_EQ(loaded.freeTexts.value(0), "AFIAR");
    EXPECT_EQ(count("DD_DD", "D8 = ?", {"AFIAR"}), 2);  // each operation line keeps its copy
    EXPECT_EQ(loaded.operations.size(), 2);
    EXPECT_EQ(loaded.operations[0].texts.value(3), "ANA");
    EXPECT_EQ(loaded.operations[0].value, Money::fromCents(5000));
    // The listing filters by header fields, here the name in A4.
    EXPECT_EQ(ToolShopDocuments::list(db(), {{"A4", "JOSE"}}).size(), 1);

    ToolShopDocuments::remove(db(), "0001");
    // Removing the document takes its product lines and operation lines with it, so none of the
    // three tables keeps a row.
    EXPECT_EQ(count("VEN1_ven1") + count("DD_DD") + count("OSFE_VENDA"), 0);
}

TEST_F(ToolShopTest, LeavingTheCodeGoesToTheQuantityUnlessAnotherBoxWasClicked)
{
    insert("Esto_ESTO", {{"CODIGO", "5"}, {"E5", "BROCA"}, {"E22", "12,5"}});
    OSFE form;
    form.show();
    form.activateWindow();
    // Real focus changes need an active window. Without one, focusWidget() would return null and
    // the checks below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Changing to this tab puts the focus in the code box by itself.
    form.SSTab1->setCurrentIndex(2);
    ASSERT_EQ(QApplication::focusWidget(), form.CD);
    form.CD->setText("5");
    // The focus is sent to the description, but leaving the code by Tab loads product 5 and moves
    // on to the quantity. The stored price 12,5 arrives as 12,50, or 1250 cents.
    form.A18->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), form.A17);
    EXPECT_EQ(form.A18->text(), "BROCA");
    EXPECT_EQ(form.A19->value(), Money::fromCents(1250));
    // A click into the value box keeps the focus there: the amount typed goes into it.
    form.CD->setFocus();
    form.A19->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), form.A19);
}

TEST_F(ToolShopTest, ScreenLinesTotalsRequiredFieldsAndPositions)
{
    OSFE form;
    // A new form already shows the next free number.
    EXPECT_EQ(form.A1->text(), "0001");
    form.A17->setText("2");
    form.A19->setText("10,00");
    form.Command3->click();
    EXPECT_EQ(form.A21->text(), "20,00");
    // The total follows the lines in the grid: 20,00 less the only line is 0,00.
    form.removeProduct(0);
    EXPECT_EQ(form.A21->text(), "0,00");
    EXPECT_EQ(form.Grid2->rowCount(), 0);

    form.A17->clear();
    form.Command3->click();  // an empty quantity adds nothing
    EXPECT_EQ(form.Grid2->rowCount(), 0);

    form.Command1->click();  // an operation line needs no field
    EXPECT_EQ(form.Grid3->item(0, 6)->text(), "0,00");

    // Two saves are refused, one message each: first for the missing name, then, with the name
    // filled in, for the missing position.
    for (int i = 0; i < 2; ++i) dialogs->answer(Dialogs::Answer::Ok);
    form.save();
    form.A4->setEditText("JOSE");
    form.save();
    EXPECT_EQ(dialogs->messages(), QStringList({"O campo [Para], não pode ficar em branco.",
                                                "O campo [Posição], não pode ficar em branco."}));

    // Positions are stored in capitals.
    dialogs->answerInput(QString("em espera"));
    form.editPositions();
    EXPECT_EQ(ToolShopDocuments::positions(db()), QStringList{"EM ESPERA"});
    // Entering a position that already exists, in whatever capitals, offers to delete it: Yes
    // confirms and Ok closes the message after it.
    dialogs->answerInput(QString("Em Espera"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.editPositions();
    EXPECT_TRUE(ToolShopDocuments::positions(db()).isEmpty());

    form.A3->setEditText("ABERTO");
    dialogs->answer(Dialogs::Answer::Ok);
    form.save();
    EXPECT_EQ(dialogs->lastMessage(), "Operação confirmada.");
    // The typed number is padded to 0001 before the lookup.
    form.A1->setText("1");
    form.loadDocument();
    EXPECT_EQ(form.A1->text(), "0001");
    EXPECT_EQ(form.Grid3->rowCount(), 1);
}

TEST_F(ToolShopTest, TheDocumentStoresAndPostsTheFiguresItShows)
{
    insert("Esto_ESTO", {{"CODIGO", "5"}, {"E5", "BROCA"}, {"E22", "10,1234"}});
    // `post` opens this screen through the registry, so the form is registered first. The registry
    // is emptied further down so that later tests do not find it.
    Screens::registerForm<FINA>("FINA");
    OSFE form;
    form.A4->setEditText("JOSE");
    form.A3->setEditText("ABERTO");
    // A price of four decimals is taken as the value box writes it: 10,12 x 3.
    form.CD->setText("5");
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.CD, &left);
    EXPECT_EQ(form.A19->text(), "10,12");
    form.A17->setText("3");
    form.Command3->click();
    // A value put in with a third decimal is held as the box shows it: 0,33 x 3 = 0,99.
    form.A17->setText("3");
    form.A19->setText("0,333");
    form.Command3->click();
    form.A17->setText("1");
    form.A19->setText("0,335");
    form.Command3->click();
    ASSERT_EQ(form.Grid2->rowCount(), 3);
    const QStringList totals{form.Grid2->item(0, 4)->text(), form.Grid2->item(1, 4)->text(),
                             form.Grid2->item(2, 4)->text()};
    // Rounding comes before multiplying: 10,12 x 3 = 30,36, where 10,1234 x 3 would have given
    // 30,37. Likewise 0,333 is held as 0,33 and makes 0,99 instead of 1,00, and 0,335 becomes
    // 0,34.
    EXPECT_EQ(totals, QStringList({"30,36", "0,99", "0,34"}));
    // The sum of the lines as shown: 30,36 + 0,99 + 0,34.
    EXPECT_EQ(form.A21->text(), "31,69");
    form.D7->setText("12,345");
    form.Command1->click();
    EXPECT_EQ(form.Grid3->item(0, 6)->text(), "12,35");

    dialogs->answer(Dialogs::Answer::Ok);
    form.save();
    EXPECT_EQ(db().query("SELECT A21 FROM OSFE_VENDA").money("A21"), m("31,69"));
    // Ordering by rowid returns the lines in the order they were written.
    RecordSet lines = db().query("SELECT P3, P4 FROM VEN1_ven1 ORDER BY rowid");
    QStringList stored;
    for (; !lines.eof(); lines.moveNext()) stored << lines.money("P3").format() + " " + lines.money("P4").format();
    EXPECT_EQ(stored, QStringList({"10,12 30,36", "0,33 0,99", "0,34 0,34"}));
    EXPECT_EQ(db().query("SELECT D7 FROM DD_DD").money("D7"), m("12,35"));

    dialogs->answer(Dialogs::Answer::Yes);
    QString posted;
    // The amount is copied out inside the handler, while the posting window is open.
    onModal([&](QDialog &d) { posted = static_cast<FINA &>(d).D5->text(); });
    form.post();
    EXPECT_EQ(posted, "31,69");
    Screens::clear();

    // Taking a line off takes what it showed; loaded again, the screen shows the same figures.
    form.removeProduct(1);
    // 31,69 less the 0,99 of the second line. The removal is not saved, so loading again brings
    // the line and the old total back.
    EXPECT_EQ(form.A21->text(), "30,70");
    form.loadDocument();
    EXPECT_EQ(form.A21->text(), "31,69");
    EXPECT_EQ(form.Grid2->item(1, 3)->text(), "0,33");
}

TEST_F(ToolShopTest, TwoScreensShowingTheSameNumberKeepBothDocuments)
{
    insert("OSFE_VENDA", {{"A1", "0006"}, {"A4", "ANTIGO"}});
    OSFE first, second;
    // Both forms took their number when they were built, before either had saved, so both show
    // 0007.
    ASSERT_EQ(first.A1->text(), "0007");
    ASSERT_EQ(second.A1->text(), "0007");
    for (OSFE *form : {&first, &second}) {
        form->A4->setEditText(form == &first ? "PRIMEIRO" : "SEGUNDO");
        form->A3->setEditText("ABERTO");
        form->D[0]->setText(form == &first ? "AFIAR" : "SOLDAR");
        dialogs->answer(Dialogs::Answer::Ok);
        // The second save finds 0007 taken and moves to 0008. It tells so in an extra message,
        // which needs its own answer.
        if (form == &second) dialogs->answer(Dialogs::Answer::Ok);
        form->save();
    }
    EXPECT_EQ(dialogs->messages(),
              QStringList({"Operação confirmada.", "Número alterado para 0008.", "Operação confirmada."}));
    EXPECT_EQ(second.A1->text(), "0008");
    // The seeded 0006 plus 0007 and 0008: neither save overwrote the other.
    EXPECT_EQ(count("OSFE_VENDA"), 3);
    EXPECT_EQ(db().scalar("SELECT A4 FROM OSFE_VENDA WHERE A1 = '0007'").toString(), "PRIMEIRO");

    // The documents had no operation lines: their free texts come back all the same.
    first.limpa();
    first.A1->setText("8");
    first.loadDocument();
    EXPECT_EQ(first.A4->currentText(), "SEGUNDO");
    EXPECT_EQ(first.D[0]->text(), "SOLDAR");
    // The loaded document is replaced by its own screen's save.
    first.A5->setText("ANA");
    // One answer is enough this time: the form loaded 0008 itself, so the save replaces that
    // document and announces no new number.
    dialogs->answer(Dialogs::Answer::Ok);
    first.save();
    EXPECT_EQ(first.A1->text(), "0008");
    EXPECT_EQ(count("OSFE_VENDA"), 3);
}

} // namespace
