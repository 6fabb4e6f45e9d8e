#pragma once
// Named product bundles (table KIT_KIT, one row per component with the bundle's
// values repeated). A bundle is found by its name, ignoring letter case; names and
// descriptions are stored in capitals.

#include "core/TypeAhead.h"
#include "data/Money.h"
#include "data/OrderDocuments.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

struct BundleComponent {
    double quantity = 0;  // in one bundle
    QString description, code;
};

struct Bundle {
    QString name;
    Money minimum;           // K3, US$
    Money value;             // K4, US$ for the whole bundle
    double commission = 0;   // COMI, %
    QList<BundleComponent> components;
};

namespace Bundles {
inline const QString table = QStringLiteral("KIT_KIT");
// The distinct bundle names in name order.
QStringList names(Db &db);
// What the description box of a sale document offers as the user types: the
// descriptions of the active products, then the names of the bundles.
TypeAhead::Lookup withProductDescriptions();
// The stored bundle of this name; nullopt when none.
std::optional<Bundle> load(Db &db, const QString &name);
// The lines of a bundle sold `quantity` times at `price` a set: the "KIT" line
// (its commission the bundle's percentage of the line total, IPI 0), then one
// line per component with the quantity multiplied, no money. With `wholeSets`
// the components go out in whole sets only (2,5 sets carry the parts of 2). Only
// the "KIT" line when no bundle has that name.
QList<DocumentLine> lines(Db &db, double quantity, const QString &name, const QString &unit, Money price,
                          bool wholeSets);
// Replaces the stored rows of the bundle's name (one transaction).
void save(Db &db, const Bundle &bundle);
void remove(Db &db, const QString &name);
} // namespace Bundles
