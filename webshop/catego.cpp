/*
 * Keeps a two-level list in one table, where rows sharing A1 form a category and a filled A2 makes
 * a row one of its sub-categories. The label nome holds the selected category and is what the
 * sub-category methods read, so it has to be set before listSubcategories or Command1_Click can do
 * useful work. Saving a category or double-clicking one sets it, and focus entering A1 clears it.
 * After a category or sub-category is saved, the grid concerned is filled again from the table
 * rather than patched.
 */
#include "webshop/catego.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "webshop/Grids.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kTable = QStringLiteral("G5E_G5D");
}

catego::catego(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("catego"));
    setWindowTitle(QStringLiteral("Cadastro de Categorias"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    Command10 = control<QPushButton>(this, QStringLiteral("Command10"), QStringLiteral("< Grava"));
    S1 = control<QComboBox>(this, QStringLiteral("S1"));
    S1->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    Grid1 = Grids::make(this, QStringLiteral("Grid1"), {QStringLiteral("Categoria"), QStringLiteral("Site")});
    nome = control<QLabel>(this, QStringLiteral("nome"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Grava"));
    Grid2 = Grids::make(this, QStringLiteral("Grid2"), {QStringLiteral("Sub-categoria")});
    Grid1->horizontalHeader()->hide();
    Grid2->horizontalHeader()->hide();
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Apaga tudo"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("CATEGORIA"), A1);
    form->addRow(Command10);
    form->addRow(QStringLiteral("VAI PARA O SITE?:"), S1);
    form->addRow(new QLabel(QStringLiteral("PARA CONSULTAR OU APAGAR DE UM DUPLO CLIQUE."), this));
    form->addRow(Grid1);
    // The sub-categories of the chosen category stand beside the categories.
    form->breakColumn();
    form->addRow(QStringLiteral("CATEGORIA"), nome);
    form->addRow(QStringLiteral("SUB-CATEGORIA"), A2);
    form->addRow(Command1);
    form->addRow(new QLabel(QStringLiteral("PARA APAGAR DE UM DUPLO CLIQUE."), this));
    form->addRow(Grid2);
    form->newBand();
    form->addRow(FormGrid::beside({Command2, Command3}));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);

    EntryBehaviour::apply(this);
    A1->installEventFilter(this);
    connect(Command10, &QPushButton::clicked, this, &catego::Command10_Click);
    connect(Command1, &QPushButton::clicked, this, &catego::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &catego::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    // The signal also carries a column, which is dropped: a double click anywhere on a line acts
    // on the whole line.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1_DblClick(row); });
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid2_DblClick(row); });
    listCategories();
    // Filling an empty combo box makes its first entry current, here SIM, so NÃO has to be chosen
    // explicitly to be the starting flag.
    S1->setCurrentText(QStringLiteral("NÃO"));
    Command2->setEnabled(Maintenance::allowed());
    CenterForm(this);
}

// The event is only observed: it goes on to the base class, so A1 still takes the focus in the
// usual way after the selection has been cleared.
bool catego::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A1 && event->type() == QEvent::FocusIn) A1_GotFocus();
    return QDialog::eventFilter(watched, event);
}

// Going back to the category box ends the work on the selected category. With nome empty,
// Command1_Click refuses to add until another category is chosen.
void catego::A1_GotFocus()
{
    nome->clear();
    A2->clear();
    Grid2->setRowCount(0);
}

void catego::listCategories()
{
    QList<QStringList> rows;
    // Grouping folds the rows of a category into one line per flag. A category with three rows all
    // marked SIM gives one line; if one of them is marked NÃO, it gives two.
    for (RecordSet rs = Db::main().query(QStringLiteral("SELECT A1, A3 FROM G5E_G5D GROUP BY A1, A3 ORDER BY A1"));
         !rs.eof(); rs.moveNext())
        rows.append({rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("A3"))});
    Grids::fill(Grid1, rows);
}

void catego::listSubcategories()
{
    QList<QStringList> rows;
    // Row order lists sub-categories by rowid instead of by name. The row that Command10_Click
    // adds for the category itself has an empty A2 and is skipped, so a category without
    // sub-categories gives an empty grid.
    for (RecordSet rs = Db::main().query(QStringLiteral("SELECT A2 FROM G5E_G5D WHERE A1 = ? ORDER BY rowid"), {nome->text()});
         !rs.eof(); rs.moveNext())
        if (!rs.text(QStringLiteral("A2")).isEmpty()) rows.append({rs.text(QStringLiteral("A2"))});
    Grids::fill(Grid2, rows);
}

// Adds the category only if the lookup finds no row for it, but selects it either way, so typing a
// known name is also a way to go on adding sub-categories to it.
void catego::Command10_Click()
{
    const QString name = A1->text();
    if (name.isEmpty()) return;
    Db &db = Db::main();
    if (!attempt([&] {
            Transaction tx(db);
            if (!db.scalar(QStringLiteral("SELECT 1 FROM G5E_G5D WHERE A1 = ?"), {name}).isValid())
                db.insert(kTable, {{QStringLiteral("A1"), name.toUpper()}, {QStringLiteral("A2"), QString()},
                                   {QStringLiteral("A3"), S1->currentText()}});
            tx.commit();
        }))
        return;
    listCategories();
    A2->setFocus();
    nome->setText(name);  // after the focus change, which clears the selection only on A1
}

// One double click serves for both looking and deleting: the category is selected and its
// sub-categories listed before the question, so answering no leaves them on screen.
void catego::Grid1_DblClick(int row)
{
    if (row < 0) return;
    const QString category = Grids::row(Grid1, row).value(0);
    nome->setText(category);
    listSubcategories();
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão da CATEGORIA e todo a sua SUB CATEGORIA?\n\nCategoria: ") + category))
        return;
    // The condition is on A1 alone, so the category's own row and its sub-category rows go in one
    // statement.
    if (!attempt([&] { Db::main().execute(QStringLiteral("DELETE FROM G5E_G5D WHERE A1 = ?"), {category}); })) return;
    nome->clear();
    listCategories();
    A1->clear();
    A1->setFocus();
    // Setting the focus raises no focus event if A1 already has it, so the clearing is also called
    // directly; otherwise the deleted category's sub-categories could stay listed.
    A1_GotFocus();
}

void catego::Command1_Click()
{
    if (nome->text().isEmpty()) {
        Dialogs::show(QStringLiteral("De um duplo clique na categoria antes de incluir."));
        return;
    }
    if (A2->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite a sub-categoria."));
        A2->setFocus();
        return;
    }
    Db &db = Db::main();
    if (!attempt([&] {
            Transaction tx(db);
            // The pair is what must not repeat: the same sub-category name may stand under two
            // different categories.
            if (!db.scalar(QStringLiteral("SELECT 1 FROM G5E_G5D WHERE A1 = ? AND A2 = ?"), {nome->text(), A2->text()}).isValid())
                db.insert(kTable, {{QStringLiteral("A1"), nome->text()}, {QStringLiteral("A2"), A2->text()},
                                   {QStringLiteral("A3"), S1->currentText()}});
            tx.commit();
        }))
        return;
    listSubcategories();
    A2->clear();
    // Focus returns to A2 and not to A1, which would clear nome, so several sub-categories can be
    // typed one after the other for the same category.
    A2->setFocus();
}

void catego::Grid2_DblClick(int row)
{
    if (row < 0) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    const QString subcategory = Grids::row(Grid2, row).value(0);
    if (!attempt([&] {
            // The inner query narrows the deletion to one row even if the pair is stored twice:
            // with rowids 4 and 9, only 4 goes.
            Db::main().execute(QStringLiteral("DELETE FROM G5E_G5D WHERE rowid = (SELECT rowid FROM G5E_G5D WHERE A1 = ? AND A2 = ? "
                                              "ORDER BY rowid LIMIT 1)"),
                               {nome->text(), subcategory});
        }))
        return;
    // The selection is dropped after a deletion, so the category has to be chosen again before its
    // next sub-category is added or removed.
    Grid2->setRowCount(0);
    nome->clear();
    A2->clear();
    A1->setFocus();
}

// Repeats the check that already set the button's state in the constructor, so a direct call is
// refused too. Two separate confirmations follow, and a no to either leaves the table untouched.
void catego::Command2_Click()
{
    // Wiping the whole list is database maintenance: only for users who hold it.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão de todas as categorias e sub categorias?"))) return;
    if (!Dialogs::yes(QStringLiteral("Certeza que vai apagar todas as categorias?"))) return;
    if (!attempt([] { Db::main().execute(QStringLiteral("DELETE FROM G5E_G5D")); })) return;
    close();
}
