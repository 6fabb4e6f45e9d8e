#include "core/EntryBehaviour.h"
#include "core/MoneyEdit.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A form with three boxes in tab order, an amount box and an editable list.
struct Form {
    QDialog dialog;
    QLineEdit *first = new QLineEdit(&dialog);
    QLineEdit *second = new QLineEdit(&dialog);
    MoneyEdit *amount = new MoneyEdit(&dialog);
    QComboBox *list = new QComboBox(&dialog);
    QPlainTextEdit *notes = new QPlainTextEdit(&dialog);

    Form()
    {
        auto *layout = new QVBoxLayout(&dialog);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(amount), static_cast<QWidget *>(list),
                           static_cast<QWidget *>(notes)})
            layout->addWidget(w);
        list->setEditable(true);
        list->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
        list->setEditText(QString());
        EntryBehaviour::apply(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
};

QColor base(QWidget *w) { return w->palette().color(QPalette::Base); }
} // namespace

class EntryBehaviourTest : public AppTest {};

TEST_F(EntryBehaviourTest, EnterMovesOnLikeTabAndIsSwallowed)
{
    Form form;
    form.first->setFocus();
    form.first->setText(QStringLiteral("abc"));
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_TRUE(form.second->hasFocus());
    EXPECT_EQ(form.first->text(), QStringLiteral("abc"));
    // The dialog never saw the Enter, so it is still open.
    EXPECT_TRUE(form.dialog.isVisible());
    QTest::keyClick(form.second, Qt::Key_Enter);
    EXPECT_TRUE(form.amount->hasFocus());
}

TEST_F(EntryBehaviourTest, EnterInAMultiLineBoxStartsANewLine)
{
    Form form;
    form.notes->setFocus();
    QTest::keyClicks(form.notes, QStringLiteral("a"));
    QTest::keyClick(form.notes, Qt::Key_Return);
    QTest::keyClicks(form.notes, QStringLiteral("b"));
    EXPECT_EQ(form.notes->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(form.notes->hasFocus());
}

TEST_F(EntryBehaviourTest, FieldIsLightYellowWhileFocusedAndWhiteAfter)
{
    Form form;
    EXPECT_EQ(base(form.second), QColor(Qt::white));
    form.first->setFocus();
    EXPECT_EQ(base(form.first), QColor(255, 255, 192));
    form.second->setFocus();
    EXPECT_EQ(base(form.first), QColor(Qt::white));
    EXPECT_EQ(base(form.second), QColor(255, 255, 192));
    form.list->setFocus();
    EXPECT_EQ(base(form.list), QColor(255, 255, 192));
}

TEST_F(EntryBehaviourTest, ComboCompletesTypedPrefixAndGivesWayWhenNothingMatches)
{
    Form form;
    form.list->setFocus();
    int activated = -1;
    QObject::connect(form.list, &QComboBox::activated, [&](int i) { activated = i; });

    QTest::keyClick(form.list, Qt::Key_S);
    EXPECT_EQ(form.list->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(form.list->lineEdit()->selectedText(), QStringLiteral("IM"));
    EXPECT_EQ(activated, 0);

    QTest::keyClick(form.list, Qt::Key_X);
    EXPECT_EQ(form.list->currentText(), QStringLiteral("Sx"));

    // Lower case finds the entry in its own spelling.
    form.list->setEditText(QString());
    QTest::keyClicks(form.list, QStringLiteral("n"));
    EXPECT_EQ(form.list->currentText(), QStringLiteral("NÃO"));
    EXPECT_EQ(form.list->lineEdit()->selectedText(), QStringLiteral("ÃO"));
}

TEST_F(EntryBehaviourTest, MoneyBoxTakesDigitsAndOneComma)
{
    Form form;
    form.amount->setFocus();
    QTest::keyClicks(form.amount, QStringLiteral("12a-.5,3"));
    EXPECT_EQ(form.amount->text(), QStringLiteral("12,53"));
    QTest::keyClick(form.amount, Qt::Key_Backspace);
    EXPECT_EQ(form.amount->text(), QStringLiteral("12,5"));
    // A selected comma is about to be replaced: it does not count.
    form.amount->selectAll();
    QTest::keyClicks(form.amount, QStringLiteral(",5"));
    EXPECT_EQ(form.amount->text(), QStringLiteral(",5"));
    EXPECT_EQ(form.amount->value(), Money::fromCents(50));
}

TEST(MoneyKeyFilter, AnswersTheAcceptedKey)
{
    struct Case {
        const char *text;
        int key;
        int expected;
    } cases[] = {
        {"12", 46, 44}, {"12", 44, 44}, {"12,5", 44, 0}, {"1,", 46, 0}, {"", 'a', 0},
        {"", '-', 0},   {"12", 8, 8},   {"12", '7', '7'}, {"", 13, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyKeyFilter(QString::fromUtf8(c.text), c.key), c.expected) << c.text << " key " << c.key;
}

TEST_F(EntryBehaviourTest, EnterAsTabLeavesOtherKeysAlone)
{
    Form form;
    form.first->setFocus();
    EXPECT_EQ(EnterAsTab(form.first, 9), 9);
    EXPECT_EQ(EnterAsTab(form.first, 'a'), 'a');
    EXPECT_TRUE(form.first->hasFocus());
    EXPECT_EQ(EnterAsTab(form.first, 13), 0);
    EXPECT_TRUE(form.second->hasFocus());
}

TEST_F(EntryBehaviourTest, GridStripesEverySecondDataRow)
{
    QTableWidget grid(5, 3);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    StripeGrid(&grid, Entry::stripeColour());
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column) {
            const QBrush brush = grid.item(row, column)->background();
            if (row == 1 || row == 3)
                EXPECT_EQ(brush.color(), QColor(0, 255, 255)) << row;
            else
                EXPECT_EQ(brush.style(), Qt::NoBrush) << row;
        }
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("a"));

    QTableWidget empty(0, 3);
    StripeGrid(&empty);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(ReplaceText, FollowsTheReplacementRules)
{
    struct Case {
        const char *text, *find, *replacement;
        int start, count, compare;
        const char *expected;
    } cases[] = {
        {"D'Avila", "'", "", 1, -1, 0, "DAvila"},
        {"banana", "a", "aa", 1, -1, 0, "baanaanaa"},
        {"banana", "a", "a", 1, -1, 0, "banana"},
        {"banana", "a", "o", 1, 1, 0, "bonana"},
        {"banana", "", "x", 1, -1, 0, "banana"},
        {"banana", "a", "o", 3, -1, 0, "banono"},
        {"BaNAna", "a", "o", 1, -1, 0, "BoNAno"},
        {"BaNAna", "a", "o", 1, -1, 1, "BoNono"},
        {"12.345.678-9", ".", "", 1, -1, 0, "12345678-9"},
        {"1234.56", ".", ",", 1, -1, 0, "1234,56"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceText(QString::fromUtf8(c.text), QString::fromUtf8(c.find), QString::fromUtf8(c.replacement),
                              c.start, c.count, c.compare),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.find << "->" << c.replacement;
}

TEST_F(EntryBehaviourTest, CenterFormPlacesTheWindowInTheMiddle)
{
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.show();
    CenterForm(&dialog);
    const QRect area = dialog.screen()->availableGeometry();
    const QPoint middle = dialog.frameGeometry().center();
    EXPECT_NEAR(middle.x(), area.center().x(), 2);
    EXPECT_NEAR(middle.y(), area.center().y(), 2);
}

TEST_F(EntryBehaviourTest, AFormOpensCentredWhenFirstShownAndKeepsAPlaceTheUserGaveIt)
{
    // The form is built (and the behaviour applied) long before it is shown; one of
    // its controls sizes itself only as it shows (as lists do), which widens the form.
    struct SizedOnShow : QLabel {
        using QLabel::QLabel;
        void showEvent(QShowEvent *event) override
        {
            setMinimumWidth(600);
            QLabel::showEvent(event);
        }
    };
    QWidget form;
    (new QVBoxLayout(&form))->addWidget(new SizedOnShow(QStringLiteral("A"), &form));
    EntryBehaviour::apply(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    ASSERT_GE(form.width(), 600);
    EXPECT_NEAR(form.frameGeometry().center().x(), area.center().x(), 1);
    EXPECT_NEAR(form.frameGeometry().center().y(), area.center().y(), 1);

    form.hide();
    form.move(area.topLeft() + QPoint(10, 20));
    form.show();
    EXPECT_EQ(form.frameGeometry().topLeft(), area.topLeft() + QPoint(10, 20));
}

TEST_F(EntryBehaviourTest, AWindowLargerThanTheScreenIsShrunkToItWithItsTitleBarOnScreen)
{
    QWidget roomy;
    roomy.resize(3000, 2000);
    CenterForm(&roomy);
    roomy.show();
    const QRect area = roomy.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(roomy.frameGeometry()));
    EXPECT_EQ(roomy.frameGeometry().size(), area.size());

    // A window whose controls need more than the screen keeps their size, from the area's top left.
    QWidget crowded;
    crowded.setMinimumSize(area.width() + 200, area.height() + 100);
    CenterForm(&crowded);
    crowded.show();
    EXPECT_EQ(crowded.frameGeometry().topLeft(), area.topLeft());
}

namespace {
TEST_F(EntryBehaviourTest, AFormTakesTheWidthItsFieldsAskForUpToTheScreen)
{
    // Three columns of fields asking for more than two thirds of the screen's width:
    // none of them is squeezed below what it asks for.
    QWidget form;
    auto *row = new QHBoxLayout(&form);
    for (int i = 0; i < 3; ++i) {
        auto *field = new QLineEdit(&form);
        field->setFixedWidth(i == 0 ? 600 : 150);
        row->addWidget(field);
        row->addWidget(new QLineEdit(&form));  // asks for its usual width
    }
    EntryBehaviour::apply(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    ASSERT_GT(form.sizeHint().width(), area.width() * 2 / 3);
    EXPECT_GE(form.width(), form.sizeHint().width());
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) EXPECT_GE(box->width(), box->sizeHint().width()) << box->width();
    EXPECT_NEAR(form.frameGeometry().center().x(), area.center().x(), 1);

    // A form the program sized itself keeps its size.
    QWidget sized;
    (new QHBoxLayout(&sized))->addWidget(new QLineEdit(&sized));
    sized.resize(300, 80);
    EntryBehaviour::apply(&sized);
    sized.show();
    EXPECT_EQ(sized.width(), 300);
}
} // namespace
