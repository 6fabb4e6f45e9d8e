#include "core/MoneyBox.h"

#include "data/Values.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <memory>

namespace MoneyBox {

namespace {
const char *const kDecimals = "moneyBoxDecimals";

// The text laid out "#,##0.00" (or with `decimals` decimals); a text that does not
// read as a number, an empty one and an absurdly large one, as it is.
QString laidOut(const QString &text, int decimals)
{
    const std::optional<double> number = Values::parseNumber(text.trimmed());
    // An amount beyond what the layout can count shows as typed, never as a wrapped number.
    return number ? Values::formatRounded(*number, decimals).value_or(text) : text;
}

// Draws the box, while it is left, as a line edit holding the laid-out amount:
// a hidden twin of the box, given its size, font, colours and alignment, draws
// itself in the box's place.
class Painter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) return false;
        auto *box = static_cast<QLineEdit *>(watched);
        const QString text = shown(box);
        if (box->hasFocus() || text == box->text()) return false;
        if (!m_twin) m_twin = std::make_unique<QLineEdit>();
        QLineEdit &twin = *m_twin;
        twin.setFont(box->font());
        twin.setPalette(box->palette());
        twin.setLayoutDirection(box->layoutDirection());
        twin.setAlignment(box->alignment());
        twin.setFrame(box->hasFrame());
        twin.setTextMargins(box->textMargins());
        twin.setReadOnly(box->isReadOnly());
        twin.setEnabled(box->isEnabled());
        twin.resize(box->size());
        twin.setText(text);
        QPainter p(box);
        twin.render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
        return true;
    }

private:
    std::unique_ptr<QLineEdit> m_twin;
};
} // namespace

void showFormatted(QLineEdit *box, int decimals)
{
    if (!box->property(kDecimals).isValid()) box->installEventFilter(new Painter(box));
    box->setProperty(kDecimals, decimals);
    box->update();
}

void showFormatted(std::initializer_list<QLineEdit *> boxes, int decimals)
{
    for (QLineEdit *box : boxes) showFormatted(box, decimals);
}

QString shown(const QLineEdit *box)
{
    const QVariant decimals = box->property(kDecimals);
    if (!decimals.isValid() || box->hasFocus()) return box->text();
    return laidOut(box->text(), decimals.toInt());
}

} // namespace MoneyBox
