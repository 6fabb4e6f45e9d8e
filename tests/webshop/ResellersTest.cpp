#include "support/Fixture.h"
#include "webshop/Resellers.h"

class ResellersTest : public AppTest {};

TEST_F(ResellersTest, FirstSaveGetsCodeOneAndResavingReplacesContactsWithThePasswordSealed)
{
    Resellers::Record r{{QStringLiteral("a2"), QStringLiteral("Revenda Sul")}, {QStringLiteral("a24"), QStringLiteral("segredo")}};
    const QString code = Resellers::save(db(), r, {{QStringLiteral("Ana"), QStringLiteral("a@x"), QStringLiteral("01/02")},
                                                   {QStringLiteral("Bia"), QString(), QString()}});
    EXPECT_EQ(code, QStringLiteral("000001"));
    EXPECT_NE(db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString(), QStringLiteral("segredo"));
    std::optional<Resellers::Record> loaded = Resellers::byName(db(), QStringLiteral("Revenda Sul"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->value(QStringLiteral("a24")), QStringLiteral("segredo"));
    Resellers::save(db(), *loaded, {{QStringLiteral("Caio"), QString(), QString()}});
    EXPECT_EQ(Resellers::contacts(db(), code).size(), 1);
    EXPECT_EQ(count(QStringLiteral("REVENDA_CLI")), 1);
    EXPECT_EQ(Resellers::save(db(), {{QStringLiteral("a2"), QStringLiteral("Outra")}}, {}), QStringLiteral("000002"));
    Resellers::remove(db(), code);
    EXPECT_FALSE(Resellers::byCode(db(), code));
    EXPECT_EQ(count(QStringLiteral("REVENDA2_CLI")), 0);
}

TEST(ResellerPhone, NineAndTenDigitsAreLaidOutOthersStay)
{
    EXPECT_EQ(Resellers::phone(QStringLiteral("112345678")), QStringLiteral("(11)234-5678"));
    EXPECT_EQ(Resellers::phone(QStringLiteral("1123456789")), QStringLiteral("(11)2345-6789"));
    EXPECT_EQ(Resellers::phone(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_EQ(Resellers::phone(QStringLiteral("(11)2345-6789")), QStringLiteral("(11)2345-6789"));
}
