/*
 * Builds and sets up widgets for the registry forms: picture buttons, editable drop-downs and
 * read-only grids filled line by line. It also holds two pieces of input handling, a key filter
 * that sends typed characters past a drop-down's completion and a test that tells a real departure
 * from a box from a passing loss of focus.
 */
#include "customers/RegisterParts.h"

#include "core/Controls.h"
#include "core/PictureButton.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace RegisterParts {

namespace {
// Hands printable keys straight to the drop-down's text box, before the shared
// entry behaviour would complete them.
class PlainTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto *combo = static_cast<QComboBox *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter, Backspace and the arrows carry no printable text, so they take the usual path.
        if (!combo->lineEdit() || key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
        QCoreApplication::sendEvent(combo->lineEdit(), event);
        // Stops the key here; otherwise the box would receive it a second time.
        return true;
    }
};
} // namespace

QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, const QString &toolTip,
                           int size)
{
    QPushButton *button = PictureButtons::button(parent, name, picture, toolTip, size);
    button->setAutoDefault(false);
    return button;
}

QComboBox *comboBox(const QString &name, QWidget *parent)
{
    auto *box = control<QComboBox>(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Filters run last installed first, which is why this must follow the shared behaviour's own. The
// box owns the filter and deletes it.
void withoutCompletion(QComboBox *box) { box->installEventFilter(new PlainTyping(box)); }

bool leftBox(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void setUpGrid(QTableWidget *grid, const QStringList &headers, const QList<int> &widthsInTwips)
{
    grid->setColumnCount(int(headers.size()));
    // Labels are set only for columns that exist, so the count comes first.
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(0);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    setWidthsInTwips(grid, widthsInTwips);
}

// The division drops the remainder: 1500 twips give 100 pixels, 1000 give 66.
void setWidthsInTwips(QTableView *grid, const QList<int> &widthsInTwips)
{
    // Fifteen twips to a pixel on the screens the forms were laid out for.
    for (int i = 0; i < widthsInTwips.size(); ++i) grid->setColumnWidth(i, widthsInTwips[i] / 15);
}

void appendLine(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int column = 0; column < texts.size(); ++column) grid->setItem(row, column, new QTableWidgetItem(texts[column]));
}

} // namespace RegisterParts
