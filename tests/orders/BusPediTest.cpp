/*
 * Exercises the BusPedi search form tab by tab against rows written straight into the tables. A
 * test normally inserts its rows, calls open(), sets criteria, clicks a search button and reads
 * the grid and the total labels, which change only on that click. The print tests look at both the
 * staging table and the text of the preview, the spreadsheet test unpacks the saved file, and the
 * last test follows a number into the Pedido form. Most results hang on the period in A2 and A3,
 * which opens on the same day the test rows carry by default.
 */
#include "core/Forms.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "orders/BusPedi.h"
#include "orders/Pedido.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using Dialogs::Answer;

// Has to stay equal to the date the form opens with, 15/03/2025. Otherwise rows with the default
// date fall outside the period and the searches come back empty.
const QDate Day(2025, 3, 15);

class BusPediTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // These rows fill the form's lists, and the opening test counts them: two positions, one
        // customer and two sellers. Adding a row here changes those expected counts.
        for (const char *position : {"ABERTO", "FECHADO"})
            insert(QStringLiteral("C18_A1"), {{QStringLiteral("A1"), QLatin1String(position)}});
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("BETA LTDA")}});
        // ANA's X9 of 3 is the percentage that reaches CC when she is chosen, and the seller
        // search falls back on it for orders without one of their own. BETO has none.
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X2"), QStringLiteral("ANA")}, {QStringLiteral("X9"), QStringLiteral("3")}});
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X2"), QStringLiteral("BETO")}, {QStringLiteral("X9"), QStringLiteral("")}});
    }
    // Has to run before a test touches form, which is null until then. The pointer is a plain one,
    // so it must not be used once the form has closed itself.
    BusPedi *open()
    {
        form = Forms::get<BusPedi>();
        return form;
    }
    // Mind the column names: position goes into TIPO and kind into TP. Values are passed as text
    // with a decimal comma, such as 1234,5, and percent and commission stay null unless given.
    void order(const QString &number, const QString &value, const QString &customer = QStringLiteral("BETA LTDA"),
               const QString &kind = QStringLiteral("PEDIDO"), const QString &position = QStringLiteral("ABERTO"),
               const QDate &date = Day, const QString &seller = QStringLiteral("ANA"), const QVariant &percent = {},
               const QVariant &commission = {})
    {
        insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), number}, {QStringLiteral("DATA"), date},
                                                {QStringLiteral("NOME"), customer}, {QStringLiteral("VALOR"), value},
                                                {QStringLiteral("VENDEDOR"), seller}, {QStringLiteral("TIPO"), position},
                                                {QStringLiteral("TP"), kind}, {QStringLiteral("A46"), percent},
                                                {QStringLiteral("A47"), commission}});
    }
    // The tests fill the first five members by position in braces and leave the rest at their
    // defaults, so a member added or moved among those five would silently shift their values.
    struct Line {
        QString number, code, quantity, price, percent;
        QString kind = QStringLiteral("PEDIDO");
        QString seller = QStringLiteral("ANA");
        QString position = QStringLiteral("ABERTO");
        QDate date = Day;
        QString serial;
    };
    void line(const Line &l)
    {
        // Quantity is read with a decimal point and price with parseNumber, which takes the comma:
        // 2 and 10,00 give 20. A price that cannot be read counts as 0.
        const double total = l.quantity.toDouble() * Values::parseNumber(l.price).value_or(0);
        insert(QStringLiteral("PEDIDO_PEDIDO"),
               {{QStringLiteral("Codigo"), l.number}, {QStringLiteral("A1"), QStringLiteral("BETA LTDA")},
                {QStringLiteral("A3"), l.date}, {QStringLiteral("A10"), l.kind}, {QStringLiteral("A18"), l.seller},
                {QStringLiteral("A22"), l.position}, {QStringLiteral("A46"), l.percent}, {QStringLiteral("P1"), l.quantity},
                {QStringLiteral("P2"), l.code}, {QStringLiteral("P3"), QStringLiteral("Produto ") + l.code},
                {QStringLiteral("P4"), QStringLiteral("UN")}, {QStringLiteral("P6"), l.price}, {QStringLiteral("P7"), total},
                {QStringLiteral("SERI"), l.serial}});
    }
    // A cell without an item gives an empty text instead of being skipped, so the result has one
    // entry for each column and positions stay comparable.
    static QStringList rowOf(const QTableWidget *grid, int row)
    {
        QStringList texts;
        for (int c = 0; c < grid->columnCount(); ++c) texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
        return texts;
    }
    // Keeps the grid's row order, so comparing the list checks the sorting as well as which rows
    // were found.
    static QStringList columnOf(const QTableWidget *grid, int column)
    {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r) texts << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
        return texts;
    }
    // Setting the text from code does not emit editingFinished, so the signal is raised by hand as
    // if the user had left the field. The box must be editable, since lineEdit() is null
    // otherwise.
    static void leave(QComboBox *box, const QString &text)
    {
        box->setCurrentText(text);
        box->lineEdit()->editingFinished();
    }
    // The columns of the print staging that hold a value in some row.
    QSet<QString> stagedColumns()
    {
        // Each column walks its own copy of the record set from the first row. Names are put in
        // upper case so that the sets compare equal whatever case the database reports.
        QSet<QString> filled;
        const RecordSet rs = db().query(QStringLiteral("SELECT * FROM rela14_rela14"));
        for (int c = 0; c < rs.columnCount(); ++c)
            for (RecordSet row = rs; !row.eof(); row.moveNext())
                if (!row.isNull(row.columnName(c))) filled.insert(row.columnName(c).toUpper());
        return filled;
    }
    // Presses a print button and gives the lines of text of the preview it opens.
    QStringList printed(QPushButton *button)
    {
        // The handler must be registered before the click, because the preview is modal and the
        // click does not return until it is closed.
        QStringList texts;
        bool shown = false;
        onModal([&](QDialog &dialog) {
            auto *preview = dynamic_cast<ReportPreview *>(&dialog);
            // A failed assertion here leaves just the lambda. The flag then stays false, so the
            // check after the click fails as well.
            ASSERT_NE(preview, nullptr);
            shown = true;
            for (const Page &page : preview->document().pages.pages)
                for (const PageItem &item : page.items) texts << item.text;
        });
        button->click();
        EXPECT_TRUE(shown);
        return texts;
    }
    BusPedi *form = nullptr;
};

TEST_F(BusPediTest, OpensOnTodayWithItsListsAndCorrectsTheStartDate)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pesquisas"));
    EXPECT_EQ(form->A2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->A3->text(), QStringLiteral("15/03/2025"));
    for (QLabel *total : {form->TL, form->tt1, form->tt8, form->TT5, form->TT6, form->H1, form->H2, form->H3})
        EXPECT_EQ(total->text(), QStringLiteral("0,00"));
    // Two entries but nothing selected: a blank position means that the searches do not filter by
    // it.
    for (QComboBox *positions : {form->A22, form->Combo5, form->Combo6, form->Combo7}) {
        EXPECT_EQ(positions->count(), 2);
        EXPECT_EQ(positions->currentText(), QString());
    }
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("PEDIDO"));
    // Unlike Combo1, the product tab's kind list starts blank, so tests of that tab choose a kind
    // before searching.
    EXPECT_EQ(form->Combo8->count(), 2);
    EXPECT_EQ(form->Combo8->currentText(), QString());
    // The customer box offers the names that begin with its text, here all of them.
    TypeAhead::refresh(form->Combo2);
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("BETA LTDA"));
    EXPECT_EQ(form->Combo3->count(), 2);
    EXPECT_EQ(form->Combo4->count(), 2);
    QStringList tabs;
    for (int t = 0; t < form->SSTab1->count(); ++t) tabs << form->SSTab1->tabText(t);
    EXPECT_EQ(tabs, QStringList({"01- Geral", "02- Por cliente", "03- Por Produto", "04- Por Vendedor",
                                 "05- Por Vendedor x Produtos ", "06 - Por Serial"}));
    // isVisibleTo tells whether the label itself is hidden, even if the form is not on screen. CC
    // carries the seller's percentage without showing it.
    EXPECT_FALSE(form->CC->isVisibleTo(form));

    // February has no 31st, so leaving the field replaces the text with a fixed early date.
    form->A2->setText(QStringLiteral("31/02/2025"));
    form->A2->editingFinished();
    EXPECT_EQ(form->A2->text(), QStringLiteral("01/01/2000"));

    // ANA's stored percentage appears in CC. ZECA is not among the sellers, so CC must go blank
    // and not keep the 3 of the previous choice.
    leave(form->Combo3, QStringLiteral("ANA"));
    EXPECT_EQ(form->CC->text(), QStringLiteral("3"));
    leave(form->Combo3, QStringLiteral("ZECA"));
    EXPECT_EQ(form->CC->text(), QString());
}

TEST_F(BusPediTest, GeneralSearchListsTheKindAndPositionOfThePeriod)
{
    // The three orders differ in day, position and kind, so each search below can be told apart by
    // the numbers it lists.
    order(QStringLiteral("00001"), QStringLiteral("0"));
    order(QStringLiteral("00002"), QStringLiteral("0,50"), QStringLiteral("GAMA"), QStringLiteral("PEDIDO"),
          QStringLiteral("FECHADO"), Day.addDays(-1));
    order(QStringLiteral("00003"), QStringLiteral("1234,5"), QStringLiteral("GAMA"), QStringLiteral("PROPOSTA"));
    open();

    // The period is still the single opening day, so 00002 from the day before is left out, and
    // PEDIDO in Combo1 leaves out the proposal. A zero reads ,00 in the grid but 0,00 in the
    // total.
    form->Command1->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(rowOf(form->Grid1, 0),
              QStringList({"15/03/2025", "00001", "BETA LTDA", ",00", "ANA", "ABERTO"}));
    EXPECT_EQ(form->TL->text(), QStringLiteral("0,00"));

    form->A2->setText(QStringLiteral("14/03/2025"));
    form->Command1->click();
    EXPECT_EQ(columnOf(form->Grid1, 1), QStringList({"00002", "00001"}));  // by date
    EXPECT_EQ(form->Grid1->item(0, 3)->text(), QStringLiteral(",50"));
    EXPECT_EQ(form->TL->text(), QStringLiteral("0,50"));

    form->A22->setCurrentText(QStringLiteral("FECHADO"));
    form->Command1->click();
    EXPECT_EQ(columnOf(form->Grid1, 1), QStringList({"00002"}));

    // The position has to be cleared first: the proposal is ABERTO, so with FECHADO still chosen
    // the list would be empty.
    form->A22->setCurrentText({});
    form->Combo1->setCurrentText(QStringLiteral("PROPOSTA"));
    form->Command1->click();
    EXPECT_EQ(columnOf(form->Grid1, 1), QStringList({"00003"}));
    EXPECT_EQ(form->TL->text(), QStringLiteral("1.234,50"));

    // A start after the end finds nothing.
    form->A2->setText(QStringLiteral("16/03/2025"));
    // The period now runs from 16 to 15 March. No dialog answer is queued, as this is an empty
    // result and not a refusal, and the total must drop from 1.234,50 to zero.
    form->Command1->click();
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->TL->text(), QStringLiteral("0,00"));
}

TEST_F(BusPediTest, SearchesRefuseMissingCriteriaAndDatesThatAreNoDates)
{
    order(QStringLiteral("00001"), QStringLiteral("10"));
    open();
    form->Command1->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);

    // A refused search leaves the list as it was.
    form->A3->setText(QStringLiteral("31/02/2025"));
    // setText does not raise editingFinished, so the impossible date is not corrected on leaving
    // the field and the search itself has to refuse it.
    dialogs->answer(Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data inválida."));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    dialogs->answer(Answer::Ok);
    form->Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data inválida."));
    // The valid date goes back in so that the refusals below come from the missing criteria and
    // not from the period.
    form->A3->setText(QStringLiteral("15/03/2025"));

    form->Combo1->setCurrentText({});
    // Customer and seller are blank too, yet Command5 and Command6 complain about the kind, so the
    // kind is checked before them.
    for (QPushButton *search : {form->Command1, form->Command5, form->Command6}) {
        dialogs->answer(Answer::Ok);
        search->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo TIPO DE DOCUMENTO, não pode ficar em branco."));
    }
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    form->Combo1->setCurrentText(QStringLiteral("PEDIDO"));

    // With a kind chosen again, each button gets as far as its own missing field.
    const QList<QPair<QPushButton *, QString>> cases{
        {form->Command5, QStringLiteral("O campo NOME DO CLIENTE, não pode ficar em branco.")},
        {form->Command6, QStringLiteral("O campo NOME DO VENDEDOR, não pode ficar em branco.")},
        {form->Command11, QStringLiteral("O campo NOME DO VENDEDOR, não pode ficar em branco.")},
        {form->Command12, QStringLiteral("Digite o serial antes.")}};
    for (const auto &[search, message] : cases) {
        dialogs->answer(Answer::Ok);
        search->click();
        EXPECT_EQ(dialogs->lastMessage(), message);
    }
}

TEST_F(BusPediTest, CustomerSearchListsOnlyThatCustomer)
{
    order(QStringLiteral("00001"), QStringLiteral("10"));
    order(QStringLiteral("00002"), QStringLiteral("20"), QStringLiteral("GAMA"));
    order(QStringLiteral("00003"), QStringLiteral("30,25"));
    open();
    // The 20 of GAMA must be missing from the total as well as from the list: 10 + 30,25 = 40,25.
    form->Combo2->setCurrentText(QStringLiteral("BETA LTDA"));
    form->Command5->click();
    EXPECT_EQ(columnOf(form->Grid2, 1), QStringList({"00001", "00003"}));
    EXPECT_EQ(form->tt1->text(), QStringLiteral("40,25"));
}

TEST_F(BusPediTest, SellerSearchTakesTheOrdersOwnPercentageAndAmountFirst)
{
    // The order's own percentage applies, 5% of 1000 = 50,00. The stored amount of 0 counts as no
    // amount.
    order(QStringLiteral("00001"), QStringLiteral("1000"), QStringLiteral("A"), QStringLiteral("PEDIDO"), QStringLiteral("ABERTO"),
          Day, QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("0"));
    // Both the percentage and the amount are 0, so the seller's 3 from CC is used: 3% of 2000 =
    // 60,00.
    order(QStringLiteral("00002"), QStringLiteral("2000"), QStringLiteral("B"), QStringLiteral("PEDIDO"), QStringLiteral("FECHADO"),
          Day, QStringLiteral("ANA"), QStringLiteral("0"), QStringLiteral("0"));
    // A stored amount wins over the percentage: 35,00 is kept although 4% of 1000 would be 40,00.
    order(QStringLiteral("00003"), QStringLiteral("1000"), QStringLiteral("C"), QStringLiteral("PEDIDO"), QStringLiteral("ABERTO"),
          Day, QStringLiteral("ANA"), QStringLiteral("4"), QStringLiteral("35,00"));
    order(QStringLiteral("00004"), QStringLiteral("500"), QStringLiteral("D"), QStringLiteral("PEDIDO"), QStringLiteral("ABERTO"),
          Day, QStringLiteral("BETO"));
    open();
    form->SSTab1->setCurrentIndex(3);
    leave(form->Combo3, QStringLiteral("ANA"));
    // The second order's commission depends on this value, so the test stops here if the seller's
    // percentage did not arrive.
    ASSERT_EQ(form->CC->text(), QStringLiteral("3"));
    form->Command6->click();
    // Percentages taken from the order are formatted with two decimals, while the fallback shows
    // the text of CC as it is.
    EXPECT_EQ(columnOf(form->Grid3, 6), QStringList({"5,00", "3", "4,00"}));
    EXPECT_EQ(columnOf(form->Grid3, 4), QStringList({"50,00", "60,00", "35,00"}));
    EXPECT_EQ(rowOf(form->Grid3, 1), QStringList({"15/03/2025", "00002", "B", "2.000,00", "60,00", "FECHADO", "3"}));
    // Values add up to 1000 + 2000 + 1000 = 4.000,00 and commissions to 50 + 60 + 35 = 145,00.
    // BETO's 500 is in neither.
    EXPECT_EQ(form->TT6->text(), QStringLiteral("4.000,00"));
    EXPECT_EQ(form->TT5->text(), QStringLiteral("145,00"));

    // With both position lists filled, only the one above the tabs filters.
    form->A22->setCurrentText(QStringLiteral("ABERTO"));
    form->Combo5->setCurrentText(QStringLiteral("FECHADO"));
    form->Command6->click();
    EXPECT_EQ(columnOf(form->Grid3, 1), QStringList({"00001", "00003"}));
    // Once A22 is blank, the tab's own Combo5 takes effect, which leaves the one FECHADO order.
    form->A22->setCurrentText({});
    form->Command6->click();
    EXPECT_EQ(columnOf(form->Grid3, 1), QStringList({"00002"}));
}

TEST_F(BusPediTest, ProductTotalsGroupLinesAndTakeTheCommissionAsCost)
{
    // Same product, price and A46 in two different orders: this tab merges them into one row,
    // whereas the seller and product tab keeps orders apart.
    line({QStringLiteral("00001"), QStringLiteral("P10"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("5")});
    line({QStringLiteral("00002"), QStringLiteral("P10"), QStringLiteral("3"), QStringLiteral("10,00"), QStringLiteral("5")});
    open();
    form->Combo8->setCurrentText(QStringLiteral("PEDIDO"));
    form->Command9->click();
    ASSERT_EQ(form->Grid4->rowCount(), 1);
    // Quantity is 2 + 3 = 5 and value 5 × 10,00 = 50,00. The cost is quantity times A46, 5 × 5 =
    // 25,00, and the last column is value minus cost.
    EXPECT_EQ(rowOf(form->Grid4, 0), QStringList({"5", "P10", "Produto P10", "10,00", "50,00", "25,00", "25,00"}));
    EXPECT_EQ(form->H1->text(), QStringLiteral("50,00"));
    EXPECT_EQ(form->H2->text(), QStringLiteral("25,00"));
    EXPECT_EQ(form->H3->text(), QStringLiteral("25,00"));

    // Another unit price or another commission percentage is another group; a line
    // without a percentage costs nothing.
    line({QStringLiteral("00003"), QStringLiteral("P10"), QStringLiteral("1"), QStringLiteral("12,00"), QStringLiteral("5")});
    line({QStringLiteral("00004"), QStringLiteral("P10"), QStringLiteral("1"), QStringLiteral("10,00"), QString()});
    form->Command9->click();
    EXPECT_EQ(form->Grid4->rowCount(), 3);
    // Value is 50 + 12 + 10 = 72,00. Cost is 25 + 5 + 0 = 30,00, the line without A46 adding
    // nothing, which leaves 42,00.
    EXPECT_EQ(form->H1->text(), QStringLiteral("72,00"));
    EXPECT_EQ(form->H2->text(), QStringLiteral("30,00"));
    EXPECT_EQ(form->H3->text(), QStringLiteral("42,00"));

    // The tab's own kind filters, and an empty one keeps only the lines without a kind.
    Line proposal{QStringLiteral("00005"), QStringLiteral("P20"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("1")};
    proposal.kind = QString();
    line(proposal);
    // A blank kind is a criterion of its own here, unlike a blank position, so the P10 groups
    // disappear and the kindless P20 line remains.
    form->Combo8->setCurrentText({});
    form->Command9->click();
    EXPECT_EQ(columnOf(form->Grid4, 1), QStringList({"P20"}));

    // The position filter.
    form->Combo8->setCurrentText(QStringLiteral("PEDIDO"));
    // The lines all carry the default position ABERTO, so this filter leaves nothing and the
    // totals have to return to zero.
    form->Combo7->setCurrentText(QStringLiteral("FECHADO"));
    form->Command9->click();
    EXPECT_EQ(form->Grid4->rowCount(), 0);
    EXPECT_EQ(form->H1->text(), QStringLiteral("0,00"));
}

TEST_F(BusPediTest, SellerProductsTotalsTheSellersLinesPerOrder)
{
    // The two lines of order 00001 merge into quantity 3. Order 00002 has the same product, price
    // and A46 but stays a row of its own, so the order number is part of the grouping.
    line({QStringLiteral("00001"), QStringLiteral("P10"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("5")});
    line({QStringLiteral("00001"), QStringLiteral("P10"), QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("5")});
    line({QStringLiteral("00002"), QStringLiteral("P10"), QStringLiteral("3"), QStringLiteral("10,00"), QStringLiteral("5")});
    // One line of another seller and one of another kind, both priced at 99 so that a leak would
    // show in the total of 60,00.
    Line other{QStringLiteral("00003"), QStringLiteral("P30"), QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("5")};
    other.seller = QStringLiteral("BETO");
    line(other);
    Line proposal{QStringLiteral("00004"), QStringLiteral("P40"), QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("5")};
    proposal.kind = QStringLiteral("PROPOSTA");
    line(proposal);
    open();
    form->Combo4->setCurrentText(QStringLiteral("ANA"));
    form->Command11->click();
    ASSERT_EQ(form->Grid6->rowCount(), 2);
    EXPECT_EQ(rowOf(form->Grid6, 0), QStringList({"3", "P10", "Produto P10", "10,00", "30,00", "00001"}));
    EXPECT_EQ(rowOf(form->Grid6, 1), QStringList({"3", "P10", "Produto P10", "10,00", "30,00", "00002"}));
    EXPECT_EQ(form->tt8->text(), QStringLiteral("60,00"));

    form->Combo6->setCurrentText(QStringLiteral("FECHADO"));
    form->Command11->click();
    EXPECT_EQ(form->Grid6->rowCount(), 0);
    EXPECT_EQ(form->tt8->text(), QStringLiteral("0,00"));
}

TEST_F(BusPediTest, SerialSearchListsSalesServiceOrdersAndOrdersThenStockEntries)
{
    const QString serial = QStringLiteral("SN-77");
    // The same serial goes into four tables, each with its own column for it: SERI in two of them,
    // telefone in C50_C50 and A11 in Movi_MOVI.
    Line sold{QStringLiteral("00009"), QStringLiteral("P10"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("5")};
    sold.serial = serial;
    line(sold);
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("00005")}, {QStringLiteral("o2"), Day},
                                       {QStringLiteral("O1"), QStringLiteral("GAMA")}, {QStringLiteral("O13"), QStringLiteral("Notebook")},
                                       {QStringLiteral("SERI"), serial}});
    insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("000007")}, {QStringLiteral("data"), Day},
                                       {QStringLiteral("nominal"), QStringLiteral("DELTA")}, {QStringLiteral("descricao"), QStringLiteral("Mouse")},
                                       {QStringLiteral("telefone"), serial}});
    insert(QStringLiteral("Movi_MOVI"), {{QStringLiteral("A4"), Day}, {QStringLiteral("A3"), QStringLiteral("NF 123")},
                                         {QStringLiteral("A2"), QStringLiteral("DISTRIBUIDORA")}, {QStringLiteral("A7"), QStringLiteral("Mouse")},
                                         {QStringLiteral("A11"), serial}});
    open();
    form->s1->setText(serial);
    form->Command12->click();
    // All rows share one date and the order line was inserted first, yet it comes out last: the
    // list is arranged by source, not by insertion. The stock entry goes to the second grid.
    EXPECT_EQ(columnOf(form->Grid10, 4), QStringList({"Venda Balcão", "Ordem de Serviço", "Pedido"}));
    EXPECT_EQ(rowOf(form->Grid10, 2), QStringList({"15/03/2025", "00009", "BETA LTDA", "Produto P10", "Pedido"}));
    ASSERT_EQ(form->Grid11->rowCount(), 1);
    EXPECT_EQ(rowOf(form->Grid11, 0), QStringList({"15/03/2025", "NF 123", "DISTRIBUIDORA", "Mouse"}));
}

TEST_F(BusPediTest, PrintsStageExactlyTheirColumnsAndRunTheirTemplates)
{
    Session::current().companyName = QStringLiteral("LOJA TESTE");
    // The value is chosen small on purpose of the rounding: its 5% commission is 0,025, which the
    // seller print below has to show as ,03.
    order(QStringLiteral("00001"), QStringLiteral("0,50"), QStringLiteral("BETA LTDA"), QStringLiteral("PEDIDO"), QStringLiteral("ABERTO"),
          Day, QStringLiteral("ANA"), QStringLiteral("5"), QStringLiteral("0"));
    line({QStringLiteral("00001"), QStringLiteral("P10"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("5")});
    open();
    // All four searches run before the first print, so that each print button has a list to stage.
    form->Command1->click();
    form->Combo2->setCurrentText(QStringLiteral("BETA LTDA"));
    form->Command5->click();
    form->Combo3->setCurrentText(QStringLiteral("ANA"));
    form->Command6->click();
    form->Combo8->setCurrentText(QStringLiteral("PEDIDO"));
    form->Command9->click();

    // The four prints below all fill these three columns. The sets are compared for equality, so a
    // column filled by mistake fails just like a missing one.
    const QSet<QString> period{QStringLiteral("DI"), QStringLiteral("DF"), QStringLiteral("EMPE")};
    const QSet<QString> orderList = period + QSet<QString>{"DATA", "CODIGO", "NOME", "VALOR", "VENDEDOR", "TIPO"};
    QStringList texts = printed(form->Command2);
    EXPECT_EQ(stagedColumns(), orderList);
    EXPECT_TRUE(texts.contains(QStringLiteral("LOJA TESTE")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0,50")));

    texts = printed(form->Command3);
    EXPECT_EQ(stagedColumns(), orderList);
    EXPECT_TRUE(texts.contains(QStringLiteral("PERÍODO: 15/03/2025 A 15/03/2025    CLIENTE: BETA LTDA")));

    texts = printed(form->Command8);
    // A47 joins the list for the commission. The same table serves each print, so what an earlier
    // one staged must be gone by now.
    EXPECT_EQ(stagedColumns(), (period + QSet<QString>{"VENDEDOR", "DATA", "CODIGO", "NOME", "VALOR", "A47", "TIPO"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("PERÍODO: 15/03/2025 A 15/03/2025    VENDEDOR: ANA")));
    const RecordSet seller = db().query(QStringLiteral("SELECT VENDEDOR, A47, DI FROM rela14_rela14"));
    EXPECT_EQ(seller.text(QStringLiteral("VENDEDOR")), QStringLiteral("ANA"));
    // 5% of 0,50 is 0,025, rounded up to 0,03 and staged in the grid's format without the leading
    // zero.
    EXPECT_EQ(seller.text(QStringLiteral("A47")), QStringLiteral(",03"));
    EXPECT_EQ(seller.text(QStringLiteral("DI")), QStringLiteral("15/03/2025"));

    texts = printed(form->Command10);
    EXPECT_EQ(stagedColumns(), (period + QSet<QString>{"M1", "M2", "M3", "A1", "A2", "A3"}));
    const RecordSet product = db().query(QStringLiteral("SELECT M1, A1, A2, A3 FROM rela14_rela14"));
    // The single line has quantity 2 at 10,00, so the value is 20,00, the cost 2 × 5 = 10,00 and
    // the difference 10,00.
    EXPECT_EQ(QStringList({product.text(QStringLiteral("M1")), product.text(QStringLiteral("A1")),
                           product.text(QStringLiteral("A2")), product.text(QStringLiteral("A3"))}),
              QStringList({"2", "20,00", "10,00", "10,00"}));
    EXPECT_TRUE(dialogs->boxes().isEmpty());  // no question before a print

    // An empty list empties the staging and the template still runs.
    form->A2->setText(QStringLiteral("16/03/2025"));
    form->Command1->click();
    ASSERT_EQ(form->Grid1->rowCount(), 0);
    texts = printed(form->Command2);
    // Rows from the product print must not survive: a print of an empty list still clears the
    // staging before the template runs.
    EXPECT_EQ(count(QStringLiteral("rela14_rela14")), 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("LOJA TESTE")));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(BusPediTest, SpreadsheetHoldsTheCurrentListUnderItsCaptions)
{
    order(QStringLiteral("00001"), QStringLiteral("1234,5"));
    open();
    form->Command1->click();
    const QString path = QDir(folder()).filePath(QStringLiteral("pedidos.xlsx"));
    // The file name has to be queued before the action is triggered, as the dialog opens during
    // the trigger.
    dialogs->answerFile(path);
    form->sdsa->trigger();
    QProcess unzip;
    // An xlsx file is a zip archive, and -p writes one entry to standard output. The test
    // therefore needs the unzip program on the machine and stops if it cannot run.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char *text : {"Data", "Número", "Cliente", "Valor", "Vendedor", "Posição", "00001", "BETA LTDA"})
        EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(QString::fromUtf8(text)))) << text;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    // One row for the captions and one for the order. The trailing space keeps longer tag names
    // that begin with row out of the count.
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 2);
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1234.5</v>")));  // amounts as numbers

    // Cancelling the file dialog writes nothing.
    QFile::remove(path);
    // The file of the first export has just been removed, so one found after this trigger could
    // only come from the cancelled export.
    dialogs->answerFile({});
    form->sdsa->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BusPediTest, DoubleClickHandsOnlyTheNumberToTheOrderFormAndCloses)
{
    order(QStringLiteral("00012"), QStringLiteral("80"));
    // The search lists the order from TLPED_TLPED, while the order form loads its customer and
    // lines from here, so the number must exist in both tables.
    insert(QStringLiteral("PEDIDO_PEDIDO"), {{QStringLiteral("Codigo"), QStringLiteral("00012")}, {QStringLiteral("A1"), QStringLiteral("BETA LTDA")},
                                              {QStringLiteral("A3"), Day}, {QStringLiteral("A10"), QStringLiteral("PEDIDO")},
                                              {QStringLiteral("P1"), QStringLiteral("1")}, {QStringLiteral("P2"), QStringLiteral("P10")},
                                              {QStringLiteral("P3"), QStringLiteral("Mouse")}, {QStringLiteral("P6"), QStringLiteral("80")},
                                              {QStringLiteral("P7"), QStringLiteral("80")}});
    // The order form holds a document being typed.
    Pedido *orders = Forms::get<Pedido>();
    // A different customer from the stored order's BETA LTDA, so any loading or clearing of the
    // form would be noticed.
    orders->A1->setEditText(QStringLiteral("GAMA SA"));
    open();
    form->Command1->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    // The search form may be deleted when it closes. QPointer turns null in that case, where form
    // would be left dangling.
    QPointer<BusPedi> search(form);
    // Column 2 is the customer, yet the number must arrive: it is taken from the row, not from the
    // cell that was clicked.
    form->Grid1->cellDoubleClicked(0, 2);
    ASSERT_EQ(Forms::find<Pedido>(), orders);
    EXPECT_EQ(orders->NP->text(), QStringLiteral("00012"));
    // Deferred deletions wait for an event loop, which the test does not run, so they are carried
    // out here by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull() || !search->isVisible());
    EXPECT_EQ(Forms::find<BusPedi>(), nullptr);

    // Only the number is handed over: loading it is the user's action.
    EXPECT_EQ(orders->A1->currentText(), QStringLiteral("GAMA SA"));
    EXPECT_EQ(orders->Grid1->rowCount(), 0);
    // Loads the order whose number is in NP, which proves that the number handed over is usable as
    // it stands.
    orders->Command5->click();
    EXPECT_EQ(orders->A1->currentText(), QStringLiteral("BETA LTDA"));
    EXPECT_EQ(orders->Grid1->rowCount(), 1);
}

} // namespace
