/*
 * Tests how the site's sales file, compra.Mdb, is read and turned into order drafts.
 * WebSales::list groups the item rows into sales, WebSales::draft builds the order lines of one
 * sale, and the sitebuscavenda window joins the two and passes the draft to the target set with
 * setTarget. The fixture keeps its own handle on the file to write rows; tests that use the window
 * release it first. Rounding to cents, the bound on amounts and a missing file are covered as
 * well.
 */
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
        // Resetting is harmless when the test has already released the handle. The target goes
        // too, since it may refer to local variables of the finished test.
        compra.reset();
        WebSales::setTarget({});
        AppTest::TearDown();
    }
    // Writes one row of the file. A row is one item and repeats the header of its sale, so a sale
    // of two items takes two calls with the same key, name, date, total and freight. The product
    // code is built from the quantity: "2" gives P2.
    void item(const QString &key, const QString &name, const QString &date, const QString &total, const QString &freight,
              const QString &qty, const QString &price)
    {
        Fields f = {{QStringLiteral("SESSAO"), key}, {QStringLiteral("DATA"), date}, {QStringLiteral("TOTAL"), total},
                    {QStringLiteral("FRETE"), freight}, {QStringLiteral("TIPODOFRETE"), QStringLiteral("PAC")},
                    {QStringLiteral("email"), QStringLiteral("b@x.com")}, {QStringLiteral("codigo"), QStringLiteral("P") + qty},
                    {QStringLiteral("produto"), QStringLiteral("Item")}, {QStringLiteral("qtde"), qty}, {QStringLiteral("valor"), price}};
        // A null name leaves the NOME column out of the insert, which is how a row without a
        // customer is made. An empty but non-null string would still be written.
        if (!name.isNull()) f.append({QStringLiteral("NOME"), name});
        compra->insert(QStringLiteral("compra"), f);
    }
    std::unique_ptr<Db> compra;
};

TEST_F(WebSalesTest, ListsOneLinePerDistinctSaleHeaderWithinThePeriod)
{
    // The two rows of sale 7 have equal headers and make one sale. Those of sale 8 differ in the
    // total, 30 and 31, and make two although the key is the same. Sale 9 falls a day after the
    // period and sale 10 has no customer.
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("14/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"));
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("14/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0"));
    item(QStringLiteral("8"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("30"), QString(), QStringLiteral("1"), QStringLiteral("30"));
    item(QStringLiteral("8"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("31"), QString(), QStringLiteral("1"), QStringLiteral("1"));
    item(QStringLiteral("9"), QStringLiteral("Caio"), QStringLiteral("16/03/2025"), QStringLiteral("99"), QString(), QStringLiteral("1"), QStringLiteral("1"));
    item(QStringLiteral("10"), QString(), QStringLiteral("15/03/2025"), QStringLiteral("99"), QString(), QStringLiteral("1"), QStringLiteral("1"));

    // Both ends of the period are included: sales of the 14th and of the 15th are listed.
    const WebSales::Listing l = WebSales::list(*compra, QDate(2025, 3, 14), QDate(2025, 3, 15));
    ASSERT_EQ(l.sales.size(), 3);
    EXPECT_EQ(l.sales[0].customer, QStringLiteral("Ana"));
    EXPECT_EQ(l.sales[0].total, Money::fromCents(2500));
    // A freight missing from the file reads as zero and does not make the row invalid.
    EXPECT_EQ(l.sales[1].freight, Money());
    EXPECT_EQ(WebSales::row(l.sales[0]),
              QStringList({"14/03/2025", "Ana", "7", "25,00", "5,00", "PAC", "b@x.com"}));
    // 25,00 + 30,00 + 31,00: sale 7 counts once although it has two rows.
    EXPECT_EQ(l.total.format(), QStringLiteral("86,00"));
    // The row without a customer is left out without being counted as refused.
    EXPECT_EQ(l.refused, 0);
}

TEST_F(WebSalesTest, ImportHandsTheOrderFormADraftWithProductsAndFreight)
{
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("15/03/2025"), QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"));
    compra.reset();
    WebSales::Draft received;
    int calls = 0;
    // Stands in for the order form. It keeps the draft for the checks below and returns true,
    // meaning the sale was taken.
    WebSales::setTarget([&](const WebSales::Draft &d) {
        received = d;
        ++calls;
        return true;
    });

    auto *window = new sitebuscavenda;
    // The period boxes are left as the window filled them, and that default period takes in
    // 15/03/2025.
    window->Command1->click();
    EXPECT_EQ(window->T1->text(), QStringLiteral("25,00"));
    window->Grid1_DblClick(-1);  // the heading row imports nothing
    EXPECT_EQ(calls, 0);
    window->Grid1_DblClick(0);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(received.customer, QStringLiteral("Ana"));
    EXPECT_EQ(received.email, QStringLiteral("b@x.com"));
    EXPECT_EQ(received.freight, Money::fromCents(500));
    EXPECT_EQ(received.date, QDate(2025, 3, 15));
    EXPECT_EQ(received.observations, QStringLiteral("Compra gerada pelo site"));
    ASSERT_EQ(received.lines.size(), 1);
    EXPECT_DOUBLE_EQ(received.lines[0].quantity, 2);
    // Quantity 2 at 10,00. The products total is the same 20,00, as the freight of 5,00 travels in
    // its own field.
    EXPECT_EQ(received.lines[0].total, Money::fromCents(2000));
    EXPECT_EQ(received.productsTotal.format(), QStringLiteral("20,00"));
    // The import passes the customer's data on in the draft and stores no row in Cada_CADA.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(WebSalesTest, TheDraftCarriesTheFiguresTheOrderFormWrites)
{
    // 0,33 x 1,5 on two lines: each line writes 0,50 and the products 1,00, not
    // 0,99; the freight 10,005 is written 10,01; the list's total after each sale.
    for (const char *code : {"A", "B"}) {
        item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("15/03/2025"), QStringLiteral("0.995"),
             QStringLiteral("10.005"), QStringLiteral("1.5"), QStringLiteral("0.33"));
        // Both inserts write the code P1.5, so each is renamed right after it is made. The second
        // pass no longer matches the first row, which is already A, and the sale ends with two
        // items, A and B.
        compra->execute(QStringLiteral("UPDATE compra SET codigo = ? WHERE codigo = 'P1.5'"), {QLatin1String(code)});
    }
    item(QStringLiteral("8"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("0.005"), QString(),
         QStringLiteral("1"), QStringLiteral("0.005"));
    const WebSales::Listing l = WebSales::list(*compra, QDate(2025, 3, 15), QDate(2025, 3, 15));
    ASSERT_EQ(l.sales.size(), 2);
    // The first sale's 0,995 counts as 1,00 and the 0,005 of the second brings it to 1,01. Adding
    // the unrounded figures would give 1,00.
    EXPECT_EQ(l.total, Money::fromCents(101));  // 1,00 and then 1,01
    const auto draft = WebSales::draft(*compra, l.sales[0]);
    ASSERT_TRUE(draft);
    ASSERT_EQ(draft->lines.size(), 2);
    for (const DocumentLine &line : draft->lines) {
        EXPECT_EQ(line.price, Money::fromCents(33));
        // 0,33 x 1,5 is 0,495, rounded to 0,50 on the line itself. The products total then adds
        // the rounded lines, 0,50 + 0,50.
        EXPECT_EQ(line.total, Money::fromCents(50));
    }
    EXPECT_EQ(draft->productsTotal, Money::fromCents(100));
    EXPECT_EQ(draft->freight, Money::fromCents(1001));
}

TEST_F(WebSalesTest, SearchWithNothingFoundReadsZeroAndAMissingFileIsReported)
{
    // The fixture's handle is released so that the window can open the file and the test can
    // remove it further down.
    compra.reset();
    sitebuscavenda window;
    EXPECT_EQ(window.T1->text(), QStringLiteral("0,00"));
    window.k1->setText(QStringLiteral("01/01/2020"));
    window.k2->setText(QStringLiteral("02/01/2020"));
    window.Command1->click();
    // A search that finds nothing writes a plain 0, unlike the 0,00 shown when the window opens.
    EXPECT_EQ(window.T1->text(), QStringLiteral("0"));
    EXPECT_EQ(window.Grid1->rowCount(), 0);

    // The window opens the file at each search, so the removal shows at the next click.
    QFile::remove(folder() + QStringLiteral("/compra.Mdb"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command1->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("compra.Mdb")));
}

// An amount or a quantity of the fetched file beyond what the program counts is
// not what the site sends: the sale is not listed (a TOTAL of 999999999999999 once
// listed as a negative sale) and the file is said to be invalid; an item beyond the
// bound gives no order.
TEST_F(WebSalesTest, AnAmountOrQuantityBeyondTheBoundIsAnInvalidRow)
{
    item(QStringLiteral("7"), QStringLiteral("Ana"), QStringLiteral("15/03/2025"), QStringLiteral("25"), QStringLiteral("5"),
         QStringLiteral("2"), QStringLiteral("10"));
    // Each case spoils one header figure and leaves the other sound. 99999999999.991 would round
    // to the bound itself, 99999999999.99, yet it has to be refused, so the comparison cannot be
    // made on the rounded amount.
    struct Case {
        const char *name, *total, *freight;
    } header[] = {{"total", "999999999999999", "5"},
                  {"freight", "25", "999999999999999"},
                  {"one cent past the bound", "99999999999.991", "5"},
                  {"negative past the bound", "-100000000000", "5"}};
    // The case name is used as the customer, which makes the four headers distinct although they
    // share key 8, so each one is counted.
    for (const Case &c : header)
        item(QStringLiteral("8"), QLatin1String(c.name), QStringLiteral("15/03/2025"), QLatin1String(c.total),
             QLatin1String(c.freight), QStringLiteral("1"), QStringLiteral("1"));
    item(QStringLiteral("9"), QStringLiteral("Bia"), QStringLiteral("15/03/2025"), QStringLiteral("99999999999.99"),
         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("99999999999.99"));
    // The header is sound, with a total of 1, and both quantity and price are within the bound.
    // Their product is not, so the sale is listed but cannot become a draft.
    item(QStringLiteral("10"), QStringLiteral("Caio"), QStringLiteral("15/03/2025"), QStringLiteral("1"), QStringLiteral("0"),
         QStringLiteral("99999999999"), QStringLiteral("99999999999"));

    const WebSales::Listing l = WebSales::list(*compra, QDate(2025, 3, 15), QDate(2025, 3, 15));
    EXPECT_EQ(l.refused, 4);
    ASSERT_EQ(l.sales.size(), 3);
    // Finds a sale by customer, so the checks do not depend on the order of the list. An unknown
    // name gives an empty sale, whose zero total would fail the check on Bia.
    const auto sale = [&l](const char *customer) {
        for (const WebSales::Sale &s : l.sales)
            if (s.customer == QLatin1String(customer)) return s;
        return WebSales::Sale();
    };
    EXPECT_EQ(sale("Bia").total, Money::max());  // the bound itself is an amount
    for (const WebSales::Sale &s : l.sales) EXPECT_GE(s.total, Money()) << s.customer.toStdString();

    EXPECT_TRUE(WebSales::draft(*compra, sale("Bia")));    // a price at the bound
    EXPECT_FALSE(WebSales::draft(*compra, sale("Caio")));  // its line total is beyond it
    compra.reset();

    // The window lists the sound sales and tells the file is invalid.
    int calls = 0;
    WebSales::setTarget([&](const WebSales::Draft &) {
        ++calls;
        return true;
    });
    sitebuscavenda window;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo de vendas do site (compra.Mdb) inválido."));
    ASSERT_EQ(window.Grid1->rowCount(), 3);
    // The row is searched for by customer. Reaching 3 means it was not found, and the assertion
    // stops the test before a wrong row is clicked.
    int caio = 0;
    while (caio < 3 && window.Grid1->item(caio, 1)->text() != QLatin1String("Caio")) ++caio;
    ASSERT_LT(caio, 3);
    dialogs->answer(Dialogs::Answer::Ok);
    window.Grid1_DblClick(caio);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo de vendas do site (compra.Mdb) inválido."));
    // The draft could not be built, so the message is shown and the target is not called.
    EXPECT_EQ(calls, 0);
}
