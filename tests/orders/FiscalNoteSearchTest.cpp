/*
 * Drives two note search screens as a user would: rows go straight into the tables, a button is
 * clicked, then the grid, the count and the total are read back as text. Command1 searches by date
 * range and Command2 by customer name. pesnf1 shows rows of nf_nf and pesnf2 those of nfx_nf, so a
 * note put into one table must not turn up on the other screen.
 */
#include "core/Forms.h"
#include "core/TypeAhead.h"
#include "orders/pesnf.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Has to equal the date the screens take as today: untouched date boxes must select the note of
// this day, and an invalid date is expected to turn into 15/03/2025.
const QDate Day(2025, 3, 15);

class FiscalNoteSearchTest : public AppTest {
protected:
    void note(const QString &table, const QString &number, const QDate &date, const QString &customer, const QString &total)
    {
        insert(table, {{QStringLiteral("a1"), number}, {QStringLiteral("a3"), QStringLiteral("5102")},
                       {QStringLiteral("a5"), customer}, {QStringLiteral("a7"), date}, {QStringLiteral("a140"), total}});
    }
    void customer(const QString &code, const QString &name, const QString &kind)
    {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name}, {QStringLiteral("A26"), kind}});
    }
    // item() returns null for a cell that was never filled, so this works only on columns the
    // search fills in every row; an empty grid gives an empty list.
    static QStringList column(const QTableWidget *grid, int c)
    {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, c)->text();
        return texts;
    }
};

TEST_F(FiscalNoteSearchTest, ListsTheNotesOfTheRangeWithTheirCountAndTotal)
{
    note(QStringLiteral("nf_nf"), QStringLiteral("000002"), Day, QStringLiteral("ANA"), QStringLiteral("50,25"));
    note(QStringLiteral("nf_nf"), QStringLiteral("000001"), Day.addDays(-2), QStringLiteral("BETO"), QStringLiteral("100"));
    note(QStringLiteral("nf_nf"), QStringLiteral("000003"), Day.addDays(1), QStringLiteral("ANA"), QStringLiteral("7"));
    note(QStringLiteral("nfx_nf"), QStringLiteral("900001"), Day, QStringLiteral("ANA"), QStringLiteral("0,40"));
    pesnf1 *screen = Forms::get<pesnf1>();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Pesquisa Nota Fiscal"));
    EXPECT_EQ(screen->t1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(screen->t2->text(), QStringLiteral("0"));

    // With the date boxes untouched only 000002 matches, as the other two lie two days before and
    // one day after.
    screen->Command1->click();
    EXPECT_EQ(screen->Grid1->rowCount(), 1);
    // Only the start moves; A3 still ends the range on 15/03/2025, which keeps the note of
    // 16/03/2025 out.
    screen->A2->setText(QStringLiteral("13/03/2025"));
    screen->Command1->click();
    EXPECT_EQ(column(screen->Grid1, 0), QStringList({"000001", "000002"}));  // by number, both days included
    EXPECT_EQ(column(screen->Grid1, 1), QStringList({"13/03/2025", "15/03/2025"}));
    EXPECT_EQ(column(screen->Grid1, 2), QStringList({"BETO", "ANA"}));
    EXPECT_EQ(column(screen->Grid1, 3), QStringList({"5102", "5102"}));
    EXPECT_EQ(column(screen->Grid1, 4), QStringList({"100,00", "50,25"}));
    EXPECT_EQ(screen->t2->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->t1->text(), QStringLiteral("150,25"));

    // Nothing in the range: an empty list, "0,00" and 0.
    screen->A2->setText(QStringLiteral("01/01/2024"));
    // The end must move too: a range from 01/01/2024 up to 15/03/2025 would still hold two notes.
    screen->A3->setText(QStringLiteral("31/01/2024"));
    screen->Command1->click();
    EXPECT_EQ(screen->Grid1->rowCount(), 0);
    EXPECT_EQ(screen->t1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(screen->t2->text(), QStringLiteral("0"));

    // The second screen reads the other file.
    pesnf2 *other = Forms::get<pesnf2>();
    other->Command1->click();
    EXPECT_EQ(column(other->Grid1, 0), QStringList({"900001"}));
    // A total below one is expected without its leading zero, although an empty list shows 0,00.
    EXPECT_EQ(other->t1->text(), QStringLiteral(",40"));
}

TEST_F(FiscalNoteSearchTest, CustomerSearchMatchesTheNameExactlyAndCarriersAreNotOffered)
{
    customer(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("CLIENTE"));
    customer(QStringLiteral("00002"), QStringLiteral("RODOVIAS SA"), QStringLiteral("TRANSPORTADORA"));
    customer(QStringLiteral("00003"), QStringLiteral("BETO"), QString());
    note(QStringLiteral("nf_nf"), QStringLiteral("000001"), Day, QStringLiteral("ANA"), QStringLiteral("10"));
    note(QStringLiteral("nf_nf"), QStringLiteral("000002"), Day, QStringLiteral("RODOVIAS SA"), QStringLiteral("20"));
    // Differs from ANA only in case and must stay out of that search, or the total would be 40,00.
    note(QStringLiteral("nf_nf"), QStringLiteral("000003"), Day, QStringLiteral("Ana"), QStringLiteral("30"));
    pesnf1 *screen = Forms::get<pesnf1>();
    // The box offers the customers that begin with its text, here all of them.
    TypeAhead::refresh(screen->A5);
    QStringList offered;
    for (int i = 0; i < screen->A5->count(); ++i) offered << screen->A5->itemText(i);
    // BETO has an empty kind and is still offered; just the TRANSPORTADORA row drops out.
    EXPECT_EQ(offered, QStringList({"ANA", "BETO"}));

    screen->A5->setCurrentText(QStringLiteral("RODOVIAS SA"));  // typed by hand
    screen->Command2->click();
    EXPECT_EQ(column(screen->Grid1, 0), QStringList({"000002"}));

    screen->A5->setCurrentText(QStringLiteral("ANA"));
    screen->Command2->click();
    EXPECT_EQ(column(screen->Grid1, 0), QStringList({"000001"}));
    EXPECT_EQ(screen->t1->text(), QStringLiteral("10,00"));
}

TEST_F(FiscalNoteSearchTest, DateThatIsNoDateBecomesTodayOnLeaving)
{
    pesnf1 *screen = Forms::get<pesnf1>();
    for (QLineEdit *box : {screen->A2, screen->A3}) {
        box->setText(QStringLiteral("30/02/2025"));
        // setText() does not emit editingFinished, so the signal is raised here to stand for
        // leaving the box.
        box->editingFinished();
        EXPECT_EQ(box->text(), QStringLiteral("15/03/2025"));
    }
}

} // namespace
