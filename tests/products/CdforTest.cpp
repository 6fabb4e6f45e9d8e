/*
 * Checks how a total is split into instalments and how the listed rows are posted, with CDFOR for
 * payments and CDNF for receipts. The boxes propose an amount and a due date, a button appends
 * them to the grid as a row, and Command1 posts the grid: CONTAS rows go to Contas_CADA and CAIXA
 * rows to Caixa_CADA. Closing with Command2 posts nothing. The postings are dated 15/03/2025, the
 * current day in these tests, whatever date the dialog was filled with. The arithmetic behind the
 * proposals is also tested without a dialog at the end.
 */
#include "customers/FocusEvents.h"

#include "products/CDFOR.h"
#include "products/CDNF.h"
#include "products/SupplierInstalments.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class CdforTest : public AppTest {
protected:
    // The base class runs first because the inserts need the database it prepares. The groups are
    // inserted before the dialog is built, so that its list can hold them.
    void SetUp() override
    {
        AppTest::SetUp();
        insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}, {QStringLiteral("A2"), QStringLiteral("COMPRAS")}});
        // Inserted after COMPRAS but expected at the head of the list, which shows that the list
        // is sorted.
        insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}, {QStringLiteral("A2"), QStringLiteral("ALUGUEL")}});
        dialog = new CDFOR;
        dialog->fill(QDate(2025, 1, 10), QStringLiteral("OMEGA LTDA"), Money::fromCents(10000), QStringLiteral("4567"));
    }
    // The dialog is deleted before the base class takes down what it was built on.
    void TearDown() override
    {
        delete dialog;
        AppTest::TearDown();
    }
    // Enters, fills and leaves the box as a user would; the padded count and the proposed amount
    // are checked after the box has been left.
    void instalments(const QString &count)
    {
        enter(dialog->C4);
        dialog->C4->setText(count);
        leave(dialog->C4);
    }
    void days(const QString &typed)
    {
        enter(dialog->C8);
        dialog->C8->setText(typed);
        leave(dialog->C8);
    }
    // Sets the destination without focus events, since entering C6 would replace it with CAIXA.
    void append(const QString &destination)
    {
        dialog->C6->setCurrentText(destination);
        dialog->Command14->click();
    }
    // The cell must exist: QTableWidget returns a null item for a position outside the grid, so
    // tests check the row count first.
    QString cell(int row, int column) { return dialog->Grid1->item(row, column)->text(); }
    CDFOR *dialog = nullptr;
};

} // namespace

TEST_F(CdforTest, ProposesTheTotalDividedByTheInstalmentsAndTheDueDateFromTheDays)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Movimentação-Pagamento"));
    EXPECT_EQ(dialog->C1->text(), QStringLiteral("10/01/2025"));
    EXPECT_EQ(dialog->C3->text(), QStringLiteral("100,00"));
    EXPECT_EQ(dialog->C5->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog->D8->itemText(0), QStringLiteral("ALUGUEL"));
    instalments(QStringLiteral("3"));
    // The count is padded to two digits.
    EXPECT_EQ(dialog->C4->text(), QStringLiteral("03"));
    // The proposal is held as the box shows it, to the cent.
    EXPECT_EQ(dialog->C5->value(), Money::fromCents(3333));
    EXPECT_EQ(dialog->C5->text(), QStringLiteral("33,33"));
    // A count of zero proposes the whole total, 100,00, instead of dividing by zero.
    instalments(QStringLiteral("00"));
    EXPECT_EQ(dialog->C5->value(), Money::fromCents(10000));
    EXPECT_EQ(dialog->C5->text(), QStringLiteral("100,00"));

    days(QStringLiteral("30"));
    EXPECT_EQ(dialog->C8->text(), QStringLiteral("030"));
    // From 10 January, 21 days lead to the end of the month and the other 9 into February.
    EXPECT_EQ(dialog->C7->text(), QStringLiteral("09/02/2025"));
    // Blank days count as zero, which makes the due date the document date itself.
    days(QString());
    EXPECT_EQ(dialog->C8->text(), QStringLiteral("000"));
    EXPECT_EQ(dialog->C7->text(), QStringLiteral("10/01/2025"));
    dialog->C7->setText(QStringLiteral("31/02/2025"));
    leave(dialog->C7);
    // 31 February does not exist, so the box is emptied. Slashes and blanks are taken out before
    // the check because an empty date may still show its separators.
    EXPECT_TRUE(dialog->C7->text().trimmed().remove(QLatin1Char('/')).isEmpty());
    // Getting the focus puts "CAIXA" into the destination.
    dialog->C6->setCurrentText(QStringLiteral("CONTAS"));
    enter(dialog->C6);
    EXPECT_EQ(dialog->C6->currentText(), QStringLiteral("CAIXA"));
}

TEST_F(CdforTest, ThirdsOfAHundredArePostedAsListedWithoutTheRemainder)
{
    instalments(QStringLiteral("3"));
    days(QStringLiteral("30"));
    for (int i = 0; i < 3; ++i) append(QStringLiteral("CONTAS"));
    ASSERT_EQ(dialog->Grid1->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), QStringLiteral("09/02/2025"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("33,33"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("CONTAS"));
    dialog->D8->setCurrentText(QStringLiteral("COMPRAS"));
    dialog->Command1->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // 3 x 33,33 = 99,99. The cent left over from 100,00 is added to no row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(\"D5\") FROM \"Contas_CADA\"")).toDouble(), 99.99);

    RecordSet bills = db().query(QStringLiteral("SELECT * FROM \"Contas_CADA\" ORDER BY \"CODIGO\""));
    EXPECT_EQ(bills.text(QStringLiteral("CODIGO")), QStringLiteral("000001"));
    EXPECT_EQ(bills.text(QStringLiteral("D1")), QStringLiteral("Pagar"));
    // D2 holds the day of posting, while D3 holds the due date counted from the dialog's own date,
    // 10/01/2025.
    EXPECT_EQ(bills.text(QStringLiteral("D2")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(bills.text(QStringLiteral("D3")), QStringLiteral("09/02/2025"));
    EXPECT_EQ(bills.text(QStringLiteral("D4")), QStringLiteral("4567"));
    // The blank at the end is part of the stored text.
    EXPECT_EQ(bills.text(QStringLiteral("D6")), QStringLiteral("Pagto.Fornecedor(*) "));
    EXPECT_EQ(bills.text(QStringLiteral("D8")), QStringLiteral("COMPRAS"));
    EXPECT_EQ(bills.text(QStringLiteral("D9")), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(bills.text(QStringLiteral("BX")), QStringLiteral("A"));
    EXPECT_EQ(bills.text(QStringLiteral("D7")), QString());
}

TEST_F(CdforTest, PayablesAndCashDebitsEachGetTheirOwnKeys)
{
    days(QStringLiteral("30"));
    dialog->C5->setText(QStringLiteral("40"));
    append(QStringLiteral("CONTAS"));
    append(QStringLiteral("CONTAS"));
    // A payable needs its due date; a cash debit does not use one.
    dialog->C7->setText(QStringLiteral("  /  /    "));
    dialogs->answer(Dialogs::Answer::Ok);
    append(QStringLiteral("CONTAS"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Informe o vencimento da parcela.")});
    // The refused row was not added, so the grid still holds the two payables.
    EXPECT_EQ(dialog->Grid1->rowCount(), 2);
    dialog->C5->setText(QStringLiteral("20"));
    append(QStringLiteral("CAIXA"));
    // OUTRO is neither of the two destinations. It is listed as the fourth row, but the counts
    // below show that it reaches neither table.
    append(QStringLiteral("OUTRO"));
    EXPECT_EQ(dialog->Grid1->rowCount(), 4);
    dialog->Command1->click();

    RecordSet bills = db().query(QStringLiteral("SELECT * FROM \"Contas_CADA\" ORDER BY \"CODIGO\""));
    ASSERT_EQ(bills.count(), 2);
    bills.moveLast();
    // Payables and cash lines are numbered apart: the second payable is 000002 with six digits,
    // while the first cash line is 0000001 with seven.
    EXPECT_EQ(bills.text(QStringLiteral("CODIGO")), QStringLiteral("000002"));
    EXPECT_EQ(bills.text(QStringLiteral("D3")), QStringLiteral("09/02/2025"));
    RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
    ASSERT_EQ(cash.count(), 1);
    EXPECT_EQ(cash.text(QStringLiteral("codigo")), QStringLiteral("0000001"));
    EXPECT_EQ(cash.text(QStringLiteral("A1")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(cash.text(QStringLiteral("A2")), QStringLiteral("Débito"));
    EXPECT_EQ(cash.text(QStringLiteral("A3")), QStringLiteral("4567"));
    EXPECT_EQ(cash.text(QStringLiteral("A5")), QStringLiteral("20"));
    EXPECT_EQ(cash.text(QStringLiteral("A6")), QStringLiteral("Débito-Pagto Fornecedor(*) OMEGA LTDA"));
    // Posting also leaves one row for its day in dt_Dt.
    EXPECT_EQ(count(QStringLiteral("dt_Dt"), QStringLiteral("\"Dt\" = '2025-03-15'")), 1);
}

TEST_F(CdforTest, RowsCanBeTakenOffAndClosingPostsNothing)
{
    dialog->C5->setText(QStringLiteral("10"));
    append(QStringLiteral("CAIXA"));
    dialog->C5->setText(QStringLiteral("20"));
    append(QStringLiteral("CAIXA"));
    // Emitting the signal runs the connected handler without the need for mouse coordinates or a
    // visible window.
    Q_EMIT dialog->Grid1->cellDoubleClicked(0, 0);
    ASSERT_EQ(dialog->Grid1->rowCount(), 1);
    // The row of 20,00 has moved up to index 0, so it was the row of 10,00 that went.
    EXPECT_EQ(cell(0, 1), QStringLiteral("20,00"));
    dialog->Command2->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);

    // Confirming an empty list posts nothing and closes.
    CDFOR empty;
    empty.fill(QDate(2025, 1, 10), QStringLiteral("OMEGA"), Money::fromCents(500), QString());
    empty.Command1->click();
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    // Counts cannot be negative, so a sum of zero proves both tables empty.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")) + count(QStringLiteral("Caixa_CADA")), 0);
}

TEST_F(CdforTest, APayableWithoutDueDateIsNeverPosted)
{
    const InstalmentPosting posting{QStringLiteral("OMEGA"), QStringLiteral("1"), QString()};
    try {
        // The valid cash row stands first on purpose. Finding Caixa_CADA empty afterwards shows
        // that a bad row later in the list keeps the earlier ones from being posted too.
        SupplierInstalments::post(db(), posting, {{QDate(2025, 2, 9), Money::fromCents(1000), QStringLiteral("CAIXA")},
                                                  {QDate(), Money::fromCents(1000), QStringLiteral("CONTAS")}});
        ADD_FAILURE() << "posted a payable without a due date";
    } catch (const ValueError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe o vencimento da parcela."));
    }
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")) + count(QStringLiteral("Caixa_CADA")), 0);
}

class CdnfTest : public AppTest {};

TEST_F(CdnfTest, ReceiptsPostReceivablesAndCashCreditsUnderTheTypedDocument)
{
    CDNF dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Movimentação-Recebimento"));
    dialog.fill(QDate(2025, 3, 1), QStringLiteral("ANA"), Money::fromCents(30000), QString());
    // fill gets no document number here; the text typed afterwards is the one that both postings
    // must carry.
    dialog.ND->setText(QStringLiteral("V77"));
    // The due date counts from today (15/03/2025), not from the document date.
    enter(dialog.C8);
    dialog.C8->setText(QStringLiteral("30"));
    leave(dialog.C8);
    // From 15 March, 16 days lead to the end of the month and 14 into April. Counted from the
    // document date it would be 31/03/2025.
    EXPECT_EQ(dialog.C7->text(), QStringLiteral("14/04/2025"));
    dialog.C5->setText(QStringLiteral("150"));
    for (const QString &destination : {QStringLiteral("CONTAS"), QStringLiteral("CAIXA")}) {
        dialog.C6->setCurrentText(destination);
        dialog.Command3->click();
    }
    ASSERT_EQ(dialog.Grid1->rowCount(), 2);
    dialog.Command1->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    RecordSet bills = db().query(QStringLiteral("SELECT * FROM \"Contas_CADA\""));
    ASSERT_EQ(bills.count(), 1);
    // Column and expected text in pairs; a mismatch prints the name of its column.
    const QList<QPair<const char *, const char *>> bill{{"CODIGO", "000001"},   {"D1", "Receber"}, {"D2", "15/03/2025"},
                                                        {"D3", "14/04/2025"},   {"D4", "V77"},     {"D5", "150"},
                                                        {"D6", "Recebimento venda(*) "}, {"D9", "ANA"}, {"BX", "A"}};
    for (const auto &[column, value] : bill) EXPECT_EQ(bills.text(QLatin1String(column)), QString::fromUtf8(value)) << column;
    RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
    ASSERT_EQ(cash.count(), 1);
    const QList<QPair<const char *, const char *>> line{{"codigo", "0000001"}, {"A1", "15/03/2025"}, {"A2", "Crédito"},
                                                        {"A3", "V77"},         {"A5", "150"},
                                                        {"A6", "Crédito-Venda(*) ANA"}};
    // The literals hold accented letters, so the values are decoded as UTF-8.
    for (const auto &[column, value] : line) EXPECT_EQ(cash.text(QLatin1String(column)), QString::fromUtf8(value)) << column;
    EXPECT_EQ(count(QStringLiteral("dt_Dt")), 1);
}

TEST(SupplierInstalmentsTest, Proposals)
{
    EXPECT_EQ(SupplierInstalments::proposedAmount(Money::fromCents(100000), 4), Money::fromCents(25000));
    // fromUnits counts ten-thousandths: 100,00 / 3 = 33,3333, or 333333 units. It is the dialog
    // that brings the proposal down to 33,33.
    EXPECT_EQ(SupplierInstalments::proposedAmount(Money::fromCents(10000), 3), Money::fromUnits(333333));
    EXPECT_EQ(SupplierInstalments::proposedAmount(Money::fromCents(10000), 0), Money::fromCents(10000));
    // Days are added, not a month: 31 January plus 30 days passes the 28 days of February 2025 and
    // ends on 2 March.
    EXPECT_EQ(SupplierInstalments::proposedDue(QDate(2025, 1, 31), 30), QDate(2025, 3, 2));
    // Without a date to count from there is no due date.
    EXPECT_FALSE(SupplierInstalments::proposedDue(QDate(), 30).isValid());
}
