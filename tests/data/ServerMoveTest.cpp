/*
 * Fills a one-computer SQLite database with awkward values, moves it to the server database of the
 * fixture and checks what arrives, what is refused and what stays untouched. Every test starts
 * from the rows SetUp stores, reached through the embedded member, while db() is the server side.
 * Some tests call ServerMove::copy on the two open databases and catch its errors; others go
 * through ServerMove::runCommand, which finds both databases from the program folder and the
 * settings and answers with an exit code. The server must hold nothing a user stored before the
 * move, so the order of preparing, copying and checking matters in each test.
 */
#include "app/Startup.h"
#include "core/CompanyRecord.h"
#include "core/FirstRun.h"
#include "core/Forms.h"
#include "core/Grids.h"
#include "core/ShopSettings.h"
#include "core/ResultGrid.h"
#include "data/Bills.h"
#include "data/Keys.h"
#include "ledgers/BUSCON.h"
#include "data/ServerMove.h"
#include "data/SharedSettings.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ServerMoveTest : public AppTest {
protected:
    // The base class goes first because it sets up the program folder where dados.db is made. A
    // skip here leaves out the test's body but still runs TearDown, which then finds no embedded
    // database to close.
    void SetUp() override
    {
        AppTest::SetUp();
        if (!TestServer::active()) GTEST_SKIP() << "the move goes to a server: the second run of ./test";
        // The shop's one-computer database, beside the server database of the fixture.
        embedded = std::make_unique<Db>(ProgramFolder::file(QStringLiteral("dados.db")));
        Db &e = *embedded;
        e.insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                               {QStringLiteral("A1"), QStringLiteral("JOÃO DA CONCEIÇÃO")},
                                               {QStringLiteral("A34"), QStringLiteral("29/02/2024")},
                                               {QStringLiteral("A2"), QString()}});
        e.insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")},
                                               {QStringLiteral("A1"), QStringLiteral("Ângela Müller")}});
        e.insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00003")},
                                               {QStringLiteral("A1"), QStringLiteral("apagado")}});
        e.insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00004")},
                                               {QStringLiteral("A1"), QStringLiteral("ação & reação 'aspas' \"duplas\"")}});
        e.execute(QStringLiteral("DELETE FROM Cada_CADA WHERE CODIGO = '00003'"));  // a gap in the rowids
        // Chosen for the edges of four decimals: the smallest amount, a negative one with dots
        // between the thousands, zero and a large one with every decimal in use. They become bills
        // 000001 to 000005.
        const char *amounts[] = {"17,2161", "0,0001", "-1.234.567,8912", "0", "99999999,9999"};
        int code = 0;
        for (const char *amount : amounts)
            e.insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), Keys::pad(++code, 6)},
                                                     {QStringLiteral("D1"), QStringLiteral("Receber")},
                                                     {QStringLiteral("D3"), QStringLiteral("31/12/2025")},
                                                     {QStringLiteral("D5"), QString::fromLatin1(amount)},
                                                     {QStringLiteral("D9"), QStringLiteral("JOÃO DA CONCEIÇÃO")},
                                                     {QStringLiteral("BX"), BillStatus::Open}});
        // SQLite keeps any text in a date column; the server's date column cannot.
        e.execute(QStringLiteral("INSERT INTO Contas_CADA (CODIGO, D3, D5) VALUES ('000099', 'abc', 1.5)"));
        e.insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")},
                                               {QStringLiteral("E30"), QStringLiteral("2,5")},
                                               {QStringLiteral("E22"), QStringLiteral("1.250,5")}});
        // 0.1 + 0.2 is not exactly 0.3 in binary, so a copy that passes through a shortened text
        // would change the last digits and be noticed.
        e.insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000002")},
                                               {QStringLiteral("E30"), 0.1 + 0.2}});
    }
    // The file is closed before the base class takes its fixture down. Tests that have already
    // closed it leave a null pointer, and resetting that does nothing.
    void TearDown() override
    {
        embedded.reset();
        AppTest::TearDown();
    }
    // Every row of every table as the screens read it, in rowid order.
    QStringList rows(Db &db)
    {
        QStringList out;
        for (const TableDef &t : Schema::instance().tables()) {
            // Scratch tables are left out of the comparison between the two databases.
            if (t.scratch) continue;
            for (RecordSet rs = db.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(Db::quote(t.name)));
                 !rs.eof(); rs.moveNext()) {
                QStringList cells{t.name};
                // NULL is spelled out so that it differs from an empty text: a copy that turned
                // one into the other would otherwise look the same in the list.
                for (int i = 0; i < rs.columnCount(); ++i)
                    cells << rs.columnName(i) + QLatin1Char('=') + (rs.value(i).isNull() ? QStringLiteral("NULL") : rs.text(i));
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    // The program opened once on the server before the move, as the first
    // workstation does: its start, and the administrator typed in the first-run window.
    void openOnceOnTheServer()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // caller checks the users again before going on.
        ASSERT_TRUE(Startup::start());
        FirstRun *first = nullptr;
        // Startup opens the window by itself and returns no pointer to it, so it is looked for
        // among the visible windows. The click then runs the same path as a user's, and its
        // outcome is checked right after.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<FirstRun *>(w); f && f->isVisible()) first = f;
        ASSERT_NE(first, nullptr);
        first->Nome->setText(QStringLiteral("ADMIN"));
        first->Senha->setText(QStringLiteral("segredo"));
        first->Confirma->setText(QStringLiteral("segredo"));
        first->Grava->click();
        ASSERT_FALSE(FirstRun::needed(db()));
    }
    QStringList users(Db &db)
    {
        // One name is listed once however many rows a5us_a1 has for it. The names from SALA_SALA
        // follow with a word in front, so that the same person in both tables gives two different
        // lines.
        QStringList out;
        for (RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT a1 FROM a5us_a1 ORDER BY a1")); !rs.eof(); rs.moveNext())
            out << rs.text(0);
        for (RecordSet rs = db.query(QStringLiteral("SELECT X2 FROM SALA_SALA ORDER BY X2")); !rs.eof(); rs.moveNext())
            out << QStringLiteral("empregado ") + rs.text(0);
        return out;
    }
    // Null once a test has closed it, which is done before runCommand where the file should have
    // no other connection of the test on it.
    std::unique_ptr<Db> embedded;
};

TEST_F(ServerMoveTest, EveryRowAndValueReachesTheServerUnderItsRowid)
{
    const ServerMove::Result result = ServerMove::copy(*embedded, db());
    // Three customers (four less the deleted one), six bills and two rows of Esto_ESTO make 11
    // rows in 3 tables. The bill with the impossible date counts as copied: only its date is
    // dropped, and reported with its place so that somebody can look it up.
    EXPECT_EQ(result.rows, 11);
    EXPECT_EQ(result.tables, 3);
    EXPECT_EQ(result.unfit, QStringList{QStringLiteral("Contas_CADA.D3, rowid 6: \"abc\"")});

    // What the server should hold is the source read back through the same helper, with the one
    // unfit date as NULL. The gap at rowid 3 must be there too, since the rowid is part of each
    // line.
    QStringList expected = rows(*embedded);
    expected.replaceInStrings(QStringLiteral("D3=abc"), QStringLiteral("D3=NULL"));
    EXPECT_EQ(rows(db()), expected);

    // Amounts to the fourth decimal, dates as dates, texts with their accents.
    EXPECT_EQ(db().query(QStringLiteral("SELECT D5 FROM Contas_CADA WHERE CODIGO = '000003'")).text(0), QStringLiteral("-1234567,8912"));
    // One unit is a ten-thousandth, so 0,0001 has to arrive as exactly 1 and not be rounded to
    // zero.
    EXPECT_EQ(db().query(QStringLiteral("SELECT D5 FROM Contas_CADA WHERE CODIGO = '000002'")).money(QStringLiteral("D5")).units(), 1);
    EXPECT_EQ(db().query(QStringLiteral("SELECT A34 FROM Cada_CADA WHERE CODIGO = '00001'")).date(QStringLiteral("A34")), QDate(2024, 2, 29));
    // The name was stored in capitals and is looked up in small letters: the server must ignore
    // case for accented letters as well.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODIGO FROM Cada_CADA WHERE A1 = ?"), {QStringLiteral("joão da conceição")}).toString(),
              QStringLiteral("00001"));
    EXPECT_EQ(db().query(QStringLiteral("SELECT E30 FROM Esto_ESTO WHERE CODIGO = '000002'")).number(QStringLiteral("E30")), 0.1 + 0.2);

    // The server learned what the copied tables hold, and nothing of its own catalogs
    // (the shop's user does not own them: ANALYZE of them only fills the server's log).
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT last_analyze IS NOT NULL FROM pg_stat_user_tables WHERE relname = 'contas_cada'")).toBool());
    // Catalogs shared by all the databases of a server are passed over, because their figures may
    // come from work done in another database.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_sys_tables s JOIN pg_class c ON c.oid = s.relid "
                                         "WHERE s.last_analyze IS NOT NULL AND NOT c.relisshared")).toInt(),
              0);

    // Rows and keys drawn afterwards follow the copied ones.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00005")}});
    // The highest copied rowid is 4, so the next is 5. Had the server's counter stayed at its
    // start, new rows would collide with copied ones.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT rowid FROM Cada_CADA WHERE CODIGO = '00005'")).toLongLong(), 5);
    Transaction tx(db());
    // The highest code copied is 000099, the bill with the unfit date, so the next key is 000100.
    EXPECT_EQ(Keys::next(db(), QStringLiteral("Contas_CADA"), QStringLiteral("CODIGO"), 6), QStringLiteral("000100"));
}

TEST_F(ServerMoveTest, TheScreensShowTheMovedDataAsTheyShowedItFromDadosDb)
{
    // The open receivables of the year as the bills search lists them, its count and total.
    auto shown = [] {
        BUSCON *search = Forms::get<BUSCON>();
        search->A26->setEditText(QStringLiteral("CONTAS A RECEBER"));
        search->A2->setText(QStringLiteral("01/01/2025"));
        search->A3->setText(QStringLiteral("31/12/2025"));
        search->Command1->click();
        QStringList lines;
        for (int row = 0; row < search->Grid1->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < search->Grid1->model()->columnCount(); ++column)
                cells << Grids::column(search->Grid1, column).value(row);
            lines << cells.join(QLatin1Char('|'));
        }
        // Sorted, because the two engines may list equal rows in a different order. The count and
        // the total are added afterwards and so stay at the end.
        lines.sort();
        lines << search->NN->text() << search->D11->text();
        // Unloaded so that the next call builds a new form, with nothing left from the database
        // used before.
        Forms::unload<BUSCON>();
        return lines;
    };
    // The shop's single computer, on dados.db.
    const QString server = Settings::text(QStringLiteral("Database/Server"));
    // Without a server in the settings, openMain opens the dados.db of the program folder.
    Settings::remove(QStringLiteral("Database/Server"));
    Db::openMain();
    const QStringList before = shown();
    // Five bills, then the count and the total. Bill 000099 is not listed, having neither the kind
    // nor a date that the search asks for.
    ASSERT_EQ(before.size(), 7) << before.join('\n').toStdString();
    EXPECT_TRUE(before.join(QLatin1Char('\n')).contains(QStringLiteral("JOÃO DA CONCEIÇÃO")));

    // The workstations, on the server the data was moved to.
    Settings::setValue(QStringLiteral("Database/Server"), server);
    Db::openMain();
    ServerMove::copy(*embedded, db());
    EXPECT_EQ(shown(), before);
}

TEST_F(ServerMoveTest, AServerDatabaseThatHoldsDataIsRefusedAndKeptAsItWas)
{
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("777777")}});
    try {
        ServerMove::copy(*embedded, db());
        ADD_FAILURE() << "copied into a database that holds data";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("já tem dados (tabela Esto_ESTO)"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 1);
    // The refusal has to come before the first row is copied, so the customers' table is still
    // empty.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(ServerMoveTest, AServerOpenedOnceBeforeTheMoveIsReplacedByTheShopsData)
{
    // dados.db as an earlier version left it: its users, and the company record
    // enciphered with the key of this computer's config.ini.
    FirstRun::createAdministrator(*embedded, QStringLiteral("DONO"), QStringLiteral("x"));
    // With the stored settings gone, the key can come only from config.ini, as on a computer that
    // has not put it into the database yet.
    embedded->execute(QStringLiteral("DELETE FROM Shop_Settings"));
    embedded->execute(QStringLiteral("UPDATE c15_C15 SET nome = ?"), {CipherText(QStringLiteral("Mv1"), QStringLiteral("LOJA DO ZÉ"), 1)});
    // Closed here because runCommand opens dados.db by itself.
    embedded.reset();

    // Following the README out of order: the program opened on the server first.
    openOnceOnTheServer();
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("Mv1"));
    // Makes sure that the server really has its own administrator before the move; otherwise
    // finding only DONO afterwards would not show that anything was replaced.
    ASSERT_EQ(users(db()), (QStringList{QStringLiteral("ADMIN"), QStringLiteral("empregado ADMIN")}));

    EXPECT_EQ(ServerMove::runCommand(), 0);
    EXPECT_EQ(users(db()), (QStringList{QStringLiteral("DONO"), QStringLiteral("empregado DONO")}));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 3);
    EXPECT_EQ(count(QStringLiteral("A2_A2")), 0);  // dados.db had none: nothing of the start is left
    // Reading the name back in clear shows that the key travelled with the record and not just the
    // enciphered bytes.
    EXPECT_EQ(CompanyRecord::read(db()).nome, QStringLiteral("LOJA DO ZÉ"));
    // The shop's data is there now: the move is not made twice.
    EXPECT_EQ(ServerMove::runCommand(), 1);
    // The refused second run leaves the first move's result as it was.
    EXPECT_EQ(users(db()), (QStringList{QStringLiteral("DONO"), QStringLiteral("empregado DONO")}));
    // dados.db tells where its data went.
    Db moved(ProgramFolder::file(QStringLiteral("dados.db")));
    EXPECT_TRUE(ServerMove::movedTo(moved).startsWith(db().path() + QStringLiteral(" em 15/03/2025"))) << ServerMove::movedTo(moved).toStdString();
}

TEST_F(ServerMoveTest, AServerWhereAUserChangedASettingIsRefused)
{
    openOnceOnTheServer();
    // Rows written by the program's start alone may be replaced, as the test above shows. A dollar
    // rate of 5,25 is something a user typed, and that one row is enough to have the move refused.
    DollarRate::save(db(), Money::fromCents(525));
    try {
        ServerMove::copy(*embedded, db());
        ADD_FAILURE() << "replaced a database where a user stored something";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("já tem dados (tabela DOLAR_A1)"))) << e.message().toStdString();
    }
    EXPECT_EQ(users(db()), (QStringList{QStringLiteral("ADMIN"), QStringLiteral("empregado ADMIN")}));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(ServerMoveTest, AnAmountNoRealCanHoldStopsTheMoveAndIsNamedWhereItLies)
{
    // dados.db keeps whatever number a column was given; the program counts money in
    // ten-thousandths of a real, which hold neither of these.
    struct Case {
        const char *spoil, *mend, *told;
    };
    // Counted in ten-thousandths, 1e20 would be 1e24 units, far past the 9.2e18 or so that a
    // 64-bit integer holds. -9e999 is beyond a double as well, so SQLite stores it as minus
    // infinity. The first mend puts back the amount from SetUp, the second empties the table
    // again.
    const Case cases[] = {
        {"UPDATE Contas_CADA SET D5 = 1e20 WHERE CODIGO = '000002'", "UPDATE Contas_CADA SET D5 = 0.0001 WHERE CODIGO = '000002'",
         "A tabela Contas_CADA tem, no registro de CODIGO 000002, rowid 2, coluna D5, o valor 1e+20, fora da faixa"},
        {"INSERT INTO C50_C50 (numero, unitario) VALUES ('000001', -9e999)", "DELETE FROM C50_C50",
         "A tabela C50_C50 tem, no registro de numero 000001, rowid 1, coluna unitario, o valor -inf, fora da faixa"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoil);
        embedded->execute(QString::fromLatin1(c.spoil));
        // Run in a process of its own, so that a crash over such a number would show as an end by
        // signal instead of taking the whole test program down.
        const Workers::Ended ended = Workers::runOne(folder(), {QStringLiteral("copiar"), QStringLiteral("1")});
        ASSERT_TRUE(ended.inTime);
        EXPECT_FALSE(ended.bySignal);
        EXPECT_EQ(ended.code, 1);
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("Nada foi copiado. ") + QString::fromUtf8(c.told)))
            << ended.errors.toStdString();
        EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 0);
        EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
        // A move that failed must not leave dados.db marked as moved.
        EXPECT_TRUE(ServerMove::movedTo(*embedded).isEmpty());
        // Mended before the next case, so that each run finds a single bad value and the sentence
        // can name only that one.
        embedded->execute(QString::fromLatin1(c.mend));
    }
    // Mended, the move goes through.
    EXPECT_EQ(ServerMove::runCommand(), 0);
    // All six bills arrive, the repaired one among them.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 6);
}

TEST_F(ServerMoveTest, TheCommandLineOptionCopiesOnceIntoTheServerOfTheSettings)
{
    // The fixture's config.ini already names the server database; the program folder holds dados.db.
    embedded.reset();
    EXPECT_EQ(ServerMove::runCommand(), 0);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 6);
    // The refusal comes from the data the first run left on the server, and the unchanged count
    // below shows that nothing was added twice.
    EXPECT_EQ(ServerMove::runCommand(), 1);  // not twice
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 6);
}

} // namespace
