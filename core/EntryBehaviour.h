#pragma once
// The entry behaviour every form shares while the user types: Enter moves on like
// Tab, a field turns light yellow while it has the focus, drop-down lists complete
// the entry as it is typed; the window opens in the middle of the screen. Money
// boxes (MoneyEdit) take only digits and one decimal comma by MoneyKeyFilter.
// A form builds its controls and then calls EntryBehaviour::apply(this) once.
//
// One rule holds for every one-line box and every editable drop-down list of the
// program, whatever form it lies on (it is installed once, as the application
// starts): entering the box by Tab, Enter, the program or the click that gives it
// the focus selects its whole text; the first click into that untouched selection
// keeps it, so what is typed replaces it; a second click places the caret where it
// lands, and a double click selects a word. Once the user has typed, or moved the
// caret with the keys, a click places the caret. So a whole value is replaced by
// typing over it, and one letter is corrected with a click, a click and the letter.
//
// Esc does nothing on a form (a window that opens centred by CenterForm, as every
// form does), so it never throws away what was typed; a form whose Esc closes it or
// ends the program says so with EntryBehaviour::keepEscape().
//
// The same rules are also plain functions (EnterAsTab, ComboAutoComplete,
// MoneyKeyFilter, StripeGrid, CenterForm, ReplaceText) for the few screens that
// handle keys or grids themselves.

#include <QColor>
#include <QObject>
#include <QString>

class QComboBox;
class QTableWidget;
class QWidget;

namespace Entry {
// Colours are kept by the shop as Windows values 0xBBGGRR.
QColor fromWindowsColour(quint32 bgr);
// A field with the focus: 0xC0FFFF (light yellow).
QColor focusColour();
// A field without the focus: white.
QColor normalColour();
// The second, fourth, ... data rows of a result grid: a light grey, plainly
// apart from the colour of a selected row.
QColor stripeColour();

// Whether a key pressed while a form filters the keys of its fields belongs to a
// drop-down list or another pop-up: one is open, or `watched` lies in one (the
// list of a drop-down box closes on Esc before the form sees the key). Such a key
// is the list's, so a form's own keys wait until it is closed: Esc meant for a
// list never closes the form behind it.
bool keyOfAList(const QObject *watched);
// Installs the rules that hold in every window of the program (once; the
// application's start does it): the entry rule of the one-line boxes and editable
// lists above; Esc pressed in an open list or pop-up of any window is the list's
// alone, so no shortcut of the window behind it (Esc that closes a screen or ends
// the program) runs on it; and Esc does nothing on a form that gives it no role.
void installRules();

// Key codes of a key press: the character code of the key.
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyComma = 44;
constexpr int KeyPoint = 46;
} // namespace Entry

class EntryBehaviour final : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on every entry field of the form: line edits, combo
    // boxes, date and number boxes (Enter as Tab, focus colour; editable combo
    // boxes also complete what is typed) and multi-line text boxes (focus colour
    // only: Enter starts a new line there). The form opens centred (CenterForm),
    // the columns of its grids stay as wide as their contents (Grids::fitColumns),
    // and a box of a code, telephone, CPF, CNPJ, CEP or date shows one whole
    // (FieldWidths::fit).
    static void apply(QWidget *form);
    // Installs the behaviour on one field (a field added after apply()).
    static void install(QWidget *field);
    // Keeps Enter in a single-line field (it is not turned into Tab).
    static void keepEnter(QWidget *field);
    // Keeps what is typed into an editable drop-down list as typed (no completion
    // from its entries): for a key looked up exactly, such as a product code or
    // barcode, where a new code may begin like a stored one.
    static void typedAsIs(QComboBox *box);

    // Esc does nothing on this window (a dialog would otherwise close on it,
    // dropping what was typed). CenterForm() says so of every form.
    static void ignoreEscape(QWidget *window);
    // Esc keeps the role this form gives it: it closes the form, or ends the program.
    static void keepEscape(QWidget *window);
    // Whether Esc does nothing on the window.
    static bool ignoresEscape(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EntryBehaviour(QObject *parent) : QObject(parent) {}
    static EntryBehaviour *instance();
};

// Enter (13) moves the focus on from `field` exactly as Tab would and returns 0
// (the key is swallowed); any other key is returned unchanged.
int EnterAsTab(QWidget *field, int key);

// Completes the text of an editable drop-down list as `typed` arrives: when an
// entry begins (ignoring case) with the text before the caret followed by `typed`,
// that entry is selected, its full text shown, the rest after the prefix selected,
// and true is returned (the key is swallowed). Otherwise nothing changes and false
// is returned (the key is typed normally).
bool ComboAutoComplete(QComboBox *combo, QChar typed);

// The key code an amount box accepts given its current text: digits and
// Backspace unchanged, "." or "," as "," (0 when the text already holds a comma),
// anything else 0.
int MoneyKeyFilter(const QString &text, int key);

// Colours every second data row of the grid (the 2nd, 4th, ...) with `colour`,
// the others with the grid's own background.
void StripeGrid(QTableWidget *grid, const QColor &colour = Entry::stripeColour());

// Makes a box that holds a customer's or supplier's name wide enough to show one
// (40 capitals), whatever room its layout would give it.
void WideForNames(QWidget *box);
// Whether a field with this caption holds a name, an address, a description, a
// history text or a problem: a text as long as a name, which WideForNames fits.
bool HoldsLongText(const QString &caption);

// Places the window in the middle of the available area of the screen that holds
// the main window, shrunk to that area when it is larger and never with its title
// bar above the area's top. A window not shown yet is placed when it is first
// shown, once per load (only then is its size known). The window is one of the
// program's forms: Esc does nothing on it unless it keeps Esc (EntryBehaviour::keepEscape).
void CenterForm(QWidget *window);

// Replaces occurrences of `find` in `text`, searching from the 1-based `start`
// (the part before it is kept), at most `count` times (-1: all); `compare` 0 is
// exact, 1 ignores case. A replacement is never searched again.
QString ReplaceText(const QString &text, const QString &find, const QString &replacement, int start = 1,
                    int count = -1, int compare = 0);
