/*
 * Checks how a web sale becomes an order, from the draft to the boxes, grid and totals of Pedido.
 * Registering the screens comes first, because it leaves a target in WebSales that accepts drafts.
 * The first test calls that target directly; the second goes through the exchange file and the
 * sales window, with an unsaved order already on the form.
 */
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "orders/OrderScreens.h"
#include "orders/Pedido.h"
#include "support/Fixture.h"
#include "webshop/WebSales.h"
#include "webshop/WebshopScreens.h"
#include "webshop/sitebuscavenda.h"

#include <QPushButton>

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

class WebSaleToOrderTest : public AppTest {
protected:
    // The target and the screen registry are static and outlive a test, so both are emptied before
    // the base fixture is torn down.
    void TearDown() override
    {
        WebSales::setTarget(nullptr);
        Screens::clear();
        AppTest::TearDown();
    }
};

TEST_F(WebSaleToOrderTest, AWebSaleOpensAsANewOrderWithItsLinesAndFreight)
{
    registerOrderScreens();
    registerWebshopScreens();
    Session::current().granted << QStringLiteral("Pedido de venda");
    ASSERT_TRUE(WebSales::target());
    WebSales::Draft draft;
    draft.customer = QStringLiteral("MARIA DA SILVA");
    draft.date = QDate(2025, 3, 14);
    draft.freight = Money::fromCents(1500);
    draft.carrier = QStringLiteral("CORREIOS");
    draft.lines = {{2, QStringLiteral("000001"), QStringLiteral("MOUSE"), QStringLiteral("UN"), Money::fromCents(2500),
                    Money::fromCents(5000), {}, 0, {}},
                   {1, QStringLiteral("000002"), QStringLiteral("TECLADO"), QStringLiteral("UN"), Money::fromCents(8000),
                    Money::fromCents(8000), {}, 0, {}}};
    WebSales::target()(draft);

    Pedido *order = Forms::find<Pedido>();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->isVisible());
    EXPECT_EQ(order->A1->currentText(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(order->A37->currentText(), QStringLiteral("CORREIOS"));
    EXPECT_EQ(order->Grid1->rowCount(), 2);
    EXPECT_EQ(order->A3->text(), QStringLiteral("14/03/2025"));
    EXPECT_EQ(order->A10->value(), Money::fromCents(1500));
    // The draft leaves productsTotal unset, so this figure comes from the lines: 50,00 + 80,00 =
    // 130,00. The freight of 15,00 then makes 145,00 below.
    EXPECT_EQ(order->A39->text(), QStringLiteral("130,00"));
    EXPECT_EQ(order->A45->text(), QStringLiteral("145,00"));
}

TEST_F(WebSaleToOrderTest, TheSalesListStaysOpenWhenTheUserKeepsTheOrderOnTheScreen)
{
    registerOrderScreens();
    registerWebshopScreens();
    Session::current().granted << QStringLiteral("Pedido de venda");
    // The database handle is a temporary that closes at the end of this statement, before the
    // sales window reads the file.
    Db::openExchange(QStringLiteral("compra.Mdb"))
        ->insert(QStringLiteral("compra"), {{QStringLiteral("SESSAO"), QStringLiteral("7")}, {QStringLiteral("NOME"), QStringLiteral("BIA")},
                                            {QStringLiteral("DATA"), QStringLiteral("15/03/2025")}, {QStringLiteral("TOTAL"), QStringLiteral("20")},
                                            {QStringLiteral("FRETE"), QStringLiteral("5")}, {QStringLiteral("codigo"), QStringLiteral("W1")},
                                            {QStringLiteral("produto"), QStringLiteral("Item")}, {QStringLiteral("qtde"), QStringLiteral("2")},
                                            {QStringLiteral("valor"), QStringLiteral("10")}});
    // An order being typed on the order form.
    Pedido *order = Forms::get<Pedido>();
    // One line is enough for the form to count as holding an unsaved document, which is what
    // raises the question below.
    order->addLine({1, "000010", "Mouse", "UN", Money::fromCents(5000), Money::fromCents(5000), {}, 0, ""});

    auto *sales = qobject_cast<sitebuscavenda *>(Screens::open(QStringLiteral("sitebuscavenda")));
    ASSERT_NE(sales, nullptr);
    sales->Command1->click();
    ASSERT_EQ(sales->Grid1->rowCount(), 1);
    dialogs->answer(Dialogs::Answer::No);
    sales->Grid1_DblClick(0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja substituí-lo pela venda do site?"));
    // After No, both sides must be as they were: the list is open for another choice and the typed
    // line is still there.
    ASSERT_EQ(Forms::find<sitebuscavenda>(), sales);
    EXPECT_TRUE(sales->isVisible());
    ASSERT_EQ(order->Grid1->rowCount(), 1);
    EXPECT_EQ(order->Grid1->item(0, 1)->text(), QStringLiteral("000010"));

    dialogs->answer(Dialogs::Answer::Yes);
    sales->Grid1_DblClick(0);
    // After Yes the sales window is gone, so the sales pointer must not be used from here on.
    EXPECT_EQ(Forms::find<sitebuscavenda>(), nullptr);
    EXPECT_TRUE(order->isVisible());
    // One row, not two: the sale replaced the typed line instead of being added to it.
    ASSERT_EQ(order->Grid1->rowCount(), 1);
    // The site's lines carry no commission: "0".
    const QStringList line{"2", "W1", "Item", "", "10,00", "20,00", "0", "0", ""};
    for (int c = 0; c < line.size(); ++c) EXPECT_EQ(order->Grid1->item(0, c)->text(), line[c]) << c;
    // Products of 2 x 10,00 plus the freight of 5,00.
    EXPECT_EQ(order->A45->text(), QStringLiteral("25,00"));
}
