/*
 * Tests how a quote is stored in two modes, given as the text LOCAL or REDE. Local mode can
 * replace a quote the caller already owns, while network mode stores every save under a new number
 * and adds a follow-up to the agenda. The save returns the number really used, which may differ
 * from the one in the document, so callers must take it from there.
 */
#include "quotes/QuoteBook.h"
#include "support/Fixture.h"

namespace {

class QuoteBookTest : public AppTest {
protected:
    Document quote(const QString &number)
    {
        Document d;
        d.number = number;
        // Header values are set as text under their column names, amounts and dates included.
        for (auto [column, text] : {std::pair{"A1", "SILVA"}, {"A3", "14/03/2025"}, {"A4", "5555-1234"},
                                    {"A45", "1.000,00"}, {"A10", "PEDIDO"}, {"A22", "ABERTO"}, {"A18", "ANA"}})
            d.setField(column, text);
        // The first line is a bundle with the money on it; the second is a component, marked by >
        // and without amounts. Both are stored as rows, so one quote adds two to ORCA_PEDIDO.
        d.lines = {{2, "KIT", "KIT ESCRITORIO", "CONJ", Money::fromCents(50000), Money::fromCents(100000), {}, 0, {}},
                   {2, "7", ">MOUSE", " ", {}, {}, {}, 0, {}}};
        return d;
    }
    const QDate today{2025, 3, 15};
};

TEST_F(QuoteBookTest, LocalModeReplacesTheQuoteOfItsNumber)
{
    // The last argument is the number under which the caller has already saved this quote; empty
    // means it has not been saved yet.
    EXPECT_EQ(QuoteBook::save(db(), quote("00001"), "LOCAL", {}, today, {}), "00001");
    Document changed = quote("00001");
    changed.lines.removeLast();
    // Naming 00001 as its own makes this a replacement. The removed line must disappear too,
    // leaving one row of the former two.
    QuoteBook::save(db(), changed, "LOCAL", {}, today, "00001");
    EXPECT_EQ(count("TLORCA_TLPED"), 1);
    EXPECT_EQ(count("ORCA_PEDIDO"), 1);
    EXPECT_EQ(db().scalar("SELECT TP FROM TLORCA_TLPED").toString(), "PEDIDO");
    EXPECT_EQ(db().scalar("SELECT A10 FROM ORCA_PEDIDO").toString(), "PEDIDO");
    // COALESCE lets a null and an empty text pass alike.
    EXPECT_EQ(db().scalar("SELECT COALESCE(A7, '') FROM ORCA_PEDIDO").toString(), "");
}

// Two workstations that opened the form together show the same number: the later
// save takes the next free number instead of replacing the first one's quote.
TEST_F(QuoteBookTest, LocalModeKeepsAProposedNumberOnlyWhileItIsFree)
{
    EXPECT_EQ(QuoteBook::save(db(), quote("00001"), "LOCAL", {}, today, {}), "00001");
    EXPECT_EQ(QuoteBook::save(db(), quote("00001"), "LOCAL", {}, today, {}), "00002");
    // A document without a number simply gets the next free one.
    EXPECT_EQ(QuoteBook::save(db(), quote(""), "LOCAL", {}, today, {}), "00003");
    EXPECT_EQ(count("TLORCA_TLPED"), 3);
    EXPECT_EQ(count("ORCA_PEDIDO"), 6);
}

TEST_F(QuoteBookTest, NetworkModeStoresEverySaveUnderANewNumberWithItsFollowUp)
{
    EXPECT_EQ(QuoteBook::save(db(), quote({}), "REDE", QDate(2025, 3, 20), today, {}), "00001");
    // Asking for 00001 has no effect in this mode: the save is numbered 00002.
    EXPECT_EQ(QuoteBook::save(db(), quote("00001"), "REDE", QDate(2025, 3, 20), today, {}), "00002");
    EXPECT_EQ(count("TLORCA_TLPED"), 2);
    EXPECT_EQ(count("ORCA_PEDIDO"), 4);
    EXPECT_EQ(count("AGENDA_AGENDA", "A3 = ? AND A4 = ?", {"PÓS ORÇAMENTO", "ABERTA"}), 2);
    // The note carries the day of the save, 15/03, and not the 20/03 passed for the follow-up.
    EXPECT_EQ(db().scalar("SELECT OB FROM AGENDA_AGENDA ORDER BY CODIGO DESC LIMIT 1").toString(),
              "Retornar Orçamento número: 00002  de 15/03/2025");
    EXPECT_EQ(db().scalar("SELECT A5 FROM AGENDA_AGENDA LIMIT 1").toString(), "SILVA - 5555-1234");

    const auto lines = QuoteBook::history(db(), "SILVA");
    // The history lists lines, not quotes: two quotes of two lines give four.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].price, Money::fromCents(50000));
    const auto read = OrderDocuments::read(db(), OrderDocuments::quotes(), "00002");
    ASSERT_TRUE(read);
    // The > survives storing and reading, so a component can still be told from an ordinary item.
    EXPECT_EQ(read->lines.value(1).description, ">MOUSE");
}

} // namespace
