/*
 * Checks the site upload window against the test database, with the remote database replaced by
 * one that records statements instead of sending them. SetUp seeds a site record, its address,
 * fifteen products, the showcase slots that point at them and a DOLAR_A1 value of 5. A test then
 * builds a window and calls fill(), which loads the grids from those rows. The first test goes on
 * to the upload button and reads the recorded log; the second alters one slot and checks how
 * fill() reacts.
 */
#include "support/Fixture.h"
#include "webshop/SiteDatabase.h"
#include "webshop/produtosite.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Keeps a pointer to the fixture's list, not a list of its own, so the statements can still be
// read after the window has dropped its connection. Queries return no rows, so code under test
// sees an empty remote database.
struct Recorder final : RemoteDatabase {
    QList<QPair<QString, QVariantList>> *log;
    explicit Recorder(QList<QPair<QString, QVariantList>> *l) : log(l) {}
    void open(const Login &) override {}
    void begin() override {}
    void commit() override {}
    void rollback() override {}
    void execute(const QString &sql, const QVariantList &params) override { log->append({sql, params}); }
    QList<QVariantMap> query(const QString &, const QVariantList &) override { return {}; }
};
} // namespace

class produtositeTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SiteDatabase::setFactory([this] { return std::make_unique<Recorder>(&log); });
        SiteDatabase::setInternetCheck([] { return true; });
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("7")}, {QStringLiteral("email"), QStringLiteral("loja@x")}});
        insert(QStringLiteral("A2_A2"), {{QStringLiteral("A2"), QStringLiteral("loja.com.br")}});
        Fields slots;
        for (int i = 1; i <= 15; ++i) {
            // The number is padded to six digits, so i = 7 gives "000007". The same text goes into
            // the product's CODIGO and the slot's V7, which is how the two are matched.
            const QString code = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("S1"), QStringLiteral("SIM")},
                                                 {QStringLiteral("E18"), QStringLiteral("10,00")}, {QStringLiteral("E23"), QStringLiteral("DÓLAR")}});
            slots.append({QStringLiteral("V%1").arg(i), code});
        }
        slots.append({QStringLiteral("B1"), QStringLiteral("Promoção")});
        insert(QStringLiteral("G5C_G5"), slots);
        insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5")}});
    }
    void TearDown() override
    {
        // The factory lambda captures this fixture, so it is cleared before the fixture goes away.
        SiteDatabase::setFactory({});
        SiteDatabase::setInternetCheck({});
        AppTest::TearDown();
    }
    QList<QPair<QString, QVariantList>> log;
};

TEST_F(produtositeTest, SendsFifteenSlotsAndProductsUnconvertedAfterAskingAboutTheConnection)
{
    produtosite window;
    ASSERT_TRUE(window.fill());
    EXPECT_EQ(window.Grid4->rowCount(), 15);
    EXPECT_EQ(window.Grid1->item(0, 4)->text(), QStringLiteral("10,00"));

    dialogs->answer(Dialogs::Answer::No);
    window.Command6_Click();
    // Answering No must leave the log empty: not even one statement may go out.
    EXPECT_TRUE(log.isEmpty());

    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Yes);
    window.Command6_Click();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().first.contains(QStringLiteral("b8=?")));
    // value() yields an empty variant when the list is too short, so a missing parameter fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(log.first().second.value(5), QStringLiteral("Promoção"));
    EXPECT_EQ(log.first().second.last(), QStringLiteral("7"));
    int products = 0;
    for (const auto &s : log)
        if (s.first.startsWith(QStringLiteral("INSERT INTO produtos"))) {
            ++products;
            // The product is marked DÓLAR and the seeded rate is 5, so a converted price would be
            // 50. Expecting 10 proves that the price goes out as registered.
            EXPECT_DOUBLE_EQ(s.second.value(5).toDouble(), 10.0);
            EXPECT_EQ(s.second.value(8), QStringLiteral("loja@x"));
        }
    EXPECT_EQ(products, 15);
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls.first().target, QStringLiteral("http://loja.com.br"));
}

TEST_F(produtositeTest, AnEmptyShowcaseSlotIsSkippedAndOnlyAnUnknownCodeStopsTheFilling)
{
    // With slot 12 blank, 14 rows remain: rows 0 to 10 hold 000001 to 000011, and row 11 takes
    // 000013.
    db().execute(QStringLiteral("UPDATE G5C_G5 SET V12 = ''"));
    produtosite window;
    ASSERT_TRUE(window.fill());
    ASSERT_EQ(window.Grid4->rowCount(), 14);
    EXPECT_EQ(window.Grid4->item(11, 0)->text(), QStringLiteral("000013"));  // later slots move up
    EXPECT_EQ(window.ID->text(), QStringLiteral("7"));  // the site id the upload goes under

    // No seeded product has this code, so unlike a blank slot it makes fill() fail, and the
    // message names the code.
    db().execute(QStringLiteral("UPDATE G5C_G5 SET V12 = '999999'"));
    produtosite again;
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(again.fill());
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Operação cancelada. Produto cadastrado na vitrine e não encontrado no cadastro. 999999\n"
                             "Clique na aba vitrine e confirme se todos os produtos ali informados estão mesmo cadastrados."));
}
