/*
 * Searches products by part of the name and passes the one double-clicked to the Fechaos form.
 * search() fills the grid, and productChosen() reads the current row back and closes the window
 * with the entry. The column order in search() has to match the headers, the price formats and the
 * positions read on a choice. The grid is empty until the first search.
 */
#include "products/ospes.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "products/PriceLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

ospes::ospes(QWidget *parent) : PickerWindow(QStringLiteral("ospes"), QStringLiteral("Pesquisa - Produtos"), parent)
{
    auto *g = new QGridLayout(this);
    Combo1 = control<QComboBox>(this, QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // The text typed is a search term, and NoInsert keeps Enter from adding it to the drop-down
    // list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Busca"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Esc - Volta"));
    for (QPushButton *b : {Command3, Command1}) b->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Busca por parte do nome:"), this), 0, 0);
    g->addWidget(Combo1, 1, 0);
    g->addWidget(Command3, 1, 1);
    g->addWidget(Command1, 1, 2);
    Grid1 = listGrid(QStringLiteral("Grid1"), {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor 1"),
                                                 QStringLiteral("Valor 2"), QStringLiteral("Valor 3"), QStringLiteral("Estoque")});
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int price : {2, 3, 4}) Grid1->rows()->setFormat(price, [](const QVariant &value) { return FormatGridMoney(value); });
    g->addWidget(Grid1, 2, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Após a busca de dois cliques no item desejado."), this), 3, 0, 1, 3);
    resize(900, 600);

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the window, as "Esc - Volta" does
    WideForNames(Combo1);
    connect(Command3, &QPushButton::clicked, this, &ospes::search);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, &ospes::productChosen);
    CenterForm(this);
}

void ospes::search()
{
    // Place 0 is the code and place 1 the description; E22 at place 2 is Valor 1, the price that a
    // choice takes along.
    static const QStringList columns{QStringLiteral("CODIGO"), QStringLiteral("E5"),  QStringLiteral("E22"),
                                     QStringLiteral("E18"),    QStringLiteral("E10"), QStringLiteral("E30")};
    fill(Grid1, PriceLists::productsContaining(QStringLiteral("E5"), Combo1->currentText(), columns));
    // Moves the keyboard to the results, so the arrow keys work on them at once.
    Grid1->setFocus();
}

void ospes::productChosen()
{
    const std::optional<QStringList> row = currentRow(Grid1);
    // Without a current row the window stays open and nothing is delivered.
    if (!row) return;
    LineEntry entry;
    entry.code = row->at(0);
    entry.description = row->at(1);
    entry.unitPrice = Money::parse(row->at(2));
    // No quantity is set here, so the focus goes to that field for the user to fill in.
    entry.focus = LineEntry::Focus::Quantity;
    closeAndDeliver(QStringLiteral("Fechaos"), entry);
}
