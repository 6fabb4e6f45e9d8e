/*
 * Lists the cost centres of a chosen main group with the total of their bills of one kind and
 * period, and prints that list. Leaving the group box runs compute, which puts the centres into
 * the grid, reads them back from it and asks PlanTotals for the amounts. The grid is the only
 * store of the result: printClicked copies its cells as text into the staging table and calculates
 * nothing, so the print shows the last computed figures.
 */
#include "documents/PLA.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Session.h"
#include "data/ReportRun.h"
#include "documents/PartyStatement.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

PLA::PLA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PLA"));
    setWindowTitle(QStringLiteral("Busca por Plano de Contas"));
    D6 = comboBox(this, QStringLiteral("D6"));
    A1 = comboBox(this, QStringLiteral("A1"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    NOME = control<QLineEdit>(this, QStringLiteral("NOME"));
    // Column 0 is the cost centre and column 1 its total. Both compute and printClicked address
    // the cells by these positions.
    Grid1 = grid(this, QStringLiteral("Grid1"), {QStringLiteral("Planos"), QStringLiteral("Total")}, {5000, 1500});
    TL = control<QLabel>(this, QStringLiteral("TL"), QStringLiteral("0,00"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Imprime"));
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("&Volta"));
    auto *top = new FormGrid;
    top->addRow(QStringLiteral("TIPO DE CONTAS:"), D6);
    top->addRow(QStringLiteral("GRUPO PRINCIPAL:"), A1);
    top->addRow(QStringLiteral("DATA INICIAL:"), A2);
    top->addRow(QStringLiteral("DATA FINAL:"), A3);
    top->addRow(QString(), NOME);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL DO GRUPO:"), this));
    bottom->addWidget(TL);
    bottom->addWidget(Command1);
    bottom->addWidget(SSCommand2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1);
    layout->addLayout(bottom);

    EntryBehaviour::apply(this);
    // This is the only trigger of the calculation. After a change of kind or dates, the group box
    // has to be entered and left again to refresh the totals.
    onLeave(A1, [this] { compute(); });
    onLeave(A2, [this] {
        if (!dateOf(A2->text())) A2->setText(QStringLiteral("01/01/1900"));
    });
    onLeave(A3, [this] {
        if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2099"));
    });
    connect(Command1, &QPushButton::clicked, this, &PLA::printClicked);
    connect(SSCommand2, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    attempt([&] {
        if (CompanyRecord::read(Db::main()).exists) NOME->setText(Session::current().companyName);
        for (RecordSet rs = Db::main().table(QStringLiteral("CG_A1"), {}, {}, QStringLiteral("\"A1\"")); !rs.eof();
             rs.moveNext())
            A1->addItem(rs.text(QStringLiteral("A1")));
    });
    // Adding entries to an empty combo box selects the first one. Resetting the index makes
    // compute see an empty group until the user picks one, and the kind below is treated the same
    // way.
    A1->setCurrentIndex(-1);
    D6->addItems(PlanTotals::kinds());
    D6->setCurrentIndex(-1);
}

void PLA::compute()
{
    // With an empty group the rows already in the grid are kept, and only their totals are worked
    // out again below.
    if (!A1->currentText().isEmpty()) {
        if (D6->currentText().isEmpty()) {
            Dialogs::show(QStringLiteral("Selecione o tipo de conta."));
            D6->setFocus();
            return;
        }
        // Cleared only after the kind has been checked, so a missing kind leaves the previous list
        // on screen.
        clearRows(Grid1);
        if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2099"));
        if (!dateOf(A2->text())) A2->setText(QStringLiteral("01/01/1900"));
        attempt([&] {
            for (const QString &centre : PlanTotals::costCentres(Db::main(), A1->currentText())) appendRow(Grid1, {centre});
        });
    }
    // Reset before the query, so a failure or an unknown kind leaves zero here and not the total
    // of an earlier run.
    TL->setText(QStringLiteral("0,00"));
    QStringList centres;
    for (int r = 0; r < Grid1->rowCount(); ++r) centres << rowOf(Grid1, r).value(0);
    attempt([&] {
        // The fallback dates equal the ones written into the boxes above. They matter when the
        // group is empty, since the boxes are not corrected on that path.
        const auto result = PlanTotals::compute(Db::main(), centres, D6->currentText(),
                                                dateOr(A2->text(), QDate(1900, 1, 1)), dateOr(A3->text(), QDate(2099, 12, 30)));
        if (!result) return;
        // The centres were read in grid order and the result keeps that order, so row r of one
        // belongs to row r of the other.
        for (int r = 0; r < result->rows.size() && r < Grid1->rowCount(); ++r)
            Grid1->item(r, 1)->setText(gridAmount(result->rows[r].total));
        TL->setText(result->groupTotal.format());
    });
}

void PLA::printClicked()
{
    Dialogs::service().choosePrinter();
    if (!attempt([&] {
            ReportStagingTable staging(QStringLiteral("PP_PP"));
            Transaction tx;
            staging.clear();
            for (int r = 0; r < Grid1->rowCount(); ++r) {
                // The header values, such as period, group, kind and company name, are repeated on
                // each staged row beside the centre and its total. An empty grid stages no rows,
                // which also removes those of the previous print.
                const QStringList cells = rowOf(Grid1, r);
                staging.add({{QStringLiteral("Codigo"), QString()}, {QStringLiteral("DI"), A2->text()},
                             {QStringLiteral("DF"), A3->text()}, {QStringLiteral("GRUPO"), A1->currentText()},
                             {QStringLiteral("TIPO"), D6->currentText()}, {QStringLiteral("NOME"), NOME->text()},
                             {QStringLiteral("PLANO"), cells.value(0)}, {QStringLiteral("VALOR"), cells.value(1)}});
            }
            tx.commit();
        }))
        return;
    ReportRun(QStringLiteral("PC")).fromStaging(QStringLiteral("PP_PP")).to(ReportDestination::Preview).exec();
}
