#include "core/MoneyEdit.h"

#include "core/EntryBehaviour.h"

#include "data/Values.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>

namespace {
const QString kTooLarge = MoneyOverflow::message();

// What the user may type: digits, one decimal comma with no more decimals than
// the box takes, a leading minus where the box allows it, never an amount beyond
// the bound. The laid-out text the box shows while it is left is acceptable too.
class AmountValidator final : public QValidator {
public:
    explicit AmountValidator(const MoneyEdit *box) : QValidator(const_cast<MoneyEdit *>(box)), m_box(box) {}

    State validate(QString &input, int &) const override
    {
        if (input.isEmpty()) return Acceptable;
        const QString decimals = QStringLiteral("(,\\d{0,%1})?$").arg(m_box->typedDecimals());
        const QRegularExpression plain(QStringLiteral("^-?\\d*") + decimals);
        const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+") + decimals);
        if (!plain.match(input).hasMatch() && !grouped.match(input).hasMatch()) return Invalid;
        if (!m_box->allowsNegative() && input.startsWith(QLatin1Char('-'))) return Invalid;
        const std::optional<double> number = Values::parseNumber(input);
        if (!number) return Intermediate;  // "-", ",", "-,"
        return Values::withinBound(*number) ? Acceptable : Invalid;
    }

private:
    const MoneyEdit *m_box;
};

// The decimals of a plain amount text ("12,4988" has four).
int decimalsOf(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}
} // namespace

MoneyEdit::MoneyEdit(QWidget *parent) : MoneyEdit(2, Unsigned, parent) {}

MoneyEdit::MoneyEdit(int decimals, QWidget *parent) : MoneyEdit(decimals, Unsigned, parent) {}

MoneyEdit::MoneyEdit(int decimals, Sign sign, QWidget *parent)
    : QLineEdit(parent), m_decimals(qBound(0, decimals, 4)), m_sign(sign)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountValidator(this));
    // A text put into the box by the program (or typed) becomes its value.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_settingText) takeText(text);
    });
}

void MoneyEdit::setValue(Money amount) { setValue(std::optional<Money>(amount)); }

void MoneyEdit::setValue(const std::optional<Money> &amount)
{
    const MoneyLayout before = m_layout;
    m_layout = MoneyLayout::Grouped;
    const std::optional<Money> kept = amount ? std::optional<Money>(held(*amount)) : std::nullopt;
    if (kept && !kept->withinBound()) {
        m_layout = before;
        Dialogs::warn(kTooLarge);
        return;
    }
    m_typed.clear();
    store(kept);
    showText(hasFocus() && !isReadOnly() ? plainText() : laidOut());
}

void MoneyEdit::setValue(Money amount, MoneyLayout layout)
{
    const Money written = amount.asShown(layout);
    if (!written.withinBound()) {
        Dialogs::warn(kTooLarge);
        return;
    }
    m_layout = layout;
    m_typed.clear();
    store(written);
    showText(hasFocus() && !isReadOnly() ? plainText() : laidOut());
}

void MoneyEdit::keepDecimals(bool keep)
{
    m_keepsDecimals = keep;
    if (keep || !m_value) return;
    store(held(*m_value));
    showText(hasFocus() && !isReadOnly() ? plainText() : laidOut());
}

int MoneyEdit::typedDecimals() const
{
    if (m_keepsDecimals) return 4;
    // An amount entered while it showed more decimals than the box's own (one
    // written plain) may be edited with them; leaving rounds it to what is shown.
    switch (m_layout) {
    case MoneyLayout::Grouped: return std::max(m_decimals, m_entryDecimals);
    case MoneyLayout::NoLeadingZero: return std::max(2, m_entryDecimals);
    case MoneyLayout::Plain: return 4;
    }
    return 4;
}

Money MoneyEdit::held(Money amount) const
{
    if (m_keepsDecimals) return amount;
    return m_layout == MoneyLayout::Grouped ? amount.asShown(m_decimals) : amount.asShown(m_layout);
}

void MoneyEdit::setNumber(double number)
{
    if (!Values::withinBound(number)) {
        Dialogs::warn(kTooLarge);
        return;
    }
    setValue(Money::fromDouble(number));
}

void MoneyEdit::setBlank() { setValue(std::nullopt); }

QString MoneyEdit::laidOut() const
{
    if (!m_value) return {};
    return m_layout == MoneyLayout::Grouped ? m_value->format(m_decimals) : m_value->format(m_layout);
}

QString MoneyEdit::plainText() const { return m_value ? m_value->toText() : QString(); }

QString MoneyEdit::asTyped() const { return m_typed.isEmpty() ? plainText() : m_typed; }

void MoneyEdit::store(const std::optional<Money> &value)
{
    if (value == m_value) return;
    m_value = value;
    Q_EMIT valueChanged();
}

void MoneyEdit::showText(const QString &text)
{
    if (text == QLineEdit::text()) return;
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = false;
}

void MoneyEdit::takeText(const QString &text)
{
    const QString trimmed = text.trimmed();
    const std::optional<double> number = Values::parseNumber(trimmed);
    if (number && !Values::withinBound(*number)) {
        // Only the program or a drop can bring this in: typing stops at the bound.
        showText(hasFocus() && !isReadOnly() ? plainText() : laidOut());
        Dialogs::warn(kTooLarge);
        return;
    }
    m_layout = MoneyLayout::Grouped;
    std::optional<Money> value;
    if (number) {
        const Money given = Money::fromDouble(*number);
        // Typing stops at the decimals the box takes; a text put in with more is
        // held rounded to them, as the box shows it.
        value = m_keepsDecimals ? given : given.asShown(typedDecimals());
        // A comma typed with no decimal after it is no part of the amount.
        m_typed = *value != given ? value->toText() : trimmed.endsWith(QLatin1Char(',')) ? trimmed.chopped(1) : trimmed;
    } else {
        m_typed.clear();
    }
    store(value);
    // While the user edits, the text stays as typed ("12," or "-"); otherwise the
    // box shows its value laid out.
    if (!m_typing && (!hasFocus() || isReadOnly())) showText(laidOut());
}

void MoneyEdit::focusInEvent(QFocusEvent *event)
{
    if (!isReadOnly()) {
        showText(plainText());
        if (event->reason() != Qt::PopupFocusReason) m_entryDecimals = decimalsOf(plainText());
    }
    QLineEdit::focusInEvent(event);
    // The whole amount is selected however the box was entered, so typing replaces
    // it; the shared entry behaviour keeps it selected on a click until the user
    // works on the amount.
    if (event->reason() != Qt::PopupFocusReason) selectAll();
}

void MoneyEdit::focusOutEvent(QFocusEvent *event)
{
    // A context menu opening keeps the box as it is being edited.
    if (event->reason() != Qt::PopupFocusReason) {
        // An amount edited with the decimals it was entered with is held as it
        // is shown from now on.
        m_entryDecimals = 0;
        if (m_value) store(held(*m_value));
        showText(laidOut());
    }
    QLineEdit::focusOutEvent(event);
}

void MoneyEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pasteChecked(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void MoneyEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) pasteChecked(QApplication::clipboard()->text());
        return;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character || (m_sign == Signed && typed == QLatin1String("-"))) {
        typeKey(event);  // editing keys, and the minus sign where the box takes one
        return;
    }
    // The entry rule for amounts: digits, and a point or a comma as the one decimal
    // comma. A selected part is about to be replaced, so a comma in it does not count.
    QString kept = text();
    if (hasSelectedText()) kept.remove(selectionStart(), selectedText().size());
    const int accepted = MoneyKeyFilter(kept, typed[0].unicode());
    if (accepted == 0) return;
    if (accepted == typed[0].unicode()) {
        typeKey(event);
        return;
    }
    QKeyEvent asComma(event->type(), Qt::Key_Comma, event->modifiers(), QString(QChar(accepted)), event->isAutoRepeat(),
                      ushort(event->count()));
    typeKey(&asComma);
    event->setAccepted(asComma.isAccepted());
}

void MoneyEdit::typeKey(QKeyEvent *event)
{
    // A key is editing, even when it reaches a box without the focus (a key sent
    // to it by the program): the text stays as typed until the box is left.
    m_typing = true;
    QLineEdit::keyPressEvent(event);
    m_typing = false;
}

void MoneyEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes through the same check as Ctrl+V.
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteChecked(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void MoneyEdit::pasteChecked(const QString &pasted)
{
    const QString trimmed = pasted.trimmed();
    if (trimmed.isEmpty()) return;
    // A pasted amount may come laid out ("1.234,50"): it is typed as its plain text.
    const std::optional<double> number = Values::parseNumber(trimmed);
    if (!number) return;  // no amount: refused as a typed letter would be
    if (!Values::withinBound(*number)) {
        Dialogs::warn(kTooLarge);
        return;
    }
    // An amount is held as it is shown: a pasted one with more decimals than the
    // box takes comes in rounded to them.
    const Money given = Money::fromDouble(*number);
    const QString plain = (m_keepsDecimals ? given : given.asShown(typedDecimals())).toText();
    QString candidate = text();
    if (hasSelectedText()) candidate.replace(selectionStart(), selectedText().size(), plain);
    else candidate.insert(cursorPosition(), plain);
    int position = 0;
    if (validator()->validate(candidate, position) == QValidator::Invalid) {
        const std::optional<double> whole = Values::parseNumber(candidate);
        if (whole && !Values::withinBound(*whole)) Dialogs::warn(kTooLarge);
        return;
    }
    insert(plain);
}
