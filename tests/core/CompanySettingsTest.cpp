/*
 * Checks how company values are normalised and how the company record leaves or survives bulk
 * operations. The first test uses no fixture: it feeds colours, theme names and prices to pure
 * functions and compares the results. The other tests start from one company record written to the
 * test database, then read tables back after an export to an exchange file or a wipe. The export
 * test depends on text fields that are stored enciphered, so it compares raw stored text as well
 * as deciphered text.
 */
#include "core/CompanyRecord.h"
#include "core/CompanySettings.h"
#include "data/SharedSettings.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

using namespace CompanySettings;

TEST(CompanySettings, ColoursThemesAndSoftwarePrice)
{
    struct ColourCase { quint32 bgr; const char *html; };
    // The number holds blue in the high byte and red in the low one, while the text is red first,
    // so the byte order is reversed: 0x0080FF has red FF, green 80, blue 00 and gives FF8000. Zero
    // keeps its leading zeros.
    for (const ColourCase &c : {ColourCase{0x0080FF, "FF8000"}, ColourCase{255, "FF0000"}, ColourCase{0, "000000"},
                                ColourCase{0xFF0000, "0000FF"}, ColourCase{0xC0FFFF, "FFFFC0"}})
        EXPECT_EQ(ColourToHtml(c.bgr), QString::fromLatin1(c.html)) << c.bgr;

    EXPECT_EQ(themeOrDefault(QStringLiteral("AZUL")), QStringLiteral("AZUL"));
    // Theme names match by exact case, so the small-letter spelling falls back to VERDE just as an
    // unlisted name does.
    EXPECT_EQ(themeOrDefault(QStringLiteral("azul")), QStringLiteral("VERDE"));
    EXPECT_EQ(themeOrDefault(QStringLiteral("AMARELO")), QStringLiteral("VERDE"));
    EXPECT_EQ(themeNumber(QStringLiteral("ROSA")), 4);
    EXPECT_EQ(themeNumber(QStringLiteral("ROXO")), 0);

    struct PriceCase { std::optional<Money> typed; Money result; bool below; };
    const Money minimum = Money::fromCents(32000);
    // The minimum is 320,00. No price typed takes the minimum silently, while a typed price one
    // cent short (31999) is raised to it and flagged. The minimum itself passes unflagged, so the
    // comparison is strict.
    for (const PriceCase &c : {PriceCase{std::nullopt, minimum, false}, PriceCase{Money::fromCents(10000), minimum, true},
                               PriceCase{Money::fromCents(31999), minimum, true}, PriceCase{Money(), minimum, true},
                               PriceCase{minimum, minimum, false},
                               PriceCase{Money::fromCents(150000), Money::fromCents(150000), false}}) {
        const PriceCheck check = checkSoftwarePrice(c.typed);
        EXPECT_EQ(check.price, c.result) << c.typed.value_or(Money()).format().toStdString();
        EXPECT_EQ(check.belowMinimum, c.below) << c.typed.value_or(Money()).format().toStdString();
    }
}

class CompanyDataTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        CompanyRecord r;
        r.nome = QStringLiteral("LOJA EXEMPLO");
        r.fone = QStringLiteral("(11) 5555-0000");
        r.cnpj = QStringLiteral("11222333/0001-81");
        r.END = QStringLiteral("RUA A, 1");
        r.cor = QStringLiteral("#FF8000");
        r.f4 = QStringLiteral("11999990000");
        r.write(db());
    }
};

TEST_F(CompanyDataTest, ExportWritesTheStoredEncipheredNameAndPhone)
{
    auto site = Db::openExchange(QStringLiteral("site.MDB"));
    // An older row is already there, so the count of 1 below proves that the export replaces the
    // content instead of appending to it.
    site->insert(QStringLiteral("site"), {{QStringLiteral("a1"), QStringLiteral("antigo")}});
    ASSERT_TRUE(exportToSite(db(), *site));
    RecordSet row = site->query(QStringLiteral("SELECT * FROM site"));
    ASSERT_EQ(row.count(), 1);
    const QString storedName = db().scalar(QStringLiteral("SELECT nome FROM c15_C15")).toString();
    // The name goes out exactly as stored, still enciphered. A reader of the exchange file needs
    // the company key, as the phone check below shows, whereas address, colour and MSN go out in
    // plain text.
    EXPECT_EQ(row.text(QStringLiteral("a1")), storedName);
    EXPECT_NE(row.text(QStringLiteral("a1")), QStringLiteral("LOJA EXEMPLO"));
    EXPECT_EQ(CipherText(CompanyCipherKey(db()), row.text(QStringLiteral("a2")), CipherMode::Decipher), QStringLiteral("(11) 5555-0000"));
    EXPECT_EQ(row.text(QStringLiteral("a3")), QStringLiteral("RUA A, 1"));
    EXPECT_EQ(row.text(QStringLiteral("cor")), QStringLiteral("#FF8000"));
    EXPECT_EQ(row.text(QStringLiteral("MSN")), QStringLiteral("11999990000"));
    EXPECT_TRUE(row.isNull(QStringLiteral("FRETE")));
}

TEST_F(CompanyDataTest, WipeNeedsItsPasswordAndEmptiesTheTwelveTablesAtOnce)
{
    const QStringList wiped = {QStringLiteral("Cada_CADA"), QStringLiteral("Caixa_CADA"), QStringLiteral("Esto_ESTO"),
                               QStringLiteral("Contas_CADA"), QStringLiteral("OS_OS"), QStringLiteral("OS2_OS2"),
                               QStringLiteral("C50_C50"), QStringLiteral("TLPED_TLPED"), QStringLiteral("PEDIDO_PEDIDO"),
                               QStringLiteral("TLORCA_TLPED"), QStringLiteral("ORCA_PEDIDO"), QStringLiteral("RECI_RECI")};
    // Each table needs a row beforehand, or the zero counts after the wipe would prove nothing.
    for (const QString &t : wiped) db().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Db::quote(t)));
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}});

    EXPECT_FALSE(wipeEnabled(db()));
    EXPECT_FALSE(wipePasswordMatches(db(), QStringLiteral("")));
    setWipePassword(db(), QStringLiteral("APAGABASE1"));
    EXPECT_TRUE(wipeEnabled(db()));
    EXPECT_FALSE(SharedSettings::value(db(), SharedSettings::WipePassword).contains(QStringLiteral("APAGA")));
    // Letter case is ignored when the password is compared, but a different last digit is still
    // refused.
    EXPECT_TRUE(wipePasswordMatches(db(), QStringLiteral("apagaBase1")));
    EXPECT_FALSE(wipePasswordMatches(db(), QStringLiteral("APAGABASE2")));

    wipe(db());
    for (const QString &t : wiped) EXPECT_EQ(count(t), 0) << t.toStdString();
    // Employees and the company record are outside the wiped list and must survive.
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 1);
    EXPECT_EQ(count(QStringLiteral("c15_C15")), 1);
}
