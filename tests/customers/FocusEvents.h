#pragma once
// Moving the focus in and out of a box the way the user's Tab does, without
// needing an active window.

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

inline void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

inline void enter(QWidget *box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
}
