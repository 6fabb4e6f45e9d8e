/*
 * Builds the button row shared by the report menus and returns it unplaced, so the calling menu
 * must add the row to its own layout.
 */
#include "products/FormEvents.h"

#include "core/Controls.h"
#include "platform/PrintButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

ReportMenuButtons reportMenuButtons(QDialog *menu)
{
    ReportMenuButtons b;
    b.print = control<QPushButton>(menu, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    // Keeps Enter in another box from pressing the print button.
    b.print->setAutoDefault(false);
    b.select = PrintButtons::select(menu, QStringLiteral("SSCommand1"));
    b.back = PrintButtons::back(menu, QStringLiteral("SSCommand5"));
    b.row = new QHBoxLayout;
    for (QPushButton *button : {b.print, b.select, b.back}) b.row->addWidget(button);
    return b;
}
