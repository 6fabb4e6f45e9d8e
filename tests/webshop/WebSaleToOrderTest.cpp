#include "core/Forms.h"
#include "core/Screens.h"
#include "orders/OrderScreens.h"
#include "orders/Pedido.h"
#include "support/Fixture.h"
#include "webshop/WebSales.h"
#include "webshop/WebshopScreens.h"

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

class WebSaleToOrderTest : public AppTest {
protected:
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
    ASSERT_TRUE(WebSales::target());
    WebSales::Draft draft;
    draft.customer = QStringLiteral("MARIA DA SILVA");
    draft.date = QStringLiteral("14/03/2025");
    draft.freight = QStringLiteral("15,00");
    draft.carrier = QStringLiteral("CORREIOS");
    draft.lines = {{QStringLiteral("2"), QStringLiteral("000001"), QStringLiteral("MOUSE"), QStringLiteral("UN"),
                    QStringLiteral("25,00"), QStringLiteral("50,00"), {}, QStringLiteral("0")},
                   {QStringLiteral("1"), QStringLiteral("000002"), QStringLiteral("TECLADO"), QStringLiteral("UN"),
                    QStringLiteral("80,00"), QStringLiteral("80,00"), {}, QStringLiteral("0")}};
    WebSales::target()(draft);

    Pedido *order = Forms::find<Pedido>();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->isVisible());
    EXPECT_EQ(order->A1->currentText(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(order->A37->currentText(), QStringLiteral("CORREIOS"));
    EXPECT_EQ(order->Grid1->rowCount(), 2);
    EXPECT_EQ(order->A39->text(), QStringLiteral("130,00"));
    EXPECT_EQ(order->A45->text(), QStringLiteral("145,00"));
}
