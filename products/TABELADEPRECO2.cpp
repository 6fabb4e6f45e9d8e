/*
 * Looks up services by part of their name and sends the one double-clicked, with its price, to the
 * form that TP selects. Both search buttons go through list(), which turns the services found into
 * rows of text for the grid. The chosen row is read back from that text, so the order of cells in
 * list() and serviceChosen() has to agree. The grid stays empty until the first search.
 */
#include "products/TABELADEPRECO2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "products/PriceLists.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TABELADEPRECO2::TABELADEPRECO2(QWidget *parent)
    : PickerWindow(QStringLiteral("TABELADEPRECO2"), QStringLiteral("Tabela de preço - Serviços"), parent)
{
    auto *g = new QGridLayout(this);
    TP = control<QLineEdit>(this, QStringLiteral("TP"));
    TP->hide();
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Ver todos"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Esc - Volta"));
    // Keeps Enter in Text1 from pressing one of these as a dialog's default button.
    for (QPushButton *b : {Command1, Command2, Command3}) b->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Digite uma parte do nome desejado:"), this), 0, 0);
    g->addWidget(Text1, 1, 0);
    g->addWidget(Command1, 1, 1);
    g->addWidget(Command2, 1, 2);
    g->addWidget(Command3, 1, 3);
    Grid1 = resultGrid(QStringLiteral("Grid1"), {QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Venda")});
    Grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->addWidget(Grid1, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Após a busca de dois cliques no item desejado."), this), 3, 0, 1, 4);
    resize(800, 600);

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the window, as "Esc - Volta" does
    connect(Command1, &QPushButton::clicked, this, [this] { list(Text1->text()); });
    connect(Command2, &QPushButton::clicked, this, [this] { list(QString()); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &TABELADEPRECO2::serviceChosen);
    CenterForm(this);
}

void TABELADEPRECO2::list(const QString &text)
{
    // The rows are gathered first and given to the grid in one go, so a query that throws leaves
    // the grid as it was.
    QList<QStringList> rows;
    for (const PriceLists::Service &service : PriceLists::servicesContaining(Db::main(), text))
        rows << QStringList{service.description, service.code, FormatGridMoney(QVariant::fromValue(service.price))};
    fill(Grid1, rows);
}

void TABELADEPRECO2::serviceChosen()
{
    sendChosenRow(TP->text(), Grid1, [](const QStringList &row) {
        LineEntry entry;
        entry.description = row.at(0);
        entry.quantity = 1;
        entry.code = row.at(1);
        // Place 2 is the price as list() wrote it with FormatGridMoney, so that format has to stay
        // one that Money::parse can read.
        entry.unitPrice = Money::parse(row.at(2));
        entry.focus = LineEntry::Focus::UnitPrice;
        return entry;
    });
}
