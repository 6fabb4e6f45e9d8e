#include "core/PictureButton.h"

#include <QMouseEvent>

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
