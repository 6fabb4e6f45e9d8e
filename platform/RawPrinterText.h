#pragma once
// Plain text sent straight to a printer port: one byte per character in
// Windows-1252, lines ended by CR LF, ESC SI for condensed print and DC2 to end it,
// Tab(n) counting every byte written on the line (control bytes included).
//
// The port is the setting "Printer/Port" of config.ini: a path (a device such as
// /dev/usb/lp0, or a file) is written directly; any other name is a CUPS queue fed
// with "lp -d <queue> -o raw". Without the setting the current printer's queue is used.

#include <QByteArray>
#include <QString>

class RawPrinterText {
public:
    // The text in Windows-1252 (a character it lacks becomes "?").
    RawPrinterText &text(const QString &text);
    // A number printed as a number: one blank before (in place of the plus sign) and one after.
    RawPrinterText &number(double value);
    // Pads with blanks up to column `column` (from 1); when the line is already past
    // it, a line end and column-1 blanks put the next item at that column of a new line.
    RawPrinterText &tab(int column);
    RawPrinterText &condensed();    // ESC SI
    RawPrinterText &normalWidth();  // DC2
    RawPrinterText &endLine();      // CR LF

    const QByteArray &bytes() const { return m_bytes; }
    // The next column of the current line (from 1).
    int column() const { return int(m_bytes.size() - m_lineStart) + 1; }

    // Sends the bytes to the port of the settings; false when it could not be written.
    bool send() const;
    static bool sendTo(const QString &port, const QByteArray &bytes);
    // The port of the settings (see above); empty when none is known.
    static QString port();

private:
    QByteArray m_bytes;
    qsizetype m_lineStart = 0;
};
