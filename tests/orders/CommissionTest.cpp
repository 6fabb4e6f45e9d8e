/*
 * Checks how commissions are worked out from sales, service orders and orders, first through the
 * functions in Commissions and then through the COMI screen. The fixture registers two employees,
 * and its helpers write rows straight into the tables, dated on one shared day, so a period of
 * that day finds them. The listings come back as rows plus totals in Money, which are compared
 * with amounts in cents. The screen tests click the buttons and read the grid and total boxes as
 * text. Answers to message boxes are queued before the click that opens them.
 */
#include "core/Forms.h"
#include "orders/COMI.h"
#include "orders/Commissions.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using Dialogs::Answer;

// The insert helpers date their rows with this day. The screen test also expects the date box to
// open on 15/03/2025, so a change here has to be carried into the dates typed there.
const QDate Day(2025, 3, 15);

class CommissionTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // ANA earns 10 % and BETO is an employee at 0 %. ZECA, used further down, is left
        // unregistered on purpose: a zero percentage and a missing employee give the same
        // commission but are reported differently.
        employee(QStringLiteral("ANA"), QStringLiteral("10"));
        employee(QStringLiteral("BETO"), QStringLiteral("0"));
    }
    void employee(const QString &name, const QString &percent)
    {
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X2"), name}, {QStringLiteral("X9"), percent}});
    }
    // Writes one row per item, and each row repeats the number and the full total of the sale. A
    // sale of 300,00 with three items is therefore three rows of 300,00, which the report has to
    // count once.
    void sale(const QString &number, const QString &seller, const QString &total, int items = 1)
    {
        for (int i = 0; i < items; ++i)
            insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), number}, {QStringLiteral("data"), Day},
                                                {QStringLiteral("nominal"), QStringLiteral("CLIENTE")},
                                                {QStringLiteral("vendedor"), seller}, {QStringLiteral("total1"), total},
                                                {QStringLiteral("descricao"), QStringLiteral("item %1").arg(i)}});
    }
    // Percentage and commission default to an empty QVariant, which is a different case from a
    // stored 0.0. The seller search is tried with both.
    void order(const QString &number, const QString &seller, const QString &value, const QString &kind = QStringLiteral("PEDIDO"),
               const QVariant &percent = {}, const QVariant &commission = {}, const QString &position = QStringLiteral("ABERTO"))
    {
        // The kind (PEDIDO, PROPOSTA) goes into TP and the position (ABERTO, FECHADO) into TIPO.
        // The two are easy to swap, and the seller search filters on both.
        insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), number}, {QStringLiteral("DATA"), Day},
                                                {QStringLiteral("NOME"), QStringLiteral("CLIENTE")},
                                                {QStringLiteral("VALOR"), value}, {QStringLiteral("VENDEDOR"), seller},
                                                {QStringLiteral("TP"), kind}, {QStringLiteral("TIPO"), position},
                                                {QStringLiteral("A46"), percent}, {QStringLiteral("A47"), commission}});
    }
    void serviceOrder(const QString &number, const QString &position, const QString &technician, const QString &total)
    {
        insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), number}, {QStringLiteral("O2"), Day},
                                         {QStringLiteral("O1"), QStringLiteral("CLIENTE")}, {QStringLiteral("O21"), position},
                                         {QStringLiteral("T3"), technician}, {QStringLiteral("V4"), total}});
    }
    // Picks one member out of each row, in row order, so that a single comparison checks the
    // values, their order and the number of rows.
    template <typename Row, typename Value> static QList<Value> column(const QList<Row> &rows, Value Row::*member)
    {
        QList<Value> values;
        for (const Row &row : rows) values << row.*member;
        return values;
    }
};

TEST_F(CommissionTest, ReportListsSalesServiceOrdersAndOrdersWithTheEmployeePercentage)
{
    sale(QStringLiteral("000001"), QStringLiteral("ANA"), QStringLiteral("300,00"), 3);
    serviceOrder(QStringLiteral("00001"), QStringLiteral("EXECUTADO"), QStringLiteral("BETO"), QStringLiteral("200,00"));
    // Still open, so it must stay out of the report. Its 999,00 would show up at once in the sales
    // total.
    serviceOrder(QStringLiteral("00002"), QStringLiteral("Aberto"), QStringLiteral("ANA"), QStringLiteral("999,00"));
    // The report takes orders whatever their kind: this purchase order and the proposal below are
    // both listed as "Pedido".
    order(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("50,00"), QStringLiteral("ORD.COMPRA"));
    order(QStringLiteral("00002"), QStringLiteral("ZECA"), QStringLiteral("10,00"), QStringLiteral("PROPOSTA"));

    const Commissions::Listing all = Commissions::report(db(), Day, Day);
    using Commissions::Earning;
    EXPECT_EQ(column(all.rows, &Earning::kind), QStringList({QStringLiteral("Balcão"), QStringLiteral("Ord.Serv"),
                                                             QStringLiteral("Pedido"), QStringLiteral("Pedido")}));
    EXPECT_EQ(column(all.rows, &Earning::percent), QStringList({QStringLiteral("10"), QStringLiteral("0"),
                                                                QStringLiteral("10"), QStringLiteral("0")}));
    // 300,00 at 10 % gives 30,00, 200,00 at 0 % gives nothing, and 50,00 at 10 % gives 5,00. The
    // last row has no percentage to apply, and the total is 35,00.
    EXPECT_EQ(column(all.rows, &Earning::commission), QList<Money>({Money::fromCents(3000), Money(),
                                                                    Money::fromCents(500), Money()}));
    // BETO and ZECA both show "0" as percentage; this flag is what tells an employee without
    // commission from a seller who is not registered.
    EXPECT_EQ(column(all.rows, &Earning::byEmployee), QList<bool>({true, true, true, false}));
    EXPECT_EQ(all.totalSales, Money::fromCents(56000));  // the non-employee's order still counts
    EXPECT_EQ(all.totalCommission, Money::fromCents(3500));

    const Commissions::Listing ana = Commissions::report(db(), Day, Day, QStringLiteral("ANA"));
    EXPECT_EQ(column(ana.rows, &Earning::number), QStringList({QStringLiteral("000001"), QStringLiteral("00001")}));

    const Commissions::Listing nobody = Commissions::report(db(), Day.addDays(1), Day.addDays(2));
    EXPECT_TRUE(nobody.rows.isEmpty());
    EXPECT_EQ(nobody.totalSales, Money());
}

TEST_F(CommissionTest, SellerSearchPrefersTheOrdersOwnPercentageAndAmount)
{
    // The percentage and amount stored on the order, the percentage passed in for the seller, and
    // what the listing must then show.
    struct Case {
        const char *name;
        QVariant percent, stored;
        QString sellerPercent, shownPercent;
        Money commission;
    };
    // On an order of 200,00, 5 % gives 10,00, but a stored 7,00 wins over that calculation. A zero
    // or empty percentage falls back to the seller's 10 %, which gives 20,00. The texts differ by
    // source: the order's own figure is written with two decimals, while the seller's is shown as
    // it was passed.
    const QList<Case> cases{
        {"own percentage, no amount", 5.0, 0.0, QStringLiteral("10"), QStringLiteral("5,00"), Money::fromCents(1000)},
        {"stored amount kept", 5.0, 7.0, QStringLiteral("10"), QStringLiteral("5,00"), Money::fromCents(700)},
        {"seller's percentage", 0.0, 0.0, QStringLiteral("10"), QStringLiteral("10"), Money::fromCents(2000)},
        {"not an employee", 0.0, 0.0, QString(), QStringLiteral(",00"), Money()},
        {"nothing stored", {}, {}, QStringLiteral("10"), QStringLiteral("10"), Money::fromCents(2000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse number 00001, so the order of the previous case has to go for the
        // listing to hold exactly one row.
        db().execute(QStringLiteral("DELETE FROM TLPED_TLPED"));
        order(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("200,00"), QStringLiteral("PEDIDO"), c.percent,
              c.stored);
        const Commissions::SellerListing listing = Commissions::sellerOrders(
            db(), {Day, Day, QStringLiteral("PEDIDO"), {}, {}, QStringLiteral("ANA"), c.sellerPercent});
        // Stops here on a wrong count, because the checks below index the first row.
        ASSERT_EQ(listing.rows.size(), 1);
        EXPECT_EQ(listing.rows[0].percent, c.shownPercent);
        EXPECT_EQ(listing.rows[0].commission, c.commission);
        EXPECT_EQ(listing.totalValue, Money::fromCents(20000));
    }
}

TEST_F(CommissionTest, SellerSearchFiltersByKindAndTheFirstFilledPosition)
{
    order(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("10,00"), QStringLiteral("PEDIDO"), {}, {},
          QStringLiteral("ABERTO"));
    order(QStringLiteral("00002"), QStringLiteral("ANA"), QStringLiteral("20,00"), QStringLiteral("PEDIDO"), {}, {},
          QStringLiteral("FECHADO"));
    order(QStringLiteral("00003"), QStringLiteral("ANA"), QStringLiteral("30,00"), QStringLiteral("PROPOSTA"));
    order(QStringLiteral("00004"), QStringLiteral("BETO"), QStringLiteral("40,00"));
    // Runs the search for ANA's orders of kind PEDIDO with two position filters and returns the
    // numbers found. That leaves out 00003 by its kind and 00004 by its seller, whatever the
    // positions are.
    const auto numbers = [this](const QString &position, const QString &other) {
        return column(Commissions::sellerOrders(db(), {Day, Day, QStringLiteral("PEDIDO"), position, other,
                                                       QStringLiteral("ANA"), QStringLiteral("10")})
                          .rows,
                      &Commissions::SellerOrder::number);
    };
    EXPECT_EQ(numbers({}, {}), QStringList({QStringLiteral("00001"), QStringLiteral("00002")}));
    // With both positions filled the first one decides and the second is ignored, so the closed
    // order 00002 is not listed. With both empty, as above, the position does not filter at all.
    EXPECT_EQ(numbers(QStringLiteral("ABERTO"), QStringLiteral("FECHADO")), QStringList({QStringLiteral("00001")}));
    EXPECT_EQ(numbers({}, QStringLiteral("FECHADO")), QStringList({QStringLiteral("00002")}));
    // The period starts after it ends. That yields an empty listing with a zero total, not an
    // error.
    const Commissions::SellerListing none =
        Commissions::sellerOrders(db(), {Day.addDays(1), Day, QStringLiteral("PEDIDO"), {}, {}, QStringLiteral("ANA"), {}});
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.totalValue, Money());
}

TEST_F(CommissionTest, ScreenNeedsAnEmployeeAndPrintsTheGridAsShown)
{
    order(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("1234,50"));
    COMI *screen = Forms::get<COMI>();
    EXPECT_EQ(screen->A1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(screen->T1->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->R1->count(), 2);

    // The seller search needs a name chosen in R1. The Ok is queued before the click because the
    // message box asks for its answer while the click is still running.
    dialogs->answer(Answer::Ok);
    screen->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o nome do funcionário antes."));

    // The general listing works without a chosen employee. ANA's 10 % of 1.234,50 is 123,45.
    screen->Command9->click();
    EXPECT_EQ(screen->Grid1->rowCount(), 1);
    EXPECT_EQ(screen->T1->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(screen->T2->text(), QStringLiteral("123,45"));

    onModal([](QDialog &) {});  // the preview
    screen->Command2->click();
    // Printing copies the grid into this table, one record per row, with dates and amounts as the
    // text the screen shows.
    const RecordSet rs = db().query(QStringLiteral("SELECT DI, X5, X7, X8 FROM rela14_rela14"));
    ASSERT_EQ(rs.count(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("DI")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(rs.text(QStringLiteral("X5")), QStringLiteral("1.234,50"));
    EXPECT_EQ(rs.text(QStringLiteral("X7")), QStringLiteral("123,45"));

    // The totals keep the "0" they start from until an amount of theirs is added.
    screen->A1->setText(QStringLiteral("16/03/2025"));
    // No order is dated on the 16th, so the totals must drop from 1.234,50 and 123,45 back to
    // their starting text.
    screen->A2->setText(QStringLiteral("16/03/2025"));
    screen->Command9->click();
    EXPECT_EQ(screen->T1->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->T2->text(), QStringLiteral("0"));
    db().execute(QStringLiteral("DELETE FROM TLPED_TLPED"));
    order(QStringLiteral("00002"), QStringLiteral("ZECA"), QStringLiteral("10,00"));
    screen->A1->setText(QStringLiteral("15/03/2025"));
    screen->A2->setText(QStringLiteral("15/03/2025"));
    screen->Command9->click();
    EXPECT_EQ(screen->T1->text(), QStringLiteral("10,00"));
    EXPECT_EQ(screen->T2->text(), QStringLiteral("0"));  // nobody listed earns a commission
}

// What the owner pays from is the total: it is the sum of the commissions the
// rows show (4,37 a row for 87,49 at 5 %), as in the seller search.
TEST_F(CommissionTest, TheCommissionTotalIsTheSumOfTheRowsShown)
{
    // Registered before the screen is fetched, because the name list in R1 is already filled when
    // the screen is returned.
    employee(QStringLiteral("CAIO"), QStringLiteral("5"));
    COMI *screen = Forms::get<COMI>();
    // Rounding per row or on the total gives different results here. Three rows of 4,37 make
    // 13,11, while 5 % of 262,47 is 13,1235 and would round to 13,12. With ten rows the gap grows:
    // 43,70 against 43,745.
    const struct {
        int orders;
        const char *sales, *commission;
    } cases[] = {{3, "262,47", "13,11"}, {10, "874,90", "43,70"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orders);
        db().execute(QStringLiteral("DELETE FROM TLPED_TLPED"));
        for (int i = 1; i <= c.orders; ++i) order(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("CAIO"), QStringLiteral("87,49"));
        // Both listings, the general one and the seller's, must fill the grid and the totals alike
        // for the same orders.
        for (QPushButton *button : {screen->Command9, screen->Command11}) {
            screen->R1->setCurrentText(QStringLiteral("CAIO"));
            button->click();
            ASSERT_EQ(screen->Grid1->rowCount(), c.orders);
            Money rows;
            for (int r = 0; r < c.orders; ++r) {
                EXPECT_EQ(screen->Grid1->item(r, 6)->text(), QStringLiteral("4,37"));
                // Adds up the text of the cells, not values held behind them, so the sum is the
                // one a reader of the grid would get.
                rows += *Money::parse(screen->Grid1->item(r, 6)->text());
            }
            EXPECT_EQ(rows.format(), QLatin1String(c.commission));
            EXPECT_EQ(screen->T2->text(), QLatin1String(c.commission));
            EXPECT_EQ(screen->T1->text(), QLatin1String(c.sales));
        }
        // The seller search of the same orders adds up to the same.
        const Commissions::SellerListing seller = Commissions::sellerOrders(
            db(), {Day, Day, QStringLiteral("PEDIDO"), {}, {}, QStringLiteral("CAIO"), QStringLiteral("5")});
        EXPECT_EQ(seller.totalCommission.format(), QLatin1String(c.commission));
    }
}

} // namespace

namespace {
// A percentage typed wrong into the employee registry gives a commission beyond
// what is counted: the screen says so and keeps what it showed.
TEST_F(CommissionTest, ACommissionBeyondWhatIsCountedIsToldNotWrapped)
{
    employee(QStringLiteral("CAIO"), QStringLiteral("99999999999"));
    order(QStringLiteral("00001"), QStringLiteral("CAIO"), QStringLiteral("99999999999"));
    // The order value is accepted on its own. Its commission, about 1e11 x 1e11 / 100 = 1e20, is
    // what goes beyond Money and makes the report throw.
    EXPECT_THROW(Commissions::report(db(), Day, Day), MoneyOverflow);
    COMI *screen = Forms::get<COMI>();
    dialogs->answer(Answer::Ok);
    screen->Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    // An empty grid and a "0" total are what the screen had before the click, so no part of the
    // failed listing may reach it.
    EXPECT_EQ(screen->Grid1->rowCount(), 0);
    EXPECT_EQ(screen->T1->text(), QStringLiteral("0"));
}
} // namespace
