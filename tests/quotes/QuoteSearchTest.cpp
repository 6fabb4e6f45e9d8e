/*
 * Checks the quote search window: two searches that add to one grid, the correction of an
 * impossible date, and the chosen number reaching the quote form. The `quote` helper writes rows
 * straight into the quote table, with dates and amounts as text.
 */
#include "core/Forms.h"
#include "quotes/ORCA.h"
#include "quotes/busorca.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class QuoteSearchTest : public AppTest {
protected:
    void quote(const char *number, const char *date, const char *value, const QVariant &position)
    {
        insert("TLORCA_TLPED", {{"CODIGO", number}, {"NOME", "SILVA"}, {"DATA", date}, {"VALOR", value},
                                {"TIPO", position}});
    }
};

TEST_F(QuoteSearchTest, SearchesAppendTheQuotesOfThePeriodAndOfThePosition)
{
    insert("C18x_A1", {{"A1", "ABERTO"}});
    insert("C18x_A1", {{"A1", "FECHADO"}});
    quote("00001", "15/03/2025", "0", "ABERTO");
    quote("00002", "15/03/2025", "1500,5", "FECHADO");
    quote("00003", "10/03/2025", "10", "FECHADO");
    quote("00004", "15/03/2025", "10", QVariant());
    busorca search;
    EXPECT_EQ(search.A22->currentText(), "FECHADO");
    search.Command1->click();
    // The period search ignores the position, so the quote without one counts too: 00001, 00002
    // and 00004. Only 00003, dated the 10th, is left out.
    ASSERT_EQ(search.Grid1->rowCount(), 3);
    EXPECT_EQ(search.Grid1->item(0, 0)->text(), "15/03/2025");
    EXPECT_EQ(search.Grid1->item(0, 3)->text(), ",00");
    search.Command2->click();  // beneath the first list
    ASSERT_EQ(search.Grid1->rowCount(), 4);
    EXPECT_EQ(search.Grid1->item(3, 1)->text(), "00002");
    EXPECT_EQ(search.Grid1->item(3, 3)->text(), "1.500,50");

    search.A22->setEditText("fechado");  // positions compare exactly
    search.A1->setText("01/03/2025");
    search.Command2->click();
    EXPECT_EQ(search.Grid1->rowCount(), 4);

    search.A2->setText("31/02/2025");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(search.A2, &leave);
    // February has no 31st day, so leaving the box puts the date back to 15/03/2025.
    EXPECT_EQ(search.A2->text(), "15/03/2025");
}

TEST_F(QuoteSearchTest, DoubleClickHandsTheNumberToTheQuoteForm)
{
    quote("00012", "15/03/2025", "10", "ABERTO");
    // Created on the heap because the window deletes itself when it is closed.
    auto *search = new busorca;
    search->setAttribute(Qt::WA_DeleteOnClose);
    search->Command1->click();
    ORCA *form = Forms::get<ORCA>();
    search->Grid1->cellDoubleClicked(0, 2);
    EXPECT_EQ(form->NP->text(), "00012");
    form->Command5->click();
    EXPECT_EQ(form->NP->text(), "00012");
    // The form is shared, so it is unloaded here and the number does not carry over.
    Forms::unload<ORCA>();
}

} // namespace
