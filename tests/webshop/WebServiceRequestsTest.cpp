/*
 * Follows a customer's repair request from the site into the service order form. Requests arrive
 * in the exchange file osx.Mdb; the main window's menu opens siteosx, its search lists them, and a
 * double click fills Abreos. On a second path, a code typed in siteosx is looked up in table
 * a6x_a6 when Abreos opens. The windows are found through the Forms and Screens registries, so the
 * fixture registers the screens before each test and clears them after it. A last test covers the
 * sitesx menu.
 */
#include "app/Startup.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "products/WebShopHooks.h"
#include "service/Abreos.h"
#include "support/Fixture.h"
#include "webshop/siteosx.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class WebServiceRequestsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The registry is emptied before the program's own screens are registered, so nothing left
        // by an earlier test is found in their place.
        Screens::clear();
        Startup::registerScreens();
        Session::current().user = QStringLiteral("ADMIN");
        Session::current().granted = {QStringLiteral("Abertura de Ordem de Serviço")};
    }
    void TearDown() override
    {
        // Events still queued run while the screens are registered. The code source and the hooks
        // are static and would otherwise reach into the next test.
        QApplication::processEvents();
        Screens::clear();
        StoredServiceRequest::setCodeSource({});
        WebShopHooks::clear();
        AppTest::TearDown();
    }
    // Adds one request to the exchange file. The handle closes at the end of the statement, so the
    // window can open the file afterwards.
    void request(const Fields &fields)
    {
        Db::openExchange(QStringLiteral("osx.Mdb"))->insert(QStringLiteral("os"), fields);
    }
    // "03-Consulta Ordem de Serviço" of the main window's e-commerce menu.
    siteosx *openRequests()
    {
        // Goes through the menu action, so the link from the menu to the window is tested too. The
        // check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
        // callers assert the pointer themselves.
        INICIO *main = Forms::get<INICIO>();
        main->show();
        main->findChild<QAction *>(QStringLiteral("FFDD"))->trigger();
        siteosx *window = Forms::find<siteosx>();
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    // Raises the grid's signal directly, so neither a mouse position nor a visible cell is needed.
    void doubleClick(QTableWidget *grid, int row) { Q_EMIT grid->cellDoubleClicked(row, 1); }
};

TEST_F(WebServiceRequestsTest, ADoubleClickedRequestFillsTheServiceOrderFormAndTheListStaysOpen)
{
    request({{QStringLiteral("a1"), QStringLiteral("ANA")}, {QStringLiteral("a2"), QStringLiteral("15/03/2025")},
             {QStringLiteral("a5"), QStringLiteral("X1")}, {QStringLiteral("email"), QStringLiteral("ana@x.com")},
             {QStringLiteral("a16"), QStringLiteral("RUA A")}, {QStringLiteral("a20"), QStringLiteral("SANTOS")},
             {QStringLiteral("a22"), QStringLiteral("13 9999")}});
    request({{QStringLiteral("a1"), QStringLiteral("BIA")}, {QStringLiteral("a2"), QStringLiteral("16/03/2025")}});
    insert(QStringLiteral("rd_rd"), {{QStringLiteral("rd"), QStringLiteral("LOCAL")}});

    siteosx *window = openRequests();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Text1->text().isEmpty());
    window->Command1->click();
    ASSERT_EQ(window->Grid1->rowCount(), 2);
    // Listing the requests does not create the order form; the double click does.
    EXPECT_EQ(Forms::find<Abreos>(), nullptr);
    doubleClick(window->Grid1, 0);

    Abreos *form = Forms::find<Abreos>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->O2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("X1"));
    EXPECT_EQ(form->O22->currentText(), QStringLiteral("ana@x.com"));
    // The two trailing spaces are part of what the form writes, so a trimmed address would fail
    // here.
    EXPECT_EQ(form->O6->text(), QStringLiteral("RUA A  "));
    EXPECT_EQ(form->O19->text(), QStringLiteral("SANTOS"));
    EXPECT_EQ(form->O4->text(), QStringLiteral("13 9999"));

    // Saved, the order is on screen; the next request starts a new one.
    form->O11->setCurrentText(QStringLiteral("BALCÃO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    ASSERT_EQ(form->CODIGO->text(), QStringLiteral("00001"));
    // The order on the form is saved, so the second request takes it over with no question and
    // gets the next number.
    doubleClick(window->Grid1, 1);
    EXPECT_EQ(form->CODIGO->text(), QStringLiteral("00002"));
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("BIA"));
    // The stored order still belongs to ANA, and the count below stays at one because BIA's order
    // is on the form but not saved.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT O1 FROM OS_OS WHERE CODIGO = '00001'")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 1);
}

// Over a new order being typed for another customer, a request asks first: No
// keeps every box as typed, Yes clears the whole form before the request fills it,
// so a save never stores one customer's request with another's data.
TEST_F(WebServiceRequestsTest, ARequestOverAnOrderBeingTypedAsksAndNeverMixesTwoCustomers)
{
    request({{QStringLiteral("a1"), QStringLiteral("ANA")}, {QStringLiteral("a2"), QStringLiteral("15/03/2025")},
             {QStringLiteral("a4"), QStringLiteral("NOTEBOOK")}, {QStringLiteral("a22"), QStringLiteral("13 9999")}});
    insert(QStringLiteral("rd_rd"), {{QStringLiteral("rd"), QStringLiteral("LOCAL")}});
    siteosx *window = openRequests();
    ASSERT_TRUE(window);
    window->Command1->click();
    ASSERT_EQ(window->Grid1->rowCount(), 1);

    Abreos *form = qobject_cast<Abreos *>(Screens::open(QStringLiteral("Abreos")));
    ASSERT_NE(form, nullptr);
    // The date and position that the form fills in by itself must not count as typed data, or the
    // first request would already ask.
    EXPECT_FALSE(form->holdsUnsavedOrder());  // a new order starts with its date and position only
    // These values mix a box the request also fills, O1, with boxes it has no data for, such as
    // O3, O5 and O11. The second kind shows whether Yes really clears the form.
    form->O1->setCurrentText(QStringLiteral("BIA"));
    form->A24->setText(QStringLiteral("12345678901"));
    form->O5->setText(QStringLiteral("11 98888-7777"));
    form->O3->setText(QStringLiteral("CARLA"));
    form->O11->setCurrentText(QStringLiteral("BALCÃO"));
    // Kept to check that answering No leaves the order with the same number.
    const QString number = form->CODIGO->text();
    const QString question = QStringLiteral("Documento não gravado. Deseja substituí-lo pela solicitação do site?");

    dialogs->answer(Dialogs::Answer::No);
    doubleClick(window->Grid1, 0);
    EXPECT_EQ(dialogs->lastMessage(), question);
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("BIA"));
    // The digits typed as 12345678901 come back with the punctuation of the box's mask.
    EXPECT_EQ(form->A24->text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(form->O5->text(), QStringLiteral("11 98888-7777"));
    EXPECT_EQ(form->O3->text(), QStringLiteral("CARLA"));
    EXPECT_EQ(form->O11->currentText(), QStringLiteral("BALCÃO"));
    // The request carries NOTEBOOK and a phone number. Both boxes being empty shows that nothing
    // was filled in before the answer.
    EXPECT_EQ(form->O13->currentText(), QString());
    EXPECT_EQ(form->O4->text(), QString());
    EXPECT_EQ(form->CODIGO->text(), number);

    dialogs->answer(Dialogs::Answer::Yes);
    doubleClick(window->Grid1, 0);
    EXPECT_EQ(dialogs->lastMessage(), question);
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->O13->currentText(), QStringLiteral("NOTEBOOK"));
    EXPECT_EQ(form->O4->text(), QStringLiteral("13 9999"));
    // A masked box still returns its punctuation when it holds no data, so the test looks for
    // letters and digits instead of an empty text.
    for (QLineEdit *box : {form->O3, form->O5, form->A23, form->A24}) {
        const QString text = box->text();  // a masked box builds a new text at every call
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            << box->objectName().toStdString() << " " << text.toStdString();
    }
    // The request says nothing about O11, so the typed value can have gone only because the form
    // was cleared.
    EXPECT_EQ(form->O11->currentText(), QString());

    // Saved, the order is ANA's alone; the next request replaces it without a question.
    form->O11->setCurrentText(QStringLiteral("BALCÃO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    // COALESCE lets a column stored as NULL and one stored as empty text both count as blank.
    EXPECT_EQ(count(QStringLiteral("OS_OS"), QStringLiteral("\"O1\" = 'ANA' AND COALESCE(\"O5\", '') = '' AND COALESCE(\"O3\", '') = ''")), 1);
    // Earlier messages are dropped, so an empty list after the double click proves that no
    // question was asked.
    dialogs->clear();
    doubleClick(window->Grid1, 0);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("ANA"));
    // A new number shows that the request started another order instead of reopening the saved
    // one.
    EXPECT_NE(form->CODIGO->text(), QStringLiteral("00001"));
}

TEST_F(WebServiceRequestsTest, TheServiceOrderFormLooksUpTheStoredRequestTypedInTheRequestWindow)
{
    insert(QStringLiteral("a6x_a6"),
           {{QStringLiteral("cd"), QStringLiteral("77")}, {QStringLiteral("a1"), QStringLiteral("CARLOS")},
            {QStringLiteral("a2"), QStringLiteral("JOANA")}, {QStringLiteral("a3"), QStringLiteral("11 5555")},
            {QStringLiteral("a8"), QStringLiteral("MONITOR")}, {QStringLiteral("a9"), QStringLiteral("S-1")},
            {QStringLiteral("a10"), QStringLiteral("S-2")}, {QStringLiteral("a11"), QStringLiteral("LCD 19")},
            {QStringLiteral("a12"), QStringLiteral("TELA")}, {QStringLiteral("a13"), QStringLiteral("PISCA")},
            {QStringLiteral("a15"), QStringLiteral("123")}, {QStringLiteral("a16"), QStringLiteral("20/03/2025")}});
    siteosx *window = openRequests();
    ASSERT_TRUE(window);
    // No button is pressed after typing: Abreos takes the code from the open request window when
    // it is opened.
    QTest::keyClicks(window->Text1, QStringLiteral("77"));
    Abreos *form = qobject_cast<Abreos *>(Screens::open(QStringLiteral("Abreos")));
    ASSERT_NE(form, nullptr);
    // Three columns are joined with two spaces between them: a12, a13, and a16 behind the word
    // Prometido.
    EXPECT_EQ(form->O16->toPlainText(), QStringLiteral("TELA  PISCA  Prometido:20/03/2025"));
    EXPECT_EQ(form->O18->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(form->O1->currentText(), QStringLiteral("CARLOS"));
    // The customer in a1 goes to two boxes, O1 and O17.
    EXPECT_EQ(form->O17->currentText(), QStringLiteral("CARLOS"));
    EXPECT_EQ(form->O3->text(), QStringLiteral("JOANA"));
    // The value comes from a10; a9 holds S-1, so a mix-up of the two columns would show.
    EXPECT_EQ(form->O15->text(), QStringLiteral("S-2"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("LCD 19"));
    EXPECT_EQ(form->D2->text(), QStringLiteral("123"));
    // The form is unloaded so that the next request for it builds a new one and repeats the
    // lookup, this time with code 78.
    Forms::unload<Abreos>();

    // An unknown code, or the window closed, fills nothing.
    window->Text1->setText(QStringLiteral("78"));
    form = qobject_cast<Abreos *>(Screens::get(QStringLiteral("Abreos")));
    EXPECT_TRUE(form->O1->currentText().isEmpty());
    EXPECT_TRUE(form->O18->currentText().isEmpty());
}

TEST_F(WebServiceRequestsTest, MenuOpensWithAnEmptySiteIdAndHidesItsSpareButtons)
{
    sitesx menu;
    EXPECT_TRUE(menu.ID->text().isEmpty());
    // The menu is not shown in this test; isVisibleTo tells whether the button would appear if it
    // were.
    EXPECT_FALSE(menu.Command8->isVisibleTo(&menu));
    EXPECT_TRUE(menu.Command3->isVisibleTo(&menu));
    dialogs->answer(Dialogs::Answer::No);
    menu.Command5_Click();
    // With the question answered No, no outside program is started.
    EXPECT_TRUE(shell->calls.isEmpty());
}
