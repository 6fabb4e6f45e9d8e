#include "platform/Spreadsheet.h"
#include "support/XlsWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SpreadsheetTest : public ::testing::Test {
protected:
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
    book.addSheet(QStringLiteral("Outra"), {{QStringLiteral("x")}, {QStringLiteral("não é esta")}});
    book.addSheet(QStringLiteral("Plan1"),
                  {{QStringLiteral("Nome"), QStringLiteral("CNPJ"), QStringLiteral("Valor"), QStringLiteral("Data")},
                   {QStringLiteral("José Ção"), 12345678000195.0, 2.5, QDate(2024, 2, 29)},
                   {QVariant(), QStringLiteral("01234567000195"), 7, QVariant()},
                   {QStringLiteral("último")}});
    const Spreadsheet::Sheet sheet = Spreadsheet::readXls(write(book), QStringLiteral("plan1$"));
    EXPECT_EQ(sheet.columns, (QStringList{"Nome", "CNPJ", "Valor", "Data"}));
    ASSERT_EQ(sheet.rows.size(), 3);
    EXPECT_EQ(sheet.rows[0], (QStringList{"José Ção", "12345678000195", "2,5", "29/02/2024"}));
    EXPECT_EQ(sheet.rows[1], (QStringList{"", "01234567000195", "7", ""}));
    EXPECT_EQ(sheet.cell(2, QStringLiteral("NOME")), QStringLiteral("último"));
    EXPECT_EQ(sheet.cell(2, QStringLiteral("CNPJ")), QString());
    EXPECT_EQ(sheet.cell(0, QStringLiteral("Ausente")), QString());
}

TEST_F(SpreadsheetTest, readsSheetsLargerThanTheMiniStream)
{
    QList<QVariantList> rows{{QStringLiteral("Codigo"), QStringLiteral("Texto")}};
    for (int i = 1; i <= 600; ++i) rows << QVariantList{i, QStringLiteral("linha %1").arg(i)};
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan1"), rows);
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
    text.write("NomeRazao;cidade\nAna;Serra\n");
    text.close();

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
            ADD_FAILURE() << "read " << c.path.toStdString();
        } catch (const SpreadsheetError &e) {
            EXPECT_TRUE(e.message().startsWith(c.reason)) << e.message().toStdString();
        }
    }
}
