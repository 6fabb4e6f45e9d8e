/*
 * Searches the cash book and carries out its bulk deletions. A2 and A3 bound the period; a search
 * fills the grid from a CashViews listing and then recomputes the three totals, both within one
 * attempt. The period and cost-centre searches start on leaving a box, after a question, and
 * correct unreadable dates before from and to read them. Zeroing and wiping first pass
 * Maintenance::allowed and then ask for a password or a confirmation.
 */
#include "ledgers/BUSCAIXA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "ledgers/CashViews.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Start of the default period, put in A2 when the form opens and again each time that box is
// entered.
QDate firstDay() { return QDate(2000, 1, 1); }
} // namespace

BUSCAIXA::BUSCAIXA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BUSCAIXA"));
    setWindowTitle(QStringLiteral("Busca - Caixa"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    Combo1 = comboBox(this, QStringLiteral("Combo1"));
    Combo2 = comboBox(this, QStringLiteral("Combo2"),
                      {QStringLiteral("OPERAÇÃO"), QStringLiteral("Nº DOC"), QStringLiteral("VALOR"),
                       QStringLiteral("TIPO"), QStringLiteral("PLANO"), QStringLiteral("HISTÓRICO")});
    DBGrid1 = resultGrid(this, QStringLiteral("DBGrid1"),
                         {QStringLiteral("Data"), QStringLiteral("Operação"), QStringLiteral("Nr.Doc."), QStringLiteral("Tipo"),
                          QStringLiteral("Valor"), QStringLiteral("Histórico"), QStringLiteral("Controle"), QStringLiteral("Plano")},
                         {1000, 1000, 1000, 1100, 1100, 3800, 1100, 2500});
    // Columns count from zero, so 4 is "Valor"; going through Money gives the raw number a money
    // format in the grid.
    DBGrid1->rows()->setFormat(4, [](const QVariant &amount) { return Money::fromDouble(amount.toDouble()).format(); });
    A7 = totalBox(this, QStringLiteral("A7"));
    A8 = totalBox(this, QStringLiteral("A8"));
    A9 = totalBox(this, QStringLiteral("A9"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("ZERA TODOS OS LANÇAMENTOS"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("> EXCLUSÃO CONTAS EM BANCO"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("> EXCLUSÃO CONTAS PAG./REC."));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("> EXCLUSÃO DE PEDIDOS/O.S.    "));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("Volta"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("DATA INICIAL:"), A2);
    form->addRow(QStringLiteral("DATA FINAL:"), A3);
    form->addRow(QStringLiteral("PLANO DE CONTAS:"), Combo1);
    form->addRow(QStringLiteral("ORDENAR:"), Combo2);
    auto *totals = new FormGrid;
    totals->addRow(QStringLiteral("DEBITO:"), A7);
    totals->addRow(QStringLiteral("CRÉDITO:"), A8);
    totals->addRow(QStringLiteral("TOTAL:"), A9);
    auto *maintenance = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command5, Command4, Command3, SSCommand1}) maintenance->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(maintenance);

    EntryBehaviour::apply(this);
    onEnter(A2, [this] { startEntered(); });
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    // Leaving A3 or Combo1 starts a search. The question each one asks first keeps a mere pass
    // through the fields from reloading the grid.
    onLeave(A3, [this] { periodSearch(); });
    onLeave(Combo1, [this] { costCentreSearch(); });
    connect(Combo2, &QComboBox::textActivated, this, &BUSCAIXA::sortChosen);
    connect(Command6, &QPushButton::clicked, this, &BUSCAIXA::zeroClicked);
    connect(Command5, &QPushButton::clicked, this, &BUSCAIXA::wipeBankLinesClicked);
    connect(Command4, &QPushButton::clicked, this, &BUSCAIXA::wipeBillsClicked);
    connect(Command3, &QPushButton::clicked, this, [] {
        // The form is fetched by its name, without its class being known here. The cast gives null
        // when there is no dialog under that name, and the click then does nothing.
        if (auto *purge = qobject_cast<QDialog *>(Screens::get(QStringLiteral("TELA")))) Modal::exec(*purge);
    });
    connect(SSCommand1, &QPushButton::clicked, this, &QDialog::close);

    A2->setText(dateText(firstDay()));
    A3->setText(dateText(Clock::today()));
    attempt([&] {
        // This listing takes no dates, whereas the totals cover the period in the boxes, so the
        // boxes must be set before this point.
        list(CashViews::allLines());
        showTotals({});
        // The counter-sales entry is appended after the cost centres read from the database, as
        // one more choice.
        refill(Combo1, LedgerLists::costCentres(Db::main()) << LedgerLists::CounterSales);
    });
    CenterForm(this);
}

// An unreadable date counts as today without the box being changed. The searches that ask first
// therefore correct the boxes beforehand, so that the screen shows the period used.
QDate BUSCAIXA::from() const { return dateOr(A2->text(), Clock::today()); }
QDate BUSCAIXA::to() const { return dateOr(A3->text(), Clock::today()); }

// Entering A2 resets both ends of the period. A date typed in A3 is lost on going back to A2, so
// the start has to be entered before the end.
void BUSCAIXA::startEntered()
{
    A2->setText(dateText(firstDay()));
    A3->setText(dateText(Clock::today()));
    // Deferred until the focus change is over, since the click that caused it would otherwise undo
    // the selection.
    QTimer::singleShot(0, A2, [box = A2] { box->selectAll(); });
}

// The grid is emptied first, so that a failing query does not leave the lines of the previous
// search on screen.
void BUSCAIXA::list(const Listing &lines)
{
    DBGrid1->rows()->clear();
    DBGrid1->rows()->setQuery(Db::main(), lines);
}

// An empty costCentre stands for a search that is not narrowed to one. The totals are read before
// a box is written, so a failed query leaves the three old figures together instead of a mixture.
void BUSCAIXA::showTotals(const QString &costCentre)
{
    const CashTotals totals = CashViews::looseTotals(Db::main(), from(), to(), costCentre);
    A8->setValue(totals.credits);
    A7->setValue(totals.debits);
    A9->setValue(totals.balance());
}

void BUSCAIXA::periodSearch()
{
    // Answering no leaves the dates, the grid and the totals as they are.
    if (!Dialogs::yes(QStringLiteral("Confirma consulta?"))) return;
    todayWhenInvalid(A2);
    todayWhenInvalid(A3);
    // The listing comes first; if it fails, the totals are not recomputed.
    attempt([&] {
        list(CashViews::inPeriod(from(), to()));
        showTotals({});
    });
}

void BUSCAIXA::costCentreSearch()
{
    const QString centre = Combo1->currentText();
    // Checked before the question, so that passing through an empty box asks nothing.
    if (centre.isEmpty()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma consulta por plano?"))) return;
    todayWhenInvalid(A2);
    todayWhenInvalid(A3);
    attempt([&] {
        list(CashViews::ofCostCentre(from(), to(), centre));
        showTotals(centre);
    });
}

void BUSCAIXA::sortChosen(const QString &entry)
{
    // An entry without an order column leaves the present listing alone.
    const QString column = CashViews::orderColumn(entry);
    if (column.isEmpty()) return;
    // The totals follow the lines listed: the whole period, whatever cost centre was searched before.
    attempt([&] {
        list(CashViews::inPeriod(from(), to(), column));
        showTotals({});
    });
}

void BUSCAIXA::zeroClicked()
{
    if (!Maintenance::allowed()) return;
    const std::optional<QString> typed =
        Dialogs::input(QStringLiteral("Digite a senha e clique no botão OK "), QStringLiteral("Zera Caixa"), {}, true);
    // The tests run from left to right, so typed is read only when it holds a value. A missing
    // entry, an empty one and one that does not match all end here without a message.
    if (!typed || typed->isEmpty() || !CashViews::zeroingCodeMatches(Db::main(), *typed)) return;
    if (!attempt([&] { CashViews::zero(Db::main()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada."));
    // Closing keeps the lines and totals read before the zeroing from staying on screen.
    close();
}

void BUSCAIXA::wipeBankLinesClicked()
{
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão de todas as contas em banco?"))) return;
    // The message depends on the result of attempt, so a failed deletion is not reported as done.
    // The grid is not reloaded here and shows the earlier lines until the next search.
    if (attempt([&] { CashViews::wipeBankLines(Db::main()); })) Dialogs::show(QStringLiteral("Operação realizada."));
}

void BUSCAIXA::wipeBillsClicked()
{
    if (!Maintenance::allowed()) return;
    // One answer covers payable, paid, receivable and received bills together; there is no
    // narrower choice.
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão de todas as contas a pagar, pagas, a receber e recebidas ?")))
        return;
    if (attempt([&] { CashViews::wipeBills(Db::main()); })) Dialogs::show(QStringLiteral("Operação realizada."));
}
