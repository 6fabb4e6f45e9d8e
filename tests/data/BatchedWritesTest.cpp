// Writes that travel together: on the database server the writes of one action
// go down one pipeline, and many rows for one table go as one COPY, instead of a
// round trip each. They must store exactly what writes one by one stored, and a
// refused one must undo the whole action and be told. These run on both engines;
// the embedded one writes one by one and is the reference.
#include "data/Db.h"
#include "data/ReportRun.h"
#include "support/Fixture.h"

namespace {

// Built on the first call and kept for the whole run, so the reference handed out stays valid for
// each database opened with it.
Schema &batchSchema()
{
    static Schema s = [] {
        Schema schema;
        // Both tables get the same columns and key, so that rows sent together in one can be
        // compared with rows sent singly in the other.
        for (const char *name : {"Batch_ITEMS", "Batch_SINGLE"})
            schema.table(QString::fromLatin1(name))
                .cols(QStringLiteral("CODIGO NOME DATA:date VALOR:amount QTD:number"))
                .key(QStringLiteral("CODIGO"), 5);
        schema.scratch(QStringLiteral("Batch_STAGE")).cols(QStringLiteral("A B"));
        return schema;
    }();
    return s;
}

// NULL and texts that the server's COPY format escapes; values of every kind below.
const QVariantList awkwardTexts{QVariant(), QStringLiteral(""), QStringLiteral("tab\there"), QStringLiteral("line\nbreak"),
                                QStringLiteral("back\\slash"), QStringLiteral("\\N"), QStringLiteral("return\rhere"),
                                QStringLiteral("AÇÃO çã ü €"), QStringLiteral("'quote\" ;--"), QStringLiteral(" spaced ")};

// Makes a repeatable row out of its number. The special values recur at different steps, so they
// meet in changing combinations: the text every 10 rows, a NULL date every 4, a NULL amount every
// 5, a quantity given as text with a decimal comma every 3.
Fields row(int i)
{
    // For i = 3: code 00003, the text with a line break, 2024-01-04, an amount of 37035 - 600000 =
    // -562965 units, and the text 1,5. Amounts are negative up to i = 48 and positive from 49 on,
    // so both signs are stored.
    return {{QStringLiteral("CODIGO"), QString::number(i).rightJustified(5, QLatin1Char('0'))},
            {QStringLiteral("NOME"), awkwardTexts[i % awkwardTexts.size()]},
            {QStringLiteral("DATA"), i % 4 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(i))},
            {QStringLiteral("VALOR"), i % 5 == 0 ? QVariant() : QVariant::fromValue(Money::fromUnits(i * 12345 - 600000))},
            {QStringLiteral("QTD"), i % 3 == 0 ? QVariant(QStringLiteral("1,5")) : QVariant(i * 0.001 - 0.1)}};
}

// Works with two databases: local, opened here with the batch schema, and db() from the base
// fixture, which the tests of refused writes use.
class BatchedWritesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        local = openOwnDatabase(batchSchema(), QStringLiteral("batch.db"));
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, in the reverse order of SetUp.
        local.reset();
        AppTest::TearDown();
    }
    // Every stored value of a table, row by row, with the edge text of each.
    QList<QVariantList> contents(const QString &table)
    {
        QList<QVariantList> rows;
        for (RecordSet rs = local->query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)); !rs.eof();
             rs.moveNext()) {
            QVariantList values;
            // Column c fills positions 2c and 2c + 1, the value and then its text, so a difference
            // in either one makes two rows unequal.
            for (int c = 0; c < rs.columnCount(); ++c) values << rs.value(c) << rs.text(c);
            rows << values;
        }
        return rows;
    }
    std::unique_ptr<Db> local;
};

TEST_F(BatchedWritesTest, RowsSentTogetherAreStoredExactlyAsRowsSentOneByOne)
{
    // A few rows go down the pipeline, many as one COPY; each one by one waits for its answer.
    for (const int rows : {3, 99, 100, 250}) {
        SCOPED_TRACE(rows);
        // Both tables start each size empty, or the rows of the size before would be counted too.
        local->execute(QStringLiteral("DELETE FROM Batch_ITEMS"));
        local->execute(QStringLiteral("DELETE FROM Batch_SINGLE"));
        {
            Transaction tx(*local);
            for (int i = 1; i <= rows; ++i) local->insert(QStringLiteral("Batch_ITEMS"), row(i));
            tx.commit();
        }
        {
            Transaction tx(*local);
            for (int i = 1; i <= rows; ++i) {
                local->insert(QStringLiteral("Batch_SINGLE"), row(i));
                // Asking for the row id needs the answer to this very insert, which is what keeps
                // these rows from travelling together.
                ASSERT_GT(local->lastInsertRowId(), 0);
            }
            tx.commit();
        }
        const QList<QVariantList> together = contents(QStringLiteral("Batch_ITEMS"));
        ASSERT_EQ(together.size(), rows);
        EXPECT_EQ(together, contents(QStringLiteral("Batch_SINGLE")));
        // Row i = 2, second column, text form: the value with the tab. It ties the comparison to a
        // known text, as two tables damaged in the same way would still be equal.
        EXPECT_EQ(together[1][3], awkwardTexts[2]);
    }
}

TEST_F(BatchedWritesTest, StagingRowsWrittenOutsideATransactionAreAllThereWhenRead)
{
    ReportStagingTable staging(QStringLiteral("Batch_STAGE"), *local);
    for (const int rows : {2, 300}) {
        // Without this the second round would count 302 rows.
        staging.clear();
        for (int i = 0; i < rows; ++i)
            staging.add({{QStringLiteral("A"), QString::number(i)}, {QStringLiteral("B"), awkwardTexts[i % awkwardTexts.size()]}});
        // Nothing is called between the last add and this count to send rows still waiting, so
        // reading has to bring them in by itself.
        ASSERT_EQ(staging.count(), rows);
        RecordSet rs = local->query(QStringLiteral("SELECT A, B FROM Batch_STAGE ORDER BY rowid"));
        for (int i = 0; i < rows; ++i, rs.moveNext()) {
            EXPECT_EQ(rs.text(0), QString::number(i));
            // Compared as variants, so a NULL that came back as an empty text would fail.
            EXPECT_EQ(rs.value(1), awkwardTexts[i % awkwardTexts.size()]) << i;
        }
    }
}

TEST_F(BatchedWritesTest, CountsOfWritesSentAheadAreRightWhenRead)
{
    Transaction tx(*local);
    for (int i = 1; i <= 6; ++i) local->insert(QStringLiteral("Batch_ITEMS"), row(i));
    // The count is kept as a RowCount and not yet read, so more writes can follow before its
    // answer is needed.
    const RowCount updated = local->execute(QStringLiteral("UPDATE Batch_ITEMS SET QTD = 0 WHERE CODIGO > ?"), {QStringLiteral("00002")});
    const RowCount deleted = local->execute(QStringLiteral("DELETE FROM Batch_ITEMS WHERE CODIGO = ?"), {QStringLiteral("00009")});
    const RowCount none = local->update(QStringLiteral("Batch_ITEMS"), {{QStringLiteral("NOME"), QStringLiteral("X")}},
                                        QStringLiteral("CODIGO = ?"), {QStringLiteral("99999")});
    local->insert(QStringLiteral("Batch_ITEMS"), row(7));
    // Turning a RowCount into int reads the number. Codes 00003 to 00006 were updated, which makes
    // 4; the codes 00009 and 99999 do not exist, which gives 0 twice. Each count must belong to
    // its own statement despite the writes sent after it.
    EXPECT_EQ(int(updated), 4);
    EXPECT_EQ(int(deleted), 0);
    EXPECT_EQ(int(none), 0);
    // The seventh insert into an empty table; reading the three counts first must not disturb it.
    EXPECT_EQ(local->lastInsertRowId(), 7);
    tx.commit();
    // Still 4, because row 7 came after the update and has the quantity 0.007 - 0.1 = -0.093.
    EXPECT_EQ(local->scalar(QStringLiteral("SELECT COUNT(*) FROM Batch_ITEMS WHERE QTD = 0")).toInt(), 4);
}

TEST_F(BatchedWritesTest, AWriteRefusedOnTheWayUndoesTheWholeActionAndIsTold)
{
    // Already stored before the actions: a customer each action changes.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("90000")}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    // The condition picks the rows to refuse: NEW is the row as it would be written, OLD the row
    // about to be deleted. The other writes to the table go through.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"A1\" = 'RECUSADO'"));
    refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"A2\" = 'RECUSADO'"));
    refuseWrites(QStringLiteral("DELETE"), QStringLiteral("Cada_CADA"), QStringLiteral("OLD.\"A2\" = 'PROTEGIDO'"));
    auto customer = [&](int i, const QString &name) {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QString::number(i).rightJustified(5, QLatin1Char('0'))},
                                             {QStringLiteral("A1"), name}});
    };
    // Each action is held as a function so that the loop can run it inside a transaction of its
    // own. They all mix accepted writes with one refused write, and none of the accepted ones may
    // remain.
    const struct {
        const char *action;
        std::function<void()> writes;
    } actions[] = {
        {"a few rows, the second refused", [&] { for (int i = 1; i <= 3; ++i) customer(i, i == 2 ? QStringLiteral("RECUSADO") : QStringLiteral("BIA")); }},
        {"many rows, one in the middle refused", [&] { for (int i = 1; i <= 250; ++i) customer(i, i == 170 ? QStringLiteral("RECUSADO") : QStringLiteral("BIA")); }},
        {"rows, then a refused update", [&] {
             for (int i = 1; i <= 5; ++i) customer(i, QStringLiteral("BIA"));
             // The refusal may not be known yet when customer 6 is sent, and that row must not
             // survive either.
             db().execute(QStringLiteral("UPDATE Cada_CADA SET A2 = 'RECUSADO' WHERE CODIGO = '90000'"));
             customer(6, QStringLiteral("BIA"));
         }},
        {"rows, then a refused delete", [&] {
             // This update is accepted, but it belongs to the action, so undoing the action must
             // take it back; the check of A2 below would show it.
             db().execute(QStringLiteral("UPDATE Cada_CADA SET A2 = 'PROTEGIDO' WHERE CODIGO = '90000'"));
             customer(1, QStringLiteral("BIA"));
             db().execute(QStringLiteral("DELETE FROM Cada_CADA WHERE CODIGO = '90000'"));
         }},
    };
    for (const auto &a : actions) {
        SCOPED_TRACE(a.action);
        bool told = false;
        try {
            // Writes and commit share the try block because the refusal may come out of either.
            // The transaction is destroyed as the exception leaves the block, so it is already
            // undone when the checks after it run.
            Transaction tx(db());
            a.writes();
            tx.commit();
        } catch (const DbError &e) {
            told = true;
            EXPECT_TRUE(e.constraint()) << e.message().toStdString();
        }
        EXPECT_TRUE(told) << "a refused write was stored as saved";
        EXPECT_FALSE(db().inTransaction());
        // Only customer 90000, stored before the loop, is left, which also gives the next action
        // the same starting point.
        EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT A2 FROM Cada_CADA")).toString(), QString());
    }
    // The connection goes on as before.
    customer(1, QStringLiteral("BIA"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 2);
}

TEST_F(BatchedWritesTest, AStepRefusedInsideAnActionIsUndoneAloneWhenTheActionGoesOn)
{
    // As an import passes over a row the database refuses: the step is a savepoint.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"A1\" = 'RECUSADO'"));
    auto customer = [&](const char *code, const char *name) {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QString::fromLatin1(code)}, {QStringLiteral("A1"), QString::fromUtf8(name)}});
    };
    Transaction tx(db());
    customer("00001", "ANA");
    for (const char *name : {"RECUSADO", "BIA"}) {
        try {
            // Declared inside the inner try, so a refusal undoes this step before the handler
            // runs, while the outer transaction stays open for the next name.
            Transaction step(db());
            customer(name[0] == 'R' ? "00002" : "00003", name);
            // The refusal must be known by now at the latest: told after the step had closed, it
            // could no longer be undone apart from customer 00001.
            step.commit();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.constraint()) << e.message().toStdString();
        }
    }
    customer("00004", "CAIO");
    tx.commit();
    QStringList stored;
    for (RecordSet rs = db().query(QStringLiteral("SELECT CODIGO FROM Cada_CADA ORDER BY CODIGO")); !rs.eof(); rs.moveNext())
        stored << rs.text(0);
    // Only the refused 00002 is missing; the rows written before, between and after the steps are
    // kept by the outer commit.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("00001"), QStringLiteral("00003"), QStringLiteral("00004")}));
}

TEST_F(BatchedWritesTest, ReadingTheCountOfARefusedWriteTellsTheRefusalAtTheLatest)
{
    // Given no condition, the refusal covers every update of the table.
    refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("Cada_CADA"));
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
    try {
        Transaction tx(db());
        // Held as a RowCount, so execute() may return before the answer has been read.
        const RowCount changed = db().execute(QStringLiteral("UPDATE Cada_CADA SET A1 = 'X'"));
        const int rows = changed;  // the server's answer is read here at the latest
        // Reached only if neither the update nor the reading of its count threw.
        ADD_FAILURE() << "a refused update changed " << rows << " rows";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.constraint());
    }
    // The customer was inserted without a name, so an empty value shows that the update left
    // nothing behind.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A1 FROM Cada_CADA")).toString(), QString());
}

} // namespace
