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

    // A copy of `bytes` with `count` bytes overwritten at random places, the same
    // damage for the same seed: a workbook as a bad disk or download leaves it.
    static QByteArray damaged(const QByteArray &bytes, unsigned seed, int count = 8);
    // The workbook the damage tests overwrite: sheet Plan1 with the columns
    // NomeRazao, CNPJ (number cells) and cidade and 600 customers. Every test
    // damages these same bytes, so a seed gives the same damage everywhere.
    static XlsWriter damageSample();

private:
    struct SheetData {
        QString name;
        QList<QVariantList> rows;
    };
    QList<SheetData> m_sheets;
};
