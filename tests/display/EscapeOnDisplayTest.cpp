// Esc as a user meets it on a real display: pressed while a drop-down list is
// open, it closes that list and does nothing else; pressed with no list open, it
// does what the screen gives it to do (closing the screen, ending the program).
#include "core/Forms.h"
#include "core/login.h"
#include "data/Products.h"
#include "display/DisplayScreensTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

namespace {

class EscapeOnDisplayTest : public DisplayScreensTest {
protected:
    void SetUp() override
    {
        DisplayScreensTest::SetUp();
        if (IsSkipped()) return;
        // Every list of the cases below has entries to show.
        insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("DINHEIRO")}, {QStringLiteral("k2"), QStringLiteral("0")},
                                               {QStringLiteral("k4"), QStringLiteral("001")}, {QStringLiteral("k7"), QStringLiteral("NÃO")},
                                               {QStringLiteral("k8"), QStringLiteral("SIM")}});
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("A1"), QStringLiteral("BEATRIZ LIMA")}});
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("001")}, {QStringLiteral("X2"), QStringLiteral("ADMIN")},
                                             {QStringLiteral("X4"), QStringLiteral("ATIVO")}});
        insert(QStringLiteral("VENTP_VENTP"), {{QStringLiteral("A1"), QStringLiteral("CARTÃO")}});
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("MOUSE")},
                                 {QStringLiteral("E22"), QStringLiteral("25")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                 {QStringLiteral("E30"), QStringLiteral("5")}});
    }

    // Opens the box's list with a click on its arrow, as the user does.
    static bool openList(QComboBox *box)
    {
        RealDisplay::clickAt(box, QPoint(box->width() - 6, box->height() / 2));
        return RealDisplay::waitFor([box] { return QApplication::activePopupWidget() && box->view()->isVisible(); });
    }

    // Esc in the open list: the list goes.
    static bool escapeClosesList(QComboBox *box)
    {
        RealDisplay::pressKeys({QStringLiteral("Escape")});
        return RealDisplay::waitFor([box] { return !QApplication::activePopupWidget() && !box->view()->isVisible(); });
    }

    // Makes the page that holds the box the current one of its tab control, settled on the display.
    static void bringIntoView(QWidget *box)
    {
        for (QWidget *w = box; w && !w->isWindow(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
        RealDisplay::settle(box->window());
    }
};

TEST_F(EscapeOnDisplayTest, TheCounterSaleKeepsItsLinesWhenEscClosesAListAndEscWithNoListClosesIt)
{
    QWidget *sale = active(Screens::open(QStringLiteral("VENDAS")));
    ASSERT_NE(sale, nullptr);
    auto *code = sale->findChild<QLineEdit *>(QStringLiteral("C1"));
    auto *quantity = sale->findChild<QLineEdit *>(QStringLiteral("C2"));
    auto *lines = sale->findChild<QTableWidget *>(QStringLiteral("Grid1"));
    ASSERT_TRUE(code && quantity && lines);
    RealDisplay::clickAndType(code, QStringLiteral("000001"), {QStringLiteral("Return")});
    ASSERT_TRUE(RealDisplay::waitFor([quantity] { return quantity->hasFocus(); }));
    RealDisplay::pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("2"), QStringLiteral("Return")});
    ASSERT_TRUE(RealDisplay::waitFor([lines] { return lines->rowCount() == 1; }));

    RealDisplay::pressKeys({QStringLiteral("F5")});  // the closing tab
    // Payment form, customer, seller, price table, paid in.
    for (const char *name : {"K1", "R1", "k12", "Combo3", "K7"}) {
        SCOPED_TRACE(name);
        auto *box = sale->findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        bringIntoView(box);
        ASSERT_TRUE(openList(box)) << "the list did not open";
        ASSERT_TRUE(escapeClosesList(box));
        EXPECT_TRUE(sale->isVisible());
        EXPECT_EQ(lines->rowCount(), 1);
    }
    // Esc with no list open leaves the sale.
    RealDisplay::pressKeys({QStringLiteral("Escape")});
    EXPECT_TRUE(RealDisplay::waitFor([sale] { return !sale->isVisible(); }));
}

TEST_F(EscapeOnDisplayTest, EscInAnOpenListOfAnyScreenClosesOnlyTheList)
{
    enum class Role { ClosesTheScreen, EndsTheProgram };
    struct Case {
        const char *screen, *box;
        Role role;  // of Esc with no list open
    };
    const Case cases[] = {
        {"prevenda", "T4", Role::ClosesTheScreen},  // payment form
        {"prevenda", "T3", Role::ClosesTheScreen},  // customer
        {"Pedido", "A15", Role::EndsTheProgram},    // payment conditions
        {"Pedido", "A1", Role::EndsTheProgram},     // customer
        {"CONSI", "Combo3", Role::EndsTheProgram},  // price table
        {"login", "A1", Role::EndsTheProgram},      // user names
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.box);
        const QString name = QString::fromLatin1(c.screen);
        QWidget *window = active(name == QLatin1String("login") ? Forms::get<login>() : Screens::open(name));
        ASSERT_NE(window, nullptr);
        auto *box = window->findChild<QComboBox *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        bringIntoView(box);
        quitCalls = 0;

        ASSERT_TRUE(openList(box)) << "the list did not open";
        ASSERT_TRUE(escapeClosesList(box));
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(quitCalls, 0);

        RealDisplay::pressKeys({QStringLiteral("Escape")});
        if (c.role == Role::ClosesTheScreen) EXPECT_TRUE(RealDisplay::waitFor([window] { return !window->isVisible(); }));
        else EXPECT_TRUE(RealDisplay::waitFor([this] { return quitCalls == 1; }));
        window->hide();
        QApplication::processEvents();
    }
}

} // namespace

