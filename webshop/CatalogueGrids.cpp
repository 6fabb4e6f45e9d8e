/*
 * Builds the five catalogue grids on one tab widget and fills grids from a catalogue. Filling is
 * static and takes the grids as a list, so it also serves windows that own their grids without
 * this struct.
 */
#include "webshop/CatalogueGrids.h"

#include "webshop/Grids.h"

#include <QTabWidget>
#include <QTableWidget>

CatalogueGrids::CatalogueGrids(QWidget *parent, int productColumns)
{
    tabs = new QTabWidget(parent);
    // mid() keeps the leading headers, so a narrower window loses columns from the right.
    products = Grids::make(parent, QStringLiteral("Grid1"), ProductPublishing::productHeaders().mid(0, productColumns));
    details = Grids::make(parent, QStringLiteral("Grid2"), {QStringLiteral("Detalhe"), QStringLiteral("Código")});
    delivery = Grids::make(parent, QStringLiteral("Grid3"), {QStringLiteral("Prazo"), QStringLiteral("Código")});
    showcase = Grids::make(parent, QStringLiteral("Grid4"), ProductPublishing::showcaseHeaders());
    categories = Grids::make(parent, QStringLiteral("Grid5"), {QStringLiteral("Categoria"), QStringLiteral("Sub-Categoria")});
    tabs->addTab(products, QStringLiteral("Produtos"));
    tabs->addTab(details, QStringLiteral("Detalhes"));
    tabs->addTab(delivery, QStringLiteral("Prazos"));
    tabs->addTab(showcase, QStringLiteral("Vitrine"));
    tabs->addTab(categories, QStringLiteral("Categorias"));
}

void CatalogueGrids::fill(std::initializer_list<QTableWidget *> grids, const ProductPublishing::Catalogue &c)
{
    // Grids are matched to rows by position alone. Pass at most five, in this order; a shorter
    // list fills just the leading kinds.
    const QList<QStringList> *rows[] = {&c.products, &c.details, &c.delivery, &c.showcase, &c.categories};
    int i = 0;
    for (QTableWidget *grid : grids) Grids::fill(grid, *rows[i++]);
}
