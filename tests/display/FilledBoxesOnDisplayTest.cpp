// A box that already holds an amount or a date, as a user meets it on a real
// display: reached by Tab (or Enter) or by a click, then clicked again anywhere in
// it and typed into. What is typed replaces what the box held.
#include "display/DisplayScreensTest.h"
#include "core/MoneyEdit.h"

#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "support/AnsweringDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

namespace {

class FilledBoxesOnDisplayTest : public DisplayScreensTest {
protected:
    enum Way { ByTab, ByClick };
    enum Where { Middle, LeftEdge };

    // The screen's box, reachable, with the focus elsewhere.
    QLineEdit *boxOf(const QString &screenName, const QString &boxName)
    {
        QWidget *screen = active(Screens::open(screenName));
        if (!screen) return nullptr;
        auto *box = screen->findChild<QLineEdit *>(boxName);
        if (!box || !bringIntoView(box)) return nullptr;
        RealDisplay::waitFor([box] { return box->isVisible(); });
        return box;
    }

    // The box that Tab leaves for `box`: the one before it in the tab order.
    static QWidget *before(QWidget *box)
    {
        QWidget *w = box->previousInFocusChain();
        while (w != box && !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            w = w->previousInFocusChain();
        return w;
    }

    // Enters the box by Tab from the box before it and clicks it at `where`, or
    // enters it by that click; types `typed` and leaves it with Tab. False when the
    // box did not take the focus or never let it go.
    static bool typeOver(QLineEdit *box, Way in, Where where, const QString &typed)
    {
        if (in == ByTab) {
            QWidget *from = before(box);
            from->setFocus();
            if (!RealDisplay::waitFor([from] { return from->hasFocus(); })) return false;
            RealDisplay::pressKeys({QStringLiteral("Tab")});
            if (!RealDisplay::waitFor([box] { return box->hasFocus(); })) return false;
        }
        RealDisplay::clickAt(box, where == Middle ? box->rect().center() : QPoint(4, box->height() / 2));
        if (!RealDisplay::waitFor([box] { return box->hasFocus(); })) return false;
        RealDisplay::type(typed, {QStringLiteral("Tab")});
        return RealDisplay::waitFor([box] { return !box->hasFocus(); });
    }
};

TEST_F(FilledBoxesOnDisplayTest, AnAmountTypedAfterTabAndAClickReplacesTheAmountShown)
{
    QLineEdit *value = boxOf(QStringLiteral("CAIXA"), QStringLiteral("A5"));
    ASSERT_NE(value, nullptr);
    auto *amount = qobject_cast<MoneyEdit *>(value);
    ASSERT_NE(amount, nullptr);
    for (Where where : {Middle, LeftEdge}) {
        SCOPED_TRACE(where == Middle ? "a click in the middle" : "a click near the left edge");
        amount->setValue(Money());
        ASSERT_TRUE(typeOver(amount, ByTab, where, QStringLiteral("150")));
        EXPECT_EQ(amount->value(), Money::fromCents(15000)) << amount->text().toStdString();
        QString detail;
        EXPECT_TRUE(RealDisplay::shows(amount, QStringLiteral("150,00"), &detail)) << detail.toStdString();
    }

    // The product's first price, worked out from its final cost and profit as the box is entered.
    QWidget *products = active(Screens::open(QStringLiteral("ESTOQUE")));
    ASSERT_NE(products, nullptr);
    auto *finalCost = products->findChild<MoneyEdit *>(QStringLiteral("E19"));
    auto *profit = products->findChild<MoneyEdit *>(QStringLiteral("E21"));
    auto *price = products->findChild<MoneyEdit *>(QStringLiteral("E22"));
    ASSERT_TRUE(finalCost && profit && price);
    ASSERT_TRUE(bringIntoView(price));
    for (Where where : {Middle, LeftEdge}) {
        SCOPED_TRACE(where == Middle ? "a click in the middle" : "a click near the left edge");
        finalCost->setValue(Money::fromCents(10000));
        profit->setValue(Money::fromCents(8000));
        ASSERT_TRUE(typeOver(price, ByTab, where, QStringLiteral("189,90")));
        EXPECT_EQ(price->value(), Money::fromCents(18990)) << price->text().toStdString();
        QString detail;
        EXPECT_TRUE(RealDisplay::shows(price, QStringLiteral("189,90"), &detail)) << detail.toStdString();
    }
}

TEST_F(FilledBoxesOnDisplayTest, ADateTypedAfterAClickReplacesTheDateShown)
{
    // Leaving a box may make a screen speak: answered.
    std::unique_ptr<Dialogs::Service> scripted =
        Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
    const QString today = Values::dateText(Clock::today());
    const struct {
        const char *screen, *box;
    } boxes[] = {
        {"Contas", "D3"},  // DATA VENC.
        {"Pedido", "X1"},  // the receipts' VENCIMENTO
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(std::string(b.screen) + " " + b.box);
        QLineEdit *date = boxOf(QLatin1String(b.screen), QLatin1String(b.box));
        ASSERT_NE(date, nullptr);
        for (Way in : {ByClick, ByTab}) {
            SCOPED_TRACE(in == ByClick ? "entered by the click" : "entered by Tab");
            date->setText(today);
            ASSERT_TRUE(typeOver(date, in, Middle, QStringLiteral("20122030")));
            EXPECT_EQ(date->text(), QStringLiteral("20/12/2030"));
            QString detail;
            EXPECT_TRUE(RealDisplay::shows(date, QStringLiteral("20/12/2030"), &detail)) << detail.toStdString();
        }
        date->window()->hide();
        QApplication::processEvents();
    }
    Dialogs::install(std::move(scripted));
}

} // namespace
