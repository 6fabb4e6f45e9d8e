/*
 * Rewrites a SQL statement written for SQLite into one PostgreSQL accepts with the same meaning.
 * tokenize() cuts the text into tokens, and the passes of Rewriter::run() then recognise short
 * patterns of neighbouring tokens, without a full parse, and change them in place or hang text
 * before and after them. Tokens are not added or removed after that, so the index of significant
 * tokens stays valid from pass to pass. The order of the passes matters, because some read marks
 * or words that others set or replace. Joining the tokens gives the SQL, and the Translation also
 * carries the parameter count, the aliases and the table written to.
 */
#include "data/PgDialect.h"

#include <QSet>
#include <vector>

namespace PgDialect {
namespace {

// Space and Comment are emitted but skipped by the passes. Ident is a name that was quoted and
// Word a bare name or keyword, so a quoted "order" is not mistaken for the keyword.
enum class T { Space, Comment, String, Ident, Word, Number, Param, Punct };

struct Token {
    T type;
    QString text;    // as emitted (for Ident: the name without quotes)
    QString before;  // inserted in front of the token
    QString after;   // inserted after it
    // Set by rowids() on references to the table's own rowid; the two ORDER BY passes read it.
    bool rowid = false;
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// A dollar sign may continue a word but not start one, since at the start it may open a
// dollar-quoted text.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Malformed SQL is not refused: an unclosed quote or comment runs to the end of the text, and an
// unknown character becomes a Punct, so the server gets to report it. Each branch moves i forward,
// which ends the loop.
std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto quoted = [&](QChar close) {
        // From the opening quote at i; doubled closing quotes stand for one.
        QString text;
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                // A doubled quote stands for one, so "a""b" names a"b. Brackets have no such form:
                // the first ] closes the name.
                if (i + 1 < n && sql[i + 1] == close && close != QLatin1Char(']')) {
                    text += close;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            text += sql[i++];
        }
        return text;
    };
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            out.push_back({T::Space, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
            out.push_back({T::Comment, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out.push_back({T::Comment, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('\'')) {
            // Called just to move i past the end; the token keeps the original spelling, with its
            // quotes and doubled quotes.
            quoted(QLatin1Char('\''));
            out.push_back({T::String, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('$') && sql.indexOf(QLatin1Char('$'), i + 1) > i) {
            // A dollar-quoted text ($f$ ... $f$) of SQL written for the server: passed as it is.
            const qsizetype tagEnd = sql.indexOf(QLatin1Char('$'), i + 1);
            const QString tag = sql.mid(i, tagEnd - i + 1);
            // Tells a tag from two unrelated dollar signs: in "$1 + $2" the text between them
            // holds spaces and a plus, so the first $ becomes a Punct and scanning resumes right
            // after it. An empty tag ($$) is accepted.
            bool plainTag = true;
            for (QChar t : tag.mid(1, tag.size() - 2)) plainTag = plainTag && isWordChar(t) && t != QLatin1Char('$');
            const qsizetype close = plainTag ? sql.indexOf(tag, tagEnd + 1) : -1;
            i = close < 0 ? i + 1 : close + tag.size();
            out.push_back({close < 0 ? T::Punct : T::String, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            out.push_back({T::Ident, quoted(c)});
        } else if (c == QLatin1Char('[')) {
            out.push_back({T::Ident, quoted(QLatin1Char(']'))});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql[i])) ++i;
            out.push_back({T::Word, sql.mid(start, i - start)});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == QLatin1Char('.'))) ++i;
            if (i < n && (sql[i] == QLatin1Char('e') || sql[i] == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (sql[j] == QLatin1Char('+') || sql[j] == QLatin1Char('-'))) ++j;
                // An exponent needs a digit: 1e5 is one number, while 2em is the number 2 followed
                // by the word em.
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            out.push_back({T::Number, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('?')) {
            ++i;
            while (i < n && sql[i].isDigit()) ++i;
            // Holds just the digits after the mark: "3" for ?3, empty for a bare ?. parameters()
            // turns it into the final number.
            out.push_back({T::Param, sql.mid(start + 1, i - start - 1)});
        } else {
            static const QStringList pairs{QStringLiteral("||"), QStringLiteral("<="), QStringLiteral(">="),
                                           QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("=="),
                                           QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("::")};
            // Two-character operators are tried first, so that words() meets "==" as a single
            // token.
            const QString two = sql.mid(i, 2);
            i += pairs.contains(two) ? 2 : 1;
            out.push_back({T::Punct, sql.mid(start, i - start)});
        }
    }
    return out;
}

// Doubles inner quotes again, undoing what tokenize() removed: a"b is written "a""b".
QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Serves one statement once, since run() edits the tokens in place. The index k used throughout
// counts significant tokens, so k + 1 is the next one even across spaces and comments. isWord(),
// isPunct() and isName() answer false outside the range, which lets callers look at neighbours
// freely; sig() and name() need a valid k.
class Rewriter {
public:
    Rewriter(const QString &sql, const Catalog &catalog) : m_tokens(tokenize(sql)), m_catalog(catalog)
    {
        for (int i = 0; i < int(m_tokens.size()); ++i)
            if (m_tokens[i].type != T::Space && m_tokens[i].type != T::Comment) m_sig.push_back(i);
    }

    Translation run()
    {
        // words() must come before casts(), which replaces the CAST that isCastType() looks for.
        // rowids() must come before both ORDER BY passes, which read its marks.
        parameters();
        words();
        rowids();
        orderByRowidOfTheTable();
        casts();
        statement();
        subqueryNames();
        orderByNulls();
        Translation t = m_result;
        for (const Token &token : m_tokens) {
            t.sql += token.before;
            // PostgreSQL folds bare names to lower case, so quoted ones are folded too: "Codigo"
            // and Codigo both reach the column codigo.
            t.sql += token.type == T::Ident ? quoteIdent(token.text.toLower()) : token.text;
            t.sql += token.after;
        }
        t.sql += m_tail;
        return t;
    }

private:
    int count() const { return int(m_sig.size()); }
    Token &sig(int k) { return m_tokens[m_sig[k]]; }
    bool isWord(int k, const char *word)
    {
        return k >= 0 && k < count() && sig(k).type == T::Word && sig(k).text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(int k, const char *p)
    {
        return k >= 0 && k < count() && sig(k).type == T::Punct && sig(k).text == QLatin1String(p);
    }
    // Keywords are Words as well, so a caller that may meet one here has to rule it out itself.
    bool isName(int k) { return k >= 0 && k < count() && (sig(k).type == T::Word || sig(k).type == T::Ident); }
    QString name(int k) { return sig(k).text.toLower(); }
    // The significant token that closes the parenthesis opened at k; count() when none.
    int matching(int k)
    {
        // k must stand on the opening parenthesis, so that depth is 1 before the first closing one
        // is counted.
        int depth = 0;
        for (int j = k; j < count(); ++j) {
            if (isPunct(j, "(")) ++depth;
            else if (isPunct(j, ")") && --depth == 0) return j;
        }
        return count();
    }

    void parameters()
    {
        int highest = 0;
        for (int k = 0; k < count(); ++k) {
            Token &t = sig(k);
            if (t.type != T::Param) continue;
            // A bare ? takes one more than the highest number so far: "?, ?3, ?" becomes $1, $3,
            // $4. The parameter count is that highest number, 4 here, and not the number of marks.
            const int number = t.text.isEmpty() ? highest + 1 : t.text.toInt();
            highest = std::max(highest, number);
            t.text = QLatin1Char('$') + QString::number(number);
        }
        m_result.parameterCount = highest;
    }

    void words()
    {
        for (int k = 0; k < count(); ++k) {
            Token &t = sig(k);
            if (t.type == T::Punct && t.text == QLatin1String("==")) t.text = QStringLiteral("=");
            if (t.type != T::Word) continue;
            // The parenthesis is required so that a column with a function's name is left alone.
            if (isWord(k, "IFNULL") && isPunct(k + 1, "(")) {
                t.text = QStringLiteral("COALESCE");
            } else if (isWord(k, "GROUP_CONCAT") && isPunct(k + 1, "(")) {
                groupConcat(k);
            } else if (isWord(k, "GLOB")) {
                // The negation moves into the operator: "a NOT GLOB b" becomes "a !#~# b", with
                // the NOT left as an empty token.
                if (isWord(k - 1, "NOT")) {
                    sig(k - 1).text.clear();
                    t.text = QStringLiteral("!#~#");
                } else {
                    t.text = QStringLiteral("#~#");
                }
            } else if (isWord(k, "COLLATE") && isWord(k + 1, "BINARY")) {
                // The token stays a Word and is emitted as written; an Ident would be folded to
                // lower case and name another collation.
                sig(k + 1).text = QStringLiteral("\"C\"");
            } else if (isWord(k, "COLLATE") && isWord(k + 1, "NOCASE")) {
                sig(k + 1).text = QStringLiteral("ptbr");
            } else if (isWord(k, "LIMIT") && isPunct(k + 1, "-") && k + 2 < count() && sig(k + 2).type == T::Number) {
                // A negative limit means no limit in SQLite, while PostgreSQL refuses it: LIMIT -1
                // OFFSET 10 becomes LIMIT ALL OFFSET 10.
                sig(k + 1).text.clear();
                sig(k + 2).text = QStringLiteral("ALL");
            } else if (isWord(k, "IS")) {
                // SQLite's IS compares any two values, NULL equal to NULL.
                if (isWord(k + 1, "NOT")) {
                    // "a IS NOT ?" becomes "a IS DISTINCT FROM ?". The phrase sits in one token,
                    // so later passes do not take its FROM for the start of a clause.
                    if (!isPlainIs(k + 2)) {
                        sig(k + 1).text.clear();
                        t.text = QStringLiteral("IS DISTINCT FROM");
                    }
                } else if (!isPlainIs(k + 1)) {
                    t.text = QStringLiteral("IS NOT DISTINCT FROM");
                }
            } else if (isWord(k, "END") && isIdentifierPlace(k)) {
                // SQLite takes a keyword as a column name where no keyword fits; END is one of ours.
                t.type = T::Ident;
            } else if (isWord(k, "AS") && isName(k + 1) && !isCastType(k)) {
                // Result names come back in lower case, so the spelling is kept under the folded
                // name: AS Total stores "Total" under "total". Table aliases written with AS land
                // here too.
                const QString spelled = sig(k + 1).text;
                m_result.aliases.insert(spelled.toLower(), spelled);
            }
        }
    }

    // GROUP_CONCAT(x [, separator]) joins any values, by "," when no separator is
    // given: the server's string_agg over their text.
    void groupConcat(int k)
    {
        // An unclosed call is left as it stands.
        const int close = matching(k + 1);
        if (close >= count()) return;
        int comma = -1;
        int depth = 0;
        // Looks for the first comma outside inner parentheses; those inside belong to nested
        // calls.
        for (int j = k + 2; j < close && comma < 0; ++j) {
            if (isPunct(j, "(")) ++depth;
            else if (isPunct(j, ")")) --depth;
            else if (depth == 0 && isPunct(j, ",")) comma = j;
        }
        sig(k).text = QStringLiteral("string_agg");
        // DISTINCT has to stay outside the cast: GROUP_CONCAT(DISTINCT x) becomes
        // string_agg(DISTINCT (x)::text, ','), and GROUP_CONCAT(a, ';') becomes
        // string_agg((a)::text, ';').
        sig(isWord(k + 2, "DISTINCT") ? k + 3 : k + 2).before += QLatin1Char('(');
        if (comma >= 0) sig(comma).before += QStringLiteral(")::text");
        else sig(close).before += QStringLiteral(")::text, ','");
    }

    // Operands that PostgreSQL's own IS accepts; with these the text is left as written.
    bool isPlainIs(int k)
    {
        return isWord(k, "NULL") || isWord(k, "TRUE") || isWord(k, "FALSE") || isWord(k, "UNKNOWN") || isWord(k, "DISTINCT");
    }

    // Where an END cannot close a CASE: after a keyword or an operator, not after a value.
    bool isIdentifierPlace(int k)
    {
        // At the very start END is a statement, not a column.
        if (k == 0) return false;
        const Token &before = sig(k - 1);
        // After a sign such as the dot in t.END an operand is still due, so END is a name. After a
        // closing parenthesis a value is complete and END closes the CASE.
        if (before.type == T::Punct) return before.text != QLatin1String(")");
        static const QSet<QString> keywords{QStringLiteral("select"), QStringLiteral("where"), QStringLiteral("and"),
                                            QStringLiteral("or"), QStringLiteral("on"), QStringLiteral("by"),
                                            QStringLiteral("set"), QStringLiteral("distinct"), QStringLiteral("not")};
        return before.type == T::Word && keywords.contains(before.text.toLower());
    }

    // The AS of CAST(x AS type).
    bool isCastType(int asIndex)
    {
        int depth = 0;
        // Walks back to the first parenthesis still open at the AS. In CAST(f(a) AS INTEGER) the
        // pair around a cancels out, and the next opening one follows CAST.
        for (int j = asIndex - 1; j >= 0; --j) {
            if (isPunct(j, ")")) ++depth;
            else if (isPunct(j, "(") && depth-- == 0) return isWord(j - 1, "CAST");
        }
        return false;
    }

    void rowids()
    {
        // Which parenthesis levels are in a select list (between SELECT and FROM).
        std::vector<bool> selecting{false};
        for (int k = 0; k < count(); ++k) {
            Token &t = sig(k);
            if (isPunct(k, "(")) {
                // A new level starts outside a select list, so a rowid passed to a function, as in
                // MAX(rowid), stays a plain column.
                selecting.push_back(false);
                continue;
            }
            if (isPunct(k, ")")) {
                // The bottom level is kept, so a stray closing parenthesis cannot empty the stack
                // that back() reads.
                if (selecting.size() > 1) selecting.pop_back();
                continue;
            }
            if (t.type == T::Word) {
                static const QSet<QString> ends{QStringLiteral("from"), QStringLiteral("where"), QStringLiteral("group"),
                                                 QStringLiteral("order"), QStringLiteral("limit"), QStringLiteral("union"),
                                                 QStringLiteral("except"), QStringLiteral("intersect")};
                if (isWord(k, "SELECT")) selecting.back() = true;
                else if (ends.contains(name(k))) selecting.back() = false;
            }
            if ((t.type != T::Word && t.type != T::Ident) || t.text.compare(QLatin1String("rowid"), Qt::CaseInsensitive) != 0)
                continue;
            // Here rowid is a name being given, not a column being read.
            if (isWord(k - 1, "AS")) continue;
            t.rowid = true;
            // Asked for by name in a select list it becomes an expression, which a
            // "*" never is; elsewhere it stays the column, so its index serves.
            const bool qualified = isPunct(k - 1, ".") && isName(k - 2);
            const bool output = selecting.back();
            t.type = T::Ident;  // emitted as "rowid"
            t.text = QStringLiteral("rowid");
            if (!output) continue;
            (qualified ? sig(k - 2) : t).before += QLatin1Char('(');
            // "SELECT t.rowid, nome" becomes (t."rowid" + 0) AS "rowid", nome. The alias is added
            // just where the item ends, because an expression would otherwise lose the name;
            // "rowid AS id" brings its own.
            t.after += QStringLiteral(" + 0)");
            if (k + 1 >= count() || isPunct(k + 1, ",") || isPunct(k + 1, ")") || isWord(k + 1, "FROM"))
                t.after += QStringLiteral(" AS \"rowid\"");
        }
    }

    // "SELECT rowid, * ... ORDER BY rowid": the server takes a bare name in ORDER BY
    // for the output column first, and two are called rowid; the table's own is meant.
    void orderByRowidOfTheTable()
    {
        // Words that can follow a table name without being its alias.
        static const QSet<QString> notAName{QStringLiteral("where"), QStringLiteral("group"), QStringLiteral("order"),
                                            QStringLiteral("limit"), QStringLiteral("join"), QStringLiteral("left"),
                                            QStringLiteral("inner"), QStringLiteral("cross")};
        int depth = 0;
        QString table;
        bool ordering = false;
        for (int k = 0; k < count(); ++k) {
            if (isPunct(k, "(")) ++depth;
            else if (isPunct(k, ")")) --depth;
            // Tables and orderings inside parentheses belong to subqueries and are passed over.
            if (depth != 0) continue;
            if (isWord(k, "FROM") && table.isEmpty() && isName(k + 1)) {
                table = name(k + 1);
                // Once a table has an alias PostgreSQL no longer accepts its own name, so the
                // alias must qualify the column.
                if (isWord(k + 2, "AS") && isName(k + 3)) table = name(k + 3);
                else if (isName(k + 2) && !notAName.contains(name(k + 2)) && sig(k + 2).type == T::Word) table = name(k + 2);
            } else if (isWord(k, "ORDER") && isWord(k + 1, "BY")) {
                ordering = true;
            } else if (ordering && sig(k).rowid && !isPunct(k - 1, ".") && !table.isEmpty()) {
                // "SELECT rowid, * FROM Clientes c ORDER BY rowid" ends in ORDER BY "c"."rowid".
                sig(k).before += quoteIdent(table) + QLatin1Char('.');
            }
        }
    }

    // SQLite converts leniently (the leading number of a text, 0 when none);
    // the server refuses a text that is not a number.
    void casts()
    {
        for (int k = 0; k < count(); ++k) {
            if (!isWord(k, "CAST") || !isPunct(k + 1, "(")) continue;
            const int close = matching(k + 1);
            if (close >= count()) continue;
            int as = -1;
            int depth = 0;
            for (int j = k + 2; j < close; ++j) {
                if (isPunct(j, "(")) ++depth;
                else if (isPunct(j, ")")) --depth;
                else if (depth == 0 && isWord(j, "AS")) as = j;
            }
            if (as < 0 || as + 1 >= close) continue;
            // The first word of the type decides; the size in DECIMAL(10,2) is cleared below with
            // the rest. Other types, such as TEXT, keep the server's own CAST.
            const QString type = sig(as + 1).text.toUpper();
            QString function;
            if (type == QLatin1String("INTEGER") || type == QLatin1String("INT") || type == QLatin1String("BIGINT"))
                function = QStringLiteral("tolvane_integer");
            else if (type == QLatin1String("REAL") || type == QLatin1String("FLOAT") || type == QLatin1String("DOUBLE")
                     || type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL"))
                function = QStringLiteral("tolvane_real");
            else
                continue;
            sig(k).text = function;
            // Spaces aside, CAST(a + b AS INTEGER) becomes tolvane_integer((a + b)::text). The
            // inner parentheses are needed because :: binds tighter than the plus.
            sig(k + 1).after += QLatin1Char('(');
            sig(as).text = QStringLiteral(")::text");
            for (int j = as + 1; j < close; ++j) sig(j).text.clear();
        }
    }

    // Handles what depends on the kind of statement: conflict clauses, missing column lists, and
    // the table reported as written to. A statement that is not an INSERT, REPLACE, UPDATE or
    // DELETE passes through unchanged.
    void statement()
    {
        if (count() == 0) return;
        int k = 0;
        if (isWord(0, "INSERT") || isWord(0, "REPLACE")) {
            QString conflict;
            if (isWord(0, "REPLACE")) {
                sig(0).text = QStringLiteral("INSERT");
                conflict = QStringLiteral("REPLACE");
            }
            k = 1;
            if (isWord(k, "OR") && k + 1 < count()) {
                // IGNORE and REPLACE get a clause at the end of the statement; other words, such
                // as ABORT, are just removed.
                conflict = sig(k + 1).text.toUpper();
                sig(k).text.clear();
                sig(k + 1).text.clear();
                // The cleared tokens keep their places, so k has to step over them.
                k += 2;
            }
            if (!isWord(k, "INTO") || !isName(k + 1)) return;
            int table = k + 1;
            if (isPunct(table + 1, ".") && isName(table + 2)) table += 2;  // temp.x
            m_result.writes = true;
            m_result.target = name(table);
            QStringList columns;
            if (isPunct(table + 1, "(")) {
                const int close = matching(table + 1);
                for (int j = table + 2; j < close; ++j)
                    if (isName(j)) columns << name(j);
            } else if (m_catalog.columns && !isWord(table + 1, "DEFAULT")) {
                // Without a column list the values follow the catalog's order, so the names are
                // written out and do not depend on the order in the server's table. DEFAULT VALUES
                // takes no such list.
                columns = m_catalog.columns(m_result.target);
                if (!columns.isEmpty()) {
                    QStringList quotedColumns;
                    for (const QString &c : std::as_const(columns)) quotedColumns << quoteIdent(c);
                    sig(table).after += QStringLiteral(" (") + quotedColumns.join(QStringLiteral(", ")) + QLatin1Char(')');
                }
            }
            if (conflict == QLatin1String("IGNORE")) {
                appendClause(QStringLiteral(" ON CONFLICT DO NOTHING"));
            } else if (conflict == QLatin1String("REPLACE") && m_catalog.uniqueColumns) {
                // PostgreSQL needs the conflicting columns named for an update; when the catalog
                // gives none, a plain INSERT remains.
                const QStringList unique = m_catalog.uniqueColumns(m_result.target);
                if (!unique.isEmpty()) {
                    QStringList quotedUnique, sets;
                    for (const QString &c : unique) quotedUnique << quoteIdent(c);
                    // With chave unique, columns chave and valor give ON CONFLICT ("chave") DO
                    // UPDATE SET "valor" = EXCLUDED."valor". The comparison is by exact text and
                    // listed columns are in lower case, so the catalog must give lower case too.
                    // When nothing is left to set, DO NOTHING is used, as an empty SET is not
                    // valid.
                    for (const QString &c : std::as_const(columns))
                        if (!unique.contains(c)) sets << quoteIdent(c) + QStringLiteral(" = EXCLUDED.") + quoteIdent(c);
                    appendClause(QStringLiteral(" ON CONFLICT (") + quotedUnique.join(QStringLiteral(", ")) + QLatin1Char(')')
                                 + (sets.isEmpty() ? QStringLiteral(" DO NOTHING")
                                                   : QStringLiteral(" DO UPDATE SET ") + sets.join(QStringLiteral(", "))));
                }
            }
        } else if (isWord(0, "UPDATE")) {
            k = 1;
            if (isWord(k, "OR")) {
                // PostgreSQL has no UPDATE OR form, so both words are dropped.
                sig(k).text.clear();
                sig(k + 1).text.clear();
                k += 2;
            }
            if (isName(k)) {
                m_result.writes = true;
                m_result.target = name(isPunct(k + 1, ".") && isName(k + 2) ? k + 2 : k);
            }
        } else if (isWord(0, "DELETE") && isWord(1, "FROM") && isName(2)) {
            m_result.writes = true;
            m_result.target = name(isPunct(3, ".") && isName(4) ? 4 : 2);
        }
    }

    // The clause has to follow the whole VALUES list or SELECT. run() emits m_tail after the last
    // token.
    void appendClause(const QString &clause)
    {
        // Before a closing semicolon, if any.
        if (count() > 0 && isPunct(count() - 1, ";")) sig(count() - 1).before += clause;
        else m_tail += clause;
    }

    // SQLite lets a subquery in FROM go without a name, which older PostgreSQL servers refuse.
    void subqueryNames()
    {
        static const QSet<QString> notAName{
            QStringLiteral("where"), QStringLiteral("group"), QStringLiteral("order"), QStringLiteral("limit"),
            QStringLiteral("having"), QStringLiteral("union"), QStringLiteral("except"), QStringLiteral("intersect"),
            QStringLiteral("join"), QStringLiteral("inner"), QStringLiteral("left"), QStringLiteral("right"),
            QStringLiteral("full"), QStringLiteral("cross"), QStringLiteral("natural"), QStringLiteral("on"),
            QStringLiteral("using"), QStringLiteral("window"), QStringLiteral("offset")};
        int named = 0;
        for (int k = 0; k < count(); ++k) {
            if (!isPunct(k, "(") || !(isWord(k - 1, "FROM") || isWord(k - 1, "JOIN"))) continue;
            // Other parentheses here, such as those around a join, are not subqueries and get no
            // name.
            if (!isWord(k + 1, "SELECT") && !isWord(k + 1, "WITH") && !isWord(k + 1, "VALUES")) continue;
            const int close = matching(k);
            if (close >= count()) continue;
            const int next = close + 1;
            // When nothing follows, the closing parenthesis is tested in its place; it is no
            // Ident, so the test fails without reading past the end.
            const bool hasName = isWord(next, "AS") || sig(next < count() ? next : close).type == T::Ident
                                 || (next < count() && sig(next).type == T::Word && !notAName.contains(name(next)));
            // The counter keeps the names apart within a statement: the first is
            // tolvane_subquery_1.
            if (!hasName) sig(close).after += QStringLiteral(" AS tolvane_subquery_%1").arg(++named);
        }
    }

    // SQLite puts NULLs first in ascending order and last in descending order.
    void orderByNulls()
    {
        static const QSet<QString> ends{QStringLiteral("limit"), QStringLiteral("offset"), QStringLiteral("union"),
                                         QStringLiteral("except"), QStringLiteral("intersect"), QStringLiteral("for"),
                                         QStringLiteral("window")};
        // PostgreSQL's defaults are the reverse, so each item states its order outright.
        for (int k = 0; k + 1 < count(); ++k) {
            if (!isWord(k, "ORDER") || !isWord(k + 1, "BY")) continue;
            int itemStart = k + 2;
            int depth = 0;
            int j = itemStart;
            for (;; ++j) {
                // A closing parenthesis at depth 0 ends the ordering of a subquery or a window;
                // inside deeper parentheses commas and keywords belong to the expression.
                const bool atEnd = j >= count() || (depth == 0 && (isPunct(j, ")") || isPunct(j, ";")
                                                                   || (sig(j).type == T::Word && ends.contains(name(j)))));
                if (atEnd || (depth == 0 && isPunct(j, ","))) {
                    markItem(itemStart, j);
                    if (atEnd) break;
                    itemStart = j + 1;
                    continue;
                }
                if (isPunct(j, "(")) ++depth;
                else if (isPunct(j, ")")) --depth;
            }
            k = j;
        }
    }

    // Takes the item from `from` up to but not including `to`: "nome" becomes "nome NULLS FIRST"
    // and "nome DESC" becomes "nome DESC NULLS LAST". An item that already says NULLS is left
    // alone.
    void markItem(int from, int to)
    {
        if (from >= to) return;
        for (int j = from; j < to; ++j)
            if (isWord(j, "NULLS")) return;
        int last = to - 1;
        const bool descending = isWord(last, "DESC");
        const int exprEnd = (descending || isWord(last, "ASC")) ? last : to;
        if (exprEnd - from == 1 && sig(from).rowid) return;  // never NULL; keeps the key's order on its index
        // The qualified form, as in t.rowid, is three tokens: name, dot and rowid.
        if (exprEnd - from == 3 && sig(from + 2).rowid) return;
        sig(last).after += descending ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
    }

    std::vector<Token> m_tokens;
    // Positions in m_tokens of the tokens that are neither space nor comment, in rising order.
    std::vector<int> m_sig;
    const Catalog &m_catalog;
    Translation m_result;
    QString m_tail;
};

} // namespace

// The Rewriter lives for this one expression, so the reference it keeps to the catalog does not
// outlast the argument.
Translation translate(const QString &sql, const Catalog &catalog) { return Rewriter(sql, catalog).run(); }

} // namespace PgDialect
