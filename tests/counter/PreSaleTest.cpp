#include "counter/PreSales.h"
#include "counter/VENDAPES.h"
#include "counter/VENDAS.h"
#include "counter/prevenda.h"

#include "core/Forms.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Products.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class PreSaleTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("TECLADO")},
                                 {QStringLiteral("E22"), QStringLiteral("100")}, {QStringLiteral("E18"), QStringLiteral("90")},
                                 {QStringLiteral("E10"), QStringLiteral("0")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                 {QStringLiteral("E11"), QStringLiteral("10")}, {QStringLiteral("E3"), QStringLiteral("555")},
                                 {QStringLiteral("E30"), QStringLiteral("3")}});
    }
    void TearDown() override
    {
        Forms::unloadAll();
        AppTest::TearDown();
    }
    void type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
};

TEST_F(PreSaleTest, LookupAndDiscountPricing)
{
    const PreSales::Lookup byBarcode = PreSales::lookup(db(), QStringLiteral("555"), QStringLiteral("TABELA 2"));
    EXPECT_EQ(byBarcode.code, QStringLiteral("000001"));
    EXPECT_EQ(byBarcode.price, QStringLiteral("90,00"));
    EXPECT_EQ(byBarcode.maxDiscount, QStringLiteral("10"));
    EXPECT_FALSE(PreSales::lookup(db(), QStringLiteral("nada"), QStringLiteral("TABELA 1")).found);

    const PreSales::Priced p = PreSales::price(QStringLiteral("100,00"), QStringLiteral("2"), QStringLiteral("10"));
    EXPECT_EQ(p.unitPrice, QStringLiteral("90,00"));
    EXPECT_EQ(p.subtotal, QStringLiteral("180,00"));
    EXPECT_TRUE(PreSales::aboveMaximum(QStringLiteral("15"), QStringLiteral("10")));
    EXPECT_TRUE(PreSales::aboveMaximum(QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_FALSE(PreSales::aboveMaximum(QStringLiteral("50"), QString()));
}

TEST_F(PreSaleTest, TheFormPricesAddsAndStoresUnderTheNextNumberOnce)
{
    auto *form = Forms::get<prevenda>();
    type(form->A1, QStringLiteral("000001"));
    EXPECT_EQ(form->A5->text(), QStringLiteral("100,00"));
    form->A3->setText(QStringLiteral("2"));
    dialogs->answer(Dialogs::Answer::Ok);
    type(form->A4, QStringLiteral("15"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Desconto maior que o permitido. DM = 10"));
    EXPECT_EQ(form->A4->text(), QStringLiteral("0"));
    type(form->A4, QStringLiteral("10"));  // a discount within the maximum adds the item at once
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("90,00"));
    EXPECT_EQ(form->TT->text(), QStringLiteral("180,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F2);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Pré venda gravada sob número: 000001"));
    form->handleKey(Qt::Key_F2);  // a second F2 does not store the same items again
    EXPECT_EQ(PreSales::list(db()).size(), 1);
    const PreSale stored = PreSales::load(db(), QStringLiteral("000001"));
    EXPECT_EQ(stored.customer, QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(stored.items.value(0).subtotal, QStringLiteral("180,00"));

    Q_EMIT form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->TT->text(), QStringLiteral("0,00"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Apaga->click();
    EXPECT_EQ(count(PreSales::Table), 0);
}

TEST_F(PreSaleTest, PickersHandTheChoiceToTheSale)
{
    insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("COD"), QStringLiteral("12")}, {QStringLiteral("A1"), QStringLiteral("FORMATAÇÃO")},
                                           {QStringLiteral("A2"), QStringLiteral("80")}});
    VENDAS *sale = Forms::get<VENDAS>();
    auto *services = Forms::get<VENDAPESERVICO>();
    services->C2->setText(QStringLiteral("2"));
    Q_EMIT services->DBGrid2->cellDoubleClicked(0, 0);
    ASSERT_EQ(sale->Grid1->rowCount(), 1);
    EXPECT_EQ(sale->Grid1->item(0, 1)->text(), QStringLiteral("12S"));
    EXPECT_EQ(sale->Grid1->item(0, 4)->text(), QStringLiteral("160,00"));
    EXPECT_EQ(sale->t1->text(), QStringLiteral("160,00"));

    auto *lookup = Forms::get<VENDAPES>();
    lookup->Combo1->setEditText(QStringLiteral("clad"));
    lookup->Command3->click();
    ASSERT_EQ(lookup->Grid1->rowCount(), 1);
    EXPECT_EQ(lookup->Grid1->item(0, 4)->text(), QStringLiteral(",00"));
    lookup->Combo1->setEditText(QStringLiteral("zzz"));
    lookup->Command3->click();
    EXPECT_EQ(lookup->Grid1->rowCount(), 0);
    lookup->Command2->click();
    lookup->choose(0, true);
    EXPECT_EQ(sale->C1->text(), QStringLiteral("000001"));
    EXPECT_EQ(sale->A1->text(), QStringLiteral("TECLADO"));
}

} // namespace
