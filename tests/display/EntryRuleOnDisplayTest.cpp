// The entry rule as a user meets it on a real display, in every one-line box and
// editable list: the box entered (by Tab, or by the click that gives it the
// focus) has its whole text selected and the first click keeps it so, so typing
// replaces it; a second click places the caret where it lands, and a double click
// selects a word. So one letter is corrected with a click, a click and the letter,
// and the rest of the text stays.
#include "display/DisplayScreensTest.h"
#include "display/Hands.h"

#include "core/MoneyEdit.h"
#include "customers/NAS.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

class EntryRuleOnDisplayTest : public DisplayScreensTest {
public:
    // The text box of a screen's one-line box or editable list, reachable.
    QLineEdit *boxOf(QWidget *screen, const QString &name)
    {
        QWidget *field = screen->findChild<QWidget *>(name);
        if (!field || !bringIntoView(field)) return nullptr;
        if (auto *combo = qobject_cast<QComboBox *>(field)) return combo->isEditable() ? combo->lineEdit() : nullptr;
        return qobject_cast<QLineEdit *>(field);
    }

    // A field Tab stops at; one that keeps Tab for itself (a multi-line box).
    static bool takesTab(const QWidget *w)
    {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr;
    }
    static bool keepsTab(const QWidget *w)
    {
        if (auto *text = qobject_cast<const QPlainTextEdit *>(w)) return !text->tabChangesFocus();
        if (auto *text = qobject_cast<const QTextEdit *>(w)) return !text->tabChangesFocus();
        return false;
    }
    // The field Tab goes to `field` from (forward), or Shift+Tab (backward): the one
    // before or after it in the tab order, in its window; nullptr when there is none.
    static QWidget *neighbourOf(QWidget *field, bool forward)
    {
        QWidget *w = forward ? field->previousInFocusChain() : field->nextInFocusChain();
        while (w != field && !takesTab(w)) w = forward ? w->previousInFocusChain() : w->nextInFocusChain();
        if (w == field || w->window() != field->window() || (forward && keepsTab(w))) return nullptr;
        return w;
    }

    // Takes the focus out of the box to another field of its window, as the program
    // would; false when the box keeps it.
    static bool leave(QLineEdit *box)
    {
        QWidget *field = Hands::fieldOf(box);
        if (!field->hasFocus()) return true;
        QWidget *other = neighbourOf(field, true);
        if (!other) other = neighbourOf(field, false);
        if (!other) return false;
        other->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return !field->hasFocus();
    }

    // Enters the box with Tab from the field beside it. Where a screen moves the focus
    // elsewhere as that field is left (a code box that sends it to the quantity), the
    // box is entered as the program's own Tab enters it.
    static bool enterByTab(QLineEdit *box, bool *byKey = nullptr)
    {
        QWidget *field = Hands::fieldOf(box);
        if (byKey) *byKey = false;
        // From the field before it with Tab, else from the one after it with Shift+Tab.
        for (bool forward : {true, false}) {
            QWidget *from = neighbourOf(field, forward);
            if (!from) continue;
            from->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            if (!from->hasFocus()) continue;
            Hands::press(forward ? QStringLiteral("Tab") : QStringLiteral("shift+Tab"), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            if (field->hasFocus()) {
                if (byKey) *byKey = true;
                return true;
            }
        }
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return field->hasFocus();
    }

    // Types `keys` into the box, then presses `then`, and waits until the box shows `expected`.
    static bool keysUntil(QLineEdit *box, const QString &keys, const QStringList &then, const QString &expected)
    {
        RealDisplay::type(keys, then);
        return Hands::until([&] { return box->text() == expected; });
    }

    // A point of the box before the character at `position` (a failed test when there is none).
    static QPoint before(QLineEdit *box, int position)
    {
        const std::optional<QPoint> point = Hands::pointBefore(box, position);
        EXPECT_TRUE(point.has_value()) << "no point of " << box->objectName().toStdString() << " before " << position;
        return point.value_or(QPoint(2, box->height() / 2));
    }

    // A point of the box to the right of its text (or at its right end), apart from its first characters.
    static QPoint rightPart(const QLineEdit *box) { return QPoint(box->width() * 3 / 4, box->height() / 2); }
};

TEST_F(EntryRuleOnDisplayTest, OneLetterOfAnAddressIsCorrectedAndAWholeAddressReplaced)
{
    QWidget *customers = active(Screens::open(QStringLiteral("Cadastro")));
    ASSERT_NE(customers, nullptr);
    QLineEdit *address = boxOf(customers, QStringLiteral("A9"));  // 1º ENDEREÇO
    ASSERT_NE(address, nullptr);
    const QString typo = QStringLiteral("Avenida Paulsta, 900");
    const QString right = QStringLiteral("Avenida Paulista, 900");
    const int inWord = 10;     // between "Pa" and "ulsta"
    const int missing = 12;    // between "Paul" and "sta"

    {
        SCOPED_TRACE("the click that enters the box, a second click, the letter");
        ASSERT_TRUE(leave(address));
        address->setText(typo);
        ASSERT_TRUE(Hands::click(address, before(address, 2)));
        EXPECT_TRUE(Hands::allSelected(address)) << address->selectedText().toStdString();
        ASSERT_TRUE(Hands::click(address, before(address, missing)));
        EXPECT_FALSE(address->hasSelectedText()) << address->selectedText().toStdString();
        EXPECT_EQ(address->cursorPosition(), missing);
        EXPECT_TRUE(Hands::typeUntil(address, QStringLiteral("i"), right)) << address->text().toStdString();
    }
    {
        SCOPED_TRACE("entered by Tab, a first click, a whole address typed");
        ASSERT_TRUE(leave(address));
        address->setText(typo);
        ASSERT_TRUE(enterByTab(address));
        ASSERT_TRUE(Hands::until([address] { return Hands::allSelected(address); }));
        ASSERT_TRUE(Hands::click(address, before(address, missing)));
        EXPECT_TRUE(Hands::allSelected(address)) << address->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(address, QStringLiteral("Rua Augusta 5"), QStringLiteral("Rua Augusta 5")))
            << address->text().toStdString();
        // Once typed into, a click places the caret.
        ASSERT_TRUE(Hands::click(address, before(address, 8)));
        EXPECT_FALSE(address->hasSelectedText());
        EXPECT_EQ(address->cursorPosition(), 8);
    }
    {
        SCOPED_TRACE("the click that enters the box, then a double click on a word");
        ASSERT_TRUE(leave(address));
        address->setText(typo);
        ASSERT_TRUE(Hands::click(address, before(address, 2)));
        ASSERT_TRUE(Hands::click(address, before(address, inWord), 2));
        EXPECT_EQ(address->selectedText(), QStringLiteral("Paulsta"));
        EXPECT_TRUE(Hands::typeUntil(address, QStringLiteral("Paulista"), right)) << address->text().toStdString();
    }
    {
        SCOPED_TRACE("a double click that enters the box");
        ASSERT_TRUE(leave(address));
        address->setText(typo);
        ASSERT_TRUE(Hands::click(address, before(address, inWord), 2));
        EXPECT_EQ(address->selectedText(), QStringLiteral("Paulsta"));
    }
}

TEST_F(EntryRuleOnDisplayTest, AnAmountIsReplacedWhenTypedOverAndCorrectedDigitByDigit)
{
    QWidget *cash = active(Screens::open(QStringLiteral("CAIXA")));
    ASSERT_NE(cash, nullptr);
    auto *amount = qobject_cast<MoneyEdit *>(boxOf(cash, QStringLiteral("A5")));
    ASSERT_NE(amount, nullptr);
    const Money held = Money::fromCents(123450);

    {
        SCOPED_TRACE("the click that enters the box, a second click after \"123\", BackSpace and a digit");
        ASSERT_TRUE(leave(amount));
        amount->setValue(held);
        ASSERT_TRUE(Hands::click(amount, rightPart(amount)));
        ASSERT_EQ(amount->text(), QStringLiteral("1234,5"));
        EXPECT_TRUE(Hands::allSelected(amount)) << amount->selectedText().toStdString();
        ASSERT_TRUE(Hands::click(amount, before(amount, 3)));
        EXPECT_FALSE(amount->hasSelectedText());
        EXPECT_EQ(amount->cursorPosition(), 3);
        EXPECT_TRUE(keysUntil(amount, QString(), {QStringLiteral("BackSpace")}, QStringLiteral("124,5")));
        EXPECT_TRUE(Hands::typeUntil(amount, QStringLiteral("8"), QStringLiteral("1284,5")));
        ASSERT_TRUE(leave(amount));
        EXPECT_EQ(amount->value(), Money::fromCents(128450));
        QString detail;
        EXPECT_TRUE(RealDisplay::shows(amount, QStringLiteral("1.284,50"), &detail)) << detail.toStdString();
    }
    {
        SCOPED_TRACE("entered by Tab, a first click, an amount typed");
        ASSERT_TRUE(leave(amount));
        amount->setValue(held);
        ASSERT_TRUE(enterByTab(amount));
        ASSERT_TRUE(Hands::until([amount] { return Hands::allSelected(amount); }));
        ASSERT_TRUE(Hands::click(amount, before(amount, 2)));
        EXPECT_TRUE(Hands::allSelected(amount)) << amount->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(amount, QStringLiteral("150"), QStringLiteral("150")));
        ASSERT_TRUE(leave(amount));
        EXPECT_EQ(amount->value(), Money::fromCents(15000));
    }
    {
        SCOPED_TRACE("the click that enters the box, a double click, a digit");
        ASSERT_TRUE(leave(amount));
        amount->setValue(held);
        ASSERT_TRUE(Hands::click(amount, rightPart(amount)));
        ASSERT_TRUE(Hands::click(amount, before(amount, 2), 2));
        // The word under the click is selected, and what is typed takes its place only.
        const QString text = amount->text();
        const int start = amount->selectionStart();
        const int length = int(amount->selectedText().size());
        ASSERT_GT(length, 0);
        EXPECT_LE(start, 1);
        EXPECT_GE(start + length, 2);
        const QString expected = text.left(start) + QStringLiteral("9") + text.mid(start + length);
        EXPECT_TRUE(Hands::typeUntil(amount, QStringLiteral("9"), expected)) << amount->text().toStdString();
    }
}

TEST_F(EntryRuleOnDisplayTest, ADateIsReplacedWhenTypedOverAndCorrectedDigitByDigit)
{
    QWidget *cash = active(Screens::open(QStringLiteral("CAIXA")));
    ASSERT_NE(cash, nullptr);
    QLineEdit *date = boxOf(cash, QStringLiteral("A1"));
    ASSERT_NE(date, nullptr);
    const QString held = QStringLiteral("15/03/2025");

    {
        SCOPED_TRACE("the click that enters the box, a second click before the month's 3, a digit");
        ASSERT_TRUE(leave(date));
        date->setText(held);
        ASSERT_TRUE(Hands::click(date, rightPart(date)));
        EXPECT_TRUE(Hands::allSelected(date)) << date->selectedText().toStdString();
        ASSERT_TRUE(Hands::click(date, before(date, 4)));
        EXPECT_FALSE(date->hasSelectedText());
        EXPECT_EQ(date->cursorPosition(), 4);
        EXPECT_TRUE(Hands::typeUntil(date, QStringLiteral("4"), QStringLiteral("15/04/2025")));
    }
    {
        SCOPED_TRACE("the click that enters the box, a double click on the month, the month typed");
        ASSERT_TRUE(leave(date));
        date->setText(held);
        ASSERT_TRUE(Hands::click(date, rightPart(date)));
        ASSERT_TRUE(Hands::click(date, before(date, 4), 2));
        // The month, with the separator after it as a box selects a word.
        EXPECT_TRUE(date->selectedText().startsWith(QStringLiteral("03"))) << date->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(date, QStringLiteral("06"), QStringLiteral("15/06/2025")));
    }
    {
        SCOPED_TRACE("entered by Tab, a first click, a date typed");
        ASSERT_TRUE(leave(date));
        date->setText(held);
        ASSERT_TRUE(enterByTab(date));
        ASSERT_TRUE(Hands::until([date] { return Hands::allSelected(date); }));
        ASSERT_TRUE(Hands::click(date, before(date, 4)));
        EXPECT_TRUE(Hands::allSelected(date)) << date->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(date, QStringLiteral("20122030"), QStringLiteral("20/12/2030")));
    }
}

TEST_F(EntryRuleOnDisplayTest, AnEditableListTakesTheEntryRuleAndKeepsCompletingFromItsEntries)
{
    QWidget *cash = active(Screens::open(QStringLiteral("CAIXA")));
    ASSERT_NE(cash, nullptr);
    QLineEdit *operation = boxOf(cash, QStringLiteral("A2"));  // OPERAÇÃO
    ASSERT_NE(operation, nullptr);
    auto *list = qobject_cast<QComboBox *>(Hands::fieldOf(operation));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->findText(QStringLiteral("Crédito")), 0);
    const QString debit = QStringLiteral("Débito");

    {
        SCOPED_TRACE("the click that enters the list, a letter");
        ASSERT_TRUE(leave(operation));
        list->setEditText(debit);
        ASSERT_TRUE(Hands::click(operation, before(operation, 4)));
        EXPECT_TRUE(Hands::allSelected(operation)) << operation->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(operation, QStringLiteral("C"), QStringLiteral("Crédito")));
    }
    {
        SCOPED_TRACE("entered by Tab, a first click, a letter");
        ASSERT_TRUE(leave(operation));
        list->setEditText(debit);
        ASSERT_TRUE(enterByTab(operation));
        ASSERT_TRUE(Hands::until([operation] { return Hands::allSelected(operation); }));
        ASSERT_TRUE(Hands::click(operation, before(operation, 4)));
        EXPECT_TRUE(Hands::allSelected(operation)) << operation->selectedText().toStdString();
        EXPECT_TRUE(Hands::typeUntil(operation, QStringLiteral("C"), QStringLiteral("Crédito")));
    }
    {
        SCOPED_TRACE("the click that enters the list, a second click, a letter");
        ASSERT_TRUE(leave(operation));
        list->setEditText(debit);
        ASSERT_TRUE(Hands::click(operation, rightPart(operation)));
        ASSERT_TRUE(Hands::click(operation, before(operation, 3)));
        EXPECT_FALSE(operation->hasSelectedText());
        EXPECT_EQ(operation->cursorPosition(), 3);
        // No entry begins with "DébX": the letter goes in where the click put the caret.
        EXPECT_TRUE(Hands::typeUntil(operation, QStringLiteral("X"), QStringLiteral("DébXito")));
    }
    {
        SCOPED_TRACE("the click that enters the list, a double click, a letter");
        ASSERT_TRUE(leave(operation));
        list->setEditText(debit);
        ASSERT_TRUE(Hands::click(operation, rightPart(operation)));
        ASSERT_TRUE(Hands::click(operation, before(operation, 3), 2));
        EXPECT_EQ(operation->selectedText(), debit);
        EXPECT_TRUE(Hands::typeUntil(operation, QStringLiteral("C"), QStringLiteral("Crédito")));
    }

    // A yes/no list of the payment forms: a click and one letter choose the other answer.
    QWidget *paymentForms = active(Screens::open(QStringLiteral("VENDAPG")));
    ASSERT_NE(paymentForms, nullptr);
    QLineEdit *toCash = boxOf(paymentForms, QStringLiteral("K8"));  // Lançar o total no caixa?
    ASSERT_NE(toCash, nullptr);
    ASSERT_TRUE(leave(toCash));
    ASSERT_EQ(toCash->text(), QStringLiteral("SIM"));
    ASSERT_TRUE(Hands::click(toCash, rightPart(toCash)));
    EXPECT_TRUE(Hands::typeUntil(toCash, QStringLiteral("N"), QStringLiteral("NÃO"))) << toCash->text().toStdString();
}

TEST_F(EntryRuleOnDisplayTest, TheBirthdayMonthTypedAfterAClickReplacesTheMonthShown)
{
    NAS labels;
    ASSERT_TRUE(Hands::activate(&labels));
    // The month box has the focus as the window opens, its "01" selected.
    ASSERT_TRUE(Hands::until([&] { return labels.MES->hasFocus() && Hands::allSelected(labels.MES); }));
    ASSERT_TRUE(Hands::click(labels.MES, rightPart(labels.MES)));
    EXPECT_TRUE(Hands::allSelected(labels.MES));
    EXPECT_TRUE(Hands::typeUntil(labels.MES, QStringLiteral("12"), QStringLiteral("12"))) << labels.MES->text().toStdString();
}

// What a plain box with the same mask, length and validator holds after `typed` is
// typed at `position` of `text`: where the user's letter goes without any rule. An
// editable list completes the text before the caret and the letter from its
// entries, when one begins with them.
QString typedAt(QLineEdit *box, const QString &text, int position, const QString &typed)
{
    if (auto *list = qobject_cast<QComboBox *>(box->parentWidget());
        list && list->lineEdit() == box && !list->property("entryTypedAsIs").toBool()) {
        const int found = list->findText(text.left(position) + typed, Qt::MatchStartsWith);
        if (found >= 0) return list->itemText(found);
    }
    QLineEdit plain;
    plain.setInputMask(box->inputMask());
    plain.setMaxLength(box->maxLength());
    plain.setValidator(box->validator());
    plain.setText(text);
    plain.setCursorPosition(position);
    QTest::keyClicks(&plain, typed);
    return plain.text();
}

// A text of the box's mask, each place filled from `digits` (a digit place) or
// `letters` (a letter place), in turn; `plain` when the box has no mask.
QString filled(const QLineEdit *box, const QString &digits, const QString &letters, const QString &plain)
{
    if (box->inputMask().isEmpty()) return plain.left(box->maxLength());
    const QString places = box->inputMask().section(QLatin1Char(';'), 0, 0);
    QString out;
    int d = 0, l = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QChar c = places.at(i);
        if (c == QLatin1Char('\\') && i + 1 < places.size()) out += places.at(++i);
        else if (QStringLiteral("90Dd#HhBb").contains(c)) out += digits.at(d++ % digits.size());
        else if (QStringLiteral("AaNnXx").contains(c)) out += letters.at(l++ % letters.size());
        else if (!QStringLiteral("<>!{}[]").contains(c)) out += c;
    }
    return out;
}

// The text a box takes for the sweep: what it holds (`held`) and what is typed over
// it (`typed`), each a valid value of its kind (a date, a CPF, a CNPJ) so that
// leaving the box raises no question.
struct Texts {
    QString held, typed;
};
Texts textsFor(const QLineEdit *box)
{
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    int digitPlaces = 0;
    for (QChar c : mask) digitPlaces += QStringLiteral("90Dd#HhBb").contains(c) ? 1 : 0;
    const bool date = mask.count(QLatin1Char('/')) == 2 && digitPlaces == 8;
    if (date) return {filled(box, QStringLiteral("15032025"), {}, {}), QStringLiteral("20122030")};
    if (digitPlaces == 11) return {filled(box, QStringLiteral("12345678909"), {}, {}), QStringLiteral("52998224725")};
    if (digitPlaces == 14) return {filled(box, QStringLiteral("11222333000181"), {}, {}), QStringLiteral("11444777000161")};
    if (!mask.isEmpty()) {
        const QString typed = filled(box, QStringLiteral("47"), QStringLiteral("QZ"), {});
        QString keys;
        for (QChar c : typed)
            if (c.isLetterOrNumber()) keys += c;
        return {filled(box, QStringLiteral("1234567890"), QStringLiteral("ABCDEFGH"), {}), keys};
    }
    return {QStringLiteral("1234").left(box->maxLength()), QStringLiteral("47").left(box->maxLength())};
}

// The letters and digits of a text, in order (a masked box's separators and blanks left out).
QString alphanumeric(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isLetterOrNumber()) out += c;
    return out;
}

// Boxes where every typed character goes to the end of the text in small letters,
// whatever is selected: an e-mail address is kept in lower case so.
bool appendsTyping(const QString &screen, const QString &box)
{
    return screen == QLatin1String("CADEMPE") && box == QLatin1String("A15");
}

// How far the sweep got: the boxes checked at each step.
struct Tally {
    int boxes = 0, byTabKey = 0, byProgram = 0, byClick = 0, secondClick = 0, keptFromClicks = 0;
};

// One box of a screen through the three steps of the rule.
void sweepBox(QWidget *screen, QLineEdit *box, Tally &tally)
{
    QWidget *field = Hands::fieldOf(box);
    const Texts texts = textsFor(box);
    if (texts.typed.isEmpty()) return;
    ++tally.boxes;
    const QPointer<QLineEdit> alive(box);
    const auto holdsTyped = [&] {
        if (!alive) return false;
        return box->inputMask().isEmpty() ? box->text() == texts.typed : alphanumeric(box->text()) == alphanumeric(texts.typed);
    };
    const auto ready = [&] { return alive && screen->isVisible() && EntryRuleOnDisplayTest::leave(box) && Hands::activate(screen); };

    // Entered by Tab, typed over.
    if (!ready()) {
        ADD_FAILURE() << "the box keeps the focus";
        return;
    }
    box->setText(texts.held);
    const QString held = box->text();
    if (field->focusPolicy() & Qt::TabFocus) {
        bool byKey = false;
        if (!EntryRuleOnDisplayTest::enterByTab(box, &byKey)) {
            ADD_FAILURE() << "the box does not take the focus";
            return;
        }
        ++(byKey ? tally.byTabKey : tally.byProgram);
        RealDisplay::type(texts.typed);
        EXPECT_TRUE(Hands::until(holdsTyped))
            << "entered by Tab, held \"" << held.toStdString() << "\", typed " << texts.typed.toStdString() << ", holds \""
            << (alive ? box->text().toStdString() : std::string()) << "\"";
    }

    // Entered by a click, typed over.
    // Leaving the box closed the screen or sent the focus back (a code not found),
    // or the screen's own flow took the focus elsewhere on the click (leaving the
    // counter sale's code box goes to the quantity): the click steps do not apply.
    if (!ready()) {
        ++tally.keptFromClicks;
        return;
    }
    box->setText(texts.held);
    EXPECT_TRUE(Hands::click(box, EntryRuleOnDisplayTest::rightPart(box))) << "the click never reached the box";
    if (!alive || !box->hasFocus()) {
        ++tally.keptFromClicks;
        return;
    }
    ++tally.byClick;
    RealDisplay::type(texts.typed);
    EXPECT_TRUE(Hands::until(holdsTyped))
        << "entered by a click, held \"" << held.toStdString() << "\", typed " << texts.typed.toStdString() << ", holds \""
        << (alive ? box->text().toStdString() : std::string()) << "\"";

    // A click into it, a second click, one letter: the letter goes where the second click fell.
    if (!ready()) return;
    box->setText(texts.held);
    const QString before = box->text();
    const int position = box->inputMask().isEmpty() ? 1 : int(before.indexOf(QRegularExpression(QStringLiteral("[0-9A-Za-z]")), 1));
    // The first click lands apart from the one before and from the second.
    const QPoint middle(box->width() / 2, box->height() / 2);
    if (position < 1 || !Hands::click(box, middle) || !alive || !box->hasFocus()) return;
    const std::optional<QPoint> at = Hands::pointBefore(box, position);
    if (!at) return;
    ++tally.secondClick;
    EXPECT_TRUE(Hands::click(box, *at)) << "the second click never reached the box";
    if (!alive) return;
    EXPECT_FALSE(box->hasSelectedText()) << "a second click keeps \"" << box->selectedText().toStdString() << "\" selected";
    EXPECT_EQ(box->cursorPosition(), position);
    const QString letter = box->inputMask().isEmpty() || before.at(position).isDigit() ? QStringLiteral("5") : QStringLiteral("K");
    const QString expected = typedAt(box, box->text(), box->cursorPosition(), letter);
    RealDisplay::type(letter);
    EXPECT_TRUE(Hands::until([&] { return alive && box->text() == expected; }))
        << "held \"" << before.toStdString() << "\", expected \"" << expected.toStdString() << "\", holds \""
        << (alive ? box->text().toStdString() : std::string()) << "\"";
    // Left with the text it held, which the screen takes without a question.
    if (alive) {
        box->setText(texts.held);
        EntryRuleOnDisplayTest::leave(box);
    }
}

// Every one-line box and editable list of every registered screen: entered by Tab
// and by a click, typed over, it holds what was typed; a click into it, a second
// click and one letter put the letter where the second click fell.
// TOLVANE_DISPLAY_SCREENS (names separated by commas) limits the run to those screens.
TEST_F(EntryRuleOnDisplayTest, EveryBoxAndEditableListOfEveryScreenFollowsTheEntryRule)
{
    const Hands::Answering answering;
    Tally tally;
    for (const QString &name : Hands::screenNames()) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = Screens::open(name);
        ASSERT_NE(screen, nullptr);
        if (!screen->isVisible() || !Hands::activate(screen)) continue;
        for (const QPointer<QLineEdit> &box : Hands::typingBoxes(screen)) {
            if (!box || !screen->isVisible()) continue;
            QWidget *field = Hands::fieldOf(box);
            // A box the user can neither click nor type into (placed outside the window) is none of these.
            if (box->isReadOnly() || !(field->focusPolicy() & Qt::ClickFocus) || appendsTyping(name, field->objectName()) ||
                !bringIntoView(field) || !Hands::activate(screen) || field->visibleRegion().isEmpty())
                continue;
            SCOPED_TRACE(field->objectName().toStdString());
            sweepBox(screen, box, tally);
        }
        screen->hide();
        QApplication::processEvents();
    }
    qInfo("entry rule: %d boxes; entered by the Tab key %d, by the program's Tab %d, by a click %d (the screen's flow "
          "took the focus elsewhere from %d); second click %d",
          tally.boxes, tally.byTabKey, tally.byProgram, tally.byClick, tally.keptFromClicks, tally.secondClick);
    EXPECT_GT(tally.boxes, 0);
    EXPECT_GT(tally.byTabKey, 10 * tally.byProgram);
    EXPECT_GT(tally.byClick, 10 * tally.keptFromClicks);
}

} // namespace
