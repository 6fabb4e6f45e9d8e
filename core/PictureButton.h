#pragma once
// A picture the user clicks like a button (the module pictures, the enter and
// help pictures, the strip at the main window's edge).

#include "core/ThemePictures.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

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

// A button of a form's row of picture buttons (save, new, delete, back...) with
// its caption under the picture, drawn in the one control: the caption is the
// button's text, so it moves, hides and is clicked with its button and cannot
// stand under another one.
class CaptionedButton : public QPushButton {
    Q_OBJECT
public:
    CaptionedButton(const QString &caption, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room between the picture and its caption.
    static constexpr int gap = 2;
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

// The square picture buttons of the forms' button rows (save, new, delete, back...)
// and the small ones beside their fields, in the program's own drawings: the
// picture at the button's icon size, and the tool tip (the word of the caption
// line over the row, or what the button does).
void decorate(QAbstractButton *button, ThemePictures::Button picture, const QString &toolTip);
// Such a button named `name`, `size` pixels square.
QPushButton *button(QWidget *parent, const QString &name, ThemePictures::Button picture, const QString &toolTip,
                    int size = 48);
// A button of a form's row named `name`: the picture with `caption` under it, and
// the caption, or `toolTip` when given, as its tool tip. It does not react to
// Enter in the form.
QPushButton *captioned(QWidget *parent, const QString &name, ThemePictures::Button picture, const QString &caption,
                       const QString &toolTip = {});
} // namespace PictureButtons
