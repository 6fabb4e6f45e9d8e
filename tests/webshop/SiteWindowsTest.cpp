/*
 * Exercises the service order, category, freight and reseller windows through their buttons and
 * grid handlers, and compares what the grids show with what is stored. The windows work on the
 * local database, and the service order window also replaces a table in site.MDB. Several tests
 * depend on state a window keeps between clicks, such as the loaded band or the chosen category.
 * The last ones check windows that lack a right or whose write fails.
 */
#include "core/Session.h"
#include "support/Fixture.h"
#include "webshop/REVENDAS.h"
#include "webshop/catego.h"
#include "webshop/frete.h"
#include "webshop/siteos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// Adds nothing to AppTest; it only gives these tests a suite name of their own.
class SiteWindowsTest : public AppTest {};

TEST_F(SiteWindowsTest, ServiceOrdersListOnlyExactSimWithClosingDataAndReplaceTheSiteTable)
{
    // Order 00001 has no closing row in OS2_OS2, 00002 has one, and 00003 is left out for its
    // lower case "sim".
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("O1"), QStringLiteral("Ana")},
                                     {QStringLiteral("O18"), QStringLiteral("SIM")}, {QStringLiteral("O21"), QStringLiteral("ABERTA")},
                                     {QStringLiteral("O16"), QStringLiteral("não liga d'água")}});
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}, {QStringLiteral("O1"), QStringLiteral("Bia")},
                                     {QStringLiteral("O18"), QStringLiteral("SIM")}, {QStringLiteral("O21"), QStringLiteral("ABERTA")}});
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00003")}, {QStringLiteral("O18"), QStringLiteral("sim")}});
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}, {QStringLiteral("T4"), QStringLiteral("PRONTA")},
                                       {QStringLiteral("T15"), QStringLiteral("1234,5")}});
    // Two customers share the name Ana. The order must still be listed once, with the first one's
    // mail.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QStringLiteral("Ana")}, {QStringLiteral("A15"), QStringLiteral("ana@x")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QStringLiteral("Ana")}, {QStringLiteral("A15"), QStringLiteral("outra@x")}});
    Db::openExchange(QStringLiteral("site.MDB"))->insert(QStringLiteral("OS"), {{QStringLiteral("OS"), QStringLiteral("velha")}});

    siteos form;
    // click() does nothing on a disabled button, so the later press of Command2 works only because
    // listing the orders has enabled it.
    EXPECT_FALSE(form.Command2->isEnabled());
    form.Command1->click();
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    // Without closing data the status comes from O21 and the amount stays blank, not zero. For
    // 00002, T4 "PRONTA" replaces "ABERTA", and "1234,5" is shown as "1.234,50".
    EXPECT_EQ(form.Grid1->item(0, 10)->text(), QStringLiteral("ABERTA"));
    EXPECT_EQ(form.Grid1->item(0, 15)->text(), QStringLiteral("ana@x"));
    EXPECT_EQ(form.Grid1->item(0, 14)->text(), QString());
    EXPECT_EQ(form.Grid1->item(1, 10)->text(), QStringLiteral("PRONTA"));
    EXPECT_EQ(form.Grid1->item(1, 14)->text(), QStringLiteral("1.234,50"));
    form.Command2->click();
    auto site = Db::openExchange(QStringLiteral("site.MDB"));
    // The old row "velha" is gone, so the table was replaced and not added to.
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT group_concat(OS) FROM OS")).toString(), QStringLiteral("00001,00002"));
    // The apostrophe is dropped from the text on its way to the site.
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT A7 FROM OS WHERE OS='00001'")).toString(), QStringLiteral("não liga dágua"));
}

TEST_F(SiteWindowsTest, CategoriesAreAddedOnceAndDeletedWithTheirSubcategories)
{
    catego form;
    form.A1->setText(QStringLiteral("impressoras"));
    form.Command10->click();
    EXPECT_EQ(form.nome->text(), QStringLiteral("impressoras"));
    // Changed between adding the category and adding its subcategory, so the two rows carry
    // different flags. That is why Grid1 has two lines below.
    form.S1->setCurrentText(QStringLiteral("SIM"));
    form.A2->setText(QStringLiteral("Laser"));
    form.Command1->click();
    form.A1->setText(QStringLiteral("IMPRESSORAS"));
    form.Command10->click();  // exists already: nothing added
    // A category is a row with an empty A2; a subcategory has its own name there. The name was
    // typed in lower case but stored in capitals, which is how the second attempt finds it.
    EXPECT_EQ(count(QStringLiteral("G5E_G5D"), QStringLiteral("A2 = ''")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A1 FROM G5E_G5D WHERE A2 = ''")).toString(), QStringLiteral("IMPRESSORAS"));
    // Different flags: listed once per flag.
    EXPECT_EQ(form.Grid1->rowCount(), 2);

    // Even when deletion is declined, the double-click selects the category and lists its one
    // subcategory. With Yes, both rows go.
    dialogs->answer(Dialogs::Answer::No);
    form.Grid1_DblClick(0);
    EXPECT_FALSE(form.nome->text().isEmpty());
    EXPECT_EQ(form.Grid2->rowCount(), 1);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Grid1_DblClick(0);
    EXPECT_EQ(count(QStringLiteral("G5E_G5D")), 0);

    // `nome` holds the chosen category. With none chosen, a subcategory has nothing to belong to,
    // and the user is told to pick one.
    form.nome->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("De um duplo clique na categoria antes de incluir."));
}

TEST_F(SiteWindowsTest, FreightBandsAreSavedEditedAndDeleted)
{
    frete form;
    // A new band holds zero weights and prices, laid out as weights and amounts are.
    EXPECT_EQ(form.C3->text(), QStringLiteral("0,000"));
    // Weights show three decimals and prices two, also in the grid: the stored "1,5" appears as
    // "1,500" and "12,5" as "12,50".
    EXPECT_EQ(form.C5->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.C1->itemText(8), QStringLiteral("EX"));
    EXPECT_EQ(form.C1->itemText(form.C1->count() - 1), QStringLiteral("RO"));
    form.C1->setCurrentText(QStringLiteral("SP"));
    form.C4->setText(QStringLiteral("1,5"));
    form.C5->setText(QStringLiteral("12,5"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();  // a new band twice: two equal bands
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO")), 2);
    // The band keeps its values as texts with a decimal comma.
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO"), QStringLiteral("ATE = '1,5' AND PAC = '12,5' AND DE = '0'")), 2);
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(form.Grid1->item(0, 3)->text(), QStringLiteral("1,500"));
    EXPECT_EQ(form.Grid1->item(0, 4)->text(), QStringLiteral("12,50"));

    // Loading a band makes the next save change that row. One of the two SP bands becomes RJ and
    // no third appears.
    form.Grid1_DblClick(0);
    form.C1->setCurrentText(QStringLiteral("RJ"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO"), QStringLiteral("UF = 'RJ'")), 1);
    // Leaving the state box lists that state's bands again, so only the remaining SP band is
    // shown.
    form.C1->setCurrentText(QStringLiteral("SP"));
    form.C1_LostFocus();
    EXPECT_EQ(form.Grid1->rowCount(), 1);

    form.Grid1_DblClick(0);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command1->click();
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO")), 1);
    // An empty `cd` means no stored band is loaded, so a following save would add a new one
    // instead of aiming at the deleted row.
    EXPECT_TRUE(form.cd->text().isEmpty());
}

TEST_F(SiteWindowsTest, SavingABandDeletedMeanwhileIsNotReportedAsDone)
{
    insert(QStringLiteral("CORREIO_CORREIO"), {{QStringLiteral("CD"), QStringLiteral("1")}, {QStringLiteral("UF"), QStringLiteral("SP")}});
    frete form;
    // Loads the band, so the later save is a change to row 1 and not an addition.
    form.Grid1_DblClick(0);
    ASSERT_EQ(form.cd->text(), QStringLiteral("1"));
    db().execute(QStringLiteral("DELETE FROM CORREIO_CORREIO"));  // another workstation
    form.C5->setText(QStringLiteral("9,90"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    // The change finds no row to act on. That must count as a failure, with no success message
    // beside it, and the band must not be brought back.
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação não realizada.")});
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO")), 0);
}

TEST_F(SiteWindowsTest, WipingEveryCategoryNeedsTheMaintenanceRight)
{
    insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("IMPRESSORAS")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
    {
        catego form;
        EXPECT_FALSE(form.Command2->isEnabled());
        // The handler is called past the disabled button to show that it checks the right itself.
        // No answer is queued, since no question may come.
        form.Command2_Click();  // no question, nothing deleted
        EXPECT_EQ(count(QStringLiteral("G5E_G5D")), 1);
    }
    // A new window is built after this, and its button is enabled from the start.
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    catego form;
    EXPECT_TRUE(form.Command2->isEnabled());
    // Wiping asks twice. Yes then No must leave the row, and only two Yes answers delete it.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::No);
    form.Command2->click();
    EXPECT_EQ(count(QStringLiteral("G5E_G5D")), 1);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command2->click();
    EXPECT_EQ(count(QStringLiteral("G5E_G5D")), 0);
}

TEST_F(SiteWindowsTest, AWriteTheDatabaseRefusesIsReportedAndTheWindowGoesOn)
{
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    insert(QStringLiteral("CORREIO_CORREIO"), {{QStringLiteral("CD"), QStringLiteral("1")}, {QStringLiteral("UF"), QStringLiteral("SP")}});
    insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("IMPRESSORAS")}, {QStringLiteral("A2"), QStringLiteral("Laser")}});
    insert(QStringLiteral("REVENDA_CLI"), {{QStringLiteral("a1"), QStringLiteral("000001")}, {QStringLiteral("a2"), QStringLiteral("Alfa")}});
    frete freight;
    catego categories;
    REVENDAS resellers;
    // SQLite then refuses writes but still answers reads, so the double-clicks below can load rows
    // and the failure comes from the write itself.
    db().execute(QStringLiteral("PRAGMA query_only = ON"));  // as a read-only or busy database would
    struct Action {
        const char *name;
        int questions;  // answered Yes before the failure shows
        std::function<void()> run;
    };
    // The actions share three windows and run in order, so each sets the fields it needs. Deleting
    // a band first loads it, and deleting a subcategory first lists them so that Grid2 has a row
    // 0.
    const Action actions[] = {
        {"frete Grava", 0, [&] { freight.Command16->click(); }},
        {"frete Exclui", 1, [&] { freight.Grid1_DblClick(0); freight.Command1->click(); }},
        {"catego Grava", 0, [&] { categories.A1->setText(QStringLiteral("MONITORES")); categories.Command10->click(); }},
        {"catego sub Grava", 0, [&] { categories.nome->setText(QStringLiteral("IMPRESSORAS")); categories.A2->setText(QStringLiteral("Jato"));
                                       categories.Command1->click(); }},
        {"catego apaga", 1, [&] { categories.Grid1_DblClick(0); }},
        {"catego apaga sub", 1, [&] { categories.nome->setText(QStringLiteral("IMPRESSORAS")); categories.listSubcategories();
                                       categories.Grid2_DblClick(0); }},
        {"catego Apaga tudo", 2, [&] { categories.Command2->click(); }},
        {"REVENDAS Grava", 0, [&] { resellers.a2->setCurrentText(QStringLiteral("Beta")); resellers.Command16->click(); }},
        {"REVENDAS Apaga", 1, [&] { resellers.A1->setText(QStringLiteral("000001")); resellers.BUSCA(); resellers.Command2->click(); }},
    };
    for (const Action &a : actions) {
        SCOPED_TRACE(a.name);
        // Answers are queued in the order they are used: one Yes per question, then Ok for the
        // failure message.
        for (int i = 0; i < a.questions; ++i) dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        a.run();
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada."))) << dialogs->lastMessage().toStdString();
    }
    db().execute(QStringLiteral("PRAGMA query_only = OFF"));
    // Each table began with one row, so a count of one shows that neither a deletion nor an
    // addition got through.
    EXPECT_EQ(count(QStringLiteral("CORREIO_CORREIO")), 1);
    EXPECT_EQ(count(QStringLiteral("G5E_G5D")), 1);
    EXPECT_EQ(count(QStringLiteral("REVENDA_CLI")), 1);
}
