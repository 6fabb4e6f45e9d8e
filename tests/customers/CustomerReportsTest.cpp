/*
 * Drives the customer reports at two levels. Some tests call CustomerReports::stage directly and
 * compare the rows it leaves in the Rela_Rela table; others click through the windows, from the
 * reports window to a print job or a preview. For the list outputs, the chosen option and the
 * values on the customer form select the customers, who are staged as rows and then laid out on
 * pages. Message boxes take answers queued in advance, so a test queues them before the click that
 * needs them.
 */
#include "CustomersFixture.h"
#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "customers/Cadastro.h"
#include "customers/CustomerReports.h"
#include "customers/IMPE.h"
#include "customers/NAS.h"
#include "platform/Cp1252.h"
#include "platform/ReportPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using CustomerReports::Option;

namespace {
using Row = QMap<QString, QString>;

const QString kQuestion = QStringLiteral("Deseja visualizar a impressão?");
const QString kLabelNotice = QStringLiteral("A impressão de etiquetas é para impressora Laser ou Jato de Tinta. "
                                            "Recomenda-se Etiquetas Pimaco - Cód.6280 - 30(Etiquetas p/ folha).");

// Walks the pages and their items in order, so the texts come out in the order they stand in the
// page model.
QStringList texts(const PageModel &model, const QString &source)
{
    QStringList found;
    for (const Page &page : model.pages)
        for (const PageItem &item : page.items)
            if (item.source == source) found << item.text;
    return found;
}
} // namespace

class CustomerReportsTest : public CustomersTest {
protected:
    // Ana has something in every column the reports read.
    void ana()
    {
        customer("00001", "Ana",
                 {{"A2", "Aninha"}, {"A4", "3333-1111"}, {"A8", "Carlos"}, {"A9", "Rua A, 1"}, {"A10", "ap 2"},
                  {"A11", "Centro"}, {"A12", "Vitória"}, {"A13", "ES"}, {"A14", "29000-000"}, {"A15", "ana@x.com"},
                  {"A18", "JOÃO"}, {"A22", "NORTE"}, {"A23", "11222333/0001-81"}, {"A26", "CLIENTE"},
                  {"A36", "boa pagadora"}, {"DR", "20/03/2025"}, {"NOME", "LOJA"}});
    }

    // The staged rows, each as its columns that are not NULL.
    QList<Row> staged()
    {
        // Ordering by rowid gives the order of staging. Leaving NULL columns out lets one Row
        // comparison check both the values and which columns stayed NULL; an empty string keeps
        // its key.
        QList<Row> rows;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Rela_Rela\" ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            Row row;
            for (int c = 0; c < rs.columnCount(); ++c)
                if (!rs.isNull(rs.columnName(c))) row.insert(rs.columnName(c), rs.text(c));
            rows << row;
        }
        return rows;
    }
    QStringList stagedNames()
    {
        QStringList names;
        for (const Row &row : staged()) names << row.value("NOME");
        return names;
    }

    int stage(Option option, const CustomerReports::FormChoice &choice = {})
    {
        // Rows of an earlier case are removed first, so what staged() returns can only come from
        // this call. An omitted choice stands for a form with nothing filled in.
        db().execute(QStringLiteral("DELETE FROM \"Rela_Rela\""));
        return CustomerReports::stage(option, choice, {}, db());
    }

    // The customer form, open, and the reports window opened from its print button.
    Cadastro *customerForm()
    {
        Cadastro *form = Forms::get<Cadastro>();
        form->show();
        return form;
    }
    IMPE *openReports(Cadastro *form)
    {
        form->Command1->click();
        IMPE *reports = Forms::find<IMPE>();
        EXPECT_TRUE(reports && reports->isVisible());
        return reports;
    }
    // The enum value doubles as the index into the radio buttons, which counts from zero while
    // their names count from one: index 2 is Option3.
    void choose(IMPE *reports, Option option) { reports->Option[int(option)]->setChecked(true); }
};

TEST_F(CustomerReportsTest, eachOutputFillsItsColumns)
{
    ana();
    // The values stand for salesperson, city, region, classification, return date and code, in
    // that order. Each equals what ana() stored, so Ana passes whichever filter an option uses.
    const CustomerReports::FormChoice choice{"JOÃO", "Vitória", "NORTE", "CLIENTE", "20/03/2025", "00001"};
    const Row summary{{"NOME", "Ana"}, {"FONE", "3333-1111"}, {"CIDADE", "Vitória"}, {"EMPRESA", "LOJA"}};
    // Copies the base row and lays the extra columns over it; a key found in both takes the new
    // value, as RUA does for the single address.
    auto with = [](Row row, const Row &more) {
        for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
        return row;
    };
    const Row visit = with(summary, {{"APELIDO", "Aninha"}, {"DR", "20/03/2025"}, {"RUA", "Rua A, 1 ap 2"},
                                     {"BAIRRO", "Centro"}, {"T", "VENDEDOR: "}});
    // Two blanks separate the joined parts of a label. The single address has just one between
    // street and complement, which is why its case replaces RUA.
    const Row label{{"NOME", "Ana"}, {"RUA", "Rua A, 1  ap 2  Centro"}, {"CIDADE", "Vitória  ES"}, {"CEP", "29000-000"}};
    const Row cnpj{{"APELIDO", "11222333/0001-81"}};

    // The staging columns change meaning with the output: APELIDO holds the nickname, the contact
    // or the CNPJ, and T is a caption in some outputs but the CNPJ in GeneralList2. Each expected
    // row is complete, so an extra column fails too.
    const struct {
        Option option;
        Row row;
    } cases[] = {
        {Option::GeneralList, with(summary, {{"APELIDO", "Aninha"}})},
        {Option::GeneralList2, with(summary, {{"APELIDO", "Carlos"}, {"TIPO", "Centro"}, {"T", "11222333/0001-81"},
                                              {"RUA", "Rua A, 1 ap 2"}})},
        {Option::ListBySalesperson,
         with(with(summary, cnpj), {{"TIPO", "JOÃO"}, {"RUA", "boa pagadora"}, {"T", "VENDEDOR: "}})},
        {Option::ListByCity, with(with(summary, cnpj), {{"TIPO", "Vitória"}, {"T", "CIDADE: "}})},
        {Option::VisitsBySalesperson, with(visit, {{"TIPO", "JOÃO"}})},
        {Option::VisitsByReturnDate, with(visit, {{"TIPO", "POR DATA DE RETORNO"}})},
        {Option::ListByRegion, with(with(summary, cnpj), {{"TIPO", "NORTE"}, {"T", "TIPO/REGIÃO: "}})},
        {Option::ListByClassification, with(with(summary, cnpj), {{"TIPO", "CLIENTE"}, {"T", "CLASSIFICAÇÃO: "}})},
        {Option::EmailsByClassification,
         {{"NOME", "Ana"}, {"APELIDO", "Aninha"}, {"TIPO", "ana@x.com"}, {"T", "CLASSIFICAÇÃO: "}}},
        {Option::AddressesBySalesperson, with(label, {{"APELIDO", "A/C.: Carlos"}})},
        {Option::SingleAddress, with(label, {{"RUA", "Rua A, 1 ap 2  Centro"}})},
        {Option::AddressesByClassification, label},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(stage(c.option, choice), 1) << CustomerReports::caption(c.option).toStdString();
        EXPECT_EQ(staged(), QList<Row>{c.row}) << CustomerReports::caption(c.option).toStdString();
    }

    // A column joined with "+" keeps its blank when the other part is NULL.
    customer("00002", "Bia", {{"A9", "Rua B"}, {"A11", ""}});
    // Bia has a street but no complement, so her RUA ends in the joining blank. She is the last
    // row because staging follows the codes.
    stage(Option::GeneralList2);
    EXPECT_EQ(staged().last().value("RUA"), QStringLiteral("Rua B "));
    EXPECT_EQ(staged().last().value("APELIDO"), QString());
    EXPECT_FALSE(staged().last().contains("APELIDO"));  // a NULL contact stays NULL
}

TEST_F(CustomerReportsTest, filtersCompareTheFormsValueExactlyInCodeOrder)
{
    // Code 00010 goes in before 00003, so the expected Ana, Bia, Davi, Caio can only come from
    // sorting by code.
    customer("00001", "Ana", {{"A18", "JOÃO"}, {"A12", "Vitória"}, {"A26", "CLIENTE"}, {"DR", "20/03/2025"}});
    customer("00002", "Bia", {{"A18", "joão"}, {"A26", "cliente"}});
    customer("00010", "Caio", {{"A18", "JOÃO"}, {"DR", "21/03/2025"}});
    customer("00003", "Davi", {{"A26", "CLIENTE"}});  // no salesperson

    // Text must match whole and in the same letter case: JOÃ finds nobody, vitória misses Vitória,
    // and 10 is not 00010. Dates are more lenient in form: 21032025 finds the customer stored with
    // 21/03/2025, while a blank mask, a day that does not exist or no date selects nobody.
    const struct {
        Option option;
        CustomerReports::FormChoice choice;
        QStringList names;
    } cases[] = {
        {Option::GeneralList, {}, {"Ana", "Bia", "Davi", "Caio"}},
        {Option::ListBySalesperson, {.salesperson = "JOÃO"}, {"Ana", "Caio"}},
        {Option::VisitsBySalesperson, {.salesperson = "joão"}, {"Bia"}},
        {Option::AddressesBySalesperson, {.salesperson = "JOÃ"}, {}},
        {Option::ListByCity, {.city = "Vitória"}, {"Ana"}},
        {Option::ListByCity, {.city = "vitória"}, {}},
        {Option::ListByClassification, {.classification = "CLIENTE"}, {"Ana", "Davi"}},
        {Option::SingleAddress, {.code = "00010"}, {"Caio"}},
        {Option::SingleAddress, {.code = "10"}, {}},
        // The return date is the form's, typed either way.
        {Option::VisitsByReturnDate, {.returnDate = "21/03/2025"}, {"Caio"}},
        {Option::VisitsByReturnDate, {.returnDate = "20/03/2025"}, {"Ana"}},
        {Option::VisitsByReturnDate, {.returnDate = "21032025"}, {"Caio"}},
        {Option::VisitsByReturnDate, {.returnDate = "  /  /    "}, {}},
        {Option::VisitsByReturnDate, {.returnDate = "31/02/2025"}, {}},
        {Option::VisitsByReturnDate, {}, {}},
    };
    for (const auto &c : cases) {
        stage(c.option, c.choice);
        EXPECT_EQ(stagedNames(), c.names) << CustomerReports::caption(c.option).toStdString();
    }
}

TEST_F(CustomerReportsTest, withNoOptionImprimeEmptiesTheListsAndTheTopButtonAsks)
{
    ana();
    Forms::get<Cadastro>();
    IMPE *reports = Forms::get<IMPE>();
    // A row is staged by hand so that there is something to lose: IMPRIMIR asks for an option and
    // leaves the row there, while Imprime says nothing, empties the table and prints nothing.
    CustomerReports::stage(Option::GeneralList, {}, {}, db());

    dialogs->answer(Dialogs::Answer::Ok);
    reports->IMPRIMIR->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Selecione a opção, antes de imprimir."});
    EXPECT_EQ(staged().size(), 1);

    reports->Imprime->click();
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(staged().isEmpty());
    EXPECT_TRUE(printer->jobs.isEmpty());
}

TEST_F(CustomerReportsTest, aListPrintsWhatTheCustomerFormShowsAtPrintTime)
{
    Session::current().companyName = QStringLiteral("INFORMÁTICA MODELO");
    // Codes and names run in opposite order: Zeca has the lower code yet must print after Ana, so
    // the printed list is sorted by name.
    customer("00001", "Zeca", {{"A18", "JOÃO"}});
    customer("00002", "Ana", {{"A18", "JOÃO"}});
    customer("00003", "Bia", {{"A18", "MARIA"}});
    Cadastro *form = customerForm();
    IMPE *reports = openReports(form);
    EXPECT_EQ(reports->windowTitle(), QStringLiteral("Clientes -> Relatórios"));
    EXPECT_TRUE(form->isVisible());  // the customer form stays open behind
    for (QRadioButton *option : reports->Option) EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(reports->Option[2]->objectName(), QStringLiteral("Option3"));
    EXPECT_EQ(reports->Option[2]->text(), QStringLiteral("> LISTA RESUMIDA POR VENDEDOR."));

    // Chosen on the customer form after the reports window opened.
    form->A18->setEditText(QStringLiteral("JOÃO"));
    choose(reports, Option::ListBySalesperson);
    // No sends the job straight to the printer; Yes, further down, opens the preview instead.
    dialogs->answer(Dialogs::Answer::No);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->messages(), QStringList{kQuestion});
    ASSERT_EQ(printer->jobs.size(), 1);
    // The company name leads because the title item carries the source NOME too.
    EXPECT_EQ(texts(printer->jobs[0], "NOME"), (QStringList{"INFORMÁTICA MODELO", "Ana", "Zeca"}));
    EXPECT_TRUE(printer->jobs[0].pages[0].texts().contains(QStringLiteral("VENDEDOR: JOÃO")));

    // "> &IMPRIMIR" prints the same; Yes previews.
    form->A18->setEditText(QStringLiteral("MARIA"));
    PageModel previewed;
    // The handler is set before the click because the modal preview blocks until it closes. It
    // copies the pages out while the dialog is still open.
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    dialogs->answer(Dialogs::Answer::Yes);
    reports->IMPRIMIR->click();
    EXPECT_EQ(texts(previewed, "NOME"), (QStringList{"INFORMÁTICA MODELO", "Bia"}));
    EXPECT_EQ(printer->jobs.size(), 1);
}

TEST_F(CustomerReportsTest, anOutputWithoutItsValueStopsWithItsMessage)
{
    // Ana is stored but never loaded into the form, so the values are missing on the form, not in
    // the table.
    ana();
    Cadastro *form = customerForm();
    IMPE *reports = openReports(form);
    const struct {
        Option option;
        QStringList messages;
    } cases[] = {
        // The label outputs show the label-stock notice first, then the option's message.
        {Option::AddressesBySalesperson,
         {kLabelNotice, "Para imprimir Endereço(s) por Vendedor, selecione o nome do vendedor no cadastro, antes da "
                        "impressão."}},
        {Option::AddressesByClassification,
         {kLabelNotice, "Para imprimir Endereço(s) por Classificação, selecione a Classificação no cadastro, antes "
                        "da impressão."}},
        {Option::SingleAddress,
         {"Para imprimir Endereço Individual, selecione o cliente no cadastro, antes da impressão."}},
        {Option::ListByCity, {"Para imprimir por Cidade, digite a cidade no cadastro, antes da impressão."}},
        {Option::ListByRegion, {"Para imprimir por Tipo/Região, selecione o mesmo no cadastro, antes da impressão."}},
        {Option::EmailsByClassification,
         {"Para imprimir por Classificação, selecione a mesma no cadastro, antes da impressão."}},
        {Option::VisitsByReturnDate,
         {"Para imprimir por Data de Retorno, digite a data no campo Data de Retorno no cadastro, antes da "
          "impressão."}},
    };
    for (const auto &c : cases) {
        dialogs->clear();
        // One Ok is queued for each expected message, so the label outputs get two.
        for (int i = 0; i < c.messages.size(); ++i) dialogs->answer(Dialogs::Answer::Ok);
        choose(reports, c.option);
        reports->Imprime->click();
        EXPECT_EQ(dialogs->messages(), c.messages) << CustomerReports::caption(c.option).toStdString();
        EXPECT_TRUE(staged().isEmpty());
    }
    EXPECT_TRUE(printer->jobs.isEmpty());
}

TEST_F(CustomerReportsTest, theVisitListByReturnDateReadsTheFormsDateAtPrintTime)
{
    customer("00001", "Ana", {{"DR", "20/03/2025"}});
    customer("00002", "Caio", {{"DR", "21/03/2025"}});
    Cadastro *form = customerForm();
    // Ana's record fills the form, then the date is changed once the reports window is open. Only
    // Caio has 21/03/2025, so finding him shows that the form is read at the click, not the stored
    // date or an earlier copy.
    form->fillCustomer(*CustomerRecord::byCode(db(), QStringLiteral("00001")), FillScope::AllColumns);
    ASSERT_EQ(form->DR->text(), QStringLiteral("20/03/2025"));
    IMPE *reports = openReports(form);
    form->DR->setText(QStringLiteral("21/03/2025"));
    choose(reports, Option::VisitsByReturnDate);
    dialogs->answer(Dialogs::Answer::No);
    reports->Imprime->click();
    ASSERT_EQ(staged().size(), 1);
    EXPECT_EQ(staged()[0].value("NOME"), QStringLiteral("Caio"));
    EXPECT_EQ(staged()[0].value("TIPO"), QStringLiteral("POR DATA DE RETORNO"));
    EXPECT_EQ(printer->jobs.size(), 1);

    // Emptied on the customer form: the check looks there, so nothing prints.
    form->DR->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(printer->jobs.size(), 1);
    // Caio's row from the previous print is gone too: a refused run also empties the table.
    EXPECT_TRUE(staged().isEmpty());

    // With the customer form closed the date counts as empty, whatever was copied.
    form->DR->setText(QStringLiteral("21/03/2025"));
    form->close();
    // Sending the deferred-delete events destroys the closed form now, without waiting for an
    // event loop, so that find returns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Forms::find<Cadastro>(), nullptr);
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Para imprimir por Data de Retorno, digite a data no campo Data de "
                                               "Retorno no cadastro, antes da impressão."});
    EXPECT_TRUE(staged().isEmpty());
    EXPECT_EQ(printer->jobs.size(), 1);
}

TEST_F(CustomerReportsTest, senderLabelsAreThirtyCopiesOfTheShopsAddress)
{
    const QString notice = QStringLiteral(
        "A impressão de etiquetas é para impressora Laser ou Jato de Tinta. Recomenda-se Etiquetas Pimaco - "
        "Cód.6280 - 30(Etiquetas p/ folha), para alterar o endereço do Remetente mude no cadastro da empresa.");
    Session::current().companyName = QStringLiteral("INFORMÁTICA MODELO");

    // No company record: thirty empty labels.
    IMPE *reports = Forms::get<IMPE>();
    choose(reports, Option::SenderLabels);
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{notice, kQuestion}));
    // The columns hold empty strings rather than NULL, otherwise staged() would have left their
    // keys out.
    EXPECT_EQ(staged(), QList<Row>(30, Row{{"NOME", ""}, {"RUA", ""}, {"CIDADE", ""}, {"CEP", ""}}));
    // The window is dropped before the record is written, so the next get builds a new one that
    // loads the company, as its A3 box shows.
    Forms::unload<IMPE>();

    CompanyRecord company;
    // This name must not reach the labels: the expected NOME is the one held by the session.
    company.nome = QStringLiteral("NOME CIFRADO");
    company.END = QStringLiteral("Av. Central, 100");
    company.BAIRRO = QStringLiteral("Praia");
    company.CIDADE = QStringLiteral("Serra");
    company.comp = QStringLiteral("29160-000");
    company.write(db());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reports = Forms::get<IMPE>();
    EXPECT_EQ(reports->A3->text(), QStringLiteral("Praia"));
    choose(reports, Option::SenderLabels);
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    reports->Imprime->click();
    // City and state are joined by two blanks, and with no state set Serra keeps both at its end.
    // The district is left out of the label.
    const Row sender{{"NOME", "INFORMÁTICA MODELO"}, {"RUA", "Av. Central, 100"}, {"CIDADE", "Serra  "}, {"CEP", "29160-000"}};
    EXPECT_EQ(staged(), QList<Row>(30, sender));
    // The run with empty labels printed as well, hence two jobs. Thirty labels fill exactly one
    // sheet of the stock named in the notice, so one page is expected.
    ASSERT_EQ(printer->jobs.size(), 2);
    ASSERT_EQ(printer->jobs[1].pages.size(), 1);
    EXPECT_EQ(texts(printer->jobs[1], "NOME"), QStringList(30, "INFORMÁTICA MODELO"));
}

TEST_F(CustomerReportsTest, theRecordSheetPreviewsTheCustomerShownWithoutAsking)
{
    ana();
    customer("00002", "Bia");
    Cadastro *form = customerForm();
    // The sheet shows the customer loaded in the form; Bia is in the table to prove that other
    // records stay out.
    form->fillCustomer(*CustomerRecord::byCode(db(), QStringLiteral("00001")), FillScope::AllColumns);
    IMPE *reports = openReports(form);
    choose(reports, Option::RecordSheet);
    PageModel previewed;
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    reports->Imprime->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(texts(previewed, "A1"), QStringList{"Ana"});
    EXPECT_EQ(texts(previewed, "A12"), QStringList{"Vitória"});

    // No customer shown: an empty sheet.
    form->limpa();
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    reports->Imprime->click();
    EXPECT_TRUE(texts(previewed, "A1").isEmpty());
    EXPECT_TRUE(printer->jobs.isEmpty());
}

TEST_F(CustomerReportsTest, theEmailFileListsEveryAddressAsStored)
{
    // The addresses are out of order, one appears twice, one is empty, one is missing and one
    // begins with blanks, which covers sorting, repeats and skipping in a single file.
    customer("00001", "Ana", {{"A15", "b@x.com"}});
    customer("00002", "Bia", {{"A15", "a@x.com"}});
    customer("00003", "Caio", {{"A15", "a@x.com"}});
    customer("00004", "Davi", {{"A15", ""}});
    customer("00005", "Eva");
    customer("00006", "Fábio", {{"A15", "  ção@x.com"}});
    // An old file under another letter case must go as well. On a case-sensitive file system it
    // could survive beside EMAIL.txt, and the listing below would show both, as QDir name filters
    // ignore case by default.
    QFile old(QDir(folder()).filePath(QStringLiteral("email.TXT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("velho\r\n");
    old.close();

    IMPE *reports = Forms::get<IMPE>();
    choose(reports, Option::EmailFile);
    const QString success = QStringLiteral("Arquivo EMAIL.TXT gerado dentro da pasta do software com sucesso.");
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->messages(), QStringList{success});
    EXPECT_EQ(QDir(folder()).entryList({"*.txt"}, QDir::Files), QStringList{"EMAIL.txt"});
    QFile file(QDir(folder()).filePath(QStringLiteral("EMAIL.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The leading blanks sort first; repeats and blanks are kept, the empty and NULL addresses
    // dropped. Each line, the last included, ends in CR LF, and the bytes are Windows-1252, where
    // ç and ã take one byte each.
    EXPECT_EQ(file.readAll(), Cp1252::encode(QStringLiteral("  ção@x.com\r\na@x.com\r\na@x.com\r\nb@x.com\r\n")));
    file.close();

    // Nobody with an address: the old file goes and no new one is made.
    db().execute(QStringLiteral("UPDATE \"Cada_CADA\" SET \"A15\" = NULL"));
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->lastMessage(), success);
    EXPECT_TRUE(QDir(folder()).entryList({"*.txt"}, QDir::Files).isEmpty());

    // A file that cannot be replaced is not reported as written.
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Email.txt/dentro")));
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi possível gravar o arquivo EMAIL.TXT na pasta do software."));
}

TEST_F(CustomerReportsTest, theBirthdayOptionOpensTheBirthdayLabelsModally)
{
    IMPE *reports = Forms::get<IMPE>();
    choose(reports, Option::BirthdayLabels);
    QString opened;
    // The window's name is read while it is open, since the click returns only after it has
    // closed.
    onModal([&](QDialog &dialog) { opened = dialog.objectName(); });
    reports->Imprime->click();
    EXPECT_EQ(opened, QStringLiteral("NAS"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(CustomerReportsTest, aFailedPrintShowsTheMessageAndKeepsTheWindow)
{
    ana();
    IMPE *reports = Forms::get<IMPE>();
    reports->show();
    // With succeed off the job fails: No skips the preview, and Ok closes the failure message that
    // follows.
    printer->succeed = false;
    choose(reports, Option::GeneralList);
    dialogs->answer(Dialogs::Answer::No);
    dialogs->answer(Dialogs::Answer::Ok);
    reports->Imprime->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada. Verifique a impressora."));
    EXPECT_TRUE(reports->isVisible());
    // The staged row outlives the failure, and the window stays open until Volta hides it.
    EXPECT_EQ(staged().size(), 1);
    reports->Volta->click();
    EXPECT_FALSE(reports->isVisible());
}
