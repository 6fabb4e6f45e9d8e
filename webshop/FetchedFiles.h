#pragma once
// The files the web shop sends back (compra.Mdb with its sales, osx.Mdb with its
// service requests) come from outside: they are opened read-only and used only
// when they are what the site sends, and every text read from them is cut short.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Db;

namespace FetchedFiles {
struct Layout {
    QString fileName;
    QString table;
    QStringList columns;
    QString missingMessage;
    QString invalidMessage;
};
const Layout &sales();     // compra.Mdb
const Layout &requests();  // osx.Mdb

// Opens the file when it is a sound database holding only its table (with that
// table's indexes: no trigger, no view, nothing else) and every expected column;
// nullptr after the layout's message otherwise. The file is never changed.
std::unique_ptr<Db> open(const Layout &layout);
// The same check on an open file.
bool valid(Db &file, const Layout &layout);
// Opens the file as `open` does and hands it to `read`; a file the reading fails
// on (a database error, an amount beyond what the program counts) is told with
// the layout's message. False when nothing was read.
bool read(const Layout &layout, const std::function<void(Db &file)> &read);

// An amount or a quantity read from a fetched file, with a decimal point or
// comma; an empty text or one that is no number counts as 0. Nothing for a number
// beyond what the program counts (Values::withinBound): the row holding it is not
// what the site sends.
std::optional<double> number(const QString &text);

// The longest text taken from a fetched file.
constexpr int maxText = 500;
// A select list reading `columns` cut to maxText, each under its own name.
QString cutColumns(const QStringList &columns);
} // namespace FetchedFiles
