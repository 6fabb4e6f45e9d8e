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

namespace {
const QString kTooLarge = MoneyOverflow::message();

// What the user may type: digits, one decimal comma with at most four decimals,
// a leading minus where the box allows it, never an amount beyond the bound. The
// laid-out text the box shows while it is left is acceptable too.
class AmountValidator final : public QValidator {
public:
    AmountValidator(bool negative, QObject *parent) : QValidator(parent), m_negative(negative) {}

    State validate(QString &input, int &) const override
    {
        if (input.isEmpty()) return Acceptable;
        static const QRegularExpression plain(QStringLiteral("^-?\\d*(,\\d{0,4})?$"));
        static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+(,\\d{0,4})?$"));
        if (!plain.match(input).hasMatch() && !grouped.match(input).hasMatch()) return Invalid;
        if (!m_negative && input.startsWith(QLatin1Char('-'))) return Invalid;
        const std::optional<double> number = Values::parseNumber(input);
        if (!number) return Intermediate;  // "-", ",", "-,"
        return Values::withinBound(*number) ? Acceptable : Invalid;
    }

private:
    bool m_negative;
};
} // namespace

MoneyEdit::MoneyEdit(QWidget *parent) : MoneyEdit(2, Unsigned, parent) {}

MoneyEdit::MoneyEdit(int decimals, QWidget *parent) : MoneyEdit(decimals, Unsigned, parent) {}

MoneyEdit::MoneyEdit(int decimals, Sign sign, QWidget *parent)
    : QLineEdit(parent), m_decimals(qBound(0, decimals, 4)), m_sign(sign)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountValidator(sign == Signed, this));
    // A text put into the box by the program (or typed) becomes its value.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_settingText) takeText(text);
    });
}

void MoneyEdit::setValue(Money amount) { setValue(std::optional<Money>(amount)); }

void MoneyEdit::setValue(const std::optional<Money> &amount)
{
    if (amount && !amount->withinBound()) {
        Dialogs::warn(kTooLarge);
        return;
    }
    m_layout = MoneyLayout::Grouped;
    m_typed.clear();
    store(amount);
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
    // A comma typed with no decimal after it is no part of the amount.
    m_typed = number ? (trimmed.endsWith(QLatin1Char(',')) ? trimmed.chopped(1) : trimmed) : QString();
    store(number ? std::optional<Money>(Money::fromDouble(*number)) : std::nullopt);
    // While the user edits, the text stays as typed ("12," or "-"); otherwise the
    // box shows its value laid out.
    if (!m_typing && (!hasFocus() || isReadOnly())) showText(laidOut());
}

void MoneyEdit::focusInEvent(QFocusEvent *event)
{
    if (!isReadOnly()) showText(plainText());
    QLineEdit::focusInEvent(event);
    // The whole amount is selected however the box was entered, so typing replaces
    // it; the shared entry behaviour keeps it selected on a click until the user
    // works on the amount.
    if (event->reason() != Qt::PopupFocusReason) selectAll();
}

void MoneyEdit::focusOutEvent(QFocusEvent *event)
{
    // A context menu opening keeps the box as it is being edited.
    if (event->reason() != Qt::PopupFocusReason) showText(laidOut());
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
    const QString plain = Values::numberText(*number, 4);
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
