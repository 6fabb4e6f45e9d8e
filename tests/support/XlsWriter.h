#pragma once
// Writes small Excel 97-2003 workbooks (BIFF8 inside an OLE2 compound file) for
// the tests of the spreadsheet imports: text cells, number cells and date cells on
// one or more named sheets.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class XlsWriter {
public:
    // Adds a sheet; rows of cells: QString a text cell, int/double a number cell,
    // QDate a date cell, an invalid QVariant or "" an empty cell.
    void addSheet(const QString &name, const QList<QVariantList> &rows);
    // The workbook's bytes.
    QByteArray workbook() const;
    // Writes the workbook to `path`; false when it could not be written.
    bool save(const QString &path) const;

private:
    struct SheetData {
        QString name;
        QList<QVariantList> rows;
    };
    QList<SheetData> m_sheets;
};
