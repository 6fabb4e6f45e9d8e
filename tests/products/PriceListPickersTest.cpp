/*
 * Checks what the price list windows show and what they hand over to the sales screens. The
 * fixture stores three products and two services, then registers a recorder under the names
 * Pedido, ORCA and Fechaos, so that a choice made in a window lands in `received` instead of in a
 * real form. A typical test searches, compares the grid texts, double-clicks a row and then reads
 * the recorded LineEntry: which form got it, which fields are set and which field takes the focus.
 */
#include "core/Forms.h"
#include "data/Products.h"
#include "platform/Modal.h"
#include "products/LineEntry.h"
#include "products/TABELADEPRECO.h"
#include "products/TABELADEPRECO1.h"
#include "products/TABELADEPRECO2.h"
#include "products/ospes.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTableWidget>

namespace {

QStringList gridColumn(const QTableView *grid, int column) { return Grids::column(grid, column); }

// Reads the texts from the model, top to bottom, so one comparison covers both the rows found and
// their order. A model without rows gives an empty list.
QStringList modelColumn(const QueryModel *model, int column)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) out << model->text(r, column);
    return out;
}

// Makes the row current before emitting, so a handler sees the same row whether it reads the
// current cell or the signal's arguments. No mouse event is sent, so the cell need not be on
// screen.
template <typename Grid> void doubleClick(Grid *grid, int row)
{
    grid->setCurrentCell(row, 0);
    Q_EMIT grid->cellDoubleClicked(row, 0);
}

// The price table lists what the box holds once the user pauses typing.
void pauseTyping(TABELADEPRECO *table)
{
    // A running timer shows that the edit just made has scheduled a search; without that the
    // forced timeout below would hide a missing connection.
    EXPECT_TRUE(table->searchDelay->isActive());
    EXPECT_LE(table->searchDelay->interval(), 300);
    // QTimer's timeout is a private signal that outside code can't emit directly, so it is invoked
    // by name. The search then runs at once and the test doesn't have to wait for the interval.
    QMetaObject::invokeMethod(table->searchDelay, "timeout");
}

// What a sales screen received from a price list.
struct Received {
    QString form;
    // Held as a copy, so it can still be checked after the window that sent it has closed.
    LineEntry entry;
};

class PriceListPickersTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Each recorder captures its own `form` by value, because the loop variable moves on. The
        // pointer stays good since it points to a string literal.
        for (const char *form : {"Pedido", "ORCA", "Fechaos"})
            LineEntryTargets::registerTarget(QLatin1String(form), [this, form](const LineEntry &entry) {
                received.append({QLatin1String(form), entry});
            });
        // The three products differ where the windows differ: a price below one with a single
        // decimal, an inactive product whose name also starts with MO, and notes with quotes in
        // them.
        addProduct(QStringLiteral("000001"), QStringLiteral("MOUSE ÓPTICO"), QStringLiteral("ATIVO"), QStringLiteral("0,5"),
                   QStringLiteral("gaveta 'A'"));
        addProduct(QStringLiteral("000002"), QStringLiteral("MONITOR 24"), QStringLiteral("INATIVO"), QStringLiteral("899,9"),
                   QString());
        addProduct(QStringLiteral("000003"), QStringLiteral("TECLADO"), QStringLiteral("ATIVO"), QStringLiteral("120"),
                   QStringLiteral("promoção"));
        addService(QStringLiteral("01"), QStringLiteral("FORMATAÇÃO"), QStringLiteral("0,5"));
        addService(QStringLiteral("02"), QStringLiteral("LIMPEZA"), QStringLiteral("1500"));
    }
    void TearDown() override
    {
        // The registered functions hold `this`, so they are removed before the fixture goes away;
        // a later call would write to a destroyed list.
        LineEntryTargets::clear();
        AppTest::TearDown();
    }
    void addProduct(const QString &code, const QString &description, const QString &status, const QString &price,
                    const QString &notes)
    {
        insert(Products::table, {{QStringLiteral("CODIGO"), code},
                                 {QStringLiteral("E5"), description},
                                 {QStringLiteral("St"), status},
                                 {QStringLiteral("E22"), price},
                                 {QStringLiteral("E18"), QStringLiteral("1")},
                                 {QStringLiteral("E30"), QStringLiteral("4")},
                                 {QStringLiteral("E27"), notes}});
    }
    void addService(const QString &code, const QString &description, const QString &price)
    {
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("COD"), code},
                                               {QStringLiteral("A1"), description},
                                               {QStringLiteral("A2"), price},
                                               {QStringLiteral("A3"), QStringLiteral("SIM")}});
    }
    QList<Received> received;
};

TEST_F(PriceListPickersTest, PriceTableListsActiveProductsLetterByLetter)
{
    auto *table = Forms::get<TABELADEPRECO>();
    // The list is filled before anything is typed or shown. 000002 is left out because its status
    // is INATIVO.
    EXPECT_EQ(modelColumn(table->products, 5), (QStringList{QStringLiteral("000001"), QStringLiteral("000003")}));
    EXPECT_EQ(modelColumn(table->products, 2), (QStringList{QStringLiteral("0,50"), QStringLiteral("120,00")}));
    table->Text1->setText(QStringLiteral("mo"));
    pauseTyping(table);
    // The search ignores case. MONITOR 24 starts with "mo" as well, but stays out as inactive.
    EXPECT_EQ(modelColumn(table->products, 0), QStringList{QStringLiteral("MOUSE ÓPTICO")});
    // Pattern characters are searched for as they are.
    table->Text1->setText(QStringLiteral("%"));
    pauseTyping(table);
    // Taken as a wildcard, % would bring back both active products; taken as a plain character it
    // occurs in neither name.
    EXPECT_EQ(table->products->rowCount(), 0);
    table->Text1->clear();
    pauseTyping(table);
    EXPECT_EQ(table->DBGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(PriceListPickersTest, PriceTableServiceGoesToTheOrderForm)
{
    auto *table = Forms::get<TABELADEPRECO>();
    table->show();
    EXPECT_EQ(gridColumn(table->Grid1, 0), (QStringList{QStringLiteral("FORMATAÇÃO"), QStringLiteral("LIMPEZA")}));
    // The stored "0,5" and "1500" come out with two decimals and a point between the thousands.
    EXPECT_EQ(gridColumn(table->Grid1, 2), (QStringList{QStringLiteral("0,50"), QStringLiteral("1.500,00")}));
    doubleClick(table->Grid1, 0);
    EXPECT_FALSE(table->isVisible());
    // Stops the test here if nothing arrived, since the lines below index the list.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].form, QStringLiteral("Pedido"));
    const LineEntry &e = received[0].entry;
    EXPECT_EQ(e.quantity, 1.0);
    EXPECT_EQ(e.code, QStringLiteral("01"));
    EXPECT_EQ(e.description, QStringLiteral("FORMATAÇÃO"));
    EXPECT_EQ(e.unit, QStringLiteral("SV"));
    EXPECT_EQ(e.unitPrice, Money::fromCents(50));
    EXPECT_EQ(e.focus, LineEntry::Focus::None);
}

TEST_F(PriceListPickersTest, ProductPickerSearchesNamesNotesOrEverything)
{
    auto *picker = Forms::get<TABELADEPRECO1>();
    // Unlike the price table, this window starts empty and lists nothing until a button is
    // pressed.
    EXPECT_EQ(picker->Grid1->rowCount(), 0);
    picker->Text1->setText(QStringLiteral("o"));
    picker->Command1->click();
    // Inactive products are listed too, by description.
    EXPECT_EQ(gridColumn(picker->Grid1, 1),
              (QStringList{QStringLiteral("000002"), QStringLiteral("000001"), QStringLiteral("000003")}));
    // A price below one loses its zero here: the stored "0,5" shows as ",50", while the price
    // table shows "0,50".
    EXPECT_EQ(gridColumn(picker->Grid1, 2), (QStringList{QStringLiteral("899,90"), QStringLiteral(",50"), QStringLiteral("120,00")}));
    // The quotes are part of the text searched for and match the notes of 000001, "gaveta 'A'".
    // They must reach the query as data, or they would end its string early.
    picker->Text2->setText(QStringLiteral("'A'"));
    picker->Command4->click();
    EXPECT_EQ(gridColumn(picker->Grid1, 1), QStringList{QStringLiteral("000001")});
    picker->Command2->click();
    EXPECT_EQ(picker->Grid1->rowCount(), 3);
}

TEST_F(PriceListPickersTest, PickersSendTheChoiceWhereTPSays)
{
    struct Case {
        QString tp;
        QString form;  // "" : nothing sent, the window stays
    };
    const QList<Case> cases{{QStringLiteral("2"), QStringLiteral("ORCA")},
                            {QStringLiteral("1"), QStringLiteral("Pedido")},
                            {QStringLiteral("3"), QString()},
                            {QString(), QString()}};
    for (const Case &c : cases) {
        received.clear();
        auto *products = Forms::get<TABELADEPRECO1>();
        products->TP->setText(c.tp);
        // The steps are handed over before Modal::exec, which doesn't return until the window
        // closes.
        onModal([&](QDialog &) {
            products->Text1->setText(QStringLiteral("TECLADO"));
            products->Command1->click();
            doubleClick(products->Grid1, 0);
            // With TP "3" or empty the double click leaves the window open, so it is closed here;
            // otherwise exec would not come back.
            if (products->isVisible()) products->close();
        });
        Modal::exec(*products);

        auto *services = Forms::get<TABELADEPRECO2>();
        services->TP->setText(c.tp);
        onModal([&](QDialog &) {
            services->Command2->click();
            doubleClick(services->Grid1, 0);
            if (services->isVisible()) services->close();
        });
        Modal::exec(*services);

        if (c.form.isEmpty()) {
            EXPECT_TRUE(received.isEmpty()) << c.tp.toStdString();
            continue;
        }
        // Products were run first and services second, so index 0 is the product and index 1 the
        // service.
        ASSERT_EQ(received.size(), 2) << c.tp.toStdString();
        EXPECT_EQ(received[0].form, c.form);
        EXPECT_EQ(received[0].entry.description, QStringLiteral("TECLADO"));
        EXPECT_EQ(received[0].entry.code, QStringLiteral("000003"));
        EXPECT_EQ(received[0].entry.quantity, 1.0);
        // The product picker leaves price and unit unset, not zero, and puts the focus on the
        // code. The service picker below sends a price and focuses on it.
        EXPECT_FALSE(received[0].entry.unitPrice);
        EXPECT_FALSE(received[0].entry.unit);
        EXPECT_EQ(received[0].entry.focus, LineEntry::Focus::Code);
        EXPECT_EQ(received[1].form, c.form);
        EXPECT_EQ(received[1].entry.code, QStringLiteral("01"));
        // The service picker writes the grid's text: no digit before the comma below one.
        EXPECT_EQ(received[1].entry.unitPrice, Money::fromCents(50));
        EXPECT_EQ(received[1].entry.focus, LineEntry::Focus::UnitPrice);
    }
}

TEST_F(PriceListPickersTest, StayOpenWhenTPSendsNowhere)
{
    auto *picker = Forms::get<TABELADEPRECO2>();
    picker->TP->setText(QStringLiteral("9"));
    picker->show();
    picker->Command2->click();
    // Row 1 is a real service, LIMPEZA, so the only reason for sending nothing is the TP value.
    doubleClick(picker->Grid1, 1);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(PriceListPickersTest, ServiceOrderSearchFillsThePartFields)
{
    auto *search = Forms::get<ospes>();
    search->show();
    search->Combo1->setEditText(QStringLiteral("MO"));
    search->Command3->click();
    // Inactive products are found here too, in order of description: MONITOR 24 comes before MOUSE
    // ÓPTICO.
    EXPECT_EQ(gridColumn(search->Grid1, 0), (QStringList{QStringLiteral("000002"), QStringLiteral("000001")}));
    // Nothing is sent while no product row is current.
    search->Grid1->setCurrentCell(-1, -1);
    // Emitted directly, because the doubleClick helper would first set a current cell. Row -1 must
    // not be used as an index.
    Q_EMIT search->Grid1->cellDoubleClicked(-1, -1);
    EXPECT_TRUE(received.isEmpty());
    doubleClick(search->Grid1, 1);
    EXPECT_FALSE(search->isVisible());
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].form, QStringLiteral("Fechaos"));
    EXPECT_EQ(received[0].entry.code, QStringLiteral("000001"));
    EXPECT_EQ(received[0].entry.description, QStringLiteral("MOUSE ÓPTICO"));
    EXPECT_EQ(received[0].entry.unitPrice, Money::fromCents(50));
    // The quantity is left unset for the user to type, which is why the focus goes to it. The
    // other windows send 1.
    EXPECT_FALSE(received[0].entry.quantity);
    EXPECT_EQ(received[0].entry.focus, LineEntry::Focus::Quantity);
}

} // namespace
