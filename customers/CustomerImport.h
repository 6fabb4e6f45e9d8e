#pragma once
// Adding customers in bulk from the workbook dados1.xls of the program folder,
// sheet "Plan1": one new customer per row whose name cell is filled, under the
// next customer code, registered today with the classification "CLIENTE".

#include "platform/Spreadsheet.h"

#include <QList>
#include <QString>
#include <functional>

class Db;

namespace CustomerImport {

// The workbook's path (found ignoring case) and its sheet.
QString workbookPath();
inline const QString sheetName = QStringLiteral("Plan1$");

// The sheet's columns as the window shows them and the customer column each fills.
struct Column {
    QString sheetColumn, caption, customerColumn;
};
const QList<Column> &columns();

// Reads the sheet. Throws SpreadsheetError when it cannot be opened.
Spreadsheet::Sheet readSheet();

// The CNPJ as stored: characters 1 to 8, "/", 9 to 12, "-", 13 and 14 of the cell
// ("12345678000195" -> "12345678/0001-95"; an empty cell gives "/-").
QString cnpjLayout(const QString &cell);

struct Result {
    int imported = 0;  // customers added
    int failed = 0;    // rows the database refused (not added)
    int unfit = 0;     // values that did not fit their column and were left empty
};

// The code and laid-out CNPJ of the row being added, for the window to show.
using Progress = std::function<void(const QString &code, const QString &cnpj)>;

// Adds every row of the sheet whose NomeRazao is filled, in sheet order, each
// under the next code. Every cell is taken as text, as found, except the CNPJ; a
// column the sheet lacks leaves its customer column empty (NULL). A row the
// database refuses on its own (a constraint) is skipped and counted; the others
// are stored together. Any other failure throws DbError with nothing stored.
Result importRows(Db &db, const Spreadsheet::Sheet &sheet, const Progress &progress = {});

// "Importação realizada." and the counts.
QString message(const Result &result);

} // namespace CustomerImport
