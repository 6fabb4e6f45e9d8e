/*
 * Stores product bundles and expands them into document lines. A bundle is spread over several
 * rows that repeat its price and commission, so load takes those from the first row and gathers
 * the components from all of them, while save rewrites the whole set. The lines function relies on
 * load to turn one sold bundle into its document lines.
 */
#include "quotes/Bundles.h"

#include "data/Db.h"
#include "products/ProductRegistry.h"

#include <cmath>

namespace Bundles {

QStringList names(Db &db)
{
    QStringList result;
    for (RecordSet rows = db.query(QStringLiteral("SELECT DISTINCT NOME FROM KIT_KIT ORDER BY NOME")); !rows.eof();
         rows.moveNext())
        result << rows.text(0);
    return result;
}

TypeAhead::Lookup withProductDescriptions()
{
    return TypeAhead::chain({ProductRegistry::activeDescriptions(), TypeAhead::values(table, QStringLiteral("NOME"))});
}

std::optional<Bundle> load(Db &db, const QString &name)
{
    if (name.isEmpty()) return std::nullopt;
    // Ordering by rowid returns the components in the order in which save inserted them.
    RecordSet rows = db.query(QStringLiteral("SELECT * FROM KIT_KIT WHERE NOME = ? ORDER BY rowid"), {name});
    if (rows.isEmpty()) return std::nullopt;
    Bundle bundle;
    bundle.name = rows.text(QStringLiteral("NOME"));
    bundle.minimum = rows.money(QStringLiteral("K3"));
    bundle.value = rows.money(QStringLiteral("K4"));
    bundle.commission = rows.number(QStringLiteral("COMI"));
    for (; !rows.eof(); rows.moveNext())
        bundle.components.append({rows.number(QStringLiteral("QTDA")), rows.text(QStringLiteral("DESCRICAO")),
                                  rows.text(QStringLiteral("COD"))});
    return bundle;
}

// Example: 2.5 sets at 100 with 4% commission give a KIT line of quantity 2.5, total 250 and
// commission 10. A component with 2 per set gets quantity 4 with wholeSets and 5 without; the KIT
// line itself is not truncated.
QList<DocumentLine> lines(Db &db, double quantity, const QString &name, const QString &unit, Money price,
                          bool wholeSets)
{
    const Money total = price * quantity;
    DocumentLine kit{quantity, QStringLiteral("KIT"), name, unit, price, total, {}, 0, {}};
    const auto bundle = load(db, name);
    if (bundle) kit.commission = total.percent(bundle->commission);
    QList<DocumentLine> result{kit};
    if (!bundle) return result;
    const double sets = wholeSets ? std::trunc(quantity) : quantity;
    for (const BundleComponent &part : bundle->components)
        result.append({sets * part.quantity, part.code, QStringLiteral(">") + part.description, QStringLiteral(" "), {},
                       {}, {}, 0, {}});
    return result;
}

// Deletion and inserts share a transaction, so a failure between them doesn't lose the old bundle.
// A bundle without components leaves no rows and so ceases to exist.
void save(Db &db, const Bundle &bundle)
{
    Transaction t(db);
    const QString name = bundle.name.toUpper();
    db.execute(QStringLiteral("DELETE FROM KIT_KIT WHERE NOME = ?"), {name});
    for (const BundleComponent &c : bundle.components)
        db.insert(table, {{"NOME", name},
                          {"K3", QVariant::fromValue(bundle.minimum)},
                          {"K4", QVariant::fromValue(bundle.value)},
                          {"COMI", bundle.commission},
                          {"QTDA", c.quantity},
                          {"DESCRICAO", c.description.toUpper()},
                          {"COD", c.code}});
    t.commit();
}

void remove(Db &db, const QString &name)
{
    db.execute(QStringLiteral("DELETE FROM KIT_KIT WHERE NOME = ?"), {name});
}

} // namespace Bundles
