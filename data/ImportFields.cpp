/*
 * Collects one import row's column values in call order, converting texts by the column kind the
 * schema declares.
 */
#include "data/ImportFields.h"

ImportFields::ImportFields(const Db &db, const QString &table) : m_db(db), m_table(table) {}

void ImportFields::text(const QString &column, const QString &value)
{
    QVariant stored = value;
    try {
        switch (m_db.schema().kindOf(m_table, column)) {
        case Kind::Date:
            stored = Values::dateFromText(value);
            break;
        case Kind::Amount:
        case Kind::Number:
            stored = Values::numberFromText(value);
            break;
        case Kind::Text:
            break;
        }
    } catch (const ValueError &) {
        // The column is still appended, as NULL, so an unfit text doesn't change which columns the
        // row lists.
        stored = QVariant();
        ++m_unfit;
    }
    m_fields << qMakePair(column, stored);
}

void ImportFields::value(const QString &column, const QVariant &value) { m_fields << qMakePair(column, value); }
