/*
 * Turns the detail band of a parsed template and its data rows into one worksheet. Fields are
 * sorted by position and matched once to data columns; cells are then written as numbers where the
 * text parses as one, and as formatted text otherwise.
 */
#include "platform/ReportSpreadsheet.h"

#include <QFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace ReportSpreadsheet {

bool write(const ReportTemplate &tpl, const ReportData &data, const QString &path)
{
    QList<ReportItem> fields;
    if (const ReportBand *detail = tpl.band(ReportBand::Kind::Detail))
        for (const ReportItem &it : detail->items)
            if (it.kind == ReportItem::Kind::Field) fields << it;
    std::stable_sort(fields.begin(), fields.end(), [](const ReportItem &a, const ReportItem &b) {
        return a.rect.y() < b.rect.y() - 0.5 || (qAbs(a.rect.y() - b.rect.y()) <= 0.5 && a.rect.x() < b.rect.x());
    });
    QVector<int> columns;
    for (const ReportItem &f : fields) columns << data.column(f.name);

    QFile::remove(path);
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book) return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *money = workbook_add_format(book);
    format_set_num_format(money, "#,##0.00");

    for (int c = 0; c < fields.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), fields[c].title.toUtf8().constData(), bold);
        // Half the field's width in millimetres serves as the column width in characters, with 8
        // as the floor: 30 mm gives 15, 10 mm gives 8.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), qMax(8.0, fields[c].rect.width() / 2.0), nullptr);
    }
    for (int r = 0; r < data.rows.size(); ++r) {
        const QStringList &row = data.rows[r];
        for (int c = 0; c < fields.size(); ++c) {
            const QString text = row.value(columns[c]);
            const ReportItem &f = fields[c];
            if (f.format == ReportItem::Format::Money || f.format == ReportItem::Format::Integer) {
                QString plain = text.trimmed();
                // Dots count as thousands separators and the comma as the decimal mark: "1.234,56"
                // becomes "1234.56". Text that still is no number falls through to the string cell
                // below.
                plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
                bool ok = false;
                const double v = plain.toDouble(&ok);
                if (ok && !plain.isEmpty()) {
                    worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), v,
                                           f.format == ReportItem::Format::Money ? money : nullptr);
                    continue;
                }
            }
            const QString shown = ReportEngine::formatted(text, f.format);
            if (!shown.isEmpty())
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), shown.toUtf8().constData(), nullptr);
        }
    }
    // Closing writes the file and frees the book with its sheet and formats, so an unwritable path
    // shows up here and those pointers are dead afterwards.
    return workbook_close(book) == LXW_NO_ERROR;
}
} // namespace ReportSpreadsheet
