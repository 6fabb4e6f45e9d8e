// The columns of a grid fitted to what it shows, at the cost of what it shows: a
// refill of a long listing reads the rows in sight, not the listing.
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "support/Fixture.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A listing of many rows that notes which rows were read: a code, a name and an
// amount per row, one row far down with a much larger amount.
class NotingRows final : public QAbstractTableModel {
public:
    static constexpr int Rows = 5000;
    static constexpr int LargeRow = 3000;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        read.insert(index.row());
        switch (index.column()) {
        case 0: return QStringLiteral("%1").arg(index.row() + 1, 5, 10, QLatin1Char('0'));
        case 1: return QStringLiteral("CLIENTE %1").arg(index.row() + 1);
        default: return index.row() == LargeRow ? QStringLiteral("1.234.567,89") : QStringLiteral("1,00");
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The same listing read again, as a search refilled at each key.
    void refill()
    {
        beginResetModel();
        endResetModel();
    }
    void retitle(int section, const QString &heading)
    {
        headers[section] = heading;
        Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
    }

    mutable QSet<int> read;
    QStringList headers{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Valor")};
};

class GridColumnsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto *layout = new QVBoxLayout(&form);
        grid = new QTableView(&form);
        layout->addWidget(grid);
        grid->setModel(&rows);
        grid->horizontalHeader()->setStretchLastSection(false);
        // Narrow widths given by the form: each column takes what it shows.
        for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, 20);
        EntryBehaviour::apply(&form);
        form.resize(700, 400);
        form.show();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // The last row in sight.
    int lastShown() const { return grid->rowAt(grid->viewport()->height() - 1); }

    QDialog form;
    NotingRows rows;
    QTableView *grid = nullptr;
};

TEST_F(GridColumnsTest, ARefillOfALongListingReadsOnlyTheRowsInSight)
{
    ASSERT_GT(lastShown(), 0);
    for (int refill = 0; refill < 3; ++refill) {
        rows.read.clear();
        rows.refill();
        settle();
        ASSERT_FALSE(rows.read.isEmpty());
        int furthest = 0;
        for (int row : std::as_const(rows.read)) furthest = qMax(furthest, row);
        EXPECT_LE(furthest, lastShown() + 2) << "a refill read " << rows.read.size() << " rows, " << lastShown() + 1 << " in sight";
    }
}

TEST_F(GridColumnsTest, AFigureScrolledIntoSightWidensItsColumnWhichKeepsItsWidthWhileItsHeaderStays)
{
    const QFontMetrics metrics = grid->fontMetrics();
    const int large = metrics.horizontalAdvance(QStringLiteral("1.234.567,89"));
    EXPECT_LT(grid->columnWidth(2), large);

    grid->scrollTo(rows.index(NotingRows::LargeRow, 2));
    settle();
    EXPECT_GT(grid->columnWidth(2), large) << "the amount in sight is cut";

    // Back at the top, and listed again: the column does not jump back and forth.
    grid->scrollToTop();
    rows.refill();
    settle();
    EXPECT_GT(grid->columnWidth(2), large);

    // A new header makes a new column, fitted to what it shows.
    rows.retitle(2, QStringLiteral("Saldo"));
    settle();
    EXPECT_LT(grid->columnWidth(2), large);
    EXPECT_GE(grid->columnWidth(2), grid->horizontalHeader()->sectionSizeHint(2));
}

TEST_F(GridColumnsTest, TheBlanksThatPadAHeadingAreNoPartOfItsWidth)
{
    QHeaderView *header = grid->horizontalHeader();
    const QString heading = QStringLiteral("Segunda-17/03 - Total - 004");
    rows.retitle(1, heading);
    const int bare = header->sectionSizeHint(1);
    rows.retitle(1, heading + QString(65, QLatin1Char(' ')));
    EXPECT_GT(header->sectionSizeHint(1), bare + 100);
    EXPECT_NEAR(Grids::headingWidth(header, 1), bare, 2);
}

} // namespace
