/*
 * Seeds one customer's sales, orders, service orders and bills, then checks how the customer form
 * shows and prints them. Command17 reads the name in A1 and the start date in K1 and fills two
 * grids: Grid10 with sales and orders, Grid11 with bills. Command18 sends the first grid to a
 * preview and leaves its rows in a staging table, which is read back here. No test sets the end of
 * the period; the expected values put it at 15/03/2025, and the seeded dates are chosen around
 * that. Dialog answers and modal handlers must be in place before the click that opens the dialog.
 */
#include "customers/Cadastro.h"
#include "core/Grids.h"
#include "customers/CustomerHistory.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class CustomerHistoryTest : public AppTest {
protected:
    // Every test starts from these rows, so adding or redating one changes the row counts expected
    // further down.
    void SetUp() override
    {
        AppTest::SetUp();
        // Adds one sold item. Buyer and seller are fixed, so only the number, date, item and price
        // tell the rows apart. Dates are day first and prices use a decimal comma.
        auto sale = [this](const QString &number, const QString &date, const QString &item, const QString &price) {
            insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), number}, {QStringLiteral("nominal"), QStringLiteral("MARIA")},
                                               {QStringLiteral("data"), date}, {QStringLiteral("descricao"), item},
                                               {QStringLiteral("unitario"), price}, {QStringLiteral("vendedor"), QStringLiteral("PAULO")}});
        };
        // Two items under one number and date: the history gives each its own row. The prices are
        // written short so that the formatting shows: 25,5 becomes 25,50 and 1234 becomes
        // 1.234,00.
        sale(QStringLiteral("000010"), QStringLiteral("14/03/2025"), QStringLiteral("MOUSE"), QStringLiteral("25,5"));
        sale(QStringLiteral("000010"), QStringLiteral("14/03/2025"), QStringLiteral("TECLADO"), QStringLiteral("1234"));
        // Inserted after 000010 but dated earlier, so its first place in the grid cannot come from
        // insertion order. It also falls on the first day of the period.
        sale(QStringLiteral("000008"), QStringLiteral("01/03/2025"), QStringLiteral("CABO"), QStringLiteral("10"));
        // One day before the period starts.
        sale(QStringLiteral("000005"), QStringLiteral("28/02/2025"), QStringLiteral("FORA DO PERÍODO"), QStringLiteral("1"));
        // One day after the period ends.
        sale(QStringLiteral("000011"), QStringLiteral("16/03/2025"), QStringLiteral("DEPOIS"), QStringLiteral("1"));
        // A sale without a date, and one whose date is not a date, are no sales of the period.
        sale(QStringLiteral("000012"), QString(), QStringLiteral("SEM DATA"), QStringLiteral("1"));
        if (!TestServer::active())  // a date column of the server cannot hold one
            db().execute(QStringLiteral("INSERT INTO C50_C50 (numero, nominal, data) VALUES ('000013', 'MARIA', 'abc')"));
        // Inside the period but for another customer, so only the name keeps it out.
        insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("000014")}, {QStringLiteral("nominal"), QStringLiteral("JOSE")},
                                           {QStringLiteral("data"), QStringLiteral("10/03/2025")}});
        // The name is in lower case here, in capitals in the sales and mixed in the form, so this
        // order is listed only if the match ignores case.
        insert(QStringLiteral("PEDIDO_PEDIDO"), {{QStringLiteral("codigo"), QStringLiteral("00003")}, {QStringLiteral("A1"), QStringLiteral("maria")},
                                                 {QStringLiteral("A3"), QStringLiteral("02/03/2025")}, {QStringLiteral("p3"), QStringLiteral("MONITOR")},
                                                 {QStringLiteral("p6"), QStringLiteral("899,9")}, {QStringLiteral("a18"), QStringLiteral("ANA")}});
        // Dated on the last day of the period and given no value, which the grid must show as an
        // empty cell.
        insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00021")}, {QStringLiteral("O1"), QStringLiteral("MARIA")},
                                         {QStringLiteral("O2"), QStringLiteral("15/03/2025")}, {QStringLiteral("O13"), QStringLiteral("NOTEBOOK")},
                                         {QStringLiteral("O10"), QStringLiteral("CARLOS")}});
        // The later bill goes in first, yet the grid is expected to start with the one of
        // 05/03/2025.
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000100")}, {QStringLiteral("D1"), QStringLiteral("Receber")},
                                               {QStringLiteral("D3"), QStringLiteral("10/03/2025")}, {QStringLiteral("D5"), QStringLiteral("100")},
                                               {QStringLiteral("D6"), QStringLiteral("VENDA 000010")}, {QStringLiteral("D9"), QStringLiteral("MARIA")},
                                               {QStringLiteral("BX"), QStringLiteral("F")}});
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000090")}, {QStringLiteral("D1"), QStringLiteral("Pagar")},
                                               {QStringLiteral("D3"), QStringLiteral("05/03/2025")}, {QStringLiteral("D5"), QStringLiteral("40")},
                                               {QStringLiteral("D6"), QStringLiteral("DEVOLUÇÃO")}, {QStringLiteral("D9"), QStringLiteral("MARIA")},
                                               {QStringLiteral("BX"), QStringLiteral("A")}});
    }
};

TEST_F(CustomerHistoryTest, ListsSalesOrdersAndServiceOrdersOfThePeriodSourceBySource)
{
    Cadastro form;
    form.A1->setEditText(QStringLiteral("Maria"));
    // Only the start is typed; the end stays as the form set it.
    form.K1->setText(QStringLiteral("01/03/2025"));
    form.Command17->click();

    // The source comes before the date in the order: the order of 02/03 stands below the sales of
    // 14/03. Dates ascend within the sales.
    const QList<QStringList> expected{
        {QStringLiteral("Venda"), QStringLiteral("01/03/2025"), QStringLiteral("000008"), QStringLiteral("CABO"), QStringLiteral("10,00"), QStringLiteral("PAULO")},
        {QStringLiteral("Venda"), QStringLiteral("14/03/2025"), QStringLiteral("000010"), QStringLiteral("MOUSE"), QStringLiteral("25,50"), QStringLiteral("PAULO")},
        {QStringLiteral("Venda"), QStringLiteral("14/03/2025"), QStringLiteral("000010"), QStringLiteral("TECLADO"), QStringLiteral("1.234,00"), QStringLiteral("PAULO")},
        {QStringLiteral("Pedido"), QStringLiteral("02/03/2025"), QStringLiteral("00003"), QStringLiteral("MONITOR"), QStringLiteral("899,90"), QStringLiteral("ANA")},
        // A service order not yet closed has no value.
        {QStringLiteral("Ord.Serviço"), QStringLiteral("15/03/2025"), QStringLiteral("00021"), QStringLiteral("NOTEBOOK"), QString(), QStringLiteral("CARLOS")},
    };
    // Stops the test on a wrong count, so the loop does not read rows the grid lacks.
    ASSERT_EQ(form.Grid10->rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r) EXPECT_EQ(Grids::row(form.Grid10, r), expected[r]) << r;

    ASSERT_EQ(form.Grid11->rowCount(), 2);
    EXPECT_EQ(Grids::row(form.Grid11, 0), (QStringList{QStringLiteral("Pagar"), QStringLiteral("05/03/2025"), QStringLiteral("000090"),
                                                  QStringLiteral("DEVOLUÇÃO"), QStringLiteral("40,00"), QStringLiteral("A")}));
    // The last column carries BX as stored, F for this bill and A for the one above.
    EXPECT_EQ(Grids::row(form.Grid11, 1)[5], QStringLiteral("F"));

    // Both ends of the period are days of it.
    form.K1->setText(QStringLiteral("15/03/2025"));
    form.Command17->click();
    // The period is now the single day 15/03, which leaves the service order. A count of one also
    // shows that the grid is refilled and not appended to, as it held five rows before.
    EXPECT_EQ(form.Grid10->rowCount(), 1);
    EXPECT_EQ(form.Grid11->rowCount(), 0);
}

TEST_F(CustomerHistoryTest, ShowingWithoutACustomerAsksForOne)
{
    Cadastro form;
    // Starts away from the first tab, so that the index 0 checked at the end proves the form
    // switched back.
    form.SSTab1->setCurrentIndex(2);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command17->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro busque o cliente."));
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
}

TEST_F(CustomerHistoryTest, PrintsTheGridAsShownInThePreview)
{
    Cadastro form;
    form.A1->setEditText(QStringLiteral("MARIA"));
    form.K1->setText(QStringLiteral("01/03/2025"));
    form.Command17->click();

    // Filled while the preview is open and checked after the click has returned, so the texts are
    // copied out of the dialog.
    QStringList texts;
    onModal([&](QDialog &dialog) {
        auto *preview = qobject_cast<ReportPreview *>(&dialog);
        // A failed assertion here leaves only the lambda. The texts then stay empty and the checks
        // after the click fail as well.
        ASSERT_NE(preview, nullptr);
        for (const Page &page : preview->document().pages.pages) texts << page.texts();
    });
    form.Command18->click();
    EXPECT_TRUE(texts.contains(QStringLiteral("CLIENTE: MARIA")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PERÍODO: 01/03/2025 A 15/03/2025")));
    EXPECT_TRUE(texts.contains(QStringLiteral("TECLADO")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1.234,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("DEVOLUÇÃO")));  // the bills are not printed

    // One staged row for each row of the first grid; neither bill is among them.
    EXPECT_EQ(count(CustomerHistory::stagingTable), 5);
    // The values are read by position: 0 and 1 are the ends of the period, 2 the customer and 5
    // the value, which is staged already formatted.
    RecordSet staged = db().query(QStringLiteral("SELECT DI, DF, X10, X1, X4, valor FROM rela14_rela14 WHERE X4 = 'TECLADO'"));
    EXPECT_EQ(staged.text(0), QStringLiteral("01/03/2025"));
    EXPECT_EQ(staged.text(1), QStringLiteral("15/03/2025"));
    EXPECT_EQ(staged.text(2), QStringLiteral("MARIA"));
    EXPECT_EQ(staged.text(5), QStringLiteral("1.234,00"));
}

// Command17 is not pressed here, so the seeded rows of MARIA must not reach the print, although
// her name is in the form.
TEST_F(CustomerHistoryTest, PrintingBeforeShowingPrintsAnEmptyHistory)
{
    Cadastro form;
    form.A1->setEditText(QStringLiteral("MARIA"));
    // An empty staging table would also result if the button did nothing; the flag shows that the
    // preview did open.
    bool previewed = false;
    onModal([&](QDialog &) { previewed = true; });
    form.Command18->click();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(count(CustomerHistory::stagingTable), 0);
}

} // namespace
