/*
 * Shows the gathered catalogue in five grids and, on request, writes it to the exchange database
 * and starts the upload. fill() has to succeed before the window is shown: it takes the transfer
 * mode and the rate from the hub window and keeps mode and catalogue as members. Command6_Click()
 * sends those members, so the grids are only a display and are not read back.
 */
#include "webshop/produtosite2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "webshop/CatalogueGrids.h"
#include "webshop/Grids.h"
#include "webshop/SiteExchange.h"
#include "webshop/sitedados.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

produtosite2::produtosite2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("produtosite2"));
    setWindowTitle(QStringLiteral("Atualiza Produtos"));
    const CatalogueGrids grids(this, 17);
    Grid1 = grids.products;
    Grid2 = grids.details;
    Grid3 = grids.delivery;
    Grid4 = grids.showcase;
    Grid5 = grids.categories;
    QTabWidget *tabs = grids.tabs;
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Enviar"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(Command6);
    layout->addWidget(Command3);
    EntryBehaviour::apply(this);
    connect(Command6, &QPushButton::clicked, this, &produtosite2::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

bool produtosite2::fill(sitedados *hub)
{
    m_mode = hub->Combo1->currentText();
    // Stays optional, so gather() can tell a missing rate from a number.
    const std::optional<Money> rate = hub->dr->optionalValue();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        m_catalogue = ProductPublishing::gather(Db::main(), *site, rate);
    } catch (const DbError &e) {
        // Restored before the message, or the wait cursor would stay over the dialog the user has
        // to answer.
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    // Reached only after a complete gather; on a DbError the grids and m_catalogue keep what they
    // held before.
    CatalogueGrids::fill({Grid1, Grid2, Grid3, Grid4, Grid5}, m_catalogue);
    return true;
}

void produtosite2::Command6_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        ProductPublishing::send(*site, m_catalogue);
    } catch (const DbError &e) {
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    // Outside the try block: the exchange handle has gone out of scope by now, and a DbError while
    // writing returns before any upload. The mode is the one read in fill().
    SiteExchange::transfer(SiteExchange::Job::UploadSite, m_mode, SiteExchange::companyWebAddress(Db::main()));
}
