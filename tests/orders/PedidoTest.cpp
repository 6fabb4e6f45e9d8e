/*
 * Drives the order form Pedido through its own boxes and buttons and checks what it shows, asks
 * and stores. The fixture fills a small shop with one product, customer and seller and opens the
 * form. A typical test types into it, queues the answers to the message boxes in the order they
 * will come, clicks, and reads grids, messages and tables. Answers must be queued before the
 * click, because the boxes open inside it. Other tests follow an order into neighbouring screens,
 * such as quotes, search, duplicata, supplier instalments and the stock document, or check pricing
 * and key-by-key typing.
 */
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Grids.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "data/Bills.h"
#include "data/CashBook.h"
#include "orders/BusPedi.h"
#include "orders/DuplicataHandOff.h"
#include "orders/IMPEPED.h"
#include "orders/OrderEntry.h"
#include "orders/Pedido.h"
#include "platform/Modal.h"
#include "platform/ReportPreview.h"
#include "products/ENTRADA.h"
#include "products/LineEntry.h"
#include "platform/ProgramFolder.h"
#include "products/CDFOR.h"
#include "quotes/ORCA.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QLabel>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using Dialogs::Answer;

// Figures the tests keep using: product 000010, barcode 789123, sells at 50,00, costs 100,00, pays
// 10 % commission and has 3 in stock; customer ANA has a credit of 50,00; seller JOAO earns 5 %.
class PedidoTest : public AppTest {
protected:
    // The rows are written before the form is opened, because the form reads its lists, the
    // numbering mode and the user's seller name while loading. A test that changes such rows later
    // has to unload the form and get it again.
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
    // The form and the registered screens go first, while what the base fixture set up still
    // stands. Screens may hold lambdas that refer to widgets local to a test, so none may survive
    // it.
    void TearDown() override
    {
        Forms::unload<Pedido>();
        Screens::clear();
        AppTest::TearDown();
    }
    // setText and setEditText do not emit editingFinished, so the signal is raised by hand; its
    // handler looks the code up and fills description and price. Command7 then adds the line and
    // needs a description: without the lookup nothing would be added.
    void typeLine(const QString &quantity, const QString &code)
    {
        form->P1->setText(quantity);
        form->P2->setEditText(code);
        form->P2->lineEdit()->editingFinished();
        form->Command7->click();
    }
    // Saves the form, answering the questions a sales order asks: the warning
    // about no receipts (when there are none), the stock question (No) and the
    // final message.
    void save(Pedido *order, bool withReceipts = false)
    {
        // Answers are used up in the order queued, so each one must match a box. A purchase order
        // asks no stock question, and a changed number brings one more message; such cases have to
        // queue answers of their own.
        if (!withReceipts) dialogs->answer(Answer::Ok);
        dialogs->answer(Answer::No);
        dialogs->answer(Answer::Ok);
        order->Command21->click();
    }
    // A sales order 00012 for ANA with one line, entered by a user who may reverse it.
    void enterOrder00012ForAna()
    {
        // Replaces the whole set of permissions, so a test that needs others adds them after this
        // call.
        Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
        form->NP->setText(QStringLiteral("00012"));
        form->A1->setEditText(QStringLiteral("ANA"));
        typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    }
    // "Estorno", answering No to putting the stock back.
    void reverseKeepingTheStock()
    {
        dialogs->answer(Answer::No);
        dialogs->answer(Answer::Ok);
        form->Command27->click();
    }
    // The document typed gets a slash and the order number when the receipt is added: "77" under
    // 00012 becomes "77/00012". `postTo` decides where the save posts it: CAIXA to the cash book,
    // CONTAS to the bills. The number is taken from NP, so set NP first.
    void addReceipt(const QString &document, const QString &postTo, const QString &value)
    {
        form->X1->setText(QStringLiteral("15/04/2025"));
        form->X2->setEditText(QStringLiteral("DINHEIRO"));
        form->X3->setText(document);
        form->X4->setText(postTo);
        form->X5->setText(value);
        form->Command14->click();
    }
    // The same document is stored both as a quote and as a consignment, so one number serves both
    // imports. Its total equals its one line, 50,00.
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
        quote.lines = {{1, "000010", "Mouse", "UN", Money::fromCents(5000), Money::fromCents(5000), {}, 0, ""}};
        OrderDocuments::write(db(), OrderDocuments::quotes(), quote);
        OrderDocuments::write(db(), OrderDocuments::consignments(), quote);
    }
    // The same sale each time it is called, number 7 included, so two orders made from it count as
    // having the same source. 2 x 10,00 plus the sale's 5,00 gives the 25,00 the form shows.
    Pedido::WebSale webSale() const
    {
        return {QStringLiteral("7"), QStringLiteral("Bia"), QDate(2025, 3, 14), Money::fromCents(500),
                QStringLiteral("PAC"), QStringLiteral("b@x.com"), QStringLiteral("Compra gerada pelo site"),
                {{2, "W1", "Item", "", Money::fromCents(1000), Money::fromCents(2000), {}, 0, ""}}};
    }
    // `St` is ATIVO so that the product is offered in the lists. No commission column is filled,
    // so lines of these products show 0,00 commission unless a test sets E17.
    void product(const char *code, const char *description, const char *price, const char *ipi, const char *stock = "10")
    {
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("E5"), QLatin1String(description)},
                                              {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("E22"), QLatin1String(price)},
                                              {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E15"), QLatin1String(ipi)},
                                              {QStringLiteral("E30"), QLatin1String(stock)}, {QStringLiteral("St"), QStringLiteral("ATIVO")}});
    }
    // The event goes straight to the box, so its entry handler runs though the form is not shown
    // and could not get real focus.
    static void enter(QWidget *box)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
    }
    // Runs `work` as another workstation of the shop: on the server engine from a
    // program folder and connection of its own, otherwise from a second screen here.
    void onAnotherWorkstation(const std::function<void()> &work)
    {
        // A failed ASSERT inside `work` leaves only the lambda, so the first workstation is still
        // opened again. The checks after the call read the shop through the first connection.
        if (TestServer::active()) openSecondWorkstation();
        work();
        if (TestServer::active()) openFirstWorkstation();
    }
    // Every line of the cash book as "document amount".
    QStringList cashBook()
    {
        QStringList lines;
        for (const CashLine &line : CashBook::select(db()))
            lines << line.document + QLatin1Char(' ') + line.amountOrZero().format();
        return lines;
    }
    // The planned receipts stored for an order, their documents in order.
    QStringList plannedDocuments(const QString &number)
    {
        QStringList documents;
        for (RecordSet rs = db().query(QStringLiteral("SELECT \"x3\" FROM \"pedirec_pedirec\" WHERE \"a1\" = ? ORDER BY \"x3\""),
                                       {number});
             !rs.eof(); rs.moveNext())
            documents << rs.text(0);
        return documents;
    }
    QStringList shownDocuments() const { return Grids::column(form->Grid10, 2); }
    Pedido *form = nullptr;
};

// The duplicata form of a later subsystem, as the order form meets it.
class FakeDuplicata : public QWidget, public DuplicataFill {
public:
    // Keeps the data, so the figures can be read after the button has returned.
    void fillDuplicata(const DuplicataData &data) override { received = data; }
    DuplicataData received;
};

// Follows one order from the first number to a refused second save. Stock starts at 3, and two
// pieces sold leave 1.
TEST_F(PedidoTest, salesOrderIsEnteredSavedAndOpenedAgain)
{
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A18->currentText(), QStringLiteral("JOAO"));

    // "ANA" is not charged with the bills of "ANA MARIA"; her own bill counts.
    form->A1->setEditText(QStringLiteral("ANA"));
    // Each bill is open (BX A) and receivable, 100,00. ANA's credit is 50,00, so her own bill
    // alone is enough for the warning, and the bill of ANA MARIA must not count although her name
    // begins the same.
    const auto openBill = [this](const char *code, const char *customer) {
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("D1"), QStringLiteral("Receber")},
                                                {QStringLiteral("D9"), QLatin1String(customer)}, {QStringLiteral("D5"), QStringLiteral("100")},
                                                {QStringLiteral("BX"), QStringLiteral("A")}});
    };
    openBill("000001", "ANA MARIA");
    form->A1->lineEdit()->editingFinished();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form->SL->text(), QStringLiteral("0,00"));
    openBill("000002", "ANA");
    dialogs->answer(Answer::Ok);  // credit warning
    form->A1->lineEdit()->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
    EXPECT_EQ(form->SL->text(), QStringLiteral("100,00"));
    EXPECT_EQ(form->A4->text(), QStringLiteral("3333-4444"));
    // 5 is the commission of the seller, from the SALA_SALA row of the logged-in user.
    EXPECT_DOUBLE_EQ(form->A46->number(), 5);

    typeLine(QStringLiteral("2"), QStringLiteral("789123"));  // a barcode finds the product
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("000010"));
    // 2 x 50,00 = 100,00, and 10 % commission on it is 10,00.
    EXPECT_EQ(form->Grid1->item(0, 5)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(form->Grid1->item(0, 6)->text(), QStringLiteral("10,00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("100,00"));

    // Only the amount is typed. The other boxes' starting values send the receipt to the bills, as
    // the Contas_CADA count shows after the save.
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
    // Command5 loads by number and fills the typed 1 up to five digits. A loaded order is refused
    // on the next save after a single message, before the stock question; only one answer is
    // queued for it.
    form->NP->setText(QStringLiteral("1"));
    form->Command5->click();
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid10->rowCount(), 1);
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("100,00"));

    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este documento já foi registrado por: JOAO"));
}

// A line added shows its price and commission "###,##0.00" and its total
// "###,###.00"; the saved order opened again shows all three "###,###.00" (no
// digit before the comma below one), the same figures.
TEST_F(PedidoTest, aLoadedOrderShowsItsAmountsWithoutALeadingZero)
{
    // 2 x 0,25 = 0,50 is below one and shows the difference: the line total reads ",50" from the
    // start, while the price changes from "0,25" to ",25" after loading. The line of 50,00 reads
    // the same both times.
    product("C5", "CONECTOR", "0,25", "0");
    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("2"), QStringLiteral("C5"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    const QList<QStringList> added{Grids::row(form->Grid1, 0), Grids::row(form->Grid1, 1)};
    EXPECT_EQ(added[0], QStringList({"2", "C5", "CONECTOR", "UN", "0,25", ",50", "0,00", "0", ""}));
    EXPECT_EQ(added[1], QStringList({"1", "000010", "Mouse", "UN", "50,00", "50,00", "5,00", "0", ""}));
    save(form);
    form->limpa();
    form->NP->setText(QStringLiteral("1"));
    form->Command5->click();
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(Grids::row(form->Grid1, 0), QStringList({"2", "C5", "CONECTOR", "UN", ",25", ",50", ",00", "0", ""}));
    EXPECT_EQ(Grids::row(form->Grid1, 1), added[1]);
    // The values behind the texts do not change: 0,50 + 50,00 = 50,50.
    EXPECT_EQ(form->A45->value(), Money::fromCents(5050));
    EXPECT_EQ(form->TL->text(), QStringLiteral("50,50"));
}

// A line whose total no box can hold is refused with its message; nothing wraps.
// A product's price of four places is multiplied by the quantity before the
// line total is rounded; the line shows the price with cents.
TEST_F(PedidoTest, aProductPriceKeepsItsDecimalsUntilTheLineIsRounded)
{
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000030")}, {QStringLiteral("E5"), QStringLiteral("Parafuso")},
                                          {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("E22"), QStringLiteral("1,2346")},
                                          {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E30"), QStringLiteral("10")}});
    typeLine(QStringLiteral("3"), QStringLiteral("000030"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("1,23"));
    EXPECT_EQ(form->Grid1->item(0, 5)->text(), QStringLiteral("3,70"));  // 3,7038, not the 3,69 of 1,23 x 3
    EXPECT_EQ(form->TL->text(), QStringLiteral("3,70"));
}

TEST_F(PedidoTest, aLineBeyondWhatTheBoxesHoldIsRefused)
{
    // The code is set without raising editingFinished, so no lookup puts 50,00 over the price set
    // here. Money::max() times 100000 cannot be represented; the refusal has to leave the grid and
    // both totals as they were.
    form->P1->setText(QStringLiteral("100000"));
    form->P2->setEditText(QStringLiteral("000010"));
    form->P3->setEditText(QStringLiteral("Mouse"));
    form->P6->setValue(Money::max());
    dialogs->answer(Answer::Ok);
    form->Command7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->TL->value(), Money());
    EXPECT_EQ(form->A45->value(), Money());
}

TEST_F(PedidoTest, saveRefusalsComeBeforeAnyWrite)
{
    // An empty document is stopped with one message. With a line but no name there are two: the
    // receipts warning, which does not stop the save, then the missing name, which does. The stock
    // question is not reached, so no answer is queued for it.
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
    // With stock at 0 the product is refused and no line appears. NOVO1 is typed with its own
    // description and price and without a lookup; answering Yes registers it from those boxes and
    // adds the line as well.
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 0"));
    dialogs->answer(Answer::Ok);
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção produto sem estoque."));
    EXPECT_EQ(form->Grid1->rowCount(), 0);

    form->P1->setText(QStringLiteral("1"));
    form->P2->setEditText(QStringLiteral("NOVO1"));
    form->P3->setEditText(QStringLiteral("Cabo"));
    form->P6->setText(QStringLiteral("12,50"));
    dialogs->answer(Answer::Yes);
    form->Command7->click();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    ASSERT_TRUE(Products::byCode(db(), QStringLiteral("NOVO1")));
    // The price comes back as "12,5": the final zero typed in "12,50" is not kept in the registry.
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("NOVO1"))->value(QStringLiteral("E22")), QStringLiteral("12,5"));
}

TEST_F(PedidoTest, blockedCustomerIsRefused)
{
    // S in A42 blocks the customer. The name box is emptied after the message, so the order cannot
    // go on under that name.
    db().execute(QStringLiteral("UPDATE \"Cada_CADA\" SET \"A42\" = 'S'"));
    dialogs->answer(Answer::Ok);
    form->A1->setEditText(QStringLiteral("ANA"));
    form->A1->lineEdit()->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_EQ(form->A1->currentText(), QString());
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
    quote.lines = {{2, "000010", "Mouse", "UN", Money::fromCents(50), Money::fromCents(100), {}, 0, ""}};
    OrderDocuments::write(db(), OrderDocuments::quotes(), quote);
    OrderDocuments::write(db(), OrderDocuments::consignments(), quote);

    // An imported quote does not bring its number: the form keeps its own proposal 00001 while the
    // quote was 00012. Kind, CNPJ and totals do come from the quote, and PC counts the pieces, 2.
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
    // Importing writes nothing: the quote's line is still stored, and no order line exists until a
    // save.
    EXPECT_EQ(count(QStringLiteral("ORCA_PEDIDO")), 1);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 0);
}

TEST_F(PedidoTest, anOrderMadeFromAQuoteIsListedByTheOrderSearchWithItsSeller)
{
    // The quote is made for a customer with no seller of its own: the quote keeps
    // the user who made it.
    ORCA quote;
    quote.A1->setEditText(QStringLiteral("ANA"));
    // The quote form is not shown, so the event that leaving the name box would bring is sent by
    // hand. The seller is checked on the quote before the import: if A18 were empty there, the
    // later checks would fail for another reason.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(quote.A1, &leave);
    quote.A22->setEditText(QStringLiteral("ABERTO"));
    quote.P1->setText(QStringLiteral("1"));
    quote.P2->setEditText(QStringLiteral("000010"));
    quote.P3->setEditText(QStringLiteral("Mouse"));
    quote.P6->setText(QStringLiteral("50,00"));
    quote.Command12->click();
    dialogs->answer(Answer::Ok);
    quote.Command16->click();
    ASSERT_EQ(quote.A18->currentText(), QStringLiteral("JOAO"));

    form->nro->setText(quote.NP->text());
    form->Command11->click();
    EXPECT_EQ(form->A18->currentText(), QStringLiteral("JOAO"));
    save(form);

    BusPedi *search = Forms::get<BusPedi>();
    // The search runs with no filter typed, so the one stored order is listed; columns 2 and 4 are
    // customer and seller.
    search->Command1->click();
    ASSERT_EQ(search->Grid1->rowCount(), 1);
    EXPECT_EQ(search->Grid1->item(0, 2)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(search->Grid1->item(0, 4)->text(), QStringLiteral("JOAO"));
    Forms::unload<BusPedi>();
}

TEST_F(PedidoTest, totalsDiscountCapAndTakingALineBack)
{
    // 10 in E11 is the highest discount allowed, in percent. 15 is refused and adds no line; 10 is
    // accepted, and leaving DES adds the line by itself: 50,00 less 10 % is 45,00, times 2 is
    // 90,00.
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E11\" = 10"));
    form->P1->setText(QStringLiteral("2"));
    form->P2->setEditText(QStringLiteral("000010"));
    form->P2->lineEdit()->editingFinished();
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

    // 10 % of the products' 90,00 is 9, leaving 81,00; 19,00 of freight brings 100,00; and 5 %
    // commission is taken on that total, 5,00.
    form->A41->setText(QStringLiteral("10"));
    form->A41->editingFinished();
    EXPECT_EQ(form->A42->text(), QStringLiteral("9"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("81,00"));
    form->A10->setText(QStringLiteral("19,00"));
    form->A10->editingFinished();
    EXPECT_EQ(form->A45->text(), QStringLiteral("100,00"));
    form->A46->setText(QStringLiteral("5"));
    form->A46->editingFinished();
    EXPECT_EQ(form->A47->text(), QStringLiteral("5,00"));

    // The double click moves the line back into the entry boxes. Its 90,00 leaves the total, but
    // the discount of 9 and the freight of 19,00 stay: 100,00 - 90,00 = 10,00.
    form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->P2->currentText(), QStringLiteral("000010"));
    // The line total and the document total are written "###,###.00" then.
    EXPECT_EQ(form->TL->text(), QStringLiteral(",00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("10,00"));
}

TEST_F(PedidoTest, purchaseOrderHandsItsTotalToTheSupplierInstalments)
{
    form->Combo1->setCurrentText(OrderKind::PurchaseOrder);
    form->A1->setEditText(QStringLiteral("Distribuidora"));
    form->A1->lineEdit()->editingFinished();
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("100,00"));  // priced at cost
    QString shownSupplier, shownTotal;
    // The supplier instalments open as a modal dialog during the save, so its boxes are read from
    // inside. dynamic_cast to a reference throws if another dialog opened, so no boxes of a
    // different type are read.
    onModal([&](QDialog &dialog) {
        auto &instalments = dynamic_cast<CDFOR &>(dialog);
        shownSupplier = instalments.C2->text();
        shownTotal = instalments.C3->text();
    });
    dialogs->answer(Answer::Ok);  // no receipts
    dialogs->answer(Answer::Ok);
    // A purchase order asks nothing about stock and logs nothing, hence only two answers.
    form->Command21->click();
    EXPECT_EQ(shownSupplier, QStringLiteral("Distribuidora"));
    EXPECT_EQ(shownTotal, QStringLiteral("100,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("indi_indi")), 0);
}

TEST_F(PedidoTest, totalsAreRebuiltFromThePartsBeforeEachBox)
{
    // The two totals are set directly, without lines, and the steps build on one another.
    // Percentages are taken on the products, 1.000,00: after IPI 50,00 the total is 1.050,00, yet
    // 10 % discount is 100 and leaves 950,00; 2 % surcharge is 20 and gives 970,00.
    form->A39->setValue(Money::fromCents(100000));
    form->A45->setValue(Money::fromCents(100000));
    struct Step {
        QLineEdit *box;
        const char *typed, *discount, *surcharge, *total;
    } steps[] = {
        {form->IP, "50,00", "0,00", "0,00", "1.050,00"},
        {form->A41, "10", "100", "0,00", "950,00"},  // the discount and surcharge amounts are plain amounts
        {form->A43, "2", "100", "20", "970,00"},
        {form->A10, "30,00", "100", "20", "1.000,00"},
        {form->A10, "30,00", "100", "20", "1.000,00"},  // Enter again counts the freight once
        {form->A10, "40,00", "100", "20", "1.010,00"},
        {form->A43, "2", "100", "20", "970,00"},  // the freight is applied again by its own box
        {form->A10, "40,00", "100", "20", "1.010,00"},
    };
    // The steps must run in this order, as the expected totals include what earlier steps left.
    // Leaving a box rebuilds the total from the parts instead of adding to the last total: freight
    // 30,00 twice is still 1.000,00, and 40,00 then gives 1.010,00, not 1.040,00.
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
    // Zero in each of these spellings, empty included, means no percentage for the whole document,
    // so the sum of the lines, 10,00 + 5,00, stays. 5 replaces it with 5 % of 150,00 = 7,50.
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
    form->A45->setValue(Money::fromCents(30000));
    form->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(form->TLX->text(), QStringLiteral("300,00"));
    addReceipt(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("10,00"));  // replaced below
    form->X1->setText(QStringLiteral("31/01/2025"));
    form->X2->setEditText(QStringLiteral("BOLETO"));
    form->X3->setText(QStringLiteral("NF7"));
    form->X4->setText(QStringLiteral("CONTAS"));
    // 300,00 in two parts is 150,00 each. Due dates step by 30 days, not by month: 31/01 gives
    // 02/03 in 2025, and X1 moves on to the date after the last one, 01/04, ready for a further
    // receipt.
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

    // With no number of instalments the message comes, and the list is empty afterwards: the old
    // receipts are gone even though no new ones were made, and TLX2 follows.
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
    // Nothing was saved before this click, so the same number 00001 is proposed again.
    form->Command20->click();
    EXPECT_EQ(form->Combo1->currentText(), OrderKind::PurchaseOrder);
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("TABELA 2"));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
}

TEST_F(PedidoTest, reversalRemovesOnlyTheOrdersReceivablesAndCashIsNotPostedTwice)
{
    enterOrder00012ForAna();
    addReceipt(QStringLiteral("77"), QStringLiteral("CAIXA"), QStringLiteral("30,00"));
    addReceipt(QStringLiteral("78"), QStringLiteral("CONTAS"), QStringLiteral("20,00"));
    save(form, true);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    // A receivable belongs to the order only if its history is the whole text, number and phrase.
    // Bills that merely begin with 00012, or that are payable, are added below to show they stay.
    const QString history = QStringLiteral("00012Recebimento de pedido de venda");
    const auto bill = [this](const char *code, const char *kind, const QString &history, const char *status) {
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("D1"), QLatin1String(kind)},
                                                {QStringLiteral("D6"), history}, {QStringLiteral("D5"), QStringLiteral("5")},
                                                {QStringLiteral("BX"), QLatin1String(status)}});
    };
    bill("000101", "Receber", history, "F");  // settled: removed as well
    bill("000102", "Receber", QStringLiteral("00012 FRETE AVULSO"), "A");
    bill("000103", "Pagar", QStringLiteral("00012 COMPRA DE PEÇAS"), "A");

    reverseKeepingTheStock();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Estorno realizado com sucesso, realize as alterações necessárias e inclua o pedido novamente."));
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D6\" = ?"), {history}), 0);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 2);
    EXPECT_EQ(form->Grid1->rowCount(), 1);  // the screen keeps the document

    // The reversal left the cash line in the book, so saving again must recognise it and not post
    // it a second time, while the removed receivable is posted anew.
    save(form, true);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA"), QStringLiteral("\"A3\" = '77/00012'")), 1);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D6\" = ?"), {history}), 1);
}

TEST_F(PedidoTest, twoEqualCashReceiptsAreBothCreditedOnceAcrossAReversal)
{
    // Both receipts have the same document, date and amount. Checking only whether an equal cash
    // line exists could post just one on the first save; posting without a check would leave four
    // after the second. Two both times is the rule.
    enterOrder00012ForAna();
    addReceipt(QStringLiteral("77"), QStringLiteral("CAIXA"), QStringLiteral("25,00"));
    addReceipt(QStringLiteral("77"), QStringLiteral("CAIXA"), QStringLiteral("25,00"));
    const auto credits = [this] { return count(QStringLiteral("Caixa_CADA"), QStringLiteral("\"A3\" = '77/00012'")); };
    save(form, true);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(credits(), 2);

    reverseKeepingTheStock();
    ASSERT_EQ(form->Grid10->rowCount(), 2);
    save(form, true);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(credits(), 2);
}

// In "REDE" mode the number is drawn at the save, so the receipts typed before
// read "/" alone: each order's cash payment is posted, under its own number.
TEST_F(PedidoTest, networkOrdersEachPostTheirCashPaymentUnderTheirOwnNumber)
{
    // The mode is read when the form loads, so the form is opened again after the change. In this
    // mode NP stays empty until the save.
    db().execute(QStringLiteral("UPDATE \"rd_rd\" SET \"rd\" = 'REDE'"));
    Forms::unload<Pedido>();
    form = Forms::get<Pedido>();
    for (const char *shown : {"00001", "00002"}) {
        const QString number = QLatin1String(shown);
        form->limpa();
        ASSERT_EQ(form->NP->text(), QString());
        form->A1->setEditText(QStringLiteral("ANA"));
        typeLine(QStringLiteral("1"), QStringLiteral("000010"));
        addReceipt({}, QStringLiteral("CAIXA"), QStringLiteral("50,00"));
        addReceipt(QStringLiteral("NF10"), QStringLiteral("CONTAS"), QStringLiteral("20,00"));
        // An empty document still gets its slash, and the number after it is missing until the
        // save draws one. After the save the grid, the planned receipts, the bill and the cash
        // line must agree on the completed text.
        ASSERT_EQ(shownDocuments(), QStringList({"/", "NF10/"}));
        save(form, true);
        ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << shown;
        EXPECT_EQ(form->NP->text(), number);
        EXPECT_EQ(shownDocuments(), QStringList({"/" + number, "NF10/" + number}));
        EXPECT_EQ(plannedDocuments(number), QStringList({"/" + number, "NF10/" + number}));
        const QList<Bill> bills = Bills::byHistoryPrefix(db(), number);
        ASSERT_EQ(bills.size(), 1) << shown;
        EXPECT_EQ(bills[0].document, "NF10/" + number);
    }
    EXPECT_EQ(cashBook(), QStringList({"/00001 50,00", "/00002 50,00"}));
}

// A number freed by a delete, or by a reversal whose order was then left, is
// drawn again: the new order's "1/00015" of the same amount is its own payment.
// The reversed order saved again still does not post its payment twice.
TEST_F(PedidoTest, anOrderUnderAFreedNumberPostsItsOwnCashPayment)
{
    Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
    // A stored 00014 makes 00015 the next number for each new order here, as deleting or reversing
    // 00015 frees it.
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00014")}});
    // limpa() starts a new document, so each call stands for a new order even when the number is
    // the same. An ASSERT here returns from the lambda only; the test goes on.
    const auto enterOrder = [this](const char *customer) {
        form->limpa();
        ASSERT_EQ(form->NP->text(), QStringLiteral("00015"));
        form->A1->setEditText(QLatin1String(customer));
        typeLine(QStringLiteral("1"), QStringLiteral("000010"));
        addReceipt(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("50,00"));
        save(form, true);
        ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << customer;
    };
    // Lists the cash lines for the one document and amount by their history, which holds the
    // customer, so the payments of different orders under 00015 can be told apart.
    const auto payments = [this] {
        QStringList customers;
        for (const CashLine &line : CashBook::select(db(), QStringLiteral("\"A3\" = '1/00015' AND \"A5\" = 50")))
            customers << line.history;
        return customers;
    };
    enterOrder("ANA");
    EXPECT_EQ(payments(), QStringList({"ANA"}));

    // Deleted: the number is free, the cash line stays in the book.
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    // Deleting asks two questions before its final message, one more than a reversal.
    form->Command19->click();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    enterOrder("BIA");
    EXPECT_EQ(payments(), QStringList({"ANA", "BIA"}));

    // Reversed and left for a new order: that order draws the number again.
    reverseKeepingTheStock();
    ASSERT_EQ(dialogs->lastMessage(),
              QStringLiteral("Estorno realizado com sucesso, realize as alterações necessárias e inclua o pedido novamente."));
    enterOrder("CAIO");
    EXPECT_EQ(payments(), QStringList({"ANA", "BIA", "CAIO"}));

    // Reversed and saved again, it is the same order: its payment is in the book.
    reverseKeepingTheStock();
    // There is no limpa() between reversal and save this time; that alone makes it the same order,
    // and CAIO is not listed twice.
    save(form, true);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(payments(), QStringList({"ANA", "BIA", "CAIO"}));
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" = '00015'")), 1);
}

// Both workstations show 00001 and the other stores it first with a payment of the
// same document and amount: this order is stored under 00002 and its receipts,
// its cash line and its receivable name 00002.
TEST_F(PedidoTest, aNumberTakenMeanwhileMovesTheReceiptsToTheNumberStored)
{
    ASSERT_EQ(form->NP->text(), QStringLiteral("00001"));
    // The receipts are typed while NP still shows 00001, so their documents end in /00001 until
    // the save has to move them.
    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    addReceipt(QStringLiteral("77"), QStringLiteral("CAIXA"), QStringLiteral("50,00"));
    addReceipt(QStringLiteral("78"), QStringLiteral("CONTAS"), QStringLiteral("20,00"));
    ASSERT_EQ(shownDocuments(), QStringList({"77/00001", "78/00001"}));

    onAnotherWorkstation([this] {
        // The second form is built inside `work`, after the switch, so it belongs to the other
        // workstation. It has one cash receipt with the same document and amount, 77 and 50,00.
        Pedido other;
        ASSERT_EQ(other.NP->text(), QStringLiteral("00001"));
        other.A1->setEditText(QStringLiteral("BRUNO"));
        other.P1->setText(QStringLiteral("1"));
        other.P2->setEditText(QStringLiteral("000010"));
        other.P2->lineEdit()->editingFinished();
        other.Command7->click();
        other.X1->setText(QStringLiteral("15/04/2025"));
        other.X3->setText(QStringLiteral("77"));
        other.X4->setText(QStringLiteral("CAIXA"));
        other.X5->setText(QStringLiteral("50,00"));
        other.Command14->click();
        save(&other, true);
        ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    });

    dialogs->answer(Answer::No);  // stock
    dialogs->answer(Answer::Ok);  // the number changed
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Número alterado para 00002.")));
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(form->NP->text(), QStringLiteral("00002"));
    // Two equal payments under two numbers are two payments. If the moved order still named 00001,
    // its cash line would match the one BRUNO's order posted.
    EXPECT_EQ(cashBook(), QStringList({"77/00001 50,00", "77/00002 50,00"}));
    EXPECT_EQ(CashBook::select(db(), QStringLiteral("\"A3\" = '77/00002'")).value(0).history, QStringLiteral("ANA"));
    EXPECT_EQ(plannedDocuments(QStringLiteral("00002")), QStringList({"77/00002", "78/00002"}));
    EXPECT_EQ(plannedDocuments(QStringLiteral("00001")), QStringList({"77/00001"}));
    EXPECT_EQ(shownDocuments(), QStringList({"77/00002", "78/00002"}));
    const QList<Bill> bills = Bills::byHistoryPrefix(db(), QStringLiteral("00002"));
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0].document, QStringLiteral("78/00002"));
    EXPECT_EQ(bills[0].counterpart, QStringLiteral("ANA"));
    EXPECT_TRUE(Bills::byHistoryPrefix(db(), QStringLiteral("00001")).isEmpty());
}

TEST_F(PedidoTest, aShownNumberIsAProposalAndALoadedOneIsRefused)
{
    // With 00041 stored both forms propose 00042: showing a number does not reserve it. The first
    // save takes it and the second form moves on to 00043.
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00041")}});
    form->limpa();
    Pedido second;
    EXPECT_EQ(form->NP->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.NP->text(), QStringLiteral("00042"));
    for (Pedido *order : {form, &second}) {
        order->A1->setEditText(QStringLiteral("ANA"));
        order->P1->setText(QStringLiteral("1"));
        order->P2->setEditText(QStringLiteral("000010"));
        order->P2->lineEdit()->editingFinished();
        order->Command7->click();
        if (order == &second) dialogs->answer(Answer::Ok);  // the number changed
        save(order);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    }
    EXPECT_EQ(form->NP->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.NP->text(), QStringLiteral("00043"));  // the next number, shown and said
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Número alterado para 00043.")));
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" IN ('00042', '00043')")), 2);

    // A loaded order is treated differently from a new one whose number was taken: it is refused
    // and not moved to the next number, since moving it would store the same order twice.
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
    // Column 0 is the due date and column 4 the amount. An unreadable or empty amount counts as
    // nothing in the total, 0,00; with a bad date the 50,00 still counts. 31/02/2025 has the right
    // form but is no day of the calendar.
    struct Case {
        int column;
        const char *typed;
        const char *receiptsTotal;
    } cases[] = {{4, "x", "0,00"}, {4, "", "0,00"}, {0, "31/02/2025", "50,00"}, {0, "", "50,00"}};
    for (const Case &c : cases) {
        form->limpa();
        form->A1->setEditText(QStringLiteral("ANA"));
        typeLine(QStringLiteral("1"), QStringLiteral("000010"));
        addReceipt(QStringLiteral("1"), QStringLiteral("CONTAS"), QStringLiteral("50,00"));
        form->Grid10->item(0, c.column)->setText(QLatin1String(c.typed));
        EXPECT_EQ(form->TLX2->text(), QLatin1String(c.receiptsTotal)) << c.typed;  // follows every edit
        // One answer is enough: the receipt is checked before the stock question and before any of
        // the tables below is written.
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

    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    // With unsaved lines Esc asks first. No keeps the document, and Yes quits without saving.
    dialogs->answer(Answer::No);
    form->escapePressed();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"));
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    dialogs->answer(Answer::Yes);
    form->escapePressed();
    EXPECT_EQ(quitCalls, 2);

    // After the save the lines are still on the screen but are stored, so Esc asks nothing. The
    // list of messages is emptied first, to leave only what Esc itself brings.
    save(form);
    dialogs->clear();
    form->escapePressed();  // a stored document
    EXPECT_EQ(quitCalls, 3);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(PedidoTest, linesUnderANumberStoredMeanwhileByAnotherScreenAreStillUnsaved)
{
    // Both screens propose 00001; the other one stores it first.
    Pedido other;
    other.A1->setEditText(QStringLiteral("ANA"));
    other.P1->setText(QStringLiteral("1"));
    other.P2->setEditText(QStringLiteral("000010"));
    other.P2->lineEdit()->editingFinished();
    other.Command7->click();
    save(&other);
    ASSERT_EQ(other.NP->text(), QStringLiteral("00001"));
    ASSERT_EQ(form->NP->text(), QStringLiteral("00001"));

    // 00001 now exists in the database, stored by `other`, but the lines on this form are not that
    // order. Deciding by whether the number exists would quit without asking and lose them.
    typeLine(QStringLiteral("2"), QStringLiteral("000010"));
    dialogs->clear();
    dialogs->answer(Answer::No);
    form->escapePressed();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"));
    EXPECT_EQ(quitCalls, 0);
    dialogs->answer(Answer::No);
    // The same question of unsaved lines guards the import of a web sale; No returns false and
    // leaves the line of quantity 2 untouched.
    EXPECT_FALSE(form->receiveWebSale(webSale()));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja substituí-lo pela venda do site?"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 0)->text(), QStringLiteral("2"));
}

TEST_F(PedidoTest, aWriteTheDatabaseRefusesIsReportedAndTheFormGoesOn)
{
    Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    save(form);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    // In SQLite this setting makes writes fail while reads go on, so the form can read what it
    // needs and fails only at the write.
    db().execute(QStringLiteral("PRAGMA query_only = ON"));  // as a read-only or full database would
    struct Action {
        const char *name;
        QList<Answer> answers;  // the questions before the write
        std::function<void()> run;
    } actions[] = {
        {"Estorno", {Answer::No}, [this] { form->Command27->click(); }},
        {"Apaga", {Answer::Yes, Answer::No}, [this] { form->Command19->click(); }},
        {"Altera posição", {}, [this] { form->SSCommand9->click(); }},
        {"RD", {}, [this] { form->RD->setEditText(QStringLiteral("REDE")); form->RD->lineEdit()->editingFinished(); }},
    };
    // Each action gets its own questions answered and one more Ok for the error message. After the
    // loop the tables are counted to show that a failed write left nothing half done.
    for (const Action &a : actions) {
        SCOPED_TRACE(a.name);
        for (Answer answer : a.answers) dialogs->answer(answer);
        dialogs->answer(Answer::Ok);
        a.run();
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada."))) << dialogs->lastMessage().toStdString();
    }
    db().execute(QStringLiteral("PRAGMA query_only = OFF"));
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 1);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 1);
    EXPECT_EQ(form->Grid1->rowCount(), 1);  // the screen keeps the order
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\"")).toString(), QStringLiteral("LOCAL"));
}

TEST_F(PedidoTest, webSaleOpensInAClearedOrderAfterAskingOverUnsavedLines)
{
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    // No means the sale is turned down: false comes back and the typed line stays. Yes clears the
    // document, so one line is left, W1, and not two.
    dialogs->answer(Answer::No);
    EXPECT_FALSE(form->receiveWebSale(webSale()));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja substituí-lo pela venda do site?"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("000010"));

    dialogs->answer(Answer::Yes);
    EXPECT_TRUE(form->receiveWebSale(webSale()));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("W1"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("Bia"));
    EXPECT_EQ(form->A39->text(), QStringLiteral("20,00"));
    EXPECT_EQ(form->A45->text(), QStringLiteral("25,00"));

    dialogs->clear();
    // The form is cleared by Command20, so the web sale is loaded without a question. It can be
    // opened a second time because the first was not saved; a source is taken only by a save.
    form->Command20->click();
    EXPECT_TRUE(form->receiveWebSale(webSale()));  // nothing unsaved: no question
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// A web sale is a sales order whatever kind the screen showed: saved, it asks
// the stock question of a sales order and opens no supplier instalments.
TEST_F(PedidoTest, aWebSaleAlwaysOpensAsASalesOrder)
{
    for (const QString &kind : {OrderKind::PurchaseOrder, OrderKind::Proposal}) {
        form->limpa();
        form->Combo1->setCurrentText(kind);
        // setCurrentText does not run the handler for leaving the box, so it is called by hand to
        // let the form change over to the kind first.
        form->Combo1->lineEdit()->editingFinished();
        ASSERT_TRUE(form->receiveWebSale(webSale()));
        EXPECT_EQ(form->Combo1->currentText(), OrderKind::SalesOrder) << kind.toStdString();
        // The flag turns true if a dialog opens during the save; for a purchase order that would
        // be the supplier instalments.
        bool instalmentsShown = false;
        onModal([&](QDialog &) { instalmentsShown = true; });
        dialogs->clear();
        dialogs->answer(Answer::Ok);  // no receipts
        dialogs->answer(Answer::No);  // stock
        dialogs->answer(Answer::Ok);
        form->Command21->click();
        // Message 1 is the stock question, right after the receipts warning at 0.
        EXPECT_EQ(dialogs->messages().value(1), QStringLiteral("Deseja dar baixar no estoque?")) << kind.toStdString();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << kind.toStdString();
        EXPECT_FALSE(instalmentsShown) << kind.toStdString();
        EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" = ? AND \"TP\" = 'PEDIDO'"), {form->NP->text()}), 1)
            << kind.toStdString();
        // The dialog handler refers to a variable of this pass, so it is taken away before the
        // variable goes. The record of taken sources is emptied too: webSale() is sale 7 each
        // time, and the second pass would be refused.
        Modal::setDriver(nullptr);
        db().execute(QStringLiteral("DELETE FROM \"OrderSources_Taken\""));
    }
}

TEST_F(PedidoTest, quickInsertTellsHowItWent)
{
    // With no name there is nobody to register. CARLOS is then stored with A6, marked as a
    // customer, and with a note that the order form made him; the text typed in A14 is not carried
    // into his row.
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Cliente não encontrado."));
    form->A1->setEditText(QStringLiteral("CARLOS"));
    form->A6->setText(QStringLiteral("3333-0000"));
    form->A14->setText(QStringLiteral("50000-000"));
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = 'CARLOS' AND \"A6\" = '3333-0000' AND \"A26\" = 'CLIENTE' "
                                                               "AND \"A36\" = 'Inclusão realizada pelo Pedido.' AND \"A14\" IS NULL")),
              1);
    // The same click again finds the name in the registry and says that it is already registered.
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
    // The file is named after the order number filled up to eight digits, 00012 to 00000012.
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo para  NFE exportado: 00000012"));
    QFile earlier(ProgramFolder::path() + QStringLiteral("/ECF/00000012.djp"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray written = earlier.readAll();
    earlier.close();

    // The seller list cannot be written (a folder stands in its place).
    QFile::remove(ProgramFolder::path() + QStringLiteral("/ECF/vendedor.txt"));
    // A folder named vendedor.txt cannot be opened as a file, which makes the second export fail.
    // The line added next would change the content, so equal bytes show that the earlier file was
    // not replaced.
    QDir(ProgramFolder::path()).mkpath(QStringLiteral("ECF/vendedor.txt"));
    typeLine(QStringLiteral("2"), QStringLiteral("000020"));
    dialogs->answer(Answer::Ok);
    form->cupomfiscal();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), written);
    // QDir::Files leaves the folder out, so only the earlier file may be listed; a left-over
    // partial or temporary file would show here.
    EXPECT_EQ(QDir(ProgramFolder::path() + QStringLiteral("/ECF")).entryList(QDir::Files), QStringList{"00000012.djp"});
}

TEST_F(PedidoTest, aQuoteConsignmentOrWebSaleBecomesOneOrderOnly)
{
    storeQuote(QStringLiteral("00012"));
    insert(QStringLiteral("KITORCA_KITORCA"), {{QStringLiteral("CODIGO"), QStringLiteral("00012")}, {QStringLiteral("A6"), QStringLiteral("ANA")},
                                                {QStringLiteral("D1"), QStringLiteral("Mouse")}, {QStringLiteral("D2"), QStringLiteral("000010")},
                                                {QStringLiteral("v2"), QStringLiteral("50")}, {QStringLiteral("A39"), QStringLiteral("50")},
                                                {QStringLiteral("P1"), QStringLiteral("50")}});
    struct Case {
        const char *source;
        std::function<void(Pedido *)> import;
    } cases[] = {
        {"quote", [](Pedido *order) { order->nro->setText(QStringLiteral("12")); order->Command11->click(); }},
        {"computer quote", [](Pedido *order) { order->Text1->setText(QStringLiteral("12")); order->Command12->click(); }},
        {"consignment", [](Pedido *order) { order->Text2->setText(QStringLiteral("12")); order->Command13->click(); }},
        {"web sale", [this](Pedido *order) { order->receiveWebSale(webSale()); }},
    };
    for (const Case &c : cases) {
        form->limpa();
        Pedido second;
        // Both forms import the same source before either saves, so the second form cannot know at
        // import that the source will be taken; the refusal has to come from the save.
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
        // No order under a number other than the first one's: the refused save did not fall back
        // on the next number.
        EXPECT_EQ(count(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" <> ?"), {first}), 0) << c.source;

        // A deleted order gives its source back.
        Session::current().granted = {QStringLiteral("Pedido apaga e estorno")};
        dialogs->answer(Answer::Yes);
        dialogs->answer(Answer::No);
        dialogs->answer(Answer::Ok);
        form->Command19->click();
        // Deleting the first order freed both its number and its source, so this save gets just
        // the three usual boxes, with none about a changed number.
        save(&second);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso.")) << c.source;
        Session::current().granted.clear();
        // The next case starts with no orders, so 00001 is free again. Taken sources need no
        // clearing here, as each case uses another kind of source.
        db().execute(QStringLiteral("DELETE FROM \"TLPED_TLPED\""));
        db().execute(QStringLiteral("DELETE FROM \"PEDIDO_PEDIDO\""));
    }
}

TEST_F(PedidoTest, aLineNeedsQuantityCodeAndDescriptionAndShowsNothingWithout)
{
    // One requirement is missing in each case: quantity, code or description. The handlers for
    // leaving the boxes are not run, so nothing fills the gap from the registry.
    struct Case {
        const char *quantity, *code, *description;
    } cases[] = {{"0", "000010", "Mouse"}, {"1", "", "Mouse"}, {"1", "000010", ""}};
    for (const Case &c : cases) {
        form->P1->setText(QLatin1String(c.quantity));
        form->P2->setEditText(QLatin1String(c.code));
        form->P3->setEditText(QLatin1String(c.description));
        // The empty price box is tidied to 0,00 even though the line is refused. The refusal
        // itself brings no message.
        form->P6->clear();
        form->Command7->click();
        EXPECT_EQ(form->Grid1->rowCount(), 0) << c.quantity << c.code << c.description;
        EXPECT_EQ(form->P6->text(), QStringLiteral("0,00"));  // an empty price becomes 0,00
    }
    form->P1->clear();
    form->Command7->click();
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(PedidoTest, aBundleComesWithItsComponentsAndTheirStockGoesOutOnSave)
{
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 10"));
    // The rate of 5 turns the bundle's K4 of 60 into 300,00. The product C3 has the same name and
    // a price of 999, so 300,00 in P6 shows that the bundle was taken.
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5")}});
    product("A1", "PLACA DE REDE", "80", "0");
    product("B2", "CABO DE REDE", "5", "0");
    product("C3", "KIT REDE", "999", "0");  // a product of the bundle's name: the bundle wins
    for (const auto &[code, quantity] : {std::pair{"A1", "1"}, std::pair{"B2", "2"}})
        insert(QStringLiteral("KIT_KIT"), {{QStringLiteral("NOME"), QStringLiteral("KIT REDE")}, {QStringLiteral("K4"), QStringLiteral("60")},
                                            {QStringLiteral("COMI"), QStringLiteral("5")}, {QStringLiteral("COD"), QLatin1String(code)},
                                            {QStringLiteral("QTDA"), QLatin1String(quantity)}, {QStringLiteral("DESCRICAO"), QStringLiteral("PECA")}});
    Forms::unload<Pedido>();
    form = Forms::get<Pedido>();  // loads the rate again
    // The description box offers the bundles after the products that begin with the typed text.
    form->P3->setEditText(QStringLiteral("KIT"));
    TypeAhead::refresh(form->P3);
    EXPECT_EQ(form->P3->count(), 2);
    EXPECT_EQ(form->P3->itemText(1), QStringLiteral("KIT REDE"));

    form->A1->setEditText(QStringLiteral("ANA"));
    form->P1->setText(QStringLiteral("2"));
    form->P3->setEditText(QStringLiteral("KIT REDE"));
    form->P3->lineEdit()->editingFinished();
    EXPECT_EQ(form->P2->currentText(), QStringLiteral("KIT"));
    EXPECT_EQ(form->P4->text(), QStringLiteral("CONJ"));
    EXPECT_EQ(form->P6->text(), QStringLiteral("300,00"));
    form->Command7->click();
    // Two bundles at 300,00 give 600,00, and 5 % commission 30,00. Components take their quantity
    // times the bundles, 2 x 1 and 2 x 2, and carry no amount, so they do not add to the total; PC
    // counts the bundles, 2.
    ASSERT_EQ(form->Grid1->rowCount(), 3);
    const QList<QStringList> rows{{"2", "KIT", "KIT REDE", "CONJ", "300,00", "600,00", "30,00", "0"},
                                  {"2", "A1", ">PECA", " ", "0,00", "0,00", "0", "0"},
                                  {"4", "B2", ">PECA", " ", "0,00", "0,00", "0", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(form->Grid1->item(r, c)->text(), rows[r][c]) << r << "," << c;
    // Component rows are tinted, which tells them apart from lines typed by the user.
    EXPECT_EQ(form->Grid1->item(1, 0)->background().color(), Entry::focusColour());
    EXPECT_EQ(form->PC->text(), QStringLiteral("2"));
    EXPECT_EQ(form->TL->text(), QStringLiteral("600,00"));
    EXPECT_EQ(form->A47->text(), QStringLiteral("30,00"));
    EXPECT_TRUE(dialogs->messages().isEmpty());  // "KIT" is never offered for registration
    EXPECT_FALSE(Products::exists(db(), QStringLiteral("KIT")));

    dialogs->answer(Answer::Ok);   // no receipts
    dialogs->answer(Answer::Yes);  // take the goods out of stock
    dialogs->answer(Answer::Ok);
    form->Command21->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    // Stock goes down for the components: 10 - 2 = 8 and 10 - 4 = 6.
    EXPECT_DOUBLE_EQ(Products::byCode(db(), QStringLiteral("A1"))->stock(), 8);
    EXPECT_DOUBLE_EQ(Products::byCode(db(), QStringLiteral("B2"))->stock(), 6);
}

TEST_F(PedidoTest, theListsOfferActiveProductsAndCustomersClassedAsSuppliers)
{
    product("A1", "PLACA", "80", "0");
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("Z9")}, {QStringLiteral("E5"), QStringLiteral("VELHO")},
                                          {QStringLiteral("St"), QStringLiteral("INATIVO")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}, {QStringLiteral("A1"), QStringLiteral("DISTRIBUIDORA")},
                                          {QStringLiteral("A26"), QStringLiteral("FORNECEDOR")}});
    insert(QStringLiteral("FORNEX_CLI"), {{QStringLiteral("a2"), QStringLiteral("ATACADO")}});
    // The form is opened again so that its lists are read with the new rows. Z9 and VELHO are the
    // same inactive product, looked for once by code and once by description.
    Forms::unload<Pedido>();
    form = Forms::get<Pedido>();
    // The registry boxes offer what begins with the typed text (here, nothing typed yet).
    for (QComboBox *box : {form->P2, form->P3, form->A1}) TypeAhead::refresh(box);
    EXPECT_NE(form->P2->findText(QStringLiteral("A1")), -1);
    EXPECT_NE(form->P3->findText(QStringLiteral("PLACA")), -1);
    EXPECT_EQ(form->P2->findText(QStringLiteral("Z9")), -1);
    EXPECT_EQ(form->P3->findText(QStringLiteral("VELHO")), -1);
    EXPECT_NE(form->A1->findText(QStringLiteral("DISTRIBUIDORA")), -1);
    // Combo2 joins two sources in alphabetical order: ATACADO from the supplier table and
    // DISTRIBUIDORA, a customer whose A26 is FORNECEDOR.
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("ATACADO"));
    EXPECT_EQ(form->Combo2->itemText(1), QStringLiteral("DISTRIBUIDORA"));
    EXPECT_EQ(form->A18->currentText(), QStringLiteral("JOAO"));
    EXPECT_NE(form->A18->findText(QStringLiteral("JOAO")), -1);

    // A purchase order is made out to a supplier.
    form->Combo1->setEditText(OrderKind::PurchaseOrder);
    form->Combo1->lineEdit()->editingFinished();
    // For a purchase order the name box is refilled from the supplier table alone: ATACADO stays,
    // while DISTRIBUIDORA and the customers are gone.
    EXPECT_EQ(form->A1->count(), 1);
    EXPECT_EQ(form->A1->itemText(0), QStringLiteral("ATACADO"));
}

TEST_F(PedidoTest, customerLookUpsByCodeAndTheOtherKeys)
{
    // BRUNO has both A5 and A6 filled, and an address in two parts, so it can be seen which fields
    // each lookup uses. CAIO is blocked by S in A42 and can be reached by telephone and by
    // nickname.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00041")}, {QStringLiteral("A1"), QStringLiteral("BRUNO")},
                                          {QStringLiteral("A9"), QStringLiteral("Rua A")}, {QStringLiteral("A10"), QStringLiteral("apto 2")},
                                          {QStringLiteral("A5"), QStringLiteral("2222")}, {QStringLiteral("A6"), QStringLiteral("FAX 1")},
                                          {QStringLiteral("A4"), QStringLiteral("7777-0000")}, {QStringLiteral("A24"), QStringLiteral("12345678901")},
                                          {QStringLiteral("A32"), QStringLiteral("500")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("A1"), QStringLiteral("CAIO")},
                                          {QStringLiteral("A2"), QStringLiteral("CAIOZINHO")}, {QStringLiteral("A4"), QStringLiteral("9999-0000")},
                                          {QStringLiteral("A9"), QStringLiteral("Rua B")}, {QStringLiteral("A42"), QStringLiteral("S")}});
    // Set to zero first, so the 5 found afterwards must come from the lookup.
    form->A46->setText(QStringLiteral("0,00"));
    form->A7->setText(QStringLiteral("41"));
    form->A7->editingFinished();
    EXPECT_EQ(form->A7->text(), QStringLiteral("00041"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("BRUNO"));
    // By code, the two address parts are joined by two spaces and the A6 box takes column A6. By
    // telephone only A9 is used for the address, and the same box takes column A5, 2222.
    EXPECT_EQ(form->A9->text(), QStringLiteral("Rua A  apto 2"));
    EXPECT_EQ(form->A6->text(), QStringLiteral("FAX 1"));
    EXPECT_EQ(form->A24->text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(form->A32->text(), QStringLiteral("500,00"));
    EXPECT_DOUBLE_EQ(form->A46->number(), 5);  // the seller's commission

    // By telephone, CNPJ and CPF the address comes alone; a blocked customer is refused.
    form->limpa();
    form->A4->setText(QStringLiteral("7777-0000"));
    form->Command22->click();
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("BRUNO"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("Rua A"));
    EXPECT_EQ(form->A6->text(), QStringLiteral("2222"));
    form->limpa();
    // The CPF is typed with its punctuation while the row holds digits alone, so the search must
    // compare without the layout.
    form->A24->setText(QStringLiteral("123.456.789-01"));
    form->Command25->click();
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("BRUNO"));

    form->limpa();
    form->A4->setText(QStringLiteral("9999-0000"));
    dialogs->answer(Answer::Ok);
    form->Command22->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_EQ(form->A1->currentText(), QString());
    // The blocked customer's address must not remain on the form either; otherwise an order could
    // carry it under another name.
    EXPECT_EQ(form->A9->text(), QString());
    form->A2->setEditText(QStringLiteral("CAIOZINHO"));
    dialogs->answer(Answer::Ok);
    form->A2->lineEdit()->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_EQ(form->A9->text(), QString());

    // The nickname is looked up only while the name is empty; an empty box looks nothing up.
    form->A1->setEditText(QStringLiteral("OUTRO"));
    // No answer is queued: a lookup of CAIOZINHO would bring the message for a blocked customer,
    // and OUTRO would not stay in the name box.
    form->A2->lineEdit()->editingFinished();
    form->A4->clear();
    form->Command22->click();
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("OUTRO"));
}

TEST_F(PedidoTest, smallBoxBehaviours)
{
    // The numbering mode: only the two modes are stored, for quotes and service orders too.
    form->RD->setEditText(QStringLiteral("rede"));
    // Lower case "rede" is not accepted, so the stored mode stays LOCAL. The upper-case word is
    // stored as soon as the box is left, without a save button.
    dialogs->answer(Answer::Ok);
    form->RD->lineEdit()->editingFinished();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Opção não cadastrada."));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\"")).toString(), QStringLiteral("LOCAL"));
    form->RD->setEditText(QStringLiteral("REDE"));
    form->RD->lineEdit()->editingFinished();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\"")).toString(), QStringLiteral("REDE"));

    // A date that cannot be read falls back to 15/03/2025, the day these tests run on, in A3 and
    // X1, but to empty in VD, which may be left blank. Eight digits without slashes are accepted:
    // 01032025 becomes 01/03/2025.
    struct DateCase {
        QLineEdit *box;
        const char *typed, *shown;
    } dates[] = {{form->A3, "31/02/2024", "15/03/2025"}, {form->A3, "01032025", "01/03/2025"},
                 {form->X1, "x", "15/03/2025"},          {form->VD, "31/02/2024", ""},
                 {form->VD, "20/04/2025", "20/04/2025"}};
    for (const DateCase &c : dates) {
        c.box->setText(QLatin1String(c.typed));
        c.box->editingFinished();
        EXPECT_EQ(c.box->text(), QLatin1String(c.shown)) << c.box->objectName().toStdString() << " " << c.typed;
    }

    form->NP->setText(QStringLiteral("12"));
    form->NP->editingFinished();
    EXPECT_EQ(form->NP->text(), QStringLiteral("00012"));

    // Combo4 chooses how the discount is typed: as an amount in A42 or as a percentage in A41.
    // Only the box in use is enabled, so the two cannot be typed against each other.
    form->Combo4->setEditText(QStringLiteral("REAIS"));
    form->Combo4->lineEdit()->editingFinished();
    EXPECT_FALSE(form->A41->isEnabled());
    EXPECT_TRUE(form->A42->isEnabled());
    form->Combo4->setEditText(QStringLiteral("PORCENTAGEM"));
    form->Combo4->lineEdit()->editingFinished();
    EXPECT_TRUE(form->A41->isEnabled());
    EXPECT_FALSE(form->A42->isEnabled());

    // Entering the quantity starts a new line: the price goes to 0,00 and C1 is emptied. Code that
    // fills the boxes and then moves the focus to P1 would lose its price.
    form->P6->setText(QStringLiteral("12,00"));
    form->C1->setText(QStringLiteral("10"));
    enter(form->P1);
    EXPECT_EQ(form->P6->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->C1->text(), QString());
    for (QLineEdit *box : {form->A10, form->A44, form->A47, form->X5}) {
        box->clear();
        box->editingFinished();
        EXPECT_EQ(box->text(), QStringLiteral("0,00")) << box->objectName().toStdString();
    }

    // The receipts tab starts from the order total.
    form->A45->setValue(Money::fromCents(8000));
    form->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(form->X5->text(), QStringLiteral("80,00"));
    EXPECT_EQ(form->TLX->text(), QStringLiteral("80,00"));
}

TEST_F(PedidoTest, theIpiTotalIsSummedFromTheLinesOnEveryVisit)
{
    product("A1", "PLACA", "1000", "5");
    product("B2", "CABO", "1000", "0");
    typeLine(QStringLiteral("1"), QStringLiteral("A1"));
    typeLine(QStringLiteral("1"), QStringLiteral("B2"));
    // 99,00 typed by hand is replaced on entry by the sum of the lines: 5 % of 1.000,00 is 50,00
    // and the second line adds nothing. The second visit still gives 50,00, so the sum starts from
    // zero each time.
    form->IP->setText(QStringLiteral("99,00"));
    enter(form->IP);
    EXPECT_EQ(form->IP->value(), Money::fromCents(5000));
    enter(form->IP);
    EXPECT_EQ(form->IP->value(), Money::fromCents(5000));
}

// Awkward figures through the order screen: each amount the grid or a totals box
// shows is the figure the printout stages, the order stores and its receipts post.
TEST_F(PedidoTest, everyAmountIsTheFigureShownPrintedStoredAndPosted)
{
    product("Q1", "PLACA", "99,99", "0");
    product("Q2", "CABO", "0,33", "0");
    // The helper product() fills no commission, so 3 % is set here for both.
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E17\" = 3 WHERE \"CODIGO\" IN ('Q1', 'Q2')"));
    // 0,33 x 1,5 = 0,495 shows as ,50, and 3 % of 0,495 is 0,01485, shown 0,01. 12,5 % of 99,99 is
    // 12,49875, kept to four places as 12,4988; the total 87,4912 becomes 87,49, and its three
    // parts are 29,16, 29,16 and 29,17. 3,33 % of 99,99 is 3,3297 and the total 103,32.
    const struct Case {
        const char *label;
        QStringList quantities;
        const char *code;
        const char *discount, *surcharge, *commission;  // typed percentages; "" for none
        const char *postTo;                              // the whole total, or three instalments ("3x")
        QStringList lineTotals, lineCommissions;
        const char *products, *discountAmount, *surchargeAmount, *total, *commissionValue;
        QStringList receipts;
    } cases[] = {
        {"0,33 x 1,5 typed twice, the second time as 1,50", {"1,5", "1,50"}, "Q2", "", "", "", "CONTAS", {",50", ",50"}, {"0,01", "0,01"},
         "1,00", "0,00", "0,00", "1,00", "0,02", {"1,00"}},
        {"99,99 less 12,5 %, commission 5 % of 87,49", {"1"}, "Q1", "12,5", "", "5", "3x", {"99,99"}, {"3,00"},
         "99,99", "12,4988", "0,00", "87,49", "4,37", {"29,16", "29,16", "29,17"}},
        {"99,99 plus 3,33 %, paid in cash", {"1"}, "Q1", "", "3,33", "", "CAIXA", {"99,99"}, {"3,00"}, "99,99",
         "0,00", "3,3297", "103,32", "3,00", {"103,32"}},
    };
    const auto stored = [this](const QString &sql, const QString &number) { return storedAmounts(sql, {number}); };
    IMPEPED *print = Forms::get<IMPEPED>();
    FakeDuplicata duplicata;
    // The lambda returns the address of a local widget, so Screens::clear() at the end must run
    // before that widget goes out of scope.
    Screens::registerScreen(QStringLiteral("DUPLI"), [&duplicata] { return static_cast<QWidget *>(&duplicata); });
    Session::current().granted << QStringLiteral("Duplicata");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        form->limpa();
        const QString number = form->NP->text();
        form->A1->setEditText(QStringLiteral("ANA"));
        for (const QString &quantity : c.quantities) typeLine(quantity, QLatin1String(c.code));
        // An empty text means that the box is not touched in this case, so the form's own value
        // stands, for instance the commission summed from the lines.
        for (const auto &[box, typed] : {std::pair{form->A41, c.discount}, {form->A43, c.surcharge}, {form->A46, c.commission}})
            if (*typed) {
                box->setText(QLatin1String(typed));
                box->editingFinished();
            }
        EXPECT_EQ(Grids::column(form->Grid1, 0), c.quantities);  // as typed
        EXPECT_EQ(Grids::column(form->Grid1, 5), c.lineTotals);
        EXPECT_EQ(Grids::column(form->Grid1, 6), c.lineCommissions);
        EXPECT_EQ(form->TL->text(), QLatin1String(c.products));
        EXPECT_EQ(form->A42->text(), QLatin1String(c.discountAmount));
        EXPECT_EQ(form->A44->text(), QLatin1String(c.surchargeAmount));
        EXPECT_EQ(form->A45->text(), QLatin1String(c.total));
        EXPECT_EQ(form->A47->text(), QLatin1String(c.commissionValue));

        // The receipts start from the total as shown.
        form->SSTab1->setCurrentIndex(3);
        EXPECT_EQ(form->TLX->text(), QLatin1String(c.total));
        form->X1->setText(QStringLiteral("15/04/2025"));
        form->X2->setEditText(QStringLiteral("BOLETO"));
        // Three instalments go through DD1 and Command16, which make the rows; a single receipt
        // takes X5 as the tab filled it, so its amount is the total shown.
        if (QLatin1String(c.postTo) == QLatin1String("3x")) {
            form->X4->setText(QStringLiteral("CONTAS"));
            form->DD1->setText(QStringLiteral("3"));
            form->DD1->editingFinished();
            form->Command16->click();
        } else {
            form->X4->setText(QLatin1String(c.postTo));
            form->Command14->click();
        }
        EXPECT_EQ(Grids::column(form->Grid10, 4), c.receipts);
        EXPECT_EQ(form->TLX2->text(), QLatin1String(c.total));
        save(form, true);
        ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));

        // Stored, posted and printed: the same figures.
        EXPECT_EQ(stored("SELECT \"VALOR\" FROM \"TLPED_TLPED\" WHERE \"CODIGO\" = ?", number), plainFigures({c.total}));
        EXPECT_EQ(stored("SELECT \"A47\" FROM \"TLPED_TLPED\" WHERE \"CODIGO\" = ?", number),
                  plainFigures({c.commissionValue}));
        EXPECT_EQ(stored("SELECT \"P7\" FROM \"PEDIDO_PEDIDO\" WHERE \"Codigo\" = ? ORDER BY rowid", number),
                  plainFigures(c.lineTotals));
        EXPECT_EQ(stored("SELECT \"P8\" FROM \"PEDIDO_PEDIDO\" WHERE \"Codigo\" = ? ORDER BY rowid", number),
                  plainFigures(c.lineCommissions));
        EXPECT_EQ(stored("SELECT \"A42\" FROM \"PEDIDO_PEDIDO\" WHERE \"Codigo\" = ? LIMIT 1", number),
                  plainFigures({c.discountAmount}));
        EXPECT_EQ(stored("SELECT \"A44\" FROM \"PEDIDO_PEDIDO\" WHERE \"Codigo\" = ? LIMIT 1", number),
                  plainFigures({c.surchargeAmount}));
        EXPECT_EQ(stored("SELECT \"x5\" FROM \"pedirec_pedirec\" WHERE \"a1\" = ? ORDER BY rowid", number),
                  plainFigures(c.receipts));
        // Cash lines name the order after the slash in A3, bills at the start of D6, so each is
        // found by its own pattern.
        const QString posted = QLatin1String(c.postTo) == QLatin1String("CAIXA")
                                   ? QStringLiteral("SELECT \"A5\" FROM \"Caixa_CADA\" WHERE \"A3\" LIKE '%/' || ? ORDER BY rowid")
                                   : QStringLiteral("SELECT \"D5\" FROM \"Contas_CADA\" WHERE \"D6\" LIKE ? || '%' ORDER BY rowid");
        EXPECT_EQ(stored(posted, number), plainFigures(c.receipts));

        dialogs->answer(Answer::Cancel);  // "Deseja visualizar a impressão?": staged, not printed
        print->SSCommand2->click();
        const auto staged = [this](const char *column) {
            return storedTexts(QStringLiteral("SELECT \"%1\" FROM \"IMPEDI_PEDIDO\" ORDER BY rowid").arg(QLatin1String(column)));
        };
        // P7 is compared as a whole list, so rows left from an earlier pass would show as well.
        EXPECT_EQ(staged("P7"), c.lineTotals);
        EXPECT_EQ(staged("A42").value(0), QLatin1String(c.discountAmount));
        EXPECT_EQ(staged("A44").value(0), QLatin1String(c.surchargeAmount));
        EXPECT_EQ(staged("A45").value(0), QLatin1String(c.total));

        // The duplicata gets the total as shown.
        form->Command8->click();
        // The total is compared through its text: in the second case the hand-over must give the
        // rounded 87,49, not 87,4912.
        EXPECT_EQ(duplicata.received.amount, Money::parse(QLatin1String(c.total)));
        duplicata.hide();
    }
    Forms::unload<IMPEPED>();
    Screens::clear();
}

// Each field in the layout of its place: (field, value, text).
TEST_F(PedidoTest, eachFieldShowsTheLayoutOfItsPlace)
{
    product("C5", "CONECTOR", "0,25", "0");
    struct Row {
        const char *field, *value;
        QString text;
        const char *expected;
    };
    // Each row copies the text when it is read, because later steps overwrite the boxes; all are
    // compared at the end, and a failure names its field and value.
    QList<Row> rows;
    form->limpa();
    rows << Row{"DES of a new order", "0", form->DES->text(), "0"} << Row{"TLX of a new order", "0", form->TLX->text(), "0"}
         << Row{"TLX2 of a new order", "0", form->TLX2->text(), "0"};
    form->A1->setEditText(QStringLiteral("ANA"));
    // 2,5 x 0,25 = 0,625 rounds up to 0,63. The quantity keeps the typed "2,50" in the grid but
    // comes back from the database as "2,5".
    typeLine(QStringLiteral("2,50"), QStringLiteral("C5"));
    rows << Row{"quantity typed", "2,5", Grids::cell(form->Grid1, 0, 0), "2,50"}
         << Row{"unit price added", "0,25", Grids::cell(form->Grid1, 0, 4), "0,25"}
         << Row{"line total added", "0,625", Grids::cell(form->Grid1, 0, 5), ",63"}
         << Row{"commission added", "0", Grids::cell(form->Grid1, 0, 6), "0,00"}
         << Row{"TL", "0,63", form->TL->text(), "0,63"} << Row{"DES after a line", "0", form->DES->text(), "0,00"};
    save(form);
    form->limpa();
    form->NP->setText(QStringLiteral("1"));
    form->Command5->click();
    rows << Row{"quantity stored", "2,5", Grids::cell(form->Grid1, 0, 0), "2,5"}
         << Row{"unit price loaded", "0,25", Grids::cell(form->Grid1, 0, 4), ",25"}
         << Row{"line total loaded", "0,63", Grids::cell(form->Grid1, 0, 5), ",63"}
         << Row{"commission loaded", "0", Grids::cell(form->Grid1, 0, 6), ",00"}
         << Row{"TL loaded", "0,63", form->TL->text(), "0,63"}
         << Row{"TLX2 of an order without receipts", "0", form->TLX2->text(), "0"};
    for (const Row &row : rows) EXPECT_EQ(row.text, QLatin1String(row.expected)) << row.field << " " << row.value;
}

// A quote stored before its figures were laid out (a total of 87,4912, a line
// total of 0,495) is read as it is stored and comes into the order as it shows:
// the order stores and posts the figures it shows.
TEST_F(PedidoTest, aQuoteStoredWithFourDecimalsComesInAsItShows)
{
    // Money counts in ten-thousandths: fromUnits(874912) is 87,4912, while fromCents(8749) is
    // 87,49. The line holds 1,5 x 0,33 = 0,4950 and a commission of 0,0148.
    Document quote;
    quote.number = QStringLiteral("00005");
    quote.header = {{QStringLiteral("NOME"), QStringLiteral("ANA")}, {QStringLiteral("VALOR"), QVariant::fromValue(Money::fromUnits(874912))}};
    quote.setField(QStringLiteral("A1"), QStringLiteral("ANA"));
    quote.setField(QStringLiteral("A10"), OrderKind::SalesOrder);
    quote.setField(QStringLiteral("A3"), QDate(2025, 3, 10));
    quote.setField(QStringLiteral("A22"), QStringLiteral("ABERTO"));
    quote.setField(QStringLiteral("A39"), QVariant::fromValue(Money::fromUnits(999900)));
    quote.setField(QStringLiteral("A42"), QVariant::fromValue(Money::fromUnits(124988)));
    quote.setField(QStringLiteral("A45"), QVariant::fromValue(Money::fromUnits(874912)));
    quote.setField(QStringLiteral("A47"), QVariant::fromValue(Money::fromUnits(43746)));
    quote.lines = {{1.5, "Q2", "CABO", "MT", Money::fromCents(33), Money::fromUnits(4950), Money::fromUnits(148), 0, ""}};
    OrderDocuments::write(db(), OrderDocuments::quotes(), quote);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"VALOR\" FROM \"TLORCA_TLPED\"")).toDouble(), 87.4912);  // as it is

    form->nro->setText(QStringLiteral("5"));
    form->Command11->click();
    // Rounding happens on the way in: 0,495 becomes ,50 and 0,0148 becomes ,01; the total 87,4912
    // becomes 87,49 and the commission 4,3746 becomes 4,37. The discount in A42 is the exception
    // and keeps its four places.
    EXPECT_EQ(Grids::row(form->Grid1, 0), QStringList({"1,5", "Q2", "CABO", "MT", ",33", ",50", ",01", "0", ""}));
    EXPECT_EQ(form->TL->text(), QStringLiteral("0,50"));
    EXPECT_EQ(form->A42->text(), QStringLiteral("12,4988"));
    EXPECT_EQ(form->A45->value(), Money::fromCents(8749));
    EXPECT_EQ(form->A47->value(), Money::fromCents(437));
    form->SSTab1->setCurrentIndex(3);
    form->X1->setText(QStringLiteral("15/04/2025"));
    form->X4->setText(QStringLiteral("CONTAS"));
    form->Command14->click();
    save(form, true);
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"VALOR\" FROM \"TLPED_TLPED\"")).toDouble(), 87.49);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"A47\" FROM \"TLPED_TLPED\"")).toDouble(), 4.37);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"P7\" FROM \"PEDIDO_PEDIDO\"")).toDouble(), 0.5);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"D5\" FROM \"Contas_CADA\"")).toDouble(), 87.49);
}

TEST_F(PedidoTest, historyListsTheCustomersLinesWithTheirSumAndPrints)
{
    dialogs->answer(Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));

    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("2"), QStringLiteral("000010"));  // 100,00
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));  // 50,00
    save(form);
    form->limpa();
    form->A1->setEditText(QStringLiteral("ANA"));
    form->Command1->click();
    // Two order lines and a closing row with their sum, 100,00 + 50,00. That row has no order
    // number.
    ASSERT_EQ(form->Grid2->rowCount(), 3);
    EXPECT_EQ(form->Grid2->item(0, 1)->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->Grid2->item(0, 4)->text(), QStringLiteral("50,00"));
    EXPECT_EQ(form->Grid2->item(0, 6)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(form->Grid2->item(2, 6)->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form->Grid2->item(2, 1)->text(), QString());

    // A double click puts the order's number into NP.
    form->NP->clear();
    form->Grid2->cellDoubleClicked(1, 0);
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));

    // The report: the lines of the name, which reaches it only as a value.
    const auto printed = [](const PageModel &model) {
        QStringList texts;
        for (const Page &page : model.pages) texts += page.texts();
        return texts;
    };
    PageModel previewed;
    // The preview is modal and gone after the click, so its pages are copied from inside. The
    // handler is set again before the second preview.
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    form->A1->setEditText(QStringLiteral("ANA"));
    form->Command3->click();
    EXPECT_EQ(printed(previewed).count(QStringLiteral("Mouse")), 2);
    EXPECT_TRUE(printed(previewed).contains(QStringLiteral("CLIENTE: ANA")));
    previewed = {};
    onModal([&](QDialog &dialog) { previewed = static_cast<ReportPreview &>(dialog).document().pages; });
    // Put into the SQL text, this name would close the literal and make the condition true for
    // every row. Bound as a value it matches no customer, and Mouse is printed 0 times.
    form->A1->setEditText(QStringLiteral("X' OR '1'='1"));
    form->Command3->click();
    EXPECT_EQ(printed(previewed).count(QStringLiteral("Mouse")), 0);
}

TEST_F(PedidoTest, aComputerQuoteBecomesOneLinePerComponent)
{
    // The rows of one quote repeat the header figures A39 and P1; only D1, D2 and v2 differ. The
    // form adds up the components itself, 600,00 + 400,00 = 1.000,00, and does not take the 1100
    // of A39.
    for (const auto &[code, price] : {std::pair{"A1", "600"}, std::pair{"B2", "400"}})
        insert(QStringLiteral("KITORCA_KITORCA"), {{QStringLiteral("CODIGO"), QStringLiteral("00003")}, {QStringLiteral("A6"), QStringLiteral("ANA")},
                                                    {QStringLiteral("D1"), QStringLiteral("PEÇA ") + QLatin1String(code)},
                                                    {QStringLiteral("D2"), QLatin1String(code)}, {QStringLiteral("v2"), QLatin1String(price)},
                                                    {QStringLiteral("A39"), QStringLiteral("1100")}, {QStringLiteral("P1"), QStringLiteral("1300")}});
    form->Text1->setText(QStringLiteral("3"));
    form->Command12->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("00003"));
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("ANA"));
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    const QStringList first{"1", "A1", "PEÇA A1", "PC", "600,00", "600,00", "0,00", "0"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(form->Grid1->item(0, c)->text(), first[c]);
    EXPECT_EQ(form->A39->text(), QStringLiteral("1.000,00"));
    // The total comes from the quote's P1, 1.300,00, and the 300 above the components goes into
    // the surcharge box A44, so products and surcharge still give the total.
    EXPECT_EQ(form->A45->text(), QStringLiteral("1.300,00"));
    EXPECT_EQ(form->A44->text(), QStringLiteral("300"));  // the difference, a plain amount
    EXPECT_EQ(form->PC->text(), QStringLiteral("0"));
}

TEST_F(PedidoTest, handOffsToReceiptsDuplicataStockDocumentAndSearch)
{
    // Taking a receipt back into the boxes.
    form->NP->setText(QStringLiteral("00012"));
    // Double-clicking a receipt asks first. No leaves both; Yes takes the first out, 350,00 -
    // 250,00 = 100,00, and puts its fields back in the boxes, with the document as completed,
    // 1/00012.
    addReceipt(QStringLiteral("1"), QStringLiteral("CONTAS"), QStringLiteral("250,00"));
    addReceipt(QStringLiteral("2"), QStringLiteral("CAIXA"), QStringLiteral("100,00"));
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("350,00"));
    dialogs->answer(Answer::No);
    form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->Grid10->rowCount(), 2);
    dialogs->answer(Answer::Yes);
    form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja apagar este lançamento?"));
    EXPECT_EQ(form->X5->text(), QStringLiteral("250,00"));
    EXPECT_EQ(form->X4->text(), QStringLiteral("CONTAS"));
    EXPECT_EQ(form->X3->text(), QStringLiteral("1/00012"));
    EXPECT_EQ(form->TLX2->text(), QStringLiteral("100,00"));

    // "> Duplicata".
    FakeDuplicata duplicata;
    Screens::registerScreen(QStringLiteral("DUPLI"), [&duplicata] { return static_cast<QWidget *>(&duplicata); });
    Session::current().granted << QStringLiteral("Duplicata");
    form->A1->setEditText(QStringLiteral("ANA"));
    form->A45->setValue(Money::fromCents(125000));
    form->Command8->click();
    EXPECT_EQ(duplicata.received.amount, Money::fromCents(125000));
    EXPECT_EQ(duplicata.received.customer, QStringLiteral("ANA"));
    EXPECT_TRUE(duplicata.isVisible());
    duplicata.hide();

    // "Pesquisa" is for users allowed to search every order.
    int searches = 0;
    // The search button stays enabled without the permission but opens nothing; the counter shows
    // whether the screen was asked for. The widget returned is only something to show.
    Screens::registerScreen(QStringLiteral("BusPedi"), [&searches, &duplicata] {
        ++searches;
        return static_cast<QWidget *>(&duplicata);
    });
    EXPECT_TRUE(form->Command23->isEnabled());
    form->Command23->click();
    EXPECT_EQ(searches, 0);
    // Assigning replaces the earlier permissions, so from here on only this one is held.
    Session::current().granted = {QStringLiteral("Pedido de venda - pesquisa todos")};
    form->Command23->click();
    EXPECT_EQ(searches, 1);
    duplicata.hide();
    Screens::clear();

    // F5: the lines go to a stock document and the order form closes, for a user
    // who may write stock documents.
    for (int n = 0; n < 3; ++n) typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    // Without the stock permission nothing happens: the form stays open and no stock document is
    // made. With it the three lines, 150,00 in all, move over and the order form is closed.
    form->entr();
    EXPECT_EQ(Forms::find<Pedido>(), form);
    EXPECT_EQ(Forms::find<ENTRADA>(), nullptr);
    Session::current().granted << QStringLiteral("Cadastro de estoque");
    int rows = 0;
    QString total;
    onModal([&](QDialog &dialog) {
        auto &document = dynamic_cast<ENTRADA &>(dialog);
        rows = document.Grid1->rowCount();
        total = document.TTLL->text();
    });
    form->entr();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(total, QStringLiteral("150,00"));
    EXPECT_EQ(Forms::find<Pedido>(), nullptr);
    // The closed form is no longer to be used; TearDown goes through Forms and does not need this
    // pointer.
    form = nullptr;
}

TEST_F(PedidoTest, serialSearchAndProductNote)
{
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E27\" = 'Garantia de 1 ano'"));
    form->A1->setEditText(QStringLiteral("ANA"));
    // The serial typed before the line is added is stored with it, so after the save Command6
    // finds the order by it and names date, number, customer and product in one message.
    form->NSE->setText(QStringLiteral("SN-77"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    save(form);
    form->NSE->setText(QStringLiteral("SN-77"));
    dialogs->answer(Answer::Ok);
    form->Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data: 15/03/2025\t Pedido: 00001\t Cliente: ANA\t Produto: Mouse"));
    form->P2->setEditText(QStringLiteral("000010"));
    dialogs->answer(Answer::Ok);
    form->Command15->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Garantia de 1 ano"));
}

// The number chosen in the order search only goes into NP: lines typed and not
// saved stay until the user loads the chosen order with the button beside NP.
TEST_F(PedidoTest, theOrderSearchHandsANumberOverToBeLoaded)
{
    form->A1->setEditText(QStringLiteral("ANA"));
    typeLine(QStringLiteral("1"), QStringLiteral("000010"));
    save(form);
    form->limpa();
    form->A1->setEditText(QStringLiteral("BIA"));
    typeLine(QStringLiteral("2"), QStringLiteral("000010"));
    typeLine(QStringLiteral("3"), QStringLiteral("000010"));
    dialogs->clear();
    // Only NP changes, filled up to 00001: the lines of 2 and 3 pieces, 250,00, and the name BIA
    // stay. Command5 then loads the order over them without asking.
    form->showOrderNumber(QStringLiteral("1"));
    EXPECT_EQ(form->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("BIA"));
    EXPECT_EQ(Grids::column(form->Grid1, 0), QStringList({"2", "3"}));
    EXPECT_EQ(form->TL->text(), QStringLiteral("250,00"));
    EXPECT_TRUE(dialogs->messages().isEmpty());

    form->Command5->click();
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(Grids::column(form->Grid1, 0), QStringList({"1"}));
}

TEST_F(PedidoTest, aLineTakenBackOrPickedFromAPriceListKeepsItsPrice)
{
    // On a shown window, where entering the quantity clears the price.
    form->show();
    // Focus moves only within an active window, and this test depends on the real FocusIn of P1,
    // which clears the price.
    QApplication::setActiveWindow(form);
    form->SSTab1->setCurrentIndex(1);
    typeLine(QStringLiteral("2"), QStringLiteral("000010"));
    form->Grid1->setFocus();  // the grid is double-clicked
    ASSERT_TRUE(form->Grid1->hasFocus());
    // The handler puts the focus into P1, and that entry clears P6; the price has to be written
    // after the focus has moved, or it would read 0,00.
    form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_TRUE(form->P1->hasFocus());
    EXPECT_EQ(form->P6->text(), QStringLiteral("50,00"));
    EXPECT_EQ(form->P1->text(), QStringLiteral("2"));
    EXPECT_EQ(form->TL->text(), QStringLiteral(",00"));

    LineEntry picked;
    picked.quantity = 1;
    picked.code = QStringLiteral("000010");
    picked.description = QStringLiteral("Mouse");
    picked.unitPrice = Money::fromCents(4500);
    // Asking for the quantity box as the focus takes the same path through the clearing entry as
    // the double click, this time with a price of 45,00 that differs from the registry's 50,00.
    picked.focus = LineEntry::Focus::Quantity;
    form->Grid1->setFocus();  // the price list is used
    form->fillLineEntry(picked);
    EXPECT_EQ(form->P6->text(), QStringLiteral("45,00"));
    EXPECT_EQ(form->P2->currentText(), QStringLiteral("000010"));
}

// Prices are worked out by OrderEntry from a product row and the rate in the database, so no order
// form is opened here.
class PricingTest : public AppTest {};

TEST_F(PricingTest, priceFollowsTableMarkupOrCost)
{
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5")}});
    // One set of figures in three currencies: E18 is 10 and E19 is 100. In dollars both are
    // multiplied by the rate 5; in REAL the cost is taken as it is.
    ProductRow dollar;
    dollar.set(QStringLiteral("E23"), QStringLiteral("DÓLAR"));
    dollar.set(QStringLiteral("E18"), QStringLiteral("10"));
    dollar.set(QStringLiteral("E19"), QStringLiteral("100"));
    ProductRow real = dollar;
    real.set(QStringLiteral("E23"), QStringLiteral("REAL"));
    ProductRow other = dollar;
    other.set(QStringLiteral("E23"), QStringLiteral("EURO"));

    // Sale from the table: 10 x 5 = 50,00. Purchase at cost: 100 x 5 = 500,00. A markup of 10 % on
    // a cost of 100 gives 110,00 for a sale and is ignored for a purchase, 100,00. EURO is neither
    // of the two currencies and has no price, so nullopt comes back and not 0.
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

namespace {
// Typed key by key into a shown form: the name and the description complete from
// what the registry offers; a code or barcode is taken as typed.
TEST_F(PedidoTest, theNameAndDescriptionCompleteWhileACodeIsTakenAsTyped)
{
    // The board's code 7891230 begins with the whole barcode of the mouse, 789123, so a box that
    // completed codes would turn the barcode into the board.
    product("7891230", "PLACA DE REDE", "80", "0");
    insert(QStringLiteral("KIT_KIT"), {{QStringLiteral("NOME"), QStringLiteral("KIT REDE")}, {QStringLiteral("K4"), QStringLiteral("60")},
                                        {QStringLiteral("COMI"), QStringLiteral("5")}, {QStringLiteral("COD"), QStringLiteral("7891230")},
                                        {QStringLiteral("QTDA"), QStringLiteral("1")}, {QStringLiteral("DESCRICAO"), QStringLiteral("PECA")}});
    form->show();
    form->activateWindow();
    // The typed keys and Tab need real focus, which only an active window gives, so the test waits
    // for it and stops if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->A1->setFocus();
    // Typed in lower case and only in part, the name is completed to ANA, and Tab leaves the box,
    // which runs the lookup that fills the telephone.
    QTest::keyClicks(form->A1, QStringLiteral("an"));
    QTest::keyClick(form->A1, Qt::Key_Tab);
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->A4->text(), QStringLiteral("3333-4444"));

    form->SSTab1->setCurrentIndex(1);
    form->P3->setFocus();
    QTest::keyClicks(form->P3, QStringLiteral("KIT R"));
    QTest::keyClick(form->P3, Qt::Key_Tab);
    EXPECT_EQ(form->P3->currentText(), QStringLiteral("KIT REDE"));
    EXPECT_EQ(form->P2->currentText(), QStringLiteral("KIT"));

    // The barcode of the mouse begins like the code of the board: it stays the
    // mouse's barcode and finds the mouse; a new code stays new.
    const struct {
        const char *typed, *code, *description;
    } codes[] = {{"789123", "000010", "Mouse"}, {"789", "789", ""}};
    for (const auto &c : codes) {
        // Both boxes are emptied so that nothing is left from the pass before. 789 begins both the
        // barcode and the board's code, and must still stay as typed, with no description.
        form->P2->setEditText(QString());
        form->P3->setEditText(QString());
        form->P2->setFocus();
        QTest::keyClicks(form->P2, QLatin1String(c.typed));
        QTest::keyClick(form->P2, Qt::Key_Tab);
        EXPECT_EQ(form->P2->currentText(), QLatin1String(c.code)) << c.typed;
        EXPECT_EQ(form->P3->currentText(), QLatin1String(c.description)) << c.typed;
    }
}
} // namespace
