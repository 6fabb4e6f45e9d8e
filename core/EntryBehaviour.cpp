#include "core/EntryBehaviour.h"

#include "core/FieldWidths.h"
#include "core/Grids.h"
#include "core/Texts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>

namespace Entry {
QColor fromWindowsColour(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
QColor focusColour() { return fromWindowsColour(0xC0FFFF); }
QColor normalColour() { return QColor(Qt::white); }
QColor stripeColour() { return fromWindowsColour(0xF2F2F2); }
bool keyOfAList(const QObject *watched)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return QApplication::activePopupWidget() || (widget && widget->window()->windowType() == Qt::Popup);
}
} // namespace Entry

namespace {
const char *const kInstalled = "entryBehaviour";
const char *const kKeepEnter = "entryKeepEnter";
const char *const kTypedAsIs = "entryTypedAsIs";
const char *const kEntry = "entryState";          // how far the user has gone in a box (Entered)
const char *const kPending = "entrySelectPending"; // the whole text is to be selected once the box has taken the focus
const char *const kWatched = "entryWatched";      // the box's edits are followed
const char *const kPressedAt = "entryPressedAt";  // where the left button went down in it
const char *const kIgnoreEscape = "entryIgnoreEscape";
const char *const kKeepEscape = "entryKeepEscape";

// Where the user stands in a one-line box since the focus came into it: not in
// it; in it with the text as it came, all of it selected (the first click keeps
// it so, and what is typed replaces it); clicked once with the text still as it
// came (the next click places the caret); or editing it (a click places the caret).
enum class Entered { Not, Untouched, Clicked, Editing };

Entered enteredState(const QLineEdit *box) { return Entered(box->property(kEntry).toInt()); }
void setEntered(QLineEdit *box, Entered state) { box->setProperty(kEntry, int(state)); }
bool selectPending(const QLineEdit *box) { return box->property(kPending).toBool(); }
void setSelectPending(QLineEdit *box, bool pending) { box->setProperty(kPending, pending ? QVariant(true) : QVariant()); }

// The focus leaves or comes back for a moment while a menu, a list or another
// window is in front: the entry goes on as it was.
bool passingFocus(const QFocusEvent *event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

// Whether a key moves the caret of a box (or the end of its selection).
bool movesCaret(const QKeyEvent *key)
{
    const int k = key->key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End;
}

// The one-line box an event of `watched` concerns under the entry rule: the box
// itself, or the text box of an editable drop-down list (the list takes the focus
// and the keys, its text box the clicks). Spin boxes keep their own behaviour.
QLineEdit *ruledBox(QObject *watched)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        const QWidget *parent = box->parentWidget();
        return parent && qobject_cast<const QAbstractSpinBox *>(parent) ? nullptr : box;
    }
    if (auto *combo = qobject_cast<QComboBox *>(watched)) return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

// Selects the whole text of a box entered, unless the user has begun on it.
void selectWhenPending(QLineEdit *box)
{
    if (!selectPending(box)) return;
    setSelectPending(box, false);
    if (box->hasFocus() && enteredState(box) == Entered::Untouched) box->selectAll();
}

// A box entered: its whole text is selected. A click selects it when the button
// is let go (the press puts the caret first); any other way in selects it once
// the box has taken the focus (a masked box puts its caret on the first place as
// it takes it), and at the latest before the first key reaches it.
void entered(QLineEdit *box, const QFocusEvent *event)
{
    if (passingFocus(event) && enteredState(box) != Entered::Not) return;
    if (!box->property(kWatched).toBool()) {
        box->setProperty(kWatched, true);
        // What the user types (or pastes, or takes away) is an edit; the program's
        // own texts are not.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] {
            const Entered state = enteredState(box);
            if (state == Entered::Untouched || state == Entered::Clicked) setEntered(box, Entered::Editing);
        });
    }
    setEntered(box, Entered::Untouched);
    if (box->isReadOnly()) return;
    setSelectPending(box, true);
    QMetaObject::invokeMethod(box, [box] { selectWhenPending(box); }, Qt::QueuedConnection);
}

void left(QLineEdit *box, const QFocusEvent *event)
{
    if (passingFocus(event)) return;
    setEntered(box, Entered::Not);
    setSelectPending(box, false);
}

void pressed(QLineEdit *box, const QMouseEvent *press)
{
    if (press->button() != Qt::LeftButton) return;
    // The click takes the place of the selection on entering: it comes at its release.
    setSelectPending(box, false);
    box->setProperty(kPressedAt, press->position().toPoint());
    // A second click into the untouched text works on it: the caret goes where it falls.
    if (enteredState(box) == Entered::Clicked) setEntered(box, Entered::Editing);
}

// After a click into a box: the whole text selected by the first click into the
// untouched text, otherwise the caret where the click put it (at the start of an
// empty masked box).
void released(QLineEdit *box, const QMouseEvent *release)
{
    if (box->isReadOnly() || release->button() != Qt::LeftButton) return;
    if (enteredState(box) == Entered::Untouched) {
        // A drag chose a part of the text to work on; a click keeps it all selected.
        const QPoint pressed = box->property(kPressedAt).toPoint();
        const bool dragged = (release->position().toPoint() - pressed).manhattanLength() >= QApplication::startDragDistance();
        if (dragged && box->hasSelectedText()) {
            setEntered(box, Entered::Editing);
        } else {
            box->selectAll();
            setEntered(box, Entered::Clicked);
        }
        return;
    }
    // An empty masked box ("__/__/____") takes the typing from its first place,
    // wherever the click put the caret.
    if (!box->inputMask().isEmpty() && !box->hasSelectedText()) {
        const QString typed = box->text();
        if (std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetterOrNumber(); })) box->setCursorPosition(0);
    }
}

// Whether the key event is Esc reaching a window on which it does nothing.
bool escapeIgnoredAt(QObject *watched, const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Escape || !watched->isWidgetType()) return false;
    const auto *window = static_cast<QWidget *>(watched);
    return window->isWindow() && EntryBehaviour::ignoresEscape(window);
}

// The rules that hold in every window of the program (Entry::installRules).
// Every event of the program passes here: the few the rules answer are told
// apart by their type before anything is looked up.
class Rules final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Esc pressed in an open drop-down list, or another pop-up, belongs to
            // it: the key is claimed for the list before the window's shortcuts are
            // looked up, so a window whose Esc closes it or ends the program does
            // not act on it too. The list then closes on the key as usual.
            auto *key = static_cast<QKeyEvent *>(event);
            if (!watched->isWidgetType() || !key->matches(QKeySequence::Cancel) || !Entry::keyOfAList(watched)) return false;
            key->accept();
            return true;
        }
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (escapeIgnoredAt(watched, key)) return true;
            if (QLineEdit *box = ruledBox(watched); box && box->hasFocus()) {
                selectWhenPending(box);
                const Entered state = enteredState(box);
                if ((state == Entered::Untouched || state == Entered::Clicked) && movesCaret(key))
                    setEntered(box, Entered::Editing);
            }
            return false;
        }
        case QEvent::FocusIn:
            if (QLineEdit *box = ruledBox(watched)) entered(box, static_cast<QFocusEvent *>(event));
            return false;
        case QEvent::FocusOut:
            if (QLineEdit *box = ruledBox(watched)) left(box, static_cast<QFocusEvent *>(event));
            return false;
        case QEvent::MouseButtonPress:
            // The clicks fall on the text box itself, also in a drop-down list.
            if (QLineEdit *box = qobject_cast<QLineEdit *>(watched); box && ruledBox(box))
                pressed(box, static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseButtonDblClick:
            // A double click selects the word under it, as the box does by itself. A
            // click that enters the box is the first click into it, also when the
            // system takes it for the second of a double click (the one before fell
            // on the same place, in this box before it was left, or elsewhere).
            if (QLineEdit *box = qobject_cast<QLineEdit *>(watched); box && ruledBox(box)) {
                setSelectPending(box, false);
                const Entered state = enteredState(box);
                if (state == Entered::Clicked || state == Entered::Editing) setEntered(box, Entered::Editing);
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (QLineEdit *box = qobject_cast<QLineEdit *>(watched); box && ruledBox(box))
                released(box, static_cast<QMouseEvent *>(event));
            return false;
        default:
            return false;
        }
    }
};
} // namespace

namespace Entry {
void installRules()
{
    static QPointer<Rules> rules;
    if (rules || !QCoreApplication::instance()) return;
    rules = new Rules(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(rules);
}
} // namespace Entry

// The rules hold from the start of the application, on every window.
namespace {
void installRulesAtStart() { Entry::installRules(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installRulesAtStart)

namespace {
bool isMultiLine(const QWidget *w) { return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w); }

// The line edit that belongs to a combo box or a spin box is handled through its owner.
bool isInnerEditor(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QLineEdit *>(w) && parent &&
           (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent));
}

bool isEntryField(const QWidget *w)
{
    if (isInnerEditor(w)) return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || isMultiLine(w);
}

// A text as wide as what a box with this input mask holds when full: a digit
// for each digit place, a wide letter for each letter place, the separators as
// they are.
QString filledMask(const QString &mask)
{
    const QString places = mask.section(QLatin1Char(';'), 0, 0);
    QString filled;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QChar c = places.at(i);
        if (c == QLatin1Char('\\') && i + 1 < places.size()) filled += places.at(++i);
        else if (QStringLiteral("90Dd#HhBb").contains(c)) filled += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx").contains(c)) filled += QLatin1Char('W');
        else if (!QStringLiteral("<>!{}[]").contains(c)) filled += c;
    }
    return filled;
}

// A masked box (a date, a CPF, a postal code) is never narrower than its value:
// a cut "123.456.78" reads as a different number.
void wideForMask(QLineEdit *box)
{
    if (box->inputMask().isEmpty()) return;
    const QFontMetrics metrics = box->fontMetrics();
    // The frame and margins the style gives the box around its text.
    const int frame = box->minimumSizeHint().width() - metrics.maxWidth();
    const int needed = metrics.horizontalAdvance(filledMask(box->inputMask())) + qMax(frame, 0) + metrics.averageCharWidth();
    if (box->minimumWidth() < needed) box->setMinimumWidth(needed);
}

void paintBase(QWidget *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// The character code of a key press as the old key-press handlers saw it; -1 for
// keys that never reached them (arrows, Delete, function keys, shortcuts).
int keyCode(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Entry::KeyEnter;
    if (event->key() == Qt::Key_Backspace) return Entry::KeyBackspace;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127) return -1;
    return text[0].unicode();
}

// The available area of the screen that holds the main window (the window's own
// screen before the main window is up).
QRect screenArea(const QWidget *window)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows)
        if (w != window && w->isVisible() && qobject_cast<const QMainWindow *>(w) && w->screen())
            return w->screen()->availableGeometry();
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Puts the window in the middle of the area, shrunk to it when it is larger (down
// to what its controls need), its title bar never above the area's top.
void placeInMiddle(QWidget *window)
{
    const QRect area = screenArea(window);
    if (area.isEmpty()) return;
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = area.size() - frameExtra;
    // A window the program did not size itself takes the width its fields ask for
    // (Qt first gives it two thirds of the screen's width at most, which squeezes
    // the other fields of a form with a wide name box).
    if (!window->testAttribute(Qt::WA_Resized)) {
        const int natural = qMin(window->sizeHint().width(), room.width());
        if (natural > window->width()) window->resize(natural, window->height());
    }
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + qMax(0, (area.width() - frame.width()) / 2),
                 area.top() + qMax(0, (area.height() - frame.height()) / 2));
}

// Centres a window when it is first shown: only then is its size known. Its lists
// size themselves to their entries as they first show, just after the window, so
// the window is centred again when that changes its size, until it is first painted.
class CentreOnShow final : public QObject {
public:
    using QObject::QObject;
    static CentreOnShow *instance()
    {
        static CentreOnShow *filter = new CentreOnShow(QCoreApplication::instance());
        return filter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow()) return false;
        switch (event->type()) {
        case QEvent::Show:
            window->setProperty(kSettling, true);
            placeInMiddle(window);
            break;
        case QEvent::Resize:
            if (window->property(kSettling).toBool()) placeInMiddle(window);
            break;
        case QEvent::Paint:
            // Once per load: a window the user moved keeps its place when shown again.
            if (window->property(kSettling).toBool()) {
                window->setProperty(kSettling, QVariant());
                window->removeEventFilter(this);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char *kSettling = "entryCentreSettling";
};
} // namespace

EntryBehaviour *EntryBehaviour::instance()
{
    static EntryBehaviour *filter = new EntryBehaviour(QCoreApplication::instance());
    return filter;
}

void EntryBehaviour::apply(QWidget *form)
{
    Entry::installRules();
    CenterForm(form);
    FieldWidths::fit(form);
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (isEntryField(w)) install(w);
        // Qt's own grids (the days of a calendar) keep their layout.
        auto *grid = qobject_cast<QTableView *>(w);
        if (grid && !grid->objectName().startsWith(QLatin1String("qt_"))) Grids::fitColumns(grid);
    }
}

void EntryBehaviour::install(QWidget *field)
{
    if (field->property(kInstalled).toBool()) return;
    Entry::installRules();
    field->setProperty(kInstalled, true);
    paintBase(field, Entry::normalColour());
    if (auto *box = qobject_cast<QLineEdit *>(field)) wideForMask(box);
    field->installEventFilter(instance());
}

void EntryBehaviour::keepEnter(QWidget *field) { field->setProperty(kKeepEnter, true); }

void EntryBehaviour::typedAsIs(QComboBox *box)
{
    box->setProperty(kTypedAsIs, true);
    // The list's own inline completion goes too.
    if (box->isEditable()) box->setCompleter(nullptr);
}

void EntryBehaviour::ignoreEscape(QWidget *window)
{
    Entry::installRules();
    window->setProperty(kIgnoreEscape, true);
}

void EntryBehaviour::keepEscape(QWidget *window) { window->setProperty(kKeepEscape, true); }

bool EntryBehaviour::ignoresEscape(const QWidget *window)
{
    return window->property(kIgnoreEscape).toBool() && !window->property(kKeepEscape).toBool();
}

bool EntryBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of every field passes here (painting, the mouse moving): the few
    // this behaviour answers are told apart before anything is looked up.
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress) return false;
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field) return false;
    if (type == QEvent::FocusIn) {
        paintBase(field, Entry::focusColour());
        return false;
    }
    if (type == QEvent::FocusOut) {
        paintBase(field, Entry::normalColour());
        return false;
    }

    auto *key = static_cast<QKeyEvent *>(event);
    const int code = keyCode(key);
    if (code < 0) return false;

    // The drop-down completes first; Enter and Backspace begin no entry and go on.
    if (auto *combo = qobject_cast<QComboBox *>(field);
        combo && combo->isEditable() && code >= 32 && !combo->property(kTypedAsIs).toBool())
        if (ComboAutoComplete(combo, QChar(code))) return true;

    if (code == Entry::KeyEnter) {
        if (isMultiLine(field) || field->property(kKeepEnter).toBool()) return false;
        EnterAsTab(field, code);
        return true;
    }

    return false;
}

int EnterAsTab(QWidget *field, int key)
{
    if (key != Entry::KeyEnter) return key;
    // The field receives a Tab, so the focus moves exactly as Tab moves it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(field, &tab);
    return 0;
}

bool ComboAutoComplete(QComboBox *combo, QChar typed)
{
    QLineEdit *edit = combo->lineEdit();
    if (!edit) return false;
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = edit->text().left(caret) + typed;
    const int found = combo->findText(prefix, Qt::MatchStartsWith);
    if (found < 0) return false;
    combo->setCurrentIndex(found);
    // As a click on the entry would.
    Q_EMIT combo->activated(found);
    Q_EMIT combo->textActivated(combo->itemText(found));
    const QString full = combo->itemText(found);
    edit->setText(full);
    edit->setSelection(int(prefix.size()), int(full.size() - prefix.size()));
    return true;
}

int MoneyKeyFilter(const QString &text, int key)
{
    if (key >= '0' && key <= '9') return key;
    if (key == Entry::KeyPoint || key == Entry::KeyComma)
        return text.contains(QLatin1Char(',')) ? 0 : Entry::KeyComma;
    if (key == Entry::KeyBackspace) return key;
    return 0;
}

void StripeGrid(QTableWidget *grid, const QColor &colour)
{
    if (grid->rowCount() == 0) return;
    grid->setUpdatesEnabled(false);
    // Rows count from 0 here (the header is apart): 0, 2, 4 keep the grid's own
    // background, 1, 3, 5 take the colour.
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QBrush brush = row % 2 == 1 ? QBrush(colour) : QBrush();
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem *item = grid->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(row, column, item);
            }
            item->setBackground(brush);
        }
    }
    grid->setUpdatesEnabled(true);
}

void WideForNames(QWidget *box)
{
    // Names are mostly typed in capitals, wider than the font's average letter.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N'))));
}

bool HoldsLongText(const QString &caption)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(NOME|RAZAO SOCIAL|ENDERECO|DESCRICAO|DESCRITIVO|HISTORICO|PROBLEMA)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(RemoveAccents(caption)).hasMatch();
}

void CenterForm(QWidget *window)
{
    // A window centred so is one of the program's forms: Esc does nothing on it
    // unless the form gives it a role (EntryBehaviour::keepEscape).
    if (window->isWindow()) EntryBehaviour::ignoreEscape(window);
    if (window->isVisible() && window->isWindow()) {
        placeInMiddle(window);
        return;
    }
    window->removeEventFilter(CentreOnShow::instance());
    window->installEventFilter(CentreOnShow::instance());
}

QString ReplaceText(const QString &text, const QString &find, const QString &replacement, int start, int count,
                    int compare)
{
    if (find.isEmpty() || find == replacement || count == 0) return text;
    const Qt::CaseSensitivity cs = compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString out = text;
    qsizetype at = out.indexOf(find, qMax(start, 1) - 1, cs);
    int done = 0;
    while (at >= 0) {
        out = out.left(at) + replacement + out.mid(at + find.size());
        ++done;
        if (count != -1 && done >= count) break;
        at = out.indexOf(find, at + replacement.size(), cs);
    }
    return out;
}
