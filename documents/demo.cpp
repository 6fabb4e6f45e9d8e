/*
 * Shows the results of a date range on three tabs (bills and balances, sales, products) and prints
 * each tab as a report. One search refreshes everything in a chain: search fills the first tab and
 * calls RERE for the second, which calls detalha for the third. The figures come ready from
 * IncomeStatement. A report copies the text of its grid, and of the labels where there are totals,
 * into a staging table and then previews it, so a search has to fill the grids before there are
 * rows to print.
 */
#include "documents/demo.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Hourglass.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "documents/DocumentWidgets.h"
#include "documents/IncomeStatement.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;
using DocumentWidgets::pickDate;

namespace {
QString money(Money m) { return m.format(); }
// An absent value becomes an empty cell, so it can be told apart from a real zero, which is
// formatted as an amount.
QString optionalMoney(const std::optional<Money> &m) { return m ? m->format() : QString(); }
QString optionalNumber(const std::optional<double> &n) { return n ? Values::numberText(*n) : QString(); }

// Serves both bill grids, paid and received. Its three cells follow the order of billHeaders, and
// the striping comes last, once the new rows are in place.
void showBills(QTableWidget *grid, const QList<IncomeStatement::BillLine> &lines)
{
    clearRows(grid);
    for (const auto &l : lines) appendRow(grid, {dateText(l.due), l.history, gridAmount(l.amount)});
    StripeGrid(grid, Entry::fromWindowsColour(0xFFFF00));
}

QLabel *figure(QWidget *parent, const QString &name)
{
    return control<QLabel>(parent, name, QStringLiteral("0,00"));
}
} // namespace

// Builds the three tabs and connects them, but does not search: the grids stay empty and the
// figures at "0,00" until Command1 is pressed.
demo::demo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("demo"));
    setWindowTitle(QStringLiteral("Demonstrativo de Resultados"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto *financial = new QWidget(SSTab1);
    auto *salesTab = new QWidget(SSTab1);
    auto *productsTab = new QWidget(SSTab1);
    SSTab1->addTab(financial, QStringLiteral("01- Financeiro"));
    SSTab1->addTab(salesTab, QStringLiteral("02- Vendas e Serviços"));
    SSTab1->addTab(productsTab, QStringLiteral("03- Produtos"));

    // The date fields and the search button sit on the first tab only, yet their range drives all
    // three.
    A2 = dateBox(financial, QStringLiteral("A2"));
    A3 = dateBox(financial, QStringLiteral("A3"));
    Command17 = control<QPushButton>(financial, QStringLiteral("Command17"), QStringLiteral("..."));
    Command4 = control<QPushButton>(financial, QStringLiteral("Command4"), QStringLiteral("..."));
    Command1 = control<QPushButton>(financial, QStringLiteral("Command1"), QStringLiteral("< BUSCA"));
    const QStringList billHeaders{QStringLiteral("DATA"), QStringLiteral("HISTÓRICO"), QStringLiteral("VALOR")};
    // Both grids share one header list because showBills fills them alike, and financialReport
    // reads their cells by the same positions.
    Grid1 = grid(financial, QStringLiteral("Grid1"), billHeaders, {1100, 4000, 1300});
    Grid2 = grid(financial, QStringLiteral("Grid2"), billHeaders, {1100, 4000, 1300});
    T1 = figure(financial, QStringLiteral("T1"));
    T2 = figure(financial, QStringLiteral("T2"));
    T3 = figure(financial, QStringLiteral("T3"));
    BB = figure(financial, QStringLiteral("BB"));
    CC = figure(financial, QStringLiteral("CC"));
    Command2 = control<QPushButton>(financial, QStringLiteral("Command2"), QStringLiteral("> RELATÓRIO"));
    auto *dates = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(A2), static_cast<QWidget *>(Command17), static_cast<QWidget *>(A3),
                       static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command1)})
        dates->addWidget(w);
    auto *figures = new FormGrid;
    figures->addRow(QStringLiteral("TOTAL DE CONTAS PAGAS:"), T1);
    figures->addRow(QStringLiteral("TOTAL DE CONTAS RECEBIDAS:"), T2);
    figures->addRow(QStringLiteral("RESULTADO:"), T3);
    figures->addRow(QStringLiteral("SALDO EM BANCOS:"), BB);
    figures->addRow(QStringLiteral("SALDO EM CAIXA:"), CC);
    auto *f = new QVBoxLayout(financial);
    f->addLayout(dates);
    f->addWidget(Grid1);
    f->addWidget(Grid2);
    f->addLayout(figures);
    f->addWidget(Command2);

    // The column order is part of the report: salesReport writes these six columns by position as
    // t1 to t6 and treats index 5, "Valor", specially.
    Grid3 = grid(salesTab, QStringLiteral("Grid3"),
                 {QStringLiteral("Tipo"), QStringLiteral("Data"), QStringLiteral("Nr. Doc."), QStringLiteral("Cliente"),
                  QStringLiteral("Vendedor"), QStringLiteral("Valor")},
                 {1300, 1100, 1100, 3500, 2500, 1200});
    K1 = figure(salesTab, QStringLiteral("K1"));
    K2 = figure(salesTab, QStringLiteral("K2"));
    K3 = figure(salesTab, QStringLiteral("K3"));
    K4 = figure(salesTab, QStringLiteral("K4"));
    Command3 = control<QPushButton>(salesTab, QStringLiteral("Command3"), QStringLiteral("> RELATÓRIO"));
    auto *salesFigures = new FormGrid;
    salesFigures->addRow(QStringLiteral("TOTAL VENDAS POR PEDIDO:"), K1);
    salesFigures->addRow(QStringLiteral("TOTAL VENDAS POR BALCÃO:"), K2);
    salesFigures->addRow(QStringLiteral("TOTAL VENDAS POR ORD.SERVIÇO:"), K3);
    salesFigures->addRow(QStringLiteral("TOTAL GERAL:"), K4);
    auto *s = new QVBoxLayout(salesTab);
    s->addWidget(Grid3);
    s->addLayout(salesFigures);
    s->addWidget(Command3);

    // productsReport stores these eleven columns by position as A1 to A11, so adding or moving one
    // changes what the report receives.
    Grid4 = grid(productsTab, QStringLiteral("Grid4"),
                 {QStringLiteral("Tipo"), QStringLiteral("Data"), QStringLiteral("Nr. Doc."), QStringLiteral("Quant."),
                  QStringLiteral("Produto"), QStringLiteral("Serial"), QStringLiteral("Valor Unit."),
                  QStringLiteral("Sub Total"), QStringLiteral("Vendedor/Atendente"), QStringLiteral("Cliente"),
                  QStringLiteral("Estoque Atual")},
                 {1100, 1100, 1000, 700, 3000, 1200, 1100, 1100, 2000, 2500, 1100});
    Command5 = control<QPushButton>(productsTab, QStringLiteral("Command5"), QStringLiteral("> RELATÓRIO"));
    auto *p = new QVBoxLayout(productsTab);
    p->addWidget(Grid4);
    p->addWidget(Command5);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    EntryBehaviour::apply(this);
    // An unreadable or empty start date becomes a very early one, which opens the range downwards
    // instead of blocking the search.
    onLeave(A2, [this] {
        if (!dateOf(A2->text())) A2->setText(QStringLiteral("01/01/1900"));
    });
    // The start is checked here as well, so leaving the end field leaves both ends filled in. An
    // unreadable end becomes a far future date.
    onLeave(A3, [this] {
        if (!dateOf(A2->text())) A2->setText(QStringLiteral("01/01/1900"));
        if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2999"));
    });
    connect(Command17, &QPushButton::clicked, this, [this] { pickDate(A2); });
    connect(Command4, &QPushButton::clicked, this, [this] { pickDate(A3); });
    connect(Command1, &QPushButton::clicked, this, &demo::search);
    connect(Command2, &QPushButton::clicked, this, &demo::financialReport);
    connect(Command3, &QPushButton::clicked, this, &demo::salesReport);
    connect(Command5, &QPushButton::clicked, this, &demo::productsReport);
    CenterForm(this);
    // Both ends start as today, so a search without changes covers a single day.
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
}

// The field is parsed again on every call, so queries and reports use its text at that moment.
// Text that is no date is left to startOr, and for the end to endOr, to replace.
QDate demo::start() const { return IncomeStatement::startOr(dateOf(A2->text())); }
QDate demo::end() const { return IncomeStatement::endOr(dateOf(A3->text())); }

// Refreshes all three tabs for the current range. The later tabs are filled outside this attempt,
// so a failure in the financial part does not keep them from being searched.
void demo::search()
{
    Hourglass::set();
    attempt([&] {
        // All financial figures are fetched before the first widget changes, so if this call fails
        // the first tab keeps what it showed before.
        const auto fin = IncomeStatement::financial(Db::main(), start(), end());
        BB->setText(gridAmount(fin.banks));
        showBills(Grid1, fin.paid);
        T1->setText(money(fin.totalPaid));
        showBills(Grid2, fin.received);
        T2->setText(money(fin.totalReceived));
        CC->setText(money(fin.cash));
        T3->setText(money(fin.result));
    });
    RERE();
}

// Fills the sales tab, then goes on to the products tab. Totals and rows are reset before the
// query, so a failure leaves zeros and an empty grid, not the sales of an earlier range.
void demo::RERE()
{
    for (QLabel *k : {K1, K2, K3, K4}) k->setText(QStringLiteral("0,00"));
    clearRows(Grid3);
    attempt([&] {
        const auto sales = IncomeStatement::sales(Db::main(), start(), end());
        for (const auto &r : sales.rows)
            appendRow(Grid3, {r.type, dateText(r.date), r.number, r.customer, r.seller, optionalMoney(r.value)});
        // The totals come from the same result as the rows and are not added up from the grid's
        // text, so blank value cells play no part in them.
        K1->setText(money(sales.orders));
        K2->setText(money(sales.counter));
        K3->setText(money(sales.services));
        K4->setText(money(sales.total()));
    });
    StripeGrid(Grid3, Entry::fromWindowsColour(0xFFFF00));
    // Called after the attempt, so the products are refreshed even when the sales query failed.
    detalha();
}

// Last step of the search. This tab has no totals, and a quantity, price or stock that is absent
// shows as a blank cell.
void demo::detalha()
{
    clearRows(Grid4);
    attempt([&] {
        for (const auto &r : IncomeStatement::products(Db::main(), start(), end()))
            appendRow(Grid4, {r.type, dateText(r.date), r.number, optionalNumber(r.quantity), r.product, r.serial,
                              optionalMoney(r.unitPrice), optionalMoney(r.lineTotal), r.seller, r.customer,
                              optionalNumber(r.stock)});
    });
    StripeGrid(Grid4, Entry::fromWindowsColour(0xFFFF00));
}

// Stages both bill grids as one list of rows and previews it. The cells and totals are the texts
// on screen; only the two dates are worked out again from the fields.
void demo::financialReport()
{
    const QString di = dateText(start()), df = dateText(end());
    // When staging fails the method returns here, so no preview opens on rows that were not
    // committed.
    if (!attempt([&] {
            ReportStagingTable staging(QStringLiteral("TMP12_a1"));
            Transaction tx;
            // salesReport uses this same staging table, so rows left by either report must go
            // before new ones are added. Clearing and filling share one transaction.
            staging.clear();
            const QPair<QString, QTableWidget *> sections[] = {{QStringLiteral("CONTAS PAGAS"), Grid1},
                                                               {QStringLiteral("CONTAS RECEBIDAS"), Grid2}};
            for (const auto &[title, grid] : sections) {
                // A heading row sets only X2, the field that holds the history in the rows below
                // it, so the title appears in that column. With two paid bills and one received,
                // five rows are staged: heading, two bills, heading, one bill. An empty grid still
                // gets its heading.
                staging.add({{QStringLiteral("X2"), title}});
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QStringList cells = rowOf(grid, r);
                    // The dates, balances and totals are repeated on each bill row; the heading
                    // rows do not carry them.
                    staging.add({{QStringLiteral("DI"), di}, {QStringLiteral("DF"), df},
                                 {QStringLiteral("X5"), CC->text()}, {QStringLiteral("X6"), BB->text()},
                                 {QStringLiteral("X7"), T1->text()}, {QStringLiteral("X8"), T2->text()},
                                 {QStringLiteral("A1"), T3->text()}, {QStringLiteral("X1"), cells.value(0)},
                                 {QStringLiteral("X2"), cells.value(1)}, {QStringLiteral("X4"), cells.value(2)}});
                }
            }
            tx.commit();
        }))
        return;
    // Runs after the commit, so the report finds the complete set of rows.
    ReportRun(QStringLiteral("TMPRE")).fromStaging(QStringLiteral("TMP12_a1")).to(ReportDestination::Preview).exec();
}

// Stages the sales grid, one row per sale, with the period and the four totals repeated on each.
// An empty grid stages nothing, so the totals are not passed on either.
void demo::salesReport()
{
    const QString di = dateText(start()), df = dateText(end());
    if (!attempt([&] {
            ReportStagingTable staging(QStringLiteral("TMP12_a1"));
            Transaction tx;
            staging.clear();
            for (int r = 0; r < Grid3->rowCount(); ++r) {
                // A sale without a value has an empty cell, which is turned into "0" for the
                // report. The change is made in the grid itself, before rowOf reads it, so the
                // screen shows the "0" from then on.
                if (Grid3->item(r, 5) && Grid3->item(r, 5)->text().isEmpty()) Grid3->item(r, 5)->setText(QStringLiteral("0"));
                const QStringList cells = rowOf(Grid3, r);
                Fields row{{QStringLiteral("DI"), di},         {QStringLiteral("DF"), df},
                           {QStringLiteral("k1"), K1->text()}, {QStringLiteral("k2"), K2->text()},
                           {QStringLiteral("k3"), K3->text()}, {QStringLiteral("k4"), K4->text()}};
                // Grid columns count from 0 and the staging fields from 1: column 0 goes to t1 and
                // column 5 to t6.
                for (int c = 0; c < 6; ++c) row.append({QStringLiteral("t%1").arg(c + 1), cells.value(c)});
                staging.add(row);
            }
            tx.commit();
        }))
        return;
    ReportRun(QStringLiteral("TMPRE2")).fromStaging(QStringLiteral("TMP12_a1")).to(ReportDestination::Preview).exec();
}

// Stages the products grid in a table of its own, separate from the one the other two reports
// share. Each row carries the period and its eleven cells; there are no totals to pass.
void demo::productsReport()
{
    const QString di = dateText(start()), df = dateText(end());
    if (!attempt([&] {
            ReportStagingTable staging(QStringLiteral("rela20_rela20"));
            Transaction tx;
            staging.clear();
            for (int r = 0; r < Grid4->rowCount(); ++r) {
                const QStringList cells = rowOf(Grid4, r);
                Fields row{{QStringLiteral("DI"), di}, {QStringLiteral("DF"), df}};
                // Column 0 goes to A1 and column 10 to A11. The bound must follow the column count
                // of Grid4; value() yields an empty string for a position the row does not have.
                for (int c = 0; c < 11; ++c) row.append({QStringLiteral("A%1").arg(c + 1), cells.value(c)});
                staging.add(row);
            }
            tx.commit();
        }))
        return;
    ReportRun(QStringLiteral("TMPRE3")).fromStaging(QStringLiteral("rela20_rela20")).to(ReportDestination::Preview).exec();
}
