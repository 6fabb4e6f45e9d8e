/*
 * Shows prices on two tabs: products queried from the text typed, and services loaded once while
 * the window is built. Typing restarts a short timer, and its timeout runs the product query. A
 * double-click on a service turns its row into a LineEntry, which goes to the Pedido form as the
 * window closes. The order of cells in the service rows ties the loading code to the code that
 * reads the chosen row.
 */
#include "products/TABELADEPRECO.h"

#include "core/Controls.h"
#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "products/PriceLists.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TABELADEPRECO::TABELADEPRECO(QWidget *parent) : PickerWindow(QStringLiteral("TABELADEPRECO"), QStringLiteral("Tabela de Preços"), parent)
{
    auto *layout = new QVBoxLayout(this);
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    auto *productTab = new QWidget(this);
    auto *p = new QVBoxLayout(productTab);
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    DBGrid1 = new ResultGrid(this, QStringLiteral("DBGrid1"),
                             {QStringLiteral("Descrição"), QStringLiteral("Estoque"), QStringLiteral("Venda 1"),
                              QStringLiteral("Venda 2"), QStringLiteral("Venda 3"), QStringLiteral("Código")});
    products = DBGrid1->rows();
    // Positions count from 0 in the header list above, so 2, 3 and 4 are Venda 1 to Venda 3;
    // moving a header means changing these numbers too.
    for (int price : {2, 3, 4}) products->setFormat(price, [](const QVariant &value) { return FormatMoney(value); });
    searchDelay = new QTimer(this);
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(250);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    p->addWidget(new QLabel(QStringLiteral("Busca letra a letra:"), this));
    p->addWidget(Text1);
    p->addWidget(DBGrid1);
    SSTab1->addTab(productTab, QStringLiteral("PRODUTOS"));

    auto *services = new QWidget(this);
    auto *s = new QVBoxLayout(services);
    Grid1 = resultGrid(QStringLiteral("Grid1"), {QStringLiteral("DESCRIÇÃO DO SERVIÇO"), QStringLiteral("SITE"),
                                                 QStringLiteral("VALOR"), QStringLiteral("CODIGO")});
    Grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    s->addWidget(Grid1);
    SSTab1->addTab(services, QStringLiteral("SERVIÇOS"));
    resize(900, 600);

    EntryBehaviour::apply(this);
    // start() restarts a running timer: letters typed at 0, 100 and 200 ms lead to one query at
    // about 450 ms, not three.
    connect(Text1, &QLineEdit::textChanged, searchDelay, qOverload<>(&QTimer::start));
    connect(searchDelay, &QTimer::timeout, this, &TABELADEPRECO::listProducts);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &TABELADEPRECO::serviceChosen);

    listProducts();
    QList<QStringList> rows;
    for (const PriceLists::Service &service : PriceLists::servicesContaining(Db::main(), {}))
        rows << QStringList{service.description, service.site, FormatMoney(QVariant::fromValue(service.price)), service.code};
    fill(Grid1, rows);
    CenterForm(this);
}

void TABELADEPRECO::listProducts()
{
    searchDelay->stop();
    // A column stands here at the place of its header in DBGrid1: E30, the second, fills Estoque.
    static const QStringList columns{QStringLiteral("E5"),  QStringLiteral("E30"), QStringLiteral("E22"),
                                     QStringLiteral("E18"), QStringLiteral("E10"), QStringLiteral("CODIGO")};
    // Emptied before the query, so that a failure does not leave rows of the previous text under
    // the new one.
    products->clear();
    attempt([&] { products->setQuery(Db::main(), PriceLists::activeProductsStartingWith(Text1->text(), columns)); });
}

void TABELADEPRECO::serviceChosen()
{
    const std::optional<QStringList> row = currentRow(Grid1);
    if (!row) return;
    LineEntry entry;
    entry.quantity = 1;
    entry.code = row->at(3);
    entry.description = row->at(0);
    entry.unit = QStringLiteral("SV");
    // The price is parsed back from the cell's text, so it carries no more digits than FormatMoney
    // wrote there.
    entry.unitPrice = Money::parse(row->at(2));
    closeAndDeliver(QStringLiteral("Pedido"), entry);
}
