/*
 * Drives the search form AGENDA3 through its boxes and buttons against five stored agenda entries,
 * and checks the listed lines and the printed report. SetUp stores the entries, a test types a
 * period and clicks, and the grid, the counter or the staging table AGE5_AGE shows the outcome.
 * Dialog answers and the handler for the modal preview must be in place before the click that
 * opens them, because the dialogs run inside that click.
 */
#include "customers/AGENDA3.h"
#include "customers/AgendaOptions.h"
#include "platform/ReportPreview.h"
#include "AgendaFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A row read back from the staging table. The defaulted comparison covers the five texts, so a
// difference in one of them fails the comparison of a whole list.
struct PrintLine {
    QString codigo, di, df, grupo, a1;
    bool operator==(const PrintLine &) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// PrintLine. Without it a failed comparison would print raw bytes.
void PrintTo(const PrintLine &l, std::ostream *os)
{
    *os << QStringList{l.codigo, l.di, l.df, l.grupo, l.a1}.join(QStringLiteral(" | ")).toStdString();
}
} // namespace

class AgendaSearchTest : public AgendaTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lines below already write through db().
        AgendaTest::SetUp();
        AgendaOptions::add(db(), AgendaList::Groups, QStringLiteral("VISITAS"));
        // Two entries are ANA's within 18/03 to 31/03; the rest have no user, belong to BIA, or
        // fall on 1 April, one day too late. The 20th is stored before the 18th, so insertion
        // order differs from date order.
        entry(QDate(2025, 3, 20), "14:00", "Visita", "ANA", "VISITAS");
        entry(QDate(2025, 3, 18), "09:00", "Ligação", "ANA", "LIGAÇÕES");
        entry(QDate(2025, 3, 19), "00", "quote follow-up", "");
        entry(QDate(2025, 3, 19), "10:00", "Bia's", "BIA", "VISITAS");
        entry(QDate(2025, 4, 1), "10:00", "outside", "ANA", "VISITAS");
        db().execute(QStringLiteral("UPDATE \"AGENDA_AGENDA\" SET \"OB\" = 'levar peças' WHERE \"A5\" = 'Visita'"));
    }

    QList<PrintLine> staged()
    {
        QList<PrintLine> out;
        // Sorting by rowid returns the lines in the order they were inserted, which is the order
        // expected on paper.
        for (RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"AGE5_AGE\" ORDER BY rowid")); !rs.eof(); rs.moveNext())
            out << PrintLine{rs.text("Codigo"), rs.text("DI"), rs.text("DF"), rs.text("GRUPO"), rs.text("A1")};
        return out;
    }

    void period(AGENDA3 &form, const QString &from, const QString &to)
    {
        // setText sends no focus events, so the rules for entering and leaving these boxes do not
        // run here.
        form.a1->setText(from);
        form.A2->setText(to);
    }
};

TEST_F(AgendaSearchTest, listsOnlyTheUsersEntriesOfThePeriod)
{
    AGENDA3 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pesquisa"));
    EXPECT_EQ(form.USE->text(), QStringLiteral("ANA"));
    EXPECT_EQ(form.a1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.A2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.nr->text(), QStringLiteral("0"));
    EXPECT_EQ(heading(form.Grid1).size(), 172);
    EXPECT_EQ(form.A3->itemText(0), QStringLiteral("VISITAS"));

    period(form, "18/03/2025", "31/03/2025");
    form.Command2->click();
    // The lines come in date order although the 20th was stored first. An entry without a remark
    // still ends in " - ".
    EXPECT_EQ(column(form.Grid1), (QStringList{"=> 18/03/2025 - 09:00 - Ligação - ",
                                               "=> 20/03/2025 - 14:00 - Visita - levar peças"}));
    EXPECT_EQ(form.nr->text(), QStringLiteral("2"));

    form.Command3->click();  // no group: nothing happens
    EXPECT_EQ(form.nr->text(), QStringLiteral("2"));
    form.A3->setEditText(QStringLiteral("VISITAS"));
    form.Command3->click();
    EXPECT_EQ(column(form.Grid1), QStringList{"=> 20/03/2025 - 14:00 - Visita - levar peças"});
    EXPECT_EQ(form.nr->text(), QStringLiteral("1"));
    form.A3->setEditText(QStringLiteral("visitas"));  // the group is matched exactly
    form.Command3->click();
    EXPECT_EQ(form.nr->text(), QStringLiteral("0"));

    // Entering the first-day box empties the list; leaving a box without a date gives today.
    form.Command2->click();
    // The click above has put two lines back after the search that found none; otherwise the grid
    // would already be empty and this check would prove nothing.
    enter(form.a1);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    form.A2->clear();
    leave(form.A2);
    EXPECT_EQ(form.A2->text(), QStringLiteral("15/03/2025"));
}

TEST_F(AgendaSearchTest, printsTheListedLinesWithThePeriodAndTheGroupBox)
{
    AGENDA3 form;
    form.SSCommand7->click();  // nothing listed: nothing printed
    EXPECT_TRUE(dialogs->boxes().isEmpty());

    period(form, "18/03/2025", "31/03/2025");
    form.Command2->click();
    // The group box holds a group although the list is not limited to it.
    form.A3->setEditText(QStringLiteral("VISITAS"));
    PageModel previewed;
    // The handler takes the pages while the preview is still open, as the dialog is not available
    // after the click.
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    dialogs->answerPrinter(true);
    form.SSCommand7->click();
    EXPECT_EQ(dialogs->boxes().size(), 1);
    EXPECT_EQ(dialogs->boxes().last().type, RecordedBox::Type::Printer);
    // The period and the group are repeated on each line, and Codigo is "1" for both.
    EXPECT_EQ(staged(), (QList<PrintLine>{
                            {"1", "18/03/2025", "31/03/2025", "GRUPO:  VISITAS", "=> 18/03/2025 - 09:00 - Ligação - "},
                            {"1", "18/03/2025", "31/03/2025", "GRUPO:  VISITAS", "=> 20/03/2025 - 14:00 - Visita - levar peças"},
                        }));
    ASSERT_EQ(previewed.pages.size(), 1);
    const QStringList texts = previewed.pages[0].texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Usuário: ANA")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Período: 18/03/2025 a 31/03/2025")));
    EXPECT_TRUE(texts.contains(QStringLiteral("GRUPO:  VISITAS")));
    EXPECT_TRUE(texts.contains(QStringLiteral("=> 20/03/2025 - 14:00 - Visita - levar peças")));
    EXPECT_TRUE(printer->jobs.isEmpty());

    // A second print holds only its own lines; an empty group box leaves GRUPO empty.
    form.A3->setEditText({});
    form.A3->setEditText(QStringLiteral("VISITAS"));
    form.Command3->click();
    // The list was narrowed to VISITAS, yet GRUPO must come out empty: what counts is the text in
    // the box at the time of printing, not the group used for the search.
    form.A3->setEditText({});
    onModal([](QDialog &) {});
    dialogs->answerPrinter(false);
    form.SSCommand7->click();
    EXPECT_EQ(staged(), (QList<PrintLine>{
                            {"1", "18/03/2025", "31/03/2025", "", "=> 20/03/2025 - 14:00 - Visita - levar peças"}}));
}
