#include "support/Fixture.h"
#include "webshop/WebServiceRequests.h"
#include "webshop/siteosx.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class WebServiceRequestsTest : public AppTest {
protected:
    void TearDown() override
    {
        WebServiceRequests::setTarget({});
        AppTest::TearDown();
    }
};

TEST_F(WebServiceRequestsTest, RequestsAreListedAndTheChosenOneFillsAServiceOrderDraft)
{
    {
        auto osx = Db::openExchange(QStringLiteral("osx.Mdb"));
        osx->insert(QStringLiteral("os"), {{QStringLiteral("a1"), QStringLiteral("Ana")}, {QStringLiteral("a2"), QStringLiteral("15/03/2025")},
                                           {QStringLiteral("email"), QStringLiteral("ana@x")}, {QStringLiteral("a16"), QStringLiteral("Rua A")},
                                           {QStringLiteral("a22"), QStringLiteral("1199")}});
        osx->insert(QStringLiteral("os"), {{QStringLiteral("a1"), QStringLiteral("Bia")}});
    }
    QList<WebServiceRequests::Draft> drafts;
    WebServiceRequests::setTarget([&](const WebServiceRequests::Draft &d) { drafts.append(d); });
    siteosx window;
    EXPECT_EQ(window.Text1->text(), QStringLiteral("Text1"));
    window.Command1->click();
    ASSERT_EQ(window.Grid1->rowCount(), 2);
    EXPECT_EQ(window.Grid1->item(0, 8)->text(), QStringLiteral("Rua A  "));
    window.Grid1_DblClick(-1);
    EXPECT_TRUE(drafts.isEmpty());
    window.Grid1_DblClick(0);
    window.Grid1_DblClick(1);
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts[0].remarks, QStringLiteral("ana@x"));
    EXPECT_EQ(drafts[0].phone, QStringLiteral("1199"));
    EXPECT_EQ(drafts[1].customer, QStringLiteral("Bia"));
}

TEST_F(WebServiceRequestsTest, MenuOpensWithAnEmptySiteIdAndHidesItsSpareButtons)
{
    sitesx menu;
    EXPECT_TRUE(menu.ID->text().isEmpty());
    EXPECT_FALSE(menu.Command8->isVisibleTo(&menu));
    EXPECT_TRUE(menu.Command3->isVisibleTo(&menu));
    dialogs->answer(Dialogs::Answer::No);
    menu.Command5_Click();
    EXPECT_TRUE(shell->calls.isEmpty());
}
