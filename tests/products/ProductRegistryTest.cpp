/*
 * Checks how the product registry saves, deletes and walks through products, together with their
 * detail lines, composition and supplier quotes. A save takes the form's row, the side lines and a
 * context telling which code was proposed and which product and stock were loaded. That context
 * decides between overwriting, moving on to the next code and leaving the stored stock alone, so
 * the tests change the database between load and save. Quotes follow a path of their own: they are
 * added and deleted separately and outlive the product.
 */
#include "data/Products.h"
#include "data/Values.h"
#include "products/ProductRegistry.h"
#include "support/Fixture.h"

namespace {

class ProductRegistryTest : public AppTest {
protected:
    // Builds the row of a form whose boxes are all blank, then fills in code, description and
    // date. The blanks come first, as they would wipe those three otherwise.
    ProductRow row(const QString &code, const QString &description)
    {
        ProductRow r;
        for (const QString &column : ProductRegistry::formColumns()) r.set(column, QString());
        r.set(QStringLiteral("CODIGO"), code);
        r.set(QStringLiteral("E5"), description);
        r.set(QStringLiteral("E4"), QStringLiteral("15/03/2025"));
        return r;
    }
    // Reads the saved value from the database, not from the row handed to save. The product must
    // exist.
    QString stored(const QString &code, const QString &column) { return Products::byCode(db(), code)->value(column); }
};

TEST_F(ProductRegistryTest, SaveStoresTheDefaultsOfBlankBoxes)
{
    ProductRow r = row(QStringLiteral("000001"), QStringLiteral("TECLADO"));
    r.set(QStringLiteral("E22"), QStringLiteral("150,5"));
    // Text that is no number in this box ends up stored as empty and does not stop the save.
    r.set(QStringLiteral("E29"), QStringLiteral("lixo"));
    ProductRegistry::save(db(), r, {}, {});
    // A blank box is not always stored blank: T2 gets 99999999, E23 gets REAL, and G1, G2 and E25
    // get 0.
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("T2")), QStringLiteral("99999999"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E23")), QStringLiteral("REAL"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("G1")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("G2")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E25")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E29")), QString());
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E22")), QStringLiteral("150,5"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E4")), QStringLiteral("15/03/2025"));
}

TEST_F(ProductRegistryTest, SaveRewritesTheProductInPlaceAndItsLines)
{
    // An older product and an older detail line under the same code, both of which the save must
    // replace.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("VELHO")}});
    insert(QStringLiteral("G5A_G5A"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("A1"), QStringLiteral("antigo")}});
    ProductSideLines lines;
    lines.details = QStringList{QStringLiteral("Garantia 1 ano"), QStringLiteral("Bivolt")};
    lines.deliveryDetails = QStringList{QStringLiteral("5 dias úteis")};
    // The amounts agree: 2,5 x 1.234,50 = 3.086,25, or 308625 cents.
    lines.composition.append({QStringLiteral("FORN"), QStringLiteral("000009"), QStringLiteral("PLACA"), 2.5,
                              QStringLiteral("UN"), Money::fromCents(123450), Money::fromCents(308625)});
    ProductRegistry::save(db(), row(QStringLiteral("000001"), QStringLiteral("NOVO")), lines, {});

    // Still one record, so the save did not add a second product with the same code.
    EXPECT_EQ(count(Products::table), 1);
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E5")), QStringLiteral("NOVO"));
    const ProductSideLines back = ProductRegistry::sideLines(db(), QStringLiteral("000001"));
    // Equal to the new lines alone, so the line "antigo" is gone: lines are replaced, not added
    // to.
    EXPECT_EQ(back.details, lines.details);
    EXPECT_EQ(back.deliveryDetails, lines.deliveryDetails);
    ASSERT_EQ(back.composition.size(), 1);
    EXPECT_EQ(back.composition[0].value, Money::fromCents(123450));
    EXPECT_EQ(back.composition[0].total, Money::fromCents(308625));
    EXPECT_EQ(back.composition[0].quantity, 2.5);
}

TEST_F(ProductRegistryTest, ABadBoxStoresNothingAtAll)
{
    ProductSideLines lines;
    lines.details = QStringList{QStringLiteral("linha")};
    ProductRow r = row(QStringLiteral("000001"), QStringLiteral("TECLADO"));
    // Two commas make no valid number. Unlike the text in E29 above, this stops the save with a
    // ValueError.
    r.set(QStringLiteral("E8"), QStringLiteral("12,3,4"));
    EXPECT_THROW(ProductRegistry::save(db(), r, lines, {}), ValueError);
    // The side lines were fine on their own, but they must not be stored without their product.
    EXPECT_EQ(count(Products::table), 0);
    EXPECT_EQ(count(QStringLiteral("G5A_G5A")), 0);
}

TEST_F(ProductRegistryTest, StockShownAtLoadDoesNotUndoLaterMoves)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")},
                             {QStringLiteral("E5"), QStringLiteral("MOUSE")},
                             {QStringLiteral("E30"), QStringLiteral("10")}});
    // What the form remembers from loading: no proposed code, product 000001 and the stock of 10
    // it showed.
    const ProductRegistry::SaveContext loaded{{}, QStringLiteral("000001"), Money::fromCents(1000)};
    // A sale takes 3 while the registry shows the product.
    Stock::move(db(), QStringLiteral("000001"), -3);

    ProductRow r = row(QStringLiteral("000001"), QStringLiteral("MOUSE USB"));
    // The form hands the stock as a number: "10,0" is the 10 it showed.
    r.setValue(QStringLiteral("E30"), QVariant::fromValue(Money::fromCents(1000)));
    ProductRegistry::save(db(), r, {}, loaded);
    // The row hands back the 10 that was loaded, which means the user did not touch it. The stored
    // 10 - 3 = 7 therefore stays, while the description is updated.
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E30")), QStringLiteral("7"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E5")), QStringLiteral("MOUSE USB"));

    // A stock the user typed is stored as typed.
    r.set(QStringLiteral("E30"), QStringLiteral("25"));
    // 25 differs from the loaded 10, so it replaces the stored 7.
    ProductRegistry::save(db(), r, {}, loaded);
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E30")), QStringLiteral("25"));

    // The shown stock saved under another code is that product's stock.
    ProductRow copy = row(QStringLiteral("000002"), QStringLiteral("MOUSE USB"));
    // The stock equals the loaded 10 again, but the code is another one. Comparing the stock
    // without the code would leave the new product with no stock.
    copy.set(QStringLiteral("E30"), QStringLiteral("10"));
    ProductRegistry::save(db(), copy, {}, loaded);
    EXPECT_EQ(stored(QStringLiteral("000002"), QStringLiteral("E30")), QStringLiteral("10"));
}

TEST_F(ProductRegistryTest, AProposedCodeTakenMeanwhileGivesWayToTheNext)
{
    // Proposing only reads the table and reserves nothing, so another save can take the code
    // first.
    const QString proposed = Products::proposeCode(db());
    ASSERT_EQ(proposed, QStringLiteral("000001"));
    // Another workstation stores a product under the same proposal.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("OUTRO")}});

    // Marks the code as proposed by the program, not chosen by the user. This is what lets save
    // move on to another code.
    const ProductRegistry::SaveContext context{proposed, {}, {}};
    const auto saved = ProductRegistry::save(db(), row(proposed, QStringLiteral("MEU")), {}, context);
    // The code may differ from the one in the row, so a caller has to go on with the returned one.
    EXPECT_EQ(saved.code, QStringLiteral("000002"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E5")), QStringLiteral("OUTRO"));
    EXPECT_EQ(stored(QStringLiteral("000002"), QStringLiteral("E5")), QStringLiteral("MEU"));

    // A code the user typed over an existing product replaces it, as the registry always did.
    ProductRegistry::save(db(), row(QStringLiteral("000001"), QStringLiteral("TROCADO")), {}, {});
    // With an empty context the same clash overwrites the stored product, since the code counts as
    // typed by the user.
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E5")), QStringLiteral("TROCADO"));
}

TEST_F(ProductRegistryTest, DeletingKeepsTheSupplierQuotes)
{
    ProductSideLines lines;
    lines.details = QStringList{QStringLiteral("d")};
    lines.deliveryDetails = QStringList{QStringLiteral("e")};
    lines.composition.append({QString(), QStringLiteral("X"), QString(), 1, QStringLiteral("UN"), Money::fromCents(100),
                              Money::fromCents(100)});
    ProductRegistry::save(db(), row(QStringLiteral("000001"), QStringLiteral("A")), lines, {});
    // The quote is stored by a call of its own and is tied to the product by its code alone.
    ProductRegistry::addQuote(db(), {{}, QDate(2025, 3, 15), QStringLiteral("000001"), QStringLiteral("A"),
                                     QStringLiteral("FORN"), {}, {}, Money::fromCents(1000), {}, {}});

    ProductRegistry::remove(db(), QStringLiteral("000001"));
    // One save filled the product table and its three side tables, and one remove must empty them
    // all.
    for (const char *table : {"Esto_ESTO", "G5A_G5A", "G5B_G5A", "PRIMA_PRIMA"})
        EXPECT_EQ(count(QLatin1String(table)), 0) << table;
    // A later product under the same code shows them again.
    ASSERT_EQ(ProductRegistry::quotes(db(), QStringLiteral("000001")).size(), 1);
    // The quote is found by code although the product is gone.
    EXPECT_EQ(ProductRegistry::quotes(db(), QStringLiteral("000001"))[0].supplier, QStringLiteral("FORN"));
}

TEST_F(ProductRegistryTest, QuoteKeysAreSevenDigitsAndDeletedOneByOne)
{
    // The key is left empty, because addQuote assigns it and returns it.
    const SupplierQuote quote{{}, QDate(2025, 3, 15), QStringLiteral("000001"), QStringLiteral("A"),
                              QStringLiteral("FORN"), QStringLiteral("1133"), QStringLiteral("ZÉ"), Money::fromCents(1050),
                              QStringLiteral("5 dias"), QStringLiteral("30 dd")};
    EXPECT_EQ(ProductRegistry::addQuote(db(), quote), QStringLiteral("0000001"));
    // The same content is added again on purpose: quotes are told apart by key alone, and the
    // second gets the next number.
    EXPECT_EQ(ProductRegistry::addQuote(db(), quote), QStringLiteral("0000002"));
    ProductRegistry::deleteQuote(db(), QStringLiteral("0000001"));
    const QList<SupplierQuote> left = ProductRegistry::quotes(db(), QStringLiteral("000001"));
    ASSERT_EQ(left.size(), 1);
    // Deleting by key leaves the identical second quote in place, with its amount and date intact.
    EXPECT_EQ(left[0].key, QStringLiteral("0000002"));
    EXPECT_EQ(left[0].value, Money::fromCents(1050));
    EXPECT_EQ(left[0].date, QDate(2025, 3, 15));
}

TEST_F(ProductRegistryTest, NavigationFollowsTheCodeOrder)
{
    // Stored out of order, so that the results below show sorting by code and not by time of
    // entry.
    for (const char *code : {"000010", "000002", "000009"})
        insert(Products::table, {{QStringLiteral("CODIGO"), QLatin1String(code)}});
    using R = std::optional<QString>;
    EXPECT_EQ(ProductRegistry::firstCode(db()), R(QStringLiteral("000002")));
    EXPECT_EQ(ProductRegistry::lastCode(db()), R(QStringLiteral("000010")));
    EXPECT_EQ(ProductRegistry::nextCode(db(), QStringLiteral("000002")), R(QStringLiteral("000009")));
    EXPECT_EQ(ProductRegistry::previousCode(db(), QStringLiteral("000010")), R(QStringLiteral("000009")));
    // Nothing before the first or past the last.
    EXPECT_EQ(ProductRegistry::previousCode(db(), QStringLiteral("000002")), R());
    // Moving past the end gives no code; it does not wrap round to the first.
    EXPECT_EQ(ProductRegistry::nextCode(db(), QStringLiteral("000010")), R());
    // A code that is not stored: next goes to the first, previous to the last.
    EXPECT_EQ(ProductRegistry::nextCode(db(), QStringLiteral("ZZZ")), R(QStringLiteral("000002")));
    // An unknown code has no neighbours, so both directions fall back to an end of the list.
    EXPECT_EQ(ProductRegistry::previousCode(db(), QStringLiteral("ZZZ")), R(QStringLiteral("000010")));
    // A shorter code comes first; a code typed in other letters is found as stored.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("AB1")}});
    // Length is compared before text: AB1 has three characters and precedes 000002, although a
    // plain text sort would put the digits first.
    EXPECT_EQ(ProductRegistry::firstCode(db()), R(QStringLiteral("AB1")));
    // This tells the two cases apart: if "ab1" counted as not stored, next would go to the first
    // code, AB1, and not to 000002.
    EXPECT_EQ(ProductRegistry::nextCode(db(), QStringLiteral("ab1")), R(QStringLiteral("000002")));
    EXPECT_EQ(ProductRegistry::previousCode(db(), QStringLiteral("000002")), R(QStringLiteral("AB1")));
}

} // namespace
