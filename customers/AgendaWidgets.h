#pragma once
// Pieces the agenda and reminder windows share: picture buttons, read-only list
// grids, masked date boxes and the combo boxes of their option lists.

#include "core/ThemePictures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace AgendaWidgets {
// A square picture button with the theme picture and its tool tip.
QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, const QString &tooltip,
                           int size = 48);
// A read-only grid with a heading row, rows at least 500 twips high.
QTableWidget *grid(const QString &name, const QStringList &headings, QWidget *parent);
// Empties the grid down to its heading row and adds one row per list of cells;
// `striped` colours every second row.
void fill(QTableWidget *grid, const QList<QStringList> &rows, bool striped);
// A masked date box "##/##/####".
QLineEdit *dateBox(const QString &name, QWidget *parent);
// The date in a date box; invalid when it holds none.
QDate dateIn(const QLineEdit *box);
void setDate(QLineEdit *box, const QDate &date);
// An editable combo box that completes typed text from its list.
QComboBox *combo(const QString &name, QWidget *parent, const QStringList &items = {});
// Replaces the items of the combo box and keeps its typed text.
void refill(QComboBox *combo, const QStringList &items);
// The calendar under the date box, starting from its date; a chosen day goes into
// the box, which takes the focus. True when a day was chosen.
bool pickDate(QLineEdit *box, const QString &title);
// Selects the whole text of the box once it has taken the focus.
void selectAllSoon(QWidget *box);
} // namespace AgendaWidgets
