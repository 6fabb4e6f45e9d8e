/*
 * Drives the forms that print bill reports and checks what they leave behind. A case commits
 * bills, sets the form's boxes, clicks its print button and counts the rows of the staging table
 * Rela3_Rela3 instead of reading a printed page. Answers to questions and handlers for modal
 * windows are set up before the click that needs them, since that click does not return until they
 * are dealt with. The template test at the end stands outside the fixture and only loads report
 * templates by name.
 */
#include "core/Forms.h"
#include "data/Bills.h"
#include "documents/BillReportForms.h"
#include "platform/ReportTemplate.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
class BillReportFormsTest : public AppTest {
protected:
    int stagedRows() { return db().scalar(QStringLiteral("SELECT count(*) FROM Rela3_Rela3")).toInt(); }
    void addBill(const QDate &due)
    {
        Transaction tx;
        Bill b;
        b.kind = BillKind::Payable;
        b.due = due;
        b.counterpart = QStringLiteral("ANA");
        Bills::insert(db(), b);
        tx.commit();
    }
    // Hands the widget a focus-out event directly, so the form's leave handling runs without a
    // shown window or real focus. sendEvent returns after delivery, so the result can be checked
    // on the next line.
    static void leave(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(BillReportFormsTest, MenuOpensTheListFormForOpenPayables)
{
    auto *menu = Forms::get<Impecon>();
    QString title;
    // The title has to be read inside the handler, while the dialog that the click opens still
    // exists.
    onModal([&](QDialog &d) { title = d.findChild<QLabel *>(QStringLiteral("TT"))->text(); });
    menu->SSCommand7->click();
    EXPECT_EQ(title, QStringLiteral("RELATÓRIO DE CONTAS A PAGAR"));
}

TEST_F(BillReportFormsTest, OpenBillsInOperationOrderEmptyTheStagingAndAskNothing)
{
    addBill(QDate(2025, 3, 15));
    auto *form = Forms::get<IMPECON2>();
    form->setTitle(QStringLiteral("RELATÓRIO DE CONTAS A PAGAR"));
    dialogs->answer(Dialogs::Answer::Cancel);
    form->SSCommand7->click();  // staged, then Cancel
    EXPECT_EQ(stagedRows(), 1);
    form->T3->setChecked(true);
    form->SSCommand7->click();  // no report for this order: emptied, no question
    EXPECT_EQ(stagedRows(), 0);
}

TEST_F(BillReportFormsTest, NameFormFallsBackToEveryDateAndNeedsAName)
{
    // A bill of 1950 lies far before today but after 30/12/1900, the start date an emptied A2
    // falls back to, so it is staged only if the period really reaches back that far.
    addBill(QDate(1950, 1, 1));
    auto *form = Forms::get<IMPECON4>();
    form->setTitle(QStringLiteral("RELATÓRIO DE CONTAS A PAGAR POR CLIENTE"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o Cliente."));
    form->A1->setCurrentText(QStringLiteral("ANA"));
    form->A2->clear();
    leave(form->A2);
    EXPECT_EQ(form->A2->text(), QStringLiteral("30/12/1900"));
    form->A3->clear();
    dialogs->answer(Dialogs::Answer::No);
    form->SSCommand7->click();
    EXPECT_EQ(stagedRows(), 1);
}
} // namespace
namespace {
// Every bill report template reads; a typing mistake in one would only show when that report runs.
TEST(BillReportTemplates, Parse)
{
    for (const char *name : {"R6", "R66", "R7", "R77", "R777", "R7X", "R10", "R101", "R102", "R11", "R12", "R13", "relatoriogeralcontas"}) {
        // The try sits inside the loop and ADD_FAILURE does not end the test, so one broken
        // template does not hide the others.
        try {
            ReportTemplate::load(QLatin1String(name));
        } catch (const std::exception &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}
} // namespace
