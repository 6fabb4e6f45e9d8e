/*
 * Builds and fills the controls of the agenda windows on top of the general ones. Date boxes hold
 * masked text, which dateIn() and setDate() convert from and to QDate; pickDate() uses both around
 * the calendar.
 */
#include "customers/AgendaWidgets.h"

#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "customers/RegisterParts.h"
#include "data/Values.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace AgendaWidgets {

QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, const QString &tooltip,
                           int size)
{
    return RegisterParts::pictureButton(name, picture, parent, tooltip, size);
}

QTableWidget *grid(const QString &name, const QStringList &headings, QWidget *parent)
{
    auto *g = control<QTableWidget>(parent, name);
    RegisterParts::setUpGrid(g, headings);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // 500 twips: a third of an inch.
    g->verticalHeader()->setMinimumSectionSize(33);
    g->verticalHeader()->setDefaultSectionSize(33);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void fill(QTableWidget *grid, const QList<QStringList> &rows, bool striped)
{
    // Going down to zero rows deletes the old cells; otherwise a row shorter than before would
    // keep old text at its end.
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    if (striped) StripeGrid(grid);
}

QLineEdit *dateBox(const QString &name, QWidget *parent)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    return box;
}

QDate dateIn(const QLineEdit *box)
{
    // displayText() includes the mask's blanks, so an untouched box is recognised first. Text that
    // does not parse also gives an invalid date.
    if (Values::isBlankDate(box->displayText())) return {};
    return Values::parseDate(box->displayText()).value_or(QDate());
}

void setDate(QLineEdit *box, const QDate &date) { box->setText(Values::dateText(date)); }

QComboBox *combo(const QString &name, QWidget *parent, const QStringList &items)
{
    QComboBox *c = RegisterParts::comboBox(name, parent);
    c->addItems(items);
    // Qt selects the first item added to an empty combo box, so the choice is undone to start
    // blank.
    c->setCurrentIndex(-1);
    c->setEditText({});
    return c;
}

void refill(QComboBox *combo, const QStringList &items)
{
    // Read before clear(), which would wipe it.
    const QString typed = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(typed);
}

bool pickDate(QLineEdit *box, const QString &title)
{
    QDate date = dateIn(box);
    if (!Cale::GetDate(date, title, box)) return false;
    setDate(box, date);
    box->setFocus();
    return true;
}

void selectAllSoon(QWidget *box)
{
    // The zero timer waits until the current event is handled, as the mouse press that gave the
    // focus would clear the selection. With box as context, the call is dropped if the box is
    // deleted first.
    QTimer::singleShot(0, box, [box] {
        if (auto *line = qobject_cast<QLineEdit *>(box)) line->selectAll();
        else if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit()) c->lineEdit()->selectAll();
        else if (auto *text = qobject_cast<QPlainTextEdit *>(box)) text->selectAll();
    });
}
} // namespace AgendaWidgets
