/*
 * Runs a window with two tabs, one to register serial numbers against an order and one to search
 * and delete stored ones. In the first, an order number fills the item grid, a double click picks
 * an item, and each serial typed joins a pending grid that reaches the database only on save. The
 * labels and boxes of the tab are the working state: save reads the order, customer and date back
 * from them. In the second, every search ends in showEntries, and a double click deletes one entry
 * by its hidden id. Database errors are caught in each action and shown as a message, so the
 * window stays open.
 */
#include "products/serial.h"

#include "core/Grids.h"

#include "products/FormEvents.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString notDone = QStringLiteral("Operação não realizada.");

// Creates a read-only table with whole-row selection. Editing is off because a double click on
// these grids is a command: in Grid1 it chooses an item, in Grid2 it takes a pending serial out.
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *g = control<QTableWidget>(parent, name);
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

using Grids::appendRow;
} // namespace

serial::serial(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("serial"));
    setWindowTitle(QStringLiteral("Controle de Serial"));
    auto *outer = new QVBoxLayout(this);
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    // Tab 1: an order's items and the serial numbers typed for them.
    auto *tab1 = new QWidget(this);
    auto *g1 = new QGridLayout(tab1);
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    // Lets only digits through, and also the empty text, which is why loadOrder still tests for an
    // empty box. The validator belongs to A1 and is deleted with it.
    A1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), A1));
    A1->setToolTip(QStringLiteral("Digite aqui o número do pedido que deseja consultar e tecle ENTER."));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("..."));
    X1 = control<QLabel>(this, QStringLiteral("X1"));
    X2 = control<QLabel>(this, QStringLiteral("X2"));
    g1->addWidget(new QLabel(QStringLiteral("01- Busque o pedido pelo número:"), this), 0, 0, 1, 2);
    g1->addWidget(A1, 1, 0);
    g1->addWidget(Command5, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Nome do cliente:"), this), 0, 2);
    g1->addWidget(X1, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 3);
    g1->addWidget(X2, 1, 3);
    Grid1 = grid(this, QStringLiteral("Grid1"), {QStringLiteral("Quantidade"), QStringLiteral("Código"), QStringLiteral("Produto")});
    g1->addWidget(new QLabel(QStringLiteral("02- De um duplo clique no item do pedido que vai registrar o número de série:"), this),
                  2, 0, 1, 4);
    g1->addWidget(Grid1, 3, 0, 1, 4);
    X3 = control<QLabel>(this, QStringLiteral("X3"));
    X4 = control<QLabel>(this, QStringLiteral("X4"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Lançar"));
    g1->addWidget(new QLabel(QStringLiteral("Código:"), this), 4, 0);
    g1->addWidget(X3, 4, 1);
    g1->addWidget(new QLabel(QStringLiteral("Produto:"), this), 4, 2);
    g1->addWidget(X4, 4, 3);
    g1->addWidget(new QLabel(QStringLiteral("03- Lance o serial para o produto selecionado:"), this), 5, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("Número de Serie:"), this), 6, 0);
    g1->addWidget(A2, 6, 1, 1, 2);
    g1->addWidget(Command1, 6, 3);
    Grid2 = grid(this, QStringLiteral("Grid2"), {QStringLiteral("Serial"), QStringLiteral("Código"), QStringLiteral("Produto")});
    g1->addWidget(Grid2, 7, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("04- Após lançar todos os seriais, não se esqueça de gravar."), this), 8, 0, 1, 4);
    SSTab1->addTab(tab1, QStringLiteral("01- Registro"));

    // Tab 2: the stored serial numbers.
    auto *tab2 = new QWidget(this);
    auto *g2 = new QGridLayout(tab2);
    K1 = control<QLineEdit>(this, QStringLiteral("K1"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("..."));
    K2 = control<QComboBox>(this, QStringLiteral("K2"));
    // Must come before the searches are connected: a combo box has a line edit only while it is
    // editable, and the customer search below keeps a pointer to it. NoInsert stops Enter from
    // adding the typed text to the list.
    K2->setEditable(true);
    K2->setInsertPolicy(QComboBox::NoInsert);
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("..."));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Ver todos"));
    g2->addWidget(new QLabel(QStringLiteral("Pesquisa pelo número de serie:"), this), 0, 0);
    g2->addWidget(K1, 1, 0);
    g2->addWidget(Command2, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("Pesquisa pelo nome do cliente:"), this), 0, 2);
    g2->addWidget(K2, 1, 2);
    g2->addWidget(Command3, 1, 3);
    g2->addWidget(Command4, 1, 4);
    Grid3 = new ResultGrid(this, QStringLiteral("Grid3"),
                           {QStringLiteral("Pedido"), QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Produto"),
                            QStringLiteral("Serial"), QString()});
    // The id column stays in the model though the user doesn't see it; deleteEntry reads it to
    // know which stored entry a row stands for.
    Grid3->setColumnHidden(SoldSerials::EntryId, true);
    Grid3->horizontalHeader()->setStretchLastSection(true);
    g2->addWidget(Grid3, 2, 0, 1, 5);
    g2->addWidget(new QLabel(QStringLiteral("Para apagar de um duplo clique sobre o registro."), this), 3, 0, 1, 5);
    SSTab1->addTab(tab2, QStringLiteral("02- Pesquisa"));

    Command21 = control<QPushButton>(this, QStringLiteral("Command21"), QStringLiteral("Grava"));
    Command20 = control<QPushButton>(this, QStringLiteral("Command20"), QStringLiteral("Novo"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("Volta"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command21, Command20, Command17}) buttons->addWidget(b);
    buttons->addStretch();
    outer->addLayout(buttons);
    for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);

    connect(Command5, &QPushButton::clicked, this, &serial::loadOrder);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseItem(row); });
    connect(Command1, &QPushButton::clicked, this, &serial::addSerial);
    // Removes only a pending row. Nothing in Grid2 is stored before save, so no question is asked
    // and the database is not touched.
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid2->removeRow(row); });
    connect(Command21, &QPushButton::clicked, this, &serial::save);
    connect(Command20, &QPushButton::clicked, this, &serial::clearOrder);
    connect(Command17, &QPushButton::clicked, this, &QWidget::close);
    // Builds the click handler shared by both searches. It keeps the box and not its text, so the
    // text is read at each click; an empty box shows the given hint instead of running a search.
    // The find function only has to turn a text into a listing for showEntries.
    auto search = [this](QLineEdit *box, const QString &empty, auto find) {
        return [this, box, empty, find] {
            const QString text = box->text();
            if (text.isEmpty()) {
                Dialogs::show(empty);
                return;
            }
            showEntries(find(text));
        };
    };
    connect(Command2, &QPushButton::clicked, this,
            search(K1, QStringLiteral("Digite o número de serie antes."), &SoldSerials::bySerial));
    connect(Command3, &QPushButton::clicked, this,
            search(K2->lineEdit(), QStringLiteral("Digite o nome do cliente antes."), &SoldSerials::byCustomer));
    connect(Command4, &QPushButton::clicked, this, [this] { showEntries(SoldSerials::all()); });
    connect(Grid3, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { deleteEntry(row); });

    EntryBehaviour::apply(this);
    WideForNames(K2);
    A1->installEventFilter(this);
    CenterForm(this);
    TypeAhead::attach(K2, CustomerRecord::names());
    // Starts the customer search with an empty box, so pressing its button before typing brings up
    // the hint.
    K2->setEditText(QString());
}

// Two jobs share the filter: giving the order number its padded form when the user leaves A1, and
// selecting a line's text when it gains focus. The event is passed on in both cases.
bool serial::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A1 && isLeaving(event)) {
        bool digits = false;
        const qulonglong number = A1->text().toULongLong(&digits);
        // The conversion fails on an empty text, so an empty box stays empty and is not turned
        // into order zero. A number too large for 64 bits also stays as typed.
        if (digits) A1->setText(Keys::pad(number, 5));
    } else if (event->type() == QEvent::FocusIn) {
        // The zero timer delays the selection until the current event is finished; a mouse click
        // that brings the focus would otherwise place the cursor afterwards and drop the
        // selection. Passing the line as context cancels the call if the line is destroyed first.
        if (auto *line = qobject_cast<QLineEdit *>(watched)) QTimer::singleShot(0, line, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

void serial::loadOrder()
{
    if (A1->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite o número do pedido cadastrado."));
        return;
    }
    // Emptied before the query, so rows of the order shown earlier neither remain after a failure
    // nor mix with the new items.
    Grid1->setRowCount(0);
    std::optional<SoldSerials::Order> order;
    try {
        order = SoldSerials::order(Db::main(), A1->text());
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    if (!order) return;
    X1->setText(order->customer);
    X2->setText(Values::dateText(order->date));
    for (const SoldSerials::Order::Item &item : order->items)
        appendRow(Grid1, {Values::numberText(item.quantity), item.code, item.product});
    StripeGrid(Grid1);
}

// Copies code and product from columns 1 and 2; column 0 holds the quantity. These two labels are
// the current choice that addSerial attaches to each serial number.
void serial::chooseItem(int row)
{
    X3->setText(Grids::cell(Grid1, row, 1));
    X4->setText(Grids::cell(Grid1, row, 2));
    A2->clear();
    A2->setFocus();
}

// Moves the typed serial to the pending grid together with the chosen item. The item stays chosen,
// so three units of one product take one double click and three entries. The number of entries is
// not compared with the ordered quantity, and a repeated serial becomes another row.
void serial::addSerial()
{
    if (X3->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Antes de lançar de dois cliques sobre o item desejado."));
        return;
    }
    if (A2->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Antes de lançar digite o número de serie."));
    } else {
        appendRow(Grid2, {A2->text(), X3->text(), X4->text()});
        StripeGrid(Grid2);
    }
    // The number typed stays, so the next one can be typed over it.
    A2->setFocus();
    A2->selectAll();
}

void serial::save()
{
    if (Grid2->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Antes de gravar lance os seriais."));
        return;
    }
    QList<SoldSerials::Entry> entries;
    // Each pending row becomes one entry, with order number, customer and date taken from A1, X1
    // and X2 as they stand at this moment. The cells follow Grid2's column order: serial, code,
    // product.
    for (int r = 0; r < Grid2->rowCount(); ++r)
        entries.append({A1->text(), X1->text(), X2->text(), Grids::cell(Grid2, r, 0), Grids::cell(Grid2, r, 1), Grids::cell(Grid2, r, 2)});
    try {
        SoldSerials::save(Db::main(), entries);
    } catch (const DbError &) {
        // After a failure the pending rows stay in the grid and the save button stays enabled, so
        // the user can try again.
        Dialogs::show(notDone);
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    // Keeps a second press from storing the same rows again. Only clearOrder enables the button
    // again, so the next order starts with the new button.
    Command21->setEnabled(false);
}

void serial::clearOrder()
{
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    A1->clear();
    A2->clear();
    for (QLabel *label : {X1, X2, X3, X4}) label->clear();
    Command21->setEnabled(true);
    A1->setFocus();
}

void serial::showEntries(const Listing &entries)
{
    // The first screen of entries now, the rest as the user scrolls ("Ver todos" lists every serial).
    Grid3->rows()->clear();
    try {
        Grid3->rows()->setQuery(Db::main(), entries);
    } catch (const DbError &) {
        Dialogs::show(notDone);
    }
}

void serial::deleteEntry(int row)
{
    // The row is checked against the grid before the question is asked, so a row outside the list
    // ends here silently.
    if (row < 0 || row >= Grid3->rowCount() || !Dialogs::yes(QStringLiteral("Deseja apagar este lançamento?"))) return;
    try {
        // Exactly the entry the user chose, even when its serial number repeats.
        SoldSerials::remove(Db::main(), Grid3->rows()->value(row, SoldSerials::EntryId).toLongLong());
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    // The row leaves the screen only after the database removal succeeded; the search is not run
    // again.
    Grid3->removeRow(row);
}
