#include "platform/Spreadsheet.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <freexl.h>

namespace Spreadsheet {

int Sheet::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Sheet::cell(int row, const QString &name) const
{
    const int c = column(name);
    if (row < 0 || row >= rows.size() || c < 0) return {};
    return rows[row].value(c);
}

namespace {

// Closes the workbook however the reading ends.
class Workbook {
public:
    explicit Workbook(const QString &path) : m_path(path)
    {
        if (!QFileInfo(path).isFile()) fail(QStringLiteral("arquivo não encontrado"));
        const int rc = freexl_open(QFile::encodeName(path).constData(), &m_handle);
        // FreeXL may answer OK without a workbook when it gives up on a damaged file.
        if (rc != FREEXL_OK || !m_handle) {
            m_handle = nullptr;
            fail(QStringLiteral("não é uma planilha do Excel 97-2003 (%1)").arg(rc));
        }
    }
    ~Workbook()
    {
        if (m_handle) freexl_close(m_handle);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    const void *handle() const { return m_handle; }
    [[noreturn]] void fail(const QString &reason) const
    {
        throw SpreadsheetError(QStringLiteral("%1: %2").arg(QFileInfo(m_path).fileName(), reason).toStdString());
    }

private:
    QString m_path;
    const void *m_handle = nullptr;
};

// A number as the text a cell shows in a pt-BR table: whole numbers with all
// their digits (a CNPJ of fourteen digits stays whole), others with a decimal comma.
QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
        return QDate::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate)
            .toString(QStringLiteral("dd/MM/yyyy"));
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromUtf8(cell.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return {};
    }
}

} // namespace

Sheet readXls(const QString &path, const QString &sheetName)
{
    Workbook book(path);
    QString wanted = sheetName;
    if (wanted.endsWith(QLatin1Char('$'))) wanted.chop(1);

    unsigned int sheets = 0;
    if (freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        book.fail(QStringLiteral("não foi possível ler as folhas"));
    int found = -1;
    for (unsigned int i = 0; i < sheets && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(book.handle(), static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0) book.fail(QStringLiteral("folha \"%1\" não encontrada").arg(wanted));
    if (freexl_select_active_worksheet(book.handle(), static_cast<unsigned short>(found)) != FREEXL_OK)
        book.fail(QStringLiteral("não foi possível abrir a folha \"%1\"").arg(wanted));

    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(book.handle(), &rowCount, &columnCount) != FREEXL_OK)
        book.fail(QStringLiteral("não foi possível ler a folha \"%1\"").arg(wanted));

    auto readRow = [&](unsigned int row) {
        QStringList texts;
        texts.reserve(columnCount);
        for (unsigned short c = 0; c < columnCount; ++c) {
            FreeXL_CellValue cell;
            // A cell that cannot be read is taken as empty, like an empty cell.
            texts << (freexl_get_cell_value(book.handle(), row, c, &cell) == FREEXL_OK ? cellText(cell) : QString());
        }
        return texts;
    };

    Sheet sheet;
    if (rowCount == 0) return sheet;
    sheet.columns = readRow(0);
    sheet.rows.reserve(int(rowCount) - 1);
    for (unsigned int r = 1; r < rowCount; ++r) sheet.rows << readRow(r);
    return sheet;
}

} // namespace Spreadsheet
