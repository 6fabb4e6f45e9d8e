/*
 * Tests receipts, duplicatas, payroll receipts, bill reports and boleto text, using the database
 * that the fixture reaches through db(). The storage tests save a record, save it again with
 * changes, and read it back to see what was kept, replaced or refused. The bill report test first
 * gets a branch from form, title and order, then passes it to stage, which fills a work table that
 * the fixture reads back. Boleto text needs no stored rows: it is built from a filled structure
 * and compared by line and column.
 */
#include "data/Bills.h"
#include "data/ReportRun.h"
#include "documents/BillReports.h"
#include "documents/BoletoText.h"
#include "documents/DocumentStore.h"
#include "documents/Receipts.h"
#include "support/Fixture.h"

namespace {
class DocumentsTest : public AppTest {
protected:
    // Stores one bill in a transaction of its own. Amount, issue date and counterpart are fixed,
    // so cases differ only in kind, status, dates and cost centre. Leaving out the settlement date
    // passes a null QDate.
    void bill(const QString &kind, const QString &status, const QDate &due, const QDate &settled = {},
              const QString &centre = QStringLiteral("LUZ"))
    {
        Transaction tx;
        Bill b;
        b.kind = kind;
        b.status = status;
        b.issued = QDate(2025, 1, 1);
        b.due = due;
        b.settledOn = settled;
        b.amount = Money::fromCents(1000);
        b.costCentre = centre;
        b.counterpart = QStringLiteral("ANA");
        Bills::insert(db(), b);
        tx.commit();
    }
    // Reads one column of the staged report in rowid order, so the list shows the order in which
    // the rows were written and can prove sorting.
    QStringList staged(const QString &column)
    {
        QStringList values;
        for (RecordSet rs = db().query(QStringLiteral("SELECT * FROM Rela3_Rela3 ORDER BY rowid")); !rs.eof(); rs.moveNext())
            values.append(rs.text(column));
        return values;
    }
};

TEST_F(DocumentsTest, ReceiptNumbersAreNeverReused)
{
    EXPECT_EQ(Receipts::nextNumber(db()), QStringLiteral("00001"));
    ReceiptRecord r;
    r.number = QStringLiteral("00041");
    r.payer = QStringLiteral("ANA");
    r.date = QDate(2025, 3, 15);
    r.amount = Money::fromCents(12345);
    EXPECT_TRUE(Receipts::insert(db(), r));
    // The next number follows the stored 00041, not the row count, which would give 00002.
    EXPECT_EQ(Receipts::nextNumber(db()), QStringLiteral("00042"));
    r.payer = QStringLiteral("OUTRO");
    EXPECT_FALSE(Receipts::insert(db(), r));  // a stored receipt is never overwritten
    EXPECT_EQ(Receipts::find(db(), QStringLiteral("00041"))->payer, QStringLiteral("ANA"));
    EXPECT_EQ(Receipts::find(db(), QStringLiteral("00041"))->amount, Money::fromCents(12345));
}

TEST_F(DocumentsTest, ReceiptSearchByPeriodAndPayer)
{
    // Only the first element names std::tuple. The list type is deduced from it, so the others can
    // be plain braces.
    for (auto [number, payer, day] : {std::tuple{"00001", "ANA", 10}, {"00002", "ANA", 10}, {"00003", "BIA", 11},
                                      {"00004", "ana", 12}, {"00005", "ANA", 20}}) {
        ReceiptRecord r;
        r.number = QLatin1String(number);
        r.payer = QLatin1String(payer);
        r.date = QDate(2025, 3, day);
        Receipts::insert(db(), r);
    }
    // Both end dates count: the receipts of days 10, 10, 11 and 12 are found, and day 20 is left
    // out.
    EXPECT_EQ(Receipts::inPeriod(db(), QDate(2025, 3, 10), QDate(2025, 3, 12)).size(), 4);
    // The payer is compared with case: days 10, 10 and 20 match, while "ana" on day 12 does not.
    EXPECT_EQ(Receipts::inPeriod(db(), QDate(2025, 3, 10), QDate(2025, 3, 20), QStringLiteral("ANA")).size(), 3);
    // A reversed period gives an empty list; the dates are not swapped.
    EXPECT_TRUE(Receipts::inPeriod(db(), QDate(2025, 3, 12), QDate(2025, 3, 10)).isEmpty());
}

TEST_F(DocumentsTest, AmountInWordsFrame)
{
    // The input for the wording uses a decimal point and no thousands separator, unlike the
    // 1.234,50 seen in printed text.
    EXPECT_EQ(Receipts::wordsInput(Money::fromCents(123450)), QStringLiteral("1234.50"));
    const QString words = Receipts::receiptWords(Money::fromCents(100));
    // Only the opening and closing marks are checked, so the wording between them can change
    // without failing here.
    EXPECT_TRUE(words.startsWith(QStringLiteral("( ")));
    EXPECT_TRUE(words.endsWith(QStringLiteral(".' ).")));
}

TEST_F(DocumentsTest, DuplicataSavedTwiceKeepsOneRowWithTheLatestValues)
{
    EXPECT_EQ(Duplicatas::nextNumber(db()), QStringLiteral("00001"));
    Duplicatas::save(db(), QStringLiteral("00001"), {{QStringLiteral("A2"), QString()}, {QStringLiteral("A9"), QStringLiteral("ANA")},
                                                     {QStringLiteral("A5"), QDate(2025, 3, 20)}});
    // The second save passes its fields in another order and leaves out A5.
    Duplicatas::save(db(), QStringLiteral("00001"), {{QStringLiteral("A9"), QStringLiteral("BIA")}, {QStringLiteral("A2"), QString()}});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM DP_DP")).toInt(), 1);
    const auto found = Duplicatas::find(db(), QStringLiteral("00001"));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->contains({QStringLiteral("A9"), QStringLiteral("BIA")}));
    // The only date given was A5 in the first save, so finding the row in March under BIA shows
    // that a field missing from a later save keeps its value.
    EXPECT_EQ(Duplicatas::dueIn(db(), QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("BIA")).size(), 1);
    EXPECT_TRUE(Duplicatas::dueIn(db(), QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("ANA")).isEmpty());
}

TEST_F(DocumentsTest, PayrollReceiptSavedAgainReplacesTheLines)
{
    PayrollReceipts::Receipt r;
    r.header = {QStringLiteral("0007"), QStringLiteral("JOSE")};
    r.lines = {{QStringLiteral("1"), QStringLiteral("SALARIO"), {}, Money::fromCents(150000), Money()},
               {QStringLiteral("2"), QStringLiteral("INSS"), {}, Money(), Money::fromCents(16500)}};
    // Earnings, deductions and net: 1.500,00 - 165,00 = 1.335,00. The fourth figure is
    // deliberately empty.
    r.totals = {Money::fromCents(150000), Money::fromCents(16500), Money::fromCents(133500), std::nullopt};
    PayrollReceipts::save(db(), r);
    // Only the line list shrinks; the totals still include the deduction of 165,00.
    r.lines.removeLast();
    PayrollReceipts::save(db(), r);
    const auto stored = PayrollReceipts::findByName(db(), QStringLiteral("JOSE"));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->lines.size(), 1);
    EXPECT_EQ(stored->lines.first().earning, Money::fromCents(150000));
    // The net figure comes back as it was saved. Recomputing it from the one remaining line would
    // give 1.500,00.
    EXPECT_EQ(stored->totals.value(2), Money::fromCents(133500));
    EXPECT_FALSE(stored->totals.value(3));  // a blank figure stays blank
    // Figures are stored as formatted text. The blank one must be an empty string, because joining
    // a NULL with || would make the whole result NULL.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT m15 || '|' || m18 FROM sala4_sala")).toString(), QStringLiteral("1.500,00|"));
    EXPECT_EQ(PayrollReceipts::remove(db(), QStringLiteral("0007")), 1);
}

TEST_F(DocumentsTest, BillReportBranches)
{
    using namespace BillReports;
    struct Case {
        Form form;
        const char *title;
        Order order;
        const char *tpl;  // nullptr: no report
    };
    // Form, title and order decide together. Order::Operation has no report for A PAGAR on the
    // list form but gives R777 for PAGAS, and the name form finds nothing for a title without its
    // POR CLIENTE ending.
    const Case cases[] = {
        {Form::List, "RELATÓRIO DE CONTAS A PAGAR", Order::Due, "R6"},
        {Form::List, "RELATÓRIO DE CONTAS A RECEBER", Order::Issue, "R66"},
        {Form::List, "RELATÓRIO DE CONTAS A PAGAR", Order::Operation, nullptr},
        {Form::List, "RELATÓRIO DE CONTAS PAGAS", Order::Operation, "R777"},
        {Form::List, "RELATÓRIO DE CONTAS RECEBIDAS", Order::OperationKeepIssue, "R7X"},
        {Form::CostCentre, "RELATÓRIO DE CONTAS PAGAS POR PLANO DE CONTAS", Order::Due, "R11"},
        {Form::CostCentre, "RELATÓRIO DE CONTAS A PAGAR POR PLANO DE CONTAS", Order::Operation, "R102"},
        {Form::Name, "RELATÓRIO DE CONTAS A RECEBER POR CLIENTE", Order::Due, "R12"},
        {Form::Name, "RELATÓRIO DE CONTAS PAGAS", Order::Due, nullptr},
    };
    for (const Case &c : cases) {
        const auto b = branch(c.form, QString::fromUtf8(c.title), c.order);
        EXPECT_EQ(b.has_value(), c.tpl != nullptr) << c.title;
        // A failed EXPECT does not stop the loop, so this guard keeps an empty optional from being
        // dereferenced.
        if (b && c.tpl) {
            EXPECT_EQ(b->templateName, QLatin1String(c.tpl)) << c.title;
        }
    }
}

TEST_F(DocumentsTest, BillReportStagesTheSelectedBillsInDueOrder)
{
    using namespace BillReports;
    // The due dates go in as 31, 1 and 10, so insertion order cannot pass for sorted order. The
    // first and last also sit on the edges of the period.
    bill(BillKind::Payable, BillStatus::Settled, QDate(2025, 3, 31), QDate(2025, 3, 2));
    bill(BillKind::Payable, BillStatus::Settled, QDate(2025, 3, 1), QDate(2025, 3, 5));
    bill(BillKind::Payable, BillStatus::Settled, QDate(2025, 3, 10));  // no settlement date
    bill(BillKind::Receivable, BillStatus::Settled, QDate(2025, 3, 10), QDate(2025, 3, 3));

    auto b = branch(Form::List, QStringLiteral("RELATÓRIO DE CONTAS PAGAS"), Order::Due);
    // This order selects by due date, so the bill without a settlement date counts too; the
    // receivable one is left out by its kind.
    EXPECT_EQ(stage(db(), Form::List, *b, QDate(2025, 3, 1), QDate(2025, 3, 31)), 3);
    EXPECT_EQ(staged(QStringLiteral("D3")),
              (QStringList{QStringLiteral("01/03/2025"), QStringLiteral("10/03/2025"), QStringLiteral("31/03/2025")}));
    EXPECT_EQ(staged(QStringLiteral("RELA")).value(0), QStringLiteral("RELATÓRIO DE CONTAS PAGAS - VENCIMENTO."));

    b = branch(Form::List, QStringLiteral("RELATÓRIO DE CONTAS PAGAS"), Order::Operation);
    // Here the settlement date selects: 2 and 5 March are inside, and the bill without one drops
    // out.
    EXPECT_EQ(stage(db(), Form::List, *b, QDate(2025, 3, 1), QDate(2025, 3, 31)), 2);
    EXPECT_EQ(staged(QStringLiteral("D2")), staged(QStringLiteral("PG")));  // settlement date in place of issue
    // Sorting by settlement would put 31/03 first, since that bill was settled on 2 March, before
    // the other.
    EXPECT_EQ(staged(QStringLiteral("D3")).value(0), QStringLiteral("01/03/2025"));  // still in due order

    b = branch(Form::CostCentre, QStringLiteral("RELATÓRIO DE CONTAS PAGAS POR PLANO DE CONTAS"), Order::Due);
    // The cost centre is compared with case, so "luz" finds none of the LUZ bills.
    EXPECT_EQ(stage(db(), Form::CostCentre, *b, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("luz")), 0);
    EXPECT_EQ(stage(db(), Form::CostCentre, *b, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("LUZ"),
                    QStringLiteral("PLANO DE CONTAS: LUZ")),
              3);
    // The first row carries the text of the latest call, so staging replaces the rows of earlier
    // calls instead of adding to them.
    EXPECT_EQ(staged(QStringLiteral("TIPO")).value(0), QStringLiteral("PLANO DE CONTAS: LUZ"));
}

TEST_F(DocumentsTest, BoletoTextPlacesTheFieldsByColumn)
{
    BoletoFields f;
    // With no feed lines the text starts at index 0, which the fixed line indexes below rely on.
    f.feedLines = 0;
    f.paymentPlace = QString(96, QLatin1Char('X'));
    f.due = QDate(2025, 3, 20);
    f.value = Money::fromCents(123450);
    f.instructions[0] = QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO");
    f.payer = QStringLiteral("JOÃO");
    f.payerDocument = QStringLiteral("________/____-__");
    const QList<QByteArray> lines = BoletoText::build(f).split('\n');
    EXPECT_EQ(lines[0], QByteArray("\x1b\x0f \r"));
    EXPECT_EQ(lines[1], QByteArray(" \r"));
    // The payment place passes column 98: the due date goes to column 98 of the next line.
    EXPECT_EQ(lines[3].indexOf("20/03/2025"), 97);
    EXPECT_EQ(lines[8].indexOf("1.234,50"), 97);
    EXPECT_TRUE(lines.join('\n').contains("NAO RECEBER APOS O VENCIMENTO"));
    // The accent is dropped, and the control byte follows the name directly: a document mask left
    // unfilled is not printed there.
    EXPECT_TRUE(lines.join('\n').contains("     JOAO\x12"));
    // The slash goes in after eight digits and the hyphen after twelve, with no dots.
    EXPECT_EQ(BoletoText::cnpjLayout(QStringLiteral("12345678000199")), QStringLiteral("12345678/0001-99"));
    EXPECT_EQ(BoletoText::postalLayout(QStringLiteral("01310100")), QStringLiteral("01310-100"));
    f.feedLines = 3;
    // Three feed lines move the opening line from index 0 to index 3.
    EXPECT_EQ(BoletoText::build(f).split('\n')[3], QByteArray("\x1b\x0f \r"));
}
} // namespace
