/*
 * Builds the two lookup dialogs of the counter sale, one for products and one for services. A
 * search button fills the grid, and a double click or Enter on a row closes the dialog and passes
 * that row to the VENDAS form. The product grid runs its query through its own row source and
 * gives back a code, while the service grid mirrors a list kept in memory and gives back code,
 * description, price and quantity. Esc closes either dialog and puts the focus back on the sale's
 * code box.
 */
#include "counter/VENDAPES.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ResultGrid.h"
#include "core/Texts.h"
#include "counter/CounterLookups.h"
#include "counter/CounterParts.h"
#include "counter/VENDAS.h"
#include "data/Db.h"
#include "products/PriceLists.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column 1 takes the spare width, so `headers` must name at least two columns.
QTableWidget *resultGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    QTableWidget *g = CounterParts::resultGrid(parent, name, headers);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

using CounterParts::cell;
using CounterParts::enterOnGrid;
using CounterParts::searchBox;

} // namespace

VENDAPES::VENDAPES(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VENDAPES"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    Db &db = Db::main();
    auto *l = new QGridLayout(this);
    Combo1 = searchBox(this, QStringLiteral("Combo1"), {});
    E26 = searchBox(this, QStringLiteral("E26"), CounterLookups::options(db, QStringLiteral("C14_A1")));
    E7 = searchBox(this, QStringLiteral("E7"), CounterLookups::options(db, QStringLiteral("C13_A1")));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Busca"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Busca"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Ver todos"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Esc - Volta"));
    l->addWidget(new QLabel(QStringLiteral("Busca por parte do nome:"), this), 0, 0);
    l->addWidget(Combo1, 0, 1);
    l->addWidget(Command3, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Busca por grupo:"), this), 1, 0);
    l->addWidget(E26, 1, 1);
    l->addWidget(Command4, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Busca por marca:"), this), 2, 0);
    l->addWidget(E7, 2, 1);
    l->addWidget(Command5, 2, 2);
    Grid1 = CounterParts::listGrid(this, QStringLiteral("Grid1"),
                                   {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor 1"),
                                    QStringLiteral("Valor 2"), QStringLiteral("Valor 3"), QStringLiteral("Estoque")});
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    CounterLookups::showPrices(Grid1->rows());
    l->addWidget(Grid1, 3, 0, 1, 3);
    l->addWidget(Command2, 4, 0);
    l->addWidget(Command1, 4, 2);
    resize(820, 520);
    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the picker
    WideForNames(Combo1);
    // A button in a QDialog is auto-default and would be clicked by Enter; turning that off lets
    // Enter reach keyPressEvent, where it picks the current row.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5}) b->setAutoDefault(false);

    // The search kind travels as an int because the header declares list() that way; list() casts
    // it back to CounterLookups::By.
    connect(Command2, &QPushButton::clicked, this, [this] { list(int(CounterLookups::By::All), {}); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { list(int(CounterLookups::By::Description), Combo1->currentText()); });
    connect(Command4, &QPushButton::clicked, this, [this] { list(int(CounterLookups::By::Group), E26->currentText()); });
    connect(Command5, &QPushButton::clicked, this, [this] { list(int(CounterLookups::By::Brand), E7->currentText()); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    // A double click leaves the code in the sale's box without running the look-up, whereas Enter
    // in keyPressEvent passes true and runs it at once.
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { choose(row, false); });
    CenterForm(this);
    // Takes one cursor off Qt's override stack; with none set the call does nothing.
    QApplication::restoreOverrideCursor();
}

void VENDAPES::list(int by, const QString &text)
{
    // The first screen of rows now, the rest as the user scrolls ("Ver todos" lists every product).
    Grid1->rows()->clear();
    // The old rows are cleared before the query runs, so a search that fails does not leave the
    // previous answer looking like the new one.
    attempt([&] { Grid1->rows()->setQuery(Db::main(), CounterLookups::products(CounterLookups::By(by), text)); });
    // With the focus on the grid the user can go on by keyboard: arrows to the row, Enter to pick
    // it.
    Grid1->setFocus();
}

// A row outside the grid is ignored, which covers the -1 that currentRow() gives when nothing is
// selected. The code is copied out before close(), and the hand-over comes last because
// pickProduct sets the focus on the sale's own fields.
void VENDAPES::choose(int row, bool moveOn)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    const QString code = cell(Grid1, row, 0);
    close();
    Forms::get<VENDAS>()->pickProduct(code, moveOn);
}

void VENDAPES::keyPressEvent(QKeyEvent *event)
{
    // Esc is taken here and not left to QDialog, whose own handling would close the dialog without
    // moving the focus to C1.
    if (event->key() == Qt::Key_Escape) {
        close();
        Forms::get<VENDAS>()->C1->setFocus();
        return;
    }
    if (enterOnGrid(event, Grid1)) {
        choose(Grid1->currentRow(), true);
        return;
    }
    QDialog::keyPressEvent(event);
}

VENDAPESERVICO::VENDAPESERVICO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VENDAPESERVICO"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    auto *l = new QGridLayout(this);
    Combo1 = searchBox(this, QStringLiteral("Combo1"), {});
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Busca"));
    C2 = control<QLineEdit>(this, QStringLiteral("C2"), QStringLiteral("1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Esc - Volta"));
    DBGrid2 = resultGrid(this, QStringLiteral("DBGrid2"),
                         {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Venda          ")});
    l->addWidget(new QLabel(QStringLiteral("Busca por nome:"), this), 0, 0);
    l->addWidget(Combo1, 0, 1);
    l->addWidget(Command3, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Quantidade - Serviço :"), this), 1, 0);
    l->addWidget(C2, 1, 1);
    l->addWidget(DBGrid2, 2, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Para buscar de um clique duplo sobre o serviço."), this), 3, 0, 1, 2);
    l->addWidget(Command1, 3, 2);
    resize(640, 480);
    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the picker
    Command3->setAutoDefault(false);
    Command1->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, &VENDAPESERVICO::search);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row, true); });
    // The dialog opens already filled, using the same search as the button but with an empty text.
    listServices(PriceLists::servicesContaining(Db::main(), {}));
    CenterForm(this);
}

// Row r of the grid must stay m_services[r], because choose() takes the service from the list and
// not from the cells. Sorting or reordering the grid alone would hand over the wrong service. The
// table owns the items set here and deletes the ones they replace.
void VENDAPESERVICO::listServices(const QList<PriceLists::Service> &services)
{
    m_services = services;
    DBGrid2->setRowCount(int(services.size()));
    for (int r = 0; r < services.size(); ++r) {
        DBGrid2->setItem(r, 0, new QTableWidgetItem(services[r].code));
        DBGrid2->setItem(r, 1, new QTableWidgetItem(services[r].description));
        DBGrid2->setItem(r, 2, new QTableWidgetItem(services[r].price.format()));
    }
}

// An empty box keeps the present list and does not query again.
void VENDAPESERVICO::search()
{
    if (Combo1->currentText().isEmpty()) return;
    listServices(PriceLists::servicesContaining(Db::main(), Combo1->currentText()));
}

// Service and quantity are copied before the dialog closes. The code gets an "S" at its end, so
// service 12 reaches the sale as "12S". The quantity goes over as typed, since the sale's
// leaveQuantity is what checks it.
void VENDAPESERVICO::choose(int row, bool addNow)
{
    if (row < 0 || row >= m_services.size()) return;
    const PriceLists::Service service = m_services[row];
    const QString quantity = C2->text();
    close();
    Forms::get<VENDAS>()->pickService(service.code + QStringLiteral("S"), service.description, service.price, quantity,
                                      addNow);
}

void VENDAPESERVICO::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        Forms::get<VENDAS>()->C1->setFocus();
        return;
    }
    if (enterOnGrid(event, DBGrid2)) {
        // Enter fills the sale's entry boxes and waits at the quantity; the double click passes
        // true and adds the line straight away.
        choose(DBGrid2->currentRow(), false);
        return;
    }
    QDialog::keyPressEvent(event);
}
