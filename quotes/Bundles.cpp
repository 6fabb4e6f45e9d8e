#include "quotes/Bundles.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "products/ProductRegistry.h"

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
    RecordSet rows = db.query(QStringLiteral("SELECT * FROM KIT_KIT WHERE NOME = ? ORDER BY rowid"), {name});
    if (rows.isEmpty()) return std::nullopt;
    Bundle bundle;
    bundle.name = rows.text(QStringLiteral("NOME"));
    bundle.minimum = FormatMoney(rows.value(QStringLiteral("K3")));
    bundle.value = FormatMoney(rows.value(QStringLiteral("K4")));
    bundle.commission = FormatMoney(rows.value(QStringLiteral("COMI")));
    for (; !rows.eof(); rows.moveNext())
        bundle.components.append({rows.text(QStringLiteral("QTDA")), rows.text(QStringLiteral("DESCRICAO")),
                                  rows.text(QStringLiteral("COD"))});
    return bundle;
}

void save(Db &db, const Bundle &bundle)
{
    Transaction t(db);
    const QString name = bundle.name.toUpper();
    db.execute(QStringLiteral("DELETE FROM KIT_KIT WHERE NOME = ?"), {name});
    for (const BundleComponent &c : bundle.components)
        db.insert(table, {{"NOME", name},
                          {"K3", bundle.minimum},
                          {"K4", bundle.value},
                          {"COMI", bundle.commission},
                          {"QTDA", c.quantity.isEmpty() ? QStringLiteral("0") : c.quantity},
                          {"DESCRICAO", c.description.toUpper()},
                          {"COD", c.code}});
    t.commit();
}

void remove(Db &db, const QString &name)
{
    db.execute(QStringLiteral("DELETE FROM KIT_KIT WHERE NOME = ?"), {name});
}

} // namespace Bundles
