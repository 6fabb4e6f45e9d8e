/*
 * Shows a searchable product list in a dialog and hands the chosen code to the pre-sale form. The
 * searches by name, brand and group and the full list all go through list(), which replaces the
 * rows of DBGrid1 with the result of one query. A double click or Enter on a row leads to
 * choose(), which closes the dialog and calls pickProduct on the form that Forms supplies, so the
 * caller gets no return value to read.
 */
#include "counter/prevendatabela.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "core/Forms.h"
#include "counter/CounterLookups.h"
#include "counter/CounterParts.h"
#include "counter/prevenda.h"
#include "data/Db.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using CounterLookups::By;

prevendatabela::prevendatabela(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("prevendatabela"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    Db &db = Db::main();
    auto *l = new QGridLayout(this);
    Combo1 = CounterParts::searchBox(this, QStringLiteral("Combo1"), {});
    E7 = CounterParts::searchBox(this, QStringLiteral("E7"), CounterLookups::options(db, QStringLiteral("C13_A1")));
    E26 = CounterParts::searchBox(this, QStringLiteral("E26"),
                                  CounterLookups::options(db, QStringLiteral("G5E_G5D"), QStringLiteral("A1"), true));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Busca"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Busca"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Ver todos"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Esc - Volta"));
    DBGrid1 = CounterParts::listGrid(this, QStringLiteral("DBGrid1"),
                                       {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Venda 1        "),
                                        QStringLiteral("Venda 2      "), QStringLiteral("Venda 3    "), QStringLiteral("Estoque")});
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    int row = 0;
    // `row` goes up only when the button is placed, so caption, box and button share a row. The
    // three searches take rows 0 to 2, the grid row 3, the hint and Command2 row 4, and Command1
    // row 5.
    for (const auto &[caption, box, button] : {std::tuple{QStringLiteral("Busca por nome:"), Combo1, Command3},
                                               {QStringLiteral("Busca por marca:"), E7, Command5},
                                               {QStringLiteral("Busca por grupo:"), E26, Command4}}) {
        l->addWidget(new QLabel(caption, this), row, 0);
        l->addWidget(box, row, 1);
        l->addWidget(button, row++, 2);
    }
    l->addWidget(DBGrid1, row++, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Para buscar de um clique duplo sobre o produto."), this), row, 0, 1, 2);
    l->addWidget(Command2, row, 2);
    l->addWidget(Command1, ++row, 2);
    resize(820, 520);
    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the picker
    WideForNames(Combo1);
    // Buttons in a QDialog are auto-default, so Enter would press one of them. Turning this off
    // leaves Enter to keyPressEvent, which uses it to choose a product.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5}) b->setAutoDefault(false);
    Combo1->installEventFilter(this);

    connect(Command3, &QPushButton::clicked, this, &prevendatabela::byName);
    // The search kind travels as an int and is turned back into By inside list().
    connect(Command5, &QPushButton::clicked, this, [this] { list(int(By::Brand), E7->currentText()); });
    connect(Command4, &QPushButton::clicked, this, [this] { list(int(By::SiteCategory), E26->currentText()); });
    connect(Command2, &QPushButton::clicked, this, [this] { list(int(By::All), {}); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &ResultGrid::cellDoubleClicked, this, [this](int r, int) { choose(r); });
    CounterLookups::showPrices(DBGrid1->rows());
    // Every product, a screen of rows at a time as the user scrolls.
    list(int(By::All), {});
    CenterForm(this);
    // Takes back one override cursor, such as a wait cursor set before the dialog was opened; Qt
    // does nothing here if none is set.
    QApplication::restoreOverrideCursor();
}

void prevendatabela::list(int by, const QString &text)
{
    // Emptied first, so a query that fails does not leave the rows of the previous search looking
    // like its result.
    DBGrid1->rows()->clear();
    attempt([&] { DBGrid1->rows()->setQuery(Db::main(), CounterLookups::products(By(by), text)); });
}

void prevendatabela::byName()
{
    // An empty name keeps the current list, so merely passing through the box does not start a
    // search.
    if (!Combo1->currentText().isEmpty()) list(int(By::Description), Combo1->currentText());
}

void prevendatabela::choose(int row)
{
    // Also covers Enter with no current row, where currentRow() gives -1.
    if (row < 0 || row >= DBGrid1->rowCount()) return;
    // The code is read while the row is still at hand, and the dialog is closed before pickProduct
    // runs, because that moves the focus to boxes on the other form.
    const QString code = CounterParts::cell(DBGrid1, row, 0);
    accept();
    Forms::get<prevenda>()->pickProduct(code);
}

bool prevendatabela::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the name box searches just as its button does. The event is then passed on, so the
    // box still handles its own loss of focus.
    if (watched == Combo1 && event->type() == QEvent::FocusOut && CounterParts::leftByTheUser(event)) byName();
    return QDialog::eventFilter(watched, event);
}

void prevendatabela::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (CounterParts::enterOnGrid(event, DBGrid1)) {
        choose(DBGrid1->currentRow());
        return;
    }
    QDialog::keyPressEvent(event);
}
