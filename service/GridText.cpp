#include "service/GridText.h"

#include <QHeaderView>
#include <QTableWidget>

namespace GridText {

void setHeader(QTableWidget *grid, const QList<QPair<QString, int>> &columns)
{
    grid->setRowCount(0);
    grid->setColumnCount(int(columns.size()));
    QStringList headings;
    for (const auto &[text, twips] : columns) headings << text;
    grid->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < columns.size(); ++i) grid->setColumnWidth(i, columns[i].second / 15);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
}

void appendRow(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int i = 0; i < texts.size() && i < grid->columnCount(); ++i)
        grid->setItem(row, i, new QTableWidgetItem(texts[i]));
}

QString cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace GridText
