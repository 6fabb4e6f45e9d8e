#pragma once
// The stored dollar rate (table DOLAR_A1, one row): prices of products kept in
// dollars are multiplied by it wherever they are sold.

#include <optional>

class Db;

namespace DollarRate {
// The rate of the first row in A1 order; nullopt when none is stored.
std::optional<double> stored(Db &db);
} // namespace DollarRate
