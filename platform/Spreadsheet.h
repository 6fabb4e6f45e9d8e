#pragma once
// Reading the sheet of an Excel 97-2003 workbook (.xls) as a table: the first row
// holds the column names, every further row is one record, cells are read by
// column name and given as text.
//
// The workbook is read by a separate program (tolvane-sheet-reader, beside this
// program's executable) that hands the cells back: a damaged file that makes the
// reading library crash or hang ends that program, never this one.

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
// "dd/mm/yyyy", an empty cell "". Columns after the last named one and empty rows
// at the end are left out. Throws SpreadsheetError when the file is missing, is
// not an Excel 97-2003 workbook, has no such sheet, or is so damaged that the
// reader ended or did not finish in time. Events are processed while it waits,
// so the windows keep painting.
Sheet readXls(const QString &path, const QString &sheetName);

// The reader program and how long a reading may take. By default the program
// beside this one's executable and one minute; tests point it at the built one.
inline constexpr int defaultReaderTimeoutMs = 60000;
void setReader(const QString &program, int timeoutMs = defaultReaderTimeoutMs);
QString readerProgram();

} // namespace Spreadsheet
