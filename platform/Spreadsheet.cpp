#include "platform/Spreadsheet.h"

#include "platform/SpreadsheetStream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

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

// More than any real sheet gives (65,536 rows of 256 long texts would not reach it).
constexpr qint64 maxStreamBytes = qint64(512) << 20;

struct Reader {
    QString program;
    int timeoutMs = defaultReaderTimeoutMs;
};

Reader &reader()
{
    static Reader r;
    return r;
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw SpreadsheetError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason).toStdString());
}

// A list of texts as the stream holds it: its count, then each text. Every text
// takes at least four bytes of the stream, so a count beyond what is left is a
// damaged stream, refused before any room is kept for it. False when refused.
bool readTexts(QDataStream &in, QStringList &texts)
{
    quint32 count = 0;
    in >> count;
    const qint64 left = in.device()->size() - in.device()->pos();
    if (in.status() != QDataStream::Ok || qint64(count) > left / 4) return false;
    texts.clear();
    texts.reserve(qsizetype(count));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString text;
        in >> text;
        texts << text;
    }
    return in.status() == QDataStream::Ok;
}

// The sheet from the reader's stream. A stream that stops before its end, or is
// not the reader's, is a reading that did not finish.
Sheet decode(const QString &path, const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(Stream::version);
    quint32 magic = 0;
    in >> magic;
    const QString damaged = QStringLiteral("a planilha está danificada e não pôde ser lida");
    if (magic != Stream::magic) fail(path, damaged);
    Sheet sheet;
    while (in.status() == QDataStream::Ok) {
        quint8 kind = 0;
        in >> kind;
        switch (kind) {
        case Stream::Columns:
            if (!readTexts(in, sheet.columns)) fail(path, damaged);
            break;
        case Stream::Row: {
            QStringList row;
            if (!readTexts(in, row)) fail(path, damaged);
            sheet.rows << row;
            break;
        }
        case Stream::Error: {
            QString reason;
            in >> reason;
            if (in.status() == QDataStream::Ok) throw SpreadsheetError(reason.toStdString());
            break;
        }
        case Stream::Done:
            if (in.status() == QDataStream::Ok) return sheet;
            break;
        default:
            fail(path, damaged);
        }
    }
    fail(path, damaged);
}

} // namespace

void setReader(const QString &program, int timeoutMs) { reader() = Reader{program, timeoutMs}; }

QString readerProgram()
{
    if (!reader().program.isEmpty()) return reader().program;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tolvane-sheet-reader"));
}

Sheet readXls(const QString &path, const QString &sheetName)
{
    if (!QFileInfo(path).isFile()) fail(path, QStringLiteral("arquivo não encontrado"));

    QProcess process;
    process.setProgram(readerProgram());
    process.setArguments({path, sheetName});
    process.setStandardErrorFile(QProcess::nullDevice());
    QByteArray bytes;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        bytes += process.readAllStandardOutput();
        if (bytes.size() > maxStreamBytes) {
            tooLarge = true;
            process.kill();
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(QIODevice::ReadOnly);
    timer.start(reader().timeoutMs);
    // Windows keep painting while the reader works; the user's clicks wait.
    if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (process.error() == QProcess::FailedToStart)
        fail(path, QStringLiteral("o leitor de planilhas (%1) não pôde ser iniciado").arg(readerProgram()));
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        fail(path, QStringLiteral("a leitura da planilha não terminou em %1 segundos").arg(reader().timeoutMs / 1000));
    }
    if (tooLarge) fail(path, QStringLiteral("a planilha é grande demais para ser lida"));
    bytes += process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit)
        fail(path, QStringLiteral("a planilha está danificada e não pôde ser lida"));
    return decode(path, bytes);
}

} // namespace Spreadsheet
