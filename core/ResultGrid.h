#pragma once
// A read-only result grid: a table view over the rows of a query (QueryModel),
// with whole-row selection and every second row in the stripe colour. It answers
// in rows and cells as the grids filled cell by cell did, so a screen reads its
// rows, picks one and reacts to a click the same way on both.

#include "core/QueryModel.h"

#include <QTableView>

class ResultGrid final : public QTableView {
    Q_OBJECT
public:
    // A grid named `name` with one column per header.
    ResultGrid(QWidget *parent, const QString &name, const QStringList &headers);

    QueryModel *rows() const { return m_rows; }

    // Rows listed so far (more come as the user scrolls) and columns.
    int rowCount() const { return m_rows->rowCount(); }
    int columnCount() const { return m_rows->columnCount(); }
    // The text of a cell as shown; empty outside the grid.
    QString text(int row, int column) const { return m_rows->text(row, column); }

    // The row of the current cell; -1 when none.
    int currentRow() const { return currentIndex().row(); }
    void setCurrentCell(int row, int column);
    // Takes one row off the grid (the database keeps it).
    void removeRow(int row) { m_rows->removeRows(row, 1); }

Q_SIGNALS:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);

private:
    QueryModel *m_rows;
};
