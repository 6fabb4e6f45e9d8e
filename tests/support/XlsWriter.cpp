/*
 * Builds an .xls file in memory from the inside out. Small helpers append little-endian numbers
 * and text, record() frames each payload, workbook() joins the globals and the sheets into one
 * stream, and compoundFile() wraps that stream in sectors. The shared strings are collected first,
 * because a text cell holds only an index into them. The sheets are built before the globals but
 * stand after them in the stream, since the globals must state where each sheet begins.
 */
#include "support/XlsWriter.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cstring>
#include <random>
#include <stdexcept>

namespace {

// Low byte first whatever the machine's own order: 0x0809 becomes 09 08. u32() and f64() build on
// this and keep the same order.
void u16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void u32(QByteArray &b, quint32 v)
{
    u16(b, quint16(v & 0xFFFF));
    u16(b, quint16(v >> 16));
}
void f64(QByteArray &b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(b, quint32(bits & 0xFFFFFFFF));
    u32(b, quint32(bits >> 32));
}
void utf16(QByteArray &b, const QString &s)
{
    for (QChar c : s) u16(b, c.unicode());
}

// Four bytes of header, type and length, then the payload. A BIFF8 record carries at most 8224
// bytes, so longer data must be split by the caller, as the string table is.
QByteArray record(quint16 type, const QByteArray &payload)
{
    if (payload.size() > 8224) throw std::length_error("BIFF record too long for the test workbook");
    QByteArray r;
    u16(r, type);
    u16(r, quint16(payload.size()));
    return r + payload;
}

QByteArray bof(quint16 kind)
{
    QByteArray p;
    u16(p, 0x0600);  // BIFF8
    u16(p, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    u16(p, 0x0DBB);  // build
    u16(p, 0x07CC);  // year
    u32(p, 0);
    u32(p, 0x06);
    return record(0x0809, p);
}

// Cell formats: XF 0..15 are the style formats, 15 the default cell format, 16 a
// date cell (built-in number format 14, "d/m/yyyy").
constexpr quint16 kGeneralXf = 15;
constexpr quint16 kDateXf = 16;

QByteArray xf(quint16 format, bool style)
{
    QByteArray p;
    u16(p, 0);                              // font
    u16(p, format);                         // number format
    u16(p, style ? 0xFFF5 : 0x0001);        // style XF, or cell XF of parent 0
    p.append(char(0x20));                   // alignment: bottom
    p.append(char(0));
    p.append(char(0));
    p.append(char(style ? 0 : 0xF8));       // attributes used
    u32(p, 0);
    u32(p, 0);
    u16(p, 0x20C0);                         // pattern colours
    return record(0x00E0, p);
}

QByteArray font()
{
    QByteArray p;
    u16(p, 200);     // 10 pt
    u16(p, 0);
    u16(p, 0x7FFF);  // colour
    u16(p, 400);     // weight
    u16(p, 0);
    p.append(char(0));
    p.append(char(0));
    p.append(char(0));
    p.append(char(0));
    const QString name = QStringLiteral("Arial");
    p.append(char(name.size()));
    p.append(char(1));
    utf16(p, name);
    return record(0x0031, p);
}

// Excel's day number of a date (1900 system).
double serial(const QDate &date) { return double(QDate(1899, 12, 30).daysTo(date)); }

// The compound file around the workbook stream: header, allocation table,
// directory (root and "Workbook"), and the stream in 512-byte sectors, or in the
// 64-byte sectors of the mini stream when it is shorter than 4096 bytes.
QByteArray compoundFile(const QByteArray &stream)
{
    constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD, kNoStream = 0xFFFFFFFF;
    constexpr int kSector = 512, kMini = 64, kCutoff = 4096;
    const bool small = stream.size() < kCutoff;
    // Both divisions round up: a stream of 100 bytes takes 2 mini sectors, and those 128 bytes
    // take 1 ordinary sector.
    const int miniSectors = small ? (int(stream.size()) + kMini - 1) / kMini : 0;
    const int streamSectors = small ? (miniSectors * kMini + kSector - 1) / kSector
                                    : (int(stream.size()) + kSector - 1) / kSector;
    const int miniFatSectors = small ? 1 : 0;
    const int others = 1 + miniFatSectors + streamSectors;
    // The allocation table also has entries for its own sectors, so its size is found by trying. A
    // sector holds 128 entries: with 128 other sectors one is too few (129 entries needed), two
    // are enough (130 of 256).
    int fatSectors = 1;
    while (fatSectors * (kSector / 4) < others + fatSectors) ++fatSectors;
    // The header has room for the positions of 109 table sectors, and no further list of them is
    // written here.
    if (fatSectors > 109) throw std::length_error("workbook too large for the test writer");

    // Sectors are numbered from the first one after the header: allocation table, directory, mini
    // table if there is one, stream. The pieces joined in the return statement must keep this
    // order, or the chains lead to the wrong data.
    const quint32 dirSector = quint32(fatSectors);
    const quint32 miniFatSector = small ? dirSector + 1 : kEnd;
    const quint32 firstStreamSector = dirSector + 1 + quint32(miniFatSectors);

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    u16(header, 0x003E);
    u16(header, 0x0003);
    u16(header, 0xFFFE);
    u16(header, 9);
    u16(header, 6);
    header.append(6, '\0');
    u32(header, 0);
    u32(header, quint32(fatSectors));
    u32(header, dirSector);
    u32(header, 0);
    u32(header, kCutoff);
    u32(header, miniFatSector);
    u32(header, quint32(miniFatSectors));
    u32(header, kEnd);
    u32(header, 0);
    for (int i = 0; i < 109; ++i) u32(header, i < fatSectors ? quint32(i) : kFree);

    QByteArray fat;
    // Entry n describes sector n, so entries are appended in the order of the layout. Each stream
    // entry names the sector that follows: three sectors from number 3 on give 4, 5, kEnd.
    for (int i = 0; i < fatSectors; ++i) u32(fat, kFatSect);
    u32(fat, kEnd);  // directory
    if (small) u32(fat, kEnd);
    for (int i = 0; i < streamSectors; ++i)
        u32(fat, i + 1 < streamSectors ? firstStreamSector + quint32(i) + 1 : kEnd);
    while (fat.size() < fatSectors * kSector) u32(fat, kFree);

    // One directory entry of 128 bytes, four of which fill a sector. The length of the name is in
    // bytes and includes the terminator: 22 for "Root Entry", 0 for an unused entry.
    auto entry = [&](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        utf16(e, name);
        e.append(64 - e.size(), '\0');
        u16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        e.append(char(type));
        e.append(char(type ? 1 : 0));  // black
        u32(e, kNoStream);
        u32(e, kNoStream);
        u32(e, child);
        e.append(16 + 4 + 16, '\0');
        u32(e, start);
        u32(e, size);
        u32(e, 0);
        return e;
    };
    // In a small workbook the root entry owns the ordinary sectors of the mini stream, and
    // "Workbook" starts at mini sector 0 inside them. The size given for "Workbook" is the true
    // length, which keeps the padding out of its content.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, small ? firstStreamSector : kEnd,
                           small ? quint32(miniSectors * kMini) : 0);
    dir += entry(QStringLiteral("Workbook"), 2, kNoStream, small ? 0 : firstStreamSector, quint32(stream.size()));
    dir += entry({}, 0, kNoStream, 0, 0);
    dir += entry({}, 0, kNoStream, 0, 0);

    QByteArray miniFat;
    if (small) {
        for (int i = 0; i < miniSectors; ++i) u32(miniFat, i + 1 < miniSectors ? quint32(i + 1) : kEnd);
        while (miniFat.size() < kSector) u32(miniFat, kFree);
    }

    QByteArray body = stream;
    body.append(streamSectors * kSector - body.size(), '\0');
    return header + fat + dir + miniFat + body;
}

} // namespace

void XlsWriter::addSheet(const QString &name, const QList<QVariantList> &rows) { m_sheets << SheetData{name, rows}; }

QByteArray XlsWriter::workbook() const
{
    // Shared strings: every text cell refers to one entry.
    QStringList strings;
    QHash<QString, int> index;
    int textCells = 0;
    for (const SheetData &sheet : m_sheets)
        for (const QVariantList &row : sheet.rows)
            for (const QVariant &v : row)
                if (v.typeId() == QMetaType::QString && !v.toString().isEmpty()) {
                    // Counts uses, while `strings` holds each text once. For damageSample() that
                    // is 3 + 2 x 600 = 1203 uses of 3 + 600 + 7 = 610 texts.
                    ++textCells;
                    if (!index.contains(v.toString())) {
                        index.insert(v.toString(), int(strings.size()));
                        strings << v.toString();
                    }
                }

    QByteArray sheetStreams;
    QList<quint32> sheetOffsets;  // within sheetStreams
    for (const SheetData &sheet : m_sheets) {
        sheetOffsets << quint32(sheetStreams.size());
        int columns = 0;
        for (const QVariantList &row : sheet.rows) columns = qMax(columns, int(row.size()));
        QByteArray s = bof(0x0010);
        QByteArray dim;
        // First row, last row + 1, first column, last column + 1. Empty cells count here although
        // no record is written for them.
        u32(dim, 0);
        u32(dim, quint32(sheet.rows.size()));
        u16(dim, 0);
        u16(dim, quint16(columns));
        u16(dim, 0);
        s += record(0x0200, dim);
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows[r].size(); ++c) {
                const QVariant &v = sheet.rows[r][c];
                // Excel keeps no empty text: such a cell is an empty cell.
                if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) continue;
                QByteArray p;
                u16(p, quint16(r));
                u16(p, quint16(c));
                if (v.typeId() == QMetaType::QString) {
                    u16(p, kGeneralXf);
                    u32(p, quint32(index.value(v.toString())));
                    s += record(0x00FD, p);  // LABELSST
                } else if (v.typeId() == QMetaType::QDate) {
                    u16(p, kDateXf);
                    // A date is stored as an ordinary number, and only its cell format shows it as
                    // a date: 1 January 2000 is 36526.
                    f64(p, serial(v.toDate()));
                    s += record(0x0203, p);  // NUMBER
                } else {
                    u16(p, kGeneralXf);
                    f64(p, v.toDouble());
                    s += record(0x0203, p);
                }
            }
        s += record(0x000A, {});
        sheetStreams += s;
    }

    // Workbook globals; the sheet offsets are known once their length is.
    auto globals = [&](quint32 base) {
        QByteArray g = bof(0x0005);
        QByteArray cp;
        u16(cp, 1200);  // UTF-16
        g += record(0x0042, cp);
        QByteArray dateMode;
        u16(dateMode, 0);
        g += record(0x0022, dateMode);
        for (int i = 0; i < 5; ++i) g += font();  // font 4 is never used, by convention
        // Cells name a format by its position in this sequence, so these 15 must come first for
        // the next two to be kGeneralXf and kDateXf.
        for (int i = 0; i < 15; ++i) g += xf(0, true);
        g += xf(0, false);
        g += xf(14, false);
        for (int i = 0; i < m_sheets.size(); ++i) {
            QByteArray p;
            u32(p, base + sheetOffsets[i]);
            p.append(char(0));  // visible
            p.append(char(0));  // worksheet
            p.append(char(m_sheets[i].name.size()));
            p.append(char(1));
            utf16(p, m_sheets[i].name);
            g += record(0x0085, p);  // BOUNDSHEET
        }
        // The string table goes on in CONTINUE records, each starting with a whole string.
        QByteArray part;
        u32(part, quint32(textCells));
        u32(part, quint32(strings.size()));
        quint16 type = 0x00FC;
        for (const QString &text : strings) {
            QByteArray entry;
            u16(entry, quint16(text.size()));
            entry.append(char(1));
            utf16(entry, text);
            // A text of ten characters takes 2 + 1 + 20 = 23 bytes; when it no longer fits, it
            // opens the next record whole. A text of more than 4110 characters fits no record, and
            // record() throws.
            if (part.size() + entry.size() > 8224) {
                g += record(type, part);
                type = 0x003C;
                part.clear();
            }
            part += entry;
        }
        g += record(type, part);
        g += record(0x000A, {});
        return g;
    };
    // An offset takes four bytes whatever its value, so a trial run with 0 already has the final
    // length. The second run adds that length to each sheet's offset.
    const quint32 globalsSize = quint32(globals(0).size());
    const QByteArray stream = globals(globalsSize) + sheetStreams;
    return compoundFile(stream);
}

bool XlsWriter::save(const QString &path) const
{
    // False stands for a failed open or write. A workbook too large for this writer shows up
    // differently, as the std::length_error thrown inside workbook().
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(workbook()) >= 0;
}

QByteArray XlsWriter::damaged(const QByteArray &bytes, unsigned seed, int count)
{
    // The engine's numbers are fixed by the C++ standard, and plain remainders are taken instead
    // of a library distribution, whose results may differ. A place can be drawn twice, so `count`
    // is the upper limit of changed bytes.
    std::mt19937 random(seed);
    QByteArray copy = bytes;
    for (int i = 0; i < count && !copy.isEmpty(); ++i) copy[int(random() % copy.size())] = char(random() % 256);
    return copy;
}

// Changing a cell here moves the damage of each seed. The 600 number records alone take 600 x 18 =
// 10800 bytes, so the stream lies in ordinary sectors, and the customer names push the string
// table into a CONTINUE record.
XlsWriter XlsWriter::damageSample()
{
    QList<QVariantList> rows{{QStringLiteral("NomeRazao"), QStringLiteral("CNPJ"), QStringLiteral("cidade")}};
    for (int i = 1; i <= 600; ++i)
        rows << QVariantList{QStringLiteral("Cliente %1").arg(i), 12345678000195.0 + i, QStringLiteral("Serra %1").arg(i % 7)};
    XlsWriter book;
    book.addSheet(QStringLiteral("Plan1"), rows);
    return book;
}
