/*
 * Builds the buttons of a printing window and wires their clicks, one to the printer dialog of the
 * dialog service, the other to the window's close().
 */
#include "platform/PrintButtons.h"

#include "platform/Dialogs.h"

#include <QPushButton>

namespace PrintButtons {

bool choosePrinter() { return Dialogs::service().choosePrinter(); }

QPushButton *select(QWidget *parent, const QString &objectName)
{
    auto *button = new QPushButton(QStringLiteral("&Seleciona"), parent);
    button->setObjectName(objectName);
    // The dialog's answer is dropped here; callers that need it use choosePrinter().
    QObject::connect(button, &QPushButton::clicked, button, [] { choosePrinter(); });
    return button;
}

QPushButton *back(QWidget *window, const QString &objectName)
{
    auto *button = new QPushButton(QStringLiteral("&Volta"), window);
    button->setObjectName(objectName);
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}
} // namespace PrintButtons
