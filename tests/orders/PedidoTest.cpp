#include "core/Forms.h"
#include "core/Session.h"
#include "orders/OrderEntry.h"
#include "orders/Pedido.h"
#include "products/CDFOR.h"

#include <QLabel>
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using Dialogs::Answer;

class PedidoTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("JOAO");
        insert(QStringLiteral("rd_rd"), {{QStringLiteral("rd"), QStringLiteral("LOCAL")}});
        insert(QStringLiteral("C18_A1"), {{QStringLiteral("A1"), QStringLiteral("ABERTO")}});
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("F8"), QStringLiteral("SIM")}, {QStringLiteral("x2"), QStringLiteral("NÃO")}});
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("JOAO")},
                                              {QStringLiteral("X9"), QStringLiteral("5")}});
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000010")}, {QStringLiteral("E5"), QStringLiteral("Mouse")},
                                              {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("E3"), QStringLiteral("789123")},
                                              {QStringLiteral("E22"), QStringLiteral("50")}, {QStringLiteral("E19"), QStringLiteral("100")},
                                              {QStringLiteral("E18"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                              {QStringLiteral("E17"), QStringLiteral("10")}, {QStringLiteral("E30"), QStringLiteral("3")}});
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")},
                                              {QStringLiteral("A4"), QStringLiteral("3333-4444")}, {QStringLiteral("A32"), QStringLiteral("50")},
                                              {QStringLiteral("D12"), QStringLiteral("0")}});
        form = Forms::get<Pedido>();
    }
    void TearDown() override
    {
        Forms::unload<Pedido>();
        AppTest::TearDown();
    }
    void typeLine(const QString &quantity, const QString &code)
    {
        form->P1->setText(quantity);
        form->P2->setText(code);
        form->P2->editingFinished();
        form->Command7->click();
    }
    Pedido *form = nullptr;
};

TEST_F(PedidoTest, salesOrderIsEnteredSavedAndOpenedAgain)
{
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A18->text(), QStringLiteral("JOAO"));

    dialogs->answer(Answer::Ok);  // credit warning
    form->A1->setText(QStringLiteral("ANA"));
    insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("D1"), QStringLiteral("Receber")},
                                            {QStringLiteral("D9"), QStringLiteral("ANA MARIA")}, {QStringLiteral("D5"), QStringLiteral("100")},
                                            {QStringLiteral("BX"), QStringLiteral("A")}});
    form->A1->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
    EXPECT_EQ(form->SL->text(), QStringLiteral("100,00"));
    EXPECT_EQ(form->A4->text(), QStringLiteral("3333-4444"));
    EXPECT_EQ(form->A46->text(), QStringLiteral("5"));

    typeLine(QStringLiteral("2"), QStringLiteral("789123"));  // a barcode finds the product
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("000010"));
    EXPECT_EQ(form->Grid1->item(0, 5)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(form->Grid1->item(0, 6)->text(), QStringLiteral("10,00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("100,00"));

    form->X5->setText(QStringLiteral("100,00"));
    form->Command14->click();
    dialogs->answer(Answer::Yes);  // take the goods out of stock
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" = '00001' AND \"VENDEDOR\" = 'JOAO'")), 1);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D6\" = '00001Recebimento de pedido de venda'")), 1);
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000010"))->stock(), 1);

    form->limpa();
    EXPECT_EQ(form->NP->text(), QStringLiteral("00002"));
    form->NP->setText(QStringLiteral("1"));
    form->Command5->click();
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A1->text(), QStringLiteral("ANA"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid10->rowCount(), 1);
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("100,00"));

    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este documento já foi registrado por: JOAO"));
}

TEST_F(PedidoTest, saveRefusalsComeBeforeAnyWrite)
{
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Antes de gravar, lance o produto."));

    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    dialogs->answer(Answer::Ok);  // no receipts: only a warning
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->messages().mid(1), QStringList({QStringLiteral("Aviso - Não foi lançado nenhuma informação na parte de recebimento."),
                                                       QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco.")}));
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 0);
}

TEST_F(PedidoTest, productWithoutStockIsRefusedAndUnknownCodeCanBeRegistered)
{
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 0"));
    dialogs->answer(Answer::Ok);
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção produto sem estoque."));
    EXPECT_EQ(form->Grid1->rowCount(), 0);

    form->P1->setText(QStringLiteral("1"));
    form->P2->setText(QStringLiteral("NOVO1"));
    form->P3->setText(QStringLiteral("Cabo"));
    form->P6->setText(QStringLiteral("12,50"));
    dialogs->answer(Answer::Yes);
    form->Command7->click();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    ASSERT_TRUE(Products::byCode(db(), QStringLiteral("NOVO1")));
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("NOVO1"))->value(QStringLiteral("E22")), QStringLiteral("12,5"));
}

TEST_F(PedidoTest, blockedCustomerIsRefused)
{
    db().execute(QStringLiteral("UPDATE \"Cada_CADA\" SET \"A42\" = 'S'"));
    dialogs->answer(Answer::Ok);
    form->A1->setText(QStringLiteral("ANA"));
    form->A1->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_EQ(form->A1->text(), QString());
}

TEST_F(PedidoTest, quoteImportsAsANewOrderAndLeavesTheQuoteAlone)
{
    Document quote;
    quote.number = QStringLiteral("00012");
    quote.header = {{QStringLiteral("NOME"), QStringLiteral("Bruno")}};
    quote.setField(QStringLiteral("A1"), QStringLiteral("Bruno"));
    quote.setField(QStringLiteral("A10"), OrderKind::PurchaseOrder);
    quote.setField(QStringLiteral("A23"), QStringLiteral("12.345.678/0001-90"));
    quote.setField(QStringLiteral("A45"), QStringLiteral("100"));
    quote.lines = {{"2", "000010", "Mouse", "UN", "0,5", "1", "0", "0", ""}};
    OrderDocuments::write(db(), OrderDocuments::quotes(), quote);
    OrderDocuments::write(db(), OrderDocuments::consignments(), quote);

    form->nro->setText(QStringLiteral("12"));
    form->Command11->click();
    EXPECT_EQ(form->nro->text(), QStringLiteral("00012"));
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->Combo1->currentText(), OrderKind::PurchaseOrder);
    EXPECT_EQ(form->A23->text(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("100,00"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->PC->text(), QStringLiteral("2"));

    // A consignment keeps the kind on the screen and no CNPJ; lines are replaced.
    form->Combo1->setCurrentText(OrderKind::Proposal);
    form->Text2->setText(QStringLiteral("12"));
    form->Command13->click();
    EXPECT_EQ(form->Combo1->currentText(), OrderKind::SalesOrder);  // as the clearing left it
    EXPECT_EQ(form->A23->text(), QString());
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(count(QStringLiteral("ORCA_PEDIDO")), 1);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 0);
}

TEST_F(PedidoTest, totalsDiscountCapAndTakingALineBack)
{
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E11\" = 10"));
    form->P1->setText(QStringLiteral("2"));
    form->P2->setText(QStringLiteral("000010"));
    form->P2->editingFinished();
    dialogs->answer(Answer::Ok);
    form->DES->setText(QStringLiteral("15"));
    form->DES->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O valor máximo de desconto é de: 10"));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    form->DES->setText(QStringLiteral("10"));
    form->DES->editingFinished();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("45,00"));
    EXPECT_EQ(form->A39->text(), QStringLiteral("90,00"));

    form->A41->setText(QStringLiteral("10"));
    form->A41->editingFinished();
    EXPECT_EQ(form->A42->text(), QStringLiteral("9,00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("81,00"));
    form->A10->setText(QStringLiteral("19,00"));
    form->A10->editingFinished();
    EXPECT_EQ(form->A45->text(), QStringLiteral("100,00"));
    form->A46->setText(QStringLiteral("5"));
    form->A46->editingFinished();
    EXPECT_EQ(form->A47->text(), QStringLiteral("5,00"));

    form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->P2->text(), QStringLiteral("000010"));
    EXPECT_EQ(form->TL->text(), QStringLiteral("0,00"));
}

TEST_F(PedidoTest, purchaseOrderHandsItsTotalToTheSupplierInstalments)
{
    form->Combo1->setCurrentText(OrderKind::PurchaseOrder);
    form->A1->setText(QStringLiteral("Distribuidora"));
    form->A1->editingFinished();
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("100,00"));  // priced at cost
    QString shownSupplier, shownTotal;
    onModal([&](QDialog &dialog) {
        auto &instalments = dynamic_cast<CDFOR &>(dialog);
        shownSupplier = instalments.C2->text();
        shownTotal = instalments.C3->text();
    });
    dialogs->answer(Answer::Ok);  // no receipts
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(shownSupplier, QStringLiteral("Distribuidora"));
    EXPECT_EQ(shownTotal, QStringLiteral("100,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("indi_indi")), 0);
}

class PricingTest : public AppTest {};

TEST_F(PricingTest, priceFollowsTableMarkupOrCost)
{
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5")}});
    ProductRow dollar;
    dollar.set(QStringLiteral("E23"), QStringLiteral("DÓLAR"));
    dollar.set(QStringLiteral("E18"), QStringLiteral("10"));
    dollar.set(QStringLiteral("E19"), QStringLiteral("100"));
    ProductRow real = dollar;
    real.set(QStringLiteral("E23"), QStringLiteral("REAL"));
    ProductRow other = dollar;
    other.set(QStringLiteral("E23"), QStringLiteral("EURO"));

    struct Case {
        const ProductRow *product;
        std::optional<double> markup;
        bool purchase;
        std::optional<Money> expected;
    } cases[] = {
        {&dollar, std::nullopt, false, Money::fromCents(5000)},
        {&dollar, std::nullopt, true, Money::fromCents(50000)},
        {&real, 10.0, false, Money::fromCents(11000)},
        {&real, 10.0, true, Money::fromCents(10000)},
        {&other, std::nullopt, false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OrderEntry::unitPrice(db(), *c.product, 2, c.markup, c.purchase), c.expected);
}

} // namespace
