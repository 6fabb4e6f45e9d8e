/*
 * Checks that a named sheet of an .xls workbook comes back as column names and rows of text, and
 * that input which cannot be read ends in a SpreadsheetError whose message begins with the file's
 * name. Workbooks are built with XlsWriter, written to the fixture's temporary folder and passed
 * to Spreadsheet::readXls by path. The reading is done by a separate reader program whose path is
 * state shared by the whole test run. A test that swaps it with setReader has to put back the path
 * it took from readerProgram, or the tests after it would read through the fake one.
 */
#include "platform/Spreadsheet.h"
#include "support/XlsWriter.h"

#include <QFile>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// googletest builds a new fixture object for each test, so the folder starts empty and
// QTemporaryDir removes it with its files afterwards.
class SpreadsheetTest : public ::testing::Test {
protected:
    // A failed save is recorded but the path is still returned, so the read that follows fails as
    // well. The default name matters: refusals quote it, and tests expect messages beginning with
    // "book.xls: ".
    QString write(const XlsWriter &book, const QString &name = QStringLiteral("book.xls"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(book.save(path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SpreadsheetTest, readsCellsByColumnNameAsText)
{
    XlsWriter book;
    // Another sheet comes first, so a reader that took sheets by position instead of by name would
    // return the wrong cells.
    book.addSheet(QStringLiteral("Outra"), {{QStringLiteral("x")}, {QStringLiteral("não é esta")}});
    book.addSheet(QStringLiteral("Plan1"),
                  {{QStringLiteral("Nome"), QStringLiteral("CNPJ"), QStringLiteral("Valor"), QStringLiteral("Data")},
                   {QStringLiteral("José Ção"), 12345678000195.0, 2.5, QDate(2024, 2, 29)},
                   {QVariant(), QStringLiteral("01234567000195"), 7, QVariant()},
                   {QStringLiteral("último")}});
    // In a folder named as the program's own ("Gestão Tolvane"), accents and blanks included.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Gestão Tolvane")));
    // The sheet is asked for in lower case and with a trailing "$", while the workbook holds
    // "Plan1"; the read must still find it.
    const Spreadsheet::Sheet sheet =
        Spreadsheet::readXls(write(book, QStringLiteral("Gestão Tolvane/cópia 1.xls")), QStringLiteral("plan1$"));
    EXPECT_EQ(sheet.columns, (QStringList{"Nome", "CNPJ", "Valor", "Data"}));
    ASSERT_EQ(sheet.rows.size(), 3);
    // A number of 14 digits comes back without exponent or decimals, a fraction gets a decimal
    // comma and a date is written day first.
    EXPECT_EQ(sheet.rows[0], (QStringList{"José Ção", "12345678000195", "2,5", "29/02/2024"}));
    // The same kind of number stored as text keeps its leading zero, which a numeric cell would
    // lose.
    EXPECT_EQ(sheet.rows[1], (QStringList{"", "01234567000195", "7", ""}));
    EXPECT_EQ(sheet.cell(2, QStringLiteral("NOME")), QStringLiteral("último"));
    // This row ends after its first cell. A missing cell and an unknown column both give an empty
    // string, not an error.
    EXPECT_EQ(sheet.cell(2, QStringLiteral("CNPJ")), QString());
    EXPECT_EQ(sheet.cell(0, QStringLiteral("Ausente")), QString());
}

TEST_F(SpreadsheetTest, readsSheetsLargerThanTheMiniStream)
{
    QList<QVariantList> rows{{QStringLiteral("Codigo"), QStringLiteral("Texto")}};
    for (int i = 1; i <= 600; ++i) rows << QVariantList{i, QStringLiteral("linha %1").arg(i)};
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan1"), rows);
    // Guards the premise of the test: a compound file keeps streams below 4096 bytes in its mini
    // stream, and a smaller workbook would pass without using the ordinary sectors.
    ASSERT_GT(book.workbook().size(), 8192);
    const Spreadsheet::Sheet sheet = Spreadsheet::readXls(write(book), QStringLiteral("Plan1"));
    ASSERT_EQ(sheet.rows.size(), 600);
    EXPECT_EQ(sheet.rows[599], (QStringList{"600", "linha 600"}));
}

TEST_F(SpreadsheetTest, refusesWhatItCannotRead)
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan2"), {{QStringLiteral("a")}});
    const QString path = write(book);
    QFile text(dir.filePath(QStringLiteral("texto.xls")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Plain text under an .xls name has to be refused for its content.
    text.write("NomeRazao;cidade\nAna;Serra\n");
    text.close();

    // The reasons are prefixes of the messages. The last case asks for "Plan1$", but the message
    // names the sheet without the "$".
    struct Case {
        QString path, sheet, reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("falta.xls")), QStringLiteral("Plan1"), QStringLiteral("falta.xls: arquivo não encontrado")},
        {text.fileName(), QStringLiteral("Plan1"), QStringLiteral("texto.xls: não é uma planilha")},
        {path, QStringLiteral("Plan1$"), QStringLiteral("book.xls: folha \"Plan1\" não encontrada")},
    };
    for (const Case &c : cases) {
        try {
            Spreadsheet::readXls(c.path, c.sheet);
            // Reached when readXls returns normally, so a silent success counts as a failure.
            ADD_FAILURE() << "read " << c.path.toStdString();
        } catch (const SpreadsheetError &e) {
            EXPECT_TRUE(e.message().startsWith(c.reason)) << e.message().toStdString();
        }
    }
}

TEST_F(SpreadsheetTest, aDamagedWorkbookIsRefusedAndTheProgramGoesOn)
{
    const XlsWriter book = XlsWriter::damageSample();
    const QByteArray good = book.workbook();

    struct Case {
        QString what;
        QByteArray bytes;
        QString reason;
    };
    QList<Case> cases;
    // Eight bytes overwritten: these seeds make the reading library crash.
    for (unsigned seed : {6u, 18u, 24u, 69u, 78u})
        cases << Case{QStringLiteral("seed %1").arg(seed), XlsWriter::damaged(good, seed),
                      QStringLiteral("a planilha está danificada e não pôde ser lida")};
    // The same kind of damage can also surface as another refusal, depending on which bytes it
    // hits.
    cases << Case{QStringLiteral("seed 1"), XlsWriter::damaged(good, 1), QStringLiteral("não é uma planilha")};
    cases << Case{QStringLiteral("seed 9"), XlsWriter::damaged(good, 9), QStringLiteral("folha \"Plan1\" não encontrada")};
    // The cuts run from an empty file to one that lacks just its last byte.
    for (int size : {0, 512, 4096, int(good.size()) / 2, int(good.size()) - 1})
        cases << Case{QStringLiteral("cut at %1").arg(size), good.left(size), QStringLiteral("não é uma planilha")};

    for (const Case &c : cases) {
        QFile file(dir.filePath(QStringLiteral("dados1.xls")));
        // WriteOnly truncates, so a short case keeps no bytes of the longer one written before it
        // under the same name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        try {
            Spreadsheet::readXls(file.fileName(), QStringLiteral("Plan1$"));
            ADD_FAILURE() << "read " << c.what.toStdString();
        } catch (const SpreadsheetError &e) {
            // The part before the first ": " must be the bare file name, without its folder.
            EXPECT_EQ(e.message().section(QStringLiteral(": "), 0, 0), QStringLiteral("dados1.xls")) << c.what.toStdString();
            EXPECT_TRUE(e.message().contains(c.reason)) << c.what.toStdString() << ": " << e.message().toStdString();
        }
    }
    // The sound workbook still reads whole afterwards.
    EXPECT_EQ(Spreadsheet::readXls(write(book), QStringLiteral("Plan1")).rows.size(), 600);
}

TEST_F(SpreadsheetTest, aReaderStreamThatClaimsMoreTextsThanItHoldsIsRefusedAsDamaged)
{
    // What a reader hands back: its mark "TLXS", then records; a list of texts is
    // its count (four bytes) and each text (its byte count, then UTF-16).
    const struct {
        // The raw strings leave the octal escapes for the shell's printf to expand. Counts are
        // big-endian: \377\377\377\360 is 4294967280 and \177\377\377\377 is 2147483647. The
        // second stream is sound up to there, with one column whose two-byte name is "A", so it is
        // the count of the row that has to be caught.
        const char *what, *stream;
    } cases[] = {
        {"first row of four thousand million texts", R"(TLXSC\377\377\377\360)"},
        {"a row of two thousand million texts", R"(TLXSC\0\0\0\1\0\0\0\2\0AR\177\377\377\377\0\0\0\2\0B)"},
    };
    const QString builtReader = Spreadsheet::readerProgram();
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan1"), {{QStringLiteral("A")}});
    const QString path = write(book);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile reader(dir.filePath(QStringLiteral("lying-reader")));
        ASSERT_TRUE(reader.open(QIODevice::WriteOnly | QIODevice::Truncate));
        reader.write(QByteArray("#!/bin/sh\nprintf '") + c.stream + "'\n");
        reader.close();
        // Without the execute permission the script could not be started, and the refusal would be
        // a different one.
        reader.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Spreadsheet::setReader(reader.fileName());
        try {
            Spreadsheet::readXls(path, QStringLiteral("Plan1"));
            ADD_FAILURE() << "read";
        } catch (const SpreadsheetError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("book.xls: a planilha está danificada e não pôde ser lida"));
        }
    }
    Spreadsheet::setReader(builtReader);
}

TEST_F(SpreadsheetTest, aReaderThatHangsOrCannotStartIsGivenUp)
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan1"), {{QStringLiteral("NomeRazao")}, {QStringLiteral("Ana")}});
    const QString path = write(book);
    const QString builtReader = Spreadsheet::readerProgram();

    QFile hanging(dir.filePath(QStringLiteral("hanging-reader")));
    ASSERT_TRUE(hanging.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so ending the started process leaves no sleeping child
    // behind.
    hanging.write("#!/bin/sh\nexec sleep 30\n");
    hanging.close();
    hanging.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const struct {
        QString program, reason;
    } cases[] = {
        {hanging.fileName(), QStringLiteral("book.xls: a leitura da planilha não terminou")},
        {dir.filePath(QStringLiteral("no-reader")), QStringLiteral("book.xls: o leitor de planilhas")},
    };
    for (const auto &c : cases) {
        Spreadsheet::setReader(c.program, 300);
        QElapsedTimer clock;
        clock.start();
        try {
            Spreadsheet::readXls(path, QStringLiteral("Plan1"));
            ADD_FAILURE() << "read with " << c.program.toStdString();
        } catch (const SpreadsheetError &e) {
            EXPECT_TRUE(e.message().startsWith(c.reason)) << e.message().toStdString();
        }
        // Far below the 30 seconds of the script, so giving up is told apart from waiting for it
        // to end.
        EXPECT_LT(clock.elapsed(), 5000);
    }
    Spreadsheet::setReader(builtReader);
    // The same file reads once the built reader is back, so the refusals above came from the
    // programs and not from the workbook.
    EXPECT_EQ(Spreadsheet::readXls(path, QStringLiteral("Plan1")).rows.size(), 1);
}
