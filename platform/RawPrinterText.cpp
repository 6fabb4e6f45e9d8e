/*
 * Collects printer bytes in m_bytes and sends them in one go. The printing methods append and
 * return the object for chaining; endLine() also notes where the new line begins, which column()
 * counts from. sendTo() then writes to a path directly or feeds the lp command.
 */
#include "platform/RawPrinterText.h"

#include "platform/Cp1252.h"
#include "platform/PrintedLines.h"
#include "platform/Printing.h"
#include "platform/Settings.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

RawPrinterText &RawPrinterText::text(const QString &text)
{
    m_bytes += Cp1252::encode(text);
    return *this;
}

RawPrinterText &RawPrinterText::number(double value) { return text(PrintedLines::numberText(value)); }

RawPrinterText &RawPrinterText::tab(int target)
{
    // After "ABC" the column is 4: tab(10) adds six blanks, tab(2) ends the line and adds one.
    if (column() > target) {
        endLine();
        m_bytes += QByteArray(qMax(0, target - 1), ' ');
        return *this;
    }
    m_bytes += QByteArray(target - column(), ' ');
    return *this;
}

RawPrinterText &RawPrinterText::condensed()
{
    m_bytes += "\x1b\x0f";
    return *this;
}

RawPrinterText &RawPrinterText::normalWidth()
{
    m_bytes += '\x12';
    return *this;
}

RawPrinterText &RawPrinterText::endLine()
{
    m_bytes += "\r\n";
    m_lineStart = m_bytes.size();
    return *this;
}

QString RawPrinterText::port()
{
    const QString configured = Settings::text(QStringLiteral("Printer/Port")).trimmed();
    if (!configured.isEmpty()) return configured;
    return Printing::currentPrinter().printerName();
}

bool RawPrinterText::send() const { return sendTo(port(), m_bytes); }

bool RawPrinterText::sendTo(const QString &port, const QByteArray &bytes)
{
    if (port.isEmpty()) return false;
    if (port.startsWith(QLatin1Char('/'))) {
        QFile device(port);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        // write() may only fill a buffer; flush() brings out the device's failure.
        return device.write(bytes) == bytes.size() && device.flush();
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), port, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(5000)) return false;
    lp.write(bytes);
    // The end of input tells lp that the job is complete; without it lp would keep waiting for
    // more.
    lp.closeWriteChannel();
    // Exit code 0 means that lp took the job, not that it is on paper.
    return lp.waitForFinished(30000) && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}
