/*
 * Writes a sample document as an order or a quote, then reads it, moves it to another position or
 * removes it, counting rows directly in the tables. An order takes one row in TLPED_TLPED for its
 * header and one in PEDIDO_PEDIDO per line, with the document's fields repeated on each line row.
 * Replacing a document or changing its position therefore has to keep both tables in step.
 */
#include "data/OrderDocuments.h"
#include "support/Fixture.h"

namespace {

class OrderDocumentsTest : public AppTest {
protected:
    // The name, date, amount and position appear twice, as header entries and as A fields, because
    // the header row and the line rows store them under different column names.
    Document sample(const QString &number)
    {
        Document doc;
        doc.number = number;
        doc.header = {{QStringLiteral("NOME"), QStringLiteral("Maria")}, {QStringLiteral("DATA"), QStringLiteral("15/03/2025")},
                      {QStringLiteral("VALOR"), QStringLiteral("1.234,50")}, {QStringLiteral("TIPO"), QStringLiteral("ABERTO")}};
        doc.setField(QStringLiteral("A1"), QStringLiteral("Maria"));
        doc.setField(QStringLiteral("A3"), QStringLiteral("15/03/2025"));
        doc.setField(QStringLiteral("A22"), QStringLiteral("ABERTO"));
        doc.setField(QStringLiteral("A41"), QStringLiteral("0"));
        doc.setField(QStringLiteral("A45"), QStringLiteral("1.234,50"));
        // The second line has no code and no prices, and must come back as a component. Its
        // quantity of 1.5 would expose any truncation to whole numbers.
        doc.lines = {{1, "KIT", "Micro", "CONJ", Money::fromCents(123450), Money::fromCents(123450), {}, 0, "SN1"},
                     {1.5, "", ">Placa", " ", {}, {}, {}, 0, ""}};
        return doc;
    }
};

TEST_F(OrderDocumentsTest, numbersStartAtOneAndFollowTheHighest)
{
    // An empty table proposes 00001.
    EXPECT_EQ(OrderDocuments::proposeNumber(db(), OrderDocuments::orders()), QStringLiteral("00001"));
    OrderDocuments::write(db(), OrderDocuments::orders(), sample(QStringLiteral("00041")));
    // With 00041 as the sole order the next is 00042: the highest number plus one, not the row
    // count plus one. Quotes are numbered apart and still start at 00001.
    EXPECT_EQ(OrderDocuments::proposeNumber(db(), OrderDocuments::orders()), QStringLiteral("00042"));
    EXPECT_EQ(OrderDocuments::proposeNumber(db(), OrderDocuments::quotes()), QStringLiteral("00001"));
}

TEST_F(OrderDocumentsTest, writtenDocumentReadsBackWithHeaderOnEveryLine)
{
    OrderDocuments::write(db(), OrderDocuments::orders(), sample(QStringLiteral("00007")));
    // Two lines give two rows, both carrying the name and the number.
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO"), QStringLiteral("\"A1\" = 'Maria' AND \"Codigo\" = '00007'")), 2);

    const auto doc = OrderDocuments::read(db(), OrderDocuments::orders(), QStringLiteral("00007"));
    ASSERT_TRUE(doc);
    // Stored texts come back as values of their columns' kinds.
    EXPECT_EQ(doc->header.value(QStringLiteral("VALOR")).value<Money>(), Money::fromCents(123450));
    EXPECT_EQ(doc->header.value(QStringLiteral("DATA")).toDate(), QDate(2025, 3, 15));
    EXPECT_EQ(doc->amount(QStringLiteral("A45")), Money::fromCents(123450));
    // The text is rebuilt from the stored number, so "1.234,50" loses its thousands point and its
    // trailing zero.
    EXPECT_EQ(doc->field(QStringLiteral("A45")), QStringLiteral("1234,5"));
    EXPECT_EQ(doc->field(QStringLiteral("A3")), QStringLiteral("15/03/2025"));
    // A written zero reads as "0", distinct from the empty text of a field never written.
    EXPECT_EQ(doc->field(QStringLiteral("A41")), QStringLiteral("0"));
    EXPECT_EQ(doc->field(QStringLiteral("A42")), QString());  // never written
    ASSERT_EQ(doc->lines.size(), 2);
    EXPECT_EQ(doc->lines[0].code, QStringLiteral("KIT"));
    EXPECT_EQ(doc->lines[0].price, Money::fromCents(123450));
    EXPECT_EQ(doc->lines[0].total, Money::fromCents(123450));
    EXPECT_EQ(doc->lines[0].serial, QStringLiteral("SN1"));
    EXPECT_EQ(doc->lines[1].description, QStringLiteral(">Placa"));
    EXPECT_TRUE(doc->lines[1].isComponent());
    EXPECT_DOUBLE_EQ(doc->lines[1].quantity, 1.5);

    // Writing again replaces, never doubles.
    OrderDocuments::write(db(), OrderDocuments::orders(), sample(QStringLiteral("00007")));
    // The counts match those of a single write; appending would give 4 and 2.
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 2);
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 1);
}

TEST_F(OrderDocumentsTest, quotesKeepNoSerialAndMissingDocumentIsNone)
{
    OrderDocuments::write(db(), OrderDocuments::quotes(), sample(QStringLiteral("00003")));
    const auto doc = OrderDocuments::read(db(), OrderDocuments::quotes(), QStringLiteral("00003"));
    ASSERT_TRUE(doc);
    // The sample carries SN1, but a quote does not store it.
    EXPECT_EQ(doc->lines[0].serial, QString());
    // 00003 was written as a quote, so looking it up among the orders finds nothing.
    EXPECT_FALSE(OrderDocuments::read(db(), OrderDocuments::orders(), QStringLiteral("00003")));
}

TEST_F(OrderDocumentsTest, positionChangeNeedsTheHeaderAndRewritesEveryLine)
{
    Document doc = sample(QStringLiteral("00002"));
    OrderDocuments::write(db(), OrderDocuments::orders(), doc);
    // No header has number 00009, so the call reports false.
    EXPECT_FALSE(OrderDocuments::setPosition(db(), OrderDocuments::orders(), QStringLiteral("00009"), QStringLiteral("X")));
    ASSERT_TRUE(OrderDocuments::setPosition(db(), OrderDocuments::orders(), QStringLiteral("00002"), QStringLiteral("ENTREGUE")));
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO"), QStringLiteral("\"A22\" = 'ENTREGUE'")), 2);
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"TIPO\" = 'ENTREGUE'")), 1);

    EXPECT_TRUE(OrderDocuments::remove(db(), OrderDocuments::orders(), QStringLiteral("00002")));
    // The second removal has nothing left to delete and says so.
    EXPECT_FALSE(OrderDocuments::remove(db(), OrderDocuments::orders(), QStringLiteral("00002")));
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 0);
}

} // namespace
