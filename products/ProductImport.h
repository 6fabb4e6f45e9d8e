#pragma once
// Adding products in bulk from the workbook dados.xls of the program folder, sheet
// "tabela$": one new product per row whose CODIGO cell is filled, each cell's text
// stored as found (a number column takes the number the text holds). Also the
// six-digit layout of every product code and the deletion of every product.

#include "platform/Spreadsheet.h"

#include <QList>
#include <QString>

class Db;

namespace ProductImport {

// The workbook's path (found ignoring case) and its sheet.
QString workbookPath();
inline const QString sheetName = QStringLiteral("tabela$");

// The sheet's columns in the order the window shows them: caption and column name.
struct Column {
    QString caption, sheetColumn;
};
const QList<Column> &columns();

// Reads the sheet. Throws SpreadsheetError when it cannot be opened.
Spreadsheet::Sheet readSheet();

struct Result {
    int imported = 0;   // products added
    int existing = 0;   // rows whose code is already registered (not added)
    int failed = 0;     // rows the database refused (not added)
    int unfit = 0;      // values that did not fit their column and were left empty
};
// Adds the rows in sheet order; rows without a code are passed over uncounted. A
// row the database refuses on its own (a constraint) is skipped and counted; any
// other failure throws DbError with nothing stored.
Result importRows(Db &db, const Spreadsheet::Sheet &sheet);
// "Importação realizada." and the counts.
QString message(const Result &result);

// A code of digits only, shorter than six, padded with zeros ("123" -> "000123");
// any other code unchanged.
QString sixDigits(const QString &code);
// Lays every product code out as six digits. A code whose padded form another
// product already has is kept as it is; returns the codes kept so, in code order.
QStringList padCodes(Db &db);

// Deletes every product.
void deleteAll(Db &db);

} // namespace ProductImport
