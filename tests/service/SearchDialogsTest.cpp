/*
 * Checks two order searches: bos filters by the typed name and hands over the chosen number, while
 * bus2 lists a customer's and a serial's orders in separate grids. Orders are seeded before a
 * dialog is built, as construction fills the lists.
 */
#include "ServiceFixture.h"
#include "core/ResultGrid.h"
#include "service/GridText.h"
#include "service/ServiceOrderSearch.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {
class SearchDialogsTest : public ServiceTest {
protected:
    static QStringList column(const QTableView *grid, int c) { return Grids::column(grid, c); }
};

TEST_F(SearchDialogsTest, BosOpensWithOpenOrdersAndTypingListsEveryPositionByName)
{
    order("00001", "MARIA", "Aberta");
    order("00002", "ANA", "Fechada");
    // Lower-case aberta must still count as open, so 00003 appears beside 00001.
    order("00003", "ANDRÉ", "aberta");
    bos dialog;
    EXPECT_EQ(column(dialog.DBGrid1, 1), QStringList({"00001", "00003"}));

    dialog.O1->setText("an");
    EXPECT_EQ(column(dialog.DBGrid1, 2), QStringList({"ANA", "ANDRÉ"}));
    dialog.O1->setText("%");
    EXPECT_EQ(dialog.DBGrid1->rowCount(), 0) << "the typed text is a value, not a pattern";
    dialog.O1->clear();
    EXPECT_EQ(column(dialog.DBGrid1, 2), QStringList({"ANA", "ANDRÉ", "MARIA"}));

    QString handed;
    dialog.onChosen = [&](const QString &number) { handed = number; };
    // Sorted by name the rows are ANA, ANDRÉ, MARIA, so row 2 is 00001.
    Q_EMIT dialog.DBGrid1->cellDoubleClicked(2, 0);
    EXPECT_EQ(handed, "00001");
    EXPECT_EQ(dialog.chosenNumber(), "00001");
}

TEST_F(SearchDialogsTest, Bus2ListsTheCustomersAndTheSerialsOrdersExactly)
{
    order("00001", "MARIA", "Aberta", "SN1");
    // This row differs from the first just in letter case and must stay out of both grids.
    order("00002", "maria", "Aberta", "sn1");
    order("00003", "JOÃO", "Fechada", "SN1");
    bus2 dialog("MARIA", "SN1");
    EXPECT_EQ(column(dialog.Grid1, 0), QStringList({"00001"}));
    EXPECT_EQ(column(dialog.Grid2, 0), QStringList({"00003", "00001"}));

    bus2 none("PEDRO", "X");
    EXPECT_EQ(none.Grid1->rowCount(), 0);
    EXPECT_EQ(none.Grid2->rowCount(), 0);
    EXPECT_EQ(none.Grid2->columnCount(), 4);
}
} // namespace
