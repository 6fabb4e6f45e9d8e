/*
 * Works in two steps that share Grid1: Command1_Click() fills it with service orders from the main
 * database, and Command2_Click() reads the rows back and writes them to site.MDB. The grid is the
 * only store between the two, so the second button stays disabled until the first has run. No
 * transfer is started from here.
 */
#include "webshop/siteos.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "webshop/Grids.h"
#include "webshop/SiteServiceOrders.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

siteos::siteos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("siteos"));
    setWindowTitle(QStringLiteral("Atualiza Ordem de Serviço"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("01> MOSTRAR O.S. PARA O SITE"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("02> ENVIAR O.S. PARA O SITE     "));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    // Both steps pass through these 16 columns, so a column moved or added here also concerns
    // SiteServiceOrders::list() and write().
    Grid1 = Grids::make(this, QStringLiteral("Grid1"),
                        {QStringLiteral("Cliente"), QStringLiteral("Data"), QStringLiteral("O.S."), QStringLiteral("Equipamento"),
                         QStringLiteral("Marca"), QStringLiteral("Modelo"), QStringLiteral("Defeito"), QStringLiteral("Serviço"),
                         QStringLiteral("Garantia"), QStringLiteral("Série"), QStringLiteral("Posição"), QStringLiteral("Técnico"),
                         QStringLiteral("Peças"), QStringLiteral("Mão de obra"), QStringLiteral("Total"), QStringLiteral("E-mail")});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    layout->addWidget(Grid1);
    layout->addWidget(Command3);
    EntryBehaviour::apply(this);
    // Sending before listing would hand write() an empty grid.
    Command2->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &siteos::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &siteos::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

void siteos::Command1_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Shows the orders as they are now; later changes in the main database reach the exchange file
    // only after another listing.
    Grids::fill(Grid1, SiteServiceOrders::list(Db::main()));
    // Enabled even when the list came back empty, since the number of rows is not looked at.
    Command2->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void siteos::Command2_Click()
{
    try {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        // Takes the rows from the grid, not from a new query, so what is written is what the
        // window holds.
        SiteServiceOrders::write(*site, Grids::rows(Grid1));
    } catch (const DbError &e) {
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
    }
}
