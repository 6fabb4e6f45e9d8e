// A money box shows its amount laid out while it is left and its plain text while
// it is edited; what the form reads and stores is the plain text.
#include "core/EntryBehaviour.h"
#include "core/MoneyBox.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(MoneyBox, ShowsTheAmountLaidOutWhileLeft)
{
    const struct {
        const char *text;
        int decimals;
        const char *shown;
    } cases[] = {
        {"150", 2, "150,00"},          {"1234,5", 2, "1.234,50"},   {"1.234,5", 2, "1.234,50"},
        {"1,23456", 2, "1,23"},        {"0,005", 2, "0,01"},        {"-1500", 2, "-1.500,00"},
        {"0", 2, "0,00"},              {"", 2, ""},                 {"abc", 2, "abc"},
        {",", 2, ","},                 {"1,5", 3, "1,500"},         {"1234567,8", 3, "1.234.567,800"},
        {"99999999999999999999", 2, "99999999999999999999"}, {"-99999999999999999999", 2, "-99999999999999999999"},
    };
    for (const auto &c : cases) {
        QLineEdit box;
        MoneyBox::showFormatted(&box, c.decimals);
        box.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(MoneyBox::shown(&box), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));  // what the form reads
    }
    QLineEdit plain;
    plain.setText(QStringLiteral("150"));
    EXPECT_EQ(MoneyBox::shown(&plain), QStringLiteral("150"));  // a box without the layout
}

// The box as it is drawn on the screen.
QImage drawn(QLineEdit *box)
{
    return box->grab().toImage();
}

TEST(MoneyBox, IsDrawnWithItsLaidOutAmountAndEditedAsTyped)
{
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *reference = new QLineEdit(&window);
    for (QLineEdit *b : {box, other, reference}) layout->addWidget(b);
    box->setAlignment(Qt::AlignRight);
    reference->setAlignment(Qt::AlignRight);
    EntryBehaviour::apply(&window);
    EntryBehaviour::money(box);
    MoneyBox::showFormatted(box);
    box->setText(QStringLiteral("1234,5"));
    reference->setText(QStringLiteral("1.234,50"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QApplication::processEvents();

    // Left: drawn as a box holding "1.234,50" would be.
    EXPECT_EQ(drawn(box), drawn(reference));
    // Entered: the plain amount, to edit; typed keys reach the plain text.
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(MoneyBox::shown(box), QStringLiteral("1234,5"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("99,9"));
    EXPECT_EQ(box->text(), QStringLiteral("99,9"));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(MoneyBox::shown(box), QStringLiteral("99,90"));
    EXPECT_EQ(box->text(), QStringLiteral("99,9"));
}

} // namespace
