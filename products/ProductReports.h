#pragma once
// The product reports: stock lists and printed price tables. Each copies the
// chosen products into the staging table RelaE_ESTO, with the prices of products
// priced in dollars converted into reais at the rate shown, and names the
// template that prints it.
//
// Widget-free: the report menu IMPEESTO calls it and tests drive it directly.

#include "data/Money.h"

#include <QString>
#include <QVariant>
#include <optional>

class Db;

namespace ProductReports {

inline const QString stagingTable = QStringLiteral("RelaE_ESTO");

// What a report reads besides the products: the shop's name, the dollar rate as
// shown (rounded to cents; nullopt when none is stored), the status chosen for the
// general stock report, and the category, brand and group boxes of the product registry.
struct Inputs {
    QString company;
    std::optional<Money> rate;
    QString status = QStringLiteral("ATIVO");
    QString category;  // S2
    QString brand;     // E7
    QString group;     // E26
};

// The option numbers that print (the label and e-mail options open other forms).
bool prints(int option);
// The caption of an option button ("> RELATÓRIO DE ESTOQUE GERAL.").
QString caption(int option);

// The registry box an option needs and finds empty: its name (S2 or E7) and the
// message to show; nullopt when the option can print.
struct Missing {
    QString box;
    QString message;
};
std::optional<Missing> missingBox(int option, const Inputs &inputs);

// Empties the staging table and fills it for a printing option; returns the
// template name. Throws DbError.
QString stage(Db &db, int option, const Inputs &inputs);

// One price column of a product: "REAL" gives the stored price, "DÓLAR" the price
// times the rate (plain decimal text, or "#,##0.00" when `formatted`), any other
// currency nothing at all. A dollar price with no price or no rate is "".
std::optional<QString> price(const QVariant &stored, const QString &currency, std::optional<Money> rate, bool formatted);

} // namespace ProductReports
