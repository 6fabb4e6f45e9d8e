#pragma once
// The product registry (table Esto_ESTO) as every subsystem reads and changes it:
// look-ups by code, barcode and description, the sale price of a price table in
// reais, the one stock move, and the quick insert of the quote, order and
// consignment screens. The registry form itself lives in products/.
//
// Columns: CODIGO code; E5 description; E6 unit; E7 brand; E26 group; E3 barcode;
// E2 supplier's code; E8 initial cost, E14 charges, E19 final cost; E20/E21
// margin % and amount; E22, E18, E10 prices of tables 1, 2, 3; E23 currency
// ("REAL" or "DÓLAR"); E30 stock; E25 minimum stock; E24 location; E27 notes;
// St "ATIVO"/"INATIVO"; E9 IPI %, E15 ICMS %, S5 tax letter, T1 CST, T2 NCM;
// S1..S4 web shop, E13 weight; f1..f4 photo file names.

#include "data/Db.h"
#include "data/Money.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// One product: the texts of its columns as read ("dd/mm/yyyy" dates, decimal-comma
// numbers such as "150,5", "" for NULL), or the values a form puts into it (a Money
// amount, a number, a QDate), which a save writes as they are. Column names are
// matched ignoring case.
class ProductRow {
public:
    // The text of a column: a value is given as its plain text ("150,5", "dd/mm/yyyy").
    QString value(const QString &column) const;
    // The amount or the number of a column; 0 when it is empty or holds no number.
    Money amount(const QString &column) const;
    double number(const QString &column) const;
    // What a save writes for the column: the value put in, or the text read.
    QVariant stored(const QString &column) const { return m_values.value(column.toUpper()); }
    bool has(const QString &column) const { return m_values.contains(column.toUpper()); }
    void set(const QString &column, const QString &text) { m_values.insert(column.toUpper(), text); }
    // A value the row holds as it is: Money, double or QDate.
    void setValue(const QString &column, const QVariant &value) { m_values.insert(column.toUpper(), value); }

    QString code() const { return value(QStringLiteral("CODIGO")); }
    QString description() const { return value(QStringLiteral("E5")); }
    QString unit() const { return value(QStringLiteral("E6")); }
    QString barcode() const { return value(QStringLiteral("E3")); }
    QString currency() const { return value(QStringLiteral("E23")); }
    // The stock on hand (0 when empty).
    double stock() const;
    // The stored price of price table 1, 2 or 3 (E22, E18, E10), in the product's currency.
    Money storedPrice(int priceTable) const;
    // True when the prices are kept in dollars ("DÓLAR", any letter case).
    bool inDollars() const;

private:
    QHash<QString, QVariant> m_values;
};

namespace Products {

inline const QString table = QStringLiteral("Esto_ESTO");
constexpr int CodeWidth = 6;
inline const QString Real = QStringLiteral("REAL");
inline const QString Dollar = QStringLiteral("DÓLAR");
inline const QString Active = QStringLiteral("ATIVO");

// The price column of price table 1, 2 or 3: "E22", "E18", "E10" (table 1 for any other number).
QString priceColumn(int priceTable);

// The product with this code (the first stored, should a code repeat).
std::optional<ProductRow> byCode(Db &db, const QString &code);
// The product of each code, as byCode finds it, in one look-up (the lines of a sale).
QList<std::optional<ProductRow>> byCodes(Db &db, const QStringList &codes);
// The first product whose barcode E3 equals `barcode`; nullopt for a blank barcode.
std::optional<ProductRow> byBarcode(Db &db, const QString &barcode);
// The first product whose description E5 equals `description` exactly (capital
// and small letters distinct); nullopt for a blank description.
std::optional<ProductRow> byDescription(Db &db, const QString &description);
// The first product whose `column` equals `value` (the database's comparison,
// which ignores letter case); nullopt for a blank value.
std::optional<ProductRow> firstWhere(Db &db, const QString &column, const QString &value);
bool exists(Db &db, const QString &code);
// exists() for many codes, in one query for a few hundred: one answer per code.
QList<bool> existAll(Db &db, const QStringList &codes);

// The code to propose for a new product: the highest all-digit code plus one, six
// digits ("000001" for an empty table). Codes with letters are passed over, so the
// proposal never repeats a stored code.
QString proposeCode(Db &db);

// Which dollar rate converts a price kept in dollars: the stored one as it is, or
// the rate as the screen shows it (rounded to cents), as most sale screens price.
enum class DollarRateAs { Stored, Shown };

// The sale price of price table 1, 2 or 3 in reais: the stored price, times the
// dollar rate when the product is kept in dollars. nullopt when the product is in
// dollars and no dollar rate is stored.
std::optional<Money> salePrice(Db &db, const ProductRow &product, int priceTable,
                               DollarRateAs rateAs = DollarRateAs::Stored);

// The quick insert of the quote, order and consignment screens, for a typed code
// that is not registered: code, description, unit, price of table 1, group, with
// the currency "REAL". Nothing else is written.
struct QuickProduct {
    QString code;
    QString description;
    QString unit;
    Money price;  // price of table 1
    QString group;
};
enum class QuickInsertOutcome { EmptyCode, CodeExists, Inserted };
// One transaction. Throws DbError when the database refuses.
QuickInsertOutcome quickInsert(Db &db, const QuickProduct &product);

} // namespace Products

namespace Stock {
// The one place that changes a product's stock on hand E30: adds `quantityDelta`
// (negative to take goods out) to the stock of the product with this code; an
// empty stock counts as 0. Runs inside the caller's transaction when there is one.
// The products moved: 1, or 0 (false) when no product has the code and nothing is
// changed; on the server the answer is read only when it is asked for.
RowCount move(Db &db, const QString &code, double quantityDelta);
// Sets every product's stock to 0 (a new count starts; not a movement).
void zeroAll(Db &db);
} // namespace Stock
