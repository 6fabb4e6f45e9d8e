/*
 * Shows the counter sales of a chosen period on five tabs: totals by seller and payment form, sold
 * lines with cost and result, the list of sales, the history of a serial, and a product ranking.
 * The two dates on the first tab bound the period for the calculation, the line searches and the
 * spreadsheet of sales, while the serial search ignores them. SalesMovement does the figures, and
 * this window turns its rows into text for the grids. The grids are then the source for most
 * reports: their cells are copied into a staging table that the report reads, so a grid must be
 * filled before its report says anything. The column order of each such grid is therefore shared
 * by its headings, its row builder and its report.
 */
#include "counter/VENDAtodas.h"

#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "core/TypeAhead.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "counter/CounterParts.h"
#include "counter/CounterSale.h"
#include "counter/SalesMovement.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintedLines.h"
#include "products/ProductRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Text a total shows when nothing has been calculated, with the decimal comma the labels use.
const QString Zero = QStringLiteral("0,00");
// The staging table shared by the three grid reports. Each report replaces what the one before it
// left there, so filling it and running the report belong together.
const QString Staging = QStringLiteral("rela14_rela14");

// A date entry that starts at today. The mask supplies the slashes, so a box the user has emptied
// reads "//" and not an empty string; code that reads it has to test for a valid date, not for
// empty text.
QLineEdit *dateBox(QWidget *parent, const QString &name)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    box->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    return box;
}

// A framed, right-aligned label for a money total. The minimum width keeps the layout from
// shrinking around a short figure such as 0,00.
QLabel *totalBox(QWidget *parent, const QString &name)
{
    auto *l = control<QLabel>(parent, name, Zero);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(110);
    return l;
}

// Lays out sold lines in the column order of Grid3. Both the period calculation and the searches
// go through here, so the grid has the same nine columns whichever filled it, and soldLinesReport
// can rely on their positions.
QList<QStringList> soldRows(const QList<SalesMovement::SoldLine> &lines)
{
    QList<QStringList> rows;
    for (const SalesMovement::SoldLine &l : lines)
        rows << QStringList{l.number, l.code, l.description, l.quantity, l.unit.format(), l.total.format(),
                            l.cost.format(), l.totalCost.format(), l.result.format()};
    return rows;
}

// Reads a date box strictly as day, month and four-digit year. Text that is no real date gives
// today: 31/02/2024 has the right shape but fails the check. Callers thus always get a usable
// date, even when the box has not lost focus yet.
QDate dateIn(const QLineEdit *box)
{
    const QDate d = QDate::fromString(box->text(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : Clock::today();
}

// The date as the report headings carry it. It works from the text in the box and does not go
// through the fallback to today that dateIn applies.
QString printedDate(const QLineEdit *box) { return NormalizeDateText(box->text()); }

} // namespace

// Builds the tabs and wires the buttons. Each page is created without a parent and passes to
// SSTab1 when it is added, which then owns it along with its controls. No calculation runs here:
// the grids stay empty and the totals at 0,00 until the user presses Command9 or searches.
VENDAtodas::VENDAtodas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VENDAtodas"));
    setWindowTitle(QStringLiteral("Movimento de vendas - BALCÃO"));
    auto *l = new QGridLayout(this);
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    l->addWidget(SSTab1, 0, 0);

    // Tab 1: the period, sellers and payment forms.
    auto *tab1 = new QWidget;
    auto *g1 = new QGridLayout(tab1);
    A1 = dateBox(tab1, QStringLiteral("A1"));
    A2 = dateBox(tab1, QStringLiteral("A2"));
    Command17 = control<QPushButton>(tab1, QStringLiteral("Command17"), QStringLiteral("..."));
    Command1 = control<QPushButton>(tab1, QStringLiteral("Command1"), QStringLiteral("..."));
    Command9 = control<QPushButton>(tab1, QStringLiteral("Command9"), QStringLiteral("Calcula"));
    Grid1 = CounterParts::listGrid(tab1, QStringLiteral("Grid1"),
                                     {QStringLiteral("Vendedor"), QStringLiteral("Valor"), QStringLiteral("Comissão")});
    Grid2 = CounterParts::listGrid(tab1, QStringLiteral("Grid2"), {QStringLiteral("Forma de pagamento"), QStringLiteral("Valor")});
    T1 = totalBox(tab1, QStringLiteral("T1"));
    T2 = totalBox(tab1, QStringLiteral("T2"));
    T3 = totalBox(tab1, QStringLiteral("T3"));
    Command12 = control<QPushButton>(tab1, QStringLiteral("Command12"), QStringLiteral("Imprime resumo"));
    Command10 = control<QPushButton>(tab1, QStringLiteral("Command10"), QStringLiteral("Relatório de vendas"));
    g1->addWidget(new QLabel(QStringLiteral("DATA INICIAL:"), tab1), 0, 0);
    g1->addWidget(A1, 0, 1);
    g1->addWidget(Command17, 0, 2);
    g1->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), tab1), 0, 3);
    g1->addWidget(A2, 0, 4);
    g1->addWidget(Command1, 0, 5);
    g1->addWidget(Command9, 0, 6);
    g1->addWidget(Grid1, 1, 0, 1, 4);
    g1->addWidget(Grid2, 1, 4, 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("TOTAL:"), tab1), 2, 0);
    g1->addWidget(T1, 2, 1);
    g1->addWidget(new QLabel(QStringLiteral("TOTAL COMISSÃO:"), tab1), 2, 2);
    g1->addWidget(T3, 2, 3);
    g1->addWidget(new QLabel(QStringLiteral("TOTAL:"), tab1), 2, 4);
    g1->addWidget(T2, 2, 5);
    g1->addWidget(Command12, 3, 4);
    g1->addWidget(Command10, 3, 5, 1, 2);
    SSTab1->addTab(tab1, QStringLiteral("01- Vendedor / Pagamento"));

    // Tab 2: sold lines with cost and result, searches by customer or product.
    auto *tab2 = new QWidget;
    auto *g2 = new QGridLayout(tab2);
    // These nine headings follow the order of soldRows and of the column list in soldLinesReport.
    // Moving one means moving it in all three places, or figures end up under the wrong heading or
    // in the wrong report field.
    Grid3 = CounterParts::listGrid(tab2, QStringLiteral("Grid3"),
                                     {QStringLiteral("Nr. Venda"), QStringLiteral("Código"), QStringLiteral("Produto"),
                                      QStringLiteral("Quant."), QStringLiteral("Vlr. Unitário"), QStringLiteral("Vlr. Total"),
                                      QStringLiteral("Vlr. Custo"), QStringLiteral("Vlr.Total"), QStringLiteral("Resultado")});
    // Column 2 is the product description, the widest text, so it takes the spare width.
    Grid3->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    K1 = totalBox(tab2, QStringLiteral("K1"));
    K2 = totalBox(tab2, QStringLiteral("K2"));
    TD = totalBox(tab2, QStringLiteral("TD"));
    K3 = totalBox(tab2, QStringLiteral("K3"));
    Combo1 = CounterParts::searchBox(tab2, QStringLiteral("Combo1"), {});
    R1 = CounterParts::searchBox(tab2, QStringLiteral("R1"), {});
    Command6 = control<QPushButton>(tab2, QStringLiteral("Command6"), QStringLiteral("< Carrega"));
    Command8 = control<QPushButton>(tab2, QStringLiteral("Command8"), QStringLiteral("< Carrega"));
    Command5 = control<QPushButton>(tab2, QStringLiteral("Command5"), QStringLiteral("Busca"));
    Command11 = control<QPushButton>(tab2, QStringLiteral("Command11"), QStringLiteral("Busca"));
    Command13 = control<QPushButton>(tab2, QStringLiteral("Command13"), QStringLiteral("Relatório"));
    Command2 = control<QPushButton>(tab2, QStringLiteral("Command2"), QStringLiteral("Exporta"));
    g2->addWidget(Grid3, 0, 0, 1, 8);
    int col = 0;
    // Caption and box take turns across the row, with col advancing twice per pair: captions land
    // in columns 0, 2, 4 and 6 and boxes in 1, 3, 5 and 7. That fills the eight columns Grid3
    // spans above.
    for (const auto &[caption, box] : {std::pair{QStringLiteral("TOTAL PELA VENDA:"), K1},
                                       {QStringLiteral("TOTAL PELO CUSTO:"), K2},
                                       {QStringLiteral("TOTAL DESCONTOS:"), TD},
                                       {QStringLiteral("TOTAL RESULTADO:"), K3}}) {
        g2->addWidget(new QLabel(caption, tab2), 1, col++);
        g2->addWidget(box, 1, col++);
    }
    g2->addWidget(new QLabel(QStringLiteral("BUSCA POR CLIENTE:"), tab2), 2, 0);
    g2->addWidget(Combo1, 2, 1, 1, 3);
    g2->addWidget(Command6, 2, 4);
    g2->addWidget(Command5, 2, 5);
    g2->addWidget(Command13, 2, 7);
    g2->addWidget(new QLabel(QStringLiteral("BUSCA POR PRODUTO:"), tab2), 3, 0);
    g2->addWidget(R1, 3, 1, 1, 3);
    g2->addWidget(Command8, 3, 4);
    g2->addWidget(Command11, 3, 5);
    g2->addWidget(Command2, 3, 7);
    SSTab1->addTab(tab2, QStringLiteral("02- Pesquisa Produtos"));

    // Tab 3: the list of sales.
    auto *tab3 = new QWidget;
    auto *g3 = new QGridLayout(tab3);
    // salesReport maps these six columns by position, so their order has to match its list and the
    // rows computePeriod builds.
    Grid4 = CounterParts::listGrid(tab3, QStringLiteral("Grid4"),
                                     {QStringLiteral("Data"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                      QStringLiteral("Vendedor"), QStringLiteral("Valor"), QStringLiteral("Forma de pagamento")});
    Command14 = control<QPushButton>(tab3, QStringLiteral("Command14"), QStringLiteral("Relatório Geral"));
    g3->addWidget(Grid4, 0, 0);
    g3->addWidget(Command14, 1, 0, Qt::AlignRight);
    SSTab1->addTab(tab3, QStringLiteral("03- Pesquisa Geral"));

    // Tab 4: the serial history.
    auto *tab4 = new QWidget;
    auto *g4 = new QGridLayout(tab4);
    s1 = control<QLineEdit>(tab4, QStringLiteral("s1"));
    Command7 = control<QPushButton>(tab4, QStringLiteral("Command7"), QStringLiteral("Busca"));
    Grid10 = CounterParts::listGrid(tab4, QStringLiteral("Grid10"),
                                      {QStringLiteral("Data"), QStringLiteral("Nr. Doc."), QStringLiteral("Cliente"),
                                       QStringLiteral("Descrição"), QStringLiteral("Tipo")});
    Grid11 = CounterParts::listGrid(tab4, QStringLiteral("Grid11"),
                                      {QStringLiteral("Data"), QStringLiteral("Nr. Documento"), QStringLiteral("Fornecedor"),
                                       QStringLiteral("Descrição")});
    g4->addWidget(new QLabel(QStringLiteral("DIGITE O SERIAL:"), tab4), 0, 0);
    g4->addWidget(s1, 0, 1);
    g4->addWidget(Command7, 0, 2);
    g4->addWidget(Grid10, 1, 0, 1, 3);
    g4->addWidget(Grid11, 2, 0, 1, 3);
    SSTab1->addTab(tab4, QStringLiteral("04- Pesquisa por serial"));

    // Tab 5: the ranking.
    auto *tab5 = new QWidget;
    auto *g5 = new QGridLayout(tab5);
    Grid12 = CounterParts::listGrid(tab5, QStringLiteral("Grid12"),
                                      {QStringLiteral("Quantidade"), QStringLiteral("Código"), QStringLiteral("Produto vendido")});
    Command3 = control<QPushButton>(tab5, QStringLiteral("Command3"), QStringLiteral("Relatório"));
    g5->addWidget(Grid12, 0, 0);
    g5->addWidget(Command3, 1, 0, Qt::AlignRight);
    SSTab1->addTab(tab5, QStringLiteral("05- Ranking"));

    resize(900, 600);
    EntryBehaviour::apply(this);
    // Qt calls the filter installed last first, so the date check in eventFilter sees the focus
    // change ahead of filters put on these boxes earlier.
    A1->installEventFilter(this);
    A2->installEventFilter(this);

    // The lambdas supply the argument a click does not carry, here the date box to fill. Passing
    // this as context drops the connection when the window is destroyed.
    connect(Command17, &QPushButton::clicked, this, [this] { pickDate(A1); });
    connect(Command1, &QPushButton::clicked, this, [this] { pickDate(A2); });
    connect(Command9, &QPushButton::clicked, this, &VENDAtodas::computePeriod);
    connect(Command12, &QPushButton::clicked, this, &VENDAtodas::printFormSummary);
    connect(Command10, &QPushButton::clicked, this, &VENDAtodas::periodReport);
    // The customer and product boxes ask for names as the user types; "< Carrega"
    // offers what fits the text typed so far.
    TypeAhead::attach(Combo1, CustomerRecord::names());
    TypeAhead::attach(R1, ProductRegistry::descriptions());
    connect(Command6, &QPushButton::clicked, this, [this] {
        TypeAhead::refresh(Combo1);
        Combo1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, [this] { TypeAhead::refresh(R1); });
    connect(Command5, &QPushButton::clicked, this, [this] { searchLines(true); });
    connect(Command11, &QPushButton::clicked, this, [this] { searchLines(false); });
    connect(Command13, &QPushButton::clicked, this, [this] { soldLinesReport(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { soldLinesReport(false); });
    connect(Command14, &QPushButton::clicked, this, &VENDAtodas::salesReport);
    connect(Command3, &QPushButton::clicked, this, &VENDAtodas::rankingReport);
    connect(Command7, &QPushButton::clicked, this, &VENDAtodas::serialHistory);
    CenterForm(this);
}

// Both ends of the period are read from the boxes at each call, so an edited date takes effect on
// the next calculation, search or report without being stored anywhere.
QDate VENDAtodas::from() const { return dateIn(A1); }
QDate VENDAtodas::to() const { return dateIn(A2); }

// Puts today into a date box that is left holding an invalid date, so the user sees the same date
// that dateIn would use. The event is then passed on, because the box still needs its own handling
// of the focus loss.
bool VENDAtodas::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == A1 || watched == A2) && event->type() == QEvent::FocusOut) {
        // The cast holds because the test above admits only A1 and A2, both line edits.
        auto *box = static_cast<QLineEdit *>(watched);
        if (!QDate::fromString(box->text(), QStringLiteral("dd/MM/yyyy")).isValid())
            box->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    }
    return QWidget::eventFilter(watched, event);
}

// Fills a date box from the calendar. The box is set to today before the calendar opens, so
// cancelling leaves today there and not the date typed earlier. After the start date is chosen the
// focus moves on to the end date.
void VENDAtodas::pickDate(QLineEdit *box)
{
    // Goes in as today and comes back holding the chosen date when GetDate returns true.
    QDate date = Clock::today();
    box->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    if (!Cale::GetDate(date, QStringLiteral("Calendário"), box)) return;
    box->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    if (box == A1) A2->setFocus();
}

// Recalculates the whole period and refills the first three tabs and the ranking. Old rows and
// totals are cleared first so that figures of the previous period are not on screen while the new
// ones are computed. Whatever the calculation delivered is shown even when one of its steps
// failed, and the warning follows.
void VENDAtodas::computePeriod()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (ResultGrid *g : {Grid1, Grid2, Grid3, Grid4}) g->rows()->clear();
    for (QLabel *t : {T1, T2, T3, K1, K2, K3, TD}) t->setText(Zero);
    SalesMovement::Period p;
    // The result tells whether each step ran; p is used either way.
    const bool allRan = SalesMovement::computeEach(Db::main(), from(), to(), p);
    QList<QStringList> rows;
    // A seller without a commission gets an empty cell, which keeps that case apart from a
    // commission of 0,00.
    for (const SalesMovement::SellerRow &s : p.sellers)
        rows << QStringList{s.seller, s.value.format(), s.commission ? s.commission->format() : QString()};
    Grid1->rows()->setRows(rows);
    rows.clear();
    for (const SalesMovement::FormRow &f : p.forms) rows << QStringList{f.form, f.value.format()};
    Grid2->rows()->setRows(rows);
    Grid3->rows()->setRows(soldRows(p.lines));
    rows.clear();
    for (const SalesMovement::SaleRow &s : p.sales)
        rows << QStringList{s.date, s.number, s.customer, s.seller, s.value.format(), s.form};
    Grid4->rows()->setRows(rows);
    rows.clear();
    for (const SalesMovement::RankRow &r : p.ranking) rows << QStringList{r.quantity, r.code, r.description};
    Grid12->rows()->setRows(rows);
    T1->setText(p.sellersTotal.format());
    T2->setText(p.formsTotal.format());
    T3->setText(p.commissionTotal.format());
    K1->setText(p.salesTotal.format());
    K2->setText(p.costTotal.format());
    TD->setText(p.discounts.format());
    K3->setText(p.result.format());
    // Every override cursor needs its own restore. It comes before the warning so that the user
    // does not face a message box under the wait cursor.
    QApplication::restoreOverrideCursor();
    // A step that could not be read must not pass for a period without sales.
    if (!allRan) Dialogs::warn(QStringLiteral("Operação não realizada."));
}

// Fills Grid3 with the sold lines of one customer or one product within the period. The flag picks
// both the kind of search and the box its text comes from, and the two must agree. The lines found
// replace those of the period calculation, so the report buttons of this tab then work on the
// search result.
void VENDAtodas::searchLines(bool byCustomer)
{
    Grid3->rows()->clear();
    for (QLabel *t : {T1, T2, T3, K1, K2, K3}) t->setText(Zero);
    const SalesMovement::Search s =
        SalesMovement::linesOf(Db::main(), from(), to(), byCustomer ? SalesMovement::SearchBy::Customer : SalesMovement::SearchBy::Product,
                               byCustomer ? Combo1->currentText() : R1->currentText());
    Grid3->rows()->setRows(soldRows(s.lines));
    K1->setText(s.salesTotal.format());
    K2->setText(s.costTotal.format());
    K3->setText(s.result.format());
}

// Lists where a serial went out, with the customer, in Grid10 and where it came in, with the
// supplier, in Grid11. Both grids are emptied before the check, so pressing the button with no
// serial also removes the earlier result.
void VENDAtodas::serialHistory()
{
    Grid10->rows()->clear();
    Grid11->rows()->clear();
    if (s1->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite o serial antes."));
        return;
    }
    const SalesMovement::SerialHistory h = SalesMovement::serialHistory(Db::main(), s1->text());
    QList<QStringList> rows;
    for (const SalesMovement::SerialOut &o : h.out) rows << QStringList{o.date, o.document, o.customer, o.description, o.type};
    Grid10->rows()->setRows(rows);
    rows.clear();
    for (const SalesMovement::SerialIn &i : h.in) rows << QStringList{i.date, i.document, i.supplier, i.description};
    Grid11->rows()->setRows(rows);
}

// Prints the payment form totals from the grid and label on screen, without reading the database
// again. The date and time printed are those of the printing, not the period. With no rows in
// Grid2 the headings and the total line still come out.
void VENDAtodas::printFormSummary()
{
    if (!Dialogs::yes(QStringLiteral("Confirma impressão do resumo de venda por forma de pagamento?"))) return;
    const QString rule(47, QLatin1Char('_'));
    // Taken once so that the printed date and time belong to the same moment, even around
    // midnight.
    const QDateTime now = Clock::now();
    PrintedLines out;
    out.setFont(QStringLiteral("Draft"), 9, true);
    out.line(rule);
    out.line(QStringLiteral("RESUMO DE VENDA(S) POR FORMA DE PAGAMENTO"));
    out.line(QStringLiteral("DATA: ") + now.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   HORA: ") +
             now.time().toString(QStringLiteral("hh:mm:ss")));
    out.line(rule);
    // The print order is the reverse of the grid: the value from column 1 comes first, then the
    // form from column 0 at tab stop 18.
    for (int r = 0; r < Grid2->rowCount(); ++r)
        out.text(CounterParts::cell(Grid2, r, 1)).tab(18).text(CounterParts::cell(Grid2, r, 0)).endLine();
    out.line(rule);
    out.line(Session::current().user);
    out.line(QStringLiteral("TOTAL: ") + T2->text());
    out.endPage();
    if (!out.print(QStringLiteral("Resumo de vendas"))) Dialogs::warn(ReportOutput::failureMessage());
}

// Writes the stored sale lines of the period to a spreadsheet. Unlike the other reports it queries
// the lines table directly, so it needs no calculation beforehand and ignores what the grids show.
// Both dates are included: 01/03/2024 to 31/03/2024 takes in both of those days. Cancelling the
// file dialog ends it before the report starts.
void VENDAtodas::periodReport()
{
    const QString path = Dialogs::service().saveFile(
        {QStringLiteral("Planilha (*.xlsx)|*.xlsx"), 1, QStringLiteral("relatoriovendas.xlsx"), {}, {}});
    if (path.isEmpty()) return;
    ReportRun(QStringLiteral("relatoriovendas"))
        .fromTable(CounterSales::LinesTable)
        .where(QStringLiteral("data"), ReportRun::Op::GreaterOrEqual, from())
        .where(QStringLiteral("data"), ReportRun::Op::LessOrEqual, to())
        .orderBy({QStringLiteral("data"), QStringLiteral("numero")})
        .to(ReportDestination::SpreadsheetFile, path)
        .exec();
}

// Copies a grid into the staging table, one record per row, with cell c going to the field
// columns[c]. The period dates and the extra values are repeated on every record, so a preview of
// sold lines writes 2 + 9 + 2 = 13 fields per row. Values are stored as the formatted text of the
// cells. An empty grid leaves the table empty, and the extra values are then not stored either.
void VENDAtodas::stage(const QTableView *grid, const QStringList &columns, const QList<QPair<QString, QString>> &extra)
{
    ReportStagingTable table(Staging);
    // Clearing and refilling share one transaction, so the old rows go and the new ones arrive
    // together at the commit. The commit has to come before the report reads the table.
    Transaction t;
    table.clear();
    for (int r = 0; r < Grids::rowCount(grid); ++r) {
        Fields row = {{QStringLiteral("DI"), printedDate(A1)}, {QStringLiteral("DF"), printedDate(A2)}};
        for (int c = 0; c < columns.size(); ++c) row.append({columns[c], CounterParts::cell(grid, r, c)});
        for (const auto &[column, value] : extra) row.append({column, value});
        table.add(row);
    }
    t.commit();
}

// Sends the lines in Grid3 to the preview or to a spreadsheet, using the same report for both. The
// discount and result totals go along only for the preview.
void VENDAtodas::soldLinesReport(bool preview)
{
    // Field names of the staging table, matched to Grid3 by position and not by meaning: CODIGO
    // receives the sale number, nome the product code, embala the description and valor the
    // quantity. The money columns follow as a1 to a5, from unit price to result.
    const QStringList columns = {QStringLiteral("CODIGO"), QStringLiteral("nome"), QStringLiteral("embala"),
                                 QStringLiteral("valor"),  QStringLiteral("a1"),   QStringLiteral("a2"),
                                 QStringLiteral("a3"),     QStringLiteral("a4"),   QStringLiteral("a5")};
    QString path;
    // The file is asked for before staging, so cancelling leaves the staging table as it was.
    if (!preview) {
        path = Dialogs::service().saveFile({QStringLiteral("Planilha (*.xlsx)|*.xlsx"), 1, QStringLiteral("R22V.xlsx"), {}, {}});
        if (path.isEmpty()) return;
    }
    stage(Grid3, columns,
          preview ? QList<QPair<QString, QString>>{{QStringLiteral("a6"), TD->text()}, {QStringLiteral("q1"), K3->text()}}
                  : QList<QPair<QString, QString>>{});
    ReportRun run(QStringLiteral("R22V"));
    run.fromStaging(Staging);
    if (preview) run.to(ReportDestination::Preview);
    else run.to(ReportDestination::SpreadsheetFile, path);
    run.exec();
}

// Previews the list of sales in Grid4. The field names are reused for this grid: CODIGO holds the
// sale number, nome the customer and embala the payment form.
void VENDAtodas::salesReport()
{
    stage(Grid4, {QStringLiteral("data"), QStringLiteral("CODIGO"), QStringLiteral("nome"), QStringLiteral("vendedor"),
                  QStringLiteral("valor"), QStringLiteral("embala")});
    ReportRun(QStringLiteral("c50")).fromStaging(Staging).to(ReportDestination::Preview).exec();
}

// Previews the ranking in Grid12. Here valor carries the quantity sold, not money, and embala the
// product description.
void VENDAtodas::rankingReport()
{
    stage(Grid12, {QStringLiteral("valor"), QStringLiteral("CODIGO"), QStringLiteral("embala")});
    ReportRun(QStringLiteral("R22VV")).fromStaging(Staging).to(ReportDestination::Preview).exec();
}
