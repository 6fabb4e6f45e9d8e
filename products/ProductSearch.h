#pragma once
// The product lists of the registry's search tab: the products that pass one
// filter, with stock, costs and prices, and three totals (stock on hand, its
// value at final cost and at the price of table 1).

#include "data/Money.h"

#include <QList>
#include <QString>
#include <optional>

class Db;

namespace ProductSearch {

enum class Filter {
    All,
    WithStock,      // E30 > 0
    ZeroStock,      // E30 = 0
    BelowMinimum,   // E30 < E25
    OnSite,         // S1 = "SIM"
    Showcase,       // S1 = "SIM" and S3 = "SIM"
    Category,       // S2 equal to the chosen category
};

struct Line {
    std::optional<double> stock;  // E30; nullopt when empty
    QString code;
    QString description;
    Money cost;           // E19
    Money price;          // E22
    QString group;        // E26
    QString status;       // St
};

struct Result {
    QList<Line> lines;
    double stock = 0;      // sum of E30
    Money costValue;       // sum of E19 × E30
    Money saleValue;       // sum of E22 × E30
};

// The products passing `filter`, in code order. An empty stock, minimum, cost
// or price counts as 0. `category` is used by Filter::Category only.
Result run(Db &db, Filter filter, const QString &category = {});

} // namespace ProductSearch
