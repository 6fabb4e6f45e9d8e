#pragma once
// Small pieces the counter-sale screens share: reading the amounts they show
// (",50" without a digit before the comma included) and their result grids.

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

class QEvent;
class QTableWidget;
class QWidget;

namespace CounterParts {
// The value of an amount or number text as the screens write it; nullopt when not a number.
std::optional<double> number(const QString &text);
std::optional<Money> amount(const QString &text);
// A read-only grid of whole rows with these column titles, rows 500 twips high.
QTableWidget *resultGrid(QWidget *parent, const QString &name, const QStringList &headers);
QString cell(const QTableWidget *grid, int row, int column);
void setRow(QTableWidget *grid, int row, const QStringList &cells);
// True for a focus-out to another field; false when a message box or a list
// popped up or the user switched windows, so a field's leaving step runs once.
bool leftByTheUser(QEvent *focusOut);
} // namespace CounterParts
