#pragma once
// The fields of one row of a batch import (a spreadsheet line). A text that does
// not fit its column (a date or number column) is stored as NULL and counted, so
// the import goes on with the row and can report how many values it left empty.

#include "data/Db.h"

#include <algorithm>

class ImportFields {
public:
    ImportFields(const Db &db, const QString &table);

    // The column's value from a text as found: a text column keeps it as it is
    // ("" included); a date or number column converts it, "" giving NULL.
    void text(const QString &column, const QString &value);
    // A value the program built itself (a drawn code, today's date).
    void value(const QString &column, const QVariant &value);

    const Fields &fields() const { return m_fields; }
    // How many texts did not fit their column.
    int unfit() const { return m_unfit; }

private:
    const Db &m_db;
    QString m_table;
    Fields m_fields;
    int m_unfit = 0;
};

// Adds the rows 0..count-1 of an import inside the caller's Transaction, in order.
// `add(row, state)` adds one row (or passes over it) and counts it in `state`, what
// the import tallies as it goes; returning false stops the import (false is given
// back). A row the database refuses on its own (a constraint) is undone alone and
// counted by `refused(state)`, its tally as it was before it; any other failure
// throws. On the database server the rows go in batches, each under one savepoint
// and sent without waiting for each row's answer; a batch the server refuses is
// undone, with its tally, and its rows are added again one by one, each under its
// own savepoint, so that the rows stored and the counts are the same either way.
// `add` may so run more than once for a row, always with the tally of the rows
// before it.
inline constexpr int importBatchRows = 200;

template <typename State, typename Add, typename Refused>
bool addInBatches(Db &db, int count, State &state, Add add, Refused refused)
{
    const int batch = db.onServer() ? importBatchRows : 1;
    for (int first = 0; first < count; first += batch) {
        const int end = std::min(count, first + batch);
        if (end - first > 1) {
            const State before = state;
            try {
                Transaction together(db);
                for (int row = first; row < end; ++row)
                    if (!add(row, state)) return false;
                together.commit();
                continue;
            } catch (const DbError &e) {
                if (!e.constraint()) throw;
                state = before;
            }
        }
        for (int row = first; row < end; ++row) {
            const State before = state;
            try {
                Transaction one(db);  // a refused row is undone alone
                if (!add(row, state)) return false;
                one.commit();
            } catch (const DbError &e) {
                if (!e.constraint()) throw;
                state = before;
                refused(state);
            }
        }
    }
    return true;
}
