/*
 * Checks the printed forms of a counter sale at two levels. The CouponTest cases hand a coupon
 * built in memory straight to CouponPrint and look at the bytes, the drawn items or the booklet
 * rows. The VENDAIMPETest cases put a sale on the VENDAS screen, mostly by storing it through
 * CounterSales first, and run the VENDAIMPE dialog over it. Answers to message boxes and the
 * handler for modal windows are set up before the call that opens them. Output is caught in a
 * preview, in recorded printer jobs or in a file named as the printer port.
 */
#include "counter/CouponPrint.h"
#include "counter/VENDAIMPE.h"
#include "counter/VENDAS.h"

#include "core/Forms.h"
#include "core/Session.h"
#include "data/Db.h"
#include "platform/Cp1252.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The plain coupon cuts the description after 31 characters, here behind GDDR, and the 6 is the
// 32nd. The drawn coupon keeps the whole text. A shorter description would leave the cut untested.
const QString LongDescription = QStringLiteral("PLACA DE VIDEO GEFORCE 8GB GDDR6 EDICAO X");  // 41 characters

// Item and totals agree: 1,5 x 1.000,00 = 1.500,00. The instalments are 500,00 each whatever their
// number, so the plan adds up to the total with three of them; tests that ask for one or two must
// not rely on its sum.
CouponPrint::Coupon sampleCoupon(int instalments)
{
    CouponPrint::Coupon c;
    CounterSale &s = c.sale;
    s.number = QStringLiteral("000007");
    s.customer = QStringLiteral("JOSÉ DA SILVA");
    s.customerDocument = QStringLiteral("123");
    s.seller = QStringLiteral("ANA");
    s.paymentForm = QStringLiteral("CARNE");
    s.total = Money::fromCents(150000);
    s.discount = Money();
    s.surcharge = Money();
    s.netTotal = Money::fromCents(150000);
    s.change = Money();
    s.items << SaleItem{1.5, QStringLiteral("000010"), LongDescription, Money::fromCents(100000), Money::fromCents(150000),
                        {}, {}, {}, {}};
    // Instalment i falls due in month i + 3, so the first is 15/04/2025. A count above nine would
    // pass month 12 and give invalid dates.
    for (int i = 1; i <= instalments; ++i)
        s.plan << SaleInstalment{QString::number(i), QDate(2025, i + 3, 15), QStringLiteral("000007"),
                                 Money::fromCents(50000), QStringLiteral("CARNE")};
    c.company = {QStringLiteral("LOJA X"), QStringLiteral("Tel: 3333"), QStringLiteral("RUA A, 1"), QStringLiteral("CIDADE - UF")};
    c.title = QStringLiteral("Venda");
    c.customerTaxId = QStringLiteral("111.222.333-44");
    c.note = QStringLiteral("TROCA EM 7 DIAS");
    c.companyDocument = QStringLiteral("12.345.678/0001-90");
    c.when = QDateTime(QDate(2025, 3, 15), QTime(10, 30, 5));
    return c;
}

// Latin-1 turns each byte into the character of the same value, so control bytes can be searched
// for as they were sent. É is the byte C9 there, as in Windows-1252, so accented names compare as
// well.
QString decoded(const QByteArray &bytes) { return QString::fromLatin1(bytes); }

// Flattens the pages in drawing order, so the last entry is the last thing sent to the printer.
QStringList texts(const PrintedLines &lines)
{
    QStringList out;
    for (const Page &page : lines.pages().pages)
        for (const PageItem &item : page.items) out << item.text;
    return out;
}

class CouponTest : public AppTest {};

TEST_F(CouponTest, PlainCouponCutsCellsAndPrintsTheTaxIdAndInstalmentsOnlyWhereDue)
{
    struct Case {
        const char *name;
        int instalments;
        bool withTaxId;
        bool expectTaxId, expectPlan;
    };
    // Against the first case, the second changes the tax id flag alone and the third the number of
    // instalments alone. The coupon carries a tax id each time, so the flag decides whether it is
    // printed; the plan appears with three instalments but not with one.
    for (const Case &k : {Case{"model 3, three instalments", 3, true, true, true},
                          Case{"model 4, three instalments", 3, false, false, true},
                          Case{"model 3, one instalment", 1, true, true, false}}) {
        SCOPED_TRACE(k.name);
        RawPrinterText raw;
        CouponPrint::plain(sampleCoupon(k.instalments), raw, k.withTaxId);
        const QString text = decoded(raw.bytes());
        // The line end right behind the 31st character shows that the description was cut there,
        // and the check for 32 characters below fails if the cut moves further out.
        EXPECT_TRUE(text.contains(QStringLiteral("  000010-") + LongDescription.left(31) + QStringLiteral("\r\n")));
        EXPECT_FALSE(text.contains(LongDescription.left(32)));
        EXPECT_TRUE(text.contains(QStringLiteral("  1,5       x      1.000,00     =      1.500,00\r\n")));
        EXPECT_EQ(text.contains(QStringLiteral("CPF/CNPJ: 111.222.333-44")), k.expectTaxId);
        EXPECT_EQ(text.contains(QStringLiteral("PARCELAMENTO: CARNE")), k.expectPlan);
        // Every line starts condensed; the company name is printed in normal width.
        for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QStringLiteral("\x1b\x0f"))) << line.toStdString();
        // In a C++ literal a hex escape runs on over further hex digits. It ends here because L is
        // not one; a company name starting with A to F would be swallowed by the escape.
        EXPECT_TRUE(text.contains(QStringLiteral("\x1b\x0f  \x12LOJA X\x12\r\n")));
        // The plain coupon prints the time with seconds, while the drawn one stops at the minutes.
        EXPECT_TRUE(text.contains(QStringLiteral("  Venda Nr.:000007 15/03/2025 10:30:05\r\n")));
        // "Total itens." counts the rows, printed as a number.
        EXPECT_TRUE(text.contains(QStringLiteral("  Total itens.  1 \r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("  JOSÉ DA SILVA  123\r\n")));
    }
}

TEST_F(CouponTest, DrawnCouponPrintsTheWholeDescriptionTheQuantitySumAndThePaperCut)
{
    PrintedLines lines;
    CouponPrint::drawn(sampleCoupon(2), lines);
    const QStringList t = texts(lines);
    EXPECT_TRUE(t.contains(LongDescription));
    EXPECT_TRUE(t.contains(QStringLiteral(" x 1.000,00 = 1.500,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("CPF/CNPJ: 111.222.333-44")));
    EXPECT_TRUE(t.contains(QStringLiteral(" Venda  Nr.: 000007 - 15/03/2025-10:30")));
    EXPECT_TRUE(t.contains(QStringLiteral(" 1,5 ")));  // the sum of the quantities
    EXPECT_TRUE(t.contains(QStringLiteral("       Valor total  1.500,00")));
    // The cut has to be the last item, since text drawn after it would land on the next piece of
    // paper.
    EXPECT_EQ(t.last(), QStringLiteral("\x1bi"));

    // The drawn coupon takes no tax id flag: an empty customerTaxId is what drops the line.
    CouponPrint::Coupon noTaxId = sampleCoupon(2);
    noTaxId.customerTaxId.clear();
    PrintedLines without;
    CouponPrint::drawn(noTaxId, without);
    for (const QString &line : texts(without)) EXPECT_FALSE(line.startsWith(QStringLiteral("CPF/CNPJ")));
}

TEST_F(CouponTest, BookletHasTwoEqualSlipsPerInstalmentWorthTheBalanceDividedByTheCount)
{
    CounterSale s = sampleCoupon(3).sale;
    // 1.000,00 / 3 is stored as 333,3333. The slip value keeps four decimals and is not evened
    // out, so three instalments make 999,9999 rather than the balance.
    s.balance = Money::fromCents(100000);
    s.instalments = QStringLiteral("3");
    CouponPrint::fillBooklet(db(), s, QStringLiteral("LOJA X"));
    CouponPrint::fillBooklet(db(), s, QStringLiteral("LOJA X"));  // refilled, not added to
    // Ordering by rowid gives the order of insertion, which puts the two slips of an instalment
    // next to each other. Rows left over from the first fill would show up as extra numbers.
    RecordSet rows = db().query(QStringLiteral("SELECT * FROM \"IMCARNE_carne\" ORDER BY rowid"));
    QStringList numbers;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        numbers << rows.text(QStringLiteral("NUMPARCELA"));
        EXPECT_EQ(rows.text(QStringLiteral("VLRPARCELA")), QStringLiteral("333,3333"));
        EXPECT_EQ(rows.text(QStringLiteral("Empresa")), QStringLiteral("LOJA X"));
    }
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    EXPECT_EQ(numbers, (QStringList{"1", "1", "2", "2", "3", "3"}));

    // An instalment count that is not a number divides by the rows of the plan.
    s.instalments.clear();
    CouponPrint::fillBooklet(db(), s, QStringLiteral("LOJA X"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT VLRPARCELA FROM IMCARNE_carne LIMIT 1")).toString(), QStringLiteral("333,3333"));
}

TEST_F(CouponTest, TheTemplatesOfTheSaleReportsLoad)
{
    // Loading alone is tested here, without data. A failed load is expected to throw, and the
    // trace then names the template.
    for (const char *name : {"venda", "CARNE", "R22V", "R22VV", "c50", "relatoriovendas"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(ReportTemplate::load(QLatin1String(name)));
    }
}

// The dialog over a sale shown on the counter screen.
class VENDAIMPETest : public AppTest {
protected:
    // The base set-up runs first and the user is set before VENDAS is created, so both are in
    // place for whatever the screen reads while it loads.
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        counter = Forms::get<VENDAS>();
    }
    // The forms are unloaded while the base fixture is still up, in the reverse order of SetUp.
    // The counter pointer must not be used after that.
    void TearDown() override
    {
        Forms::unloadAll();
        AppTest::TearDown();
    }
    // Stores a sale of two lines and shows it on the counter screen.
    QString storedSale()
    {
        CounterSale s;
        s.seller = QStringLiteral("ANA");
        s.customer = QStringLiteral("CLIENTE");
        s.paymentForm = QStringLiteral("DINHEIRO");
        s.instalments = QStringLiteral("1");
        // 1 x 10,00 + 2 x 5,00 makes the total of 20,00 that the plain coupon is later expected to
        // print.
        s.items << CounterSales::makeLine(1, QStringLiteral("A"), QStringLiteral("ITEM A"), Money::fromCents(1000), {}, {},
                                          {}, {})
                << CounterSales::makeLine(2, QStringLiteral("B"), QStringLiteral("ITEM B"), Money::fromCents(500), {}, {}, {},
                                          {});
        s.total = CounterSales::runningTotal(s.items);
        s.netTotal = s.total;
        return shown(s);
    }
    // Stores the sale and shows it on the counter screen.
    QString shown(CounterSale s)
    {
        // save writes the new number into the sale it is given. Here that is the local copy, so
        // callers take the number from the return value. BUSCA has to follow the text in NN,
        // because it loads the sale named there.
        const QString number = CounterSales::save(db(), s).number;
        counter->NN->setText(number);
        counter->BUSCA();
        return number;
    }
    // Gives one entry per stored line of the sale. The query sets no order, so compare the result
    // only where the lines are expected to hold the same memo.
    QStringList memos(const QString &number)
    {
        QStringList out;
        RecordSet rows = db().query(QStringLiteral("SELECT memo FROM C50_C50 WHERE numero = ?"), {number});
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.text(0);
        return out;
    }
    // Owned by Forms, so the fixture does not delete it.
    VENDAS *counter = nullptr;
};

TEST_F(VENDAIMPETest, ModelOneWritesTheObservationIntoTheSaleAndGreysTheOtherPrints)
{
    const QString number = storedSale();
    VENDAIMPE dialog;
    EXPECT_EQ(dialog.TT->text(), QStringLiteral("Venda"));
    dialog.xA1->clear();
    // The cast yields null for any other dialog, so just report previews are counted and a stray
    // message window would not pass for one.
    int previews = 0;
    onModal([&](QDialog &d) { previews += qobject_cast<ReportPreview *>(&d) != nullptr; });
    dialog.model1();
    EXPECT_EQ(previews, 1);
    // The sale has two lines and the observation is written to both. An empty one still leaves
    // both memos empty.
    EXPECT_EQ(memos(number), (QStringList{QString(), QString()}));
    EXPECT_FALSE(dialog.Modelo2->isEnabled());
    EXPECT_FALSE(dialog.Modelo3->isEnabled());
    EXPECT_FALSE(dialog.Carne->isEnabled());
    EXPECT_TRUE(dialog.Modelo4->isEnabled());

    // The same dialog prints again with another text, which replaces the memo on both lines. The
    // call goes straight to model1, so the state of the buttons does not matter.
    dialog.xA1->setText(QStringLiteral("GARANTIA 90 DIAS"));
    onModal([](QDialog &) {});
    dialog.model1();
    EXPECT_EQ(memos(number), (QStringList{QStringLiteral("GARANTIA 90 DIAS"), QStringLiteral("GARANTIA 90 DIAS")}));
}

TEST_F(VENDAIMPETest, EveryModelPrintsTheSaleNumberTheCustomerUnitPricesWithCentsAndTheInstalments)
{
    CounterSale s;
    s.seller = QStringLiteral("ANA");
    s.customer = QStringLiteral("JOSÉ");
    s.customerDocument = QStringLiteral("123.456.789-09");
    s.paymentForm = QStringLiteral("CARNE");
    s.instalments = QStringLiteral("3");
    // 2 x 180,00 = 360,00, and the plan below splits that into three times 120,00. These are the
    // figures looked for in each model.
    s.items << CounterSales::makeLine(2, QStringLiteral("000010"), QStringLiteral("TECLADO"), Money::fromCents(18000), {},
                                      {}, {}, {});
    s.total = CounterSales::runningTotal(s.items);
    s.netTotal = s.total;
    s.balance = s.total;
    for (int i = 1; i <= 3; ++i)
        s.plan << SaleInstalment{QString::number(i), QDate(2025, i + 3, 15), {}, Money::fromCents(12000),
                                 QStringLiteral("CARNE")};
    const QString number = shown(s);
    // The plan has to survive both the save and the reload by BUSCA. Without its rows in the grid
    // the instalment checks below would fail for a reason that has nothing to do with printing.
    ASSERT_EQ(counter->Grid3->rowCount(), 3);

    VENDAIMPE dialog;
    // Model 1: the template over the stored sale.
    PageModel preview;
    // The pages are copied while the preview is open, because the dialog may be gone once model1
    // returns. The static_cast relies on the preview being the only modal window here.
    onModal([&](QDialog &d) { preview = static_cast<ReportPreview &>(d).document().pages; });
    dialog.model1();
    ASSERT_FALSE(preview.pages.isEmpty());
    // Joining with a bar lets one search prove that whole cells follow each other, as in
    // |x|180,00|360,00|.
    const QString page = preview.pages[0].texts().join(QLatin1Char('|'));
    EXPECT_TRUE(page.contains(QStringLiteral("VENDA Nr.: ") + number)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("CLIENTE: JOSÉ")));
    EXPECT_TRUE(page.contains(QStringLiteral("DOC.: 123.456.789-09")));
    EXPECT_TRUE(page.contains(QStringLiteral("|x|180,00|360,00|")));
    EXPECT_TRUE(page.contains(QStringLiteral("PARCELAMENTO: CARNE\nParcela: 1   Venc: 15/04/2025   Valor: 120,00")));

    // Model 2: drawn on the printer.
    VENDAIMPE second;
    // model2 asks before it prints, so the Yes must already be waiting when it is called.
    dialogs->answer(Dialogs::Answer::Yes);
    second.model2();
    ASSERT_EQ(printer->jobs.size(), 1);
    const QString drawn = printer->jobs[0].pages[0].texts().join(QLatin1Char('|'));
    EXPECT_TRUE(drawn.contains(QStringLiteral("Nr.: ") + number)) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("| JOSÉ|")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("| 123.456.789-09     |")));
    EXPECT_TRUE(drawn.contains(QStringLiteral(" x 180,00 = 360,00")));

    // Models 3 and 4: the same text on the port; only model 3 prints the typed CPF/CNPJ.
    const QString port = folder() + QStringLiteral("/lpt1.txt");
    // The port is a path from the settings. Naming a file in the test folder makes the plain
    // models write there, where the text can be read back.
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    // Differs from the customer document of the sale, so the two numbers can be told apart in the
    // output.
    second.XCPF->setText(QStringLiteral("111.222.333-44"));
    dialogs->answer(Dialogs::Answer::Yes);
    second.plainModel(true);
    QFile file(port);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The port receives Windows-1252, one byte per accented letter, so the bytes are decoded
    // before they are compared with JOSÉ.
    const QString text = QString::fromUtf8(Cp1252::decode(file.readAll()).toUtf8());
    EXPECT_TRUE(text.contains(QStringLiteral("  Venda Nr.:") + number)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  JOSÉ\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  123.456.789-09     \r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("x      180,00     =      360,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("CPF/CNPJ: 111.222.333-44")));
    EXPECT_TRUE(text.contains(QStringLiteral("  PARCELAMENTO: CARNE")));
    EXPECT_EQ(text.count(QStringLiteral("  Valor:   120,00")), 3);
    // The typed tax id is still in the dialog, so its absence here comes from the flag alone.
    RawPrinterText model4;
    CouponPrint::plain(second.coupon(), model4, false);
    EXPECT_FALSE(QString::fromLatin1(model4.bytes()).contains(QStringLiteral("CPF/CNPJ")));
    EXPECT_TRUE(QString::fromLatin1(model4.bytes()).contains(QStringLiteral("  PARCELAMENTO: CARNE")));
}

TEST_F(VENDAIMPETest, EveryPrintWantsASavedSale)
{
    VENDAIMPE dialog;
    // No sale has been put on the screen, so each of the four entry points must stop at its first
    // check. The loop queues one Ok per call, since each refusal shows one box.
    const std::function<void()> prints[] = {[&] { dialog.model1(); }, [&] { dialog.model2(); },
                                            [&] { dialog.plainModel(true); }, [&] { dialog.plainModel(false); }};
    for (const auto &print : prints) {
        dialogs->answer(Dialogs::Answer::Ok);
        print();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro grave a venda."));
        EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Exclamation);
    }
    EXPECT_TRUE(printer->jobs.isEmpty());

    // A number without stored lines is not printed on the port.
    counter->NN->setText(QStringLiteral("000099"));
    // The answers are used up in order: Yes for the question whether to print, then Ok for the
    // refusal. So the stored lines are looked up after the question, not before.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    dialog.plainModel(true);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Venda ainda não foi confirmada, verifique."));
    EXPECT_EQ(dialogs->boxes().last().message.title, QStringLiteral("Verifique"));
}

TEST_F(VENDAIMPETest, ModelsTwoAndThreePrintTheSaleOnScreen)
{
    storedSale();
    VENDAIMPE dialog;
    dialog.XCPF->setText(QStringLiteral("111.222.333-44"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialog.model2();
    ASSERT_EQ(printer->jobs.size(), 1);

    const QString port = folder() + QStringLiteral("/lpt1.txt");
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    // A No must not even create the port file. The same call with Yes then writes it, which shows
    // that the answer made the difference.
    dialogs->answer(Dialogs::Answer::No);
    dialog.plainModel(true);
    EXPECT_FALSE(QFile::exists(port));
    dialogs->answer(Dialogs::Answer::Yes);
    dialog.plainModel(true);
    QFile file(port);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = decoded(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("  A-ITEM A\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  B-ITEM B\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CPF/CNPJ: 111.222.333-44")));
    EXPECT_TRUE(text.contains(QStringLiteral("  Vlr.Pagar   20,00\r\n")));
}

TEST_F(VENDAIMPETest, BookletChecksTheSaleInOrderThenStagesTheSlips)
{
    VENDAIMPE dialog;
    const QStringList expected = {
        QStringLiteral("Para impressão do carnê é necessário preencher o campo valor da entrada."),
        QStringLiteral("Para impressão do carnê o campo valor do saldo, deve estar preenchido."),
        QStringLiteral("Primeiro grave a venda."),
        QStringLiteral("O Campo (Venda nominal Nome) não pode ficar em branco."),
        QStringLiteral("Clique no botão carrega da tela de vendas antes da impressão.")};
    // Everything that booklet checks is emptied first, so that each pass below gets exactly one
    // check further.
    counter->K6->clear();
    counter->K8->clear();
    counter->NN->clear();
    counter->R1->setEditText({});
    counter->Grid3->setRowCount(0);
    const std::function<void()> fix[] = {[&] { counter->K6->setValue(Money::fromCents(10000)); },
                                         [&] { counter->K8->setValue(Money::fromCents(30000)); },
                                         [&] { counter->NN->setText(QStringLiteral("000001")); },
                                         [&] { counter->R1->setEditText(QStringLiteral("JOSÉ")); },
                                         [&] {
                                             // Two instalments to match the two grid rows, whose
                                             // second column holds the due dates 15/04/2025 and
                                             // 15/05/2025. The table takes ownership of the items.
                                             counter->K10->setText(QStringLiteral("2"));
                                             counter->Grid3->setRowCount(2);
                                             for (int r = 0; r < 2; ++r)
                                                 counter->Grid3->setItem(r, 1, new QTableWidgetItem(QStringLiteral("15/0%1/2025").arg(r + 4)));
                                         }};
    // Message i is expected before fix i is applied, so the two arrays must stay in step. Swapping
    // two checks inside booklet would bring up the wrong message here.
    for (int i = 0; i < expected.size(); ++i) {
        dialogs->answer(Dialogs::Answer::Ok);
        dialog.booklet();
        EXPECT_EQ(dialogs->lastMessage(), expected[i]);
        fix[i]();
    }
    // So far booklet has been refused on each call, and Modelo1 is disabled all the same: the
    // greying does not wait for a printed booklet.
    EXPECT_FALSE(dialog.Modelo1->isEnabled());
    EXPECT_TRUE(dialog.Modelo4->isEnabled());
    onModal([](QDialog &) {});
    dialog.booklet();
    // Two instalments with two slips each make four rows. The balance of 300,00 gives 150,0000 per
    // slip, and slip 2 takes its date from the second grid row.
    EXPECT_EQ(count(CouponPrint::BookletTable), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT VLRPARCELA FROM IMCARNE_carne WHERE NUMPARCELA = '2'")).toString(),
              QStringLiteral("150,0000"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT VENC FROM IMCARNE_carne WHERE NUMPARCELA = '2'")).toString(),
              QStringLiteral("15/05/2025"));
}

TEST_F(VENDAIMPETest, TheObservationIsStoredForTheNextSales)
{
    // Removes the stored note, so that the first dialog is known to start empty.
    db().execute(QStringLiteral("DELETE FROM C17_C17"));
    {
        // The inner block destroys this dialog before the next one opens, so the text can only
        // come back from storage.
        VENDAIMPE dialog;
        EXPECT_TRUE(dialog.xA1->text().isEmpty());
        dialog.xA1->setText(QStringLiteral("VOLTE SEMPRE"));
        dialogs->answer(Dialogs::Answer::Ok);
        dialog.storeNote();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Observações gravada."));
    }
    VENDAIMPE again;
    EXPECT_EQ(again.xA1->text(), QStringLiteral("VOLTE SEMPRE"));
}

} // namespace
