#pragma once
// A report as a spreadsheet (.xlsx): the detail band's fields as columns, left to
// right, under their titles, and one row per data row.

#include "platform/ReportEngine.h"

namespace ReportSpreadsheet {
// False when the file cannot be written.
bool write(const ReportTemplate &tpl, const ReportData &data, const QString &path);
} // namespace ReportSpreadsheet
