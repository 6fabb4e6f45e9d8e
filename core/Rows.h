#pragma once
// Small row helpers of the settings and list tables: the first row that matches,
// deleting one row, and the save of a single-row table that adds the row when the
// table has none (so the user's input is never dropped).

#include "data/Db.h"

namespace Rows {
// The rowid of the first row matching `where` (all rows when empty) in `orderBy`
// order; an invalid QVariant when there is none.
QVariant first(Db &db, const QString &table, const QString &where = {}, const Params &params = {},
               const QString &orderBy = QStringLiteral("rowid"));
// Deletes the row with this rowid.
void remove(Db &db, const QString &table, const QVariant &rowId);
// Overwrites `fields` in the first row matching `where`; when there is none, adds
// a row with `fields` and `whenAdding`. One transaction. True when a row was added.
bool saveFirst(Db &db, const QString &table, const Fields &fields, const QString &where = {},
               const Params &params = {}, const QString &orderBy = QStringLiteral("rowid"),
               const Fields &whenAdding = {});
// The texts of `columns` of the first row matching `where`; nullopt when none.
std::optional<QStringList> readFirst(Db &db, const QString &table, const QStringList &columns,
                                     const QString &where = {}, const Params &params = {},
                                     const QString &orderBy = QStringLiteral("rowid"));
} // namespace Rows
