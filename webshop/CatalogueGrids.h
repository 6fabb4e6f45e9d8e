#pragma once
// The five grids of a catalogue review window (products, details, delivery
// lines, showcase, category pairs) on their tabs.

#include "webshop/ProductPublishing.h"

#include <initializer_list>

class QTabWidget;
class QTableWidget;
class QWidget;

struct CatalogueGrids {
    QTableWidget *products, *details, *delivery, *showcase, *categories;
    QTabWidget *tabs;
    // `productColumns`: how many of the product columns the window shows.
    CatalogueGrids(QWidget *parent, int productColumns);
    // Fills products, details, delivery, showcase and categories, in that order.
    static void fill(std::initializer_list<QTableWidget *> grids, const ProductPublishing::Catalogue &c);
};
