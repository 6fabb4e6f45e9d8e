#include "webshop/produtosite2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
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
    auto *tabs = new QTabWidget(this);
    Grid1 = Grids::make(this, QStringLiteral("Grid1"), ProductPublishing::productHeaders());
    Grid2 = Grids::make(this, QStringLiteral("Grid2"), {QStringLiteral("Detalhe"), QStringLiteral("Código")});
    Grid3 = Grids::make(this, QStringLiteral("Grid3"), {QStringLiteral("Prazo"), QStringLiteral("Código")});
    Grid4 = Grids::make(this, QStringLiteral("Grid4"), ProductPublishing::showcaseHeaders());
    Grid5 = Grids::make(this, QStringLiteral("Grid5"), {QStringLiteral("Categoria"), QStringLiteral("Sub-Categoria")});
    tabs->addTab(Grid1, QStringLiteral("Produtos"));
    tabs->addTab(Grid2, QStringLiteral("Detalhes"));
    tabs->addTab(Grid3, QStringLiteral("Prazos"));
    tabs->addTab(Grid4, QStringLiteral("Vitrine"));
    tabs->addTab(Grid5, QStringLiteral("Categorias"));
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
    std::optional<Money> rate;
    if (!hub->dr->text().trimmed().isEmpty()) rate = Money::parse(hub->dr->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        m_catalogue = ProductPublishing::gather(Db::main(), *site, rate);
    } catch (const DbError &e) {
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    Grids::fill(Grid1, m_catalogue.products);
    Grids::fill(Grid2, m_catalogue.details);
    Grids::fill(Grid3, m_catalogue.delivery);
    Grids::fill(Grid4, m_catalogue.showcase);
    Grids::fill(Grid5, m_catalogue.categories);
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
    SiteExchange::transfer(SiteExchange::Job::UploadSite, m_mode, SiteExchange::companyWebAddress(Db::main()));
}
