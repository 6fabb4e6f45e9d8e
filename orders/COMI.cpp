/*
 * Lists a period's sales and commissions in Grid1 and prints that list. The two search buttons
 * both end in fill, which checks the period, asks Commissions::report for the rows and totals, and
 * writes them to the grid, T1 and T2. The print works from the grid's cells and not from the
 * database, so a search has to come first; with an empty grid the report runs on an emptied
 * staging table.
 */
#include "orders/COMI.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "orders/Commissions.h"
#include "orders/OrderEntry.h"
#include "orders/PeriodBoxes.h"
#include "orders/ResultGrids.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

COMI::COMI(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Comissões"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new FormGrid;
    layout->addLayout(form);
    A1 = PeriodBoxes::dateBox(this, QStringLiteral("A1"));
    A2 = PeriodBoxes::dateBox(this, QStringLiteral("A2"));
    Command17 = PeriodBoxes::calendarButton(this, QStringLiteral("Command17"), A1, A2);
    Command1 = PeriodBoxes::calendarButton(this, QStringLiteral("Command1"), A2);
    auto *first = new QHBoxLayout;
    first->addWidget(A1);
    first->addWidget(Command17);
    form->addRow(QStringLiteral("DATA INICIAL:"), first);
    auto *last = new QHBoxLayout;
    last->addWidget(A2);
    last->addWidget(Command1);
    form->addRow(QStringLiteral("DATA FINAL:"), last);
    R1 = control<QComboBox>(this, QStringLiteral("R1"));
    R1->setEditable(true);
    form->addRow(QStringLiteral("BUSCA POR NOME DO FUNCIONÁRIO:"), R1);
    Command9 = control<QPushButton>(this, QStringLiteral("Command9"), QStringLiteral("Todos"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Funcionário"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Imprime"));
    Command39 = control<QPushButton>(this, QStringLiteral("Command39"), QStringLiteral("Volta"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command9, Command11, Command2, Command39}) buttons->addWidget(b);
    layout->addLayout(buttons);
    Grid1 = ResultGrids::make(this, QStringLiteral("Grid1"),
                              {QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Tipo"),
                               QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("%"),
                               QStringLiteral("Comissão"), QStringLiteral("Vendedor")});
    layout->addWidget(Grid1);
    T1 = control<QLineEdit>(this, QStringLiteral("T1"));
    T2 = control<QLineEdit>(this, QStringLiteral("T2"));
    form->addRow(QStringLiteral("TOTAL VENDA"), T1);
    form->addRow(QStringLiteral("TOTAL COMISSÃO"), T2);
    EntryBehaviour::apply(this);

    connect(Command9, &QPushButton::clicked, this, &COMI::everybody);
    connect(Command11, &QPushButton::clicked, this, &COMI::oneEmployee);
    connect(Command2, &QPushButton::clicked, this, &COMI::print);
    connect(Command39, &QPushButton::clicked, this, &QWidget::close);

    CenterForm(this);
    R1->addItems(OrderEntry::sellers(Db::main()));
    // Adding items to an empty combo box selects the first one. Clearing the text makes the user
    // pick a name before oneEmployee searches.
    R1->setCurrentText({});
    T1->setText(QStringLiteral("0"));
    T2->setText(QStringLiteral("0"));
}

void COMI::everybody()
{
    fill(std::nullopt);
}

void COMI::oneEmployee()
{
    // A name of spaces alone counts as none, since the text is trimmed for this test. The search
    // itself gets the text as it stands in R1.
    if (R1->currentText().trimmed().isEmpty()) {
        Dialogs::info(QStringLiteral("Selecione o nome do funcionário antes."));
        R1->setFocus();
        return;
    }
    fill(R1->currentText());
}

void COMI::fill(const std::optional<QString> &employee)
{
    const QDate from = PeriodBoxes::date(A1), to = PeriodBoxes::date(A2);
    if (!from.isValid() || !to.isValid()) return Dialogs::warn(ResultGrids::badPeriodMessage());
    // A commission beyond what is counted (a percentage typed wrong) is told.
    Commissions::Listing listing;
    // When the report fails, the grid and the totals keep the previous search, because nothing has
    // been written to them yet.
    if (!attempt([&] { listing = Commissions::report(Db::main(), from, to, employee); })) return;
    QList<QStringList> rows;
    bool earned = false;
    for (const Commissions::Earning &e : listing.rows) {
        // The eight values follow the order of the grid's headers, and print numbers them by
        // position, so a column moved here moves in the report as well.
        rows.append({e.date, e.number, e.kind, e.customer, e.value.format(), e.percent, e.commission.format(), e.employee});
        // Once one row belongs to an employee this stays true. A list without such a row shows its
        // sales total formatted but leaves T2 at a plain "0".
        earned = earned || e.byEmployee;
    }
    ResultGrids::show(Grid1, rows);
    // The totals start at "0" and take their layout from the first amount added to
    // them: the sales from any row, the commissions from a row of an employee.
    T1->setText(rows.isEmpty() ? QStringLiteral("0") : listing.totalSales.format());
    T2->setText(earned ? listing.totalCommission.format() : QStringLiteral("0"));
}

void COMI::print()
{
    ReportStagingTable staging(QStringLiteral("rela14_rela14"));
    // Rows left by an earlier print would otherwise appear in this one.
    staging.clear();
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        // Period and name are repeated on each staged row, beside the row's own cells.
        Fields row{{QStringLiteral("DI"), A1->text()}, {QStringLiteral("DF"), A2->text()},
                   {QStringLiteral("vendedor"), R1->currentText()}};
        // Columns count from 0 and fields from 1: the date in column 0 goes to X1, the seller in
        // column 7 to X8.
        for (int c = 0; c < 8; ++c) row.append({QStringLiteral("X%1").arg(c + 1), ResultGrids::cell(Grid1, r, c)});
        staging.add(row);
    }
    ReportRun(QStringLiteral("comissao")).fromStaging(staging.name()).to(ReportDestination::Preview).exec();
}
