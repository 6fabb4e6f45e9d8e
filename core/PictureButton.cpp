/*
 * Draws and builds the picture buttons of the forms. PictureButton turns a label into something
 * clickable, and CaptionedButton measures and paints a picture with its text below, using the same
 * height sum in sizeHint() and paintEvent(). The PictureButtons functions pick a picture, from the
 * icon theme or from the program's drawings, and put it on a button through decorate(), which
 * button() and captioned() call once the icon size is set.
 */
#include "core/PictureButton.h"

#include "core/ThemePictures.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureButton::PictureButton(const QString &name, QWidget *parent, Qt::CursorShape cursor) : QLabel(parent)
{
    setObjectName(name);
    setCursor(cursor);
    setScaledContents(true);
}

void PictureButton::setPicture(const QPixmap &picture) { setPixmap(picture); }

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the picture cancels the click, as on an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

CaptionedButton::CaptionedButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setIconSize(QSize(32, 32));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CaptionedButton::sizeHint() const
{
    // Applies the style's font first; otherwise the text could be measured in another font than
    // the one painted.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // The wider of picture and caption, the caption with one average character of room on each
    // side. A caption of 60 pixels with an average of 7 and a font height of 16 gives 74 by 32 + 2
    // + 16 = 50.
    const QSize contents(qMax(iconSize().width(), metrics.horizontalAdvance(text()) + 2 * metrics.averageCharWidth()),
                         iconSize().height() + gap + metrics.height());
    // The style's frame and margins around the picture and the caption; the
    // option carries neither, so the style widens it for no text of its own.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

QSize CaptionedButton::minimumSizeHint() const { return sizeHint(); }

void CaptionedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Picture and text are left out as in sizeHint(), so the style supplies only the frame and the
    // rectangles, and both are placed by hand below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int height = iconSize().height() + gap + metrics.height();
    // Centres the block: with 60 pixels inside and a height of 50 it starts 5 down. When the room
    // is too small it starts at the top edge, not above it.
    const int top = inner.top() + qMax(0, (inner.height() - height) / 2);
    const QRect picture(inner.left() + (inner.width() - iconSize().width()) / 2, top, iconSize().width(),
                        iconSize().height());
    icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                 isChecked() ? QIcon::On : QIcon::Off);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a picture at 10 with
    // height 32 ends at 41, and the caption starts at 44.
    const QRect caption(inner.left(), picture.bottom() + 1 + gap, inner.width(), metrics.height());
    painter.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(),
                         metrics.elidedText(text(), Qt::ElideRight, caption.width()), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

namespace PictureButtons {

namespace {
const char *themeName(Picture picture)
{
    switch (picture) {
    case Picture::Add: return "list-add";
    case Picture::Search: return "edit-find";
    case Picture::Print: return "document-print";
    case Picture::Calendar: return "x-office-calendar";
    case Picture::Load: return "go-previous";
    case Picture::Publish: return "go-up";
    case Picture::Close: return "window-close";
    }
    return "";
}

// The program's own drawing, for a desktop whose theme lacks the picture.
QPixmap drawn(Picture picture)
{
    constexpr int size = 32;
    switch (picture) {
    case Picture::Add: return ThemePictures::button(ThemePictures::Button::New, size);
    case Picture::Search: return ThemePictures::button(ThemePictures::Button::Search, size);
    case Picture::Load: return ThemePictures::button(ThemePictures::Button::Back, size);
    case Picture::Close: return ThemePictures::button(ThemePictures::Button::Delete, size);
    // These three leave the switch for the tile drawn below, where the last branch takes whatever
    // is neither Print nor Calendar.
    case Picture::Print:
    case Picture::Calendar:
    case Picture::Publish: break;
    }
    // A tile like the others, with a simple sign drawn on it.
    QPixmap tile(size, size);
    // A new pixmap has undefined contents; without this the corners outside the rounded tile could
    // show garbage.
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8).darker(130), 2));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), 4, 4);
    p.setPen(QPen(QColor(0x0b, 0x5d, 0x3b), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Outlines only: the paper going out starts at 20 and the printer ends at 22, so a filled
    // sheet would cover part of the printer's lower edge.
    p.setBrush(Qt::NoBrush);
    if (picture == Picture::Print) {
        p.drawRect(QRectF(11, 7, 10, 7));    // paper in
        p.drawRect(QRectF(8, 14, 16, 8));    // the printer
        p.drawRect(QRectF(11, 20, 10, 6));   // paper out
    } else if (picture == Picture::Calendar) {
        p.drawRect(QRectF(8, 9, 16, 15));
        p.drawLine(QPointF(8, 14), QPointF(24, 14));
        p.drawLine(QPointF(12, 7), QPointF(12, 11));
        p.drawLine(QPointF(20, 7), QPointF(20, 11));
    } else {  // Publish
        p.drawLine(QPointF(16, 24), QPointF(16, 8));
        p.drawLine(QPointF(16, 8), QPointF(10, 14));
        p.drawLine(QPointF(16, 8), QPointF(22, 14));
    }
    return tile;
}
} // namespace

QIcon icon(Picture picture)
{
    // Drawn on every call, even when the theme then supplies the picture.
    const QIcon fallback(drawn(picture));
    return QIcon::fromTheme(QLatin1String(themeName(picture)), fallback);
}

void decorate(QAbstractButton *button, Picture picture, const QString &toolTip)
{
    // Up to two characters after trimming count as a sign: " + " and ">>" are dropped, "Sair"
    // stays.
    if (button->text().trimmed().size() <= 2) button->setText(QString());
    button->setIcon(icon(picture));
    button->setToolTip(toolTip);
}

void decorate(QAbstractButton *button, ThemePictures::Button picture, const QString &toolTip)
{
    // Drawn at the icon width the button has now, so set the icon size before calling this.
    button->setIcon(ThemePictures::button(picture, button->iconSize().width()));
    button->setToolTip(toolTip);
}

QPushButton *button(QWidget *parent, const QString &name, ThemePictures::Button picture, const QString &toolTip, int size)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // Leaves 4 pixels on each side: a button of 48 gets a picture of 40.
    b->setIconSize(QSize(size - 8, size - 8));
    b->setFixedSize(size, size);
    decorate(b, picture, toolTip);
    return b;
}

QPushButton *captioned(QWidget *parent, const QString &name, ThemePictures::Button picture, const QString &caption,
                       const QString &toolTip)
{
    auto *b = new CaptionedButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    b->setAutoDefault(false);
    // This overload leaves the text alone, so even a caption of two letters survives.
    decorate(b, picture, toolTip.isEmpty() ? caption : toolTip);
    return b;
}

} // namespace PictureButtons
