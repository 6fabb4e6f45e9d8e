#pragma once
// Bulk deletion of old documents by date: sales orders, purchase orders and
// proposals (header and lines), or service orders (header and closing lines).

#include <QDate>

class Db;

namespace Purge {
enum class Documents { Orders, ServiceOrders };
// Deletes the documents dated from `from` to `to` (both included) from both
// tables of the kind, in one transaction. Rows without a valid date are kept.
// Returns the number of rows deleted.
int run(Db &db, Documents kind, const QDate &from, const QDate &to);
} // namespace Purge
