#pragma once
// A picture the user clicks like a button (the module pictures, the enter and
// help pictures, the strip at the main window's edge).

#include <QIcon>
#include <QLabel>

class QAbstractButton;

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

// The small picture buttons beside the fields (a plus beside a list, a magnifier
// beside a look-up...): each shows a picture of the desktop's icon theme, or the
// program's own drawing of it when the theme has none, and a tool tip saying
// what it does, so that no button stands blank.
namespace PictureButtons {
enum class Picture {
    Add,       // a plus: opens the editor of the list beside it
    Search,    // a magnifier: looks up by the field beside it
    Print,     // a printer: prints (also a label)
    Calendar,  // a calendar: picks a date
    Load,      // an arrow to the left: loads the data of the field beside it
    Publish,   // an arrow up: sends to the web shop
    Close,     // a cross: closes the window
};
// The picture, from the icon theme or drawn by the program.
QIcon icon(Picture picture);
// Gives the button its picture and tool tip; a one-sign caption ("<", "?", "+")
// that stood for the picture is dropped.
void decorate(QAbstractButton *button, Picture picture, const QString &toolTip);
} // namespace PictureButtons
