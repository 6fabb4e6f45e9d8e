#pragma once
// The SQLite-flavoured SQL the program writes, as PostgreSQL runs it. The
// mechanical differences are rewritten here; the rest is done by functions and
// operators the server database gets with the schema (see PgEngine):
//  - parameters "?" and "?N" become "$n";
//  - identifiers fold to lower case, quoted or not (SQLite ignores their case;
//    the server's tables and columns are created in lower case);
//  - "rowid" becomes the expression "(rowid)", so a "SELECT *" can tell the
//    hidden rowid column (a table column) from one asked for by name;
//  - COLLATE BINARY becomes COLLATE "C"; "==" becomes "="; IFNULL becomes COALESCE;
//  - GROUP_CONCAT becomes string_agg over the values' text;
//  - GLOB becomes the operator #~# (NOT GLOB: !#~#);
//  - CAST(x AS INTEGER|REAL|NUMERIC) becomes SQLite's lenient conversion functions;
//  - ORDER BY items get SQLite's place for NULLs (first ascending, last descending);
//  - a subquery in FROM or JOIN without a name gets one;
//  - INSERT OR IGNORE, INSERT OR REPLACE and REPLACE become ON CONFLICT clauses;
//  - INSERT INTO t VALUES/SELECT without a column list gets the table's columns.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace PgDialect {

struct Translation {
    QString sql;
    int parameterCount = 0;
    // The statement writes (INSERT, UPDATE, DELETE) the table `target`.
    bool writes = false;
    QString target;  // lower case
    // Aliases as written (lower case -> spelling), to give result columns their names.
    QHash<QString, QString> aliases;
};

struct Catalog {
    // The columns of a table, in the table's order (without rowid); empty when unknown.
    std::function<QStringList(const QString &table)> columns;
    // The columns of the table's first unique index (for INSERT OR REPLACE); empty when none.
    std::function<QStringList(const QString &table)> uniqueColumns;
};

Translation translate(const QString &sql, const Catalog &catalog = {});

} // namespace PgDialect
