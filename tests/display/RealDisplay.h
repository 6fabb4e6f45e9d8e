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

// Processes events until `done` holds or `milliseconds` pass; whether it held.
bool waitFor(const std::function<bool()> &done, int milliseconds = 3000);

// The screen's pixels where the widget lies, read from the X server.
QImage onScreen(const QWidget *widget);

// What a plain line edit of the box's size, font, colours, frame and alignment
// holding `text` looks like on the screen at the box's place: shown over it in a
// window of its own, read back from the X server, and taken away again.
QImage lineEditShowing(const QLineEdit *box, const QString &text);

// Whether the screen shows at the box's place what a line edit holding `text`
// shows there (waiting a little for the display to catch up); on a mismatch
// both pictures are saved under the test's temporary folder for a look.
bool shows(const QLineEdit *box, const QString &text, QString *detail = nullptr);
} // namespace RealDisplay
