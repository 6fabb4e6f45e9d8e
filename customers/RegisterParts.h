#pragma once
// Pieces the contract and service-log forms share: the picture buttons of the
// button row, a grid set to its header row, and a box that selects its whole
// text when it gets the focus.

#include "core/ThemePictures.h"

#include <QStringList>

class QPushButton;
class QTableWidget;
class QWidget;

namespace RegisterParts {
// A picture button with its documented name.
QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, int size = 44);
// A read-only result grid of whole lines with these column headers and widths in
// twips (the header row only).
void setUpGrid(QTableWidget *grid, const QStringList &headers, const QList<int> &widthsInTwips);
// The texts of one grid line ("" for an empty cell).
QStringList lineTexts(const QTableWidget *grid, int row);
// Appends a grid line with these texts.
void appendLine(QTableWidget *grid, const QStringList &texts);
} // namespace RegisterParts
