#pragma once
// A picture the user clicks like a button (the module pictures, the enter and
// help pictures, the strip at the main window's edge).

#include <QLabel>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(const QString &name, QWidget *parent = nullptr,
                           Qt::CursorShape cursor = Qt::PointingHandCursor);
    // Shows the picture scaled to the button's size.
    void setPicture(const QPixmap &picture);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
