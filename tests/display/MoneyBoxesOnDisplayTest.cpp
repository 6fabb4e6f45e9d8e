// The money boxes as a user meets them on a real display: a click into the box,
// an amount typed, the box left; the screen must then show the amount laid out,
// and the box must hold the amount typed.
#include "display/DisplayScreensTest.h"
#include "core/MoneyEdit.h"

#include "platform/Modal.h"
#include "support/AnsweringDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

namespace {

class MoneyBoxesOnDisplayTest : public DisplayScreensTest {
protected:
    QWidget *open(const QString &name)
    {
        if (name == QStringLiteral("msn") && !answering) dialogs->answer(Dialogs::Answer::Ok);
        return active(Screens::open(name));
    }

    // Clicks the box, types `typed`, leaves it with Tab; false when the box never let go.
    static bool typeAfterClick(QLineEdit *box, const QString &typed)
    {
        RealDisplay::clickAndType(box, typed, {QStringLiteral("Tab")});
        return RealDisplay::waitFor([box] { return !box->hasFocus(); });
    }

    bool answering = false;  // every box is answered, whatever it says

    // The amount the box holds.
    static std::optional<Money> amountIn(const QLineEdit *box)
    {
        if (const auto *money = qobject_cast<const MoneyEdit *>(box)) return money->value();
        return Money::parse(box->text());
    }
};

TEST_F(MoneyBoxesOnDisplayTest, TheCashBookTakesAnAmountTypedAfterAClickAndShowsIt)
{
    QWidget *caixa = open(QStringLiteral("CAIXA"));
    ASSERT_NE(caixa, nullptr);
    auto *amount = caixa->findChild<QLineEdit *>(QStringLiteral("A5"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(RealDisplay::waitFor([amount] { return amount->isVisible(); }));

    // The box holds "0,00": the click selects it, so the typed amount replaces it.
    ASSERT_TRUE(typeAfterClick(amount, QStringLiteral("12,50")));
    EXPECT_EQ(amountIn(amount), Money::fromCents(1250));
    QString detail;
    EXPECT_TRUE(RealDisplay::shows(amount, QStringLiteral("12,50"), &detail)) << detail.toStdString();

    ASSERT_TRUE(typeAfterClick(amount, QStringLiteral("1234,5")));
    EXPECT_EQ(amountIn(amount), Money::fromCents(123450));
    EXPECT_TRUE(RealDisplay::shows(amount, QStringLiteral("1.234,50"), &detail)) << detail.toStdString();
}

// Every money box of every registered screen: one the user types into takes an
// amount typed after a click into it and shows it laid out once left; one that
// only shows an amount shows it laid out. TOLVANE_DISPLAY_SCREENS (names separated
// by commas) limits the run to those screens.
TEST_F(MoneyBoxesOnDisplayTest, EveryMoneyBoxOfEveryScreenShowsItsAmountAndTakesOneTypedAfterAClick)
{
    // Leaving a box may make a screen speak or open a form: answered and closed.
    auto answeringDialogs = std::make_unique<AnsweringDialogs>(Dialogs::Answer::No);
    AnsweringDialogs *spoken = answeringDialogs.get();
    std::unique_ptr<Dialogs::Service> scripted = Dialogs::install(std::move(answeringDialogs));
    this->answering = true;
    Modal::setDriver([](QDialog &) { return int(QDialog::Rejected); });

    QStringList names = Screens::names();
    const QString only = qEnvironmentVariable("TOLVANE_DISPLAY_SCREENS");
    if (!only.isEmpty()) names = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const Money typed = Money::fromCents(123450);
    int checked = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = open(name);
        ASSERT_NE(screen, nullptr);
        if (!screen->isVisible()) continue;
        const QList<MoneyEdit *> boxes = screen->findChildren<MoneyEdit *>();
        for (MoneyEdit *box : boxes) {
            if (!bringIntoView(box) || !screen->isVisible()) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            ++checked;
            QString detail;
            if (box->isReadOnly() || box->focusPolicy() == Qt::NoFocus) {
                box->setValue(typed);
                EXPECT_TRUE(RealDisplay::shows(box, typed.format(box->decimals()), &detail)) << detail.toStdString();
                continue;
            }
            // The box holds zero, as a new document's amounts do: the click selects it.
            box->setValue(Money());
            spoken->messages.clear();
            ASSERT_TRUE(typeAfterClick(box, QStringLiteral("1234,5"))) << "the box kept the focus";
            if (!screen->isVisible()) continue;  // leaving the box closed the screen
            // What the screen shows is the box's value laid out, and that is what was typed
            // (unless leaving the box made the screen say something about it).
            EXPECT_TRUE(RealDisplay::shows(box, box->laidOut(), &detail)) << detail.toStdString();
            if (spoken->messages.isEmpty()) EXPECT_EQ(box->value(), typed);
        }
        screen->hide();
        QApplication::processEvents();
    }
    EXPECT_GT(checked, 0);
    Modal::setDriver(nullptr);
    Dialogs::install(std::move(scripted));
}

} // namespace
