#pragma once
// The box of every amount, percentage and decimal quantity of the forms. It holds
// a value, not a text: while the user is not in it, it shows the value laid out
// ("1.234,50"; "1.234,500" for weights and component quantities); while the user
// edits it, the plain amount ("1234,5"). It sets its own text on entering and
// leaving. However it gets the focus (Tab, Enter, a click, a shortcut) its whole
// text is selected, so what is typed replaces it; with the shared entry behaviour
// (EntryBehaviour) a click keeps it selected until the user works on the amount.
//
// It takes digits and one decimal comma (a typed point, the numeric keypad's
// among them, types the comma; a second comma is refused), a minus sign only
// where the box allows negative amounts, and nothing beyond Money::max(): the
// key that would pass it is refused; a pasted or loaded text beyond it is told
// with "Valor muito grande." and not taken.
//
// An amount is held as the box shows it, so what is stored, posted and printed
// from the box is the figure on screen: a decimal past the box's own is refused
// as it is typed, and an amount pasted, put in as text or set by the program is
// held rounded to them (half away from zero), or as the layout it was written
// with shows it. A box of a quantity or a rate says so with keepDecimals(): it
// takes and keeps up to four decimals whatever it shows.
//
// Forms read value() and show with setValue(); the text is only what is drawn. A
// text put into the box (QLineEdit::setText: "1234,5", "1.234,50", "" for blank)
// is taken as its value; one that is no amount leaves the box blank.
//
//   E22 = control<MoneyEdit>(this, "E22");                    // an amount
//   PESO = control<MoneyEdit>(this, "PESO", 3);                // a weight
//   T14 = control<MoneyEdit>(this, "T14", 2, MoneyEdit::Signed); // may be negative
//   T6 = control<MoneyEdit>(this, "T6"); T6->keepDecimals();  // a quantity

#include "data/Money.h"

#include <QLineEdit>
#include <optional>

class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    enum Sign { Unsigned, Signed };
    explicit MoneyEdit(QWidget *parent = nullptr);
    MoneyEdit(int decimals, QWidget *parent);
    MoneyEdit(int decimals, Sign sign, QWidget *parent);

    // The amount held; a blank box holds zero.
    Money value() const { return m_value.value_or(Money()); }
    // The amount held; nothing for a blank box.
    std::optional<Money> optionalValue() const { return m_value; }
    bool isBlank() const { return !m_value.has_value(); }
    // A rate, a quantity or a weight held by the box (its value as a number).
    double number() const { return value().toDouble(); }

    // Shows `amount` (laid out while the user is not in the box). An amount beyond
    // Money::max() is told with "Valor muito grande." and the box keeps its value.
    void setValue(Money amount);
    void setValue(const std::optional<Money> &amount);
    // Writes `amount` with `layout` (a figure a screen step writes "0", ",50" or as
    // the plain amount): the box holds the amount as that layout writes it, rounded
    // to cents for the two-decimal layouts, and shows it so until its value changes.
    void setValue(Money amount, MoneyLayout layout);
    void setNumber(double number);
    // Empties the box (a blank value).
    void setBlank();

    int decimals() const { return m_decimals; }
    bool allowsNegative() const { return m_sign == Signed; }
    // The box holds a quantity, a rate or a unit price that is multiplied before
    // it is rounded: it keeps up to four decimals, whatever it shows. The value it
    // holds is kept. A box that holds a rate or an amount as the user chooses is
    // told which: keepDecimals(false) holds its amount as it shows it from then on.
    void keepDecimals(bool keep = true);
    bool keepsDecimals() const { return m_keepsDecimals; }
    // The decimals a typed amount may have: the box's own for an amount (four for
    // one written plain), four where the box keeps its decimals.
    int typedDecimals() const;

    // The text of the value as the box shows it while the user is not in it.
    QString laidOut() const;
    // The plain text the user edits ("1234,5"; "" when blank).
    QString plainText() const;
    // The amount as it was typed or put into the box as text ("2,50", "1,5"); the
    // plain text of a value the program set.
    QString asTyped() const;

Q_SIGNALS:
    // The value changed, by typing, by pasting or from the program.
    void valueChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void takeText(const QString &text);
    void showText(const QString &text);
    void store(const std::optional<Money> &value);
    void pasteChecked(const QString &pasted);
    void typeKey(QKeyEvent *event);
    // `amount` as the box holds it: rounded to the decimals it shows, unless it
    // keeps its decimals.
    Money held(Money amount) const;

    int m_decimals = 2;
    Sign m_sign = Unsigned;
    bool m_keepsDecimals = false;
    int m_entryDecimals = 0;  // the decimals the plain amount showed when the box was entered
    std::optional<Money> m_value;
    // How the value held is laid out while the box is left: Grouped with the box's
    // decimals, unless the program wrote it with another layout.
    MoneyLayout m_layout = MoneyLayout::Grouped;
    QString m_typed;             // the text the value came in as, when it came as a text
    bool m_settingText = false;  // the box is writing its own text
    bool m_typing = false;       // a key is being typed into the box
};
