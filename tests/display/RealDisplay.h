#pragma once
// A real X display for the tests of what the user sees: the mouse and keyboard
// driven through the X server (xdotool's XTEST events, as a user's hands would),
// and the screen read back from the X server, not from the widgets' own drawing.

#include <QImage>
#include <QString>
#include <functional>

class QLineEdit;
class QPoint;
class QWidget;

namespace RealDisplay {
// Whether the tests run on a real display (./test starts one).
bool available();
void setAvailable(bool available);

// Clicks the left button at the middle of the widget, types `keys` (xdotool's
// "type" text) and then presses each key of `then` (xdotool key names such as
// "Tab"), all through the X server, and lets the program handle the events.
void clickAndType(QWidget *widget, const QString &keys, const QStringList &then = {});
// Clicks the left button at `point` of the widget (its own coordinates), through
// the X server, and lets the program handle the click.
void clickAt(QWidget *widget, const QPoint &point);
// Types `keys` (xdotool's "type" text) and then presses each key of `then`
// (xdotool key names), through the X server.
void type(const QString &keys, const QStringList &then = {});
// Presses keys through the X server (xdotool key names).
void pressKeys(const QStringList &keys);
// Gives the window (shown) the keyboard focus through the X server, as a click on
// it would: the program's own request may carry a time older than the server's
// last change of focus (a window hidden while it had the focus), and the server
// then ignores it.
void activate(QWidget *window);

// Processes events until `done` holds or `milliseconds` pass (a bound for a
// loaded machine, not a time to wait); whether it held.
bool waitFor(const std::function<bool()> &done, int milliseconds = 20000);

// Waits until the window is exposed on the display and its layout no longer
// changes: its place and size, every shown control's and the columns of its
// shown grids stay the same from one round trip through the X server to the
// next. Whether it settled within `milliseconds`.
bool settle(QWidget *window, int milliseconds = 20000);

// The screen's pixels where the widget lies, read from the X server.
QImage onScreen(const QWidget *widget);
// The same once the display has caught up with the widget: its window painted
// anew and the same picture read back twice in a row.
QImage settled(const QWidget *widget);

// What a plain line edit of the box's size, font, colours, frame and alignment
// holding `text` looks like on the screen at the box's place: shown over it in a
// window of its own, read back from the X server, and taken away again.
QImage lineEditShowing(const QLineEdit *box, const QString &text);

// Whether the screen shows at the box's place what a line edit holding `text`
// shows there (once the display has caught up); on a mismatch
// both pictures are saved under the test's temporary folder for a look.
bool shows(const QLineEdit *box, const QString &text, QString *detail = nullptr);
} // namespace RealDisplay
