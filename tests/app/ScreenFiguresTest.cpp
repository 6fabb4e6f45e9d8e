// Figures each screen writes in the layout of its own step ("0" before anything
// is counted, ",50" in the "###,###.00" layout, the plain amount "1234,5"), one
// row per figure, each reached as the user reaches it.

#include "support/Fixture.h"

#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "counter/prevenda.h"
#include "data/Products.h"
#include "orders/OrderScreens.h"
#include "orders/Pedido.h"
#include "products/ENTRADA.h"
#include "products/ESTOQUE.h"
#include "webshop/WebSales.h"
#include "webshop/WebshopScreens.h"
#include "webshop/sitebuscavenda.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace {

// Declared ahead because each needs the other: a figure's function takes the fixture, and the
// fixture takes a figure as its parameter.
class ScreenFiguresTest;

// One figure: how the user reaches it, and the text it shows then.
struct Figure {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::function<QString(ScreenFiguresTest &)> shown;
    // UTF-8, turned into a QString when the test runs.
    const char *expected;
};

class ScreenFiguresTest : public AppTest, public ::testing::WithParamInterface<Figure> {
public:
    void TearDown() override
    {
        // The forms go first, while the web sales target and the screen registry they may use are
        // still in place.
        Forms::unloadAll();
        WebSales::setTarget(nullptr);
        Screens::clear();
        AppTest::TearDown();
    }
    void product(const QString &code, const QString &description, const Fields &more)
    {
        // Fields every product here needs, among them a stock of 3 in E30. The caller's fields are
        // added after them, and no call below repeats one of these names.
        Fields fields{{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), description},
                      {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E30"), QStringLiteral("3")}};
        fields += more;
        insert(Products::table, fields);
    }

    // The product search's totals after a search that lists nothing (no product without stock).
    QString searchTotalListingNothing(QLabel *ESTOQUE::*total)
    {
        // With a stock of 3 this product is counted by the first search and left out by the
        // second. The label comes in as a pointer to a member, so one body serves both totals.
        product(QStringLiteral("000001"), QStringLiteral("CABO"),
                {{QStringLiteral("E19"), QStringLiteral("1,5")}, {QStringLiteral("E22"), QStringLiteral("3")}});
        ESTOQUE form;
        form.Command36->click();  // all: the totals count the product
        // Without this check the "0" at the end could be the text the label had before any search.
        EXPECT_NE((form.*total)->text(), QStringLiteral("0"));
        form.Command35->click();  // stock = 0: nothing
        EXPECT_EQ(form.Grid13->rowCount(), 0);
        return (form.*total)->text();
    }

    // A stock document of two lines, 1.234,50 and 10,00, the second one removed.
    QString stockDocumentTotalAfterARemovedLine()
    {
        product(QStringLiteral("000001"), QStringLiteral("MONITOR"), {{QStringLiteral("E8"), QStringLiteral("1234,5")}});
        product(QStringLiteral("000002"), QStringLiteral("MOUSE"), {{QStringLiteral("E8"), QStringLiteral("10")}});
        insert(QStringLiteral("FORNEX_CLI"), {{QStringLiteral("a2"), QStringLiteral("OMEGA LTDA")}});
        const auto form = std::make_unique<ENTRADA>();
        form->A2->setCurrentText(QStringLiteral("OMEGA LTDA"));
        form->A3->setCurrentText(QStringLiteral("4567"));
        for (const QString &code : {QStringLiteral("000001"), QStringLiteral("000002")}) {
            // A quantity of 1 makes each line's value equal to its price, so the total is simply
            // 1234,50 + 10,00.
            form->A5->setText(QStringLiteral("1"));
            form->A6->setCurrentText(code);
            // Setting the text from code does not count as leaving the box, so that step of the
            // user's is played separately, before the line is added.
            leaveBox(form->A6);
            form->Command9->click();
        }
        // The total after adding has a thousands dot and two decimals. Removing the line writes it
        // in another layout, the plain "1234,5".
        EXPECT_EQ(form->TTLL->text(), QStringLiteral("1.244,50"));
        // Rows count from 0, so this is the second line, the one of 10,00. The signal is sent
        // directly in place of a real double click.
        Q_EMIT form->Grid1->cellDoubleClicked(1, 0);
        return form->TTLL->text();
    }

    // An order of two lines, 0,50 and 10,00, the second one taken back.
    QString orderTotalAfterALineTakenBack(MoneyEdit *Pedido::*total)
    {
        product(QStringLiteral("000010"), QStringLiteral("CONECTOR"), {{QStringLiteral("E22"), QStringLiteral("0,5")}});
        product(QStringLiteral("000011"), QStringLiteral("MOUSE"), {{QStringLiteral("E22"), QStringLiteral("10")}});
        // Taken from Forms rather than made on the stack, so the teardown unloads it.
        Pedido *form = Forms::get<Pedido>();
        form->A1->setEditText(QStringLiteral("ANA"));
        for (const QString &code : {QStringLiteral("000010"), QStringLiteral("000011")}) {
            form->P1->setText(QStringLiteral("1"));
            form->P2->setEditText(code);
            // Qt sends this signal only when a user ends the editing, not after setEditText, so it
            // is sent by hand to have the product looked up.
            Q_EMIT form->P2->lineEdit()->editingFinished();
            form->Command7->click();
        }
        // 0,50 + 10,00, which has a digit before the comma. Taking back the 10,00 leaves 0,50, and
        // this layout writes that without the zero: ",50".
        EXPECT_EQ((form->*total)->text(), QStringLiteral("10,50"));
        Q_EMIT form->Grid1->cellDoubleClicked(1, 0);
        return (form->*total)->text();
    }

    // A web sale of one item of 0,50 brought into an order; the cell of its line.
    QString webSaleLineCell(int column)
    {
        // The sales window is opened by its name below, so the screens must be registered first.
        registerOrderScreens();
        registerWebshopScreens();
        Session::current().granted << QStringLiteral("Pedido de venda");
        // The sale goes into a separate exchange database: one item, quantity 1 at 0,5 with no
        // freight, so its line total is 0,50.
        Db::openExchange(QStringLiteral("compra.Mdb"))
            ->insert(QStringLiteral("compra"),
                     {{QStringLiteral("SESSAO"), QStringLiteral("7")}, {QStringLiteral("NOME"), QStringLiteral("BIA")},
                      {QStringLiteral("DATA"), QStringLiteral("15/03/2025")}, {QStringLiteral("TOTAL"), QStringLiteral("0,5")},
                      {QStringLiteral("FRETE"), QStringLiteral("0")}, {QStringLiteral("codigo"), QStringLiteral("W1")},
                      {QStringLiteral("produto"), QStringLiteral("Adesivo")}, {QStringLiteral("qtde"), QStringLiteral("1")},
                      {QStringLiteral("valor"), QStringLiteral("0,5")}});
        auto *sales = qobject_cast<sitebuscavenda *>(Screens::open(QStringLiteral("sitebuscavenda")));
        // A function that returns a value cannot use ASSERT, so a failed step returns a text that
        // no figure expects, and the comparison then shows which step it was.
        if (!sales) return QStringLiteral("(no sales window)");
        sales->Command1->click();
        sales->Grid1_DblClick(0);
        const Pedido *order = Forms::find<Pedido>();
        // Exactly one line is required, because the cell is read from row 0.
        if (!order || order->Grid1->rowCount() != 1) return QStringLiteral("(no order line)");
        return Grids::cell(order->Grid1, 0, column);
    }

    // The header of the pre-sale's item list, its titles joined by "|".
    QString preSaleHeader()
    {
        Session::current().user = QStringLiteral("ANA");
        prevenda *form = Forms::get<prevenda>();
        QStringList titles;
        // Read through the model, which gives a column's number when it has no title item. Six
        // empty titles joined by five bars make "|||||", while untitled columns would give
        // "1|2|3|4|5|6".
        for (int c = 0; c < form->Grid1->columnCount(); ++c)
            titles << form->Grid1->model()->headerData(c, Qt::Horizontal).toString();
        return titles.join(QLatin1Char('|'));
    }
};

// Nothing is opened or stored while this table is built: the functions run later, inside their own
// test. To add a figure, add a row here and, if it is reached in a new way, a method in the
// fixture.
const Figure figures[] = {
    {"ProductSearchCostValueListingNothing", [](ScreenFiguresTest &t) { return t.searchTotalListingNothing(&ESTOQUE::tn2); }, "0"},
    {"ProductSearchSaleValueListingNothing", [](ScreenFiguresTest &t) { return t.searchTotalListingNothing(&ESTOQUE::tn3); }, "0"},
    {"StockDocumentTotalAfterARemovedLine", [](ScreenFiguresTest &t) { return t.stockDocumentTotalAfterARemovedLine(); }, "1234,5"},
    {"OrderLineTotalAfterALineTakenBack", [](ScreenFiguresTest &t) { return t.orderTotalAfterALineTakenBack(&Pedido::TL); }, ",50"},
    {"OrderTotalAfterALineTakenBack", [](ScreenFiguresTest &t) { return t.orderTotalAfterALineTakenBack(&Pedido::A45); }, ",50"},
    {"WebSaleLineTotal", [](ScreenFiguresTest &t) { return t.webSaleLineCell(5); }, "0,50"},
    {"WebSaleLineCommission", [](ScreenFiguresTest &t) { return t.webSaleLineCell(6); }, "0"},
    {"PreSaleItemListHeader", [](ScreenFiguresTest &t) { return t.preSaleHeader(); }, "|||||"},
};

// Runs once for each row with a new fixture, so the products and forms of one figure do not reach
// the next.
TEST_P(ScreenFiguresTest, IsWrittenInTheLayoutOfItsStep)
{
    EXPECT_EQ(GetParam().shown(*this), QString::fromUtf8(GetParam().expected));
}

// Names each test after its row, so a failure reports the figure instead of an index.
INSTANTIATE_TEST_SUITE_P(Figures, ScreenFiguresTest, ::testing::ValuesIn(figures),
                         [](const ::testing::TestParamInfo<Figure> &info) { return std::string(info.param.name); });

} // namespace
