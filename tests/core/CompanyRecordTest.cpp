/*
 * Checks how the company's name, phone and CNPJ are enciphered, where the key comes from and that
 * the record survives being written and read. CipherText is tested alone first; the record tests
 * then compare raw rows with what CompanyRecord::read returns. The key belongs to the database: a
 * key in config.ini counts only as long as the database has none. The order of setting a key,
 * taking it over and touching the record therefore matters in these tests.
 */
#include "core/CompanyRecord.h"

#include "data/SharedSettings.h"
#include "platform/Cp1252.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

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
    // Replacing "c" by "z" changes nothing, so the value of the third character is unused. Its
    // presence does matter: without it, "ab" below enciphers with "a" alone.
    EXPECT_EQ(CipherText(QStringLiteral("abz"), text, CipherMode::Encipher), enciphered);
    // One or two key characters: always the first.
    EXPECT_EQ(CipherText(QStringLiteral("a"), text, CipherMode::Encipher), QString(4, QChar(162)));
    EXPECT_EQ(CipherText(QStringLiteral("ab"), text, CipherMode::Encipher), QString(4, QChar(162)));
}

TEST(CipherText, EveryByteRoundTrips)
{
    QByteArray bytes;
    // 0 and 255 are left out because 255 comes back as 0, as checked after the loop, so they
    // cannot both round trip.
    for (int b = 1; b <= 254; ++b) bytes.append(char(b));
    // Decoding turns some bytes into characters above 255, such as 0x80 into the euro sign.
    // Enciphering has to work on the byte codes, and its result must stay within one byte again.
    const QString text = Cp1252::decode(bytes);
    // The key "~~~" forces the wrap: "~" is 126, and 254 + 126 = 380 does not fit in a byte. "a"
    // covers a key of a single character.
    for (const char *key : {"k9Z", "~~~", "a"}) {
        const QString enciphered = CipherText(QString::fromLatin1(key), text, CipherMode::Encipher);
        for (QChar c : enciphered) ASSERT_LE(c.unicode(), 255);
        EXPECT_EQ(CipherText(QString::fromLatin1(key), enciphered, CipherMode::Decipher), text) << key;
    }
    // Code 255 wraps and comes back as code 0.
    const QString y = QString(QChar(0xFF));
    // The modes are given as numbers here: 1 enciphers and 2 deciphers.
    EXPECT_EQ(CipherText(QStringLiteral("k9Z"), CipherText(QStringLiteral("k9Z"), y, 1), 2), QString(QChar(0)));
    EXPECT_EQ(CipherText(QStringLiteral("k9Z"), QString(), CipherMode::Decipher), QString());
}

TEST_F(CompanyRecordTest, TheKeyIsTheShopsOwnKeptWithItsData)
{
    // A shop without a key gets one with its data; config.ini is not written.
    const QString key = CompanyCipherKey(db());
    // With three characters both of the first two take part in the cipher; a shorter key would use
    // only its first.
    EXPECT_EQ(key.size(), 3);
    // A second call must return the stored key. A new one would make everything enciphered before
    // it unreadable.
    EXPECT_EQ(CompanyCipherKey(db()), key);
    EXPECT_EQ(SharedSettings::value(db(), SharedSettings::CompanyCipherKey), key);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Company/CompanyCipherKey")));
    // A key config.ini may hold afterwards changes nothing.
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Qq1"));
    EXPECT_EQ(CompanyCipherKey(db()), key);
}

TEST_F(CompanyRecordTest, TheKeyConfigIniKeptIsTakenOverAtTheFirstStart)
{
    // A record written by an earlier version with the program folder's key.
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Xy7"));
    // The row is enciphered by hand and inserted directly, so no key has reached the database when
    // takeOver runs.
    db().insert(QStringLiteral("c15_C15"), {{QStringLiteral("nome"), CipherText(QStringLiteral("Xy7"), QStringLiteral("LOJA DO ZÉ"), 1)}});
    SharedSettings::takeOver(db());
    EXPECT_EQ(SharedSettings::value(db(), SharedSettings::CompanyCipherKey), QStringLiteral("Xy7"));
    // The name comes back only if the key taken over is the one it was enciphered with.
    EXPECT_EQ(CompanyRecord::read(db()).nome, QStringLiteral("LOJA DO ZÉ"));
}

TEST_F(CompanyRecordTest, EveryWorkstationOnTheServerReadsTheRecordAlike)
{
    if (!TestServer::active()) GTEST_SKIP() << "workstations share a server: the second run of ./test";
    // Each program folder kept a key of its own in config.ini.
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Ab1"));
    SharedSettings::takeOver(db());  // the first workstation that starts
    CompanyRecord company;
    company.nome = QStringLiteral("Informática São João");
    company.fone = QStringLiteral("(11) 5555-1234");
    company.cnpj = QStringLiteral("11.222.333/0001-81");
    company.write(db());

    openSecondWorkstation({{QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Zz9")}});
    // The database already holds Ab1, so this workstation's own Zz9 must not replace it. With Zz9
    // the three texts below would be deciphered into something else.
    SharedSettings::takeOver(db());
    CompanyRecord second = CompanyRecord::read(db());
    EXPECT_EQ(second.nome, company.nome);
    EXPECT_EQ(second.fone, company.fone);
    EXPECT_EQ(second.cnpj, company.cnpj);
    // The second workstation saves the form; the first reads what it saved.
    second.fone = QStringLiteral("(11) 4444-0000");
    // The save has to use the shared key too, or the first workstation could not read the new
    // phone number.
    second.write(db());

    openFirstWorkstation();
    const CompanyRecord first = CompanyRecord::read(db());
    EXPECT_EQ(first.nome, company.nome);
    EXPECT_EQ(first.fone, QStringLiteral("(11) 4444-0000"));
}

TEST_F(CompanyRecordTest, NamePhoneAndCnpjAreStoredEnciphered)
{
    // The key stands only in config.ini and takeOver is not called. The raw name below must still
    // match Xy7, so the first use of the key picks it up from there.
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Xy7"));
    // Without a row, read returns a record with `exists` false.
    EXPECT_FALSE(CompanyRecord::read(db()).exists);

    CompanyRecord company;
    // The euro sign is U+20AC in Unicode but a single byte, 0x80, in Windows-1252, so it returns
    // intact only if the cipher works on that byte.
    company.nome = QStringLiteral("Informática São João €");
    company.fone = QStringLiteral("(11) 5555-1234");
    company.cnpj = QStringLiteral("11.222.333/0001-81");
    company.CIDADE = QStringLiteral("Campinas");
    company.x2 = QStringLiteral("SIM");
    company.write(db());
    company.CIDADE = QStringLiteral("Santos");
    // The second write must change the existing row: the count stays 1 and the city becomes
    // Santos.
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
    // The e-mail was never set, and it comes back as an empty text.
    EXPECT_EQ(read.email, QString());
}
