#include "customers/RegisterParts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace RegisterParts {

QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, int size)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(ThemePictures::button(picture, size - 8));
    button->setIconSize(QSize(size - 8, size - 8));
    button->setFixedSize(size, size);
    button->setAutoDefault(false);
    return button;
}

void setUpGrid(QTableWidget *grid, const QStringList &headers, const QList<int> &widthsInTwips)
{
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(0);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fifteen twips to a pixel on the screens the forms were laid out for.
    for (int i = 0; i < widthsInTwips.size(); ++i) grid->setColumnWidth(i, widthsInTwips[i] / 15);
}

QStringList lineTexts(const QTableWidget *grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column)
        texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return texts;
}

void appendLine(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int column = 0; column < texts.size(); ++column) grid->setItem(row, column, new QTableWidgetItem(texts[column]));
}

} // namespace RegisterParts
