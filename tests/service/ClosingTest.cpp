/*
 * Checks the closing of a service order in two layers. The ClosingLinesTest cases work on
 * ClosingLines alone, without a database, and follow the totals of parts, labour and adjustment
 * through adding, removing, rounding and overflow. The ClosingTest cases start from one stored
 * order, 00042, and two products with a stock of 10; most load the order, set the new position and
 * lines, pass it through check(), save it and read the tables back. They also cover what depends
 * on the position, namely the stock question and the equipment history kept by serial number, and
 * what deleting an order undoes.
 */
#include "data/Bills.h"
#include "service/ServiceOrderClosing.h"
#include "support/Fixture.h"

namespace {

Money reais(double amount) { return Money::fromDouble(amount); }

class ClosingTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("O1"), QStringLiteral("ANA")},
                                         {QStringLiteral("O2"), QStringLiteral("10/01/2025")}, {QStringLiteral("O15"), QStringLiteral("SN1")},
                                         {QStringLiteral("O13"), QStringLiteral("NOTEBOOK")}, {QStringLiteral("O21"), QStringLiteral("Aberta")}});
        product(QStringLiteral("000001"), QStringLiteral("10"));
        product(QStringLiteral("000002"), QStringLiteral("10"));
    }
    void product(const QString &code, const QString &stock)
    {
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), QStringLiteral("PECA ") + code},
                                             {QStringLiteral("E30"), stock}, {QStringLiteral("E22"), QStringLiteral("10")},
                                             {QStringLiteral("E23"), QStringLiteral("REAL")}});
    }
    // Returns E30 as the stored text, so callers compare with a decimal comma, as in "7,5".
    QString stock(const QString &code)
    {
        return db().query(QStringLiteral("SELECT E30 FROM Esto_ESTO WHERE CODIGO = ?"), {code}).text(0);
    }
    // Builds on what is stored at that moment: after an earlier save, load() brings the saved
    // lines back and the two parts are added to them. T4 is the new position and T5 the work done.
    // The parts take 1 of product 000001 and 2,5 of product 000002.
    ServiceOrderClosingData order(const QString &position, bool withParts)
    {
        ServiceOrderClosingData data = ServiceOrderClosing::load(db(), QStringLiteral("00042"));
        data.fields.insert(QStringLiteral("T4"), position);
        data.fields.insert(QStringLiteral("T5"), QStringLiteral("troca de tela"));
        if (withParts) {
            data.lines.addPart(1, QStringLiteral("000001"), QStringLiteral("PECA 000001"), {}, reais(10), QStringLiteral("S-A"));
            data.lines.addPart(2.5, QStringLiteral("000002"), QStringLiteral("PECA 000002"), {}, reais(4), QStringLiteral("S-B"));
        }
        return data;
    }
    // Passes the data through check() before saving. A refusal fails the test, but the ASSERT
    // returns only from this helper, so the caller goes on with nothing saved. The data is taken
    // by value, which lets a caller extend its own copy and save again.
    void save(ServiceOrderClosingData data, bool takeStock)
    {
        ASSERT_EQ(ServiceOrderClosing::check(db(), data).refusal, ServiceOrderClosing::Refusal::None);
        ServiceOrderClosing::save(db(), data, takeStock);
    }
};

TEST(ClosingLinesTest, TotalsFollowPartAndLabourLines)
{
    ClosingLines lines;
    EXPECT_TRUE(lines.addPart(1.5, QStringLiteral("1"), QStringLiteral("A"), {}, reais(10), QStringLiteral("S1")));
    EXPECT_EQ(lines.parts[0].total, reais(15));
    EXPECT_TRUE(lines.addPart(1, QStringLiteral("2"), QStringLiteral("B"), {}, reais(0.5), QStringLiteral("S2")));
    EXPECT_EQ(lines.parts[1].total, reais(0.5));
    // No quantity counts as one; a zero quantity or a missing code adds nothing.
    EXPECT_TRUE(lines.addPart(std::nullopt, QStringLiteral("3"), QStringLiteral("C"), {}, reais(2), QStringLiteral("S3")));
    EXPECT_EQ(lines.parts[2].quantity, 1);
    EXPECT_FALSE(lines.addPart(0, QStringLiteral("4"), QStringLiteral("D"), {}, reais(1), {}));
    EXPECT_FALSE(lines.addPart(1, {}, QStringLiteral("D"), {}, reais(1), {}));
    // 15,00 + 0,50 + 2,00; the two refused lines leave no trace in the sum.
    EXPECT_EQ(lines.partsTotal, reais(17.5));

    EXPECT_TRUE(lines.addLabour(QStringLiteral("FORMATACAO"), reais(30), 2));
    EXPECT_FALSE(lines.addLabour({}, reais(30), 2));
    EXPECT_EQ(lines.labour[0].amount, reais(60));
    EXPECT_EQ(lines.labour[0].hoursText(), QStringLiteral("02"));
    EXPECT_EQ(lines.labourHours, 2);
    // Parts of 17,50 and labour of 60,00, which is 2 hours at 30,00.
    EXPECT_EQ(lines.total, reais(77.5));

    // The discount stays in the total when a line is added after it.
    lines.adjustment = reais(10);
    // The adjustment is a plain field, so assigning it does not move the total; this call brings
    // the total up to date, here 77,50 - 10,00.
    lines.adjustmentEdited();
    EXPECT_EQ(lines.total, reais(67.5));
    // Missing hours count as one, so 5,00 is added to 67,50 and the hours rise from 2 to 3.
    lines.addLabour(QStringLiteral("LIMPEZA"), reais(5), std::nullopt);
    EXPECT_EQ(lines.total, reais(72.5));

    // Removing the middle part keeps each serial with its own part and clears the discount.
    lines.removePart(1);
    ASSERT_EQ(lines.parts.size(), 2);
    EXPECT_EQ(lines.parts[1].serial, QStringLiteral("S3"));
    EXPECT_EQ(lines.adjustment, Money());
    // Parts of 17,00 and labour of 65,00. With the discount still in force it would be 72,00.
    EXPECT_EQ(lines.total, reais(82));

    lines.removeLabour(0);
    EXPECT_EQ(lines.labourHours, 1);
    // The 60,00 labour line is gone, leaving 17,00 of parts and one hour at 5,00.
    EXPECT_EQ(lines.total, reais(22));
    EXPECT_EQ(lines.labourAsServiceText(), QStringLiteral("LIMPEZA - R$: 5,00\r\n"));
    lines.removeLabour(0);
    // With no labour lines there is no value at all, which is not the same as an empty text.
    EXPECT_FALSE(lines.labourAsServiceText());
}

// A line total is worked out from the price as given and rounded once at the end, while the unit
// price is kept rounded. For 3 x 10,1234 that gives 30,37; rounding the price to 10,12 first would
// give 30,36. In the same way 2 x 0,005 gives 0,01, not 0,02.
TEST(ClosingLinesTest, LinesAndTotalsHoldTheFiguresTheGridShows)
{
    // (quantity, price) -> the line total the grid shows, which the parts total adds
    const struct {
        double quantity;
        const char *price;
        const char *total;
    } cases[] = {
        {0.125, "1234,50", "154,31"},   // 154,3125
        {1.5, "0,33", "0,50"},          // 0,495
        {3, "10,1234", "30,37"},        // a dollar price of four decimals: 30,3702
        {2, "0,005", "0,01"},
    };
    ClosingLines lines;
    Money sum;
    for (const auto &c : cases) {
        const Money price = Money::parse(QString::fromUtf8(c.price)).value();
        ASSERT_TRUE(lines.addPart(c.quantity, QStringLiteral("1"), QStringLiteral("A"), {}, price, {}));
        EXPECT_EQ(lines.parts.last().total.format(), QString::fromUtf8(c.total)) << c.price;
        EXPECT_EQ(lines.parts.last().total, lines.parts.last().total.asShown()) << c.price;
        EXPECT_EQ(lines.parts.last().unitPrice, price.asShown()) << c.price;
        sum += lines.parts.last().total;
    }
    // The parts total adds the rounded lines: 154,31 + 0,50 + 30,37 + 0,01 = 185,19. It therefore
    // agrees with a sum done by hand from the grid.
    EXPECT_EQ(lines.partsTotal, sum);
    EXPECT_EQ(lines.total, sum);
    // Taking every line off leaves nothing behind, not a fraction of a cent.
    while (!lines.parts.isEmpty()) lines.removePart(0);
    EXPECT_EQ(lines.partsTotal, Money());
    EXPECT_EQ(lines.total, Money());

    ASSERT_TRUE(lines.addLabour(QStringLiteral("X"), Money::parse(QStringLiteral("10,3333")).value(), 3));
    // Labour follows the same rule: the rate is not rounded before it is multiplied, or the result
    // would be 3 x 10,33 = 30,99.
    EXPECT_EQ(lines.labour[0].amount, Money::fromCents(3100));  // 30,9999
    EXPECT_EQ(lines.labourTotal, Money::fromCents(3100));
}

TEST(ClosingLinesTest, ADiscountLargerThanTheOrderGivesANegativeTotal)
{
    ClosingLines lines;
    lines.addPart(1, QStringLiteral("1"), QStringLiteral("A"), {}, reais(10), {});
    lines.adjustment = reais(25);
    lines.adjustmentEdited();
    // By default the adjustment is subtracted, and the result is not held at zero: 10 - 25 = -15.
    EXPECT_EQ(lines.total, reais(-15));
    // Changing the sign updates the total by itself, without adjustmentEdited(): 10 + 25 = 35.
    lines.setSign(ClosingLines::Sign::Plus);
    EXPECT_EQ(lines.total, reais(35));
}

TEST(ClosingLinesTest, ALineOrTotalBeyondTheLargestAmountIsRefusedAndChangesNothing)
{
    ClosingLines lines;
    // This line alone fills the parts total to the limit, so whatever is added next must overflow.
    lines.addPart(1, QStringLiteral("1"), QStringLiteral("A"), {}, Money::max(), {});
    const ClosingLines before = lines;
    // Here the line itself fits and only the sum overflows. In the two calls after it the product
    // of quantity and price is already too large. Each must throw before a line is appended or a
    // total changed, or the list and its totals would disagree.
    EXPECT_THROW(lines.addPart(1, QStringLiteral("2"), QStringLiteral("B"), {}, reais(0.01), {}), MoneyOverflow);
    EXPECT_THROW(lines.addPart(2, QStringLiteral("2"), QStringLiteral("B"), {}, Money::max(), {}), MoneyOverflow);
    EXPECT_THROW(lines.addLabour(QStringLiteral("X"), Money::max(), 99), MoneyOverflow);
    EXPECT_EQ(lines.parts.size(), before.parts.size());
    EXPECT_TRUE(lines.labour.isEmpty());
    EXPECT_EQ(lines.partsTotal, before.partsTotal);
    EXPECT_EQ(lines.total, before.total);
}

TEST_F(ClosingTest, SavingTwiceRewritesTheLinesInsteadOfAddingThem)
{
    ServiceOrderClosingData data = order(QStringLiteral("Em andamento"), false);
    data.lines.addLabour(QStringLiteral("FORMATACAO"), reais(30), 1);
    save(data, false);
    // An order without parts still gets one row in OS2_OS2, with T6 left null.
    EXPECT_EQ(count(QStringLiteral("OS2_OS2"), QStringLiteral("CODIGO = '00042' AND T6 IS NULL")), 1);

    data.lines.addPart(1, QStringLiteral("000001"), QStringLiteral("PECA 000001"), {}, reais(0.5), {});
    data.lines.addPart(1, QStringLiteral("000002"), QStringLiteral("PECA 000002"), {}, reais(4), {});
    save(data, false);
    save(data, false);
    // Two parts make two rows. The row without a part from the first save is gone, and the
    // repeated save has not doubled the others.
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 2);
    EXPECT_EQ(count(QStringLiteral("OSER_OSER")), 1);
    // The order has a serial number, but "Em andamento" writes no history.
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 0);

    const ServiceOrderClosingData loaded = ServiceOrderClosing::load(db(), QStringLiteral("00042"));
    EXPECT_EQ(loaded.lines.parts.size(), 2);
    EXPECT_EQ(loaded.lines.parts[0].unitPrice, reais(0.5));
    EXPECT_EQ(loaded.lines.parts[1].total, reais(4));
    EXPECT_EQ(loaded.lines.labour.size(), 1);
    EXPECT_EQ(loaded.lines.labour[0].hours, 1);
    EXPECT_EQ(loaded.lines.labourHours, 1);
    EXPECT_EQ(loaded.lines.partsTotal, reais(4.5));
    EXPECT_EQ(loaded.lines.total, reais(34.5));
    // The totals are stored as the form shows them.
    EXPECT_EQ(db().query(QStringLiteral("SELECT T25, T13, T15 FROM OS2_OS2 ORDER BY rowid LIMIT 1")).text(0), QStringLiteral("4,50"));
    // Column 1 is SS3, the hours, stored with two digits.
    EXPECT_EQ(db().query(QStringLiteral("SELECT SS2, SS3 FROM OSER_OSER")).text(1), QStringLiteral("01"));
    // The position saved from T4 comes back in TEXT1 as the current one.
    EXPECT_EQ(loaded.field(QStringLiteral("TEXT1")), QStringLiteral("Em andamento"));
    EXPECT_EQ(loaded.field(QStringLiteral("T4")), QString());  // the new position is chosen again
    EXPECT_EQ(loaded.field(QStringLiteral("DI")), QStringLiteral("0"));
    // The expected date holds only while the test fixture takes 15 March 2025 as today.
    EXPECT_EQ(loaded.warrantyEnd, QDate(2025, 3, 15));  // empty warranty end becomes today
    EXPECT_EQ(loaded.opened, QDate(2025, 1, 10));
}

TEST_F(ClosingTest, RefusalsWriteNothing)
{
    // The order is otherwise complete, with a new position and parts, so the closed state in TEXT1
    // alone causes the refusal.
    ServiceOrderClosingData closed = order(QStringLiteral("Executado"), true);
    closed.fields.insert(QStringLiteral("TEXT1"), ServiceOrderClosing::Closed);
    EXPECT_EQ(ServiceOrderClosing::check(db(), closed).message, QStringLiteral("O.S. não pode ser alterada, já foi fechada."));

    ServiceOrderClosingData noPosition = order({}, false);
    EXPECT_EQ(ServiceOrderClosing::check(db(), noPosition).message, QStringLiteral("O campo [Nova Posição], não pode ficar em branco."));

    ServiceOrderClosingData missing = order(QStringLiteral("Executado"), false);
    // The code is changed after loading, so the data is filled in but names an order that is not
    // in the table.
    missing.fields.insert(QStringLiteral("CODIGO"), QStringLiteral("00099"));
    EXPECT_EQ(ServiceOrderClosing::check(db(), missing).message, QStringLiteral("Ordem de Serviço não localizada."));
    // The three checks have left the table of closing rows empty.
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 0);
}

TEST_F(ClosingTest, StockQuestionDependsOnSettingPositionAndParts)
{
    // The question needs three things together: the setting "SIM", the executed position in either
    // spelling, and at least one part. Each of the last three rows takes away exactly one of them.
    struct Case { const char *position; const char *setting; bool parts; bool asks; };
    const Case cases[] = {{"Executado", "SIM", true, true},   {"EXECUTADO", "SIM", true, true},
                          {"Executado", "NÃO", true, false},  {"Executado", "SIM", false, false},
                          {"Em andamento", "SIM", true, false}};
    for (const Case &c : cases)
        EXPECT_EQ(ServiceOrderClosing::asksForStock(order(QString::fromUtf8(c.position), c.parts), QString::fromUtf8(c.setting)), c.asks)
            << c.position << " " << c.setting;
}

TEST_F(ClosingTest, ExecutedClosingTakesStockAndWritesHistoryAndDeletionGivesBackOnlyWhatWasTaken)
{
    save(order(QStringLiteral("Executado"), true), true);
    // 10 - 1 for the first product and 10 - 2,5 for the second.
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("9"));
    EXPECT_EQ(stock(QStringLiteral("000002")), QStringLiteral("7,5"));
    // The entry carries the date the order was opened, from O2, and not the day of closing,
    // followed by the order number and the text of T5.
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("SN1")), QStringLiteral(" >Em: 10/01/2025 O.S. Nº: 00042 Realizado: troca de tela"));

    // A second executed save without taking stock appends a second entry only.
    save(order(QStringLiteral("Executado"), true), false);
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("SN1")).count(QStringLiteral(">Em:")), 2);
    // Both entries share one row for the serial; the second is appended to its text.
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 1);
    // Capitals take stock but write no history.
    save(order(QStringLiteral("EXECUTADO"), true), false);
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("SN1")).count(QStringLiteral(">Em:")), 2);

    // The three bills differ in one point each: settled only in its status, other only in the
    // order its document names.
    Bill open;
    open.kind = BillKind::Receivable;
    open.document = QStringLiteral("OS 00042");
    Bill settled = open;
    settled.status = BillStatus::Settled;
    Bill other = open;
    other.document = QStringLiteral("OS 00043");
    {
        // The block ends the transaction before remove() is called.
        Transaction tx;
        Bills::insert(db(), open);
        Bills::insert(db(), settled);
        Bills::insert(db(), other);
        tx.commit();
    }
    ASSERT_TRUE(ServiceOrderClosing::exists(db(), QStringLiteral("00042")));
    // By now the order lists each part three times, because order() added to the reloaded lines
    // before each later save. Only the first save took stock, so 1 and 2,5 are given back, not 3
    // and 7,5: 9 + 1 and 7,5 + 2,5 both return to 10.
    ServiceOrderClosing::remove(db(), QStringLiteral("00042"));
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("10"));
    EXPECT_EQ(stock(QStringLiteral("000002")), QStringLiteral("10"));
    // Counts cannot be negative, so a sum of zero proves that all three tables are empty.
    EXPECT_EQ(count(QStringLiteral("OS_OS")) + count(QStringLiteral("OS2_OS2")) + count(QStringLiteral("OSER_OSER")), 0);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);
    EXPECT_FALSE(EquipmentHistory::text(db(), QStringLiteral("SN1")).isEmpty());  // the history stays
}

TEST_F(ClosingTest, OrderWithoutSerialNeverTouchesHistory)
{
    ServiceOrderClosingData data = order(QStringLiteral("Executado"), false);
    // The position is the one that writes history for an order with a serial, so the empty O15
    // alone must prevent it.
    data.fields.insert(QStringLiteral("O15"), QString());
    save(data, false);
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 0);
}

TEST_F(ClosingTest, HistoryIsRewrittenAndDeletedByHand)
{
    // Creates the row when the serial has none yet. The second call replaces the text in that same
    // row instead of appending, unlike the entries written on closing.
    EquipmentHistory::rewrite(db(), QStringLiteral("X9"), QStringLiteral("texto"));
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("X9")), QStringLiteral("texto"));
    EquipmentHistory::rewrite(db(), QStringLiteral("X9"), QStringLiteral("novo"));
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 1);
    // The result tells whether there was a row to delete, so repeating the call returns false and
    // does not fail.
    EXPECT_TRUE(EquipmentHistory::remove(db(), QStringLiteral("X9")));
    EXPECT_FALSE(EquipmentHistory::remove(db(), QStringLiteral("X9")));
}

} // namespace
