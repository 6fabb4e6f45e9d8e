#pragma once
// The closing of a service order: the part and labour lines with their totals,
// reading an order back, the save that rewrites the order and its lines, takes
// the parts out of stock and writes the equipment history, and the deletion.
//
// The closing form hands over its boxes as values: the amounts as Money, the
// quantities and hours as numbers, the dates as QDate (a null date for an empty
// box); the other fields as their texts, keyed by the field names (O1..O22, D2,
// desconto, Text3, TEXT1, T2..T5, T18, T19, DI).

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class Db;

struct ClosingPartLine {
    double quantity = 1;  // T6
    QString code, description, unit;
    Money unitPrice;      // T11, as the grid shows it (to the cent)
    Money total;          // T12: unit price × quantity, as the grid shows it (to the cent)
    QString serial;
};

struct ClosingLabourLine {
    QString description;
    Money amount;   // SS2: hourly value × hours, to the cent as shown
    int hours = 1;  // SS3

    // The hours as the labour grid shows and stores them: two digits ("01").
    QString hoursText() const;
};

// The part and labour grids and the totals boxes of the closing form.
class ClosingLines {
public:
    QList<ClosingPartLine> parts;
    QList<ClosingLabourLine> labour;
    Money partsTotal;   // T12
    Money labourTotal;  // T13
    Money adjustment;   // T14: the discount or surcharge, without its sign
    Money total;        // T15
    std::optional<int> labourHours;  // T17; nothing while the box is empty

    // Whether T14 is a surcharge ("+", Option1) or a discount ("-", Option2).
    enum class Sign { Plus, Minus };
    Sign sign = Sign::Minus;

    // Every change below sets T15 to T12 + T13 with T14 added or taken off by the
    // sign; a T15 typed by the user stays until the next one. A line or a total
    // beyond Money::max() is refused with MoneyOverflow and changes nothing.

    // Adds a part line; a quantity of zero or a line without code or description
    // is not added (false). No quantity counts as one; no price as zero.
    bool addPart(std::optional<double> quantity, const QString &code, const QString &description, const QString &unit,
                 Money unitPrice, const QString &serial);
    // Removes a part line; the discount or surcharge T14 goes back to zero.
    void removePart(int index);
    // Adds a labour line of `hours` (one when none) at the hourly `value`; nothing
    // without a description.
    bool addLabour(const QString &description, Money value, std::optional<int> hours);
    void removeLabour(int index);
    // T13 was edited.
    void labourEdited();
    // T14 was edited or left.
    void adjustmentEdited();
    // "+" or "-" was chosen.
    void setSign(Sign chosen);
    // The sign as stored with the order: "+" or "-".
    QString signText() const { return sign == Sign::Plus ? QStringLiteral("+") : QStringLiteral("-"); }
    // The stored sign: "+" a surcharge; "-", empty or anything else a discount.
    static Sign signOf(const QString &stored);
    // The labour lines as the service text ("desc - R$: amount" per line); nullopt without lines.
    std::optional<QString> labourAsServiceText() const;

private:
    Money totalOf(Money parts, Money labour) const;
    void recomputeTotal();
};

// The product price of table 1 in reais as the closing form shows it, a dollar
// price converted at the rate shown in DR (two decimals); nullopt when the product
// is in an unknown currency or in dollars without a stored rate (the price box is
// then left alone).
std::optional<Money> ClosingPartPrice(Db &db, const QString &code);

struct ServiceOrderClosingData {
    QMap<QString, QString> fields;  // the text fields by name
    Money quote;                    // T1
    QDate opened;                   // O2
    QDate purchased;                // D1
    QDate closed;                   // FE
    QDate pickedUp;                 // RE
    QDate warrantyEnd;              // T16
    ClosingLines lines;
    QString history;  // T20: the serial's history

    QString field(const QString &name) const { return fields.value(name); }
    QString number() const { return field(QStringLiteral("CODIGO")); }
};

namespace ServiceOrderClosing {

inline const QString Closed = QStringLiteral("Fechada");
inline const QString Executed = QStringLiteral("Executado");

// Reads the order, its closing lines, labour lines and the serial's history. The
// header fields stay empty when the order row is missing.
ServiceOrderClosingData load(Db &db, const QString &number);

// Why a save cannot go on; the message to show, or "" when it can. Sets a missing
// warranty end date to today and an empty DI to "0" on the data, as the form shows them.
enum class Refusal { None, Closed, NoPosition, NotFound };
struct Check {
    Refusal refusal = Refusal::None;
    QString message;
};
Check check(Db &db, ServiceOrderClosingData &data);

// True when the save must ask whether to take the parts out of stock: the
// company's stock setting is "SIM", the new position is executed (any letter
// case) and there are parts.
bool asksForStock(const ServiceOrderClosingData &data, const QString &companyStockSetting);

// Writes the closing in one transaction: the order row (with the discount sign),
// its part and labour lines, the stock and the equipment history. Call check()
// first. The stock moves, per product, only by the difference between the
// quantities on the part lines and what earlier saves of the order took out, and
// the new quantities are recorded: parts whose lines left the order go back at
// every save, whatever the position; more is taken out only with `takeStock`
// (the user confirmed the stock movement). True when stock moved. Throws DbError
// when the database refuses (nothing written then).
bool save(Db &db, const ServiceOrderClosingData &data, bool takeStock);

// Deletes the order, its lines and its "OS " bills, returning to stock what its
// closings took out, in one transaction. False when there is no such order.
bool exists(Db &db, const QString &number);
void remove(Db &db, const QString &number);

// The history entry a closing adds.
QString historyEntry(const QDate &openingDate, const QString &number, const QString &serviceText);

} // namespace ServiceOrderClosing

namespace EquipmentHistory {
// The history of the serial ("" when it has none).
QString text(Db &db, const QString &serial);
// Stores `text` as the serial's history, adding its row when missing.
void rewrite(Db &db, const QString &serial, const QString &text);
// Deletes the serial's row; false when it had none.
bool remove(Db &db, const QString &serial);
} // namespace EquipmentHistory
