/*
 * Runs the order store against a test database: checking a draft, writing it with its side
 * effects, reversing it and deleting it. Each of these tests builds an OrderDraft from the same
 * three lines, passes it to OrderSave and looks at the order, stock log, planned receipt, cash and
 * bill tables. The last argument of write, reverse and remove decides whether stock moves. A
 * closing test checks, without a database, how OrderEntry splits a total into instalments.
 */
#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Products.h"
#include "orders/OrderSave.h"
#include "support/Fixture.h"

namespace {

class OrderSaveTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000010")},
                                              {QStringLiteral("E5"), QStringLiteral("Mouse")},
                                              {QStringLiteral("E30"), QStringLiteral("10")}});
    }

    // Totals 300,00: 2 x 50,00 of a registered product, a KIT row of 200,00 and a component
    // without code. Only 000010 exists in Esto_ESTO, so stock can move for one line, from 10 to 8,
    // while the log gets two rows, one for each line with a code.
    OrderDraft draft(const QString &kind, const QString &number = QStringLiteral("00015"))
    {
        OrderDraft d;
        d.numberingMode = QStringLiteral("LOCAL");
        d.document.number = number;
        d.document.setField(QStringLiteral("A1"), QStringLiteral("Maria"));
        d.document.setField(QStringLiteral("A3"), QStringLiteral("15/03/2025"));
        d.document.setField(QStringLiteral("A4"), QStringLiteral("3333-4444"));
        d.document.setField(QStringLiteral("A10"), kind);
        d.document.setField(QStringLiteral("A18"), QStringLiteral("JOAO"));
        d.document.setField(QStringLiteral("A22"), QStringLiteral("ABERTO"));
        d.document.setField(QStringLiteral("A45"), QVariant::fromValue(Money::fromCents(30000)));
        d.document.lines = {{2, "000010", "Mouse", "UN", Money::fromCents(5000), Money::fromCents(10000), {}, 0, ""},
                            {1, "KIT", "Micro", "CONJ", Money::fromCents(20000), Money::fromCents(20000), {}, 0, ""},
                            {1, "", ">Placa", " ", {}, {}, {}, 0, ""}};
        return d;
    }
    // A planned receipt of `reais` on day/month of 2025.
    static ReceiptRow receipt(int day, int month, const char *type, const char *document, const char *postTo, int reais)
    {
        // 100LL widens the product before it is computed, so a large amount of reais cannot
        // overflow int.
        return {QDate(2025, month, day), QLatin1String(type), QLatin1String(document), QLatin1String(postTo),
                Money::fromCents(reais * 100LL)};
    }
    // Read afresh on each call. The product row from SetUp must exist, as the result is
    // dereferenced.
    double stock() { return Products::byCode(db(), QStringLiteral("000010"))->stock(); }
};

TEST_F(OrderSaveTest, checksStopInTheOrderTheUserMeetsThem)
{
    OrderDraft d = draft(OrderKind::SalesOrder);
    // The position is emptied as well, so NoLines here shows that lines are checked first. Next a
    // position of one space counts as empty and is reported before the missing name.
    d.document.lines.clear();
    d.document.setField(QStringLiteral("A22"), {});
    EXPECT_EQ(OrderSave::check(db(), d), OrderCheck::NoLines);
    d = draft(OrderKind::SalesOrder);
    d.document.setField(QStringLiteral("A22"), QStringLiteral(" "));
    d.document.setField(QStringLiteral("A1"), {});
    EXPECT_EQ(OrderSave::check(db(), d), OrderCheck::NoPosition);
    d.document.setField(QStringLiteral("A22"), QStringLiteral("ABERTO"));
    EXPECT_EQ(OrderSave::check(db(), d), OrderCheck::NoName);

    d = draft(OrderKind::Proposal);
    EXPECT_EQ(OrderSave::check(db(), d), OrderCheck::Ok);
    OrderSave::write(db(), d, false);
    QString savedBy;
    EXPECT_EQ(OrderSave::check(db(), d, &savedBy), OrderCheck::AlreadySaved);
    EXPECT_EQ(savedBy, QStringLiteral("JOAO"));
}

TEST_F(OrderSaveTest, aRefusalFoundInsideTheSaveWritesNothing)
{
    // Another workstation stored the held number, or made an order of the same
    // quote, after this screen checked: the save refuses and writes nothing.
    OrderDraft stored = draft(OrderKind::SalesOrder);
    stored.source = OrderSource{OrderSourceKind::Quote, QStringLiteral("00007")};
    ASSERT_EQ(OrderSave::write(db(), stored, false).outcome, OrderCheck::Ok);

    OrderDraft held = draft(OrderKind::SalesOrder);
    // With the number held, a taken 00015 is refused and not replaced by the next free one. The
    // detail of the refusal names the seller of the stored order.
    held.heldNumber = QStringLiteral("00015");
    held.receipts = {receipt(15, 4, "BOLETO", "1/00015", "CONTAS", 100)};
    const OrderSave::Saved again = OrderSave::write(db(), held, true);
    EXPECT_EQ(again.outcome, OrderCheck::AlreadySaved);
    EXPECT_EQ(again.detail, QStringLiteral("JOAO"));

    // 00016 is free, so only the shared quote can refuse this one. Both refused drafts carry a
    // receipt and ask for stock to go out, so the empty tables and the stock of 10 show that
    // nothing was written.
    OrderDraft fromSameQuote = draft(OrderKind::SalesOrder, QStringLiteral("00016"));
    fromSameQuote.source = stored.source;
    fromSameQuote.receipts = held.receipts;
    EXPECT_EQ(OrderSave::write(db(), fromSameQuote, true).outcome, OrderCheck::SourceTaken);

    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 1);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 3);
    EXPECT_DOUBLE_EQ(stock(), 10);
    for (const char *table : {"indi_indi", "pedirec_pedirec", "Contas_CADA"}) EXPECT_EQ(count(QLatin1String(table)), 0) << table;
}

TEST_F(OrderSaveTest, salesOrderTakesStockLogsEveryCodedLineAndPostsReceipts)
{
    OrderDraft d = draft(OrderKind::SalesOrder);
    d.followUpDate = QDate(2025, 4, 20);
    d.costCentre = QStringLiteral("VENDAS");
    d.receipts = {receipt(15, 3, "DINHEIRO", "1/00015", "CAIXA", 100),
                  receipt(15, 4, "BOLETO", "2/00015", "CONTAS", 100),
                  receipt(15, 5, "BOLETO", "3/00015", "CONTAS", 100)};
    EXPECT_EQ(OrderSave::write(db(), d, true).number, QStringLiteral("00015"));

    EXPECT_DOUBLE_EQ(stock(), 8);
    // The product line and the bundle's KIT row are logged; the component has no code.
    EXPECT_EQ(count(QStringLiteral("indi_indi"), QStringLiteral("\"A6\" = 'SAÍDA-PEDIDO' AND \"A3\" = '00015'")), 2);
    // Control numbers are zero-filled to eight digits, so max() on text gives the highest: two
    // logged lines, 00000002.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT max(\"controle\") FROM \"indi_indi\"")).toString(), QStringLiteral("00000002"));
    EXPECT_EQ(count(QStringLiteral("AGENDA_AGENDA"), QStringLiteral("\"A5\" = '>00015-Maria - 3333-4444' AND \"A3\" = 'PÓS VENDA'")), 1);
    EXPECT_EQ(count(QStringLiteral("pedirec_pedirec"), QStringLiteral("\"a1\" = '00015'")), 3);
    EXPECT_EQ(CashBook::select(db()).size(), 1);
    // CAIXA receipts go to the cash book and CONTAS receipts become bills: of three planned, one
    // and two.
    const QList<Bill> bills = Bills::byHistoryPrefix(db(), QStringLiteral("00015"));
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].history, QStringLiteral("00015Recebimento de pedido de venda"));
    EXPECT_EQ(bills[0].costCentre, QStringLiteral("VENDAS"));
    // Empty discount and surcharge boxes are stored as "0".
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO"), QStringLiteral("\"A41\" = 0 AND \"A44\" = 0")), 3);
}

TEST_F(OrderSaveTest, onlySalesOrdersHaveSideEffects)
{
    for (const QString &kind : {OrderKind::Proposal, OrderKind::PurchaseOrder}) {
        OrderDraft d = draft(kind, kind == OrderKind::Proposal ? QStringLiteral("00001") : QStringLiteral("00002"));
        // Each draft asks for a follow-up, a cash receipt and stock to go out, so the empty tables
        // come from the kind alone. Two orders of three lines leave six rows.
        d.followUpDate = QDate(2025, 4, 20);
        d.receipts = {receipt(15, 3, "DINHEIRO", "1/x", "CAIXA", 100)};
        OrderSave::write(db(), d, true);
    }
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 2);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 6);
    EXPECT_DOUBLE_EQ(stock(), 10);
    for (const char *table : {"indi_indi", "AGENDA_AGENDA", "pedirec_pedirec", "Caixa_CADA", "Contas_CADA"})
        EXPECT_EQ(count(QLatin1String(table)), 0) << table;
}

TEST_F(OrderSaveTest, networkNumberingDrawsTheNextNumberAtSave)
{
    OrderDraft first = draft(OrderKind::Proposal, QStringLiteral("00041"));
    OrderSave::write(db(), first, false);
    // The 00007 on the draft is ignored in REDE mode: the highest stored number, 00041, plus one
    // is used.
    OrderDraft d = draft(OrderKind::Proposal, QStringLiteral("00007"));
    d.numberingMode = QStringLiteral("REDE");
    EXPECT_EQ(OrderSave::write(db(), d, false).number, QStringLiteral("00042"));
}

TEST_F(OrderSaveTest, reversalRemovesReceivablesKeepsPlansAndCanPutStockBack)
{
    OrderDraft d = draft(OrderKind::SalesOrder);
    d.receipts = {receipt(15, 3, "DINHEIRO", "1/00015", "CAIXA", 100),
                  receipt(15, 4, "BOLETO", "2/00015", "CONTAS", 200)};
    OrderSave::write(db(), d, true);
    Bill other;
    other.kind = BillKind::Receivable;
    other.history = QStringLiteral("00150Recebimento de pedido de venda");
    {
        // The inner block ends the transaction before reverse() is called. The bill of order 00150
        // is there to show that the removal for 00015 leaves another order's receivable alone.
        Transaction tx(db());
        Bills::insert(db(), other);
        tx.commit();
    }

    EXPECT_FALSE(OrderSave::reverse(db(), QStringLiteral("00099"), OrderKind::SalesOrder, {}, true));
    ASSERT_TRUE(OrderSave::reverse(db(), QStringLiteral("00015"), OrderKind::SalesOrder, QStringLiteral("Maria"), true));
    EXPECT_DOUBLE_EQ(stock(), 10);
    EXPECT_EQ(count(QStringLiteral("indi_indi"), QStringLiteral("\"A6\" = 'ENTRADA-ESTORNO/PED.'")), 2);
    EXPECT_EQ(Bills::byHistoryPrefix(db(), QStringLiteral("00015")).size(), 0);
    EXPECT_EQ(Bills::byHistoryPrefix(db(), QStringLiteral("00150")).size(), 1);
    // Planned receipts and the cash line outlive the reversal; the receivable does not. The second
    // write must therefore replace the plans: still 2 rows, not 4.
    EXPECT_EQ(count(QStringLiteral("pedirec_pedirec")), 2);
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 0);

    // Saved again, the receipts are replaced and posted again.
    OrderSave::write(db(), d, false);
    EXPECT_EQ(count(QStringLiteral("pedirec_pedirec")), 2);
    EXPECT_EQ(Bills::byHistoryPrefix(db(), QStringLiteral("00015")).size(), 1);
}

TEST_F(OrderSaveTest, deleteRemovesEverythingButCashAndWritesNoLog)
{
    OrderDraft d = draft(OrderKind::SalesOrder);
    d.receipts = {receipt(15, 4, "BOLETO", "2/00015", "CONTAS", 200)};
    OrderSave::write(db(), d, true);
    ASSERT_TRUE(OrderSave::remove(db(), QStringLiteral("00015"), OrderKind::SalesOrder, true));
    EXPECT_DOUBLE_EQ(stock(), 10);
    EXPECT_EQ(count(QStringLiteral("indi_indi")), 2);  // only the save's stock-out rows
    for (const char *table : {"TLPED_TLPED", "PEDIDO_PEDIDO", "pedirec_pedirec", "Contas_CADA"})
        EXPECT_EQ(count(QLatin1String(table)), 0) << table;
    EXPECT_FALSE(OrderSave::remove(db(), QStringLiteral("00015"), OrderKind::SalesOrder, true));
}

} // namespace

#include "orders/OrderEntry.h"

namespace {

TEST(Instalments, lastTakesTheRemainderOfAnEvenShare)
{
    // Due date and value of the model are empty: both come from the call. Dates step by 30 days,
    // 15/03, 14/04, 14/05, and each document is the row number, the model's text, a slash and the
    // order number.
    const ReceiptRow model{{}, QStringLiteral("BOLETO"), QStringLiteral("A"), QStringLiteral("CONTAS"), {}};
    const QList<ReceiptRow> rows = OrderEntry::instalments(QDate(2025, 3, 15), 3, Money::fromCents(3333),
                                                           Money::fromCents(10000), model, QStringLiteral("00015"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].document, QStringLiteral("1A/00015"));
    EXPECT_EQ(rows[2].due, QDate(2025, 5, 14));
    EXPECT_EQ(rows[1].value, Money::fromCents(3333));
    // 100,00 less 2 x 33,33 leaves 33,34. The rest goes to the last row only because 33,33 is the
    // even share of three; 40,00 typed for two is not the share of 50,00, so both rows keep it and
    // the sum is 80,00.
    EXPECT_EQ(rows[2].value, Money::fromCents(3334));
    // A typed instalment value is kept on every row.
    const QList<ReceiptRow> typed = OrderEntry::instalments(QDate(2025, 3, 15), 2, Money::fromCents(4000),
                                                            Money::fromCents(10000), model, QStringLiteral("00015"));
    EXPECT_EQ(typed[1].value, Money::fromCents(4000));
}

} // namespace
