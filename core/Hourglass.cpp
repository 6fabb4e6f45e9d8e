/*
 * Sets the wait cursor and queues a zero-delay timer that restores it, so it lasts until the event
 * loop next runs.
 */
#include "core/Hourglass.h"

#include <QApplication>
#include <QTimer>

namespace Hourglass {
namespace {
bool active = false;
}

void set()
{
    if (active) return;
    active = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] {
        if (!active) return;
        active = false;
        QApplication::restoreOverrideCursor();
    });
}

bool shown() { return active; }
} // namespace Hourglass
