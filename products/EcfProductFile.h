#pragma once
// The product table of the shop's fiscal-coupon program: produto.txt in the ECF
// folder of the program folder, Windows-1252 text with CR LF line ends. The first
// line is "LIMPAR"; then one fixed-width line per product in code order.

#include "data/Products.h"

#include <QString>
#include <optional>

class Db;

namespace EcfProductFile {

// The line of one product, or nullopt when the fiscal program cannot take it: no
// tax-situation letter S5, the letter "T" without an ICMS percentage E15, a price
// E22 missing, negative or of 10 000 000 and more, or an ICMS of 100 and more.
// Every exported line keeps its fields at their positions (361 characters with
// an eight-digit NCM); an empty ICMS under another letter is written "0000".
std::optional<QString> line(const ProductRow &product);

struct Written {
    QString folder;  // the ECF folder
    int exported = 0;
    int refused = 0;
};
// Rewrites produto.txt from every product, whatever its status. Throws DbError
// when the database cannot be read; a file that cannot be written gives nullopt.
std::optional<Written> write(Db &db);

} // namespace EcfProductFile
