/*
 * Drives the ETIQUE label form as a user would and checks both its list and the label queue in the
 * BARRA_BARRA table. A code and a number of copies become one list row on screen but one queued
 * record per copy, and a form opened later loads those records back as one row each. Forms opened
 * in the same test work on the same queue, so the order in which they are created and clicked
 * matters. The remaining checks cover the margins, the previews they lead to and the exact bytes
 * sent to a matrix printer.
 */
#include "StockFixture.h"
#include "customers/FocusEvents.h"

#include "core/CompanyRecord.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "platform/ReportPreview.h"
#include "platform/Settings.h"
#include "products/ETIQUE.h"
#include "products/ProductLabels.h"
#include "support/TestServer.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class LabelTest : public StockTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, as the steps below need its database. The company name goes
        // into both the stored record and the session, so the form and the queued labels can be
        // checked against one known name.
        StockTest::SetUp();
        product(QStringLiteral("000123"), QStringLiteral("PENDRIVE 32GB"), QStringLiteral("1"), {{QStringLiteral("E22"), QStringLiteral("12,5")}});
        CompanyRecord company;
        company.nome = QStringLiteral("LOJA ÔMEGA");
        company.write(db());
        Session::current().companyName = QStringLiteral("LOJA ÔMEGA");
    }
    // Follows the user's order: code, leaving the code box, copies, add button. Leaving the box
    // must come before the click, because a click with an empty description queues nothing.
    void pick(ETIQUE &form, const QString &code, const QString &copies)
    {
        form.E1->setCurrentText(code);
        leave(form.E1);
        form.nn->setText(copies);
        form.Command6->click();
    }
};

} // namespace

TEST_F(LabelTest, QueueingCopiesOfAProductAndFindingThemAgainOnTheNextLoad)
{
    {
        ETIQUE form;
        EXPECT_EQ(form.tt->text(), QStringLiteral("000"));
        EXPECT_EQ(form.nome->text(), QStringLiteral("LOJA ÔMEGA"));
        pick(form, QStringLiteral("000123"), QStringLiteral("3"));
        EXPECT_EQ(form.E3->text(), QStringLiteral("PENDRIVE 32GB"));
        ASSERT_EQ(form.Grid1->rowCount(), 1);
        EXPECT_EQ(form.Grid1->item(0, 2)->text(), QStringLiteral("12,50"));
        EXPECT_EQ(form.Grid1->item(0, 3)->text(), QStringLiteral("3"));
        // The total counts labels, not rows, and is padded to three digits: one row of 3 copies
        // shows "003".
        EXPECT_EQ(form.tt->text(), QStringLiteral("003"));
        EXPECT_EQ(form.nn->text(), QStringLiteral("00"));
        // "00", blank or letters: one label.
        for (const QString &copies : {QStringLiteral("00"), QString(), QStringLiteral("x")}) pick(form, QStringLiteral("000123"), copies);
        // The three extra picks add one label each: 3 + 1 + 1 + 1 = 6.
        EXPECT_EQ(form.tt->text(), QStringLiteral("006"));
        // Row 3 is the fourth entry, picked with "x" as its copies; the list shows the number
        // really used, "01".
        EXPECT_EQ(form.Grid1->item(3, 3)->text(), QStringLiteral("01"));
        // Without a description nothing is queued.
        form.E1->setCurrentText(QStringLiteral("NADA"));
        // The code was set without leaving the box, so the description is emptied by hand to reach
        // the no-description case.
        form.E3->clear();
        form.Command6->click();
        EXPECT_EQ(form.tt->text(), QStringLiteral("006"));
        // Taking the 3-copy row off the list takes its labels off the queue.
        Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
        // Four rows less the removed one. In the table the same double click takes three records,
        // 6 - 3 = 3, which is what the query below counts.
        EXPECT_EQ(form.Grid1->rowCount(), 3);
    }
    RecordSet rows = db().query(QStringLiteral("SELECT * FROM \"BARRA_BARRA\""));
    ASSERT_EQ(rows.count(), 3);
    // The queue keeps the code between asterisks; a row just added to the list shows the bare
    // code.
    EXPECT_EQ(rows.text(QStringLiteral("CODIGO")), QStringLiteral("*000123*"));
    EXPECT_EQ(rows.text(QStringLiteral("DES")), QStringLiteral("PENDRIVE 32GB"));
    // The label prints the price with its two decimals, whatever was typed.
    EXPECT_EQ(rows.text(QStringLiteral("VALOR")), QStringLiteral("12,50"));
    EXPECT_EQ(rows.text(QStringLiteral("nome")), QStringLiteral("LOJA ÔMEGA"));

    // A new form reads the queue from the table. Its quantity column stays empty because each row
    // now stands for a single stored label.
    ETIQUE again;
    ASSERT_EQ(again.Grid1->rowCount(), 3);
    EXPECT_EQ(again.Grid1->item(0, 0)->text(), QStringLiteral("*000123*"));
    EXPECT_EQ(again.Grid1->item(0, 3)->text(), QString());
    // The second table gets a record first, so that its zero count below proves Command1 emptied
    // it too.
    insert(QStringLiteral("barra2x_BARRA"), {{QStringLiteral("CONTA"), QStringLiteral("1-F")}});
    again.Command1->click();
    EXPECT_EQ(again.Grid1->rowCount(), 0);
    EXPECT_EQ(count(QStringLiteral("BARRA_BARRA")), 0);
    EXPECT_EQ(count(QStringLiteral("barra2x_BARRA")), 0);
}

TEST_F(LabelTest, ThePriceTextOfALabelHasNoThousandsPoint)
{
    product(QStringLiteral("000124"), QStringLiteral("MONITOR 27"), QStringLiteral("1"), {{QStringLiteral("E22"), QStringLiteral("1234,5")}});
    ETIQUE form;
    pick(form, QStringLiteral("000124"), QStringLiteral("1"));
    EXPECT_EQ(form.Grid1->item(0, 2)->text(), QStringLiteral("1.234,50"));  // the list lays it out
    // The same price has two forms: 1234,5 is listed as "1.234,50" but queued as "1234,50". Code
    // that copies the list text into the queue would break this.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"VALOR\" FROM \"BARRA_BARRA\"")).toString(), QStringLiteral("1234,50"));
}

TEST_F(LabelTest, TheCodeBoxOffersStoredCodesAndTakesACodeAsTyped)
{
    // A second product outside the typed prefix: "0001" matches 000123 but not 000200, so one
    // offer proves that the list is filtered.
    product(QStringLiteral("000200"), QStringLiteral("MOUSE"), QStringLiteral("1"));
    ETIQUE form;
    form.E1->setEditText(QStringLiteral("0001"));
    TypeAhead::refresh(form.E1);
    ASSERT_EQ(form.E1->count(), 1);
    EXPECT_EQ(form.E1->itemText(0), QStringLiteral("000123"));

    // A code typed key by key is not completed to a longer stored one.
    form.show();
    form.activateWindow();
    // Simulated keys and focus changes need an active window, so the test stops here if the window
    // never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Empties the box first, or the keys would be added to the "0001" set above.
    form.E1->setEditText({});
    form.E1->setFocus();
    QTest::keyClicks(form.E1, "0001");
    QTest::keyClick(form.E1, Qt::Key_Tab);
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("0001"));
    // No product has the code 0001, so leaving the box must not bring in the description of
    // 000123.
    EXPECT_EQ(form.E3->text(), QString());
}

TEST_F(LabelTest, RemovingAListRowTakesItsLabelsOffTheQueue)
{
    product(QStringLiteral("000124"), QStringLiteral("MOUSE USB"), QStringLiteral("1"), {{QStringLiteral("E22"), QStringLiteral("30")}});
    // Reads the queue afresh at each call, in row id order, so whole lists can be compared.
    const auto queuedCodes = [this] {
        QStringList codes;
        for (RecordSet rs = db().query(QStringLiteral("SELECT \"CODIGO\" FROM \"BARRA_BARRA\" ORDER BY rowid")); !rs.eof(); rs.moveNext())
            codes << rs.text(0);
        return codes;
    };
    {
        ETIQUE form;
        pick(form, QStringLiteral("000123"), QStringLiteral("3"));
        pick(form, QStringLiteral("000124"), QStringLiteral("2"));
        // The first row stands for three of the five queued labels; the two left belong to 000124.
        Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
        ASSERT_EQ(form.Grid1->rowCount(), 1);
        EXPECT_EQ(form.Grid1->item(0, 0)->text(), QStringLiteral("000124"));
    }
    EXPECT_EQ(queuedCodes(), (QStringList{QStringLiteral("*000124*"), QStringLiteral("*000124*")}));

    // Reopened, each stored label is its own row; removing one removes one label.
    ETIQUE again;
    ASSERT_EQ(again.Grid1->rowCount(), 2);
    // Both rows carry the same code, so a removal that went by code alone would take both labels
    // and fail the check below.
    Q_EMIT again.Grid1->cellDoubleClicked(1, 0);
    EXPECT_EQ(again.Grid1->rowCount(), 1);
    EXPECT_EQ(queuedCodes(), QStringList{QStringLiteral("*000124*")});
}

TEST_F(LabelTest, AListRowLeftOnAnotherWorkstationNeverTakesANewerEntrysLabelsOffTheQueue)
{
    product(QStringLiteral("000124"), QStringLiteral("MOUSE USB"), QStringLiteral("1"), {{QStringLiteral("E22"), QStringLiteral("30")}});
    // Two workstations of the shop: on the server each is a program folder of its
    // own; on one computer two copies of the program share the database.
    const auto workstation = [this](int n) {
        // Without the test server there is nothing to switch: the forms simply share the one
        // database.
        if (!TestServer::active()) return;
        if (n == 2) openSecondWorkstation();
        else openFirstWorkstation();
    };
    const auto queuedCodes = [this] {
        QStringList codes;
        for (RecordSet rs = db().query(QStringLiteral("SELECT \"CODIGO\" FROM \"BARRA_BARRA\" ORDER BY rowid")); !rs.eof(); rs.moveNext())
            codes << rs.text(0);
        return codes;
    };
    const QStringList mice(3, QStringLiteral("*000124*"));

    // The first workstation queues two labels and keeps the list open; a second
    // window of it shows them as stored labels.
    ETIQUE added;
    // The two forms hold the same two labels differently: this one as a single row of 2 copies,
    // the next one as two rows of one label. Both kinds of row must cope with their labels being
    // gone.
    pick(added, QStringLiteral("000123"), QStringLiteral("2"));
    ETIQUE stored;
    ASSERT_EQ(stored.Grid1->rowCount(), 2);

    // The other workstation clears the queue and queues three labels of its own.
    workstation(2);
    ETIQUE other;
    // Clearing before queueing matters: an emptied table may number its records from the start
    // again, so the new labels could get the row ids the old rows remember. A row must therefore
    // recognise its own labels by more than that number.
    other.Command1->click();
    pick(other, QStringLiteral("000124"), QStringLiteral("3"));
    ASSERT_EQ(queuedCodes(), mice);

    // The rows left on the first workstation's screens take nothing of them.
    workstation(1);
    Q_EMIT added.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(queuedCodes(), mice);
    // Goes from the bottom up, so that index 0 still names a row after row 1 has been taken off.
    for (int row : {1, 0}) Q_EMIT stored.Grid1->cellDoubleClicked(row, 0);
    EXPECT_EQ(queuedCodes(), mice);

    // Its own row still takes its own labels off.
    workstation(2);
    // The counterpart of the checks above: this row's labels are still queued, so all three go and
    // the queue ends empty.
    Q_EMIT other.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(queuedCodes(), QStringList());
}

TEST_F(LabelTest, MarginsAreKeptAndGivenToTheLabelSheet)
{
    {
        ETIQUE form;
        form.M1->setText(QStringLiteral("720"));
        leave(form.M1);
        form.M2->setText(QStringLiteral("360"));
        leave(form.M2);
    }
    // The first form is gone by now, so the margins shown here can only come from where they were
    // kept.
    ETIQUE form;
    EXPECT_EQ(form.M1->text(), QStringLiteral("720"));
    EXPECT_EQ(form.M2->text(), QStringLiteral("360"));
    pick(form, QStringLiteral("000123"), QStringLiteral("2"));
    for (QPushButton *button : {form.Command3, form.Command5, form.Command8}) {
        // Starts at false for each button, so a button that opens no preview cannot pass on the
        // result of the one before.
        bool previewed = false;
        // The handler is set before the click, since the click does not return while the modal
        // dialog is open. The cast is unchecked and relies on the dialog being a ReportPreview.
        onModal([&](QDialog &dialog) {
            previewed = true;
            EXPECT_FALSE(static_cast<ReportPreview &>(dialog).document().pages.pages.isEmpty());
        });
        button->click();
        EXPECT_TRUE(previewed) << button->objectName().toStdString();
    }
    // A blank or non-numeric margin gives no value rather than 0, so a caller can tell "not set"
    // from a margin of zero.
    const ReportRun::Margins m = ProductLabels::reportMargins({QStringLiteral("720"), QString(), QStringLiteral("x")});
    EXPECT_EQ(m.top, 720);
    EXPECT_FALSE(m.left.has_value());
    EXPECT_FALSE(m.right.has_value());

    // F1 offers the 60-label sheet.
    EXPECT_TRUE(form.Command4->isHidden());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&form, &f1);
    // isHidden() tells whether the button itself was hidden, so it works here although the form
    // was never shown; isVisible() would be false either way.
    EXPECT_FALSE(form.Command4->isHidden());
}

TEST_F(LabelTest, MatrixPrinterLineHoldsThreeCodeAndPricePairs)
{
    const QByteArray bytes = ProductLabels::threePairs(QStringLiteral("000123"), QStringLiteral("12,50")).bytes();
    // Keeps the first printed line only. Its offsets include the two control bytes at the start,
    // so the first code at 6 has four characters between it and them.
    const QByteArray line = bytes.left(bytes.indexOf("\r\n"));
    EXPECT_TRUE(line.startsWith("\x1b\x0f"));
    EXPECT_EQ(line.indexOf("000123"), 6);
    EXPECT_EQ(line.indexOf("12,50"), 37);
    // The search starts at 7, one past the first code, to find the second one; the price search
    // starts at 38 for the same reason.
    EXPECT_EQ(line.indexOf("000123", 7), 48);
    EXPECT_EQ(line.indexOf("12,50", 38), 80);
    EXPECT_EQ(line.lastIndexOf("12,50"), 122);
    EXPECT_TRUE(bytes.endsWith("\r\n\x1b\x0f \r\n"));

    // A code of 31 characters ends right before its price; one of 32 pushes it to a new line.
    const QByteArray fits = ProductLabels::threePairs(QString(31, QLatin1Char('9')), QStringLiteral("1,00")).bytes();
    // The code fills offsets 6 to 36, and the price follows at 37 with no gap.
    EXPECT_EQ(fits.indexOf("1,00"), 37);
    const QByteArray pushed = ProductLabels::threePairs(QString(32, QLatin1Char('9')), QStringLiteral("1,00")).bytes();
    // With 32 characters the code also takes offset 37, so the line breaks at 38 and 37 blanks
    // bring the price back to its usual offset.
    EXPECT_EQ(pushed.indexOf("\r\n" + QByteArray(37, ' ') + "1,00"), 38);

    // The button sends the line to the printer port of the settings.
    const QString port = folder() + QStringLiteral("/lpt1.txt");
    // An ordinary file stands in for the printer port, so the bytes sent can be read back and
    // compared.
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    ETIQUE form;
    form.E1->setCurrentText(QStringLiteral("000123"));
    leave(form.E1);
    form.Command2->click();
    QFile sent(port);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), ProductLabels::threePairs(QStringLiteral("000123"), QStringLiteral("12,50")).bytes());

    // A port that cannot be written is reported.
    Settings::setValue(QStringLiteral("Printer/Port"), folder() + QStringLiteral("/no-such-folder/lpt1.txt"));
    // The answer is prepared before the click, because the message appears while the click is
    // being handled.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação não realizada. Verifique a impressora.")});
}
