/*
 * Searches products by part of their name or of their notes and sends the one double-clicked to
 * another form's item entry. The search buttons share one query method and differ in the column
 * and text they pass to it. The constructor runs no search, so the grid starts empty. The column
 * list of the query fixes the cell positions that the price formats and the choice of a row rely
 * on.
 */
#include "products/TABELADEPRECO1.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "products/PriceLists.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TABELADEPRECO1::TABELADEPRECO1(QWidget *parent)
    : PickerWindow(QStringLiteral("TABELADEPRECO1"), QStringLiteral("Tabela de preço - Produtos"), parent)
{
    auto *g = new QGridLayout(this);
    TP = control<QLineEdit>(this, QStringLiteral("TP"));
    // TP carries the caller's value unseen. It is read at the double-click, so it has to be set
    // before then.
    TP->hide();
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Busca"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Ver todos"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Esc - Volta"));
    // In a dialog, Enter in a text box presses an auto-default button; with this off, typing Enter
    // does not set off a search or close the window that way.
    for (QPushButton *b : {Command1, Command4, Command2, Command3}) b->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Digite uma parte do nome desejado:"), this), 0, 0);
    g->addWidget(Text1, 1, 0);
    g->addWidget(Command1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Digite uma parte da observação desejada:"), this), 2, 0);
    g->addWidget(Text2, 3, 0);
    g->addWidget(Command4, 3, 1);
    g->addWidget(Command2, 1, 2);
    g->addWidget(Command3, 3, 2);
    Grid1 = listGrid(QStringLiteral("Grid1"),
                       {QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Venda 1"),
                        QStringLiteral("Venda  2"), QStringLiteral("Venda  3"), QStringLiteral("Estoque"),
                        QStringLiteral("Localização"), QStringLiteral("Observações")});
    Grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int price : {2, 3, 4}) Grid1->rows()->setFormat(price, [](const QVariant &value) { return FormatGridMoney(value); });
    g->addWidget(Grid1, 4, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Após a busca de dois cliques no item desejado."), this), 5, 0, 1, 3);
    resize(1000, 600);

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the window, as "Esc - Volta" does
    connect(Command1, &QPushButton::clicked, this, [this] { list(QStringLiteral("E5"), Text1->text()); });
    // E27 is the last column of the query, under Observações, so Text2 searches the notes while
    // Text1 searches the description in E5.
    connect(Command4, &QPushButton::clicked, this, [this] { list(QStringLiteral("E27"), Text2->text()); });
    connect(Command2, &QPushButton::clicked, this, [this] { list(QStringLiteral("E5"), QString()); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, &TABELADEPRECO1::productChosen);
    CenterForm(this);
}

void TABELADEPRECO1::list(const QString &column, const QString &text)
{
    // Same order as the grid's headers: places 0 and 1 are read again in productChosen(), and 2 to
    // 4 get the money format.
    static const QStringList columns{QStringLiteral("E5"),  QStringLiteral("CODIGO"), QStringLiteral("E22"),
                                     QStringLiteral("E18"), QStringLiteral("E10"),    QStringLiteral("E30"),
                                     QStringLiteral("E24"), QStringLiteral("E27")};
    fill(Grid1, PriceLists::productsContaining(column, text, columns));
}

void TABELADEPRECO1::productChosen()
{
    // The lambda builds the entry from the row's cells, and TP's text tells sendChosenRow where it
    // goes. The unit price is not filled in: the grid shows three, and none of them is picked
    // here.
    sendChosenRow(TP->text(), Grid1, [](const QStringList &row) {
        LineEntry entry;
        entry.description = row.at(0);
        entry.quantity = 1;
        entry.code = row.at(1);
        entry.focus = LineEntry::Focus::Code;
        return entry;
    });
}
