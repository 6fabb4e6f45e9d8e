#include "core/PictureButton.h"

#include "core/ThemePictures.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>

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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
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
    case Picture::Print:
    case Picture::Calendar:
    case Picture::Publish: break;
    }
    // A tile like the others, with a simple sign drawn on it.
    QPixmap tile(size, size);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8).darker(130), 2));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), 4, 4);
    p.setPen(QPen(QColor(0x0b, 0x5d, 0x3b), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    const QIcon fallback(drawn(picture));
    return QIcon::fromTheme(QLatin1String(themeName(picture)), fallback);
}

void decorate(QAbstractButton *button, Picture picture, const QString &toolTip)
{
    if (button->text().trimmed().size() <= 2) button->setText(QString());
    button->setIcon(icon(picture));
    button->setToolTip(toolTip);
}

void decorate(QAbstractButton *button, ThemePictures::Button picture, const QString &toolTip)
{
    button->setIcon(ThemePictures::button(picture, button->iconSize().width()));
    button->setToolTip(toolTip);
}

QPushButton *button(QWidget *parent, const QString &name, ThemePictures::Button picture, const QString &toolTip, int size)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIconSize(QSize(size - 8, size - 8));
    b->setFixedSize(size, size);
    decorate(b, picture, toolTip);
    return b;
}

} // namespace PictureButtons
