#pragma once
// A user's hands on the real display, for the tests of the entry rule and of Esc:
// each act goes through the X server (xdotool) and then waits until the program
// has taken it in (the click's release reached the box, the key reached the
// window), never for a fixed time.

#include "core/Screens.h"
#include "display/RealDisplay.h"
#include "platform/Modal.h"
#include "support/AnsweringDialogs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <functional>
#include <optional>

namespace Hands {

// The longest the program may take to handle one act under a loaded machine.
constexpr int Patience = 10000;

// Processes events until `done` holds or `milliseconds` pass; whether it held.
// It looks again as soon as the program has handled what came in.
inline bool until(const std::function<bool()> &done, int milliseconds = Patience)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!done()) QTest::qWait(1);
    }
    return true;
}

// Counts the mouse releases and double clicks a widget receives and the key
// releases of one key anywhere in the program.
class Arrivals final : public QObject {
public:
    explicit Arrivals(Qt::Key key = Qt::Key_unknown) : m_key(key) { qApp->installEventFilter(this); }
    ~Arrivals() override { qApp->removeEventFilter(this); }

    void watch(const QObject *target)
    {
        m_target = target;
        m_releases = 0;
        m_doubleClicks = 0;
    }
    int releases() const { return m_releases; }
    int doubleClicks() const { return m_doubleClicks; }
    int keyReleases() const { return m_keyReleases; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_target && event->type() == QEvent::MouseButtonRelease) ++m_releases;
        if (watched == m_target && event->type() == QEvent::MouseButtonDblClick) ++m_doubleClicks;
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == m_key &&
            !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            ++m_keyReleases;
        return false;
    }

private:
    Qt::Key m_key;
    const QObject *m_target = nullptr;
    int m_releases = 0;
    int m_doubleClicks = 0;
    int m_keyReleases = 0;
};

inline void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(Patience) || process.exitCode() != 0)
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
}

// Clicks the left button `times` times (2: a double click) at `point` of the box
// and waits until the box has received the last release. False when it never did.
// A click near the last one, within the double-click time, is a double (or triple)
// click to the program, not a click of its own: it first waits until that time is over.
inline bool click(QLineEdit *box, const QPoint &point, int times = 1)
{
    static QElapsedTimer sinceLast;
    static QPoint last;
    static bool lastWasDouble = false;
    const QPoint at = box->mapToGlobal(point);
    const QStyleHints *hints = QGuiApplication::styleHints();
    // A double click after a single one near by; a triple click after a double one.
    const int near = lastWasDouble ? hints->startDragDistance() : hints->mouseDoubleClickDistance() + 1;
    if (sinceLast.isValid() && qAbs(at.x() - last.x()) <= near && qAbs(at.y() - last.y()) <= near) {
        const int interval = hints->mouseDoubleClickInterval();
        Hands::until([interval] { return sinceLast.elapsed() > interval + 50; }, interval + 1000);
    }
    Arrivals arrivals;
    arrivals.watch(box);
    // xdotool waits a tenth of a second after a click unless told otherwise.
    QStringList arguments{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                          QStringLiteral("--delay"), times > 1 ? QStringLiteral("60") : QStringLiteral("1")};
    if (times > 1) arguments << QStringLiteral("--repeat") << QString::number(times);
    arguments << QStringLiteral("1");
    xdotool(arguments);
    const bool arrived = Hands::until([&] { return arrivals.releases() >= times; });
    // What the click set going (a screen that selects a box's text once the focus
    // has come) has run too, as it has by the time a user acts again.
    QCoreApplication::processEvents();
    sinceLast.start();
    last = at;
    lastWasDouble = times > 1;
    return arrived;
}

// Types `keys` through the X server and waits until the box shows `expected`.
inline bool typeUntil(QLineEdit *box, const QString &keys, const QString &expected)
{
    RealDisplay::type(keys);
    return Hands::until([&] { return box->text() == expected; });
}

// Presses `key` (an xdotool key name) and waits until its release reached the program.
inline bool press(const QString &key, Qt::Key qtKey)
{
    Arrivals arrivals(qtKey);
    RealDisplay::pressKeys({key});
    return Hands::until([&] { return arrivals.keyReleases() >= 1; });
}

// A point of the box where a click puts the caret before the character at `position`.
inline std::optional<QPoint> pointBefore(QLineEdit *box, int position)
{
    // The box scrolls its text (a right-aligned amount, one that changed as the
    // box was entered) as it paints: where the text lies is known once it has.
    box->repaint();
    const int y = box->height() / 2;
    for (int x = 1; x < box->width() - 1; ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == position) {
            // The middle of the run of points that give this position.
            int last = x;
            while (last + 1 < box->width() - 1 && box->cursorPositionAt(QPoint(last + 1, y)) == position) ++last;
            return QPoint((x + last) / 2, y);
        }
    return std::nullopt;
}

// Whether the whole text of the box is selected.
inline bool allSelected(const QLineEdit *box)
{
    return !box->text().isEmpty() && box->selectionStart() == 0 && box->selectedText().size() == box->text().size();
}

// The field that takes the focus for the box: the box, or its editable list.
inline QWidget *fieldOf(QLineEdit *box)
{
    auto *list = qobject_cast<QComboBox *>(box->parentWidget());
    return list && list->lineEdit() == box ? static_cast<QWidget *>(list) : box;
}

// The one-line boxes of the window and the text boxes of its editable lists (spin
// boxes and plain lists left out), as they are now.
inline QList<QPointer<QLineEdit>> typingBoxes(QWidget *window)
{
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        auto *list = qobject_cast<QComboBox *>(box->parentWidget());
        if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || (list && !list->isEditable())) continue;
        boxes << box;
    }
    return boxes;
}

// Every registered screen, or those TOLVANE_DISPLAY_SCREENS names (separated by commas).
inline QStringList screenNames()
{
    const QString only = qEnvironmentVariable("TOLVANE_DISPLAY_SCREENS");
    return only.isEmpty() ? Screens::names() : only.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// While it lives, whatever a screen says is answered and a form it opens modally is
// closed at once: the sweeps type into boxes whose leaving may do either.
class Answering {
public:
    Answering() : m_before(Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No)))
    {
        Modal::setDriver([](QDialog &) { return int(QDialog::Rejected); });
    }
    ~Answering()
    {
        Modal::setDriver(nullptr);
        Dialogs::install(std::move(m_before));
    }

private:
    std::unique_ptr<Dialogs::Service> m_before;
};

// Shows the window, raised and active, closing any list left open on it.
inline bool activate(QWidget *window)
{
    if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
    if (window->isActiveWindow()) return true;
    window->show();
    window->raise();
    window->activateWindow();
    return Hands::until([window] { return window->isActiveWindow(); });
}
} // namespace Hands
