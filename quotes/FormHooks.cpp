/*
 * Turns focus changes and grid double-clicks into plain callbacks, so a screen needs no subclass
 * of its boxes. Each focus hook is an event filter with the watched box as its parent, and so it
 * lives exactly as long as the box.
 */
#include "quotes/FormHooks.h"

#include "products/FormEvents.h"

#include <QObject>
#include <QTableWidget>

namespace FormHooks {

namespace {
class Hook final : public QObject {
public:
    Hook(QWidget *box, QEvent::Type type, std::function<void()> action)
        : QObject(box), m_type(type), m_action(std::move(action))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_type == QEvent::FocusOut ? isLeaving(event) : event->type() == m_type) m_action();
        // False lets the event travel on, so the box still handles its own focus change after the
        // action has run.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};
} // namespace

void onLeave(QWidget *box, std::function<void()> action)
{
    new Hook(box, QEvent::FocusOut, std::move(action));
}

void onEnter(QWidget *box, std::function<void()> action)
{
    new Hook(box, QEvent::FocusIn, std::move(action));
}

void onDoubleClick(QTableWidget *grid, std::function<void(int row)> action)
{
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid,
                     [action = std::move(action)](int row, int) { action(row); });
}

} // namespace FormHooks
