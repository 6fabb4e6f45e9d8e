/*
 * Checks the text file that OrderPreSale::write leaves in the ECF folder: one PRE header line,
 * then one PIT line for each document line, with fields split by bars. The seller's code and the
 * stock data come from the rows inserted in SetUp(), and the file is read back raw. Refused calls
 * must return a status and leave no order file.
 */
#include "orders/OrderPreSale.h"
#include "platform/ProgramFolder.h"
#include "support/Fixture.h"

#include <QFile>

namespace {

class OrderPreSaleTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0007")}, {QStringLiteral("X2"), QStringLiteral("JOAO")}});
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000010")}, {QStringLiteral("E5"), QStringLiteral("Mouse")},
                                              {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("E3"), QStringLiteral("789")},
                                              {QStringLiteral("T2"), QStringLiteral("84716053")}});
    }
    // Amounts are in cents: 2 x 1234.50 = 2469.00, and the 10.00 of KIT brings it to the 2479.00
    // passed as total. KIT has no row in Esto_ESTO.
    QList<DocumentLine> lines{{2, "000010", "Mouse", "UN", Money::fromCents(123450), Money::fromCents(246900), {}, 0, ""},
                              {1, "KIT", "Micro", "CONJ", Money::fromCents(1000), Money::fromCents(1000), {}, 0, ""}};
    // Gives an empty array for a missing file as well as for an empty one. Without the Text flag
    // the CR before each LF is kept on every platform.
    QByteArray file(const QString &name)
    {
        QFile f(ProgramFolder::path() + QStringLiteral("/ECF/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(OrderPreSaleTest, writesHeaderAndItemLinesInPointForm)
{
    const auto outcome =
        OrderPreSale::write(db(), QStringLiteral("00012"), Money::fromCents(247900), 3, QStringLiteral("JOAO"), lines);
    ASSERT_EQ(outcome.status, OrderPreSale::Outcome::Status::Written);
    // The file name pads the order number to eight digits, while the header keeps 00012.
    EXPECT_EQ(outcome.detail, QStringLiteral("00000012"));
    const QList<QByteArray> rows = file(QStringLiteral("00000012.djp")).split('\n');
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QByteArray("PRE|00012|15032025103000|0|||AV|2479.00|0.00|0.00|3|0007|||||||||||||\r"));
    EXPECT_EQ(rows[1], QByteArray("PIT|1|000010|2.000|1234.500|0.00|0.00|2469.00|789|Mouse||UN|I|00|N|N|N|N|000||0007|JOAO"
                                  "||||||||||||84716053||||N||||\r"));
    // Without a stock row the unit stays blank even though the line says CONJ, and the missing NCM
    // does not stop the write.
    EXPECT_TRUE(rows[2].startsWith("PIT|2|KIT|1.000|10.000|0.00|0.00|10.00||Micro|||||N|N|N|N|0||0007|JOAO|"));
    EXPECT_EQ(file(QStringLiteral("vendedor.txt")), QByteArray("0007|JOAO|\r\n"));
}

TEST_F(OrderPreSaleTest, aSeparatorOrLineBreakInsideAFieldBecomesABlank)
{
    const QList<DocumentLine> typed{{1, "X9", "MOUSE|USB", "UN", Money::fromCents(1000), Money::fromCents(1000), {}, 0, ""},
                                    {1, "X8", "CABO\r\nHDMI", "UN", Money::fromCents(500), Money::fromCents(500), {}, 0, ""}};
    ASSERT_EQ(OrderPreSale::write(db(), QStringLiteral("00012"), Money::fromCents(1500), 2, QStringLiteral("JOAO"), typed).status,
              OrderPreSale::Outcome::Status::Written);
    const QList<QByteArray> rows = file(QStringLiteral("00000012.djp")).split('\n');
    ASSERT_EQ(rows.size(), 4);  // the header, two item lines and the end of the last line
    EXPECT_TRUE(rows[1].contains("|MOUSE USB|"));
    // CR and LF are replaced one by one, hence two blanks.
    EXPECT_TRUE(rows[2].contains("|CABO  HDMI|"));
    // A bar left in a name would give 42 and shift the fields after it.
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(rows[r].count('|'), 41) << r;
}

TEST_F(OrderPreSaleTest, refusesWithoutSellerOrNcmAndWritesNothing)
{
    // The stock row still has its NCM here, so only the empty seller can cause the refusal.
    EXPECT_EQ(OrderPreSale::write(db(), QStringLiteral("00012"), {}, {}, {}, lines).status,
              OrderPreSale::Outcome::Status::NoSeller);
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"T2\" = ''"));
    const auto outcome = OrderPreSale::write(db(), QStringLiteral("00012"), {}, {}, QStringLiteral("JOAO"), lines);
    EXPECT_EQ(outcome.status, OrderPreSale::Outcome::Status::NoNcm);
    // The detail names the item by its description, not by its code 000010.
    EXPECT_EQ(outcome.detail, QStringLiteral("Mouse"));
    EXPECT_TRUE(file(QStringLiteral("00000012.djp")).isEmpty());
}

} // namespace
