#pragma once
// Adding customers in bulk from the workbook dados1.xls of the program folder,
// sheet "Plan1": one new customer per row whose name cell is filled, under the
// next customer code, registered today with the classification "CLIENTE".

#include "platform/Spreadsheet.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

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

// The CNPJ as the registry stores it, "99999999/9999-99": the cell without its
// ".", ",", "/", "-" and blanks; thirteen digits (a number cell that lost its
// leading zero) get the zero back. nullopt (stored NULL) for anything but
// fourteen digits: an empty cell, another length, letters.
std::optional<QString> cnpjLayout(const QString &cell);

// The CPF as stored: the cell as found, except that a number cell that lost its
// leading zeros (only digits, fewer than eleven) gets them back, and a blank
// cell gives nullopt (stored NULL).
std::optional<QString> cpfAsFound(const QString &cell);

struct Result {
    int imported = 0;  // customers added
    int failed = 0;    // rows the database refused (not added)
    int unfit = 0;     // values that did not fit their column and were left empty
    int invalidDocuments = 0;  // document cells of added rows that could not be laid out, stored empty
                               // (a CPF is kept as found, so these are CNPJs)
};

// The row being added: its index in the sheet (of `rows`), its code and its
// laid-out CNPJ ("" when none is stored), for the window to show.
using Progress = std::function<void(int row, int rows, const QString &code, const QString &cnpj)>;

// Adds every row of the sheet whose NomeRazao is filled, in sheet order, each
// under the next code. Every cell is taken as text, as found, except the CNPJ and
// the CPF; a column the sheet lacks leaves its customer column empty (NULL). A
// row the database refuses on its own (a constraint) is skipped and counted; the
// others are stored together. Any other failure throws DbError with nothing stored.
Result importRows(Db &db, const Spreadsheet::Sheet &sheet, const Progress &progress = {});

// "Importação realizada." and the counts, with how many documents were not stored.
QString message(const Result &result);

} // namespace CustomerImport
