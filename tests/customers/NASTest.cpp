/*
 * Checks the birthday labels from the customer rows to the printed sheet. stageBirthdayMonth
 * selects the customers of a month and writes their label lines into the Rela_Rela table; the form
 * does this on a click and then previews or prints the result. Staging is therefore tested
 * directly by reading the table, and the form by comparing page models. Each click brings up a
 * notice and then a question, so the answers must be queued before it, in that order.
 */
#include "customers/CustomerLabels.h"
#include "customers/NAS.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kNotice = QStringLiteral("A impressão de etiquetas é para impressora Laser ou Jato de Tinta. "
                                       "Recomenda-se Etiquetas Pimaco - Cód.6280 - 30(Etiquetas p/ folha).");

// One staged row. The defaulted comparison covers all four fields, so whole lists can be compared
// at once.
struct Label {
    QString nome, rua, cidade, cep;
    bool operator==(const Label &) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Label. Without it a failed comparison would print raw bytes instead of the fields.
void PrintTo(const Label &l, std::ostream *os)
{
    *os << l.nome.toStdString() << " | " << l.rua.toStdString() << " | " << l.cidade.toStdString() << " | "
        << l.cep.toStdString();
}
} // namespace

class NASTest : public AppTest {
protected:
    void customer(const QString &code, const QString &name, const QVariant &birth, const Fields &more = {})
    {
        Fields f{{"CODIGO", code}, {"A1", name}, {"A34", birth}};
        f << more;
        insert(QStringLiteral("Cada_CADA"), f);
    }

    // Reads by rowid, so the order in which the rows were written is part of what the tests
    // compare.
    QList<Label> staged()
    {
        QList<Label> labels;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Rela_Rela\" ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext())
            labels << Label{rs.text("NOME"), rs.text("RUA"), rs.text("CIDADE"), rs.text("CEP")};
        return labels;
    }

    // Types the month into the form and presses "&Imprime", answering the notice
    // and the preview question.
    void print(NAS &form, const QString &month, Dialogs::Answer previewOrPrint)
    {
        // The form starts with a month already in the box, so it is selected first and the typed
        // digits replace it.
        form.MES->selectAll();
        QTest::keyClicks(form.MES, month);
        dialogs->answer(Dialogs::Answer::Ok);
        dialogs->answer(previewOrPrint);
        form.Imprime->click();
    }

    // Keeps only the items fed from the NOME field, page after page, so the result is the printed
    // order of the labels.
    QStringList printedNames(const PageModel &model)
    {
        QStringList names;
        for (const Page &p : model.pages)
            for (const PageItem &item : p.items)
                if (item.source == QLatin1String("NOME")) names << item.text;
        return names;
    }
};

TEST_F(NASTest, picksTheCustomersBornInTheTypedMonth)
{
    customer("00001", "Ana", "05/03/1980");
    customer("00002", "Bia", "31/01/1990");
    customer("00003", "Caio", QVariant());
    customer("00010", "Davi", "01/03/2001");
    customer("00004", "Eva", "10/10/1970");

    struct Case {
        const char *month;
        QStringList names;
    } cases[] = {
        {"03", {"Ana", "Davi"}},  // in code order, "00010" after "00004"
        {"01", {"Bia"}},
        {"10", {"Eva"}},
        {"1_", {}},  // one digit typed: matches no month
        {"1", {}},
        {"__", {}},  // the customer without birth date never appears
        {"13", {}},
    };
    // The table is emptied before each case, because staging is called directly here and rows from
    // the case before would mix with the new ones.
    for (const Case &c : cases) {
        db().execute(QStringLiteral("DELETE FROM \"Rela_Rela\""));
        CustomerLabels::stageBirthdayMonth(QString::fromUtf8(c.month));
        QStringList names;
        for (const Label &l : staged()) names << l.nome;
        EXPECT_EQ(names, c.names) << c.month;
    }
}

TEST_F(NASTest, buildsTheStreetAndCityLines)
{
    customer("00001", "Ana", "05/03/1980",
             {{"A9", "Rua A, 1"}, {"A10", "ap 2"}, {"A11", "Centro"}, {"A12", "Vitória"}, {"A13", "ES"}, {"A14", "29000-000"}});
    customer("00002", "Bia", "06/03/1980", {{"A9", "Rua B"}, {"A10", ""}, {"A12", "Serra"}});
    customer("00003", "Caio", "07/03/1980", {{"A11", ""}, {"A13", ""}});
    customer("00004", "Davi", "08/03/1980", {{"A9", "Rua D"}, {"A11", "Praia"}});
    CustomerLabels::stageBirthdayMonth(QStringLiteral("03"));
    // The lines are joined with two blanks before each further part. A null part adds nothing, not
    // even the blanks, while an empty one still adds them: Bia's empty A10 gives "Rua B" plus two
    // blanks, and Davi's null A10 puts "Praia" right after "Rua D".
    EXPECT_EQ(staged(), (QList<Label>{
                            {"Ana", "Rua A, 1  ap 2  Centro", "Vitória  ES", "29000-000"},
                            {"Bia", "Rua B  ", "Serra", ""},  // empty complement keeps its blanks, null district none
                            {"Caio", "  ", "  ", ""},
                            {"Davi", "Rua D  Praia", "", ""},
                        }));
}

TEST_F(NASTest, yesPreviewsAndNoPrintsTheSameLabels)
{
    // The day is i % 28 + 1, which stays between 1 and 28 and so is valid in February: 27 gives
    // 28, 28 gives 01 and 31 gives 04. Thirty-one labels are one more than a sheet holds, which
    // forces a second page.
    for (int i = 1; i <= 31; ++i)
        customer(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Cliente %1").arg(i),
                 QStringLiteral("%1/02/1980").arg(i % 28 + 1, 2, 10, QLatin1Char('0')), {{"A9", "Rua"}});
    // Born in May, so this customer must not appear among the February labels.
    customer("00099", "Outro", "01/05/1980");
    NAS form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Etiquetas p/ mês de nascimento"));
    EXPECT_EQ(form.MES->displayText(), QStringLiteral("01"));

    PageModel previewed;
    // The pages are copied out while the preview is open, since the dialog is not available after
    // the click returns. The cast relies on the preview being the dialog that opens.
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    print(form, QStringLiteral("02"), Dialogs::Answer::Yes);
    EXPECT_EQ(dialogs->messages(), (QStringList{kNotice, "Deseja visualizar a impressão?"}));
    EXPECT_TRUE(printer->jobs.isEmpty());
    ASSERT_EQ(previewed.pages.size(), 2);
    EXPECT_EQ(printedNames(previewed).size(), 31);
    EXPECT_EQ(printedNames(previewed).first(), QStringLiteral("Cliente 1"));

    print(form, QStringLiteral("02"), Dialogs::Answer::No);
    ASSERT_EQ(printer->jobs.size(), 1);
    // Compares the entire page model, so preview and print may not differ in any item.
    EXPECT_EQ(printer->jobs[0], previewed);
}

TEST_F(NASTest, aSecondRunHoldsOnlyItsOwnRows)
{
    customer("00001", "Ana", "05/03/1980");
    customer("00002", "Bia", "05/04/1980");
    NAS form;
    print(form, QStringLiteral("03"), Dialogs::Answer::No);
    print(form, QStringLiteral("04"), Dialogs::Answer::No);
    ASSERT_EQ(printer->jobs.size(), 2);
    EXPECT_EQ(printedNames(printer->jobs[0]), QStringList{"Ana"});
    EXPECT_EQ(printedNames(printer->jobs[1]), QStringList{"Bia"});
    // Only Bia is left in the table: a run through the form replaces the rows of the run before.
    EXPECT_EQ(staged().size(), 1);

    // A month nobody was born in still prints: an empty label sheet.
    print(form, QStringLiteral("1"), Dialogs::Answer::No);
    ASSERT_EQ(printer->jobs.size(), 3);
    EXPECT_EQ(printer->jobs[2].pages.size(), 1);
    EXPECT_TRUE(printer->jobs[2].pages[0].items.isEmpty());
    EXPECT_TRUE(staged().isEmpty());
}

TEST_F(NASTest, aFailedPrintShowsTheMessageAndKeepsTheForm)
{
    customer("00001", "Ana", "05/03/1980");
    NAS form;
    form.show();
    printer->succeed = false;
    // print() is not used here, because it clicks right after queuing two answers and this run
    // needs a third, for the error message.
    form.MES->setText(QStringLiteral("03"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Imprime->click();
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada. Verifique a impressora."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(staged().size(), 1);  // the rows written stay

    // Queues the outcome of the printer selection that the next click opens.
    dialogs->answerPrinter(true);
    form.Seleciona->click();
    EXPECT_EQ(dialogs->boxes().last().type, RecordedBox::Type::Printer);
    form.Volta->click();
    EXPECT_FALSE(form.isVisible());
}
