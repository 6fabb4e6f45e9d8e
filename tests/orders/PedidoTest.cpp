#include "core/Forms.h"
#include "core/Session.h"
#include "orders/OrderEntry.h"
#include "orders/Pedido.h"
#include "platform/ProgramFolder.h"
#include "products/CDFOR.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <functional>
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
    // Saves the form, answering the questions a sales order asks: the warning
    // about no receipts (when there are none), the stock question (No) and the
    // final message.
    void save(Pedido *order, bool withReceipts = false)
    {
        if (!withReceipts) dialogs->answer(Answer::Ok);
        dialogs->answer(Answer::No);
        dialogs->answer(Answer::Ok);
        order->Command21->click();
    }
    void addReceipt(const QString &document, const QString &postTo, const QString &value)
    {
        form->X1->setText(QStringLiteral("15/04/2025"));
        form->X2->setText(QStringLiteral("DINHEIRO"));
        form->X3->setText(document);
        form->X4->setText(postTo);
        form->X5->setText(value);
        form->Command14->click();
    }
    void storeQuote(const QString &number)
    {
        Document quote;
        quote.number = number;
        quote.header = {{QStringLiteral("NOME"), QStringLiteral("ANA")}};
        quote.setField(QStringLiteral("A1"), QStringLiteral("ANA"));
        quote.setField(QStringLiteral("A10"), OrderKind::SalesOrder);
        quote.setField(QStringLiteral("A3"), QStringLiteral("10/03/2025"));
        quote.setField(QStringLiteral("A22"), QStringLiteral("ABERTO"));
        quote.setField(QStringLiteral("A45"), QStringLiteral("50"));
        quote.lines = {{"1", "000010", "Mouse", "UN", "50", "50", "0", "0", ""}};
        OrderDocuments::write(db(), OrderDocuments::quotes(), quote);
        OrderDocuments::write(db(), OrderDocuments::consignments(), quote);
    }
    Pedido::WebSale webSale() const
    {
        return {QStringLiteral("7"), QStringLiteral("Bia"), QStringLiteral("14/03/2025"), QStringLiteral("5,00"),
                QStringLiteral("PAC"), QStringLiteral("b@x.com"), QStringLiteral("Compra gerada pelo site"),
                {{"2", "W1", "Item", "", "10,00", "20,00", "", "0", ""}}};
    }
    Pedido *form = nullptr;
};

TEST_F(PedidoTest, salesOrderIsEnteredSavedAndOpenedAgain)
{
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A18->text(), QStringLiteral("JOAO"));

    // "ANA" is not charged with the bills of "ANA MARIA"; her own bill counts.
    form->A1->setText(QStringLiteral("ANA"));
    const auto openBill = [this](const char *code, const char *customer) {
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("D1"), QStringLiteral("Receber")},
                                                {QStringLiteral("D9"), QLatin1String(customer)}, {QStringLiteral("D5"), QStringLiteral("100")},
                                                {QStringLiteral("BX"), QStringLiteral("A")}});
    };
    openBill("000001", "ANA MARIA");
    form->A1->editingFinished();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form->SL->text(), QStringLiteral("0,00"));
    openBill("000002", "ANA");
    dialogs->answer(Answer::Ok);  // credit warning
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
    EXPECT_EQ(form->Combo1->currentText(), OrderKind::Proposal);  // the kind shown is kept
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

TEST_F(PedidoTest, totalsAreRebuiltFromThePartsBeforeEachBox)
{
    form->A39->setText(QStringLiteral("1.000,00"));
    form->A45->setText(QStringLiteral("1.000,00"));
    struct Step {
        QLineEdit *box;
        const char *typed, *discount, *surcharge, *total;
    } steps[] = {
        {form->IP, "50,00", "0,00", "0,00", "1.050,00"},
        {form->A41, "10", "100,00", "0,00", "950,00"},
        {form->A43, "2", "100,00", "20,00", "970,00"},
        {form->A10, "30,00", "100,00", "20,00", "1.000,00"},
        {form->A10, "30,00", "100,00", "20,00", "1.000,00"},  // Enter again counts the freight once
        {form->A10, "40,00", "100,00", "20,00", "1.010,00"},
        {form->A43, "2", "100,00", "20,00", "970,00"},  // the freight is applied again by its own box
        {form->A10, "40,00", "100,00", "20,00", "1.010,00"},
    };
    for (const Step &step : steps) {
        step.box->setText(QLatin1String(step.typed));
        step.box->editingFinished();
        EXPECT_EQ(form->A42->text(), QLatin1String(step.discount)) << step.box->objectName().toStdString();
        EXPECT_EQ(form->A44->text(), QLatin1String(step.surcharge)) << step.box->objectName().toStdString();
        EXPECT_EQ(form->A45->text(), QString::fromUtf8(step.total)) << step.box->objectName().toStdString();
    }
}

TEST_F(PedidoTest, aZeroCommissionPercentageKeepsTheLineCommissions)
{
    typeLine(QStringLiteral("2"), QStringLiteral("000010"));  // 100,00 at 10 %
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));  // 50,00 at 10 %
    EXPECT_EQ(form->A47->text(), QStringLiteral("15,00"));
    for (const char *zero : {"0,00", "0", ""}) {
        form->A46->setText(QLatin1String(zero));
        form->A46->editingFinished();
        EXPECT_EQ(form->A47->text(), QStringLiteral("15,00")) << zero;
    }
    form->A46->setText(QStringLiteral("5"));
    form->A46->editingFinished();
    EXPECT_EQ(form->A47->text(), QStringLiteral("7,50"));
}

TEST_F(PedidoTest, automaticInstalmentsReplaceTheReceiptsAndMoveTheDueDateOn)
{
    form->NP->setText(QStringLiteral("00012"));
    form->A45->setText(QStringLiteral("300,00"));
    form->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(form->TLX->text(), QStringLiteral("300,00"));
    addReceipt(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("10,00"));  // replaced below
    form->X1->setText(QStringLiteral("31/01/2025"));
    form->X2->setText(QStringLiteral("BOLETO"));
    form->X3->setText(QStringLiteral("NF7"));
    form->X4->setText(QStringLiteral("CONTAS"));
    form->DD1->setText(QStringLiteral("2"));
    form->DD1->editingFinished();
    EXPECT_EQ(form->DD2->text(), QStringLiteral("150,00"));
    form->Command16->click();
    ASSERT_EQ(form->Grid10->rowCount(), 2);
    const QStringList first{"31/01/2025", "BOLETO", "1NF7/00012", "CONTAS", "150,00"};
    const QStringList second{"02/03/2025", "BOLETO", "2NF7/00012", "CONTAS", "150,00"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(form->Grid10->item(0, c)->text(), first[c]);
        EXPECT_EQ(form->Grid10->item(1, c)->text(), second[c]);
    }
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("300,00"));
    EXPECT_EQ(form->X1->text(), QStringLiteral("01/04/2025"));

    form->DD1->clear();
    dialogs->answer(Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o número de parcelas antes."));
    EXPECT_EQ(form->Grid10->rowCount(), 0);
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("0,00"));
}

TEST_F(PedidoTest, newDocumentKeepsTheKindAndThePriceTable)
{
    form->Combo1->setCurrentText(OrderKind::PurchaseOrder);
    form->Combo3->setCurrentText(QStringLiteral("TABELA 2"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    form->Command20->click();
    EXPECT_EQ(form->Combo1->currentText(), OrderKind::PurchaseOrder);
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("TABELA 2"));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
}

TEST_F(PedidoTest, reversalRemovesOnlyTheOrdersReceivablesAndCashIsNotPostedTwice)
{
    Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
    form->NP->setText(QStringLiteral("00012"));
    form->A1->setText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    addReceipt(QStringLiteral("77"), QStringLiteral("CAIXA"), QStringLiteral("30,00"));
    addReceipt(QStringLiteral("78"), QStringLiteral("CONTAS"), QStringLiteral("20,00"));
    save(form, true);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    const QString history = QStringLiteral("00012Recebimento de pedido de venda");
    const auto bill = [this](const char *code, const char *kind, const QString &history, const char *status) {
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("D1"), QLatin1String(kind)},
                                                {QStringLiteral("D6"), history}, {QStringLiteral("D5"), QStringLiteral("5")},
                                                {QStringLiteral("BX"), QLatin1String(status)}});
    };
    bill("000101", "Receber", history, "F");  // settled: removed as well
    bill("000102", "Receber", QStringLiteral("00012 FRETE AVULSO"), "A");
    bill("000103", "Pagar", QStringLiteral("00012 COMPRA DE PEÇAS"), "A");

    dialogs->answer(Answer::No);  // stock back
    dialogs->answer(Answer::Ok);
    form->Command27->click();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Estorno realizado com sucesso, realize as alterações necessárias e inclua o pedido novamente."));
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D6\" = ?"), {history}), 0);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 2);
    EXPECT_EQ(form->Grid1->rowCount(), 1);  // the screen keeps the document

    save(form, true);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA"), QStringLiteral("\"A3\" = '77/00012'")), 1);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D6\" = ?"), {history}), 1);
}

TEST_F(PedidoTest, aShownNumberIsAProposalAndALoadedOneIsRefused)
{
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00041")}});
    form->limpa();
    Pedido second;
    EXPECT_EQ(form->NP->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.NP->text(), QStringLiteral("00042"));
    for (Pedido *order : {form, &second}) {
        order->A1->setText(QStringLiteral("ANA"));
        order->P1->setText(QStringLiteral("1"));
        order->P2->setText(QStringLiteral("000010"));
        order->P2->editingFinished();
        order->Command7->click();
        save(order);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    }
    EXPECT_EQ(form->NP->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.NP->text(), QStringLiteral("00043"));  // the next number, shown
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" IN ('00042', '00043')")), 2);

    form->NP->setText(QStringLiteral("42"));
    form->Command5->click();
    dialogs->answer(Answer::Ok);  // no receipts
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este documento já foi registrado por: JOAO"));
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 2);
}

TEST_F(PedidoTest, aReceiptWithoutDateAndAmountIsRefusedAtSave)
{
    struct Case {
        int column;
        const char *typed;
        const char *receiptsTotal;
    } cases[] = {{4, "x", "0,00"}, {4, "", "0,00"}, {0, "31/02/2025", "50,00"}, {0, "", "50,00"}};
    for (const Case &c : cases) {
        form->limpa();
        form->A1->setText(QStringLiteral("ANA"));
        typeLine(QStringLiteral("1"), QStringLiteral("000010"));
        addReceipt(QStringLiteral("1"), QStringLiteral("CONTAS"), QStringLiteral("50,00"));
        form->Grid10->item(0, c.column)->setText(QLatin1String(c.typed));
        EXPECT_EQ(form->TLX2->text(), QLatin1String(c.receiptsTotal)) << c.typed;  // follows every edit
        dialogs->answer(Answer::Ok);
        form->Command21->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Recebimento 1 inválido: verifique vencimento e valor."));
        for (const char *table : {"TLPED_TLPED", "PEDIDO_PEDIDO", "pedirec_pedirec", "Caixa_CADA", "Contas_CADA", "indi_indi"})
            EXPECT_EQ(count(QLatin1String(table)), 0) << table;
    }
}

TEST_F(PedidoTest, escQuitsAtOnceUnlessUnsavedLinesStand)
{
    form->escapePressed();  // an empty document
    EXPECT_EQ(quitCalls, 1);
    EXPECT_TRUE(dialogs->messages().isEmpty());

    form->A1->setText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    dialogs->answer(Answer::No);
    form->escapePressed();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"));
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    dialogs->answer(Answer::Yes);
    form->escapePressed();
    EXPECT_EQ(quitCalls, 2);

    save(form);
    dialogs->clear();
    form->escapePressed();  // a stored document
    EXPECT_EQ(quitCalls, 3);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(PedidoTest, webSaleOpensInAClearedOrderAfterAskingOverUnsavedLines)
{
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    dialogs->answer(Answer::No);
    EXPECT_FALSE(form->receiveWebSale(webSale()));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja substituí-lo pela venda do site?"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("000010"));

    dialogs->answer(Answer::Yes);
    EXPECT_TRUE(form->receiveWebSale(webSale()));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("W1"));
    EXPECT_EQ(form->A1->text(), QStringLiteral("Bia"));
    EXPECT_EQ(form->A39->text(), QStringLiteral("20,00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("25,00"));

    dialogs->clear();
    form->Command20->click();
    EXPECT_TRUE(form->receiveWebSale(webSale()));  // nothing unsaved: no question
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(PedidoTest, quickInsertTellsHowItWent)
{
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Cliente não encontrado."));
    form->A1->setText(QStringLiteral("CARLOS"));
    form->A6->setText(QStringLiteral("3333-0000"));
    form->A14->setText(QStringLiteral("50000-000"));
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = 'CARLOS' AND \"A6\" = '3333-0000' AND \"A26\" = 'CLIENTE' "
                                                               "AND \"A36\" = 'Inclusão realizada pelo Pedido.' AND \"A14\" IS NULL")),
              1);
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este nome já se encontra cadastrado."));
}

TEST_F(PedidoTest, aFailedFiscalFileIsReportedAndTheEarlierOneStays)
{
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000020")}, {QStringLiteral("E5"), QStringLiteral("Teclado")},
                                          {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                          {QStringLiteral("E30"), QStringLiteral("5")}, {QStringLiteral("T2"), QStringLiteral("84716052")}});
    form->NP->setText(QStringLiteral("00012"));
    typeLine(QStringLiteral("1"), QStringLiteral("000020"));
    dialogs->answer(Answer::Ok);
    form->cupomfiscal();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo para  NFE exportado: 00000012"));
    QFile earlier(ProgramFolder::path() + QStringLiteral("/ECF/00000012.djp"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray written = earlier.readAll();
    earlier.close();

    // The seller list cannot be written (a folder stands in its place).
    QFile::remove(ProgramFolder::path() + QStringLiteral("/ECF/vendedor.txt"));
    QDir(ProgramFolder::path()).mkpath(QStringLiteral("ECF/vendedor.txt"));
    typeLine(QStringLiteral("2"), QStringLiteral("000020"));
    dialogs->answer(Answer::Ok);
    form->cupomfiscal();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), written);
    EXPECT_EQ(QDir(ProgramFolder::path() + QStringLiteral("/ECF")).entryList(QDir::Files), QStringList{"00000012.djp"});
}

TEST_F(PedidoTest, aQuoteConsignmentOrWebSaleBecomesOneOrderOnly)
{
    storeQuote(QStringLiteral("00012"));
    struct Case {
        const char *source;
        std::function<void(Pedido *)> import;
    } cases[] = {
        {"quote", [](Pedido *order) { order->nro->setText(QStringLiteral("12")); order->Command11->click(); }},
        {"consignment", [](Pedido *order) { order->Text2->setText(QStringLiteral("12")); order->Command13->click(); }},
        {"web sale", [this](Pedido *order) { order->receiveWebSale(webSale()); }},
    };
    for (const Case &c : cases) {
        form->limpa();
        Pedido second;
        c.import(form);
        c.import(&second);
        save(form);
        ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << c.source;
        const QString first = form->NP->text();

        dialogs->answer(Answer::Ok);  // no receipts
        dialogs->answer(Answer::Ok);
        second.Command21->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada.")) << c.source;
        EXPECT_EQ(second.Grid1->rowCount(), 1) << c.source;  // the form keeps its lines
        EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" <> ?"), {first}), 0) << c.source;

        // A deleted order gives its source back.
        Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
        dialogs->answer(Answer::Yes);
        dialogs->answer(Answer::No);
        dialogs->answer(Answer::Ok);
        form->Command19->click();
        save(&second);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << c.source;
        Session::current().granted.clear();
        db().execute(QStringLiteral("DELETE FROM \"TLPED_TLPED\""));
        db().execute(QStringLiteral("DELETE FROM \"PEDIDO_PEDIDO\""));
    }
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
