#pragma once
// The stored dollar rate (table DOLAR_A1, one row): prices of products kept in
// dollars are multiplied by it wherever they are sold.

#include <optional>

class Db;

namespace DollarRate {
// The rate of the first row in A1 order; nullopt when none is stored.
std::optional<double> stored(Db &db);
// The stored rate as the screens show it in their label DR: rounded to cents.
// Screens that price "at the rate shown" convert with this one.
std::optional<double> shown(Db &db);
} // namespace DollarRate
