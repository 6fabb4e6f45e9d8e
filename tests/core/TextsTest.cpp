/*
 * Runs the text helpers over tables of inputs and expected outputs: dates, accents, money, tax
 * numbers and amounts written out in Portuguese. Most of them are plain functions from text to
 * text, and their edge results matter as much as the normal ones, since an empty answer, an
 * unchanged input and a converted text each mean something different. The tax number checks can
 * also raise a message box, so those tests run on the application fixture and queue answers first.
 */
#include "core/AmountInWords.h"
#include "core/DatabaseOpening.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "data/Money.h"

#include "support/Fixture.h"

#include <QDir>

class TextsTest : public AppTest {};

TEST_F(TextsTest, DateToSqlWritesMonthFirst)
{
    // Day and month change places: 05/03/2024 becomes 03/05/2024. Short days and months are padded
    // and a two-digit year is completed in 05/03/24, while 5/3/24 and 2024 give an empty text. An
    // impossible date such as 31/02/2024 and an unfilled mask come back unswapped, so the result
    // is not proof of a valid date. Empty input still yields a date.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"05/03/2024", "03/05/2024"}, {"05032024", "03/05/2024"}, {"", "03/15/2025"},
        {"5/3/24", ""},               {"31/02/2024", "31/02/2024"}, {"1/1/2024", "01/01/2024"},
        {"31022024", "31/02/2024"},   {"__/__/____", "__/__/____"}, {"2024", ""},
        {"05/03/24", "03/05/2024"},
    };
    for (const auto &c : cases) EXPECT_EQ(DateToSql(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texts, NormalizeDateTextLaysOutEightDigits)
{
    EXPECT_EQ(NormalizeDateText(QStringLiteral("25122023")), QStringLiteral("25/12/2023"));
    EXPECT_EQ(NormalizeDateText(QStringLiteral("25/12/2023")), QStringLiteral("25/12/2023"));
    // Seven digits cannot be split into day, month and year, so the answer is empty.
    EXPECT_EQ(NormalizeDateText(QStringLiteral("2512202")), QString());
    // Also eight characters long, but with slashes among them, so it passes through without
    // padding.
    EXPECT_EQ(NormalizeDateText(QStringLiteral("1/1/2024")), QStringLiteral("1/1/2024"));
    EXPECT_EQ(NormalizeDateText(QString()), QString());
}

TEST(Texts, RemoveAccentsKeepsLettersWithoutAPlainForm)
{
    EXPECT_EQ(RemoveAccents(QStringLiteral("AÇÃO")), QStringLiteral("ACAO"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("Ñandú")), QStringLiteral("Nandu"));
    // ÿ and Ý stay as they are along with the signs, so a caller cannot count on plain ASCII
    // coming back.
    EXPECT_EQ(RemoveAccents(QStringLiteral("Æ ß ø ÿ Ý º ª €")), QStringLiteral("Æ ß ø ÿ Ý º ª €"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("àáâãäå èéêë ìíîï òóôõö ùúûü")),
              QStringLiteral("aaaaaa eeee iiii ooooo uuuu"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("ÀÁÂÃÄÅ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ")),
              QStringLiteral("AAAAAA EEEE IIII OOOOO UUUU"));
}

TEST(Texts, FormatMoneyGroupsThousands)
{
    // No value gives an empty text, whereas a real zero gives 0,00.
    EXPECT_EQ(FormatMoney(QVariant()), QString());
    EXPECT_EQ(FormatMoney(1000000.0), QStringLiteral("1.000.000,00"));
    EXPECT_EQ(FormatMoney(QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatMoney(0), QStringLiteral("0,00"));
    // Money counts in ten-thousandths: 172161 units are 17,2161, shown rounded to 17,22.
    EXPECT_EQ(FormatMoney(QVariant::fromValue(Money::fromUnits(172161))), QStringLiteral("17,22"));
    EXPECT_EQ(FormatMoney(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(Texts, StripCharsRemovesEachGivenCharacter)
{
    // The characters to remove come first and the text second; with both being strings, a swap
    // would still compile.
    EXPECT_EQ(StripChars(QStringLiteral(".,/-"), QStringLiteral("123.456.789-09")), QStringLiteral("12345678909"));
    EXPECT_EQ(StripChars(QString(), QStringLiteral("1.2")), QStringLiteral("1.2"));
}

TEST(Texts, SpecialFolderPathKnowsOnlyMappedFolders)
{
    EXPECT_EQ(SpecialFolderPath(42), QStringLiteral("/usr/bin"));
    EXPECT_FALSE(SpecialFolderPath(5).isEmpty());
    EXPECT_EQ(SpecialFolderPath(40), QDir::homePath());
    EXPECT_EQ(SpecialFolderPath(9999), QString());
}

TEST(Texts, ConnectTextOfAPassword)
{
    EXPECT_EQ(DatabaseConnectText(QString()), QString());
    EXPECT_EQ(DatabaseConnectText(QStringLiteral("segredo")), QStringLiteral(";Pwd=segredo"));
    // A text that already starts with the prefix is kept, even in small letters, so the prefix is
    // not put on twice.
    EXPECT_EQ(DatabaseConnectText(QStringLiteral(";pwd=x")), QStringLiteral(";pwd=x"));
}

// Needs the fixture because a sum that cannot be worked out is reported in a message box.
class TaxNumbersTest : public AppTest {};

TEST_F(TaxNumbersTest, CheckDigitsAnswerTrueOrFalse)
{
    // For 529982247 the weights 10 down to 2 give 295, remainder 9 by 11, so the first check digit
    // is 2; with it, weights 11 down to 2 give 347, remainder 6, so the second is 5. Repeated
    // digits are judged by the same arithmetic: eleven ones fit as a CPF, fourteen do not as a
    // CNPJ. CheckCnpj expects the slash and hyphen in place, so bare digits answer False.
    const struct {
        bool cpf;
        const char *number, *answer;
    } cases[] = {
        {true, "52998224725", "True"},       {true, "529982247-25", "True"},
        {true, "52998224726", "False"},      {true, "529982247ab", "False"},
        {true, "11111111111", "True"},       {true, "00000000000", "True"},
        {false, "11222333/0001-81", "True"}, {false, "11222333/0001-82", "False"},
        {false, "00000000/0000-00", "True"}, {false, "11111111/1111-11", "False"},
        {false, "11222333000181", "False"},
    };
    for (const auto &c : cases) {
        const QString number = QString::fromUtf8(c.number);
        EXPECT_EQ(c.cpf ? CheckCpf(number) : CheckCnpj(number), QString::fromUtf8(c.answer)) << c.number;
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(TaxNumbersTest, NonDigitInTheSumsGivesEmptyAnswerAfterAMessage)
{
    // The points fall among the digits to be summed, and the other two texts are too short.
    // Letters in the check digits alone, as in 529982247ab above, answer False without a message.
    for (const char *cpf : {"529.982.247-25", "", "12345"}) {
        dialogs->answer(Dialogs::Answer::Ok);
        EXPECT_EQ(CheckCpf(QString::fromUtf8(cpf)), QString()) << cpf;
    }
    for (const char *cnpj : {"11.222.333/0001-81", "", "11222333/000a-81"}) {
        dialogs->answer(Dialogs::Answer::Ok);
        EXPECT_EQ(CheckCnpj(QString::fromUtf8(cnpj)), QString()) << cnpj;
    }
    // Three CPF and three CNPJ inputs, one box each. It stops the test on failure because first()
    // needs a list that is not empty.
    ASSERT_EQ(dialogs->boxes().size(), 6);
    EXPECT_TRUE(dialogs->boxes().first().message.title.isEmpty());
}

TEST(TaxNumbers, FormatLaysNumbersOut)
{
    EXPECT_EQ(FormatCpf(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormatCpf(QStringLiteral("529.982.247-25")), QStringLiteral("529.982.247-25"));
    // Digits beyond the eleventh are dropped.
    EXPECT_EQ(FormatCpf(QStringLiteral("5299822472599")), QStringLiteral("529.982.247-25"));
    // Missing digits leave their separators behind, so a short number is laid out and not refused.
    EXPECT_EQ(FormatCpf(QStringLiteral("5299")), QStringLiteral("529.9.-"));
    EXPECT_EQ(FormatCnpj(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormatCnpj(QStringLiteral("11222333/0001-81")), QStringLiteral("11.222.333/0001-81"));
}

TEST(AmountInWords, WritesReaisAndCentavos)
{
    // A leading one is written "Hum", elsewhere it is "um", and groups of three digits are joined
    // by a comma without a space. Points are ignored and a missing whole part counts as zero.
    // Eighteen whole digits are the most that can be written; a nineteenth, like text that is no
    // number, gives an empty answer.
    const struct {
        const char *amount, *words;
    } cases[] = {
        {"1,00", "Hum real."},
        {"2,00", "Dois reais."},
        {"1,01", "Hum real e um centavo."},
        {"21,50", "Vinte e um reais e cinquenta centavos."},
        {"100,00", "Cem reais."},
        {"101,10", "Cento e um reais e dez centavos."},
        {"1000,00", "Hum mil reais."},
        {"1234,56", "Hum mil,duzentos e trinta e quatro reais e cinquenta e seis centavos."},
        {"1000500,00", "Hum milhão,quinhentos reais."},
        {"2500000,00", "Dois milhões,quinhentos mil reais."},
        {"101000000,00", "Cento e um milhões reais."},
        {"1001,00", "Hum mil,um reais."},
        {"1000000,00", "Hum milhão reais."},
        {"1000001,00", "Hum milhão,um reais."},
        {"5,15", "Cinco reais e quinze centavos."},
        {"21000000,00", "Vinte e um milhões reais."},
        {"999999999999999999,99", "Novecentos e noventa e nove quadrilhões,novecentos e noventa e nove trilhões,"
                                  "novecentos e noventa e nove bilhões,novecentos e noventa e nove milhões,"
                                  "novecentos e noventa e nove mil,novecentos e noventa e nove reais e noventa e "
                                  "nove centavos."},
        {"1.234,56", "Hum mil,duzentos e trinta e quatro reais e cinquenta e seis centavos."},
        {",50", "Cinquenta centavos."},
        {"0,01", "Um centavo."},
        {",00", "Zero reais."},
        {"0,00", "Zero reais."},
        {"", ""},
        {"1000000000000000000,00", ""},
        {"abc,de", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AmountInWords(QString::fromUtf8(c.amount)), QString::fromUtf8(c.words)) << c.amount;
}

TEST(AmountInWords, HundredsOfOneGroup)
{
    // A group without hundreds keeps a leading space, as in 021, and a blank may stand for the
    // leading zero. Exactly 100 is "cem", while 110 starts with "cento e".
    const struct {
        const char *digits, *words;
    } cases[] = {
        {"000", ""},           {"100", "cem"},         {"110", "cento e dez"}, {"215", "duzentos e quinze"},
        {"021", " vinte e um"}, {"001", " um"},         {"305", "trezentos e cinco"},
        {" 21", " vinte e um"}, {"990", "novecentos e noventa"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HundredsInWords(QString::fromUtf8(c.digits)), QString::fromUtf8(c.words)) << c.digits;
}
