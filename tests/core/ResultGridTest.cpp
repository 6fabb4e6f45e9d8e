/*
 * Tests the two kinds of grid the program uses: ResultGrid, whose model reads a query in slices of
 * QueryModel::SliceRows, and QTableWidget filled cell by cell, both read through the Grids
 * helpers. The first tests follow rows from addCustomers() through a listing into the model and
 * check what is loaded at each step. The later ones check how columns are fitted to their contents
 * and to the form. Widths depend on the font, so they are compared with font metrics and header
 * hints rather than fixed pixels, after pending events have been processed.
 */
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/ResultGrid.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {
class ResultGridTest : public AppTest {
protected:
    // Customers 00001.. named "CLIENTE 00001".., each owing its number in reais.
    void addCustomers(int count)
    {
        // A single transaction covers all the inserts and is committed before a grid reads the
        // table.
        Transaction tx;
        // Customer i gets 1 January 2025 plus i days and the amount i + 0.5, so customer 1 shows
        // as "02/01/2025" and "1,5".
        for (int i = 1; i <= count; ++i)
            db().execute(QStringLiteral("INSERT INTO Cada_CADA (CODIGO, A1, A3, A31) VALUES (?, ?, ?, ?)"),
                         {Keys::pad(i, 5), QStringLiteral("CLIENTE ") + Keys::pad(i, 5), QDate(2025, 1, 1).addDays(i), double(i) + 0.5});
        tx.commit();
    }
    static Listing customers()
    {
        // Reading in slices needs a fixed order. The codes are padded to five digits, so sorting
        // them as text gives the same order as by number.
        return {QStringLiteral("SELECT CODIGO, A1, A3, A31 FROM Cada_CADA ORDER BY CODIGO"), {}};
    }
    static QStringList headers() { return {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data"), QStringLiteral("Valor")}; }

    // A grid filled cell by cell, alone in the form, its last column not stretched.
    static QTableWidget *gridIn(QDialog &form, const QStringList &headers)
    {
        // The form becomes the parent of the layout and the grid and deletes them, so the returned
        // pointer is valid no longer than the form.
        auto *layout = new QVBoxLayout(&form);
        auto *grid = new QTableWidget(0, int(headers.size()), &form);
        layout->addWidget(grid);
        grid->setHorizontalHeaderLabels(headers);
        // A stretched last column would take up any spare width and hide the width fitted to its
        // contents.
        grid->horizontalHeader()->setStretchLastSection(false);
        return grid;
    }
};

TEST_F(ResultGridTest, AListingIsReadASliceAtATimeAndEveryRowComesOnceInOrder)
{
    // Two full slices and a partial one of 17 rows, so the end of the data falls inside a slice.
    const int total = QueryModel::SliceRows * 2 + 17;
    addCustomers(total);
    ResultGrid grid(nullptr, QStringLiteral("Grid1"), headers());
    grid.rows()->setQuery(db(), customers());
    // setQuery already reads the first slice; the rest waits for fetchMore. The empty braces
    // passed below are the invalid index that stands for the root of the model.
    EXPECT_EQ(grid.rowCount(), QueryModel::SliceRows);
    EXPECT_TRUE(grid.rows()->canFetchMore({}));

    grid.rows()->fetchMore({});
    EXPECT_EQ(grid.rowCount(), QueryModel::SliceRows * 2);
    grid.rows()->fetchMore({});
    EXPECT_EQ(grid.rowCount(), total);
    EXPECT_FALSE(grid.rows()->canFetchMore({}));
    // Fetching past the end must change nothing.
    grid.rows()->fetchMore({});
    EXPECT_EQ(grid.rowCount(), total);

    const QStringList codes = Grids::column(&grid, 0);
    // Customer numbers start at 1 and rows at 0, so row i must hold code i + 1; a repeated or
    // skipped row would show up at the first mismatch.
    for (int i = 0; i < total; ++i) ASSERT_EQ(codes.at(i), Keys::pad(i + 1, 5));
    // Cells show the edge text of their values unless the column has its own format.
    EXPECT_EQ(Grids::row(&grid, 0), (QStringList{QStringLiteral("00001"), QStringLiteral("CLIENTE 00001"),
                                                 QStringLiteral("02/01/2025"), QStringLiteral("1,5")}));
    // The format is set after the rows were loaded and still applies, as it works on the value
    // when the cell is read.
    grid.rows()->setFormat(3, [](const QVariant &v) { return Money::fromDouble(v.toDouble()).format(); });
    // Row r holds customer r + 1, whose amount is r + 1.5. The remainder keeps the row within
    // range whatever the slice size is.
    EXPECT_EQ(grid.text(1233 % total, 3), Money::fromDouble(1233 % total + 1.5).format());
}

TEST_F(ResultGridTest, TheViewReadsMoreRowsAsTheUserScrollsAndPrintingReadsThemAll)
{
    addCustomers(QueryModel::SliceRows * 3);
    QDialog window;
    auto *grid = new ResultGrid(&window, QStringLiteral("Grid1"), headers());
    (new QVBoxLayout(&window))->addWidget(grid);
    // The small height leaves rows out of view, so there is something to scroll to.
    window.resize(600, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid->rows()->setQuery(db(), customers());
    EXPECT_EQ(grid->rowCount(), QueryModel::SliceRows);
    grid->scrollToBottom();
    QApplication::processEvents();
    // How many slices the view asks for while scrolling is up to the view, so the check is just
    // that more rows came.
    EXPECT_GT(grid->rowCount(), QueryModel::SliceRows);

    // Anything that needs the complete listing, such as printing, must call this first; otherwise
    // it would see just the rows scrolled to so far.
    grid->rows()->fetchAll();
    EXPECT_EQ(grid->rowCount(), QueryModel::SliceRows * 3);
    EXPECT_FALSE(grid->rows()->canFetchMore({}));
}

TEST_F(ResultGridTest, ARowTakenOffTheGridDoesNotShiftTheNextSlice)
{
    addCustomers(QueryModel::SliceRows + 3);
    ResultGrid grid(nullptr, QStringLiteral("Grid1"), headers());
    grid.rows()->setQuery(db(), customers());
    // Takes the row out of the grid alone; the customer stays in the table, as the last check
    // confirms.
    grid.removeRow(0);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("00002"));
    grid.rows()->fetchMore({});
    // The next slice must start after the rows already read, not after the rows now shown. With a
    // slice of N, N - 1 rows remain and 3 more arrive, giving N + 2. Starting from the shown count
    // would read customer N twice.
    EXPECT_EQ(grid.rowCount(), QueryModel::SliceRows + 2);
    EXPECT_EQ(grid.text(grid.rowCount() - 1, 0), Keys::pad(QueryModel::SliceRows + 3, 5));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), QueryModel::SliceRows + 3);
}

TEST_F(ResultGridTest, AFailedQueryLeavesTheGridEmptyAndIsReported)
{
    addCustomers(3);
    ResultGrid grid(nullptr, QStringLiteral("Grid1"), headers());
    // A good listing comes first, so the empty grid after the failure shows that the old rows were
    // dropped.
    grid.rows()->setQuery(db(), customers());
    EXPECT_THROW(grid.rows()->setQuery(db(), {QStringLiteral("SELECT nothing FROM Cada_CADA ORDER BY CODIGO"), {}}), DbError);
    EXPECT_EQ(grid.rowCount(), 0);
    // After a failure there must be nothing left to fetch, or the view would go on asking for rows
    // of a broken query.
    EXPECT_FALSE(grid.rows()->canFetchMore({}));
}

TEST_F(ResultGridTest, ClicksAndTheCurrentCellAnswerInRowsAndColumnsAndRowsAreStriped)
{
    ResultGrid grid(nullptr, QStringLiteral("Grid1"), headers());
    // These rows have two values for four columns; the missing cells read as empty text.
    grid.rows()->setRows({{QStringLiteral("1"), QStringLiteral("ANA")}, {QStringLiteral("2"), QStringLiteral("BIA")}});
    EXPECT_EQ(grid.objectName(), QStringLiteral("Grid1"));
    EXPECT_EQ(Grids::row(&grid, 1), (QStringList{QStringLiteral("2"), QStringLiteral("BIA"), QString(), QString()}));
    // A row beyond the end also reads as empty text, so callers of Grids::cell needn't check the
    // range.
    EXPECT_EQ(Grids::cell(&grid, 5, 0), QString());
    Grids::appendRow(&grid, {QStringLiteral("3"), QStringLiteral("CAU")});
    EXPECT_EQ(Grids::rowCount(&grid), 3);

    QSignalSpy doubleClicks(&grid, &ResultGrid::cellDoubleClicked);
    // Emitting the view's own signal with a model index checks that it is passed on as a row and
    // column pair, here for the row just appended.
    Q_EMIT grid.doubleClicked(grid.rows()->index(2, 1));
    ASSERT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(doubleClicks.first().at(0).toInt(), 2);
    EXPECT_EQ(doubleClicks.first().at(1).toInt(), 1);
    grid.setCurrentCell(1, 0);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_EQ(grid.palette().color(QPalette::AlternateBase), Entry::stripeColour());

    // The same reading serves the grids filled cell by cell.
    QTableWidget widget(1, 2);
    // The widget starts with one row that has no items, so the new row is the second and column 1
    // reads as empty followed by "b".
    Grids::appendRow(&widget, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(Grids::column(&widget, 1), (QStringList{QString(), QStringLiteral("b")}));
}

TEST_F(ResultGridTest, ColumnsWidenToTheirHeaderAndWidestValueAndNoFurther)
{
    QDialog form;
    QTableWidget *grid = gridIn(form, {QStringLiteral("Lançamento"), QStringLiteral("Data"), QStringLiteral("Valor"),
                                       QStringLiteral("Oculta"), QStringLiteral("Observação")});
    // The columns start too narrow for their contents, so any sufficient width below must come
    // from the fitting.
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, 20);
    grid->setColumnWidth(3, 0);  // a column kept out of sight
    EntryBehaviour::apply(&form);
    form.resize(400, 300);
    form.show();
    Grids::appendRow(grid, {QStringLiteral("1"), QStringLiteral("16/01/2025"), QStringLiteral("1.234.567,89"),
                            QStringLiteral("oculto"), QString(120, QLatin1Char('W'))});
    Grids::appendRow(grid, {QStringLiteral("2"), QStringLiteral("01/02/2025"), QStringLiteral("0,00")});
    StripeGrid(grid);
    QApplication::processEvents();

    const QFontMetrics metrics = grid->fontMetrics();
    QHeaderView *header = grid->horizontalHeader();
    // Column 3 is left out because it was set to zero width, and it has to stay hidden although it
    // has a header and a value.
    for (int c : {0, 1, 2, 4}) EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c)) << c;
    // Strictly greater, because a cell needs some margin around its text to show it whole.
    EXPECT_GT(grid->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("16/01/2025")));
    EXPECT_GT(grid->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("1.234.567,89")));
    EXPECT_EQ(grid->columnWidth(3), 0);
    // A long free text is not followed to its end: the columns beside it stay in sight.
    EXPECT_LE(grid->columnWidth(4), metrics.horizontalAdvance(QString(40, QLatin1Char('N'))));

    // A column the user widened keeps its width through the next fill, where the grid has room for it.
    form.resize(1100, 300);
    QApplication::processEvents();
    grid->setColumnWidth(1, 300);
    // The longer amount forces column 2 to be fitted again, and that new fitting must leave the
    // 300 of column 1 alone.
    Grids::appendRow(grid, {QStringLiteral("3"), QStringLiteral("02/02/2025"), QStringLiteral("98.765.432,10")});
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_GT(grid->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("98.765.432,10")));
}

TEST_F(ResultGridTest, AGridOverAQueryShowsItsCodesDatesAndAmountsWhole)
{
    addCustomers(3);
    QDialog form;
    auto *layout = new QVBoxLayout(&form);
    auto *grid = new ResultGrid(&form, QStringLiteral("Grid1"), headers());
    layout->addWidget(grid);
    grid->horizontalHeader()->setStretchLastSection(false);
    // EntryBehaviour isn't applied to this form, so widening these columns is the work of
    // ResultGrid itself.
    for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, 10);
    form.show();
    // The form is already visible when the rows arrive, so the fitting has to follow the loading
    // and not just the first show.
    grid->rows()->setQuery(db(), customers());
    QApplication::processEvents();
    ASSERT_EQ(grid->rowCount(), 3);
    const QFontMetrics metrics = grid->fontMetrics();
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c));
        if (c == 1) continue;  // the names may give way in a narrow grid
        for (int r = 0; r < 3; ++r) EXPECT_GT(grid->columnWidth(c), metrics.horizontalAdvance(grid->text(r, c)));
    }
}

// A grid narrower than its columns: the widest text gives way first, then the
// next with it; headers, dates and amounts stay whole, nothing scrolls sideways,
// and a cut text shows whole as its tool tip.
TEST_F(ResultGridTest, InANarrowGridTheWidestTextGivesWayAndFiguresAndHeadersStayWhole)
{
    QDialog form;
    QTableWidget *grid = gridIn(form, {QStringLiteral("Data"), QStringLiteral("Histórico"), QStringLiteral("Valor"),
                                       QStringLiteral("Tipo"), QStringLiteral("Centro de custos")});
    // The widths the form gives, wider than the form.
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, 250);
    EntryBehaviour::apply(&form);
    const QString history = QStringLiteral("PAGAMENTO DA CONTA DE ENERGIA ELÉTRICA DA LOJA");
    const QString type = QStringLiteral("CARTÃO DE CRÉDITO PARCELADO");
    Grids::appendRow(grid, {QStringLiteral("16/01/2025"), history, QStringLiteral("1.234.567,89"), type,
                            QStringLiteral("DESPESAS")});
    form.resize(560, 300);
    form.show();
    // Showing and resizing take effect through events, so the widths can't be read before these
    // have run.
    QApplication::processEvents();
    QApplication::processEvents();

    const QFontMetrics metrics = grid->fontMetrics();
    QHeaderView *header = grid->horizontalHeader();
    // The header length is the sum of the column widths; while it fits in the viewport there is
    // nothing to scroll sideways.
    EXPECT_LE(header->length(), grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    for (int c = 0; c < 5; ++c) EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c)) << c;
    EXPECT_GT(grid->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("16/01/2025")));
    EXPECT_GT(grid->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("1.234.567,89")));
    // The history was the widest: it gave way before the type, and both are cut.
    EXPECT_LT(grid->columnWidth(1), metrics.horizontalAdvance(history));
    EXPECT_LT(grid->columnWidth(3), metrics.horizontalAdvance(type));
    // Once the history has shrunk to the width of the type, the two give way together. The one
    // pixel allows for rounding when the width is shared out.
    EXPECT_GE(grid->columnWidth(1), grid->columnWidth(3) - 1);

    // The tip is requested at the centre of the history cell, in viewport coordinates, since the
    // viewport is what receives the event.
    QHelpEvent tip(QEvent::ToolTip, grid->visualRect(grid->model()->index(0, 1)).center(),
                   grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(0, 1)).center()));
    QApplication::sendEvent(grid->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), history);

    // With room again, the texts are whole.
    form.resize(1300, 300);
    QApplication::processEvents();
    QApplication::processEvents();
    // The cut must not be lasting: widths are worked out again from the full texts, not from the
    // narrowed columns.
    EXPECT_GT(grid->columnWidth(1), metrics.horizontalAdvance(history));
    EXPECT_GT(grid->columnWidth(3), metrics.horizontalAdvance(type));
}

// A grid whose headers and figures alone are wider than its form asks the form
// for their width: the window grows rather than cut them or scroll.
TEST_F(ResultGridTest, AGridAsksItsFormForTheWidthItsHeadersAndFiguresNeed)
{
    QDialog form;
    QTableWidget *grid = gridIn(form, {QStringLiteral("Vencimento"), QStringLiteral("Vencimentos"), QStringLiteral("Descontos"),
                                       QStringLiteral("Salário base"), QStringLiteral("Salário INSS"),
                                       QStringLiteral("Salário FGTS")});
    EntryBehaviour::apply(&form);
    Grids::appendRow(grid, {QStringLiteral("16/01/2025"), QStringLiteral("12.345,67"), QStringLiteral("1.234,56"),
                            QStringLiteral("12.345,67"), QStringLiteral("12.345,67"), QStringLiteral("12.345,67")});
    // Far too narrow for six headers with their figures, so the columns can't fit unless the form
    // itself grows.
    form.resize(200, 200);
    form.show();
    // Several rounds, because the grid's request, the growth of the form and the new layout of the
    // grid follow one another through events.
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    // The final width depends on the font, so the test asks just for growth here and then checks
    // that all columns fit.
    EXPECT_GT(form.width(), 200);
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}
} // namespace
