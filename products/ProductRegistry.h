#pragma once
// The product registry's data work, without widgets: the whole product as the
// registry form saves it, with its composition, detail and delivery-detail lines;
// the supplier quotes; navigation in code order; the lists behind the form's
// drop-downs. The form reads its boxes into these values and shows the results.

#include "core/TypeAhead.h"
#include "data/Products.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One component of a product the shop assembles, as the composition grid shows it.
struct CompositionLine {
    QString supplier;     // XF
    QString code;         // Q2
    QString description;  // Q3
    double quantity = 0;  // Q1
    QString unit;         // Q4
    Money value;          // VC, the component's unit value
    Money total;          // VC1, value × quantity
};

// The lines kept beside a product and written with it.
struct ProductSideLines {
    QStringList details;          // web-shop detail lines (G5A_G5A)
    QStringList deliveryDetails;  // web-shop delivery-time lines (G5B_G5A)
    QList<CompositionLine> composition;
};

// One supplier's price quote for a product.
struct SupplierQuote {
    QString key;  // codigo, seven digits
    QDate date;
    QString productCode;
    QString productDescription;
    QString supplier;
    QString phone;
    QString contact;
    Money value;  // the quoted purchase price
    QString deliveryTime;
    QString terms;
};

namespace ProductRegistry {

// The component line the composition grid writes: the value and value × quantity
// (of the value as typed) "###,##0.00", kept as written, so the stored line and
// the grid's total are what the grid shows.
CompositionLine compositionLine(const QString &supplier, const QString &code, const QString &description,
                                double quantity, const QString &unit, Money value);

// The columns the registry's save writes, in order (CODIGO first).
const QStringList &formColumns();

// What the form knows of the code it shows, for the save.
struct SaveContext {
    QString proposedCode;  // the code proposed by "Novo" and not yet stored ("" when none)
    QString loadedCode;    // the code of the product loaded from storage ("" when none)
    // The stock the form's E30 box held when the product was loaded (or last saved):
    // the stored stock is written over only when the box no longer holds it.
    std::optional<Money> loadedStock;
};
struct SaveResult {
    QString code;  // the code stored under (another than shown when the proposal was taken meanwhile)
};

// Saves the product and its side lines in one transaction. Blank T2 is stored
// as "99999999", blank currency as "REAL", blank G1, G2 and E25 as "0", E29 as
// "". The row with the code is rewritten in place, or added when there is none.
// The stock shown when the product was loaded is not written back: a stock moved
// meanwhile by a sale or a stock document is kept, unless the user typed another.
// Throws ValueError for a box text that does not fit its column, DbError when
// the database refuses; nothing is stored then.
SaveResult save(Db &db, const ProductRow &row, const ProductSideLines &lines, const SaveContext &context);

// Deletes the product with this code and its composition, detail and
// delivery-detail lines, in one transaction. Its supplier quotes stay.
void remove(Db &db, const QString &code);

// The side lines stored for a code.
ProductSideLines sideLines(Db &db, const QString &code);

// Navigation in code order (codes ordered by length, then text).
std::optional<QString> firstCode(Db &db);
std::optional<QString> lastCode(Db &db);
// The code before `code`; the last code when `code` is not stored; nullopt before the first.
std::optional<QString> previousCode(Db &db, const QString &code);
// The code after `code`; the first code when `code` is not stored; nullopt past the last.
std::optional<QString> nextCode(Db &db, const QString &code);

// Supplier quotes of a product code, in key order.
QList<SupplierQuote> quotes(Db &db, const QString &productCode);
// Stores a new quote under the next key (dated `quote.date`) and returns that key.
QString addQuote(Db &db, const SupplierQuote &quote);
void deleteQuote(Db &db, const QString &key);

// Supplier names in name order (those that begin with what the user typed), and
// the phone of a supplier named exactly so.
TypeAhead::Lookup supplierNames();
std::optional<QString> supplierPhone(Db &db, const QString &name);

// The codes and the descriptions of the products that begin with what the user
// typed; the active ones only for the boxes of the sale documents.
TypeAhead::Lookup codes();
TypeAhead::Lookup descriptions();
TypeAhead::Lookup activeCodes();
TypeAhead::Lookup activeDescriptions();

// Web-shop categories (distinct, ordered) and the sub-categories of one category
// (non-empty, in stored order).
QStringList siteCategories(Db &db);
QStringList siteSubCategories(Db &db, const QString &category);
// The site transfer mode ("AUTO", "FTP", "WS") of the web-shop settings.
QString siteTransferMode(Db &db);

// The code-mode choice of the registry ("SEM CÓDIGO" / "CÓDIGO AUTOMÁTICO").
std::optional<QString> codeMode(Db &db);
void saveCodeMode(Db &db, const QString &mode);

} // namespace ProductRegistry
