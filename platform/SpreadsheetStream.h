#pragma once
// How the workbook reader program hands a sheet back: a QDataStream of records,
// each a kind byte followed by its data, ended by `Done`. A stream without its
// end means the reader did not finish.

#include <QDataStream>
#include <QtGlobal>

namespace Spreadsheet::Stream {
inline constexpr quint32 magic = 0x544C5853;  // "TLXS"
inline constexpr QDataStream::Version version = QDataStream::Qt_6_0;
enum Kind : quint8 {
    Columns = 'C',  // QStringList: the first row
    Row = 'R',      // QStringList: one further row
    Error = 'E',    // QString: why the sheet cannot be read
    Done = 'D',     // the end
};
} // namespace Spreadsheet::Stream
