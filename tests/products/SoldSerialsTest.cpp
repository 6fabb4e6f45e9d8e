/*
 * Works through the form that records the serial numbers sold with an order and later finds or
 * deletes them. An order number loads its items from PEDIDO_PEDIDO, double-clicking an item picks
 * it, each typed serial joins the pending Grid2, and saving writes SERIAL_SERIAL. The last test
 * seeds that table through SoldSerials::save and uses the searches that fill Grid3, where a
 * double-click deletes after a question.
 */
#include "core/Grids.h"
#include "core/ResultGrid.h"
#include "products/serial.h"
#include "customers/FocusEvents.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class SoldSerialsTest : public AppTest {
protected:
    // An order is one row for each item, with number, customer and date repeated, so an order of
    // two items takes two calls.
    void addOrderLine(const QString &number, const QString &customer, const QString &quantity, const QString &code,
                      const QString &product)
    {
        insert("PEDIDO_PEDIDO", {{"codigo", number}, {"A1", customer}, {"A3", "02/03/2025"}, {"P1", quantity},
                                 {"P2", code}, {"P3", product}});
    }
    static QString cell(const QTableView *grid, int row, int column) { return Grids::cell(grid, row, column); }
};

TEST_F(SoldSerialsTest, SerialsTypedForTheItemsOfAnOrderAreSavedOnce)
{
    addOrderLine("00012", "ANA", "2", "P1", "HD 1TB");
    addOrderLine("00012", "ANA", "1", "P2", "MONITOR");
    serial form;

    // Nothing to save yet.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), "Antes de gravar lance os seriais.");

    // The letter is dropped and leaving the box pads the number to five digits: 1x2 becomes 00012.
    QTest::keyClicks(form.A1, "1x2");
    leave(form.A1);
    EXPECT_EQ(form.A1->text(), "00012");
    form.Command5->click();
    EXPECT_EQ(form.X1->text(), "ANA");
    EXPECT_EQ(form.X2->text(), "02/03/2025");
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(cell(form.Grid1, 0, 0), "2");

    // A serial before choosing an item, then an empty serial.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), "Antes de lançar de dois cliques sobre o item desejado.");
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.X3->text(), "P1");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), "Antes de lançar digite o número de serie.");

    // Repeated serials are accepted. Removing row 1, SN-2, leaves SN-1 twice, and the save below
    // writes both as separate rows.
    for (const char *number : {"SN-1", "SN-2", "SN-1"}) {
        form.A2->setText(number);
        form.Command1->click();
    }
    EXPECT_EQ(form.A2->text(), "SN-1");  // kept, to be typed over
    Q_EMIT form.Grid2->cellDoubleClicked(1, 0);
    ASSERT_EQ(form.Grid2->rowCount(), 2);

    dialogs->answer(Dialogs::Answer::Ok);
    // Saving disables Command21, so the same list cannot be stored twice by clicking again;
    // Command20 clears the form and enables it.
    form.Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), "Operação realizada com sucesso.");
    EXPECT_FALSE(form.Command21->isEnabled());
    EXPECT_EQ(count("SERIAL_SERIAL", "A1 = '00012' AND x1 = 'ANA' AND x2 = '02/03/2025' AND s1 = 'SN-1' AND s2 = 'P1' AND s3 = 'HD 1TB'"), 2);

    form.Command20->click();
    EXPECT_TRUE(form.Command21->isEnabled());
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.X1->text(), "");
}

TEST_F(SoldSerialsTest, AnOrderNumberNotFoundChangesNothing)
{
    serial form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command5->click();
    EXPECT_EQ(dialogs->lastMessage(), "Digite o número do pedido cadastrado.");
    // An unknown number leaves the form blank without a message, unlike an empty box, so no answer
    // is queued here.
    form.A1->setText("00099");
    form.Command5->click();
    EXPECT_EQ(form.X1->text(), "");
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}

TEST_F(SoldSerialsTest, SearchesAndDeletingExactlyTheChosenEntry)
{
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BIA"}});
    // Saved out of number order: the full list must put 00010 first, while the SN-9 search below
    // gives BIA's row, then ANA's.
    SoldSerials::save(db(), {{"00020", "BIA", "01/03/2025", "SN-9", "P1", "HD"},
                             {"00010", "ANA", "01/02/2025", "SN-9", "P1", "HD"},
                             {"00011", "ANA", "05/02/2025", "SN-7", "P2", "MONITOR"}});
    serial form;
    openList(form.K2);
    EXPECT_EQ(form.K2->count(), 1);

    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Digite o número de serie antes.");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command3->click();
    EXPECT_EQ(dialogs->lastMessage(), "Digite o nome do cliente antes.");

    // ANA is not in the customer list, which offers only BIA, so the search goes by the typed
    // text.
    form.K2->setEditText("ANA");
    form.Command3->click();
    EXPECT_EQ(form.Grid3->rowCount(), 2);
    form.Command4->click();
    ASSERT_EQ(form.Grid3->rowCount(), 3);
    EXPECT_EQ(cell(form.Grid3, 0, 0), "00010");
    EXPECT_EQ(cell(form.Grid3, 0, 2), "ANA");

    form.K1->setText("SN-9");
    form.Command2->click();
    ASSERT_EQ(form.Grid3->rowCount(), 2);
    EXPECT_EQ(cell(form.Grid3, 1, 2), "ANA");

    // The second row holds ANA's entry: hers goes, BIA's entry of the same serial stays.
    dialogs->answer(Dialogs::Answer::No);
    Q_EMIT form.Grid3->cellDoubleClicked(1, 0);
    EXPECT_EQ(count("SERIAL_SERIAL"), 3);
    dialogs->answer(Dialogs::Answer::Yes);
    // A deletion by serial alone would also take BIA's SN-9, so the counts below are taken for
    // each customer.
    Q_EMIT form.Grid3->cellDoubleClicked(1, 0);
    EXPECT_EQ(dialogs->lastMessage(), "Deseja apagar este lançamento?");
    EXPECT_EQ(form.Grid3->rowCount(), 1);
    EXPECT_EQ(count("SERIAL_SERIAL", "s1 = 'SN-9' AND x1 = 'BIA'"), 1);
    EXPECT_EQ(count("SERIAL_SERIAL", "s1 = 'SN-9' AND x1 = 'ANA'"), 0);
}

} // namespace
