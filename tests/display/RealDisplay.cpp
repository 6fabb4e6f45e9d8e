#include "display/RealDisplay.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace RealDisplay {

namespace {
bool g_available = false;

// Runs xdotool with the arguments and waits for it.
void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
}
} // namespace

bool available() { return g_available; }
void setAvailable(bool available) { g_available = available; }

bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

namespace {
// The window as laid out: its place and size, every shown control's, and the
// widths of the columns of its shown grids.
QByteArray layoutOf(const QWidget *window)
{
    QByteArray layout;
    QDataStream out(&layout, QIODevice::WriteOnly);
    out << window->frameGeometry() << window->geometry();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible()) continue;
        out << w->geometry();
        if (const auto *grid = qobject_cast<const QTableView *>(w))
            for (int c = 0; c < grid->horizontalHeader()->count(); ++c) out << grid->horizontalHeader()->sectionSize(c);
    }
    return layout;
}

// Everything the X server has to say so far is in, and handled.
void roundTrip()
{
    QGuiApplication::sync();
    QApplication::processEvents();
}
} // namespace

void activate(QWidget *window)
{
    window->activateWindow();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    roundTrip();
    // A window hidden while it was the active one and shown again has the
    // display's focus back without Qt taking it as active again (Qt still holds
    // it as its focus window, so the focus coming in changes nothing there).
    if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
}

bool settle(QWidget *window, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    if (!QTest::qWaitForWindowExposed(window, milliseconds)) return false;
    QByteArray last;
    return waitFor([&] {
        roundTrip();
        const QByteArray now = layoutOf(window);
        const bool same = now == last;
        last = now;
        return same;
    }, int(qMax<qint64>(0, milliseconds - timer.elapsed())));
}

void clickAndType(QWidget *widget, const QString &keys, const QStringList &then)
{
    clickAt(widget, widget->rect().center());
    type(keys, then);
}

void clickAt(QWidget *widget, const QPoint &point)
{
    const QPoint at = widget->mapToGlobal(point);
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    QApplication::processEvents();
}

void type(const QString &keys, const QStringList &then)
{
    // "type" takes every argument after it as text: the keys go in calls of their own.
    if (!keys.isEmpty()) xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), keys});
    if (!then.isEmpty()) xdotool(QStringList{QStringLiteral("key")} + then);
    QApplication::processEvents();
}

void pressKeys(const QStringList &keys)
{
    xdotool(QStringList{QStringLiteral("key")} + keys);
    QApplication::processEvents();
}


QImage settled(const QWidget *widget)
{
    QImage last;
    waitFor([&] {
        widget->window()->repaint();
        roundTrip();
        const QImage now = onScreen(widget);
        const bool same = now == last;
        last = now;
        return same;
    });
    return last;
}

QImage onScreen(const QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage lineEditShowing(const QLineEdit *box, const QString &text)
{
    QLineEdit reference;
    reference.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    reference.setAttribute(Qt::WA_ShowWithoutActivating);
    reference.setFocusPolicy(Qt::NoFocus);
    reference.setFont(box->font());
    QPalette palette = box->palette();
    // The box's window is the active one: the reference is drawn with the same colours.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(QPalette::Inactive, QPalette::ColorRole(role),
                         palette.color(QPalette::Active, QPalette::ColorRole(role)));
    reference.setPalette(palette);
    reference.setAlignment(box->alignment());
    reference.setFrame(box->hasFrame());
    reference.setTextMargins(box->textMargins());
    reference.setReadOnly(box->isReadOnly());
    reference.setText(text);
    reference.setCursorPosition(0);
    reference.setGeometry(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    reference.show();
    QTest::qWaitForWindowExposed(&reference, 20000);
    const QImage shown = settled(&reference);
    reference.hide();
    // Without a compositor the pixels it covered stay until the window below paints again.
    box->window()->repaint();
    QApplication::processEvents();
    return shown;
}

bool shows(const QLineEdit *box, const QString &text, QString *detail)
{
    // What the screen shows first, then the reference over the same place.
    // The rounded corners show the box's background, which differs between the
    // form and the reference's own window: the box is compared inside them.
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    const QImage seen = settled(box).copy(inside);
    const QImage expected = lineEditShowing(box, text).copy(inside);
    const bool same = seen == expected;
    if (!same && detail) {
        const QString base = QDir::temp().filePath(QStringLiteral("tolvane-display-%1").arg(box->objectName()));
        expected.save(base + QStringLiteral("-expected.png"));
        seen.save(base + QStringLiteral("-seen.png"));
        int differing = 0;
        QPoint first(-1, -1);
        if (seen.size() == expected.size())
            for (int y = 0; y < seen.height(); ++y)
                for (int x = 0; x < seen.width(); ++x)
                    if (seen.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
        if (seen.size() != expected.size()) *detail = QStringLiteral("sizes differ; ");
        else *detail = QStringLiteral("%1 of %2 pixels differ, first at (%3,%4): ")
                      .arg(differing).arg(seen.width() * seen.height()).arg(first.x()).arg(first.y());
        if (first.x() >= 0)
            *detail += QStringLiteral("%1 seen, %2 expected; ").arg(QColor(seen.pixel(first)).name(), QColor(expected.pixel(first)).name());
        *detail += QStringLiteral("the screen does not show \"%1\" in %2 (see %3-seen.png and -expected.png)")
                      .arg(text, box->objectName(), base);
    }
    return same;
}
} // namespace RealDisplay
