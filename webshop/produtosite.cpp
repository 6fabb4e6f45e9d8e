/*
 * Shows the catalogue that is about to go to the site and sends it on request. The entry point is
 * publish, which has fill gather the data and opens the window only if that succeeds. What fill
 * stores in m_catalogue is both shown in the grids and later uploaded by Command6_Click, so
 * product changes made in the database while the window is open are not sent. Banner texts and E8
 * are instead read from their boxes at the moment of sending.
 */
#include "webshop/produtosite.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "webshop/CatalogueGrids.h"
#include "webshop/Grids.h"
#include "webshop/SiteDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

produtosite::produtosite(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("produtosite"));
    setWindowTitle(QStringLiteral("Atualiza Produtos / Vitrine / Categorias no Site"));
    // This helper object lasts only as long as the constructor, so the tables it made are kept in
    // members for fill to use later.
    const CatalogueGrids grids(this, 15);
    Grid1 = grids.products;
    Grid2 = grids.details;
    Grid3 = grids.delivery;
    Grid4 = grids.showcase;
    Grid5 = grids.categories;
    QTabWidget *tabs = grids.tabs;
    auto *form = new FormGrid;
    for (int i = 0; i < 8; ++i) {
        // Controls are numbered from 1 and the array from 0: b[0] is named b1 and takes column B1
        // in fill.
        b[i] = control<QLineEdit>(this, QStringLiteral("b%1").arg(i + 1));
        form->addRow(QStringLiteral("Banner %1").arg(i + 1), b[i]);
    }
    ID = control<QLineEdit>(this, QStringLiteral("ID"));
    SITE = control<QLineEdit>(this, QStringLiteral("SITE"));
    E8 = control<QLineEdit>(this, QStringLiteral("E8"));
    sstt = control<QLabel>(this, QStringLiteral("sstt"));
    form->addRow(ID);
    form->addRow(SITE);
    form->addRow(E8);
    form->addRow(sstt);
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Atualiza"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Atualiza"), this, &produtosite::Command6_Click);
    menu->addAction(QStringLiteral("Volta"), this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(tabs);
    layout->addLayout(form);
    layout->addWidget(Command6);
    layout->addWidget(Command3);
    EntryBehaviour::apply(this);
    connect(Command6, &QPushButton::clicked, this, &produtosite::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

// Returns false when a showcase product is not found among the registered ones. In that case
// m_catalogue and the grids are not touched.
bool produtosite::fill()
{
    Db &db = Db::main();
    RecordSet banners = db.query(QStringLiteral("SELECT * FROM G5C_G5 LIMIT 1"));
    // Without a banner row the boxes are emptied rather than left alone.
    for (int i = 0; i < 8; ++i) b[i]->setText(banners.eof() ? QString() : banners.text(QStringLiteral("B%1").arg(i + 1)));
    // The site id the upload goes under, the one every site action uses.
    ID->setText(SiteDatabase::siteId(db));
    RecordSet s = db.query(QStringLiteral("SELECT A2 FROM A2_A2 LIMIT 1"));
    if (!s.eof()) {
        SITE->setText(s.text(QStringLiteral("A2")));
        sstt->setText(s.text(QStringLiteral("A2")));
    }
    // Takes the first address in order of nome; with no row the box becomes empty.
    E8->setText(db.scalar(QStringLiteral("SELECT email FROM c15_C15 ORDER BY nome LIMIT 1")).toString());
    QString missing;
    std::optional<ProductPublishing::Catalogue> c = ProductPublishing::gatherDirect(db, missing);
    if (!c) {
        Dialogs::show(QStringLiteral("Operação cancelada. Produto cadastrado na vitrine e não encontrado no cadastro. ") + missing +
                      QStringLiteral("\nClique na aba vitrine e confirme se todos os produtos ali informados estão mesmo cadastrados."));
        return false;
    }
    // Stored before the grids are filled from it, so what the user looks at is what will be
    // uploaded.
    m_catalogue = *c;
    CatalogueGrids::fill({Grid1, Grid2, Grid3, Grid4, Grid5}, m_catalogue);
    return true;
}

// Stops without a message of its own if no connection is obtained or a step fails; the success
// message comes only after run has reported true.
void produtosite::Command6_Click()
{
    std::optional<SiteDatabase::Connection> c = SiteDatabase::open(
        Db::main(), true, [] { return Dialogs::yes(QStringLiteral("Esta conectado a internet?")); });
    if (!c) return;
    QStringList banners;
    for (QLineEdit *box : b) banners.append(box->text());
    // The site id comes from the opened connection's settings and not from the ID box, so editing
    // that box does not redirect the upload.
    if (!SiteDatabase::run(*c, SiteDatabase::catalogueSteps(c->settings.siteId, m_catalogue, banners, E8->text()))) return;
    Dialogs::info(QStringLiteral("Site atualizado com sucesso."));
    if (Dialogs::yes(QStringLiteral("Abrir o site para verificação?"))) Shell::openUrl(QStringLiteral("http://") + SITE->text());
}

void produtosite::publish()
{
    // The window lives on the stack and is gone when this method returns, so it must be run
    // modally.
    produtosite window;
    if (!window.fill()) return;
    Modal::exec(window);
}
