#pragma once
// The common frame of the price lists: a window with one result grid whose rows
// are at least 500 twips high, striped after every fill, and a double-click that
// hands the chosen row over to a sales screen's item-entry fields.

#include "core/QueryModel.h"
#include "products/LineEntry.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QTableView;
class QTableWidget;
class ResultGrid;

class PickerWindow : public QDialog {
    Q_OBJECT
protected:
    PickerWindow(const QString &formName, const QString &caption, QWidget *parent);
    // A result grid under its documented name with these headers.
    QTableWidget *resultGrid(const QString &name, const QStringList &headers);
    // The same grid over the rows of a query, for lists of products.
    ResultGrid *listGrid(const QString &name, const QStringList &headers);
    // Lists the rows of a query in the grid (hourglass while the first screen is read).
    void fill(ResultGrid *grid, const Listing &rows);
    // Replaces the grid's rows (hourglass while it fills), then stripes it.
    void fill(QTableWidget *grid, const QList<QStringList> &rows);
    // The text of a column of the grid's current row; nullopt when no data row is current.
    static std::optional<QStringList> currentRow(const QTableView *grid);
    // Closes the window, then hands the entry to the form (the window is gone
    // before the other form moves its focus).
    void closeAndDeliver(const QString &formName, const LineEntry &entry);
    // The pickers driven by TP: hands the current row, as `entryOf` makes it, to
    // the form TP names; with no such form or no current row nothing happens and
    // the window stays open.
    void sendChosenRow(const QString &tp, const QTableView *grid,
                       const std::function<LineEntry(const QStringList &)> &entryOf);
};

// The form a hidden TP text chooses: "1" the order form, "2" the quote form, "" otherwise.
QString lineEntryFormFor(const QString &tp);
