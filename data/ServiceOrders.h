#pragma once
// Service-order headers (table OS_OS) as every screen of the service subsystem
// reads them: one row per order, key CODIGO, a five-digit text ("00042"). The
// customer is kept by name (O1); O2 is the opening date, O12 the closing date,
// O15 the serial number, O21 the position; V1..V4 the closing totals.
//
// Also the numbering mode (table rd_rd, a single row): "LOCAL" draws a number as
// soon as a form opens or is cleared and shows it, "REDE" draws it inside the save.
// The service-order, quote and sales-order forms read and write it.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One order as the texts of its columns ("dd/mm/yyyy" dates, decimal-comma
// amounts, "" for NULL). Column names are matched ignoring case.
class ServiceOrderRow {
public:
    QString value(const QString &column) const { return m_values.value(column.toUpper()); }
    bool has(const QString &column) const { return m_values.contains(column.toUpper()); }
    void set(const QString &column, const QString &text) { m_values.insert(column.toUpper(), text); }
    QString number() const { return value(QStringLiteral("CODIGO")); }

private:
    QHash<QString, QString> m_values;
};

namespace ServiceOrders {

inline const QString table = QStringLiteral("OS_OS");
constexpr int NumberWidth = 5;

// Positions with a fixed meaning; every other one is a free value of the position list.
inline const QString Open = QStringLiteral("Aberta");
inline const QString Executed = QStringLiteral("Executado");
inline const QString Closed = QStringLiteral("Fechada");

// The number as the key stores it: "42" -> "00042"; "" stays "" (so does a text
// that is not a number).
QString formatNumber(const QString &typed);

// The order with this number (formatted first; the comparison is exact).
std::optional<ServiceOrderRow> byNumber(Db &db, const QString &number);
bool exists(Db &db, const QString &number);

// The number the next order would get now ("00001" on an empty table): the
// numeric highest plus one, five digits. A proposal to show before a save.
QString nextNumber(Db &db);
// The next number, drawn inside the inserting transaction.
QString drawNumber(Db &db);
// Inside the inserting transaction: keeps a proposed number when no order has it,
// otherwise draws the next one.
QString claimNumber(Db &db, const QString &proposed);

// Orders whose `column` equals `value` exactly (letter case included), in number
// order; the open-order list is byColumn(db, "O21", Open).
QList<ServiceOrderRow> byColumn(Db &db, const QString &column, const QString &value);

} // namespace ServiceOrders

namespace NumberingMode {

inline const QString Local = QStringLiteral("LOCAL");
inline const QString Network = QStringLiteral("REDE");
inline const QString refusedMessage = QStringLiteral("Opção não cadastrada.");

// The mode of the first row ("" when the table has no row).
QString read(Db &db);
// Writes "LOCAL" or "REDE" (exact text) into the first row; false for any other
// text (nothing written). A table without a row stays without one.
bool write(Db &db, const QString &mode);

} // namespace NumberingMode
