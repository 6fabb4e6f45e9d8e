/*
 * Edits the list of component slots directly in the database. Posting or deleting writes at once,
 * and reload() then reads the whole list back, so the grid shows what is stored and closing the
 * dialog has nothing left to save. The entry boxes serve both for a new slot and for one copied
 * from the grid by a double-click.
 */
#include "quotes/KITCOMPO.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Maintenance.h"
#include "core/Session.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/FormHooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

KITCOMPO::KITCOMPO(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kit -> Composição"));
    auto *layout = new QGridLayout(this);
    A1 = control<QLineEdit>(this, "A1");
    A2 = control<QComboBox>(this, "A2");
    A2->setEditable(true);
    SSCommand7 = control<QPushButton>(this, "SSCommand7", QStringLiteral("< Lança"));
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("Apagar todos"));
    Close = control<QPushButton>(this, "Close", QStringLiteral("Volta"));
    Grid2 = control<QTableWidget>(this, "Grid2", 0, 2);
    Grid2->horizontalHeader()->hide();
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(A1, 0, 0);
    layout->addWidget(A2, 0, 1);
    layout->addWidget(SSCommand7, 0, 2);
    layout->addWidget(Grid2, 1, 0, 1, 3);
    layout->addWidget(Command1, 2, 0);
    layout->addWidget(Close, 2, 2);
    EntryBehaviour::apply(this);
    CenterForm(this);

    A2->addItems(QuoteLists::siteCategories(Db::main()));
    // Filling the combo box selects its first category. Emptying the text makes the user choose,
    // since post() would otherwise take that first one.
    A2->setEditText(QString());
    reload();
    connect(SSCommand7, &QPushButton::clicked, this, &KITCOMPO::post);
    connect(Command1, &QPushButton::clicked, this, &KITCOMPO::removeAll);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    FormHooks::onDoubleClick(Grid2, [this](int row) { removeRow(row); });
}

void KITCOMPO::reload()
{
    Grid2->setRowCount(0);
    for (const auto &slot : ComponentSlots::all(Db::main())) {
        const int r = Grid2->rowCount();
        Grid2->insertRow(r);
        Grid2->setItem(r, 0, new QTableWidgetItem(slot.description));
        Grid2->setItem(r, 1, new QTableWidgetItem(slot.category));
    }
    StripeGrid(Grid2);
}

void KITCOMPO::post()
{
    // A missing value gives no message; the cursor just moves to the box that needs it, and
    // nothing is written.
    if (A1->text().isEmpty()) {
        A1->setFocus();
        return;
    }
    if (A2->currentText().isEmpty()) {
        A2->setFocus();
        return;
    }
    ComponentSlots::post(Db::main(), A1->text(), A2->currentText());
    reload();
    A1->clear();
    A2->setEditText(QString());
    A1->setFocus();
}

void KITCOMPO::removeRow(int row)
{
    if (row < 0 || row >= Grid2->rowCount()) return;
    const QString description = Grid2->item(row, 0)->text();
    // The boxes are filled before the question, so after a "no" the slot's values stand ready to
    // be changed and posted.
    A1->setText(description);
    A2->setEditText(Grid2->item(row, 1)->text());
    if (!Dialogs::yes(QStringLiteral("Deseja apagar este item?"), QStringLiteral("Composição"))) return;
    // Removal goes by the description alone; the category plays no part in it.
    ComponentSlots::remove(Db::main(), description);
    reload();
}

void KITCOMPO::removeAll()
{
    // Emptying a whole registry is base maintenance: without that right the button does nothing.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma operação?"))) return;
    ComponentSlots::removeAll(Db::main());
    reload();
}
