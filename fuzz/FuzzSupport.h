#pragma once
// What every fuzz target shares: the input as Qt bytes and text, and a Qt
// application on the offscreen platform for the code that needs one.

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString fuzzText(const uint8_t *data, size_t size) { return QString::fromUtf8(fuzzBytes(data, size)); }

inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}
