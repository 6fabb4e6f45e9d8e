#pragma once
// The small registries of the computer quote: instalment plans (CDPAR_CDPAR), the
// default observation lines (KITOBE_KITOBE, one row) and the component slots
// (KITCD_KITCD) with the products each slot offers.

#include "data/Money.h"

#include <QList>
#include <optional>
#include <QPair>
#include <QString>
#include <QStringList>

class Db;

namespace InstalmentPlans {
struct Plan {
    QString name;
    double coefficient = 0;  // the factor of one instalment
    int count = 0;           // the number of instalments
};
QList<Plan> all(Db &db);
// Updates the plan of this name or adds it.
void save(Db &db, const QString &name, double coefficient, int count);
// Deletes the first plan of this name; false when there is none.
bool remove(Db &db, const QString &name);
} // namespace InstalmentPlans

namespace DefaultObservations {
// The six lines (empty when nothing is stored).
QStringList read(Db &db);
// Stores the six lines in the single row (added when the table is empty).
void write(Db &db, const QStringList &lines);
} // namespace DefaultObservations

namespace ComponentSlots {
struct Slot {
    QString description, category;
};
QList<Slot> all(Db &db);
QString categoryOf(Db &db, const QString &description);
// Changes the category of the slot of this description, or adds the slot.
void post(Db &db, const QString &description, const QString &category);
// Deletes the first slot of this description.
void remove(Db &db, const QString &description);
void removeAll(Db &db);

// One product offered by the picker: code, description, price in reais, stock.
struct Offer {
    QString code, description;
    Money price;
    std::optional<double> stock;  // nullopt: not listed
};
// The products of the slot's category that carry a maximum discount E11, at cost in reais.
QList<Offer> forCategory(Db &db, const QString &category);
// Products of a web-shop category and sub-group at cost; with `byGroupToo` also the
// products whose group is the sub-group. With `inStockOnly` only products with stock.
QList<Offer> bySubGroup(Db &db, const QString &category, const QString &subGroup, bool byGroupToo, bool inStockOnly);
// Every product at its sale price of table 1 in reais (subject to the stock filter),
// or, with a sub-group, the products of that group.
QList<Offer> atSalePrices(Db &db, const QString &subGroup, bool inStockOnly);
} // namespace ComponentSlots

// The names the quote screens offer in their drop-down lists.
namespace QuoteLists {
QStringList employees(Db &db);         // X2 of the employees, by name
QStringList siteCategories(Db &db);    // distinct web-shop categories
QStringList productGroups(Db &db);     // the product groups
QStringList priceBaseGroups(Db &db);   // the groups of the outside price base
} // namespace QuoteLists
