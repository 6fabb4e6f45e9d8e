/*
 * Checks what the print menus of the opening form produce: rows staged for the graphic reports,
 * the lines of the ticket and the bytes of the matrix label. The functions in OpeningPrint are fed
 * a row built by hand, while the menus IMPEOS and etix are clicked with an opening form alive in
 * Forms, whose boxes supply the values. The graphic layouts and the graphic label demand a stored
 * order; the ticket, the term, the back page and the matrix label do not.
 */
#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "core/ShopSettings.h"
#include "data/ReportRun.h"
#include "platform/RawPrinterText.h"
#include "platform/ReportPreview.h"
#include "platform/Settings.h"
#include "service/Abreos.h"
#include "service/OpeningPrint.h"
#include "service/OpeningPrintForms.h"
#include "ServiceFixture.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class OpeningPrintTest : public ServiceTest {
protected:
    // The company values all differ, so a joined text such as "Tel: 3333  4444" shows which field
    // went where. The header is read from the database, so this must follow the writes.
    void SetUp() override
    {
        ServiceTest::SetUp();
        CompanyRecord company;
        company.nome = QStringLiteral("LOJA");
        company.fone = QStringLiteral("3333");
        company.cnpj = QStringLiteral("11.222.333/0001-44");
        company.FAX = QStringLiteral("4444");
        company.END = QStringLiteral("RUA A");
        company.BAIRRO = QStringLiteral("CENTRO");
        company.CIDADE = QStringLiteral("SANTOS");
        company.UF = QStringLiteral("SP");
        company.write(db());
        ServiceOrderTexts::save(db(), {QStringLiteral("TEXTO OS"), QStringLiteral("TEXTO ENTREGA")});
        header = ServicePrintHeader::read(db());
        shown.set(QStringLiteral("CODIGO"), QStringLiteral("00007"));
        shown.set(QStringLiteral("O1"), QStringLiteral("ANA"));
        shown.set(QStringLiteral("O2"), QStringLiteral("01/03/2025"));
        shown.set(QStringLiteral("O13"), QStringLiteral("IMPRESSORA"));
        shown.set(QStringLiteral("O15"), QStringLiteral("SN9"));
        shown.set(QStringLiteral("O22"), QStringLiteral("CABO"));
        shown.set(QStringLiteral("T1"), QStringLiteral("X100"));
        shown.set(QStringLiteral("SERVI"), QStringLiteral("LIMPEZA"));
    }
    // The form from Forms::get outlives the test body, so it is unloaded before the fixture it was
    // built on is torn down.
    void TearDown() override
    {
        Forms::unloadAll();
        ServiceTest::TearDown();
    }
    // Returns the first row's value, which is enough while staging leaves one row. The quotes
    // around the column matter: END is an SQL keyword and would not parse as a bare name.
    QString cell(const QString &table, const QString &column)
    {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM %2").arg(column, table)).toString();
    }
    // The opening form showing order 00007, saved or not.
    Abreos *opening(bool saved)
    {
        if (saved) order(QStringLiteral("00007"), QStringLiteral("ANA"));
        // The form has to come from Forms and not from a local variable, because the menus are
        // built without being passed one. The caller does not own the pointer; TearDown unloads
        // it.
        Abreos *form = Forms::get<Abreos>();
        form->CODIGO->setText(QStringLiteral("00007"));
        form->O1->setCurrentText(QStringLiteral("ANA"));
        form->O2->setText(QStringLiteral("01/03/2025"));
        form->O15->setText(QStringLiteral("SN9"));
        form->O13->setCurrentText(QStringLiteral("IMPRESSORA"));
        form->Text1->setText(QStringLiteral("X100"));
        return form;
    }
    ServicePrintHeader header;
    ServiceOrderRow shown;
};

TEST_F(OpeningPrintTest, EachLayoutStagesTheOrderWithItsOwnColumns)
{
    using OpeningPrint::Layout;
    // model and text name the columns in which the row's T1 and the order text are expected, since
    // these differ between the two tables.
    struct Case {
        Layout layout;
        const char *table, *model, *text, *servi;
    };
    // Receipt has a table of its own; the other four share IMPEOS2_IMPEOS2. The row holds LIMPEZA
    // in SERVI, but of those four just Model3 passes it on and the rest leave servi empty. The
    // empty servi of Receipt is not compared, because that check runs for the shared table alone.
    const Case cases[] = {{Layout::Receipt, "IMPEOS_IMPEOS", "T1", "XX", ""},
                          {Layout::Model1, "IMPEOS2_IMPEOS2", "XT1", "A1", ""},
                          {Layout::Model2, "IMPEOS2_IMPEOS2", "XT1", "A1", ""},
                          {Layout::Visit, "IMPEOS2_IMPEOS2", "XT1", "A1", ""},
                          {Layout::Model3, "IMPEOS2_IMPEOS2", "XT1", "A1", "LIMPEZA"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.model);
        const QString table = QLatin1String(c.table);
        OpeningPrint::stage(db(), c.layout, shown, header, QStringLiteral("10:30:00"));
        OpeningPrint::stage(db(), c.layout, shown, header, QStringLiteral("10:30:00"));
        EXPECT_EQ(count(table), 1);  // each print replaces the rows of the last
        EXPECT_EQ(OpeningPrint::info(c.layout).table, table);
        EXPECT_NO_THROW(ReportTemplate::load(OpeningPrint::info(c.layout).templateName));
        EXPECT_EQ(cell(table, QStringLiteral("CODIGO")), QStringLiteral("00007"));
        EXPECT_EQ(cell(table, QStringLiteral("FONE")), QStringLiteral("Tel: 3333  4444"));
        EXPECT_EQ(cell(table, QStringLiteral("END")), QStringLiteral("RUA A     CENTRO"));
        EXPECT_EQ(cell(table, QStringLiteral("CIDADE")), QStringLiteral("CNPJ: 11.222.333/0001-44   Cidade: SANTOS    UF.: SP"));
        EXPECT_EQ(cell(table, QStringLiteral("O23")), QStringLiteral("10:30:00"));
        EXPECT_EQ(cell(table, QLatin1String(c.model)), QStringLiteral("X100"));
        EXPECT_EQ(cell(table, QLatin1String(c.text)), QStringLiteral("TEXTO OS"));
        if (table == QLatin1String("IMPEOS2_IMPEOS2")) {
            EXPECT_EQ(cell(table, QStringLiteral("A2")), QStringLiteral("TEXTO ENTREGA"));
            EXPECT_EQ(cell(table, QStringLiteral("servi")), QLatin1String(c.servi));
        }
    }
}

TEST_F(OpeningPrintTest, TicketHasTwoCopiesAndEndsWithTheCutCommand)
{
    const QList<OpeningPrint::TicketLine> lines = OpeningPrint::ticket(shown, header);
    QStringList texts;
    for (const auto &line : lines) texts << line.text;
    // One line per copy gives the count of 2 here and in the checks that follow.
    EXPECT_EQ(texts.count(QStringLiteral("     NUMERO: 00007")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Data: 01/03/2025")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Modelo: X100")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Observacoes: ")), 2);
    EXPECT_LT(texts.indexOf(QStringLiteral("Via cliente")), texts.indexOf(QStringLiteral("Via empresa")));
    // The cut command has to be the last line, or the paper would be cut before the rest of the
    // text is printed.
    EXPECT_EQ(texts.last(), QStringLiteral("\x1b\x69"));
    // The number lines are set in size 14 and the others, the cut command included, in size 10.
    for (const auto &line : lines) EXPECT_EQ(line.size, line.text.contains(QStringLiteral("NUMERO")) ? 14 : 10);
}

TEST_F(OpeningPrintTest, GraphicLayoutsNeedASavedOrderButPrintTheScreenValues)
{
    Abreos *form = opening(false);
    // The menu is built after the opening form because it takes over its date, as A3 shows.
    IMPEOS menu;
    EXPECT_EQ(Abreos::dateText(menu.A3), QStringLiteral("01/03/2025"));
    dialogs->answer(Dialogs::Answer::Ok);
    menu.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Ordem de Serviço não localizada."));
    // The refusal must come before staging, so the table is still empty.
    EXPECT_EQ(count(QStringLiteral("IMPEOS2_IMPEOS2")), 0);

    order(QStringLiteral("00007"), QStringLiteral("ANA"));
    form->O1->setCurrentText(QStringLiteral("ANA MARIA"));  // changed after the save
    dialogs->answer(Dialogs::Answer::No);                   // to the printer
    menu.Command5->click();
    // The stored order decides whether printing may go ahead, but the printed values come from the
    // screen: ANA MARIA and not the saved ANA.
    EXPECT_EQ(cell(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("O1")), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(printer->jobs.size(), 1);
}

TEST_F(OpeningPrintTest, TicketTermAndBackPageNeedNoSavedOrder)
{
    opening(false);
    IMPEOS menu;
    // For the ticket No means not printing and Yes sends the job, unlike the graphic layout above,
    // where No chooses the printer.
    dialogs->answer(Dialogs::Answer::No);
    menu.Command1->click();
    EXPECT_TRUE(printer->jobs.isEmpty());
    dialogs->answer(Dialogs::Answer::Yes);
    menu.Command1->click();
    EXPECT_EQ(printer->jobs.size(), 1);

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&menu, &f1);
    EXPECT_EQ(cell(QStringLiteral("IMPEOS_IMPEOS"), QStringLiteral("O15")), QStringLiteral("SN9"));
    EXPECT_EQ(cell(QStringLiteral("IMPEOS_IMPEOS"), QStringLiteral("NOME")), QString());  // no company columns
    // An ASSERT is needed here, as last() on an empty list is not allowed.
    ASSERT_FALSE(shell->calls.isEmpty());
    EXPECT_EQ(shell->calls.last().what, QStringLiteral("file"));
    EXPECT_TRUE(shell->calls.last().target.endsWith(QStringLiteral("TERMO.doc")));

    bool previewed = false;
    // The preview runs modally inside the click, so it can be looked at just from this callback.
    // The cast gives null for another kind of dialog, and the flag then stays false.
    onModal([&](QDialog &d) { previewed = qobject_cast<ReportPreview *>(&d) != nullptr; });
    menu.Command3->click();
    EXPECT_TRUE(previewed);
}

TEST_F(OpeningPrintTest, GraphicLabelChecksTheSavedOrderAndTheSerial)
{
    Abreos *form = opening(false);
    etix label;
    dialogs->answer(Dialogs::Answer::Ok);
    label.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro inclua a Ordem de Serviço para depois imprimir a etiqueta."));

    order(QStringLiteral("00007"), QStringLiteral("ANA"), ServiceOrders::Open, QStringLiteral("OLD"));
    dialogs->answer(Dialogs::Answer::No);
    label.Command1->click();  // nothing printed, the form stays

    form->O15->clear();
    // Two boxes are expected: the question, then the message asking for the serial. The empty
    // serial is refused after the Yes, so both answers have to be queued.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    label.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o número de série do mesmo."));

    // NEW still differs from the stored OLD, and the label is previewed all the same: the order
    // has to exist, but its serial need not match.
    form->O15->setText(QStringLiteral("NEW"));
    bool previewed = false;
    onModal([&](QDialog &d) { previewed = qobject_cast<ReportPreview *>(&d) != nullptr; });
    dialogs->answer(Dialogs::Answer::Yes);
    label.Command1->click();
    EXPECT_TRUE(previewed);
}

TEST_F(OpeningPrintTest, MatrixLabelPrintsTheScreenValuesOfAnUnsavedOrder)
{
    // Four values each follow the bytes 1b 0f, and two lines with a single space close the label.
    // The literals are split after \x0f because a hex escape takes in the digits that follow, so
    // "\x0f00007" would be read as one number.
    EXPECT_EQ(OpeningPrint::label(shown).bytes(),
              QByteArray("\x1b\x0f" "00007\r\n\x1b\x0f" "SN9\r\n\x1b\x0f" "IMPRESSORA\r\n\x1b\x0f" "ANA\r\n \r\n \r\n"));
    opening(false);
    const QString port = folder() + QStringLiteral("/port.txt");
    // The port setting is pointed at a file in the test folder, so the bytes meant for the printer
    // can be read back.
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    etix label;
    dialogs->answer(Dialogs::Answer::Yes);
    label.Command2->click();
    QFile written(port);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\x1b\x0f" "00007\r\n"));
}

} // namespace
