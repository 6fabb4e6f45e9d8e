#pragma once
// Pieces the bill, cash and bank screens share: date and amount boxes, result
// grids laid out in twips, the grid's amount format, and reacting to a field
// being entered or left.

#include "core/Grids.h"
#include "core/MoneyEdit.h"
#include "core/QueryModel.h"
#include "data/Bills.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QTableWidget;
class QWidget;
class ResultGrid;

// The boxes every bill form has under the same names: kind D1, issue date D2,
// due date D3, document D4, amount D5, history D6, type D7 and cost centre D8.
struct BillBoxes {
    QComboBox *D1;
    QLineEdit *D2, *D3, *D4;
    MoneyEdit *D5;
    QComboBox *D6, *D7, *D8;
    void show(const Bill &bill) const;
    // The bill as typed; dates that are not dates are today.
    void read(Bill &bill) const;
};

namespace LedgerWidgets {
// The row of days late G1, interest rate G2 and interest amount G3.
QHBoxLayout *interestRow(QWidget *parent, QWidget *G1, QWidget *G2, QWidget *G3);
// A date box with the mask "##/##/####".
QLineEdit *dateBox(QWidget *parent, const QString &name);
// An amount box.
MoneyEdit *moneyBox(QWidget *parent, const QString &name);
// A box that only shows an amount (a total or a balance).
MoneyEdit *totalBox(QWidget *parent, const QString &name);
// A drop-down the user may also type into.
QComboBox *comboBox(QWidget *parent, const QString &name, const QStringList &items = {});
// A read-only result grid with one header row; widths in twips.
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headers, const QList<int> &twips);
// The same grid over the rows of a query (lists that grow with the data).
ResultGrid *resultGrid(QWidget *parent, const QString &name, const QStringList &headers, const QList<int> &twips);
using Grids::appendRow;
// The texts of a row.
QStringList rowOf(QTableWidget *grid, int row);
// Cuts the grid back to its header row.
void clearRows(QTableWidget *grid);
// Fills a drop-down anew, keeping the text it shows.
void refill(QComboBox *combo, const QStringList &items);

// Runs `action` when the field gets the focus / loses it to another field of the
// program (a list opening or another window taking the focus is no leaving).
void onEnter(QWidget *field, std::function<void()> action);
void onLeave(QWidget *field, std::function<void()> action);

// "###,###.00": as "#,##0.00" but without the digit before the comma below one
// real (fifty centavos show as ",50"); an absent amount shows as "".
QString gridAmount(Money amount);
QString gridAmount(const std::optional<Money> &amount);
// The grid's amount format for a stored amount (NULL shows as "").
QueryModel::Format gridAmountFormat();

// A bill's control number as stored: a number typed or listed with fewer digits
// is zero-padded to six; any other text stays as it is.
QString controlNumber(const QString &text);

// The date of a date box; nullopt when it is not a complete valid date.
std::optional<QDate> dateOf(const QString &text);
// The date of the box, or `fallback` when it holds none.
QDate dateOr(const QString &text, const QDate &fallback);
// Puts today's date into the box when it does not hold a valid date.
void todayWhenInvalid(QLineEdit *box);
// "0,00" into the box when it is empty.
void zeroWhenEmpty(QLineEdit *box);
void zeroWhenEmpty(MoneyEdit *box);
// "dd/mm/yyyy" of a date ("" for none).
QString dateText(const QDate &date);
} // namespace LedgerWidgets
