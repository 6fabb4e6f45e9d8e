#include "core/CompanyRecord.h"

#include "platform/Cp1252.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

class CompanyRecordTest : public AppTest {};

TEST(CipherText, UsesOnlyTheFirstTwoKeyCharacters)
{
    const QString text = QStringLiteral("AAAA");
    const QString enciphered = CipherText(QStringLiteral("abc"), text, CipherMode::Encipher);
    ASSERT_EQ(enciphered.size(), 4);
    // 'A' (65) + 'a' (97), + 'b' (98), + 'a', + 'b'.
    EXPECT_EQ(enciphered[0].unicode(), 162);
    EXPECT_EQ(enciphered[1].unicode(), 163);
    EXPECT_EQ(enciphered[2].unicode(), 162);
    EXPECT_EQ(enciphered[3].unicode(), 163);
    EXPECT_EQ(CipherText(QStringLiteral("abz"), text, CipherMode::Encipher), enciphered);
    // One or two key characters: always the first.
    EXPECT_EQ(CipherText(QStringLiteral("a"), text, CipherMode::Encipher), QString(4, QChar(162)));
    EXPECT_EQ(CipherText(QStringLiteral("ab"), text, CipherMode::Encipher), QString(4, QChar(162)));
}

TEST(CipherText, EveryByteRoundTrips)
{
    QByteArray bytes;
    for (int b = 1; b <= 254; ++b) bytes.append(char(b));
    const QString text = Cp1252::decode(bytes);
    for (const char *key : {"k9Z", "~~~", "a"}) {
        const QString enciphered = CipherText(QString::fromLatin1(key), text, CipherMode::Encipher);
        for (QChar c : enciphered) ASSERT_LE(c.unicode(), 255);
        EXPECT_EQ(CipherText(QString::fromLatin1(key), enciphered, CipherMode::Decipher), text) << key;
    }
    // Code 255 wraps and comes back as code 0.
    const QString y = QString(QChar(0xFF));
    EXPECT_EQ(CipherText(QStringLiteral("k9Z"), CipherText(QStringLiteral("k9Z"), y, 1), 2), QString(QChar(0)));
    EXPECT_EQ(CipherText(QStringLiteral("k9Z"), QString(), CipherMode::Decipher), QString());
}

TEST_F(CompanyRecordTest, KeyIsGeneratedOnceAndKept)
{
    EXPECT_FALSE(Settings::contains(QStringLiteral("Company/CompanyCipherKey")));
    const QString key = CompanyCipherKey();
    EXPECT_EQ(key.size(), 3);
    EXPECT_EQ(Settings::text(QStringLiteral("Company/CompanyCipherKey")), key);
    EXPECT_EQ(CompanyCipherKey(), key);
}

TEST_F(CompanyRecordTest, NamePhoneAndCnpjAreStoredEnciphered)
{
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Xy7"));
    EXPECT_FALSE(CompanyRecord::read(db()).exists);

    CompanyRecord company;
    company.nome = QStringLiteral("Informática São João €");
    company.fone = QStringLiteral("(11) 5555-1234");
    company.cnpj = QStringLiteral("11.222.333/0001-81");
    company.CIDADE = QStringLiteral("Campinas");
    company.x2 = QStringLiteral("SIM");
    company.write(db());
    company.CIDADE = QStringLiteral("Santos");
    company.write(db());
    EXPECT_EQ(count(QStringLiteral("c15_C15")), 1);

    const RecordSet raw = db().query(QStringLiteral("SELECT * FROM c15_C15"));
    EXPECT_EQ(raw.text(QStringLiteral("nome")),
              CipherText(QStringLiteral("Xy7"), company.nome, CipherMode::Encipher));
    EXPECT_NE(raw.text(QStringLiteral("nome")), company.nome);
    EXPECT_EQ(raw.text(QStringLiteral("CIDADE")), QStringLiteral("Santos"));

    const CompanyRecord read = CompanyRecord::read(db());
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.nome, company.nome);
    EXPECT_EQ(read.fone, company.fone);
    EXPECT_EQ(read.cnpj, company.cnpj);
    EXPECT_EQ(read.x2, QStringLiteral("SIM"));
    EXPECT_EQ(read.email, QString());
}
