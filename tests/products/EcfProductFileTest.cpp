/*
 * Checks the fixed-width text that EcfProductFile::line builds for one product and the file that
 * ESTOQUE::cupomfiscal writes in the same layout. The first tests hand a row straight to line and
 * cut the result by position, so a shifted column shows up without a database. The fixture tests
 * insert products, queue the dialog answers, run the form and then read the messages, the shell
 * call and the bytes of ECF/produto.txt. A refused product leaves no line in the file and is only
 * counted in the second message.
 */
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"
#include "products/ESTOQUE.h"
#include "products/EcfProductFile.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>

namespace {

// Columns left out of the list are not set on the row, which is how the cases below express a
// missing barcode, price or ICMS. Values go through fromUtf8 because some hold accents, such as
// "Pç".
ProductRow product(std::initializer_list<std::pair<const char *, const char *>> columns)
{
    ProductRow row;
    for (const auto &[column, value] : columns) row.set(QLatin1String(column), QString::fromUtf8(value));
    return row;
}

// The constant block after the ICMS: 65 + 11 + 30 + 6 + 30 + 6 + 30 + 6 + 30 + 12 = 226
// characters. It starts at 127, so T2 starts at 127 + 226 = 353; changing one run of blanks moves
// T2 as well.
const QString fixedBlock = QString(65, QLatin1Char(' ')) + QStringLiteral("NNNNN000000") + QString(30, QLatin1Char(' ')) +
                           QStringLiteral("000000") + QString(30, QLatin1Char(' ')) + QStringLiteral("000000") +
                           QString(30, QLatin1Char(' ')) + QStringLiteral("000000") + QString(30, QLatin1Char(' ')) +
                           QStringLiteral("000000000001");

TEST(EcfProductLineTest, FieldsSitAtTheirPositions)
{
    const QString line = *EcfProductFile::line(product({{"CODIGO", "000123"}, {"E3", "7891234567895"},
                                                        {"E5", "TECLADO USB ABNT2"}, {"E6", "Pç"}, {"E22", "150,5"},
                                                        {"S5", "T"}, {"E15", "18"}, {"T2", "84716052"}}));
    EXPECT_EQ(line.mid(0, 20), QStringLiteral("000123").leftJustified(20));
    EXPECT_EQ(line.mid(20, 20), QStringLiteral("7891234567895").leftJustified(20));
    EXPECT_EQ(line.mid(40, 40), QStringLiteral("TECLADO USB ABNT2").leftJustified(40));
    // These blanks, and the four at 118, are part of the layout: without them the later fields
    // would move left.
    EXPECT_EQ(line.mid(80, 20), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(line.mid(100, 6), QStringLiteral("Pc    "));
    // Seven whole digits and five decimals without a separator: 150,5 becomes 0000150 and 50000.
    EXPECT_EQ(line.mid(106, 12), QStringLiteral("000015050000"));
    EXPECT_EQ(line.mid(118, 4), QStringLiteral("    "));
    EXPECT_EQ(line.mid(122, 1), QStringLiteral("T"));
    // Two whole digits and two decimals, so 18 becomes 18 and 00.
    EXPECT_EQ(line.mid(123, 4), QStringLiteral("1800"));
    EXPECT_EQ(line.mid(127, 226), fixedBlock);
    EXPECT_EQ(line.mid(353), QStringLiteral("84716052"));
}

// A case checks one slice of the line, or that line returns no value at all. A number that does
// not fit refuses the whole product, while a description that is too long is only cut.
TEST(EcfProductLineTest, ValueFieldsAndRefusals)
{
    struct Case {
        std::initializer_list<std::pair<const char *, const char *>> columns;
        int at, width;
        const char *expected;  // nullptr: refused
    };
    // The price limit is tried from both sides: 9999999,99999 fills the twelve digits exactly, and
    // 10000000 needs an eighth whole digit and is refused. ICMS likewise fits up to 99,99. A price
    // of 0 is accepted, a missing price is not.
    const Case cases[] = {
        // Without a barcode the code fills positions 21-40.
        {{{"CODIGO", "A1"}, {"S5", "F"}, {"E22", "1"}}, 20, 20, "A1                  "},
        // A long description is cut at 40 characters.
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "1"}, {"E5", "123456789012345678901234567890123456789012345"}}, 40, 40,
         "1234567890123456789012345678901234567890"},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "1234,56"}}, 106, 12, "000123456000"},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "9999999,99999"}}, 106, 12, "999999999999"},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "0"}}, 106, 12, "000000000000"},
        {{{"CODIGO", "1"}, {"S5", "T"}, {"E22", "1"}, {"E15", "7,5"}}, 123, 4, "0750"},
        {{{"CODIGO", "1"}, {"S5", "I"}, {"E22", "1"}, {"E15", "0"}}, 123, 4, "0000"},
        {{{"CODIGO", "1"}, {"S5", "I"}, {"E22", "1"}, {"E15", "99,99"}}, 123, 4, "9999"},
        // A word as tax letter gives its first letter.
        {{{"CODIGO", "1"}, {"S5", "ISENTO"}, {"E22", "1"}, {"E15", "0"}}, 122, 1, "I"},
        // Another letter with an empty ICMS writes "0000" and the fixed block stays in place.
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "1"}}, 123, 4 + 65, "0000                                                                 "},
        // Refused: no letter, "T" without ICMS, and values the fixed-width fields cannot hold.
        {{{"CODIGO", "1"}, {"S5", "T"}, {"E22", "1"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"E22", "1"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "-5"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "12000000"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "F"}, {"E22", "10000000"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "F"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "T"}, {"E22", "1"}, {"E15", "100"}}, 0, 0, nullptr},
        {{{"CODIGO", "1"}, {"S5", "T"}, {"E22", "1"}, {"E15", "-1"}}, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> line = EcfProductFile::line(product(c.columns));
        const std::string where = std::to_string(&c - cases);
        if (!c.expected) {
            EXPECT_FALSE(line) << where;
            continue;
        }
        // ASSERT leaves the test here because the next line dereferences the optional.
        ASSERT_TRUE(line) << where;
        EXPECT_EQ(line->mid(c.at, c.width), QString::fromUtf8(c.expected)) << where;
    }
}

class EcfProductFileTest : public AppTest {
protected:
    // A file that cannot be opened gives an empty array, so the size and content checks fail
    // instead of this read.
    QByteArray fileBytes() const
    {
        QFile file(QDir(folder()).filePath(QStringLiteral("ECF/produto.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(EcfProductFileTest, F12WritesTheFileCountsAndOpensTheFolder)
{
    // Inserted before 000001 to show that the file follows the code and not the order of
    // insertion. Its INATIVO state does not keep it out of the export.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000002")}, {QStringLiteral("E5"), QStringLiteral("MOUSE ÓPTICO")},
                             {QStringLiteral("S5"), QStringLiteral("F")}, {QStringLiteral("E22"), QStringLiteral("10")},
                             {QStringLiteral("T2"), QStringLiteral("99999999")}, {QStringLiteral("St"), QStringLiteral("INATIVO")}});
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                             {QStringLiteral("S5"), QStringLiteral("N")}, {QStringLiteral("E15"), QStringLiteral("0")},
                             {QStringLiteral("E22"), QStringLiteral("3,2")}});
    // Refused: letter "T" without an ICMS, and no price either.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000003")}, {QStringLiteral("S5"), QStringLiteral("T")}});
    // An old file of another spelling is replaced.
    QDir(folder()).mkpath(QStringLiteral("ECF"));
    QFile old(QDir(folder()).filePath(QStringLiteral("ECF/PRODUTO.TXT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    ESTOQUE form;
    // The answers are queued before the call, one for each message box. The second box comes only
    // when products were refused; the test of the empty table needs a single answer.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    form.cupomfiscal();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Produtos exportados para a sub pasta ECF. - Total : 2"),
                                                QStringLiteral("Produtos recusados - Total : 1")}));
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("folder"));
    EXPECT_EQ(shell->calls[0].target, QDir(folder()).filePath(QStringLiteral("ECF")));
    // Checks the old name itself, since finding the new file would not prove that the other
    // spelling is gone.
    EXPECT_FALSE(QFile::exists(old.fileName()));

    const QByteArray bytes = fileBytes();
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at LF leaves the CR on the lines and an empty fourth piece after the last LF.
    ASSERT_EQ(lines.size(), 4);  // three lines ended by CR LF
    EXPECT_EQ(lines[0], QByteArray("LIMPAR\r"));
    EXPECT_TRUE(lines[1].startsWith("000001"));
    EXPECT_TRUE(lines[2].startsWith("000002"));
    // Windows-1252 bytes: "Ó" is one byte.
    EXPECT_EQ(lines[2].mid(40, 12), Cp1252::encode(QStringLiteral("MOUSE ÓPTICO")));
    EXPECT_TRUE(lines[2].endsWith("99999999\r"));
}

TEST_F(EcfProductFileTest, F12RefusesValuesTheFixedColumnsCannotHold)
{
    struct Case {
        const char *code, *price, *letter, *icms;
    };
    const Case cases[] = {
        {"000001", "12000000", "T", "18"},  // refused: price too wide
        {"000002", "-5", "T", "18"},        // refused: negative price
        {"000003", "10", "T", "100"},       // refused: ICMS too wide
        {"000004", nullptr, "F", nullptr},  // refused: no price
        {"000005", "7", "F", nullptr},      // exported with ICMS "0000"
        {"000006", "150,5", "T", "18"},     // exported
    };
    for (const Case &c : cases) {
        Fields row{{QStringLiteral("CODIGO"), QString::fromLatin1(c.code)}, {QStringLiteral("E5"), QStringLiteral("TECLADO")},
                   {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("S5"), QString::fromLatin1(c.letter)},
                   {QStringLiteral("T2"), QStringLiteral("84716052")}};
        // nullptr leaves the column out of the insert instead of storing an empty text.
        if (c.price) row.append({QStringLiteral("E22"), QString::fromLatin1(c.price)});
        if (c.icms) row.append({QStringLiteral("E15"), QString::fromLatin1(c.icms)});
        insert(Products::table, row);
    }

    ESTOQUE form;
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    form.cupomfiscal();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Produtos exportados para a sub pasta ECF. - Total : 2"),
                                                QStringLiteral("Produtos recusados - Total : 4")}));

    const QList<QByteArray> lines = fileBytes().split('\n');
    ASSERT_EQ(lines.size(), 4);
    const QByteArray tail = QByteArray(65, ' ') + "NNNNN000000" + QByteArray(30, ' ') + "000000" + QByteArray(30, ' ') +
                            "000000" + QByteArray(30, ' ') + "000000" + QByteArray(30, ' ') + "000000000001" + "84716052\r";
    // The code stands twice, in its own field and in the barcode field, as no E3 is inserted. The
    // head has 20 + 20 + 40 + 20 + 6 = 106 characters, so the price starts at 106.
    const QByteArray head = QByteArray("000005").leftJustified(20) + QByteArray("000005").leftJustified(20) +
                            QByteArray("TECLADO").leftJustified(40) + QByteArray(20, ' ') + "UN    ";
    EXPECT_EQ(lines[1], head + "000000700000" + "    " + "F" + "0000" + tail);
    const QByteArray line6 = QByteArray("000006").leftJustified(20) + QByteArray("000006").leftJustified(20) +
                             QByteArray("TECLADO").leftJustified(40) + QByteArray(20, ' ') + "UN    " + "000015050000" +
                             "    " + "T" + "1800" + tail;
    EXPECT_EQ(lines[2], line6);
    // Head 106, price 12, blanks 4, letter 1, ICMS 4, fixed block 226 and T2 8 add up to 361.
    EXPECT_EQ(lines[1].size(), 362);  // 361 characters and the CR
    EXPECT_EQ(lines[2].size(), 362);
}

TEST_F(EcfProductFileTest, EmptyRegistryGivesTheFirstLineOnly)
{
    // With nothing to export the file is still written with its LIMPAR line, and no message about
    // refusals follows.
    ESTOQUE form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.cupomfiscal();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Produtos exportados para a sub pasta ECF. - Total : 0")});
    EXPECT_EQ(fileBytes(), QByteArray("LIMPAR\r\n"));
}

} // namespace
