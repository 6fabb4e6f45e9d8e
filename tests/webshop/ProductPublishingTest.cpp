/*
 * Exercises the path from stock records to the web shop's exchange file. Rows inserted into
 * Esto_ESTO and its side tables are turned by gather into a Catalogue of products, showcase and
 * categories, and send writes that catalogue to site.MDB. The price functions are checked alone
 * first, then gathering and sending, and last the same path driven through the sitedados and
 * produtosite2 windows. Gathering also stores the chosen showcase slots in G5C_G5, so a test that
 * needs earlier slots must insert them before it calls gather.
 */
#include "support/Fixture.h"
#include "webshop/ProductPublishing.h"
#include "webshop/sitedados.h"
#include "webshop/produtosite2.h"

#include <QLineEdit>
#include <QTableWidget>

class ProductPublishingTest : public AppTest {
protected:
    // S1 decides whether the product is published and S3 whether it may take a showcase slot.
    // Prices are passed as text with a decimal comma, the way the table stores them.
    void product(const QString &code, const QString &s1, const QString &s3, const QString &e18 = QStringLiteral("10,00"),
                 const QString &currency = QStringLiteral("REAL"))
    {
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), QStringLiteral("Produto ") + code},
                                             {QStringLiteral("S1"), s1}, {QStringLiteral("S3"), s3},
                                             {QStringLiteral("E18"), e18}, {QStringLiteral("E23"), currency},
                                             {QStringLiteral("E10"), QStringLiteral("0")}, {QStringLiteral("E13"), QStringLiteral("1,5")}});
    }
    // Each call opens its own handle to site.MDB. Without a rate the products must be priced in
    // REAL for their E18 amount to be used as it stands.
    ProductPublishing::Catalogue gather(std::optional<Money> rate = {})
    {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        return ProductPublishing::gather(db(), *site, rate);
    }
};

TEST_F(ProductPublishingTest, PricesFollowTheDollarRateAndTheFifteenPercentRule)
{
    // 10,00 in dollars at a rate of 5,25 gives 52,50.
    EXPECT_EQ(ProductPublishing::sitePrice(Money::fromCents(1000), QStringLiteral("DÓLAR"), Money::fromCents(525)).format(),
              QStringLiteral("52,50"));
    // Fifteen percent on top of 52,50 is 60,375, which rounds up to 60,38.
    EXPECT_EQ(ProductPublishing::fromPrice(Money::fromCents(5250)).format(), QStringLiteral("60,38"));
    // The currency is compared exactly: the lower-case spelling does not count as dollars, so the
    // 10,00 stays unconverted.
    EXPECT_EQ(ProductPublishing::sitePrice(Money::fromCents(1000), QStringLiteral("dólar"), Money::fromCents(525)).format(),
              QStringLiteral("10,00"));
    // A zero reseller price falls back to the sale price, while the 5,00 below is kept although it
    // is far under 99,90.
    EXPECT_EQ(ProductPublishing::resellerPrice(Money(), Money::fromCents(9990)).format(), QStringLiteral("99,90"));
    EXPECT_EQ(ProductPublishing::resellerPrice(Money::fromCents(500), Money::fromCents(9990)).format(), QStringLiteral("5,00"));
}

TEST_F(ProductPublishingTest, OnlyExactSimIsPublishedAndTheFirstNineShowcaseProductsTakeTheSlots)
{
    // Codes are padded with zeros to six digits, 000001 to 000012, so that sorting them as text
    // gives the same order as sorting them as numbers.
    for (int i = 1; i <= 12; ++i) product(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("SIM"), QStringLiteral("SIM"));
    // The lower-case S1 keeps 000013 out of the catalogue. The mixed-case S3 of 000014 does not
    // affect publishing, so the total is 12 + 1 = 13.
    product(QStringLiteral("000013"), QStringLiteral("sim"), QStringLiteral("SIM"));
    product(QStringLiteral("000014"), QStringLiteral("SIM"), QStringLiteral("Sim"));
    // Of the three category rows one has an empty A2 and one has an A3 other than SIM, which
    // leaves INFO with Mouse.
    insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("INFO")}, {QStringLiteral("A2"), QString()}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
    insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("INFO")}, {QStringLiteral("A2"), QStringLiteral("Mouse")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
    insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("INFO")}, {QStringLiteral("A2"), QStringLiteral("Cabo")}, {QStringLiteral("A3"), QStringLiteral("NÃO")}});

    const ProductPublishing::Catalogue c = gather();
    EXPECT_EQ(c.products.size(), 13);  // 1..12 and 14
    ASSERT_EQ(c.showcase.size(), 9);
    EXPECT_EQ(c.showcase.last().value(0), QStringLiteral("000009"));
    // The slots are not only returned but also saved, so the ninth code can be read back from
    // column V9.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT V9 FROM G5C_G5")).toString(), QStringLiteral("000009"));
    ASSERT_EQ(c.categories.size(), 1);
    EXPECT_EQ(c.categories.first(), (QStringList{QStringLiteral("INFO"), QStringLiteral("Mouse")}));

    const QStringList row = c.products.first();
    // These products have no photo of their own and get default names. The order is sf1, sf3, sf2,
    // not numeric, so columns 10 and 11 must not be swapped.
    EXPECT_EQ(row.value(9), QStringLiteral("sf1.jpg"));
    EXPECT_EQ(row.value(10), QStringLiteral("sf3.jpg"));
    EXPECT_EQ(row.value(11), QStringLiteral("sf2.jpg"));
    // The weight was entered as 1,5 and is laid out with three decimals.
    EXPECT_EQ(row.value(14), QStringLiteral("1,500"));
}

TEST_F(ProductPublishingTest, FewerEligibleProductsKeepOlderSlotsAndAMissingProductIsSkipped)
{
    product(QStringLiteral("000001"), QStringLiteral("SIM"), QStringLiteral("SIM"));
    product(QStringLiteral("000003"), QStringLiteral("SIM"), QStringLiteral("NÃO"));
    // V1 and V2 name products that do not exist, and V3 names one that is published but not marked
    // for the showcase. Only one product is eligible, so only V1 gets overwritten.
    insert(QStringLiteral("G5C_G5"), {{QStringLiteral("V1"), QStringLiteral("999999")}, {QStringLiteral("V2"), QStringLiteral("999998")},
                                      {QStringLiteral("V3"), QStringLiteral("000003")}});
    const ProductPublishing::Catalogue c = gather();
    // Slot 1 rewritten, slot 2 names a product that is gone, slot 3 kept from before.
    ASSERT_EQ(c.showcase.size(), 2);
    EXPECT_EQ(c.showcase[0].value(0), QStringLiteral("000001"));
    EXPECT_EQ(c.showcase[1].value(0), QStringLiteral("000003"));

    auto site = Db::openExchange(QStringLiteral("site.MDB"));
    // Sending twice shows that the second run replaces the first: there is still one vitrine row
    // and two produtos rows, not double.
    ProductPublishing::send(*site, c);
    ProductPublishing::send(*site, c);
    RecordSet v = site->query(QStringLiteral("SELECT * FROM vitrine"));
    ASSERT_EQ(v.count(), 1);
    // The gap left by the missing product is closed, so the code stored in V3 arrives on the site
    // as position 2 and position 3 becomes the first unused one.
    EXPECT_EQ(v.text(QStringLiteral("compra2")), QStringLiteral("000003"));
    // Amounts reach the exchange file with a decimal point instead of a comma. The crossed price
    // is 10,00 plus fifteen percent, 11.50.
    EXPECT_EQ(v.text(QStringLiteral("por2")), QStringLiteral("10.00"));
    EXPECT_EQ(v.text(QStringLiteral("de2")), QStringLiteral("11.50"));
    EXPECT_EQ(v.text(QStringLiteral("nome3")), QStringLiteral("Sem produto"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT count(*) FROM produtos")).toInt(), 2);
    RecordSet p = site->query(QStringLiteral("SELECT * FROM produtos ORDER BY CODIGO"));
    EXPECT_EQ(p.text(QStringLiteral("FOTO4")), QStringLiteral("sf1.jpg"));
    EXPECT_EQ(p.text(QStringLiteral("PESO")), QStringLiteral("1.500"));
    EXPECT_EQ(p.text(QStringLiteral("REVE")), QStringLiteral("10.00"));
}

TEST_F(ProductPublishingTest, HubFillsTheReviewFormWithTheDollarRateAndSendUploads)
{
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5,25")}});
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), QStringLiteral("FTP")}});
    insert(QStringLiteral("c15_C15"), {{QStringLiteral("comp"), QStringLiteral("loja.com.br")}});
    product(QStringLiteral("000001"), QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("10,00"), QStringLiteral("DÓLAR"));
    {
        // The inner block lets go of this handle before the hub works on the same file. The old
        // row makes it visible that the table is emptied before anything is sent.
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        site->insert(QStringLiteral("produtos"), {{QStringLiteral("CODIGO"), QStringLiteral("velho")}});
    }
    sitedados hub;
    EXPECT_EQ(hub.dr->text(), QStringLiteral("5,25"));
    // The callback must be registered before Command2_Click, because it runs while the review form
    // is open. The cast is unchecked and relies on that form being a produtosite2.
    onModal([](QDialog &d) {
        auto &form = static_cast<produtosite2 &>(d);
        // A failed ASSERT here leaves only the callback, so Command6_Click would be skipped and
        // the checks after the click would fail too.
        ASSERT_EQ(form.Grid1->rowCount(), 1);
        EXPECT_EQ(form.Grid1->item(0, 4)->text(), QStringLiteral("52,50"));
        EXPECT_EQ(form.Grid1->item(0, 5)->text(), QStringLiteral("60,38"));
        // Column 13 keeps the plain 10,00: the dollar rate is applied to the prices in columns 4
        // and 5 but not to this one.
        EXPECT_EQ(form.Grid1->item(0, 13)->text(), QStringLiteral("10,00"));
        // Until "Enviar", the products table of the exchange file is empty.
        EXPECT_EQ(Db::openExchange(QStringLiteral("site.MDB"))->scalar(QStringLiteral("SELECT count(*) FROM produtos")).toInt(), 0);
        form.Command6_Click();
    });
    hub.Command2_Click();
    auto site = Db::openExchange(QStringLiteral("site.MDB"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT POR FROM produtos")).toString(), QStringLiteral("52.50"));
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls.first().target, QStringLiteral("http://loja.com.br/envio/"));
}
