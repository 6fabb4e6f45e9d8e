// The money box holds a value: it shows it laid out while it is left and plain
// while it is edited, takes only what makes an amount, and never more than the bound.
#include "core/EntryBehaviour.h"
#include "core/MoneyEdit.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

namespace {

class MoneyEditTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto *layout = new QVBoxLayout(&window);
        box = new MoneyEdit(&window);
        signedBox = new MoneyEdit(2, MoneyEdit::Signed, &window);
        weight = new MoneyEdit(3, &window);
        quantity = new MoneyEdit(&window);
        quantity->keepDecimals();
        other = new QLineEdit(&window);
        for (QLineEdit *b : {static_cast<QLineEdit *>(box), static_cast<QLineEdit *>(signedBox),
                             static_cast<QLineEdit *>(weight), static_cast<QLineEdit *>(quantity), other})
            layout->addWidget(b);
        EntryBehaviour::apply(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
    }

    // Enters the box with Tab's focus, types `keys` and leaves it.
    void typeInto(MoneyEdit *target, const QString &keys)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(target, keys);
        other->setFocus(Qt::TabFocusReason);
    }

    QDialog window;
    MoneyEdit *box = nullptr;
    MoneyEdit *signedBox = nullptr;
    MoneyEdit *weight = nullptr;
    MoneyEdit *quantity = nullptr;  // keeps its decimals
    QLineEdit *other = nullptr;
};

TEST_F(MoneyEditTest, TypedTextsGiveTheirValuesAndLayOut)
{
    constexpr std::int64_t kBlank = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char *typed;
        bool negative;
        std::int64_t units;  // the value, in ten-thousandths; kBlank for a blank box
        const char *shown;
    } cases[] = {
        {"12,50", false, 125000, "12,50"},
        {"1.234,5", false, 12300, "1,23"},              // the point is the comma: no second one, no third decimal
        {"1234567,89", false, 12345678900, "1.234.567,89"},
        {"12.5", false, 125000, "12,50"},               // the keypad's point is the comma
        {",5", false, 5000, "0,50"},
        {"1,2,3", false, 12300, "1,23"},                // a second comma is refused
        {"-3", true, -30000, "-3,00"},
        {"-3", false, 30000, "3,00"},                   // no minus where no negative amount is allowed
        {"abc", false, kBlank, ""},
        // Typing stops at the bound: the twelfth digit and every one after it are refused.
        {"12345678901234567890", false, 123456789010000, "12.345.678.901,00"},
        {"99999999999,99", false, 999999999999900, "99.999.999.999,99"},  // the bound itself
        {"100000000000", false, 100000000000000, "10.000.000.000,00"},      // one past
        {"0,12345", false, 1200, "0,12"},               // no decimal past the box's own is taken
    };
    for (const auto &c : cases) {
        MoneyEdit *target = c.negative ? signedBox : box;
        target->setBlank();
        typeInto(target, QString::fromUtf8(c.typed));
        if (c.units == kBlank) {
            EXPECT_TRUE(target->isBlank()) << c.typed;
        } else {
            EXPECT_EQ(target->value().units(), c.units) << c.typed;
        }
        EXPECT_EQ(target->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// An amount is held as its box shows it, however it comes in: what is stored,
// posted and printed from the box is the figure on screen. A box of a quantity
// or a rate keeps the decimals it is given.
TEST_F(MoneyEditTest, AnAmountIsHeldAsItsBoxShowsItHoweverItComesIn)
{
    enum Way { Typed, Pasted, PutIn, SetValue, SetNumber };
    const struct {
        const char *name;
        const char *box;  // amount, signed, weight or quantity
        Way way;
        const char *given;
        const char *held, *shown;
    } cases[] = {
        {"typed", "amount", Typed, "20,005", "20", "20,00"},
        {"pasted", "amount", Pasted, "20,005", "20,01", "20,01"},
        {"pasted laid out", "amount", Pasted, "1.234,565", "1234,57", "1.234,57"},
        {"put in as text", "amount", PutIn, "10,005", "10,01", "10,01"},
        {"set by the program", "amount", SetValue, "89,995", "90", "90,00"},
        {"a negative one set", "signed", SetValue, "-0,005", "-0,01", "-0,01"},
        {"a rate set by the program", "amount", SetNumber, "4,3745", "4,37", "4,37"},
        {"a weight typed", "weight", Typed, "1,2345", "1,234", "1,234"},
        {"a weight put in", "weight", PutIn, "1,2345", "1,235", "1,235"},
        {"a quantity typed", "quantity", Typed, "0,125", "0,125", "0,13"},
        {"a quantity pasted", "quantity", Pasted, "0,12346", "0,1235", "0,12"},
        {"a price set", "quantity", SetValue, "17,2161", "17,2161", "17,22"},
        {"a rate set", "quantity", SetNumber, "33,3333", "33,3333", "33,33"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QLatin1String which(c.box);
        MoneyEdit *target = which == QLatin1String("signed")     ? signedBox
                            : which == QLatin1String("weight")   ? weight
                            : which == QLatin1String("quantity") ? quantity
                                                                 : box;
        target->setBlank();
        const QString given = QString::fromLatin1(c.given);
        switch (c.way) {
        case Typed: typeInto(target, given); break;
        case Pasted:
            QApplication::clipboard()->setText(given);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            other->setFocus(Qt::TabFocusReason);
            break;
        case PutIn: target->setText(given); break;
        case SetValue: target->setValue(*Money::parse(given)); break;
        case SetNumber: target->setNumber(Money::parse(given)->toDouble()); break;
        }
        EXPECT_EQ(target->value(), *Money::parse(QString::fromLatin1(c.held)));
        EXPECT_EQ(target->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(MoneyEditTest, KeepsItsFullValueWhileShowingItRounded)
{
    quantity->setValue(Money::fromUnits(172161));  // 17,2161
    EXPECT_EQ(quantity->text(), QStringLiteral("17,22"));
    EXPECT_EQ(quantity->value(), Money::fromUnits(172161));
    // Entering shows the whole plain amount, selected, so typing replaces it.
    quantity->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(quantity->text(), QStringLiteral("17,2161"));
    EXPECT_EQ(quantity->selectedText(), quantity->text());
    other->setFocus();
    EXPECT_EQ(quantity->value(), Money::fromUnits(172161));

    weight->setNumber(2.5);
    EXPECT_EQ(weight->text(), QStringLiteral("2,500"));
    EXPECT_DOUBLE_EQ(weight->number(), 2.5);
}

// A box that holds a percentage or an amount as the user chooses keeps its
// decimals while it holds a percentage and holds an amount as it shows it.
TEST_F(MoneyEditTest, ABoxThatStopsKeepingItsDecimalsHoldsItsAmountAsShown)
{
    MoneyEdit chosen(&window);
    chosen.keepDecimals();
    chosen.setValue(Money::fromUnits(25550));  // 2,555
    EXPECT_EQ(chosen.value(), Money::fromUnits(25550));
    chosen.keepDecimals(false);
    EXPECT_EQ(chosen.value(), Money::fromCents(256));
    EXPECT_EQ(chosen.text(), QStringLiteral("2,56"));
    chosen.setText(QStringLiteral("1,005"));
    EXPECT_EQ(chosen.value(), Money::fromCents(101));
    chosen.keepDecimals(true);
    chosen.setText(QStringLiteral("1,005"));
    EXPECT_EQ(chosen.value(), Money::fromUnits(10050));
    chosen.setBlank();
    chosen.keepDecimals(false);
    EXPECT_TRUE(chosen.isBlank());
}

TEST_F(MoneyEditTest, AFigureWrittenWithALayoutIsHeldAsShown)
{
    box->setValue(Money::fromUnits(874912), MoneyLayout::Grouped);
    EXPECT_EQ(box->text(), QStringLiteral("87,49"));
    EXPECT_EQ(box->value(), Money::fromCents(8749));
    box->setValue(Money(), MoneyLayout::Plain);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    box->setValue(Money::fromUnits(4950), MoneyLayout::NoLeadingZero);
    EXPECT_EQ(box->text(), QStringLiteral(",50"));
    EXPECT_EQ(box->value(), Money::fromCents(50));
    // Entering and leaving without typing keeps the layout; typing gives the box's own.
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral("0,5"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral(",50"));
    typeInto(box, QStringLiteral("0,5"));
    EXPECT_EQ(box->text(), QStringLiteral("0,50"));
    // A plain value written so keeps its four decimals, as shown; edited, it may
    // keep them while the user is in the box, and is held as shown once left.
    box->setValue(Money::fromUnits(124988), MoneyLayout::Plain);
    EXPECT_EQ(box->text(), QStringLiteral("12,4988"));
    EXPECT_EQ(box->value(), Money::fromUnits(124988));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12,498"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral("12,50"));
    EXPECT_EQ(box->value(), Money::fromCents(1250));
}

// A quantity typed keeps its text for the line it goes to ("2,50" is no "2,5"),
// while the box lays its value out; a value the program sets gives its plain text.
TEST_F(MoneyEditTest, AnAmountKeepsTheTextItWasTypedAs)
{
    const struct {
        const char *typed, *shown, *asTyped;
    } cases[] = {{"2,50", "2,50", "2,50"}, {"1,5", "1,50", "1,5"}, {"3", "3,00", "3"}, {"4,", "4,00", "4"}};
    for (const auto &c : cases) {
        typeInto(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(box->asTyped(), QString::fromLatin1(c.asTyped)) << c.typed;
    }
    box->setText(QStringLiteral("2,50"));  // a text put in counts as typed
    EXPECT_EQ(box->asTyped(), QStringLiteral("2,50"));
    box->setValue(Money::fromUnits(25000));
    EXPECT_EQ(box->asTyped(), QStringLiteral("2,5"));
    box->setBlank();
    EXPECT_EQ(box->asTyped(), QString());
}

TEST_F(MoneyEditTest, TextPutByTheProgramIsTakenAsTheValue)
{
    box->setText(QStringLiteral("1234,5"));
    EXPECT_EQ(box->value(), Money::fromCents(123450));
    EXPECT_EQ(box->text(), QStringLiteral("1.234,50"));
    box->setText(QStringLiteral("1.234,56"));
    EXPECT_EQ(box->value(), Money::fromCents(123456));
    box->setText(QString());
    EXPECT_TRUE(box->isBlank());
    EXPECT_EQ(box->value(), Money());
    // Keys that reach the box without the focus are typing too: the text stays as typed.
    ASSERT_FALSE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("1,2,3"));
    EXPECT_EQ(box->value(), Money::fromCents(123));
}

TEST_F(MoneyEditTest, AnAmountBeyondTheBoundIsToldAndNotTaken)
{
    box->setValue(Money::fromCents(500));
    dialogs->answer(Dialogs::Answer::Ok);
    box->setText(QStringLiteral("100.000.000.000,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    EXPECT_EQ(box->value(), Money::fromCents(500));
    EXPECT_EQ(box->text(), QStringLiteral("5,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    box->setValue(Money::max() + Money::fromCents(1));
    EXPECT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(box->value(), Money::fromCents(500));

    // Pasted: the laid-out amount is taken; one beyond the bound is told.
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("1.234,50"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->value(), Money::fromCents(123450));
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("999999999999999"));
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_EQ(box->value(), Money::fromCents(123450));
}

TEST_F(MoneyEditTest, EveryWayInSelectsTheWholeAmount)
{
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason,
                                   Qt::ShortcutFocusReason, Qt::OtherFocusReason}) {
        box->setValue(Money());
        other->setFocus();
        box->setFocus(reason);
        EXPECT_EQ(box->selectedText(), QStringLiteral("0")) << reason;
    }
    // A click that gives the box the focus keeps it selected: typing replaces "0,00".
    other->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QTest::keyClicks(box, QStringLiteral("150"));
    other->setFocus();
    EXPECT_EQ(box->value(), Money::fromCents(15000));
    EXPECT_EQ(box->text(), QStringLiteral("150,00"));
}

TEST(Money, ArithmeticThatWouldWrapIsRefused)
{
    const Money big = Money::fromUnits(std::numeric_limits<std::int64_t>::max() - 5);
    EXPECT_THROW(big + Money::fromUnits(10), MoneyOverflow);
    EXPECT_THROW(-big - Money::fromUnits(20), MoneyOverflow);
    EXPECT_THROW(Money::max() * 1e6, MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(1e20), MoneyOverflow);
    EXPECT_THROW(Money::fromCents(std::numeric_limits<std::int64_t>::max() / 10), MoneyOverflow);
    // Sums near the bound still count exactly.
    Money sum;
    for (int i = 0; i < 1000; ++i) sum += Money::max();
    EXPECT_EQ(sum.format(), QStringLiteral("99.999.999.999.990,00"));
    EXPECT_EQ(Money::max().format(), QStringLiteral("99.999.999.999,99"));
    // A text beyond the bound is no amount.
    EXPECT_EQ(Money::parse(QStringLiteral("99.999.999.999,99")), Money::max());
    EXPECT_FALSE(Money::parse(QStringLiteral("100.000.000.000,00")));
    EXPECT_FALSE(Money::parse(QStringLiteral("999999999999999")));
    EXPECT_THROW(Values::numberFromText(QStringLiteral("999999999999999")), ValueError);
}

} // namespace
