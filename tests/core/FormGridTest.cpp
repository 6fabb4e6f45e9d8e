/*
 * Checks the positions and widths FormGrid gives to real widgets: how rows fill columns, how wide
 * rows, sections, bands and breaks divide the flow, and how captions of long text widen a column.
 * The tests build a grid, add fields in the order they were created, show the window and only then
 * compare coordinates, since widgets have no final place before the layout has run. Tab order is
 * checked along with the geometry, because moving fields into columns must not change the order in
 * which they are filled in.
 */
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// The field Tab moves to from `field`.
QWidget *nextTabStop(QWidget *field)
{
    // The focus chain is a ring that also holds widgets Tab skips, such as labels. The walk stops
    // at the first one that accepts Tab, or back at `field` when no other does, so it cannot run
    // forever.
    QWidget *next = field->nextInFocusChain();
    while (next != field && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

class FormGridTest : public AppTest {
protected:
    // `count` boxes named B1, B2, ... captioned "CAMPO n:", made in that order.
    QList<QLineEdit *> boxes(int count, int first = 1)
    {
        // `first` carries the numbering on in a second call: boxes(4, 5) makes B5 to B8. The form
        // owns the boxes as their parent; the list only points to them.
        QList<QLineEdit *> made;
        for (int i = first; i < first + count; ++i) {
            auto *box = new QLineEdit(&form);
            box->setObjectName(QStringLiteral("B%1").arg(i));
            made.append(box);
        }
        return made;
    }
    void addAll(FormGrid *grid, const QList<QLineEdit *> &made)
    {
        // mid(1) drops the leading B, so B12 gets the caption "CAMPO 12:".
        for (QLineEdit *box : made) grid->addRow(QStringLiteral("CAMPO %1:").arg(box->objectName().mid(1)), box);
    }
    void show()
    {
        // Coordinates are read right after this call, so the pending layout events have to be run
        // here first.
        form.show();
        QApplication::processEvents();
    }
    QWidget form;
};

TEST_F(FormGridTest, FieldsFlowDownTheFirstColumnThenTheNextInTheirOrder)
{
    auto *grid = new FormGrid(&form);
    const QList<QLineEdit *> made = boxes(20);
    addAll(grid, made);
    show();
    // Two columns of ten: B1..B10 down the left, B11..B20 down the right.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // column * 10 is the index of the field at the top of the column: i = 13 gives column 1
        // and made[10], which is B11, whose x the whole column must share.
        const int column = i / 10;
        EXPECT_EQ(made[i]->x(), made[column * 10]->x());
        // The top field of a column is left out, because B11 starts again at the top and not under
        // B10.
        if (i % 10 > 0) EXPECT_GT(made[i]->y(), made[i - 1]->y());
    }
    EXPECT_GT(made[10]->x(), made[9]->x() + made[9]->width());
    EXPECT_EQ(made[10]->y(), made[0]->y());
    // Each caption sits left of its field, the captions of a column lined up.
    for (int i = 0; i < 20; ++i) {
        QLabel *caption = grid->captionOf(made[i]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->buddy(), made[i]);
        EXPECT_LE(caption->x() + caption->width(), made[i]->x());
        // Integer division rounds down to the first field of the column: 17 / 10 * 10 is 10.
        EXPECT_EQ(caption->x(), grid->captionOf(made[i / 10 * 10])->x());
    }
    // Tab (and Enter) still walk the fields in their order, down then across.
    for (int i = 0; i + 1 < 20; ++i) EXPECT_EQ(nextTabStop(made[i]), made[i + 1]) << i;
}

// Without a column count the grid chooses one from the number of rows: 8 rows stay in one column
// and 30 take three, where the 20 of the test before took two.
TEST_F(FormGridTest, AShortFormKeepsOneColumnAndALongOneTakesThree)
{
    auto *grid = new FormGrid(&form);
    const QList<QLineEdit *> few = boxes(8);
    addAll(grid, few);
    show();
    for (QLineEdit *box : few) EXPECT_EQ(box->x(), few[0]->x());

    QWidget other;
    auto *many = new FormGrid(&other);
    QList<QLineEdit *> made;
    for (int i = 0; i < 30; ++i) {
        made.append(new QLineEdit(&other));
        many->addRow(QStringLiteral("X:"), made.last());
    }
    other.show();
    QApplication::processEvents();
    // The set keeps each x once, so its size is the number of columns.
    QSet<int> columns;
    for (QLineEdit *box : made) columns.insert(box->x());
    EXPECT_EQ(columns.size(), 3);
}

TEST_F(FormGridTest, AWideRowSpansEveryColumnAndSplitsTheFlow)
{
    // The count of two is given here, as four rows on their own would be too few to leave the
    // single column.
    auto *grid = new FormGrid(&form, 2);
    const QList<QLineEdit *> above = boxes(4);
    addAll(grid, above);
    auto *table = new QTableWidget(3, 3, &form);
    grid->addWide(table);
    const QList<QLineEdit *> below = boxes(4, 5);
    addAll(grid, below);
    show();
    // Above the grid: B1 B2 | B3 B4; then the grid across; then B5 B6 | B7 B8.
    EXPECT_EQ(above[2]->y(), above[0]->y());
    EXPECT_GT(above[2]->x(), above[0]->x());
    // Greater than the bottom edge minus one means at the edge or below it: a field at y 40 with
    // height 20 lets the table start at 60 but not at 59.
    EXPECT_GT(table->y(), above[1]->y() + above[1]->height() - 1);
    // Captions belong to the columns too, so the table must reach from the leftmost caption to the
    // right edge of the last field.
    EXPECT_LE(table->x(), grid->captionOf(above[0])->x());
    EXPECT_GE(table->x() + table->width(), above[3]->x() + above[3]->width());
    EXPECT_GT(below[0]->y(), table->y() + table->height() - 1);
    EXPECT_EQ(below[2]->y(), below[0]->y());
}

TEST_F(FormGridTest, SectionsAreNamedGroupBoxesThatSitSideBySide)
{
    auto *grid = new FormGrid(&form);
    FormGrid *customer = grid->addSection(QStringLiteral("Cliente"));
    const QList<QLineEdit *> first = boxes(6);
    addAll(customer, first);
    FormGrid *totals = grid->addSection(QStringLiteral("Totais"));
    const QList<QLineEdit *> second = boxes(6, 7);
    addAll(totals, second);
    show();
    ASSERT_NE(customer->box(), nullptr);
    EXPECT_EQ(customer->box()->title(), QStringLiteral("Cliente"));
    EXPECT_EQ(totals->box()->title(), QStringLiteral("Totais"));
    // The boxes were created with the form as parent, so this holds only if adding a row to a
    // section moves its field into the group box.
    EXPECT_TRUE(customer->box()->isAncestorOf(first[0]));
    EXPECT_TRUE(totals->box()->isAncestorOf(second[5]));
    EXPECT_EQ(totals->box()->y(), customer->box()->y());
    EXPECT_GT(totals->box()->x(), customer->box()->x() + customer->box()->width() - 1);
    // B6 is the last field of one section and B7 the first of the next, so Tab crosses the border
    // between the group boxes.
    EXPECT_EQ(nextTabStop(first[5]), second[0]);
}

TEST_F(FormGridTest, ANewBandStartsUnderTheRowsBefore)
{
    auto *grid = new FormGrid(&form, 2);
    const QList<QLineEdit *> first = boxes(2);
    addAll(grid, first);
    // Without the band all four fields would form one flow, B1 and B2 down the left and B3 and B4
    // down the right, as above the table in the wide row test.
    grid->newBand();
    const QList<QLineEdit *> second = boxes(2, 3);
    addAll(grid, second);
    show();
    // B1 | B2, then under them B3 | B4.
    EXPECT_EQ(first[1]->y(), first[0]->y());
    EXPECT_EQ(second[1]->y(), second[0]->y());
    EXPECT_GT(second[0]->y(), first[0]->y() + first[0]->height() - 1);
    EXPECT_EQ(second[0]->x(), first[0]->x());
}

TEST_F(FormGridTest, ABreakStartsTheNextColumn)
{
    auto *grid = new FormGrid(&form);
    const QList<QLineEdit *> left = boxes(2);
    addAll(grid, left);
    // Seven rows would fit in one column, as eight do in the short form above, so it is the break
    // alone that sends B3 to the top of a second one.
    grid->breakColumn();
    const QList<QLineEdit *> right = boxes(5, 3);
    addAll(grid, right);
    show();
    EXPECT_EQ(right[0]->y(), left[0]->y());
    EXPECT_GT(right[0]->x(), left[0]->x());
    for (QLineEdit *box : right) EXPECT_EQ(box->x(), right[0]->x());
}

// A name, an address, a description or a problem (told by the caption) shows a
// whole name, and the other fields of its column take the same width; a column
// without such a field, a masked box and a text area keep their own widths.
TEST_F(FormGridTest, NamesAddressesAndDescriptionsShowAWholeNameAndTheirColumnSharesTheWidth)
{
    auto *grid = new FormGrid(&form);
    const QList<QLineEdit *> left = boxes(3);
    addAll(grid, left);
    grid->breakColumn();
    auto *phone = new QLineEdit(&form);
    auto *address = new QLineEdit(&form);
    auto *history = new QComboBox(&form);
    history->setEditable(true);
    auto *lookUp = new QPushButton(QStringLiteral("..."), &form);
    auto *problem = new QPlainTextEdit(&form);
    grid->addRow(QStringLiteral("FONE:"), phone);
    grid->addRow(QStringLiteral("ENDEREÇO:"), address);
    grid->addRow(QStringLiteral("DESCRITIVO / HISTÓRICO:"), FormGrid::beside({history, lookUp}));
    grid->addRow(QStringLiteral("PROBLEMA RECLAMADO:"), problem);
    show();
    // The yardstick is 40 capital N in the font of the field itself, so the check does not depend
    // on the font size of the machine.
    const int name = address->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
    EXPECT_GE(address->width(), name);
    EXPECT_GE(history->width(), name);
    // FONE is no long caption; its field is this wide only because it shares a column with
    // ENDEREÇO.
    EXPECT_EQ(phone->width(), address->width());
    EXPECT_LT(problem->minimumWidth(), name);
    EXPECT_LT(left[0]->width(), name);

    // NOMENCLATURA starts with the letters of NOME, so matching the bare beginning of a caption
    // would wrongly count it as a name. Small letters, a missing colon and further words after the
    // key word must still be recognised.
    const struct {
        const char *caption;
        bool holdsLong;
    } captions[] = {
        {"NOME DO FUNCIONÁRIO:", true}, {"Nome", true},       {"NOME / RAZÃO SOCIAL: (+)", true},
        {"Endereço p/ atendimento", true}, {"DESCRIÇÃO:", true}, {"PROBLEMA / ACESSÓRIOS E/OU OBSERVAÇÕES:", true},
        {"FONE:", false},               {"CÓDIGO:", false},   {"NOMENCLATURA NCM:", false},
        {"TIPO:", false},
    };
    for (const auto &c : captions) EXPECT_EQ(HoldsLongText(QString::fromUtf8(c.caption)), c.holdsLong) << c.caption;
}
} // namespace
