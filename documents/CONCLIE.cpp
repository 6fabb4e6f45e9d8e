/*
 * Searches the bills of one name in a period and shows them in two grids, open above and settled
 * below, each with its own pair of totals. searchClicked() asks PartyStatement for both lists and
 * showList() fills a grid and its totals from each. Printing does not query the bills again:
 * printList() copies the rows of a grid into a staging table and previews a template over it. What
 * is printed is therefore what the last search left on the screen.
 */
#include "documents/CONCLIE.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/TypeAhead.h"
#include "documents/PartyStatement.h"
#include "data/ReportRun.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// The line amounts are optional, and a missing one becomes an empty cell rather than a zero. The
// totals come from the list itself, not from adding up the cells. The order of the cells must
// match the grid headings and the columns array in printList().
void showList(QTableWidget *grid, MoneyEdit *payable, MoneyEdit *receivable, const PartyStatement::List &list)
{
    clearRows(grid);
    for (const auto &line : list.lines)
        appendRow(grid, {dateText(line.due), line.document, line.payable ? gridAmount(*line.payable) : QString(),
                         line.receivable ? gridAmount(*line.receivable) : QString(), line.code, line.history});
    payable->setValue(list.payable);
    receivable->setValue(list.receivable);
    StripeGrid(grid, Entry::fromWindowsColour(0xFFFF00));
}
} // namespace

CONCLIE::CONCLIE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CONCLIE"));
    setWindowTitle(QStringLiteral("Busca por Cliente"));
    D9 = comboBox(this, QStringLiteral("D9"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    // Both grids share these widths, one for each of the six columns.
    const QList<int> widths{1050, 1000, 1000, 1000, 900, 4300};
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Venc."), QStringLiteral("NºDoc."), QStringLiteral("Pagar"), QStringLiteral("Receber"),
                  QStringLiteral("Controle"), QStringLiteral("Histórico")},
                 widths);
    Grid2 = grid(this, QStringLiteral("Grid2"),
                 {QStringLiteral("Venc."), QStringLiteral("NºDoc."), QStringLiteral("Pago"), QStringLiteral("Recebido"),
                  QStringLiteral("Controle"), QStringLiteral("Histórico")},
                 widths);
    D11 = totalBox(this, QStringLiteral("D11"));
    D12 = totalBox(this, QStringLiteral("D12"));
    D11X = totalBox(this, QStringLiteral("D11X"));
    D12X = totalBox(this, QStringLiteral("D12X"));
    // Gives the totals a value before the first search has run.
    for (MoneyEdit *total : {D11, D12, D11X, D12X}) total->setValue(Money());
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral(">>>>Imprimir"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral(">>>>Imprimir"));
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("&Volta"));
    auto *top = new FormGrid;
    top->addRow(QStringLiteral("NOME:"), D9);
    top->addRow(QStringLiteral("DATA INICIAL:"), A2);
    top->addRow(QStringLiteral("DATA FINAL:"), A3);
    auto *openTotals = new FormGrid;
    openTotals->addRow(QStringLiteral("TOTAL PAGAR:"), D11);
    openTotals->addRow(QStringLiteral("TOTAL RECEBER:"), D12);
    auto *settledTotals = new FormGrid;
    settledTotals->addRow(QStringLiteral("TOTAL PAGO:"), D11X);
    settledTotals->addRow(QStringLiteral("TOTAL RECEBIDO:"), D12X);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Command1);
    layout->addWidget(Grid1);
    layout->addLayout(openTotals);
    layout->addWidget(Command2);
    layout->addWidget(Grid2);
    layout->addLayout(settledTotals);
    layout->addWidget(Command3);
    layout->addWidget(SSCommand2);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    onLeave(A3, [this] { todayWhenInvalid(A3); });
    // Leaving the name opens up the period on whichever side holds no readable date, from
    // 01/01/1900 to 30/12/2099. A date that can be read is kept, so the dates of today set below
    // stay unless the user changes them.
    onLeave(D9, [this] {
        if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2099"));
        if (!dateOf(A2->text())) A2->setText(QStringLiteral("01/01/1900"));
    });
    connect(Command1, &QPushButton::clicked, this, &CONCLIE::searchClicked);
    // The two print buttons differ only in the grid they read and the template they run.
    connect(Command2, &QPushButton::clicked, this, [this] { printList(Grid1, QStringLiteral("rela11")); });
    connect(Command3, &QPushButton::clicked, this, [this] { printList(Grid2, QStringLiteral("rela12")); });
    connect(SSCommand2, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
    TypeAhead::attach(D9, LedgerLists::counterparts());
    // Comes after the names are attached so that the form opens with none selected.
    D9->setCurrentIndex(-1);
}

void CONCLIE::searchClicked()
{
    const QString name = D9->currentText();
    // Without a name the search stops here, and the grids and totals keep what they showed before.
    if (name.isEmpty()) return;
    // A date that cannot be read falls back to today, so the queries get a usable period even if a
    // box was left incomplete.
    const QDate start = dateOr(A2->text(), Clock::today());
    const QDate end = dateOr(A3->text(), Clock::today());
    attempt([&] {
        showList(Grid1, D11, D12, PartyStatement::open(Db::main(), name, start, end));
        showList(Grid2, D11X, D12X, PartyStatement::settled(Db::main(), name, start, end));
    });
}

// Works on either grid, since both have the same six columns. With no rows the staging table is
// still cleared and the preview still runs.
void CONCLIE::printList(QTableWidget *grid, const QString &templateName)
{
    // Position ties each name to a grid column: VALOR takes column 2, the paying side, and VL
    // column 3, the receiving side. Reordering the grid means reordering this array.
    const QString columns[] = {QStringLiteral("VENC"), QStringLiteral("DOC"), QStringLiteral("VALOR"),
                               QStringLiteral("VL"), QStringLiteral("CONTROLE"), QStringLiteral("HISTO")};
    if (!attempt([&] {
            ReportStagingTable staging(QStringLiteral("rela10_rela"));
            // Clearing and refilling belong to one transaction, committed only after the last row,
            // so the old rows are not given up for a half-filled table.
            Transaction tx;
            staging.clear();
            for (int r = 0; r < grid->rowCount(); ++r) {
                // Empty amounts must become 0,00 before rowOf() reads the row. The text is written
                // into the grid itself, so the zeros also appear on the screen after printing.
                for (int c : {2, 3})
                    if (grid->item(r, c) && grid->item(r, c)->text().isEmpty()) grid->item(r, c)->setText(QStringLiteral("0,00"));
                const QStringList cells = rowOf(grid, r);
                // Every row repeats the same Codigo, period and name. These are read from the
                // boxes at the time of printing, while the bill columns come from the last search.
                Fields row{{QStringLiteral("Codigo"), QStringLiteral("1")},
                           {QStringLiteral("DI"), A2->text()},
                           {QStringLiteral("DF"), A3->text()},
                           {QStringLiteral("TIPO"), D9->currentText()}};
                for (int c = 0; c < 6; ++c) row.append({columns[c], cells.value(c)});
                staging.add(row);
            }
            tx.commit();
        }))
        return;
    // Reached only when staging succeeded, and after the commit, so the template reads the
    // complete set of rows.
    ReportRun(templateName).fromStaging(QStringLiteral("rela10_rela")).to(ReportDestination::Preview).exec();
}
