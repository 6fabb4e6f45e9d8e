#pragma once
// Small pieces the product screens share: telling a real leaving of a box from a
// drop-down opening its list, and the button row of the report menus.

#include <QEvent>
#include <QFocusEvent>

class QDialog;
class QHBoxLayout;
class QPushButton;

// True for a focus-out by which the user leaves the box: a drop-down opening its
// list, or another window taking the focus, is no leaving.
inline bool isLeaving(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The buttons of a report menu, side by side: SSCommand7 "&Imprime", SSCommand1
// "&Seleciona" (the printer dialog) and SSCommand5 "&Volta" (closes the menu).
struct ReportMenuButtons {
    QPushButton *print, *select, *back;
    QHBoxLayout *row;
};
ReportMenuButtons reportMenuButtons(QDialog *menu);
