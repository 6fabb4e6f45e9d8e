#pragma once
// The date boxes of the search and report screens: a dd/mm/yyyy box that starts on
// today and corrects a text that is not a date when it is left, and the picture
// button beside it that opens the calendar.

#include <QDate>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace PeriodBoxes {
// A date box showing today; leaving it with a text that is not a date puts
// `fallback` into it (today when `fallback` is invalid); a null `fallback`
// with `checked` false leaves the text alone.
QLineEdit *dateBox(QWidget *parent, const QString &name, bool checked = true, const QDate &fallback = {});
// The calendar button of `box`: sets the box to today, opens the calendar on it and
// writes the chosen day; the focus then goes to `focusAfter` when given.
QPushButton *calendarButton(QWidget *parent, const QString &name, QLineEdit *box, QWidget *focusAfter = nullptr);
// The date of a box; nullopt-like invalid date when its text is not a date.
QDate date(const QLineEdit *box);
} // namespace PeriodBoxes
