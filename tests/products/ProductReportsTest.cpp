/*
 * Checks the product reports from the price rule up to the printed page. Products are inserted
 * into Esto_ESTO, ProductReports::stage writes the rows of a numbered report into RelaE_ESTO, and
 * the tests read that table back. The last two tests work through the IMPEESTO menu instead: an
 * option is checked, SSCommand7 is clicked, and the outcome shows in the captured dialogs and
 * printer jobs. Answers to dialogs are given before the click that opens them.
 */
#include "products/IMPEESTO.h"
#include "products/ProductReports.h"
#include "core/Session.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ProductReportsTest : public AppTest {
protected:
    // Inserts an active REAL product with E28 set to S, then lets more change that: St given as
    // INATIVO replaces the default ATIVO, while a column without a default, such as E22, is
    // appended. Replacing keeps a column from being named twice in the insert.
    void addProduct(const QString &code, const QString &description, const Fields &more = {})
    {
        Fields fields{{"CODIGO", code}, {"E5", description}, {"E23", "REAL"}, {"St", "ATIVO"}, {"E28", "S"}};
        for (const auto &f : more) {
            bool replaced = false;
            for (auto &existing : fields)
                if (existing.first == f.first) existing.second = f.second, replaced = true;
            if (!replaced) fields << f;
        }
        insert("Esto_ESTO", fields);
    }
    // The staged rows: the values of `columns`, one list per row.
    QList<QStringList> staged(const QStringList &columns)
    {
        QList<QStringList> rows;
        // Rowid order is the order of staging, so the expected lists also check how a report sorts
        // its rows.
        RecordSet rs = db().query("SELECT * FROM RelaE_ESTO ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            // A null column is written as <null> so that the expected rows can tell it from empty
            // text.
            for (const QString &c : columns) row << (rs.isNull(c) ? QStringLiteral("<null>") : rs.text(c));
            rows << row;
        }
        return rows;
    }
    ProductReports::Inputs inputs(const QString &rate = "5,26")
    {
        ProductReports::Inputs in;
        in.company = "LOJA";
        if (!rate.isEmpty()) in.rate = Money::parse(rate);
        return in;
    }
};

TEST_F(ProductReportsTest, PricesOfDollarProductsAreConvertedAtTheRateShown)
{
    // The expected value has three forms: a text, an empty text for a price that is missing, and
    // nullopt for a currency other than REAL or DÓLAR.
    struct Case {
        const char *stored;
        const char *currency;
        bool formatted;
        std::optional<QString> expected;
    };
    const Money rate = *Money::parse("5,26");
    // Unformatted prices are rounded to four decimals, so 0,3333 x 5,26 = 1,753158 gives 1,7532;
    // formatted ones have two and a thousands point, so 1234,5 x 5,26 gives 6.493,47. REAL prices
    // skip the rate.
    const Case cases[] = {
        {"10", "DÓLAR", false, QStringLiteral("52,6")},
        {"10", "DÓLAR", true, QStringLiteral("52,60")},
        {"1234,5", "DÓLAR", true, QStringLiteral("6.493,47")},
        {"0,3333", "DÓLAR", false, QStringLiteral("1,7532")},
        {"1500,5", "REAL", false, QStringLiteral("1500,5")},
        {"1500,5", "REAL", true, QStringLiteral("1.500,50")},
        {"", "REAL", true, QStringLiteral("")},
        {"", "DÓLAR", false, QStringLiteral("")},
        {"10", "EURO", false, std::nullopt},
        {"10", "", true, std::nullopt},
    };
    for (const Case &c : cases) {
        const QVariant stored = QString(c.stored).isEmpty() ? QVariant() : QVariant(Values::parseNumber(c.stored).value());
        EXPECT_EQ(ProductReports::price(stored, c.currency, rate, c.formatted), c.expected) << c.stored << c.currency;
    }
    // Without a stored rate a dollar price has no value.
    EXPECT_EQ(ProductReports::price(10.0, "DÓLAR", std::nullopt, false), QString());
}

// Report 1 converts E22 alone: E22 and E18 belong to the same dollar product, yet 10 becomes 52,6
// and 20 stays 20. The currency EURO stages a null E22. Products go in as 000002, 000001, 000003
// and come out by code.
TEST_F(ProductReportsTest, GeneralStockListsTheChosenStatusWithPricesAsStoredButTableOne)
{
    addProduct("000002", "MOUSE", {{"St", "INATIVO"}, {"E22", "10"}});
    addProduct("000001", "CABO", {{"E23", "DÓLAR"}, {"E22", "10"}, {"E18", "20"}, {"E10", "30"}, {"E2", "FORN-1"},
                                  {"E30", "3"}, {"E8", "4,5"}});
    addProduct("000003", "HD", {{"E23", "EURO"}, {"E22", "10"}});
    auto in = inputs();
    EXPECT_EQ(ProductReports::stage(db(), 1, in), "E1");
    EXPECT_EQ(staged({"NOME", "CODIGO", "PRODUTO", "E22", "E18", "E10", "E30", "E8"}),
              (QList<QStringList>{{"LOJA", "000001", "FORN-1", "52,6", "20", "30", "3", "4,5"},
                                  {"LOJA", "000003", "", "<null>", "", "", "", ""}}));
    in.status = "INATIVO";
    // Staging again replaces the earlier rows, so only the inactive product is left.
    ProductReports::stage(db(), 1, in);
    EXPECT_EQ(staged({"CODIGO"}), (QList<QStringList>{{"000002"}}));
}

TEST_F(ProductReportsTest, StockSelectionsAboveZeroBelowMinimumAndByBoxes)
{
    addProduct("000001", "A", {{"E30", "0,5"}, {"E25", "1"}, {"E24", "PRAT 1"}, {"S2", "CABOS"}, {"E26", "USB"}, {"E7", "ACME"}});
    addProduct("000002", "B", {{"E30", "12,5"}, {"E25", "2"}, {"S2", "cabos"}, {"E7", "ACME"}});
    addProduct("000003", "C", {{"E30", "0"}, {"E25", "0"}, {"S2", "CABOS"}, {"E7", ""}});
    addProduct("000004", "D", {{"E30", "-1"}});
    auto in = inputs();

    // Any stock above zero counts, a fraction included.
    ProductReports::stage(db(), 2, in);
    EXPECT_EQ(staged({"CODIGO", "PRODUTO"}), (QList<QStringList>{{"000001", "PRAT 1"}, {"000002", ""}}));

    // Report 3 wants E30 strictly below E25: 0,5 against 1 is listed, 12,5 against 2 and 0 against
    // 0 are not, and neither is -1 with no E25 given.
    ProductReports::stage(db(), 3, in);
    EXPECT_EQ(staged({"CODIGO", "E25"}), (QList<QStringList>{{"000001", "1"}}));

    // Exact comparison with the registry's box; the title joins the product's group.
    in.category = "CABOS";
    EXPECT_EQ(ProductReports::stage(db(), 4, in), "E3");
    // E26 was not given for 000003, so its title is null as a whole, not a title with a blank
    // group.
    EXPECT_EQ(staged({"CODIGO", "TP"}),
              (QList<QStringList>{{"000001", "RELATÓRIO POR GRUPO: USB"}, {"000003", "<null>"}}));
    in.brand = "ACME";
    ProductReports::stage(db(), 5, in);
    EXPECT_EQ(staged({"CODIGO", "TP"}),
              (QList<QStringList>{{"000001", "RELATÓRIO POR MARCA: ACME"}, {"000002", "RELATÓRIO POR MARCA: ACME"}}));
}

// E28 is the mark: 000003 has N, so reports 6 and 12 leave it out although its group is REDE.
TEST_F(ProductReportsTest, PriceTablesListOnlyProductsMarkedForThem)
{
    addProduct("000002", "ZETA", {{"E26", "REDE"}, {"E7", "ACME"}, {"E23", "DÓLAR"}, {"E22", "10"}, {"E18", "1000"}, {"E10", "2"}});
    addProduct("000001", "ALFA", {{"E26", "REDE"}, {"E7", "ACME"}, {"E22", "7"}});
    addProduct("000003", "BETA", {{"E28", "N"}, {"E26", "REDE"}});
    addProduct("000004", "GAMA", {{"E26", ""}});
    auto in = inputs();

    ProductReports::stage(db(), 6, in);
    // Unlike report 1, all three prices are converted: 10, 1000 and 2 at 5,26. The order is by
    // code; by description GAMA would come before ZETA.
    EXPECT_EQ(staged({"CODIGO", "E22", "E18", "E10"}),
              (QList<QStringList>{{"000001", "7", "", ""}, {"000002", "52,6", "5260", "10,52"}, {"000004", "", "", ""}}));
    ProductReports::stage(db(), 8, in);
    EXPECT_EQ(staged({"CODIGO", "E22", "E18"}).value(1), (QStringList{"000002", "52,6", "5.260,00"}));

    in.group = "REDE";
    EXPECT_EQ(ProductReports::stage(db(), 12, in), "E4X");
    EXPECT_EQ(staged({"CODIGO", "G"}), (QList<QStringList>{{"000001", "REDE"}, {"000002", "REDE"}}));
    // An empty group box takes the products whose group is stored empty.
    in.group.clear();
    ProductReports::stage(db(), 11, in);
    EXPECT_EQ(staged({"CODIGO"}), (QList<QStringList>{{"000004"}}));

    ProductReports::stage(db(), 13, in);
    EXPECT_EQ(staged({"CODIGO", "E6", "GRUPO"}).first(), (QStringList{"000001", "ACME", "REDE"}));
    in.brand = "ACME";
    ProductReports::stage(db(), 9, in);
    EXPECT_EQ(staged({"CODIGO", "TP"}).size(), 2);
}

TEST_F(ProductReportsTest, MenuPrintsTheChosenReport)
{
    Session::current().companyName = "LOJA MODELO";
    // The rate is stored before the menu is built, because the menu shows it on construction. It
    // is rounded to 5,26, and the printed price follows the rounded rate: 10 x 5,26 = 52,60, where
    // 5,256 would give 52,56.
    insert("DOLAR_A1", {{"A1", "5,256"}});
    addProduct("000001", "CABO", {{"E23", "DÓLAR"}, {"E22", "10"}});
    IMPEESTO menu(ProductRegistryBoxes{});
    EXPECT_EQ(menu.DR->text(), "5,26");

    // No option: the staging table is emptied and nothing else happens.
    insert("RelaE_ESTO", {{"NOME", "old"}});
    menu.SSCommand7->click();
    EXPECT_EQ(count("RelaE_ESTO"), 0);
    EXPECT_TRUE(dialogs->boxes().isEmpty());

    menu.option(1)->setChecked(true);
    dialogs->answer(Dialogs::Answer::No);
    menu.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), "Deseja visualizar a impressão?");
    ASSERT_EQ(printer->jobs.size(), 1);
    const QStringList texts = printer->jobs[0].pages[0].texts();
    EXPECT_TRUE(texts.contains("LOJA MODELO")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("52,60"));
    EXPECT_FALSE(menu.option(10)->isVisible());
}

// Options 4, 5 and 9 need a category or brand from the registry's boxes. With these empty the
// click gives a message, passes the name of the box to the focus callback and prints nothing.
TEST_F(ProductReportsTest, ReportsByBoxAskForTheBoxFirst)
{
    QString focused;
    ProductRegistryBoxes boxes;
    boxes.focus = [&focused](const QString &box) { focused = box; };
    struct Case {
        int option;
        const char *box;
        const char *message;
    };
    const Case cases[] = {
        {4, "S2", "Para imprimir por grupo, selecione o mesmo na tela do estoque antes da impressão."},
        {5, "E7", "Para imprimir por marca, selecione a mesma na tela do estoque antes da impressão."},
        {9, "E7", "Para imprimir por marca, selecione a mesma na tela do estoque antes da impressão."},
    };
    for (const Case &c : cases) {
        IMPEESTO menu(boxes);
        menu.option(c.option)->setChecked(true);
        dialogs->answer(Dialogs::Answer::Ok);
        menu.SSCommand7->click();
        EXPECT_EQ(dialogs->lastMessage(), c.message);
        EXPECT_EQ(focused, c.box);
        EXPECT_EQ(menu.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(printer->jobs.isEmpty());
}

} // namespace
