/*
 * Checks how an order becomes paper: rows staged in the table IMPEDI_PEDIDO, matrix printer text,
 * a coupon page, and the dialog IMPEPED that prints from the order form. The first tests feed
 * OrderPrint a hand-built order and company and compare exact strings, so spaces and decimal
 * layout count. The dialog tests go the longer way, from a filled Pedido form through the dialog's
 * boxes and buttons to the same table. Staged rows stay there until the next staging or until they
 * are emptied, and the refusal and cancel tests rely on that.
 */
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "data/ReportRun.h"
#include "orders/IMPEPED.h"
#include "orders/OrderPrint.h"
#include "orders/OrderScreens.h"
#include "orders/Pedido.h"
#include "quotes/LineGrid.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

using Dialogs::Answer;

// Two lines that add up: 1 x 100,00 and 2 x 25,00 make the 150,00 in A39 and A45. Only the first
// line has 5 in the field that the IPI column shows, and only the second has a serial, so a mix-up
// of rows shows at once.
OrderPrintSource sampleOrder()
{
    OrderPrintSource order;
    order.number = QStringLiteral("00007");
    order.kind = QStringLiteral("PEDIDO");
    order.title = QStringLiteral("PEDIDO");
    order.date = QDate(2025, 3, 15);
    order.total = Money::fromCents(15000);
    order.boxes = {{QStringLiteral("A1"), QStringLiteral("José Araújo")}, {QStringLiteral("A24"), QStringLiteral("12345678909")},
                   {QStringLiteral("A18"), QStringLiteral("JOAO")}};
    order.productsTotal = Money::fromCents(15000);
    // The totals as the order form shows them.
    for (const auto &[box, text] : {std::pair{"A39", "150,00"}, {"A41", "0,00"}, {"A42", "0,00"}, {"A43", "0,00"},
                                    {"A44", "0,00"}, {"A45", "150,00"}, {"IP", "0,00"}})
        order.boxes.insert(QLatin1String(box), QLatin1String(text));
    order.lines = {{1, QStringLiteral("000010"), QStringLiteral("Mouse óptico"), QStringLiteral("UN"), Money::fromCents(10000),
                    Money::fromCents(10000), {}, 5, {}},
                   {2, QStringLiteral("000011"), QStringLiteral("Cabo"), QStringLiteral("UN"), Money::fromCents(2500),
                    Money::fromCents(5000), {}, 0, QStringLiteral("SN1")}};
    // Texts and lines run in parallel, one entry each; a test that replaces `lines` rebuilds this
    // list too, as the coupon test does.
    for (const DocumentLine &line : order.lines) order.lineTexts.append(LineGrid::texts(line));
    return order;
}

CompanyHeaderFields sampleCompany()
{
    CompanyHeaderFields c;
    c.Text1 = QStringLiteral("LOJA");
    c.A4 = QStringLiteral("Tel: 1111");
    c.A6 = QStringLiteral("2222");
    c.A9 = QStringLiteral("Rua A");
    c.A11 = QStringLiteral("Centro");
    c.A12 = QStringLiteral("Santos");
    c.A13 = QStringLiteral("SP");
    c.A23 = QStringLiteral("11.222.333/0001-81");
    c.IE = QStringLiteral("123");
    return c;
}

class OrderPrintTest : public AppTest {
protected:
    // Rows come back in the order they were staged, so first() is the first order line. The column
    // name is put into the SQL text by arg(), as a name cannot be bound; pass literals only.
    // QList::first() needs at least one staged row.
    QStringList staged(const QString &column)
    {
        QStringList values;
        for (RecordSet rs = db().query(QStringLiteral("SELECT %1 FROM IMPEDI_PEDIDO ORDER BY rowid").arg(column));
             !rs.eof(); rs.moveNext())
            values << rs.text(0);
        return values;
    }
};

TEST_F(OrderPrintTest, StagesOneRowPerLineWithTheHeaderRepeated)
{
    OrderPrint::stage(db(), sampleOrder(), sampleCompany(), {OrderPrint::HeaderLayout::First, true, false});
    EXPECT_EQ(staged(QStringLiteral("Codigo")), QStringList({QStringLiteral("00007"), QStringLiteral("00007")}));
    // The serial follows the description after two spaces, and the spaces stay when it is empty,
    // as the first row shows. In the next test the flag is off and "Cabo" stands alone.
    EXPECT_EQ(staged(QStringLiteral("P3")), QStringList({QStringLiteral("Mouse óptico  "), QStringLiteral("Cabo  SN1")}));
    EXPECT_EQ(staged(QStringLiteral("A3")).first(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(staged(QStringLiteral("A24")).first(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(staged(QStringLiteral("A10")).first(), QStringLiteral("CLIENTE:"));
    // A null QString equals an empty one in Qt, so this check accepts either.
    EXPECT_EQ(staged(QStringLiteral("COMBO2")).first(), QString());
    EXPECT_EQ(staged(QStringLiteral("IPI")).first(), QString());
    // Every amount as the order form shows it: totals laid out, the lines as the grid shows them.
    EXPECT_EQ(staged(QStringLiteral("A39")).first(), QStringLiteral("150,00"));
    EXPECT_EQ(staged(QStringLiteral("A41")).first(), QStringLiteral("0,00"));
    EXPECT_EQ(staged(QStringLiteral("A42")).first(), QStringLiteral("0,00"));
    EXPECT_EQ(staged(QStringLiteral("A45")).first(), QStringLiteral("150,00"));
    EXPECT_EQ(staged(QStringLiteral("P1")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(staged(QStringLiteral("P6")), QStringList({QStringLiteral("100,00"), QStringLiteral("25,00")}));
    EXPECT_EQ(staged(QStringLiteral("P7")), QStringList({QStringLiteral("100,00"), QStringLiteral("50,00")}));
    // END is built from A4 and A6, each followed by two spaces, and the trailing pair is kept.
    // FONE and CIDADE hold address and registration in this layout; the second layout uses the
    // same columns for other parts.
    EXPECT_EQ(staged(QStringLiteral("END")).first(), QStringLiteral("Tel: 1111  2222  "));
    EXPECT_EQ(staged(QStringLiteral("FONE")).first(), QStringLiteral("Rua A  Santos  SP"));
    EXPECT_EQ(staged(QStringLiteral("CIDADE")).first(), QStringLiteral("11.222.333/0001-81  123"));
}

TEST_F(OrderPrintTest, PurchaseOrderWithIpiAndSecondHeaderLayout)
{
    OrderPrintSource order = sampleOrder();
    order.kind = QStringLiteral("ORD.COMPRA");
    order.title = QStringLiteral("COMPRA URGENTE");
    order.supplier = QStringLiteral("ACME");
    order.boxes.insert(QStringLiteral("IP"), QStringLiteral("5,00"));
    CompanyHeaderFields company = sampleCompany();
    OrderPrint::stage(db(), order, company, {OrderPrint::HeaderLayout::Second, false, true});
    EXPECT_EQ(staged(QStringLiteral("A10")).first(), QStringLiteral("FORNECEDOR:"));
    EXPECT_EQ(staged(QStringLiteral("COMBO2")).first(), QStringLiteral("FORNECEDOR: ACME"));
    EXPECT_EQ(staged(QStringLiteral("PP")).first(), QStringLiteral("COMPRA URGENTE"));
    EXPECT_EQ(staged(QStringLiteral("P3")).last(), QStringLiteral("Cabo"));
    EXPECT_EQ(staged(QStringLiteral("IPI")).first(), QStringLiteral("5"));
    EXPECT_EQ(staged(QStringLiteral("IP")).first(), QStringLiteral("5,00"));
    EXPECT_EQ(staged(QStringLiteral("END")).first(), QStringLiteral("Rua A    Centro"));
    EXPECT_EQ(staged(QStringLiteral("FONE")).first(), QStringLiteral("Tel: 1111 2222"));
    EXPECT_EQ(staged(QStringLiteral("CIDADE")).first(), QStringLiteral("Santos  SP"));

    company.A15 = QStringLiteral("www.loja.com");
    // Entry 3 is the text staged as CIDADE. The tail with the address from A15 appears only once
    // A15 is filled, which is why the staged text above ends at "SP".
    EXPECT_EQ(OrderPrint::companyColumns(company, OrderPrint::HeaderLayout::Second)[3].second.toString(),
              QStringLiteral("Santos  SP      E-mail: www.loja.com"));
}

TEST_F(OrderPrintTest, MatrixTextIsUnaccentedAndWrapsPastItsColumns)
{
    OrderPrintSource order = sampleOrder();
    order.lines[1].code = QStringLiteral("CODIGOMUITOLONGO1");
    // Splitting at the line feed leaves the carriage return at the end of each line, so the
    // expected texts carry it. The indexes below depend on the header's height: the first order
    // line is at 16.
    const QList<QByteArray> lines = OrderPrint::matrixText(order, sampleCompany(), QDate(2025, 3, 15)).bytes().split('\n');
    EXPECT_EQ(lines[7], "\x1b\x0f Cliente.: Jose Araujo -  \r");
    // Columns count every byte of the line from 1, the two control bytes included.
    EXPECT_EQ(lines[16].indexOf(" 000010"), 7);
    EXPECT_EQ(lines[16].indexOf(" Mouse optico  UN"), 16);
    EXPECT_EQ(lines[16].indexOf(" 100,00"), 51);
    EXPECT_EQ(lines[16].lastIndexOf(" 100,00"), 61);
    // The long code passes column 17: the description goes on at column 17 of a new line.
    EXPECT_EQ(lines[17], "\x1b\x0f" "2    " " CODIGOMUITOLONGO1\r");
    // The code starts at index 7 and with its leading space takes 18 bytes, to index 24, past the
    // description's place at index 16. The continuation line has no control bytes, so 16 spaces
    // bring it to the same column.
    EXPECT_TRUE(lines[18].startsWith(QByteArray(16, ' ') + " Cabo  UN"));
    EXPECT_EQ(lines[20], "\x1b\x0f                                            Total R$: 150,00\r");

    order.lines.clear();
    const QList<QByteArray> empty = OrderPrint::matrixText(order, sampleCompany(), QDate(2025, 3, 15)).bytes().split('\n');
    EXPECT_EQ(empty[15], empty[16]);  // the closing dash line right after the column header's
}

TEST_F(OrderPrintTest, CouponCutsCellsAndMultipliesDecimalQuantities)
{
    OrderPrintSource order = sampleOrder();
    // The line total of 999,00 does not match 1,5 x 10,00: the coupon must print 15,00, the
    // product it works out itself. The 40 letters are cut to 31.
    order.lines = {{1.5, QStringLiteral("1"), QString(40, QLatin1Char('x')), QStringLiteral("UN"), Money::fromCents(1000),
                    Money::fromCents(99900), {}, 0, {}}};
    order.lineTexts = {LineGrid::texts(order.lines[0])};
    const QStringList texts = OrderPrint::coupon(order, sampleCompany(), QDateTime(QDate(2025, 3, 15), QTime(10, 30))).pages().pages.first().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("  1  ") + QString(31, QLatin1Char('x'))));
    EXPECT_TRUE(texts.contains(QStringLiteral("  1,5  x   10,00  =  15,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   Cliente:  José Araújo")));
}

class OrderPrintDialogTest : public OrderPrintTest {
protected:
    // Company row, session and stored order 00001 come before the forms, as IMPEPED fills its
    // header boxes while it loads. The TLPED_TLPED row makes 00001 count as saved; without it the
    // print buttons would refuse the order.
    void SetUp() override
    {
        OrderPrintTest::SetUp();
        Session::current().companyName = QStringLiteral("LOJA");
        Session::current().companyPhone = QStringLiteral("1111");
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("END"), QStringLiteral("Rua A")},
                                            {QStringLiteral("comp"), QStringLiteral("www.loja.com")},
                                            {QStringLiteral("email"), QStringLiteral("a@loja.com")}});
        insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
        form = Forms::get<Pedido>();
        form->NP->setText(QStringLiteral("00001"));
        form->addLine({1, QStringLiteral("000010"), QStringLiteral("Mouse"), QStringLiteral("UN"), Money::fromCents(1000),
                       Money::fromCents(1000), {}, 0, {}});
        dialog = Forms::get<IMPEPED>();
    }
    Pedido *form = nullptr;
    IMPEPED *dialog = nullptr;
};

TEST_F(OrderPrintDialogTest, LoadFillsTheCompanyHeaderAndChoosesFullSheet)
{
    EXPECT_TRUE(dialog->A1->isChecked());
    EXPECT_TRUE(dialog->Option1->isChecked());
    EXPECT_EQ(dialog->TEXT1->text(), QStringLiteral("LOJA"));
    EXPECT_EQ(dialog->A4->text(), QStringLiteral("Tel: 1111"));
    EXPECT_EQ(dialog->A9->text(), QStringLiteral("Rua A"));
    EXPECT_EQ(dialog->A15->text(), QStringLiteral("www.loja.com"));
    EXPECT_EQ(dialog->email->text(), QString());
}

TEST_F(OrderPrintDialogTest, AnUnsavedOrderIsNotPrintedAndKeepsTheStagedRows)
{
    // Two rows staged beforehand are the marker: Command3 normally empties the table, so finding
    // both after three refused clicks shows that the check for a saved order comes before any
    // staging or emptying.
    OrderPrint::stage(db(), sampleOrder(), sampleCompany(), {});
    form->NP->setText(QStringLiteral("00002"));
    for (QPushButton *button : {dialog->SSCommand2, dialog->Command3, dialog->Command1}) {
        dialogs->answer(Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Pedido não localizado."));
    }
    EXPECT_EQ(count(QStringLiteral("IMPEDI_PEDIDO")), 2);
}

TEST_F(OrderPrintDialogTest, ConfirmStagesTheFormAndCancelPrintsNothing)
{
    dialog->TT->setText(QStringLiteral("PROPOSTA"));
    dialogs->answer(Answer::Cancel);  // "Deseja visualizar a impressão?"
    dialog->SSCommand2->click();
    // Staging happens before the preview question, so Cancel leaves the rows in the table while no
    // job reaches the printer.
    EXPECT_EQ(staged(QStringLiteral("P3")), QStringList({QStringLiteral("Mouse  ")}));
    EXPECT_EQ(staged(QStringLiteral("PP")), QStringList({QStringLiteral("PROPOSTA")}));
    EXPECT_TRUE(printer->jobs.isEmpty());

    dialog->Command3->click();  // empties the print table, prints nothing
    EXPECT_EQ(count(QStringLiteral("IMPEDI_PEDIDO")), 0);
}

TEST_F(OrderPrintDialogTest, ThePrintButtonOfTheOrderFormHandsOverTitleAndTotals)
{
    registerOrderScreens();
    form->Combo1->setCurrentText(QStringLiteral("ORD.COMPRA"));
    form->A45->setValue(Money::fromCents(1000));
    form->A42->setValue(Money::fromCents(50));
    QString title;
    Money total, discount;
    // The handler is set before the click because the dialog is modal: Command18 returns only
    // after it closes. The values are copied out while it is open.
    onModal([&](QDialog &shown) {
        title = child<QLineEdit>(&shown, QStringLiteral("TT"))->text();
        total = child<MoneyEdit>(&shown, QStringLiteral("A45"))->value();
        discount = child<MoneyEdit>(&shown, QStringLiteral("A42"))->value();
    });
    form->Command18->click();
    EXPECT_EQ(title, QStringLiteral("ORD.COMPRA"));
    EXPECT_EQ(total, Money::fromCents(1000));
    EXPECT_EQ(discount, Money::fromCents(50));
}

} // namespace
