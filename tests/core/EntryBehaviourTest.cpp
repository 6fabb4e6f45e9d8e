#include "core/EntryBehaviour.h"
#include "core/MoneyEdit.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A form with two boxes, an amount box, a masked date box, an editable list and
// a multi-line box, in tab order.
struct Form {
    QDialog dialog;
    QLineEdit *first = new QLineEdit(&dialog);
    QLineEdit *second = new QLineEdit(&dialog);
    MoneyEdit *amount = new MoneyEdit(&dialog);
    QLineEdit *date = new QLineEdit(&dialog);
    QComboBox *list = new QComboBox(&dialog);
    QPlainTextEdit *notes = new QPlainTextEdit(&dialog);

    Form()
    {
        auto *layout = new QVBoxLayout(&dialog);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(amount), static_cast<QWidget *>(date),
                           static_cast<QWidget *>(list), static_cast<QWidget *>(notes)})
            layout->addWidget(w);
        date->setInputMask(QStringLiteral("99/99/9999;_"));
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

// The point of the box where a click puts the caret before the character at `position`.
QPoint pointBefore(QLineEdit *box, int position)
{
    box->repaint();  // the box lays its text out as it paints
    const int y = box->height() / 2;
    int first = -1, last = -1;
    for (int x = 1; x < box->width() - 1; ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == position) {
            if (first < 0) first = x;
            last = x;
        }
    return QPoint(first < 0 ? 1 : (first + last) / 2, y);
}

// Entering a box selects its whole text, and the first click into it keeps it so:
// what is typed replaces it. A second click, or any click once the user has typed
// or moved the caret with the keys, places the caret; a double click selects a
// word. A box left shows what was typed.
TEST_F(EntryBehaviourTest, TheFirstClickKeepsTheWholeTextSelectedAndTheSecondPlacesTheCaret)
{
    enum Way { ByTab, ByClick };
    enum Click { None, Single, Double };
    const struct {
        const char *box, *holding;
        Way in;
        const char *keysFirst;  // before the click: keys typed, or "End" pressed
        Click click;            // after entering the box
        int at;                 // where: before the character at this position
        const char *typed, *shows;
    } cases[] = {
        // Untouched: a click after Tab keeps it all selected; so does the click that entered the box.
        {"text", "COMPRA DE PEÇAS", ByTab, "", Single, 7, "FRETE", "FRETE"},
        {"text", "COMPRA DE PEÇAS", ByClick, "", None, 0, "FRETE", "FRETE"},
        {"amount", "0", ByTab, "", Single, 0, "150", "150,00"},
        {"amount", "180", ByTab, "", Single, 1, "189,90", "189,90"},
        {"amount", "180", ByClick, "", None, 0, "189,90", "189,90"},
        {"date", "18122026", ByTab, "", Single, 4, "20122030", "20/12/2030"},
        {"date", "18122026", ByClick, "", None, 0, "20122030", "20/12/2030"},
        {"list", "SIM", ByClick, "", None, 0, "n", "NÃO"},
        {"list", "SIM", ByTab, "", Single, 2, "n", "NÃO"},
        // A second click places the caret: one letter goes in where it fell.
        {"text", "AVENIDA PAULSTA", ByClick, "", Single, 12, "I", "AVENIDA PAULISTA"},
        {"amount", "1234", ByClick, "", Single, 2, "9", "12.934,00"},
        {"date", "18122026", ByClick, "", Single, 4, "1", "18/11/2026"},
        {"list", "SIM", ByClick, "", Single, 3, "n", "SIMn"},
        // A double click selects the word under it.
        {"text", "AVENIDA PAULSTA", ByClick, "", Double, 10, "PAULISTA", "AVENIDA PAULISTA"},
        {"date", "18122026", ByClick, "", Double, 4, "11", "18/11/2026"},
        // Worked on with the keys: the click puts the caret where it falls.
        {"text", "ABCD", ByTab, "End", Single, 0, "X", "XABCD"},
        {"text", "ABCD", ByClick, "Z", Single, 0, "X", "XZ"},
        {"amount", "180", ByTab, "End", Single, 0, "1", "1.180,00"},
        {"date", "18122026", ByTab, "End", Single, 0, "2", "28/12/2026"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.holding + (c.in == ByTab ? " by Tab" : " by a click") + " then " +
                     c.keysFirst + (c.click == Single ? " a click" : c.click == Double ? " a double click" : "") +
                     " before " + std::to_string(c.at));
        Form form;
        const QString name = QLatin1String(c.box);
        // Each box with the box Tab comes from into it.
        QLineEdit *box = name == QLatin1String("text")     ? form.second
                         : name == QLatin1String("amount") ? static_cast<QLineEdit *>(form.amount)
                         : name == QLatin1String("date")   ? form.date
                                                           : form.list->lineEdit();
        QWidget *field = name == QLatin1String("list") ? static_cast<QWidget *>(form.list) : box;
        QWidget *before = box == form.date ? static_cast<QWidget *>(form.amount)
                          : box == form.amount ? static_cast<QWidget *>(form.second)
                          : field == form.list ? static_cast<QWidget *>(form.date)
                                               : form.first;
        box->setText(QString::fromUtf8(c.holding));
        before->setFocus();
        if (c.in == ByTab) QTest::keyClick(before, Qt::Key_Tab);
        else QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
        ASSERT_TRUE(box->hasSelectedText());
        const QString first = QLatin1String(c.keysFirst);
        if (first == QLatin1String("End")) QTest::keyClick(field, Qt::Key_End);
        else QTest::keyClicks(field, first);
        const QPoint at = pointBefore(box, c.at);
        if (c.click == Single) QTest::mouseClick(box, Qt::LeftButton, {}, at);
        if (c.click == Double) QTest::mouseDClick(box, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        if (name == QLatin1String("list")) EXPECT_EQ(box->text(), QString::fromUtf8(c.shows));
        before->setFocus();
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shows));
    }
}

// Esc does nothing on a form: what was typed stays. A form that gives Esc a role
// keeps it, and a dialog that is no form closes on it as usual.
TEST_F(EntryBehaviourTest, EscDoesNothingOnAFormUnlessTheFormGivesItARole)
{
    Form form;
    form.first->setFocus();
    QTest::keyClicks(form.first, QStringLiteral("abc"));
    QTest::keyClick(form.first, Qt::Key_Escape);
    EXPECT_TRUE(form.dialog.isVisible());
    EXPECT_EQ(form.first->text(), QStringLiteral("abc"));

    Form closing;
    EntryBehaviour::keepEscape(&closing.dialog);
    closing.first->setFocus();
    QTest::keyClick(closing.first, Qt::Key_Escape);
    EXPECT_FALSE(closing.dialog.isVisible());

    QDialog plain;
    auto *box = new QLineEdit(&plain);
    plain.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(plain.isVisible());
}

// A part of the text chosen by dragging over it is what the typing replaces.
TEST_F(EntryBehaviourTest, ADragChoosesThePartOfTheTextThatTypingReplaces)
{
    Form form;
    QLineEdit *text = form.second;
    text->setText(QStringLiteral("ABCDEF"));
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Tab);
    QApplication::processEvents();
    const auto xOf = [&](int position) {
        text->setCursorPosition(position);
        return text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int y = text->height() / 2;
    const QPoint from(xOf(1), y), to(xOf(4), y);
    text->selectAll();
    QTest::mousePress(text, Qt::LeftButton, {}, from);
    QTest::mouseMove(text, to);
    QTest::mouseRelease(text, Qt::LeftButton, {}, to);
    ASSERT_EQ(text->selectedText(), QStringLiteral("BCD"));
    QTest::keyClicks(text, QStringLiteral("X"));
    EXPECT_EQ(text->text(), QStringLiteral("AXEF"));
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
                EXPECT_EQ(brush.color(), Entry::stripeColour()) << row;
            else
                EXPECT_EQ(brush.style(), Qt::NoBrush) << row;
        }
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("a"));

    QTableWidget empty(0, 3);
    StripeGrid(&empty);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST_F(EntryBehaviourTest, AMaskedBoxSqueezedByItsRowStillShowsItsWholeValue)
{
    const struct {
        const char *mask, *value, *shown;
    } cases[] = {
        {"99/99/9999", "31122025", "31/12/2025"},
        {"999.999.999-99; ", "12345678909", "123.456.789-09"},
        {"99999999/9999-99; ", "11222333000181", "11222333/0001-81"},
        {"99/99/9999;_", "01012026", "01/01/2026"},
        {">AAA-9999", "abc1234", "ABC-1234"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        // A row that gives the box far less than it needs.
        QDialog dialog;
        auto *row = new QHBoxLayout(&dialog);
        auto *caption = new QLabel(QStringLiteral("A LONG CAPTION THAT TAKES THE ROOM"), &dialog);
        auto *box = new QLineEdit(&dialog);
        box->setInputMask(QLatin1String(c.mask));
        row->addWidget(caption);
        row->addWidget(box);
        EntryBehaviour::apply(&dialog);
        dialog.resize(50, 40);
        dialog.show();
        QApplication::processEvents();
        box->setText(QLatin1String(c.value));
        ASSERT_EQ(box->displayText(), QLatin1String(c.shown));
        // The caret at the end stands as far from the start as the text is wide:
        // the box did not scroll the beginning of the value out of sight.
        // (The box scrolls its text as it paints.)
        box->setCursorPosition(0);
        box->repaint();
        const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        box->end(false);
        box->repaint();
        const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_GE(end - start, box->fontMetrics().horizontalAdvance(box->displayText()) - 1) << box->width() << " px wide";
    }
}

TEST_F(EntryBehaviourTest, StripesAreALightTintThatNoOneTakesForASelectedRow)
{
    // A striped row must read as a plain row: light, nearly without colour, and
    // far from the colour a selected row takes.
    const QColor stripe = Entry::stripeColour();
    EXPECT_GE(stripe.lightness(), 230);
    EXPECT_LE(stripe.hslSaturation(), 40);
    const QColor selected = QTableWidget().palette().color(QPalette::Highlight);
    const int distance = qAbs(stripe.red() - selected.red()) + qAbs(stripe.green() - selected.green()) +
                         qAbs(stripe.blue() - selected.blue());
    EXPECT_GE(distance, 150);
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
