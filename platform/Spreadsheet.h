#pragma once
// Reading the sheet of an Excel 97-2003 workbook (.xls) as a table: the first row
// holds the column names, every further row is one record, cells are read by
// column name and given as text.

#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

// A workbook or sheet that cannot be read. what() names the file and the reason.
class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

namespace Spreadsheet {

struct Sheet {
    QStringList columns;           // the texts of the first row
    QVector<QStringList> rows;     // every further row, one text per column
    // The index of a column found ignoring case; -1 when the sheet has none.
    int column(const QString &name) const;
    // The text of a cell; "" for an empty cell or a column the sheet lacks.
    QString cell(int row, const QString &name) const;
};

// Reads the sheet `sheetName` (found ignoring case; a trailing "$" as in "Plan1$"
// is allowed) of the workbook at `path`. A text cell gives its text, a number cell
// its digits with a decimal comma ("12345678000195", "2,5"), a date cell
// "dd/mm/yyyy", an empty cell "". Throws SpreadsheetError when the file is missing,
// is not an Excel 97-2003 workbook, or has no such sheet.
Sheet readXls(const QString &path, const QString &sheetName);

} // namespace Spreadsheet
