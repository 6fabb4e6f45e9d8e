#include "support/Fixture.h"
#include "webshop/WebSales.h"
#include "webshop/sitebuscavenda.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class WebSalesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        compra = Db::openExchange(QStringLiteral("compra.Mdb"));
    }
    void TearDown() override
    {
        compra.reset();
        WebSales::setTarget({});
        AppTest::TearDown();
    }
    void item(const QString &key, const QString &name, const QString &date, const QString &total, const QString &freight,
              const QString &qty, const QString &price)
    {
        Fields f = {{QStringLiteral("SESSAO"), key}, {QStringLiteral("DATA"), date}, {QStringLiteral("TOTAL"), total},
                    {QStringLiteral("FRETE"), freight}, {QStringLiteral("TIPODOFRETE"), QStringLiteral("PAC")},
                    {QStringLiteral("email"), QStringLiteral("b@x.com")}, {QStringLiteral("codigo"), QStringLiteral("P") + qty},
                    {QStringLiteral("produto"), QStringLiteral("Item")}, {QStringLiteral("qtde"), qty}, {QStringLiteral("valor"), price}};
        if (!name.isNull()) f.append({QStringLiteral("NOME"), name});
        compra->insert(QStringLiteral("compra"), f);
    }
    std::unique_ptr<Db> compra;
};

TEST_F(WebSalesTest, ListsOneLinePerDistinctSaleHeaderWithinThePeriod)
{
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("14/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"));
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("14/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0"));
    item(QStringLiteral("8"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("30"), QString(), QStringLiteral("1"), QStringLiteral("30"));
    item(QStringLiteral("8"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("31"), QString(), QStringLiteral("1"), QStringLiteral("1"));
    item(QStringLiteral("9"), QStringLiteral("Caio"), QStringLiteral("16/03/2025"), QStringLiteral("99"), QString(), QStringLiteral("1"), QStringLiteral("1"));
    item(QStringLiteral("10"), QString(), QStringLiteral("15/03/2025"), QStringLiteral("99"), QString(), QStringLiteral("1"), QStringLiteral("1"));

    const WebSales::Listing l = WebSales::list(*compra, QDate(2025, 3, 14), QDate(2025, 3, 15));
    ASSERT_EQ(l.lines.size(), 3);
    EXPECT_EQ(l.lines[0].value(1), QStringLiteral("Ana"));
    EXPECT_EQ(l.lines[0].value(3), QStringLiteral("25,00"));
    EXPECT_EQ(l.lines[1].value(4), QStringLiteral("0,00"));
    EXPECT_EQ(l.total.format(), QStringLiteral("86,00"));
}

TEST_F(WebSalesTest, ImportHandsTheOrderFormADraftWithProductsAndFreight)
{
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("15/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"));
    compra.reset();
    WebSales::Draft received;
    int calls = 0;
    WebSales::setTarget([&](const WebSales::Draft &d) {
        received = d;
        ++calls;
        return true;
    });

    auto *window = new sitebuscavenda;
    window->Command1->click();
    EXPECT_EQ(window->T1->text(), QStringLiteral("25,00"));
    window->Grid1_DblClick(-1);  // the heading row imports nothing
    EXPECT_EQ(calls, 0);
    window->Grid1_DblClick(0);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(received.customer, QStringLiteral("Ana"));
    EXPECT_EQ(received.email, QStringLiteral("b@x.com"));
    EXPECT_EQ(received.freight, QStringLiteral("5,00"));
    EXPECT_EQ(received.observations, QStringLiteral("Compra gerada pelo site"));
    ASSERT_EQ(received.lines.size(), 1);
    EXPECT_EQ(received.lines[0].total, QStringLiteral("20,00"));
    EXPECT_EQ(received.productsTotal.format(), QStringLiteral("20,00"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(WebSalesTest, SearchWithNothingFoundReadsZeroAndAMissingFileIsReported)
{
    compra.reset();
    sitebuscavenda window;
    EXPECT_EQ(window.T1->text(), QStringLiteral("0,00"));
    window.k1->setText(QStringLiteral("01/01/2020"));
    window.k2->setText(QStringLiteral("02/01/2020"));
    window.Command1->click();
    EXPECT_EQ(window.T1->text(), QStringLiteral("0"));
    EXPECT_EQ(window.Grid1->rowCount(), 0);

    QFile::remove(folder() + QStringLiteral("/compra.Mdb"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command1->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("compra.Mdb")));
}
