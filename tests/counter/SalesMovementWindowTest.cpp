/*
 * Checks the VENDAtodas window, which turns stored sale lines into figures by seller, payment
 * form, product and sale, and the prevendatabela picker that feeds a pre-sale. The first fixture
 * writes three sales straight into the sales table and opens the window; tests then compute the
 * period or run a search and read grids and total labels. Reports copy the grid into a staging
 * table, which is read back as text, so a period has to be computed before one is asked for. The
 * second fixture seeds products and follows a choice from the picker into the prevenda form.
 */
#include "counter/VENDAtodas.h"
#include "counter/prevenda.h"
#include "counter/prevendatabela.h"

#include "core/Forms.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Products.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// item() is null for a cell that was never filled; it reads as empty text here, so an unset cell
// and a blank one compare equal.
QString cell(const QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// Gives one entry per row, so comparing a column also checks the number of rows and their order.
QStringList column(const QTableWidget *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) out << cell(g, r, c);
    return out;
}

class SalesMovementWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        // ANA earns 5%, BETO is an employee without a percentage, and CAIO below has a sale but no
        // employee row: three different cases for the commission column.
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X2"), QStringLiteral("ANA")}, {QStringLiteral("X9"), QStringLiteral("5")}});
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X2"), QStringLiteral("BETO")}, {QStringLiteral("X9"), QStringLiteral("")}});
        // Sale 1 (ANA, three items, 1.100,00 less 100,00 discount), sale 2 (BETO),
        // and an older sale of CAIO outside the period.
        line(QStringLiteral("000001"), QDate(2025, 3, 15), QStringLiteral("ANA"), QStringLiteral("JOÃO"), QStringLiteral("DINHEIRO"),
             QStringLiteral("1100"), QStringLiteral("1000"), QStringLiteral("P1"), QStringLiteral("MOUSE"), QStringLiteral("2"),
             QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("SN-1"));
        // The second line repeats the 1100 and 1000 of the whole sale. Summing these columns over
        // the lines would count sale 1 three times.
        line(QStringLiteral("000001"), QDate(2025, 3, 15), QStringLiteral("ANA"), QStringLiteral("JOÃO"), QStringLiteral("DINHEIRO"),
             QStringLiteral("1100"), QStringLiteral("1000"), QStringLiteral("P2"), QStringLiteral("TECLADO"), QStringLiteral("1"),
             QStringLiteral("400"), QStringLiteral("300"), {});
        // A service line: no cost is given, so the cost column is left out of the insert.
        line(QStringLiteral("000001"), QDate(2025, 3, 15), QStringLiteral("ANA"), QStringLiteral("JOÃO"), QStringLiteral("DINHEIRO"),
             QStringLiteral("1100"), QStringLiteral("1000"), QStringLiteral("12S"), QStringLiteral("FORMATAÇÃO"), QStringLiteral("1"),
             QStringLiteral("500"), {}, {});
        line(QStringLiteral("000002"), QDate(2025, 3, 15), QStringLiteral("BETO"), QStringLiteral("MARIA"), QStringLiteral("CARTÃO"),
             QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("P1"), QStringLiteral("MOUSE"), QStringLiteral("1"),
             QStringLiteral("100"), QStringLiteral("60"), {});
        // Its MOUSE and its seller make this sale useful: it must stay out of every amount of the
        // period, yet CAIO must still appear among the sellers.
        line(QStringLiteral("000003"), QDate(2025, 2, 1), QStringLiteral("CAIO"), QStringLiteral("JOÃO"), QStringLiteral("DINHEIRO"),
             QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("P1"), QStringLiteral("MOUSE"), QStringLiteral("1"),
             QStringLiteral("50"), QStringLiteral("30"), {});
        // The tests rely on the window opening with 15/03/2025 as both ends of its period.
        form = Forms::get<VENDAtodas>();
    }
    void TearDown() override
    {
        Forms::unloadAll();
        AppTest::TearDown();
    }
    // Writes one sold item. The two totals belong to the whole sale and must be the same on each
    // of its lines; the parameter form is the payment form and hides the window pointer of that
    // name.
    void line(const QString &number, const QDate &date, const QString &seller, const QString &customer, const QString &form,
              const QString &total, const QString &total1, const QString &code, const QString &description,
              const QString &quantity, const QString &unit, const QString &cost, const QString &serial)
    {
        Fields f = {{QStringLiteral("numero"), number},     {QStringLiteral("data"), date},
                    {QStringLiteral("vendedor"), seller},   {QStringLiteral("nominal"), customer},
                    {QStringLiteral("forma"), form},        {QStringLiteral("total"), total},
                    {QStringLiteral("total1"), total1},     {QStringLiteral("codigo"), code},
                    {QStringLiteral("descricao"), description}, {QStringLiteral("quantidade"), quantity},
                    {QStringLiteral("unitario"), unit},     {QStringLiteral("telefone"), serial}};
        if (!cost.isEmpty()) f.append({QStringLiteral("custo"), cost});
        insert(QStringLiteral("C50_C50"), f);
    }
    // Returns the staged report rows in the order they were written, cells joined by a bar. The
    // column list goes into the SQL as it stands, so pass plain column names only.
    QStringList staged(const QString &columns)
    {
        QStringList out;
        RecordSet rows = db().query(QStringLiteral("SELECT %1 FROM rela14_rela14 ORDER BY rowid").arg(columns));
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rows.columnCount(); ++c) cells << rows.text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Owned by Forms, not by the test: TearDown unloads it, and the pointer must not be used after
    // that.
    VENDAtodas *form = nullptr;
};

TEST_F(SalesMovementWindowTest, ComputingThePeriodFillsEveryTabAndGivesTheSameFiguresTwice)
{
    // The second pass would show doubled rows or totals if computing added to earlier results
    // instead of replacing them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        form->computePeriod();
        // Every seller ever, with commission only where the employee has a percentage.
        EXPECT_EQ(column(form->Grid1, 0), (QStringList{"ANA", "BETO", "CAIO"}));
        // The three lines of sale 1 count once, at the net 1.000,00.
        EXPECT_EQ(column(form->Grid1, 1), (QStringList{"1.000,00", "100,00", "0,00"}));
        EXPECT_EQ(column(form->Grid1, 2), (QStringList{"50,00", "", ""}));
        EXPECT_EQ(form->T1->text(), QStringLiteral("1.100,00"));
        EXPECT_EQ(form->T3->text(), QStringLiteral("50,00"));
        // Payment forms come in order of name, CARTÃO before DINHEIRO.
        EXPECT_EQ(column(form->Grid2, 1), (QStringList{"100,00", "1.000,00"}));
        EXPECT_EQ(form->T2->text(), QStringLiteral("1.100,00"));
        // Sold lines by description; the service without cost counts cost 0.
        EXPECT_EQ(column(form->Grid3, 2), (QStringList{"FORMATAÇÃO", "MOUSE", "MOUSE", "TECLADO"}));
        EXPECT_EQ(cell(form->Grid3, 0, 8), QStringLiteral("500,00"));
        // Gross value of the lines: 2 x 100 + 400 + 500 for sale 1 and 100 for sale 2.
        EXPECT_EQ(form->K1->text(), QStringLiteral("1.200,00"));
        // Cost by quantity: 2 x 60 + 300 + 0 + 60.
        EXPECT_EQ(form->K2->text(), QStringLiteral("480,00"));
        EXPECT_EQ(form->TD->text(), QStringLiteral("100,00"));
        // The result takes off both cost and discount: 1.200 - 480 - 100 = 620.
        EXPECT_EQ(form->K3->text(), QStringLiteral("620,00"));
        EXPECT_EQ(form->Grid4->rowCount(), 2);
        // P1 leads with 2 + 1 units over two sales; the other two products sold one each.
        EXPECT_EQ(column(form->Grid12, 0), (QStringList{"00003", "00001", "00001"}));
        EXPECT_EQ(cell(form->Grid12, 0, 1), QStringLiteral("P1"));
    }

    // A start after the end empties the lists and zeroes every total.
    form->A1->setText(QStringLiteral("16/03/2025"));
    form->computePeriod();
    // The sellers stay listed because their names do not depend on the period.
    EXPECT_EQ(column(form->Grid1, 1), (QStringList{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(form->Grid3->rowCount(), 0);
    EXPECT_EQ(form->Grid4->rowCount(), 0);
    EXPECT_EQ(form->Grid12->rowCount(), 0);
    for (QLabel *t : {form->T1, form->T2, form->K1, form->K2, form->K3, form->TD}) EXPECT_EQ(t->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->T3->text(), QStringLiteral("0,00"));
}

TEST_F(SalesMovementWindowTest, AStepThatCannotBeReadIsToldOnceAndTheOtherStepsStay)
{
    // The employees cannot be read: the sellers step fails, the others run.
    db().execute(QStringLiteral("DROP TABLE \"SALA_SALA\""));
    dialogs->answer(Dialogs::Answer::Ok);
    form->computePeriod();
    // Comparing the whole list proves that one message was shown, not one for each grid or total
    // affected.
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação não realizada.")});
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    // The total of the failed step is zero, so it does not show a figure without rows behind it.
    EXPECT_EQ(form->T1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(column(form->Grid2, 1), (QStringList{"100,00", "1.000,00"}));
    EXPECT_EQ(form->Grid3->rowCount(), 4);
    EXPECT_EQ(form->Grid4->rowCount(), 2);
    EXPECT_EQ(form->Grid12->rowCount(), 3);
}

TEST_F(SalesMovementWindowTest, SearchesByCustomerOrProductLeaveTheDiscountsOut)
{
    // Fills the totals first, so that the search has old figures to replace.
    form->computePeriod();
    form->Combo1->setEditText(QStringLiteral("JOÃO"));
    form->searchLines(true);
    EXPECT_EQ(form->Grid3->rowCount(), 3);
    EXPECT_EQ(form->K1->text(), QStringLiteral("1.100,00"));
    // 1.100 less the costs 120 + 300 is 680. The discount of 100 is still shown in TD but not
    // taken off, unlike in the period's own result.
    EXPECT_EQ(form->K3->text(), QStringLiteral("680,00"));
    EXPECT_EQ(form->TD->text(), QStringLiteral("100,00"));
    // T1 held 1.100,00 after the period was computed; a search has no seller figures, so it is
    // cleared.
    EXPECT_EQ(form->T1->text(), QStringLiteral("0,00"));

    form->R1->setEditText(QStringLiteral("MOUSE"));
    form->searchLines(false);
    // Sale 000003 also sold a MOUSE but lies outside the period, so the search by product keeps to
    // the dates as well.
    EXPECT_EQ(column(form->Grid3, 0), (QStringList{"000001", "000002"}));
    // The text is matched exactly, never as a pattern.
    form->R1->setEditText(QStringLiteral("MOUS%"));
    form->searchLines(false);
    EXPECT_EQ(form->Grid3->rowCount(), 0);
}

TEST_F(SalesMovementWindowTest, SerialHistoryListsSalesThenServiceOrdersAndTheStockEntry)
{
    dialogs->answer(Dialogs::Answer::Ok);
    // The serial box is still empty, which is answered with a message and no search.
    form->serialHistory();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o serial antes."));

    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("000045")}, {QStringLiteral("O1"), QStringLiteral("JOÃO")},
                                       {QStringLiteral("O2"), QDate(2025, 3, 20)}, {QStringLiteral("O13"), QStringLiteral("MOUSE")},
                                       {QStringLiteral("SERI"), QStringLiteral("SN-1")}});
    // The same serial links all three sources: the first line of sale 1, the service order and
    // this stock entry.
    insert(QStringLiteral("Movi_MOVI"), {{QStringLiteral("A2"), QStringLiteral("DISTRIBUIDORA")}, {QStringLiteral("A3"), QStringLiteral("NF 77")},
                                         {QStringLiteral("A4"), QDate(2025, 3, 1)}, {QStringLiteral("A7"), QStringLiteral("MOUSE")},
                                         {QStringLiteral("A11"), QStringLiteral("SN-1")}});
    form->s1->setText(QStringLiteral("SN-1"));
    form->serialHistory();
    ASSERT_EQ(form->Grid10->rowCount(), 2);
    // Sales come first, then service orders; the stock entry goes to a grid of its own.
    EXPECT_EQ(column(form->Grid10, 4), (QStringList{QStringLiteral("Venda Balcão"), QStringLiteral("Ordem de Serviço")}));
    EXPECT_EQ(cell(form->Grid10, 1, 0), QStringLiteral("20/03/2025"));
    EXPECT_EQ(cell(form->Grid10, 1, 1), QStringLiteral("000045"));
    ASSERT_EQ(form->Grid11->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid11, 0, 2), QStringLiteral("DISTRIBUIDORA"));
}

TEST_F(SalesMovementWindowTest, StagedReportsCarryThePeriodAndTheGridCells)
{
    form->computePeriod();
    // Registered before the report, whose modal dialog would otherwise keep the call from
    // returning.
    onModal([](QDialog &) {});
    form->soldLinesReport(true);
    const QStringList lines = staged(QStringLiteral("DI, DF, CODIGO, nome, embala, valor, a1, a5, a6, q1"));
    ASSERT_EQ(lines.size(), 4);
    // The first MOUSE row follows FORMATAÇÃO in the grid's order. Its own result is 2 x (100 - 60)
    // = 80,00, while the last two cells carry the discount and result of the whole period.
    EXPECT_EQ(lines[1], QStringLiteral("15/03/2025|15/03/2025|000001|P1|MOUSE|2|100,00|80,00|100,00|620,00"));

    // The export has no discount or result columns and goes to the chosen file.
    const QString path = folder() + QStringLiteral("/linhas.xlsx");
    dialogs->answerFile(path);
    form->soldLinesReport(false);
    // Two blank cells leave just the bar. As this is the first row, the rows of the earlier report
    // must have been replaced, not added to.
    EXPECT_EQ(staged(QStringLiteral("a6, q1")).first(), QStringLiteral("|"));
    EXPECT_TRUE(QFile::exists(path));

    onModal([](QDialog &) {});
    form->salesReport();
    EXPECT_EQ(staged(QStringLiteral("data, CODIGO, nome, vendedor, valor, embala")).first(),
              QStringLiteral("15/03/2025|000001|JOÃO|ANA|1.000,00|DINHEIRO"));
    onModal([](QDialog &) {});
    form->rankingReport();
    EXPECT_EQ(staged(QStringLiteral("valor, CODIGO, embala")).first(), QStringLiteral("00003|P1|MOUSE"));
}

TEST_F(SalesMovementWindowTest, PaymentSummaryAndPeriodBoxes)
{
    form->computePeriod();
    // Printing asks first, so the Yes has to be waiting.
    dialogs->answer(Dialogs::Answer::Yes);
    form->printFormSummary();
    // Fatal check, because the first job is indexed next.
    ASSERT_EQ(printer->jobs.size(), 1);
    QStringList texts;
    for (const PageItem &item : printer->jobs[0].pages[0].items) texts << item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("RESUMO DE VENDA(S) POR FORMA DE PAGAMENTO")));
    EXPECT_TRUE(texts.contains(QStringLiteral("TOTAL: 1.100,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("CARTÃO")));

    // 31 February does not exist; on leaving the box the date it held before comes back.
    form->A2->setText(QStringLiteral("31/02/2025"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->A2, &out);
    EXPECT_EQ(form->A2->text(), QStringLiteral("15/03/2025"));
}

class PreSalePickerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        // The first entry names std::tuple so that the compiler can deduce the type of the list;
        // the other entries convert to it.
        for (const auto &[code, name, brand, category] :
             {std::tuple{"000001", "TECLADO", "ACME", "PERIFERICOS"}, {"000002", "MOUSE", "ACME", "PERIFERICOS"},
              {"000003", "CABO", "ZETA", "CABOS"}})
            insert(Products::table, {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("E5"), QLatin1String(name)},
                                     {QStringLiteral("E7"), QLatin1String(brand)}, {QStringLiteral("S2"), QLatin1String(category)},
                                     {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")}});
        insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("PERIFERICOS")}});
        // The category is stored twice on purpose: the picker must offer it once.
        insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), QStringLiteral("PERIFERICOS")}});
    }
    void TearDown() override
    {
        Forms::unloadAll();
        AppTest::TearDown();
    }
};

TEST_F(PreSalePickerTest, SearchesAndHandsTheCodeToThePreSale)
{
    prevendatabela picker;
    // The picker lists all products by name as soon as it is built, without a search.
    EXPECT_EQ(column(picker.DBGrid1, 1), (QStringList{"CABO", "MOUSE", "TECLADO"}));
    EXPECT_EQ(picker.E26->count(), 1);
    picker.E7->setEditText(QStringLiteral("ZETA"));
    picker.Command5->click();
    EXPECT_EQ(column(picker.DBGrid1, 0), QStringList{"000003"});
    // The brand box still says ZETA, yet both ACME products appear: each search button uses its
    // own box and does not combine them.
    picker.E26->setEditText(QStringLiteral("PERIFERICOS"));
    picker.Command4->click();
    EXPECT_EQ(column(picker.DBGrid1, 1), (QStringList{"MOUSE", "TECLADO"}));
    // An empty name keeps the list; "Ver todos" lists everything again.
    picker.Command3->click();
    EXPECT_EQ(picker.DBGrid1->rowCount(), 2);
    picker.Command2->click();
    EXPECT_EQ(picker.DBGrid1->rowCount(), 3);

    // Row 1 of the list by name is MOUSE, so the code handed over must be 000002 and not that of
    // the second product inserted by chance of position; the pre-sale then fills in name and price
    // itself.
    Q_EMIT picker.DBGrid1->cellDoubleClicked(1, 0);
    prevenda *preSale = Forms::get<prevenda>();
    EXPECT_EQ(preSale->A1->text(), QStringLiteral("000002"));
    EXPECT_EQ(preSale->A2->text(), QStringLiteral("MOUSE"));
    EXPECT_EQ(preSale->A5->text(), QStringLiteral("10,00"));
}

} // namespace
