// tolvane-sheet-reader <workbook> <sheet>: reads one sheet of an Excel 97-2003
// workbook with FreeXL and writes its cells to standard output (see
// SpreadsheetStream.h). The program runs it as a separate process, so that a
// damaged workbook that crashes or hangs the library ends only this reader.
// Built as its own executable, not into the platform library.

#include "platform/SpreadsheetStream.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <freexl.h>
#include <sys/resource.h>

namespace {

using namespace Spreadsheet;

// A workbook or sheet that cannot be read: the reason, naming the file.
struct Refused {
    QString reason;
};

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
        throw Refused{QStringLiteral("%1: %2").arg(QFileInfo(m_path).fileName(), reason)};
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

bool allEmpty(const QStringList &texts)
{
    for (const QString &t : texts)
        if (!t.isEmpty()) return false;
    return true;
}

// Writes the sheet's rows as they are read, so that neither side holds more
// than the cells themselves.
void writeSheet(const QString &path, const QString &sheetName, QDataStream &out)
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

    auto readRow = [&](unsigned int row, unsigned short columns) {
        QStringList texts;
        texts.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A cell that cannot be read is taken as empty, like an empty cell.
            texts << (freexl_get_cell_value(book.handle(), row, c, &cell) == FREEXL_OK ? cellText(cell) : QString());
        }
        return texts;
    };

    if (rowCount > 0) {
        // Cells right of the last column name cannot be read by name: left out.
        QStringList names = readRow(0, columnCount);
        while (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
        const auto columns = static_cast<unsigned short>(names.size());
        out << quint8(Stream::Columns) << names;
        unsigned int emptyRows = 0;  // written only when a filled row follows them
        for (unsigned int r = 1; r < rowCount; ++r) {
            const QStringList texts = readRow(r, columns);
            if (allEmpty(texts)) {
                ++emptyRows;
                continue;
            }
            for (; emptyRows > 0; --emptyRows) out << quint8(Stream::Row) << QStringList(columns, QString());
            out << quint8(Stream::Row) << texts;
        }
    }
    out << quint8(Stream::Done);
}

} // namespace

int main(int argc, char **argv)
{
    // A damaged workbook may make the library ask for absurd amounts of memory:
    // the reading then fails here instead of pressing on the whole machine.
    // (AddressSanitizer reserves terabytes of address space for itself: in the
    // sanitizer build the limit would stop the reader before it reads anything.)
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif

    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) return 2;
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly)) return 2;
    QDataStream out(&output);
    out.setVersion(Stream::version);
    out << Stream::magic;
    try {
        writeSheet(args[1], args[2], out);
    } catch (const Refused &refused) {
        out << quint8(Stream::Error) << refused.reason << quint8(Stream::Done);
        return 1;
    }
    return out.status() == QDataStream::Ok ? 0 : 2;
}
