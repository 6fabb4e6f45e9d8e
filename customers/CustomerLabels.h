#pragma once
// Address labels of customers: the label lines built from a customer row, and
// the birthday-month labels.

#include "data/Db.h"

#include <QString>

namespace CustomerLabels {
// Street line: A9, then `complementBlanks` and A10 when A10 holds a value, then two
// blanks and A11 when A11 holds a value. An empty text holds a value (it adds its
// blanks); a NULL column does not.
QString streetLine(const RecordSet &customer, const QString &complementBlanks = QStringLiteral("  "));
// City line: A12, then two blanks and A13 when A13 holds a value.
QString cityLine(const RecordSet &customer);

// The label-stock notice shown before label sheets are printed.
QString labelStockNotice();

// Adds to the customer labels staging table one label per customer whose birth
// date A34 falls in `month`, as typed in a two-character box ("03"; "3_" or "3"
// matches nobody), in code order. Returns how many.
int stageBirthdayMonth(const QString &month, Db &db = Db::main());
} // namespace CustomerLabels
