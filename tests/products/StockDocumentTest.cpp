/*
 * Runs the stock document functions against the test database and reads the tables back to see
 * what they left. A save is the path the tests lean on: it draws the document number, writes one
 * Movi_MOVI row per line, registers unknown products in Esto_ESTO, moves their stock in E30 and
 * adds quotes to FORNE_forne. Deleting, listing, reopening and the histories then work from those
 * stored rows. Drawn numbers and stock carry over from one call to the next within a test, so the
 * order of the calls decides the expected values. Amounts are compared as texts with a decimal
 * comma.
 */
#include "StockFixture.h"

#include "core/TypeAhead.h"
#include "data/Values.h"

using namespace StockDocuments;

// The products start with 5, 1 and 0 in stock and the entry adds 1,5, 2 and 3, which gives 6,5, 3
// and 3. One save has to agree across three tables: the lines under one number, the stock and the
// quotes.
TEST_F(StockTest, EntryDocumentWritesItsLinesUnderOneNumberMovesStockAndKeepsQuotes)
{
    product(QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("5"), {{QStringLiteral("E26"), QStringLiteral("DISCOS")}});
    product(QStringLiteral("000002"), QStringLiteral("MOUSE"), QStringLiteral("1"));
    product(QStringLiteral("000003"), QStringLiteral("CABO"), QStringLiteral("0"));
    StockHeader h = header(QStringLiteral("OMEGA LTDA"), QStringLiteral("4567"));
    h.text13 = QStringLiteral("obs");
    const SaveResult result = save(db(), h,
                                   {line(QStringLiteral("1,5"), QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("12,50")),
                                    line(QStringLiteral("2"), QStringLiteral("000002"), QStringLiteral("MOUSE")),
                                    line(QStringLiteral("3"), QStringLiteral("000003"), QStringLiteral("CABO"), QStringLiteral(",50"),
                                         QStringLiteral("SN-77"))});
    EXPECT_EQ(result.outcome, SaveOutcome::Saved);
    EXPECT_EQ(result.code, QStringLiteral("0000000001"));
    EXPECT_EQ(count(Table, QStringLiteral("\"CODIGO\" = '0000000001'")), 3);
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("6,5"));
    EXPECT_EQ(stock(QStringLiteral("000002")), QStringLiteral("3"));
    EXPECT_EQ(stock(QStringLiteral("000003")), QStringLiteral("3"));

    // Rows come in insertion order, so the cursor opens on the line of 000001 and moveLast reaches
    // that of 000003. A1, A4, A13, A15 and TTLL come from the header yet stand on the line's own
    // row, while GRUPO is the product's E26. Costs lose their trailing zeros: 12,50 reads back as
    // 12,5, and ,50 as 0,5.
    RecordSet rows = db().query(QStringLiteral("SELECT * FROM \"Movi_MOVI\" ORDER BY rowid"));
    EXPECT_EQ(rows.text(QStringLiteral("A1")), QStringLiteral("ENTRADA"));
    EXPECT_EQ(rows.text(QStringLiteral("A4")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(rows.text(QStringLiteral("A8")), QStringLiteral("12,5"));
    EXPECT_EQ(rows.text(QStringLiteral("A13")), QStringLiteral("obs"));
    EXPECT_EQ(rows.text(QStringLiteral("A15")), QStringLiteral("COMPRA"));
    EXPECT_EQ(rows.text(QStringLiteral("TTLL")), QStringLiteral("100"));
    EXPECT_EQ(rows.text(QStringLiteral("GRUPO")), QStringLiteral("DISCOS"));
    rows.moveLast();
    EXPECT_EQ(rows.text(QStringLiteral("A11")), QStringLiteral("SN-77"));
    EXPECT_EQ(rows.text(QStringLiteral("A8")), QStringLiteral("0,5"));

    // Quotes are numbered apart from documents, with seven digits instead of ten. DATA is the
    // test's current day, 15/03/2025, not the header's 10/03/2025, and CONDICAO takes the document
    // number. The MOUSE line is written without a cost here, but line() defaults it to 10,00, so
    // three quotes are expected.
    RecordSet quotes = db().query(QStringLiteral("SELECT * FROM \"FORNE_forne\" ORDER BY \"codigo\""));
    ASSERT_EQ(quotes.count(), 3);
    EXPECT_EQ(quotes.text(QStringLiteral("codigo")), QStringLiteral("0000001"));
    EXPECT_EQ(quotes.text(QStringLiteral("DATA")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(quotes.text(QStringLiteral("COD")), QStringLiteral("000001"));
    EXPECT_EQ(quotes.text(QStringLiteral("FORNECEDOR")), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(quotes.text(QStringLiteral("VALOR")), QStringLiteral("12,5"));
    EXPECT_EQ(quotes.text(QStringLiteral("CONTATO")), QStringLiteral(" "));
    EXPECT_EQ(quotes.text(QStringLiteral("CONDICAO")), QStringLiteral("4567"));

    // The next document draws the next number.
    EXPECT_EQ(save(db(), header(QStringLiteral("OMEGA LTDA"), QStringLiteral("4568")),
                   {line(QStringLiteral("1"), QStringLiteral("000002"), QStringLiteral("MOUSE"))})
                  .code,
              QStringLiteral("0000000002"));
}

// Exit subtracts, 5 - 2 = 3; Entry adds, 5 + 1,5 = 6,5; a type that is neither leaves the 5 alone.
// The third case would fail if every type other than Entry were handled as an exit.
TEST_F(StockTest, MovementTypeDecidesTheDirectionOfTheStock)
{
    struct Case {
        QString type, quantity, before, after;
    } cases[] = {
        {Exit, QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("3")},
        {Entry, QStringLiteral("1,5"), QStringLiteral("5"), QStringLiteral("6,5")},
        {QStringLiteral("TRANSFERÊNCIA"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5")},
    };
    int n = 0;
    for (const Case &c : cases) {
        // The code also serves as the document number. With supplier F in every case, a repeated
        // number would make save answer Duplicate and move no stock.
        const QString code = QStringLiteral("P%1").arg(++n);
        product(code, QStringLiteral("ITEM %1").arg(n), c.before);
        save(db(), header(QStringLiteral("F"), code, c.type), {line(c.quantity, code, QStringLiteral("ITEM %1").arg(n))});
        EXPECT_EQ(stock(code), c.after) << c.type.toStdString();
    }
}

// Registration has to come first, because the stock move needs a row to act on. The new product
// starts from zero, so an exit of 2 leaves -2.
TEST_F(StockTest, LineOfAnUnknownProductRegistersItBeforeMovingTheStock)
{
    StockLine unknown = line(QStringLiteral("2"), QStringLiteral("HD-500"), QStringLiteral("DISCO NOVO"), QStringLiteral("05,00"));
    unknown.ncm = QStringLiteral("84717012");
    unknown.cst = QStringLiteral("00");
    unknown.unit = QStringLiteral("UN");
    save(db(), header(QStringLiteral("OMEGA"), QStringLiteral("99"), Exit), {unknown});
    EXPECT_EQ(stock(QStringLiteral("HD-500")), QStringLiteral("-2"));
    // The new row is filled from the line: code, description, unit, ncm and cst, with the cost
    // 05,00 normalised to 5 in E19. E4 is the current day rather than the document date. E27 joins
    // number and supplier with two spaces, and its wording stays the same for this Exit document.
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E2")), QStringLiteral("HD-500"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E5")), QStringLiteral("DISCO NOVO"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E19")), QStringLiteral("5"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E22")), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E6")), QStringLiteral("UN"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("T2")), QStringLiteral("84717012"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("T1")), QStringLiteral("00"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E4")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E28")), QStringLiteral("S"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("St")), QStringLiteral("ATIVO"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E27")),
              QStringLiteral("Cadastro automatico pela entrada: 99  OMEGA"));

    // A code the registry lacks whose description it knows: nothing registered, nothing moved.
    product(QStringLiteral("000010"), QStringLiteral("TECLADO"), QStringLiteral("4"));
    // The description TECLADO already belongs to 000010, so X-9 is not registered, and the stock
    // of 000010 is not touched either. The document line and its quote are still written under the
    // typed code X-9, so a save can succeed without moving any stock.
    save(db(), header(QStringLiteral("OMEGA"), QStringLiteral("100")),
         {line(QStringLiteral("1"), QStringLiteral("X-9"), QStringLiteral("TECLADO"))});
    EXPECT_EQ(stock(QStringLiteral("X-9")), QStringLiteral("<none>"));
    EXPECT_EQ(stock(QStringLiteral("000010")), QStringLiteral("4"));
    EXPECT_EQ(count(Table, QStringLiteral("\"A3\" = '100'")), 1);
    EXPECT_EQ(count(QStringLiteral("FORNE_forne"), QStringLiteral("\"COD\" = 'X-9'")), 1);
}

// Supplier and number together identify a document; type and date take no part. The second save
// changes both of those and is still refused.
TEST_F(StockTest, SupplierAndNumberArePairedExactlyOnce)
{
    product(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("0"));
    save(db(), header(QStringLiteral("OMEGA"), QStringLiteral("10")), {line(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"))});
    StockHeader again = header(QStringLiteral("OMEGA"), QStringLiteral("10"), Exit);
    again.date = QDate(2024, 1, 1);
    EXPECT_EQ(save(db(), again, {line(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("A"))}).outcome,
              SaveOutcome::Duplicate);
    // Stock 1 and a single quote show that the refused save did nothing: the exit of 5 would have
    // left -4, and its line would have added a second quote. The comparison of suppliers is exact,
    // so OMEGA and Omega count as two.
    EXPECT_EQ(stock(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("FORNE_forne")), 1);
    // The same number of another supplier, or a supplier spelt otherwise, is another document.
    EXPECT_EQ(save(db(), header(QStringLiteral("ALFA"), QStringLiteral("10")), {line(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"))}).outcome,
              SaveOutcome::Saved);
    EXPECT_EQ(save(db(), header(QStringLiteral("Omega"), QStringLiteral("10")), {line(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"))}).outcome,
              SaveOutcome::Saved);
}

// A save is all or nothing. The first line is good in each case and the second one fails, so
// anything left behind by the first would show in the counts at the end.
TEST_F(StockTest, ALineWithoutQuantityOrCostOrBeyondTheBoundSavesNothing)
{
    product(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5"));
    // Lines of an NF-e item whose numbers could not be read, and one whose value is past what the program counts.
    struct Case {
        // An unreadable quantity or cost reaches save as an empty optional, since line() parses
        // the texts. The message counts lines from 1 and adds the description, hence "linha 2
        // (NOVO)". In the last case both numbers are readable and it is the size of the value that
        // is refused.
        const char *quantity, *cost, *message;
    } cases[] = {
        {"x", "10,00", "Quantidade inválida na linha 2 (NOVO)."},
        {"2", "dez", "Valor de custo inválido na linha 2 (NOVO)."},
        {"10", "99999999999", "Valor muito grande."},
    };
    for (const Case &c : cases) {
        // The lines are built before the try, so a ValueError thrown while making them would
        // escape and fail the test instead of passing for one from save.
        const QList<StockLine> lines{line(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("A")),
                                     line(QString::fromLatin1(c.quantity), QStringLiteral("NEW"), QStringLiteral("NOVO"),
                                          QString::fromLatin1(c.cost))};
        try {
            save(db(), header(QStringLiteral("F"), QStringLiteral("1")), lines);
            // Reached only when save returns without throwing; the quantity and cost tell which
            // case it was.
            ADD_FAILURE() << c.quantity << " " << c.cost;
        } catch (const ValueError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // The first line would have raised the stock from 5 to 7. A count of 1 in Esto_ESTO shows that
    // product NEW was not left registered either.
    EXPECT_EQ(stock(QStringLiteral("1")), QStringLiteral("5"));
    EXPECT_EQ(count(Table), 0);
    EXPECT_EQ(count(QStringLiteral("FORNE_forne")), 0);
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 1);
}

// Worked out: 100,00 + 10,00 + 5,00 + 18,00 + 1,65 + 7,60 - 2,25 = 140,00. The fixture's header
// already carries a total of 100,00; it must not be counted, or the result would be 240,00.
TEST_F(StockTest, TotalAddsTaxesAndFreightLessTheDiscount)
{
    StockHeader h = header(QStringLiteral("F"), QStringLiteral("1"));
    h.freight = Money::fromCents(1000);
    h.ipi = Money::fromCents(500);
    h.icms = Money::fromCents(1800);
    h.pis = Money::fromCents(165);
    h.cofins = Money::fromCents(760);
    h.discount = Money::fromCents(225);
    EXPECT_EQ(totalise(h, Money::fromCents(10000)).format(), QStringLiteral("140,00"));
}

// A price follows the cost only where its rate is filled in. With a cost of 100,50, the 50 in E20
// gives E22 = 150,75 and the 25 in G1 gives E18 = 125,625, which keeps its third decimal instead
// of being rounded to cents. E10 keeps its 999 and the 5 in E14 stays as entered, while E8 and E19
// both take the new cost.
TEST_F(StockTest, NewCostRecomputesThePricesThatHaveARate)
{
    product(QStringLiteral("7"), QStringLiteral("SSD"), QStringLiteral("0"),
            {{QStringLiteral("E8"), QStringLiteral("80")},
             {QStringLiteral("E14"), QStringLiteral("5")},
             {QStringLiteral("E20"), QStringLiteral("50")},
             {QStringLiteral("G1"), QStringLiteral("25")},
             {QStringLiteral("E10"), QStringLiteral("999")},
             {QStringLiteral("E18"), QStringLiteral("1")}});
    EXPECT_TRUE(updateCost(db(), QStringLiteral("7"), Money::fromCents(10050)));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E8")), QStringLiteral("100,5"));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E19")), QStringLiteral("100,5"));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E22")), QStringLiteral("150,75"));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E18")), QStringLiteral("125,625"));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E10")), QStringLiteral("999"));
    EXPECT_EQ(column(QStringLiteral("7"), QStringLiteral("E14")), QStringLiteral("5"));
    // A code without a product is reported by the return value, not by an exception.
    EXPECT_FALSE(updateCost(db(), QStringLiteral("nada"), Money::fromCents(1)));
}

// Undoing reverses the direction of the type. For an entry, A goes from 10 to 8 and B from 4 to 1;
// for an exit, A goes to 12 and B to 7.
TEST_F(StockTest, DeletingADocumentGivesTheStockBack)
{
    struct Case {
        QString type, first, second;
    } cases[] = {{Entry, QStringLiteral("8"), QStringLiteral("1")}, {Exit, QStringLiteral("12"), QStringLiteral("7")}};
    for (const Case &c : cases) {
        // Both cases use the codes A and B, so the products of the first must go, or stock() could
        // read its leftover row.
        db().execute(QStringLiteral("DELETE FROM \"Esto_ESTO\""));
        product(QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("10"));
        product(QStringLiteral("B"), QStringLiteral("ITEM B"), QStringLiteral("4"));
        // The document is stored as it was typed; its stock moves are undone from the stock as it is now.
        db().execute(QStringLiteral("DELETE FROM \"Movi_MOVI\""));
        for (const auto &[code, quantity] : {std::pair{QStringLiteral("A"), QStringLiteral("2")}, std::pair{QStringLiteral("B"), QStringLiteral("3")}})
            insert(Table, {{QStringLiteral("CODIGO"), QStringLiteral("0000000001")}, {QStringLiteral("A1"), c.type},
                           {QStringLiteral("A2"), QStringLiteral("OMEGA")}, {QStringLiteral("A3"), QStringLiteral("55")},
                           {QStringLiteral("A5"), quantity}, {QStringLiteral("A6"), code}});
        // A second document of the same supplier and the same product A. If the delete matched on
        // supplier alone, A would be off by one more and the count below would be 0.
        insert(Table, {{QStringLiteral("CODIGO"), QStringLiteral("0000000002")}, {QStringLiteral("A1"), c.type},
                       {QStringLiteral("A2"), QStringLiteral("OMEGA")}, {QStringLiteral("A3"), QStringLiteral("56")},
                       {QStringLiteral("A5"), QStringLiteral("1")}, {QStringLiteral("A6"), QStringLiteral("A")}});
        // The return value counts the lines removed, not the documents.
        EXPECT_EQ(deleteDocument(db(), QStringLiteral("OMEGA"), QStringLiteral("55")), 2);
        EXPECT_EQ(stock(QStringLiteral("A")), c.first);
        EXPECT_EQ(stock(QStringLiteral("B")), c.second);
        EXPECT_EQ(count(Table), 1);  // the other document stays
    }
}

// The labels are found by a key made of number and supplier. No document row is stored here, so
// the clean-up does not depend on finding lines to delete.
TEST_F(StockTest, DeletingADocumentRemovesItsQueuedLabels)
{
    const QString supplier = QString(60, QLatin1Char('S'));
    // Of the 60 letters of the supplier the key keeps 50. Deleting must shorten the name in the
    // same way, or the labels of long supplier names would stay queued.
    const QString key = QStringLiteral("55-") + QString(50, QLatin1Char('S'));
    EXPECT_EQ(labelKey(QStringLiteral("55"), supplier), key);
    // Each queue gets three labels: one of the document, one without a key and one of another
    // document. The first queue should end with 1 and the second with 2.
    for (const QString &queue : {QStringLiteral("barra2_BARRA"), QStringLiteral("barra2x_BARRA")})
        for (const QString &conta : {key, QString(), QStringLiteral("56-OUTRO")}) insert(queue, {{QStringLiteral("CONTA"), conta}});
    deleteDocument(db(), supplier, QStringLiteral("55"));
    // The first queue also loses its labels of no document.
    EXPECT_EQ(count(QStringLiteral("barra2_BARRA")), 1);
    EXPECT_EQ(count(QStringLiteral("barra2x_BARRA")), 2);
}

TEST_F(StockTest, SavedDocumentsAreListedReopenedAndSearched)
{
    product(QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("0"));
    StockHeader first = header(QStringLiteral("OMEGA"), QStringLiteral("55"));
    // The header total of 0,50 is deliberately far from the sum of the lines, so the checks after
    // reopen can tell the stored total from the computed one.
    first.total = Money::fromCents(50);
    save(db(), first,
         {line(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("1.000,40"), QStringLiteral("SN1")),
          line(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("10"), QStringLiteral("SN2"))});
    StockHeader second = header(QStringLiteral("ALFA"), QStringLiteral("60"), Exit);
    second.movementCode = QStringLiteral("DEVOL");
    save(db(), second, {line(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("3"), QStringLiteral("SN1"))});

    const Listing all = documents();
    EXPECT_EQ(all.count(db()), 2);  // one row per document, whatever its lines
    EXPECT_EQ(db().query(all.sql, all.params).text(0), Entry);
    EXPECT_EQ(documents(QStringLiteral("DEVOL")).count(db()), 1);
    // The number box offers each stored document number once.
    EXPECT_EQ(TypeAhead::values(Table, QStringLiteral("A3"))(db(), {}), (QStringList{QStringLiteral("55"), QStringLiteral("60")}));

    // Reopening rebuilds the document from its rows. The lines give 2 x 1.000,40 + 10,00 =
    // 2.010,80 as productsTotal, while header.total stays at the stored 0,50. lastSerial comes
    // from the last line. Number 60 exists, but under ALFA, so asking for it with OMEGA gives an
    // empty result.
    const std::optional<Reopened> doc = reopen(db(), QStringLiteral("OMEGA"), QStringLiteral("55"));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->lines.size(), 2);
    EXPECT_EQ(doc->lines[0].quantity, 2.0);
    EXPECT_EQ(doc->lines[0].unitCost, Money::fromCents(100040));
    EXPECT_EQ(doc->lines[0].lineTotal, Money::fromCents(200080));
    EXPECT_EQ(doc->header.date, QDate(2025, 3, 10));
    EXPECT_EQ(doc->header.total, Money::fromCents(50));
    EXPECT_EQ(doc->lastSerial, QStringLiteral("SN2"));
    EXPECT_EQ(doc->productsTotal.format(), QStringLiteral("2.010,80"));
    EXPECT_FALSE(reopen(db(), QStringLiteral("OMEGA"), QStringLiteral("60")));

    // A serial found in two documents gives the first one stored.
    EXPECT_EQ(findSerial(db(), QStringLiteral("SN1")), (QPair<QString, QString>(QStringLiteral("55"), QStringLiteral("OMEGA"))));
    EXPECT_FALSE(findSerial(db(), QStringLiteral("SN9")));

    const History bySup = bySupplier(db(), QStringLiteral("OMEGA"));
    EXPECT_EQ(bySup.lines.size(), 2);
    EXPECT_EQ(bySup.quantity, 3);
    EXPECT_EQ(bySup.total.format(), QStringLiteral("2.010,80"));
    // In a product's history the field named product carries the supplier. Index 2 is the third
    // line of ITEM A, the one that came with the ALFA document.
    EXPECT_EQ(byProduct(db(), QStringLiteral("ITEM A")).lines[2].product, QStringLiteral("ALFA"));
    const History none = bySupplier(db(), QStringLiteral("NINGUEM"));
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(none.quantity, 0);
}

// Only the row id tells the two lines apart, so a delete that matched on product, quantity and
// date would remove both and leave a stock of 0 instead of 2.
TEST_F(StockTest, DeletingAHistoryLineRemovesThatLineOnly)
{
    product(QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("0"));
    // Two documents with a line of the same product, quantity and date.
    save(db(), header(QStringLiteral("OMEGA"), QStringLiteral("1")), {line(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("ITEM A"))});
    save(db(), header(QStringLiteral("OMEGA"), QStringLiteral("2")), {line(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("ITEM A"))});
    EXPECT_EQ(stock(QStringLiteral("A")), QStringLiteral("4"));
    const History h = all(db());
    ASSERT_EQ(h.lines.size(), 2);
    // A successful delete returns the movement type of the line. A repeat with the same row id
    // finds nothing and returns an empty value.
    EXPECT_EQ(deleteLine(db(), h.lines[1].rowId), Entry);
    EXPECT_EQ(stock(QStringLiteral("A")), QStringLiteral("2"));
    ASSERT_EQ(all(db()).lines.size(), 1);
    EXPECT_EQ(all(db()).lines[0].number, QStringLiteral("1"));
    EXPECT_FALSE(deleteLine(db(), h.lines[1].rowId));
}

// The rows cover a fractional stock, a negative one under a repeated code, and a blank one. All
// three must compare equal to the number 0, which a blank left in place would not. No document
// line is written for the change.
TEST_F(StockTest, ZeroingSetsEveryProductsStockToZero)
{
    product(QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("7,5"));
    product(QStringLiteral("A"), QStringLiteral("ITEM A BIS"), QStringLiteral("-2"));
    product(QStringLiteral("B"), QStringLiteral("ITEM B"), QString());
    zeroAllStock(db());
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO"), QStringLiteral("\"E30\" = 0")), 3);
    EXPECT_EQ(count(Table), 0);
}
