/*
 * Exercises the database layer on a small schema of two tables: text comparison, typed columns,
 * transactions, key drawing, record sets, schema upgrades, searches and exchange files. Each test
 * works through its own connection, opened once the base fixture is up and closed before that is
 * torn down, while db() reaches the program's own database. Rows are written by column name, with
 * typed texts converted on the way in, and read back through queries, single values or record
 * sets. Tests about locking, staging tables and upgrades open further connections to the same
 * data. Where the engines differ, as in query plans, the test asks whether a server is active.
 */
#include "data/Db.h"
#include "data/Collation.h"
#include "data/Keys.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <thread>

namespace {

// A small schema of our own so the facade is tested apart from the program's tables.
Schema &testSchema()
{
    // Built on the first call and then shared by the tests, so a change made to it in one test
    // would show in the next.
    static Schema s = [] {
        Schema schema;
        // A type follows its column name after a colon, and a column without one holds text. END
        // is also an SQL keyword, so writing to that column shows that generated statements cope
        // with such names.
        schema.table(QStringLiteral("Test_ITEMS"))
            .cols(QStringLiteral("CODIGO NOME DATA:date VALOR:amount QTD:number END"))
            .key(QStringLiteral("CODIGO"), 5)
            .index(QStringLiteral("NOME"));
        schema.scratch(QStringLiteral("Test_STAGE")).cols(QStringLiteral("A B"));
        return schema;
    }();
    return s;
}

class DbTest : public AppTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the test's own connection
        // lives entirely within the base's lifetime.
        AppTest::SetUp();
        local = openOwnDatabase(testSchema(), QStringLiteral("test.db"));
    }
    void TearDown() override
    {
        local.reset();
        AppTest::TearDown();
    }
    // Returns the first column of each row, in the order the query gives. A null comes back as an
    // empty string, so this helper cannot tell the two apart.
    QStringList names(const QString &sql, const Params &params = {})
    {
        QStringList out;
        for (RecordSet rs = local->query(sql, params); !rs.eof(); rs.moveNext()) out << rs.text(0);
        return out;
    }
    std::unique_ptr<Db> local;
};

TEST_F(DbTest, BareOldTableNameFailsLoudly)
{
    // The program's table is Cada_CADA; the bare name must raise an error on both connections
    // rather than be mapped to it.
    EXPECT_THROW(local->query(QStringLiteral("SELECT * FROM CADA")), DbError);
    EXPECT_THROW(db().query(QStringLiteral("SELECT * FROM CADA")), DbError);
    // A table created under a bare old name makes the next start refuse the database.
    local->execute(QStringLiteral("CREATE TABLE ITEMS (x TEXT)"));
    // Opening another connection repeats the start-up check on the same database, which now holds
    // ITEMS, the bare form of Test_ITEMS.
    EXPECT_THROW(local->openAnother(), DbError);
}

TEST_F(DbTest, PtbrEqualityFoldsCaseKeepsAccents)
{
    for (const char *n : {"NÃO", "JOÃO DA SILVA", "josé", "Bruno", "Álvaro", "alberto"})
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("NOME"), QString::fromUtf8(n)}});

    // Case is folded but accents count: "não" finds "NÃO", while further down "jose" must not find
    // "josé".
    EXPECT_EQ(names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE NOME = ?"), {QStringLiteral("não")}),
              QStringList{QStringLiteral("NÃO")});
    EXPECT_EQ(names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE NOME LIKE ?"), {QStringLiteral("%joão%")}),
              QStringList{QStringLiteral("JOÃO DA SILVA")});
    EXPECT_TRUE(names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE NOME = ?"), {QStringLiteral("jose")}).isEmpty());
    EXPECT_EQ(names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE NOME = ?"), {QStringLiteral("JOSÉ")}),
              QStringList{QStringLiteral("josé")});
    // Accent-blind order: Álvaro between alberto and Bruno.
    const QStringList ordered = names(QStringLiteral("SELECT NOME FROM Test_ITEMS ORDER BY NOME"));
    // Ordering by bytes would put Álvaro last, because Á starts with 0xC3 in UTF-8, above every
    // ASCII letter. Only the first three names are compared.
    EXPECT_EQ(ordered.mid(0, 3), (QStringList{QStringLiteral("alberto"), QStringLiteral("Álvaro"), QStringLiteral("Bruno")}));
}

TEST_F(DbTest, LikeWildcardsAndEscape)
{
    struct Case { const char *pattern; const char *text; bool match; };
    // An underscore stands for exactly one character, so "a_c" takes "AbC" but not "abbc". A
    // percent sign also matches nothing at all, hence "%" against an empty text.
    const Case cases[] = {
        {"a%", "ABC", true}, {"%c", "abC", true}, {"a_c", "AbC", true}, {"a_c", "abbc", false},
        {"%ção%", "AÇÃO E REAÇÃO", true}, {"%cao%", "AÇÃO", false}, {"", "", true}, {"%", "", true},
    };
    // The table lists the pattern first but SQL wants the text first, so the two are bound in the
    // opposite order.
    for (const Case &c : cases)
        EXPECT_EQ(local->scalar(QStringLiteral("SELECT ? LIKE ?"), {QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)}).toInt() == 1,
                  c.match) << c.pattern << " / " << c.text;
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT ? LIKE ? ESCAPE '!'"), {QStringLiteral("50%"), QStringLiteral("50!%")}).toInt(), 1);
    // After the escape character the percent sign is literal. Unescaped, "50%" would match "500"
    // as well.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT ? LIKE ? ESCAPE '!'"), {QStringLiteral("500"), QStringLiteral("50!%")}).toInt(), 0);
}

TEST_F(DbTest, TypedColumnsConvertAtTheEdge)
{
    // The values are in the form a user types: a date as eight digits, a comma for decimals, a dot
    // for thousands. "1.250,5" is therefore 1250,5, and an empty END is stored as an empty text,
    // not as null.
    local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                                 {QStringLiteral("DATA"), QStringLiteral("15032025")},
                                                 {QStringLiteral("VALOR"), QStringLiteral("17,21613")},
                                                 {QStringLiteral("QTD"), QStringLiteral("1.250,5")},
                                                 {QStringLiteral("END"), QString()}});
    // Only the code is given, so the other columns stay null, to be compared with the first row's
    // empty END.
    local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}});
    RecordSet rs = local->query(QStringLiteral("SELECT * FROM Test_ITEMS ORDER BY CODIGO"));
    // The lower-case name finds the DATA column, so lookup by column name ignores case.
    EXPECT_EQ(rs.text(QStringLiteral("data")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(rs.date(QStringLiteral("DATA")), QDate(2025, 3, 15));
    EXPECT_EQ(rs.text(QStringLiteral("VALOR")), QStringLiteral("17,2161"));  // amounts keep 4 decimals
    EXPECT_EQ(rs.text(QStringLiteral("QTD")), QStringLiteral("1250,5"));
    // The raw value shows the ISO form, whose text order is also date order; text() turns it into
    // day/month/year.
    EXPECT_EQ(rs.value(QStringLiteral("DATA")).toString(), QStringLiteral("2025-03-15"));
    // NULL and "" are told apart.
    EXPECT_FALSE(rs.isNull(QStringLiteral("END")));
    EXPECT_EQ(rs.text(QStringLiteral("END")), QString());
    rs.moveNext();
    EXPECT_TRUE(rs.isNull(QStringLiteral("END")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("DATA")));
    EXPECT_EQ(rs.text(QStringLiteral("VALOR")), QString());

    // Money: 17,2161 × 3 = 51,6483, shown 51,65.
    const Money total = rs.money(QStringLiteral("VALOR")) * 3;
    // The cursor was still on row 00002, whose null amount counts as zero, so total is zero.
    // Stepping back reaches row 00001 and its 17,2161.
    rs.movePrevious();
    const Money product = rs.money(QStringLiteral("VALOR")) * 3;
    EXPECT_TRUE(total.isZero());
    EXPECT_EQ(product.toText(), QStringLiteral("51,6483"));
    // Only format() rounds to two decimals; toText() keeps all four, so rounding for display does
    // not alter the amount.
    EXPECT_EQ(product.format(), QStringLiteral("51,65"));

    // Dates compare as dates in queries, bound as dates.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_ITEMS WHERE DATA BETWEEN ? AND ?"),
                            {QDate(2025, 3, 1), QDate(2025, 3, 31)}).toInt(), 1);
}

TEST_F(DbTest, BadTextsAreRefusedBeforeAnythingIsWritten)
{
    struct Case { const char *column; const char *text; };
    // In turn: a day that does not exist, a date without a year, two decimal commas, a word for a
    // number, and a thousands dot followed by two digits instead of three.
    for (const Case &c : {Case{"DATA", "31/02/2025"}, Case{"DATA", "15/3"}, Case{"VALOR", "12,3,4"},
                          Case{"QTD", "abc"}, Case{"VALOR", "1.23,4"}}) {
        // The code is valid in each insert, so the zero count afterwards shows that one bad column
        // keeps the whole row out.
        EXPECT_THROW(local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("9")},
                                                                  {QString::fromUtf8(c.column), QString::fromUtf8(c.text)}}),
                     ValueError) << c.column << " " << c.text;
    }
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_ITEMS")).toInt(), 0);
    // The loop has already shown that this date throws. Here the message is read, because it must
    // quote the text that was refused.
    try {
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("DATA"), QStringLiteral("31/02/2025")}});
    } catch (const ValueError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("31/02/2025")));
    }
}

TEST_F(DbTest, TransactionThatThrowsLeavesNoRow)
{
    try {
        Transaction tx(*local);
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
        // "x" is not an amount, so the ValueError leaves the block before the commit, and the
        // transaction's destructor takes back the row inserted above.
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("VALOR"), QStringLiteral("x")}});
        tx.commit();
    } catch (const ValueError &) {
    }
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_ITEMS")).toInt(), 0);
    EXPECT_FALSE(local->inTransaction());

    // A nested transaction rolls back alone; the outer one keeps its rows.
    {
        Transaction outer(*local);
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
        {
            Transaction inner(*local);
            // Code 00002 is inserted without a commit, so leaving this block undoes that row and
            // no other.
            local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}});
        }
        outer.commit();
    }
    EXPECT_EQ(names(QStringLiteral("SELECT CODIGO FROM Test_ITEMS")), QStringList{QStringLiteral("00001")});
}

TEST_F(DbTest, NextKeyPadsGrowsAndSortsByLength)
{
    // The draw and the insert share a transaction: the key is only taken once its row is stored,
    // and the next draw counts from that row.
    auto draw = [&] {
        Transaction tx(*local);
        const QString key = Keys::next(*local, QStringLiteral("Test_ITEMS"), QStringLiteral("CODIGO"), 5);
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), key}});
        tx.commit();
        return key;
    };
    EXPECT_EQ(draw(), QStringLiteral("00001"));
    local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("00099")}});
    // The highest number counts, not how many rows there are: 99 + 1 gives 100, padded to five
    // digits. The unused numbers between 1 and 99 are not filled.
    EXPECT_EQ(draw(), QStringLiteral("00100"));
    local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("99999")}});
    local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("ABC")}});
    // "ABC" is no number and is passed over. 99999 + 1 needs six digits, so the key grows beyond
    // the width instead of wrapping or failing.
    EXPECT_EQ(draw(), QStringLiteral("100000"));
    EXPECT_EQ(draw(), QStringLiteral("100001"));  // the wider key is still found
    // No transaction is open here. Without one, another connection could draw the same key before
    // this one stored its row.
    EXPECT_THROW(Keys::next(*local, QStringLiteral("Test_ITEMS"), QStringLiteral("CODIGO"), 5), DbError);

    QStringList keys{QStringLiteral("100000"), QStringLiteral("9999"), QStringLiteral("10000")};
    // Shorter keys sort first, so 9999 precedes 10000. Plain text order would put it last.
    std::sort(keys.begin(), keys.end(), Keys::lessThan);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("9999"), QStringLiteral("10000"), QStringLiteral("100000")}));

    // A proposal is kept when free, replaced when taken.
    Transaction tx(*local);
    EXPECT_EQ(Keys::claim(*local, QStringLiteral("Test_ITEMS"), QStringLiteral("CODIGO"), 5, QStringLiteral("00050")),
              QStringLiteral("00050"));
    // 00099 is stored already, so a fresh key replaces it: the highest is 100001, which gives
    // 100002.
    EXPECT_EQ(Keys::claim(*local, QStringLiteral("Test_ITEMS"), QStringLiteral("CODIGO"), 5, QStringLiteral("00099")),
              QStringLiteral("100002"));
}

TEST_F(DbTest, KeysDrawnForManyRowsInOneTransactionAreTheKeysDrawnOneByOne)
{
    // What is stored before; then three rows, each under the key a run draws, which
    // must be what Keys::next would draw at that moment.
    const struct {
        // The stored keys may include texts that are not numbers or are empty; {"00041", "ABC",
        // ""} still goes on from 42.
        QStringList before;
        QStringList drawn;
    } cases[] = {
        {{}, {"00001", "00002", "00003"}},
        {{"00041", "ABC", ""}, {"00042", "00043", "00044"}},
        {{"99998"}, {"99999", "100000", "100001"}},
        {{"9", "00010"}, {"00011", "00012", "00013"}},
        // A longer key of a smaller number is taken as the highest, so the same key
        // comes again, as it does drawn one by one.
        {{"0000007"}, {"00008", "00008", "00008"}},
    };
    const QString table = QStringLiteral("Test_ITEMS"), column = QStringLiteral("CODIGO");
    for (const auto &c : cases) {
        // Keys stored before a case are inserted outside its transaction and would survive into
        // the next case without this delete.
        local->execute(QStringLiteral("DELETE FROM Test_ITEMS"));
        for (const QString &key : c.before) local->insert(table, {{column, key}});
        // Never committed, so the three drawn rows are rolled back at the end of each round.
        Transaction tx(*local);
        Keys::Run run(*local, table, column, 5);
        QStringList drawn;
        for (int i = 0; i < 3; ++i) {
            const QString key = run.next();
            // Both draws happen before the insert, so they answer for the same stored rows.
            EXPECT_EQ(key, Keys::next(*local, table, column, 5)) << c.before.join(' ').toStdString();
            local->insert(table, {{column, key}});
            // Tells the run that the key is now stored, so its next draw can start from there.
            // With "0000007" stored, 7 + 1 gives 00008, but five characters rank below seven, so
            // 00008 is drawn again. The table accepts the repeated code.
            run.taken(key);
            drawn << key;
        }
        EXPECT_EQ(drawn, c.drawn) << c.before.join(' ').toStdString();
    }
    EXPECT_THROW(Keys::Run(*local, table, column, 5), DbError);  // only inside a transaction
}

TEST_F(DbTest, EqualityKeysAreEqualExactlyWhenTheCollationSaysSo)
{
    // The pairs carry no expected answer; the collation itself decides whether each counts as
    // equal. They mix case, accents, a trailing space, leading zeros and letters with unusual case
    // forms.
    const struct {
        const char *a, *b;
    } pairs[] = {{"não", "NÃO"}, {"jose", "josé"}, {"ab1", "AB1"}, {"Ç", "ç"}, {"ß", "ss"}, {"Σ", "ς"},
                 {"a ", "a"},   {"", ""},          {"123", "0123"}};
    for (const auto &p : pairs) {
        const QByteArray a(p.a), b(p.b);
        const bool equal = Collation::compare(a.constData(), int(a.size()), b.constData(), int(b.size())) == 0;
        // Compares two yes-or-no answers, so a pair fails both when equal texts get different keys
        // and when different texts share one. Code that groups by key must agree with SQL
        // equality.
        EXPECT_EQ(Collation::equalityKey(QString::fromUtf8(a)) == Collation::equalityKey(QString::fromUtf8(b)), equal)
            << p.a << " " << p.b;
    }
}

TEST_F(DbTest, TwoConnectionsRacingNeverLoseAWriteOrShareAKey)
{
    constexpr int perThread = 40;
    // Each thread owns its connection, moved in as the argument, so no connection is used by two
    // threads.
    auto worker = [](std::unique_ptr<Db> mine) {
        for (int i = 0; i < perThread; ++i) {
            // Opened before the key is read, so that reading the highest key and storing the next
            // one are a single step. Otherwise both threads could read the same highest key.
            Transaction tx(*mine);
            const QString key = Keys::next(*mine, QStringLiteral("Test_ITEMS"), QStringLiteral("CODIGO"), 5);
            mine->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), key}});
            tx.commit();
        }
    };
    std::thread a(worker, local->openAnother()), b(worker, local->openAnother());
    a.join();
    b.join();
    // Two threads of 40 rows make 80. The plain count reveals a lost write, and the distinct count
    // below reveals a shared key.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_ITEMS")).toInt(), 2 * perThread);
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(DISTINCT CODIGO) FROM Test_ITEMS")).toInt(), 2 * perThread);
}

TEST_F(DbTest, RecordSetEditsItsTableAndSurvivesReopening)
{
    for (int i = 1; i <= 3; ++i)
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), Keys::pad(i, 5)}});
    RecordSet rs = local->table(QStringLiteral("Test_ITEMS"), {}, {}, QStringLiteral("CODIGO"));
    int seen = 0;
    // The rows added on the way, 900001 for 00001 and so on, must not turn up in this walk. If
    // they did, each would add another and the loop might not end.
    for (; !rs.eof(); rs.moveNext()) {
        // Writing while walking: the snapshot still yields every row.
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QString(QStringLiteral("9") + rs.text(QStringLiteral("CODIGO")))}});
        ++seen;
    }
    EXPECT_EQ(seen, 3);

    rs.moveFirst();
    // Values set after edit() go to the current row when update() is called; after addNew() they
    // go to a new row instead.
    rs.edit();
    rs.set(QStringLiteral("VALOR"), QStringLiteral("10,5"));
    rs.update();
    EXPECT_EQ(rs.text(QStringLiteral("VALOR")), QStringLiteral("10,5"));
    rs.addNew();
    rs.set(QStringLiteral("CODIGO"), QStringLiteral("00777"));
    // The refused date does not spoil the pending row: the update that follows still stores 00777,
    // with no date.
    EXPECT_THROW(rs.set(QStringLiteral("DATA"), QStringLiteral("99/99/9999")), ValueError);
    rs.update();
    // Back on 00001, so remove() deletes that row, and of the two codes counted next only 00777 is
    // left.
    rs.moveFirst();
    rs.remove();
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_ITEMS WHERE CODIGO IN ('00001','00777')")).toInt(), 1);
    // With no matching row, the result is an invalid QVariant rather than zero or an empty text.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT VALOR FROM Test_ITEMS WHERE CODIGO='00001'")), QVariant());
}

TEST_F(DbTest, StagingTablesBelongToOneConnection)
{
    local->execute(QStringLiteral("INSERT INTO Test_STAGE (A) VALUES ('mine')"));
    auto other = local->openAnother();
    // The second connection knows the table, as the query works, but sees none of the first one's
    // rows.
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_STAGE")).toInt(), 0);
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Test_STAGE")).toInt(), 1);
}

TEST_F(DbTest, SchemaAddsMissingColumnsToAnOldDatabase)
{
    Schema small;
    small.table(QStringLiteral("Test_ITEMS")).cols(QStringLiteral("CODIGO"));
    auto old = openOwnDatabase(small, QStringLiteral("old.db"));
    old->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("CODIGO"), QStringLiteral("1")}});
    // Opening with the fuller schema adds the columns that the table lacks, while the first
    // connection is still open on the same database.
    auto upgraded = old->openAnother(testSchema());
    old.reset();
    // VALOR did not exist when this row was stored. The update shows that the row survived the
    // upgrade and that the new column converts amounts like any other.
    upgraded->update(QStringLiteral("Test_ITEMS"), {{QStringLiteral("VALOR"), QStringLiteral("2,5")}}, QStringLiteral("CODIGO=?"), {QStringLiteral("1")});
    EXPECT_EQ(upgraded->query(QStringLiteral("SELECT VALOR FROM Test_ITEMS")).text(0), QStringLiteral("2,5"));
}

TEST_F(DbTest, ProgramDatabaseHasEveryDeclaredTable)
{
    // One row at most is enough, as a missing table already fails when the statement is prepared.
    for (const TableDef &t : Schema::instance().tables())
        EXPECT_NO_THROW(db().query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(Db::quote(t.name)))) << t.name.toStdString();
}

} // namespace

#include "data/Search.h"

namespace {

TEST_F(DbTest, TypedSearchesMatchLiterallyAndUseTheIndex)
{
    // Several names are decoys: an unaccented JOSE, "500 UNIDADES" for a percent sign taken as a
    // wildcard, and the JOSÉ names for an underscore taken as one.
    for (const char *n : {"JOSÉ CARLOS", "josé maria", "JOSE SEM ACENTO", "MARIA JOSÉ", "50% OFF", "500 UNIDADES", "jo_ao"})
        local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("NOME"), QString::fromUtf8(n)}});
    // A condition carries its SQL and its parameters together, and both must reach the query.
    // Ordering by name fixes the sequence, so the lists can be compared directly.
    auto run = [&](const Search::Condition &c) {
        QStringList out = names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE ") + c.sql + QStringLiteral(" ORDER BY NOME"), c.params);
        return out;
    };
    EXPECT_EQ(run(Search::beginsWith(QStringLiteral("NOME"), QStringLiteral("josé"))),
              (QStringList{QStringLiteral("JOSÉ CARLOS"), QStringLiteral("josé maria")}));
    EXPECT_EQ(run(Search::contains(QStringLiteral("NOME"), QStringLiteral("josé"))),
              (QStringList{QStringLiteral("JOSÉ CARLOS"), QStringLiteral("josé maria"), QStringLiteral("MARIA JOSÉ")}));
    EXPECT_EQ(run(Search::contains(QStringLiteral("NOME"), QStringLiteral("50%"))), QStringList{QStringLiteral("50% OFF")});
    EXPECT_EQ(run(Search::beginsWith(QStringLiteral("NOME"), QStringLiteral("jo_"))), QStringList{QStringLiteral("jo_ao")});

    // A search by prefix should be able to walk the index on NOME, so the engine's plan is read
    // instead of its rows.
    const Search::Condition c = Search::beginsWith(QStringLiteral("NOME"), QStringLiteral("jo"));
    QString detail;
    if (TestServer::active()) {
        // The server would scan a table this small anyway; asked not to, it shows it can walk the index.
        local->execute(QStringLiteral("SET enable_seqscan = off"));
        // The server gives its plan as one text column and writes "Index" in mixed case, hence the
        // upper-casing before the check.
        for (RecordSet plan = local->query(QStringLiteral("EXPLAIN SELECT NOME FROM Test_ITEMS WHERE ") + c.sql, c.params);
             !plan.eof(); plan.moveNext())
            detail += plan.text(0).toUpper();
    } else {
        // SQLite describes each step of its plan in the column called detail, with INDEX already
        // in capitals.
        for (RecordSet plan = local->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT NOME FROM Test_ITEMS WHERE ") + c.sql, c.params);
             !plan.eof(); plan.moveNext())
            detail += plan.text(QStringLiteral("detail"));
    }
    EXPECT_TRUE(detail.contains(QStringLiteral("INDEX"))) << detail.toStdString();
}

TEST_F(DbTest, BeginsWithFindsWhatLikeFindsForAnyTextOnBothEngines)
{
    // Names where the replacement character, an emoji, a combining accent or a
    // character past the Basic Multilingual Plane follows the typed text.
    const QStringList stored{
        QStringLiteral("JOSÉ\uFFFD"), QStringLiteral("josé\uFFFDx"), QStringLiteral("JOSÉ CARLOS"), QStringLiteral("José😀"),
        QStringLiteral("JOSÉ𐀀"), QStringLiteral("jose"), QStringLiteral("Ângela"), QStringLiteral("ÂNGELA\uFFFD"),
        QStringLiteral("a\u0301b"), QStringLiteral("ação"), QStringLiteral("\uFFFD"), QStringLiteral("\uFFFD\uFFFD"),
        QStringLiteral("😀 PROMOÇÃO"), QStringLiteral("50% OFF"), QStringLiteral("jo_ao"), QStringLiteral("ÿ final"),
        QStringLiteral("zz"), QStringLiteral("Zé")};
    for (const QString &name : stored) local->insert(QStringLiteral("Test_ITEMS"), {{QStringLiteral("NOME"), name}});
    // Some of these texts match no stored name, and both searches must then agree on an empty
    // list. U+10FFFF is the last code point, so no next character exists from which to form an
    // upper bound for a range.
    const QStringList typed{QStringLiteral("josé"), QStringLiteral("JOS"), QStringLiteral("jose"), QStringLiteral("âng"),
                            QStringLiteral("\uFFFD"), QStringLiteral("😀"), QStringLiteral("a\u0301"), QStringLiteral("50%"),
                            QStringLiteral("jo_"), QStringLiteral("Z"), QStringLiteral("ÿ"), QStringLiteral("'"),
                            QStringLiteral("JOSÉ\uFFFD"), QStringLiteral("\U0010FFFF")};
    // Sorted here and not by the database, so names that its collation treats as equal cannot come
    // back in a different sequence and fail the comparison.
    auto sorted = [&](const QString &where, const Params &params) {
        QStringList out = names(QStringLiteral("SELECT NOME FROM Test_ITEMS WHERE ") + where, params);
        out.sort();
        return out;
    };
    for (const QString &prefix : typed) {
        const Search::Condition c = Search::beginsWith(QStringLiteral("NOME"), prefix);
        // LIKE is the yardstick. The typed text is escaped first, so only the percent sign added
        // at the end is a wildcard: a typed "50%" becomes "50!%%".
        const QStringList like = sorted(QStringLiteral("NOME LIKE ? ESCAPE '!'"), {Search::escapeLike(prefix) + QLatin1Char('%')});
        EXPECT_EQ(sorted(c.sql, c.params), like) << prefix.toStdString();
    }
    const Search::Condition jose = Search::beginsWith(QStringLiteral("NOME"), QStringLiteral("josé"));
    // A list written out by hand, since two searches that agree could still both be wrong. The
    // plain "jose" is left out because accents count.
    QStringList expected{QStringLiteral("JOSÉ CARLOS"), QStringLiteral("JOSÉ\uFFFD"), QStringLiteral("JOSÉ𐀀"),
                         QStringLiteral("José😀"), QStringLiteral("josé\uFFFDx")};
    expected.sort();
    EXPECT_EQ(sorted(jose.sql, jose.params), expected);
}

} // namespace

namespace {

TEST_F(DbTest, ExchangeFilesArePlainSingleFiles)
{
    {
        // The block closes the connection before the file is examined from outside.
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        site->insert(QStringLiteral("site"), {{QStringLiteral("a1"), QStringLiteral("LOJA")}, {QStringLiteral("cor"), QStringLiteral("#FF8000")}});
        // In this journal mode the data is in the one file once the connection is closed, with no
        // -wal file that would have to travel with it.
        EXPECT_EQ(site->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    }
    const QString path = QDir(folder()).filePath(QStringLiteral("site.MDB"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    // Any SQLite program can read it: no collation of ours in its tables.
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    // This raw connection has none of the program's collations registered. If the column were
    // declared with one, sorting by it would already fail here.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT a1 FROM site ORDER BY a1", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "LOJA");
    // The statement is finalized first, because sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    // Found again under another spelling of its name.
    QFile::rename(path, QDir(folder()).filePath(QStringLiteral("SITE.mdb")));
    // The names differ only in letter case. A count of 1 shows that the existing file was opened
    // and not a new, empty one.
    EXPECT_EQ(Db::openExchange(QStringLiteral("site.MDB"))->scalar(QStringLiteral("SELECT COUNT(*) FROM site")).toInt(), 1);
}

} // namespace
