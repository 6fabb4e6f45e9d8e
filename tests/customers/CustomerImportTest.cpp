#include "CustomersFixture.h"
#include "customers/CustomerImport.h"
#include "customers/importa2.h"
#include "support/TestServer.h"
#include "support/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QVariantList kHeader{"NomeRazao", "NomeFantasia", "Telefone1", "Telefone2", "Endereco", "numero", "bairro",
                           "cidade",    "uf",           "cep",       "CNPJ",      "CPF",      "email",  "observacoes"};
} // namespace

class CustomerImportTest : public CustomersTest {
protected:
    void workbook(const QList<QVariantList> &rows, const QString &sheet = QStringLiteral("Plan1"),
                  const QString &name = QStringLiteral("dados1.xls"))
    {
        XlsWriter book;
        book.addSheet(sheet, rows);
        ASSERT_TRUE(book.save(QDir(folder()).filePath(name)));
    }
    // The stored customer, column -> text, "<null>" for NULL.
    QString stored(const QString &code, const QString &column)
    {
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Cada_CADA\" WHERE \"CODIGO\" = ?"), {code});
        if (rs.eof()) return QStringLiteral("<no customer>");
        return rs.isNull(column) ? QStringLiteral("<null>") : rs.text(column);
    }
    QStringList codesAndNames()
    {
        QStringList list;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Cada_CADA\" ORDER BY \"CODIGO\""));
        for (; !rs.eof(); rs.moveNext()) list << rs.text("CODIGO") + QLatin1Char(' ') + rs.text("A1");
        return list;
    }
};

TEST_F(CustomerImportTest, laysTheCnpjOutAtFixedPositions)
{
    const struct {
        QString cell, stored;
    } cases[] = {
        {"12345678000195", "12345678/0001-95"},
        {"1234567000195", "12345670/0019-5"},       // a number cell lost its leading zero
        {"11.222.333/0001-81", "11.222.3/33/0-00"},  // already formatted: cut all the same
        {"", "/-"},
        {"123", "123/-"},
    };
    for (const auto &c : cases) EXPECT_EQ(CustomerImport::cnpjLayout(c.cell), c.stored) << c.cell.toStdString();
}

TEST_F(CustomerImportTest, everyNamedRowBecomesACustomerUnderTheNextCode)
{
    customer("00007", "Já cadastrado");
    workbook({kHeader,
              {"Ana Souza", "Aninha", "3333-1111", 33332222, "Rua A", 120, "Centro", "Vitória", "ES", "29000-000",
               "12345678000195", "12345678909", "ana@x.com", "boa cliente"},
              {QVariant(), "sem nome"},
              {"Já cadastrado", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant(), 1234567000195.0},
              {"  Caio  ", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant(), "", "", QDate(2024, 2, 29)}});
    const CustomerImport::Result result = CustomerImport::importRows(db(), CustomerImport::readSheet());
    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(codesAndNames(), (QStringList{"00007 Já cadastrado", "00008 Ana Souza", "00009 Já cadastrado", "00010   Caio  "}));

    const struct {
        const char *column, *text;
    } ana[] = {
        {"A2", "Aninha"}, {"A3", "15/03/2025"}, {"A4", "3333-1111"}, {"A5", "33332222"}, {"A9", "Rua A"},
        {"A10", "120"}, {"A11", "Centro"}, {"A12", "Vitória"}, {"A13", "ES"}, {"A14", "29000-000"},
        {"A15", "ana@x.com"}, {"A23", "12345678/0001-95"}, {"A24", "12345678909"}, {"A26", "CLIENTE"},
        {"A36", "boa cliente"}, {"A6", "<null>"}, {"A8", "<null>"}, {"A18", "<null>"}, {"A34", "<null>"},
        {"NOME", "<null>"}, {"A42", "<null>"},
    };
    for (const auto &c : ana) EXPECT_EQ(stored("00008", QLatin1String(c.column)), QString::fromUtf8(c.text)) << c.column;
    EXPECT_EQ(stored("00009", "A23"), QStringLiteral("12345670/0019-5"));
    EXPECT_EQ(stored("00009", "A2"), QString());  // an empty cell gives an empty text
    EXPECT_EQ(stored("00010", "A23"), QStringLiteral("/-"));
    EXPECT_EQ(stored("00010", "A15"), QStringLiteral("29/02/2024"));  // a date cell as its text
}

TEST_F(CustomerImportTest, aColumnTheSheetLacksLeavesItsCustomerColumnEmpty)
{
    workbook({{"NomeRazao", "cidade", "Outra"}, {"Ana", "Serra", "x"}});
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 1);
    EXPECT_EQ(stored("00001", "A12"), QStringLiteral("Serra"));
    for (const char *column : {"A2", "A4", "A23", "A24", "A15", "A36"})
        EXPECT_EQ(stored("00001", QLatin1String(column)), QStringLiteral("<null>")) << column;

    // Without the name column no row has a name: nothing is added.
    workbook({{"Nome", "cidade"}, {"Bia", "Serra"}});
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 0);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
}

TEST_F(CustomerImportTest, aRowTheDatabaseRefusesIsSkippedAndCounted)
{
    workbook({{"NomeRazao"}, {"Ana"}, {"RECUSADO"}, {"Bia"}});
    if (TestServer::active())
        db().execute(QStringLiteral("ALTER TABLE \"Cada_CADA\" ADD CONSTRAINT refuse CHECK (\"A1\" <> 'RECUSADO')"));
    else
        db().execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON \"Cada_CADA\" "
                                    "WHEN NEW.\"A1\" = 'RECUSADO' BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    const CustomerImport::Result result = CustomerImport::importRows(db(), CustomerImport::readSheet());
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(codesAndNames(), (QStringList{"00001 Ana", "00002 Bia"}));
    EXPECT_EQ(CustomerImport::message(result),
              QStringLiteral("Importação realizada.\n\nClientes importados: 2\nLinhas não gravadas: 1"));
}

TEST_F(CustomerImportTest, theWindowShowsTheSheetAndImportsItOnEveryPress)
{
    workbook({kHeader, {"Ana", "Aninha"}, {"Bia", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                            QVariant(), QVariant(), QVariant(), QVariant(), "11222333000181"}});
    importa2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Importação de dados para clientes"));
    ASSERT_EQ(form.DBGrid1->columnCount(), 14);
    EXPECT_EQ(form.DBGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("Nome - Razão Social"));
    EXPECT_EQ(form.DBGrid1->horizontalHeaderItem(13)->text(), QStringLiteral("observacoes"));
    ASSERT_EQ(form.DBGrid1->rowCount(), 2);
    EXPECT_EQ(form.DBGrid1->item(0, 1)->text(), QStringLiteral("Aninha"));
    EXPECT_EQ(form.DBGrid1->item(1, 10)->text(), QStringLiteral("11222333000181"));

    // Saved to the workbook after the window opened: the import takes it.
    workbook({kHeader, {"Ana"}, {"Bia"}, {"Caio"}});
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Importação realizada.\n\nClientes importados: 3"));
    EXPECT_EQ(form.DBGrid1->rowCount(), 3);
    EXPECT_EQ(form.CD->text(), QStringLiteral("00003"));
    EXPECT_EQ(form.CN->text(), QStringLiteral("/-"));
    EXPECT_FALSE(form.CN->isVisibleTo(&form));

    // Pressed again, the same rows are added again.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(codesAndNames(), (QStringList{"00001 Ana", "00002 Bia", "00003 Caio", "00004 Ana", "00005 Bia", "00006 Caio"}));
}

TEST_F(CustomerImportTest, aWorkbookThatCannotBeOpenedImportsNothing)
{
    struct Case {
        const char *what;
        std::function<void()> prepare;
    } cases[] = {
        {"no workbook", [] {}},
        {"no sheet Plan1", [this] { workbook({{"NomeRazao"}, {"Ana"}}, QStringLiteral("Planilha1")); }},
    };
    for (const Case &c : cases) {
        c.prepare();
        importa2 form;
        EXPECT_EQ(form.DBGrid1->rowCount(), 0) << c.what;
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command1->click();
        ASSERT_EQ(dialogs->messages().size(), 1) << c.what;
        EXPECT_TRUE(dialogs->lastMessage().startsWith(
            QStringLiteral("Não foi possível abrir a planilha dados1.xls (folha Plan1). Nenhum cliente foi importado.")))
            << c.what;
        EXPECT_EQ(form.CD->text(), QStringLiteral("0"));
        EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0) << c.what;
    }

    // The workbook is found whatever the case of its name.
    QFile::remove(QDir(folder()).filePath(QStringLiteral("dados1.xls")));
    workbook({{"NomeRazao"}, {"Ana"}}, QStringLiteral("plan1"), QStringLiteral("DADOS1.XLS"));
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 1);
}
