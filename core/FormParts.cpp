/*
 * Builds the plain buttons, button rows and menu bars that forms share, leaving the caller to
 * place the row in a layout.
 */
#include "core/FormParts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>

namespace FormParts {
QPushButton *button(QWidget *parent, const QString &text, const char *name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press one
    // unasked.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : buttons) row->addWidget(b);
    // The stretch takes the spare width, keeping the buttons together at the start.
    row->addStretch();
    return row;
}

QMenuBar *menuBar(QWidget *parent, const QList<QPair<QString, std::function<void()>>> &entries)
{
    auto *bar = new QMenuBar(parent);
    for (const auto &[text, action] : entries) {
        QAction *entry = bar->addAction(text);
        entry->setObjectName(text);
        // With the parent as context, the connection ends when the parent is destroyed.
        QObject::connect(entry, &QAction::triggered, parent, action);
    }
    return bar;
}
} // namespace FormParts
