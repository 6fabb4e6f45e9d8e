#pragma once
// The hand-off of a product's four photo names to the photo transfer program
// (rela14.MDB, one row) and the start of that transfer.

#include <QStringList>

namespace PhotoHandOff {
// Writes the names (blank ones included) and starts the transfer by `mode`.
void upload(const QStringList &photoNames, const QString &mode);
} // namespace PhotoHandOff
