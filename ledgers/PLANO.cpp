/*
 * Maintains a two-level list of groups and the cost centres below them. The group typed in A1
 * drives the form: leaving that box reloads the grid, and a centre added from A2 goes under that
 * group. CostCentreTree does the reading and writing, wrapped in attempt(), whose result decides
 * whether the handler goes on to change the widgets. The grid is adjusted row by row after a
 * successful change and is not read again.
 */
#include "ledgers/PLANO.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "ledgers/CostCentreTree.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

PLANO::PLANO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PLANO"));
    setWindowTitle(QStringLiteral("Centro de Custos"));
    A1 = comboBox(this, QStringLiteral("A1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("..."));
    A2 = comboBox(this, QStringLiteral("A2"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Lança"));
    Grid1 = grid(this, QStringLiteral("Grid1"), {QStringLiteral("Centro de custos")}, {4500});
    Label2 = control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Para apagar de um duplo clique sobre o mesmo."));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("&APAGA TUDO"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&VOLTA"));

    auto *group = new QHBoxLayout;
    group->addWidget(A1, 1);
    group->addWidget(Command1);
    auto *centre = new QHBoxLayout;
    centre->addWidget(A2, 1);
    centre->addWidget(Command4);
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("NOME PRINCIPAL:"), group);
    form->addRow(QStringLiteral("SUB GRUPO:"), centre);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1, 1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    // Connected to leaving the box rather than to text changes, so the grid is loaded once for the
    // finished name and not for each typed letter.
    onLeave(A1, [this] { groupLeft(); });
    connect(Command1, &QPushButton::clicked, this, &PLANO::groupClicked);
    connect(Command4, &QPushButton::clicked, this, &PLANO::addClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });
    connect(Command3, &QPushButton::clicked, this, &PLANO::removeAllClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    // Both lists are filled last, when the widgets exist. A2 offers the centres of all groups, so
    // a name already in use can be picked for another group.
    fillGroups();
    attempt([&] { refill(A2, LedgerLists::costCentres(Db::main())); });
    CenterForm(this);
}

void PLANO::fillGroups()
{
    // refill() keeps the text in A1, so the group being worked on stays in the box when the list
    // changes.
    attempt([&] { refill(A1, LedgerLists::groups(Db::main())); });
}

void PLANO::groupLeft()
{
    // The old rows go before the read, so a failed read leaves an empty grid rather than the
    // centres of the previous group.
    clearRows(Grid1);
    attempt([&] {
        for (const QString &name : CostCentreTree::centresOf(Db::main(), A1->currentText())) appendRow(Grid1, {name});
    });
}

// One button both adds and removes: a name that does not exist yet is added without a question,
// and an existing one is deleted after confirmation. The prompt starts with the group in A1, so
// accepting it unchanged for an existing group leads to the deletion question.
void PLANO::groupClicked()
{
    const QString title = QStringLiteral("Cadastro de Grupo");
    const std::optional<QString> name =
        Dialogs::input(QStringLiteral("Digite o novo grupo e clique no botão OK "), title, A1->currentText());
    // No value and an empty name both end the action before the database is touched.
    if (!name || name->isEmpty()) return;
    bool exists = false;
    // A failed check has to stop here; exists would still be false and the name would be treated
    // as new.
    if (!attempt([&] { exists = CostCentreTree::groupExists(Db::main(), *name); })) return;
    if (exists) {
        if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + *name + QStringLiteral("?"), title)) return;
        if (!attempt([&] { CostCentreTree::removeGroup(Db::main(), *name); })) return;
        Dialogs::info(QStringLiteral("Operação realizada com sucesso."));
    } else if (!attempt([&] { CostCentreTree::addGroup(Db::main(), *name); })) {
        return;
    }
    fillGroups();
}

void PLANO::addClicked()
{
    // A centre needs a group above it, so the focus goes back to the group box when that is empty.
    if (A1->currentText().isEmpty()) {
        A1->setFocus();
        return;
    }
    const QString name = A2->currentText();
    if (name.isEmpty()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma inclusão deste centro de custos?"))) return;
    bool added = false;
    // Two outcomes stop here: the call failed, or it ran and reported that nothing was added. In
    // both the grid gains no row and the typed name stays for correction.
    if (!attempt([&] { added = CostCentreTree::addCentre(Db::main(), A1->currentText(), name); }) || !added) return;
    appendRow(Grid1, {name});
    A2->setEditText(QString());
    A2->setFocus();
}

void PLANO::gridDoubleClicked(int row)
{
    QTableWidgetItem *cell = Grid1->item(row, 0);
    if (!cell) return;
    if (!Dialogs::yes(QStringLiteral("Deseja apagar este plano de contas?"), QStringLiteral("Plano de Contas"))) return;
    // The name is read from the cell while it exists; removeRow() below deletes the item. Removing
    // the row second also keeps it visible when the database call fails.
    if (!attempt([&] { CostCentreTree::removeCentre(Db::main(), cell->text()); })) return;
    Grid1->removeRow(row);
    if (Grid1->rowCount() > 0) A2->setFocus();
}

void PLANO::removeAllClicked()
{
    // The permission check comes before the question, so a user who is refused is not asked to
    // confirm first.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar todo o plano de contas?"))) return;
    // The form closes only after a successful removal, as its grid and lists would otherwise show
    // entries that are gone.
    if (attempt([&] { CostCentreTree::removeAll(Db::main()); })) close();
}
