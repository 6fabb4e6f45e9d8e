/*
 * Shows today's notices, one row for each text and its count, all gathered in the constructor and
 * not refreshed later. A database error is reported and the window is still built, with the lines
 * collected so far.
 */
#include "customers/veraviso.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/Grids.h"
#include "customers/AgendaWidgets.h"
#include "customers/DailyNotices.h"
#include "data/Db.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

veraviso::veraviso() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("veraviso"));
    setWindowTitle(QStringLiteral("Avisos do dia"));
    // The running counter while the lines are built; first in the tab order.
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Made one pixel wide instead of hidden, because a hidden widget cannot take the focus and
    // would drop out of the tab order.
    Text1->setFixedWidth(1);
    Grid1 = AgendaWidgets::grid(QStringLiteral("Grid1"), {QString(), QString()}, this);
    Grid1->horizontalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(false);
    Grid1->setColumnWidth(0, 300);
    Grid1->setColumnWidth(1, 60);
    Grids::fitColumns(Grid1);
    Command1 = FormParts::button(this, QStringLiteral("Fecha"), "Command1");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addWidget(Grid1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    setTabOrder(Text1, Grid1);
    setTabOrder(Grid1, Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    resize(400, 320);
    CenterForm(this);
    // Declared outside the try so that the grid is filled after a failure too.
    QList<QStringList> lines;
    try {
        for (const Notice &n : DailyNotices::of(Db::main(), Clock::today()))
            lines << QStringList{n.text, QString::number(n.count)};
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
    }
    AgendaWidgets::fill(Grid1, lines, true);
    // Ends on the count of the last line: a final row with count 3 leaves "3". The empty test is
    // needed because last() requires an element.
    Text1->setText(lines.isEmpty() ? QString() : lines.last().value(1));
}
