/*
 * Checks the product functions that work straight on the database: proposing a code, look-ups,
 * sale prices, stock moves and the quick insert. Each test writes raw records first, then calls
 * the function and reads the result back through Products. Prices depend on two sources, the
 * product row and the dollar rate stored in its own table. Stock moves work on the stored quantity
 * and take part in the caller's transaction.
 */
#include "data/DollarRate.h"
#include "data/Products.h"
#include "support/Fixture.h"

namespace {

class ProductRecordTest : public AppTest {
protected:
    // Writes only the columns given, so a test can have a product whose barcode or stock was never
    // written.
    void addProduct(const QString &code, const Fields &more = {})
    {
        Fields fields{{QStringLiteral("CODIGO"), code}};
        fields += more;
        insert(Products::table, fields);
    }
    // Deletes before inserting so that a single rate is stored. A null rate still leaves a record,
    // which is how the "no rate" case is set up.
    void setRate(const QVariant &rate)
    {
        db().execute(QStringLiteral("DELETE FROM DOLAR_A1"));
        insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), rate}});
    }
    // The look-up result is used unchecked, so the product must exist. The quantity comes back as
    // text with a decimal comma.
    QString stock(const QString &code) { return Products::byCode(db(), code)->value(QStringLiteral("E30")); }
};

TEST_F(ProductRecordTest, ProposedCodeIsTheHighestNumericCodePlusOne)
{
    struct Case {
        QStringList codes;
        QString next;
    };
    const QList<Case> cases{
        {{}, QStringLiteral("000001")},
        {{QStringLiteral("000009"), QStringLiteral("000010")}, QStringLiteral("000011")},
        // A code made of letters sorts above the digits as text: it is passed over.
        {{QStringLiteral("ABC"), QStringLiteral("000004")}, QStringLiteral("000005")},
        // A barcode stored as a code drives the next proposal.
        {{QStringLiteral("000003"), QStringLiteral("7891234567895")}, QStringLiteral("7891234567896")},
    };
    for (const Case &c : cases) {
        // The proposal looks at the whole table, so codes of the previous case would raise the
        // next result.
        db().execute(QStringLiteral("DELETE FROM Esto_ESTO"));
        for (const QString &code : c.codes) addProduct(code);
        // Codes are padded to six digits, 10 + 1 giving "000011", while a longer one keeps its
        // length: the 13-digit barcode just grows by one.
        EXPECT_EQ(Products::proposeCode(db()), c.next) << c.codes.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ProductRecordTest, LookUpsByCodeBarcodeAndDescription)
{
    // The two descriptions differ in letter case only, and only the first product has a barcode.
    addProduct(QStringLiteral("000001"), {{QStringLiteral("E5"), QStringLiteral("Mouse óptico")},
                                          {QStringLiteral("E3"), QStringLiteral("789100")}});
    addProduct(QStringLiteral("000002"), {{QStringLiteral("E5"), QStringLiteral("MOUSE ÓPTICO")}});

    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000002"))->description(), QStringLiteral("MOUSE ÓPTICO"));
    EXPECT_EQ(Products::byBarcode(db(), QStringLiteral("789100"))->code(), QStringLiteral("000001"));
    // The description look-up is exact: letter case tells the two products apart.
    EXPECT_EQ(Products::byDescription(db(), QStringLiteral("MOUSE ÓPTICO"))->code(), QStringLiteral("000002"));
    EXPECT_EQ(Products::byDescription(db(), QStringLiteral("Mouse óptico"))->code(), QStringLiteral("000001"));
    EXPECT_FALSE(Products::byDescription(db(), QStringLiteral("mouse optico")));
    // Product 000002 has no barcode, yet an empty search text must not find it.
    EXPECT_FALSE(Products::byBarcode(db(), QString()));
    EXPECT_FALSE(Products::byCode(db(), QStringLiteral("999999")));
}

TEST_F(ProductRecordTest, SalePriceConvertsDollarProductsByTheStoredRate)
{
    // Three different prices, so each price number, 1 for E22, 2 for E18 and 3 for E10, shows
    // which column was read.
    addProduct(QStringLiteral("R"), {{QStringLiteral("E22"), QStringLiteral("150,5")},
                                     {QStringLiteral("E18"), QStringLiteral("140")},
                                     {QStringLiteral("E10"), QStringLiteral("130")},
                                     {QStringLiteral("E23"), QStringLiteral("REAL")}});
    addProduct(QStringLiteral("D"), {{QStringLiteral("E22"), QStringLiteral("10")},
                                     {QStringLiteral("E18"), QStringLiteral("20")},
                                     {QStringLiteral("E23"), QStringLiteral("DÓLAR")}});
    // Both rows are read before a rate exists. The later results still follow the new rate, so
    // salePrice reads it at each call.
    const ProductRow real = *Products::byCode(db(), QStringLiteral("R"));
    const ProductRow dollar = *Products::byCode(db(), QStringLiteral("D"));

    setRate(QVariant());
    EXPECT_EQ(Products::salePrice(db(), real, 1), Money::parse(QStringLiteral("150,5")));
    // A dollar product without a rate has no price at all; returning the plain 10 would pass
    // dollars off as reais.
    EXPECT_FALSE(Products::salePrice(db(), dollar, 1)) << "no rate stored";

    setRate(5.25);
    EXPECT_EQ(DollarRate::stored(db()), 5.25);
    EXPECT_EQ(Products::salePrice(db(), real, 2), Money::parse(QStringLiteral("140")));
    EXPECT_EQ(Products::salePrice(db(), real, 3), Money::parse(QStringLiteral("130")));
    // 10 x 5,25 = 52,5 here, and 20 x 5,25 = 105 for the second price.
    EXPECT_EQ(Products::salePrice(db(), dollar, 1), Money::parse(QStringLiteral("52,5")));
    EXPECT_EQ(Products::salePrice(db(), dollar, 2), Money::parse(QStringLiteral("105")));
}

TEST_F(ProductRecordTest, StockMoveAddsToTheStoredQuantity)
{
    addProduct(QStringLiteral("A"), {{QStringLiteral("E30"), QStringLiteral("5")}});
    addProduct(QStringLiteral("B"));  // stock never written

    // Moves add up on the stored value: 5 - 2 + 0,5 = 3,5.
    EXPECT_TRUE(Stock::move(db(), QStringLiteral("A"), -2));
    EXPECT_TRUE(Stock::move(db(), QStringLiteral("A"), 0.5));
    // A stock never written counts as zero, and the result may go below zero.
    EXPECT_TRUE(Stock::move(db(), QStringLiteral("B"), -1));
    // An unknown code is reported by the return value and creates no product, as the count of 2
    // below confirms.
    EXPECT_FALSE(Stock::move(db(), QStringLiteral("C"), 1));
    EXPECT_EQ(stock(QStringLiteral("A")), QStringLiteral("3,5"));
    EXPECT_EQ(stock(QStringLiteral("B")), QStringLiteral("-1"));
    EXPECT_EQ(count(Products::table), 2);
}

TEST_F(ProductRecordTest, StockMoveIsUndoneWithTheCallersTransaction)
{
    addProduct(QStringLiteral("A"), {{QStringLiteral("E30"), QStringLiteral("5")}});
    {
        // The transaction goes out of scope without a commit, which undoes the move. If move
        // committed by itself, the stock would stay at 0.
        Transaction tx(db());
        Stock::move(db(), QStringLiteral("A"), -5);
    }
    EXPECT_EQ(stock(QStringLiteral("A")), QStringLiteral("5"));
}

TEST_F(ProductRecordTest, QuickInsertWritesTheFiveFieldsInReais)
{
    using Outcome = Products::QuickInsertOutcome;
    const Products::QuickProduct typed{QStringLiteral("X10"), QStringLiteral("CABO HDMI"), QStringLiteral("UN"),
                                       *Money::parse(QStringLiteral("25,9")), QStringLiteral("CABOS")};
    EXPECT_EQ(Products::quickInsert(db(), typed), Outcome::Inserted);
    const ProductRow row = *Products::byCode(db(), QStringLiteral("X10"));
    EXPECT_EQ(row.description(), QStringLiteral("CABO HDMI"));
    EXPECT_EQ(row.unit(), QStringLiteral("UN"));
    EXPECT_EQ(row.value(QStringLiteral("E22")), QStringLiteral("25,9"));
    // The currency is not among the typed fields; the insert sets it, so the price is never
    // converted by the dollar rate.
    EXPECT_EQ(row.currency(), QStringLiteral("REAL"));
    EXPECT_EQ(row.value(QStringLiteral("E26")), QStringLiteral("CABOS"));
    // The stock is left empty, not written as 0.
    EXPECT_EQ(row.value(QStringLiteral("E30")), QString());

    EXPECT_EQ(Products::quickInsert(db(), typed), Outcome::CodeExists);
    Products::QuickProduct blank = typed;
    // A code of blanks only counts as empty. This is a separate outcome from CodeExists, and
    // neither refusal adds a record.
    blank.code = QStringLiteral("  ");
    EXPECT_EQ(Products::quickInsert(db(), blank), Outcome::EmptyCode);
    EXPECT_EQ(count(Products::table), 1);
}

} // namespace
