#pragma once
// The fields of one row of a batch import (a spreadsheet line). A text that does
// not fit its column (a date or number column) is stored as NULL and counted, so
// the import goes on with the row and can report how many values it left empty.

#include "data/Db.h"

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
