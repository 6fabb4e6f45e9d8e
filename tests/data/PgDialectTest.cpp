/*
 * Translates SQLite statements with PgDialect and compares the PostgreSQL text exactly, spaces
 * included. The first test passes a small catalog, which translate consults where a statement
 * alone does not name the table's columns or its unique key. The second test goes without a
 * catalog and checks what is reported beside the SQL: whether it writes, the target table, the
 * parameter count and the spelling of aliases.
 */
#include "data/PgDialect.h"

#include <gtest/gtest.h>

namespace {

// Knows a single table, under its folded lower-case name, and answers with empty lists for others.
// As codigo is the unique column, INSERT OR REPLACE uses it as the conflict target and leaves a1
// to be updated; an INSERT without a column list gets both names from here.
PgDialect::Catalog catalog()
{
    PgDialect::Catalog c;
    c.columns = [](const QString &table) {
        return table == QLatin1String("cada_cada") ? QStringList{QStringLiteral("codigo"), QStringLiteral("a1")} : QStringList();
    };
    c.uniqueColumns = [](const QString &table) {
        return table == QLatin1String("cada_cada") ? QStringList{QStringLiteral("codigo")} : QStringList();
    };
    return c;
}

TEST(PgDialectTest, SqliteStatementsReadAsTheServerRunsThem)
{
    // Words are dropped or replaced without tidying the blanks around them: removing OR IGNORE
    // from "INSERT OR IGNORE INTO" leaves three spaces. Such gaps in the expected text are part of
    // the comparison.
    struct Case { const char *sqlite; const char *server; };
    // A bare ? takes the highest number so far plus one, so after ?2 and ?1 it becomes $3.
    // Question marks inside string literals, comments and dollar quotes are not parameters. In
    // PostgreSQL a bare name in ORDER BY means an output column first, so rowid is qualified with
    // its table there to reach the stored column. END is quoted when it stands as a column but
    // kept as the keyword that closes a CASE.
    const Case cases[] = {
        // Parameters, numbered or not; identifiers fold to lower case, quoted or not.
        {"SELECT A1 FROM \"Cada_CADA\" WHERE \"CODIGO\" = ? AND A2 = ?", "SELECT A1 FROM \"cada_cada\" WHERE \"codigo\" = $1 AND A2 = $2"},
        {"SELECT 1 WHERE a = ?2 OR b = ?1 OR c = ?", "SELECT 1 WHERE a = $2 OR b = $1 OR c = $3"},
        {"SELECT '?' || \"x\" FROM t -- ?\n", "SELECT '?' || \"x\" FROM t -- ?\n"},
        // rowid: asked for in a select list it is an expression with its name; elsewhere the column.
        {"SELECT rowid, * FROM t WHERE rowid = ?", "SELECT (\"rowid\" + 0) AS \"rowid\", * FROM t WHERE \"rowid\" = $1"},
        {"SELECT rowid AS id FROM t", "SELECT (\"rowid\" + 0) AS id FROM t"},
        {"SELECT x.rowid FROM t x", "SELECT (x.\"rowid\" + 0) AS \"rowid\" FROM t x"},
        {"SELECT * FROM t ORDER BY rowid DESC", "SELECT * FROM t ORDER BY \"t\".\"rowid\" DESC"},
        {"SELECT rowid, * FROM t ORDER BY rowid", "SELECT (\"rowid\" + 0) AS \"rowid\", * FROM t ORDER BY \"t\".\"rowid\""},
        // NULLs sort first ascending and last descending, as in SQLite.
        {"SELECT a FROM t ORDER BY a, b DESC LIMIT 1", "SELECT a FROM t ORDER BY a NULLS FIRST, b DESC NULLS LAST LIMIT 1"},
        {"SELECT a FROM t ORDER BY length(a), a COLLATE BINARY", "SELECT a FROM t ORDER BY length(a) NULLS FIRST, a COLLATE \"C\" NULLS FIRST"},
        // Functions and operators SQLite has.
        {"SELECT IFNULL(a, 0) FROM t WHERE a == 1", "SELECT COALESCE(a, 0) FROM t WHERE a = 1"},
        {"SELECT GROUP_CONCAT(a), group_concat(f(b, c), ?) FROM t", "SELECT string_agg((a)::text, ','), string_agg((f(b, c))::text, $1) FROM t"},
        {"SELECT GROUP_CONCAT(DISTINCT a) FROM t", "SELECT string_agg(DISTINCT (a)::text, ',') FROM t"},
        {"SELECT a FROM t WHERE a NOT GLOB '*[^0-9]*'", "SELECT a FROM t WHERE a  !#~# '*[^0-9]*'"},
        {"SELECT CAST(a AS INTEGER), CAST(b AS REAL), CAST(c AS TEXT) FROM t",
         "SELECT tolvane_integer((a )::text ), tolvane_real((b )::text ), CAST(c AS TEXT) FROM t"},
        {"SELECT a FROM t WHERE b IS ? AND c IS NOT ? AND d IS NULL AND e IS NOT NULL",
         "SELECT a FROM t WHERE b IS NOT DISTINCT FROM $1 AND c IS DISTINCT FROM  $2 AND d IS NULL AND e IS NOT NULL"},
        {"SELECT END, COALESCE(END, '') FROM t", "SELECT \"end\", COALESCE(\"end\", '') FROM t"},
        {"SELECT CASE WHEN a THEN 1 END FROM t", "SELECT CASE WHEN a THEN 1 END FROM t"},
        {"SELECT a FROM t LIMIT -1", "SELECT a FROM t LIMIT ALL"},
        // A subquery in FROM gets a name.
        {"SELECT SUM(t) FROM (SELECT DISTINCT a AS t FROM x) WHERE 1", "SELECT SUM(t) FROM (SELECT DISTINCT a AS t FROM x) AS tolvane_subquery_1 WHERE 1"},
        {"SELECT * FROM (SELECT a FROM x) y", "SELECT * FROM (SELECT a FROM x) y"},
        // Inserts: conflicts and the table's columns.
        {"INSERT OR IGNORE INTO Cada_CADA (CODIGO) VALUES (?)", "INSERT   INTO Cada_CADA (CODIGO) VALUES ($1) ON CONFLICT DO NOTHING"},
        {"INSERT OR REPLACE INTO Cada_CADA (CODIGO, A1) VALUES (?, ?)",
         "INSERT   INTO Cada_CADA (CODIGO, A1) VALUES ($1, $2) ON CONFLICT (\"codigo\") DO UPDATE SET \"a1\" = EXCLUDED.\"a1\""},
        {"INSERT INTO Cada_CADA VALUES (?, ?)", "INSERT INTO Cada_CADA (\"codigo\", \"a1\") VALUES ($1, $2)"},
        {"INSERT INTO Cada_CADA DEFAULT VALUES", "INSERT INTO Cada_CADA DEFAULT VALUES"},
        // SQL written for the server passes as it is inside its dollar quotes.
        {"CREATE FUNCTION f() RETURNS int AS $f$ SELECT \"A\" END ? $f$", "CREATE FUNCTION f() RETURNS int AS $f$ SELECT \"A\" END ? $f$"},
    };
    // Converting to std::string lets a failure print both statements readably, followed by the
    // SQLite source that identifies the case.
    for (const Case &c : cases)
        EXPECT_EQ(PgDialect::translate(QString::fromUtf8(c.sqlite), catalog()).sql.toStdString(), std::string(c.server)) << c.sqlite;
}

TEST(PgDialectTest, TellsWritesTheirTableAndKeepsTheSpellingOfNames)
{
    const PgDialect::Translation insert = PgDialect::translate(QStringLiteral("INSERT INTO \"Rela_Rela\" (A) VALUES (?)"));
    EXPECT_TRUE(insert.writes);
    // The target is folded to lower case even though the statement quotes it in mixed case, so
    // callers must compare it with lower-case names.
    EXPECT_EQ(insert.target, QStringLiteral("rela_rela"));
    EXPECT_EQ(insert.parameterCount, 1);
    // The table is found after UPDATE here and after DELETE FROM below, as it was after INSERT
    // INTO.
    EXPECT_EQ(PgDialect::translate(QStringLiteral("UPDATE Esto_ESTO SET E30 = E30 - ?")).target, QStringLiteral("esto_esto"));
    EXPECT_EQ(PgDialect::translate(QStringLiteral("DELETE FROM Caixa_CADA WHERE 1")).target, QStringLiteral("caixa_cada"));
    EXPECT_FALSE(PgDialect::translate(QStringLiteral("SELECT * FROM Esto_ESTO")).writes);

    const PgDialect::Translation aliases =
        PgDialect::translate(QStringLiteral("SELECT SUM(\"D5\") AS \"Total\", COUNT(*) AS Linhas, CAST(a AS TEXT) FROM t"));
    // Keys are folded names and values the original spelling. Since identifiers fold to lower case
    // on translation, this map is what leads from "total" back to "Total".
    EXPECT_EQ(aliases.aliases.value(QStringLiteral("total")), QStringLiteral("Total"));
    EXPECT_EQ(aliases.aliases.value(QStringLiteral("linhas")), QStringLiteral("Linhas"));
    // The AS inside CAST introduces a type, not an alias, and must stay out of the map.
    EXPECT_FALSE(aliases.aliases.contains(QStringLiteral("text")));
}

} // namespace
