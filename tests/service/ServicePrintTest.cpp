/*
 * Runs the code that turns service orders into listings, an export file, printouts, period reports
 * and an e-mail draft, and checks the rows or text it yields. Tests put raw rows in with order()
 * and closingLine(), call the output code, then read the staging table back with column() or
 * count(). Staging tables live in the same database from one call to the next, so several tests
 * run a second stage on purpose to show that the earlier rows are gone. The last test needs no
 * database and only loads the printout templates.
 */
#include "core/TypeAhead.h"
#include "data/ReportRun.h"
#include "platform/EmailDraft.h"
#include "platform/RawPrinterText.h"
#include "service/ClosingPrintForms.h"
#include "service/ServiceOrderOutputs.h"
#include "support/Fixture.h"

#include <QComboBox>

namespace {

// Amounts and dates go in as the text the tables hold, day first and with a decimal comma, so the
// code under test has to parse them itself.
class ServiceOutputsTest : public AppTest {
protected:
    void order(const char *number, const char *customer, const char *opened, const char *closed, const char *position,
               const char *technician = "", const char *attendant = "")
    {
        // Only the position is decoded as UTF-8. QLatin1String turns each byte into one character,
        // so an accented customer or technician passed here would be stored garbled.
        Fields f{{QStringLiteral("CODIGO"), QLatin1String(number)},   {QStringLiteral("O1"), QLatin1String(customer)},
                 {QStringLiteral("O2"), QLatin1String(opened)},       {QStringLiteral("O21"), QString::fromUtf8(position)},
                 {QStringLiteral("T3"), QLatin1String(technician)},   {QStringLiteral("O10"), QLatin1String(attendant)},
                 {QStringLiteral("O4"), QStringLiteral("5555")}};
        // For an open order the closing date is left out of the insert, not written as an empty
        // string.
        if (*closed) f.append({QStringLiteral("O12"), QLatin1String(closed)});
        insert(QStringLiteral("OS_OS"), f);
    }
    void closingLine(const char *number, const char *part)
    {
        // T15 has a single decimal and T17 is filled so that the reports have something to
        // reformat and something to leave out: 150,5 must come out as 150,50, and the grouped
        // report must keep T17 null.
        insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QLatin1String(number)}, {QStringLiteral("O1"), QStringLiteral("ANA")},
                                           {QStringLiteral("T15"), QStringLiteral("150,5")}, {QStringLiteral("T17"), QStringLiteral("3")},
                                           {QStringLiteral("T6"), QLatin1String(part)}});
    }
    QStringList column(const QString &table, const QString &name)
    {
        QStringList values;
        // Names cannot be bound as parameters, so both are pasted into the SQL and must be plain
        // literals. Ordering by rowid makes index 0 the row that was staged first.
        for (RecordSet rows = db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(name, table)); !rows.eof(); rows.moveNext())
            values << rows.text(0);
        return values;
    }
};

TEST_F(ServiceOutputsTest, SearchesByValueAndPeriod)
{
    order("00001", "ANA", "10/01/2025", "", "Aberta");
    order("00002", "ANA", "20/01/2025", "25/01/2025", "Executado", "JOAO");
    order("00003", "BETO", "01/02/2025", "", "Aberta");
    // The order numbers a search lists, in its order.
    auto found = [&](const Listing &search) {
        QStringList numbers;
        for (RecordSet rows = db().query(search.sql, search.params); !rows.eof(); rows.moveNext()) numbers << rows.text(0);
        return numbers;
    };
    EXPECT_EQ(found(OrderListSearch::byValue(QStringLiteral("O1"), QStringLiteral("ANA"))).size(), 2);
    EXPECT_EQ(found(OrderListSearch::byValue(QStringLiteral("T3"), QStringLiteral("JOAO"))).size(), 1);
    // An empty value lists nothing; it does not mean "every customer".
    EXPECT_TRUE(found(OrderListSearch::byValue(QStringLiteral("O1"), {})).isEmpty());
    // The first argument names a column, so text that is not a known column has to give an empty
    // list and must not become part of the condition.
    EXPECT_TRUE(found(OrderListSearch::byValue(QStringLiteral("O1 OR 1=1 --"), QStringLiteral("x"))).isEmpty());

    // Both ends of the period count: 00001 was opened on the first day and 00002 on the last,
    // while 00003 of 01/02 falls outside.
    const auto opened = found(OrderListSearch::byPeriod(QStringLiteral("EMISSÃO"), {2025, 1, 10}, {2025, 1, 20}));
    // ASSERT ends the test here on a wrong size, which keeps the index below from reading past the
    // list.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QStringLiteral("00002"));  // newest opening first
    // Never-closed orders are not found by closing date.
    const auto closed = found(OrderListSearch::byPeriod(QStringLiteral("FECHAMENTO"), {2001, 1, 1}, {2099, 1, 1}));
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0], QStringLiteral("00002"));
}

TEST_F(ServiceOutputsTest, StatusExportWritesOneRowPerClosingLine)
{
    // The export finds the e-mail address through the customer's name: A1 here equals O1 of the
    // closing lines.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")},
                                         {QStringLiteral("A15"), QStringLiteral("ana@x.com")}});
    closingLine("00042", "1");
    closingLine("00042", "2");
    // No customer has this name. The line must still be exported, with a blank address, and being
    // inserted last it is the row that moveLast() reaches below.
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("00043")}, {QStringLiteral("O1"), QStringLiteral("NINGUEM")}});
    EXPECT_EQ(ServiceOrderStatusExport::run(db()), 3);
    EXPECT_EQ(ServiceOrderStatusExport::run(db()), 3);  // emptied and refilled
    // The export goes to an exchange database of its own, so the result is read through a second
    // connection and not through db().
    auto net = Db::openExchange(QStringLiteral("osnet.MDB"));
    RecordSet rows = net->query(QStringLiteral("SELECT a1, a12 FROM net ORDER BY rowid"));
    ASSERT_EQ(rows.count(), 3);
    // The number loses its leading zeros on the way out: 00042 becomes 42.
    EXPECT_EQ(rows.text(0), QStringLiteral("42"));
    EXPECT_EQ(rows.text(1), QStringLiteral("ana@x.com"));
    rows.moveLast();
    EXPECT_EQ(rows.text(1), QString());
}

TEST_F(ServiceOutputsTest, ClosingPrintoutStagesOneRowPerPartOrOneForTheOrder)
{
    ServiceOrderClosingData data;
    data.fields = {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("O6"), QStringLiteral("RUA A")},
                   {QStringLiteral("O18"), QStringLiteral("SALA 2")}};
    data.closed = QDate(2025, 3, 15);
    ServicePrintHeader header;
    header.cnpj = QStringLiteral("11.222.333/0001-44");
    header.phone = QStringLiteral("Tel: 5555");
    header.address = QStringLiteral("AV B");
    header.district = QStringLiteral("CENTRO");
    // With no part lines the order still gets one row, otherwise the printout would have nothing
    // to show.
    EXPECT_EQ(ClosingPrint::stage(db(), data, header, QStringLiteral("ORD. DE SERVIÇO")), 1);
    EXPECT_TRUE(column(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("FONE"))[0].startsWith(QStringLiteral("CNPJ: ")));
    // Address and district share one column with five spaces between them; O6 and O18 are joined
    // the same way with two.
    EXPECT_EQ(column(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("END"))[0], QStringLiteral("AV B     CENTRO"));
    EXPECT_EQ(column(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("O6"))[0], QStringLiteral("RUA A  SALA 2"));
    EXPECT_EQ(column(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("DI"))[0], QStringLiteral("15/03/2025"));
    EXPECT_EQ(count(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("T16 IS NULL AND DF IS NULL")), 1);

    // Quantity times unit price gives T12: 1 x 2,00 = 2,00 and 2 x 3,00 = 6,00.
    data.lines.addPart(1, QStringLiteral("1"), QStringLiteral("A"), {}, Money::fromCents(200), {});
    data.lines.addPart(2, QStringLiteral("2"), QStringLiteral("B"), {}, Money::fromCents(300), {});
    EXPECT_EQ(ClosingPrint::stage(db(), data, header, QStringLiteral("ORD. DE SERVIÇO")), 2);
    // The CNPJ prefix belongs to the printout without parts only. A count of zero also shows that
    // the row of the first stage was removed.
    EXPECT_EQ(count(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("FONE LIKE 'CNPJ%'")), 0);
    EXPECT_EQ(column(QStringLiteral("IMPEOS2_IMPEOS2"), QStringLiteral("T12")), (QStringList{QStringLiteral("2,00"), QStringLiteral("6,00")}));

    const QByteArray text = ClosingPrint::matrix(data, header, QStringLiteral("15/03/2025")).bytes();
    // The literal is split because a hex escape takes in as many hex digits as follow: unsplit,
    // the D and a of "Data" would be read as part of \x0f.
    EXPECT_TRUE(text.contains("\x1b\x0f" "Data: 15/03/2025\r\n"));
    // The parts total adds up both lines, 2,00 + 6,00.
    EXPECT_TRUE(text.contains("      Valor Pecas : 8,00\r\n"));
}

TEST_F(ServiceOutputsTest, PeriodReportsFilterGroupAndRefuseMissingChoices)
{
    order("00001", "ANA", "01/03/2025", "", "Aberta", "JOAO", "MARIA");
    order("00002", "ANA", "31/03/2025", "31/03/2025", "Executado", "", "JOAO");
    order("00003", "BETO", "01/04/2025", "", "Aberta");
    closingLine("00002", "");
    const QDate from(2025, 3, 1), to(2025, 3, 31);
    // Wraps the call with the March period and the shop name fixed, so each check shows only the
    // title, the date choice and the two selections that matter to it.
    auto run = [&](const char *title, const char *choice, const char *a1 = "", const char *a4 = "") {
        return ServiceReports::stage(db(), QString::fromUtf8(title), QString::fromUtf8(choice), from, to, QLatin1String(a1),
                                     QLatin1String(a4), QStringLiteral("LOJA"));
    };
    // The period must be compared as dates. As plain text, 01/04/2025 lies between 01/03/2025 and
    // 31/03/2025 and order 00003 would slip in as a third row.
    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO", "PELA EMISSÃO").rows, 2);
    // Order 00001 has no closing line, so its amount stays blank and is not shown as zero.
    EXPECT_EQ(column(QStringLiteral("Rela4_Rela"), QStringLiteral("T15")), (QStringList{QString(), QStringLiteral("150,50")}));
    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO", "PELO FECHAMENTO").rows, 1);
    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO", "PELA EMISSÃO", "", "").rows, 2);
    // A period whose start is after its end gives no rows; the two dates are not swapped.
    EXPECT_EQ(ServiceReports::stage(db(), QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO"), QStringLiteral("PELA EMISSÃO"), to, from, {}, {}, {}).rows, 0);

    // The technician report filters on the closing technician, the grouped one on the attendant.
    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO", "PELA EMISSÃO", "JOAO").rows, 1);
    // JOAO closed 00001 but is only the attendant of 00002, so a filter on the wrong column would
    // list the other order.
    EXPECT_EQ(column(QStringLiteral("Rela4_Rela"), QStringLiteral("CODIGO")), QStringList{QStringLiteral("00001")});
    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TÉCNICO", "PELA EMISSÃO").rows, 2);
    // In the grouped report POSICAO carries the attendant. MARIA comes before JOAO, so the rows
    // are not sorted by that name.
    EXPECT_EQ(column(QStringLiteral("Rela4_Rela"), QStringLiteral("POSICAO")), (QStringList{QStringLiteral("MARIA"), QStringLiteral("JOAO")}));
    EXPECT_EQ(count(QStringLiteral("Rela4_Rela"), QStringLiteral("T17 IS NOT NULL")), 0);

    EXPECT_EQ(run("> RELATÓRIO DE O.S. POR PERÍODO,CLIENTE E POSIÇÃO", "PELA EMISSÃO", "ANA", "Aberta").rows, 1);
    // Here the same column holds the heading, built from the title and the selected position and
    // customer.
    EXPECT_EQ(column(QStringLiteral("Rela4_Rela"), QStringLiteral("POSICAO"))[0],
              QStringLiteral("RELATÓRIO DE O.S. POR PERÍODO, CLIENTE E POSIÇÃO: Aberta  -  ANA"));

    // One report run without a selection it needs: a1 is the selection that is given, focus the
    // name of the field the user has to fill.
    struct Refusal { const char *title; const char *a1; const char *message; const char *focus; };
    const Refusal refusals[] = {{"> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO", "", "Selecione o técnico antes.", "A1"},
                                {"> RELATÓRIO DE O.S. POR PERÍODO E POSIÇÃO", "", "Selecione a posição antes.", "A4"},
                                {"> RELATÓRIO DE O.S. POR PERÍODO E TIPO", "", "Selecione o tipo antes.", "A1"},
                                {"> RELATÓRIO DE O.S. POR PERÍODO,CLIENTE E POSIÇÃO", "ANA", "Selecione a posição antes.", "A4"},
                                {"> RELATÓRIO DE O.S. POR PERÍODO E CLIENTE", "", "Selecione o cliente antes.", "A1"}};
    for (const Refusal &r : refusals) {
        const auto result = run(r.title, "PELA EMISSÃO", r.a1);
        EXPECT_EQ(result.message, QString::fromUtf8(r.message)) << r.title;
        EXPECT_EQ(result.focus, QLatin1String(r.focus));
        // The previous successful report left a row in this table, so zero shows that a refusal
        // does not leave old rows to be printed.
        EXPECT_EQ(count(QStringLiteral("Rela4_Rela")), 0);
    }
}

TEST_F(ServiceOutputsTest, TheCustomerReportOffersTheCustomersThatBeginWithTheTypedName)
{
    for (const char *name : {"ANA", "ANTONIO", "BETO"}) insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QString::fromUtf8(name)}});
    IMPEOS3 reports;
    reports.prepare(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E CLIENTE"), {}, {});
    reports.offerCustomers();
    EXPECT_TRUE(reports.A1->isEnabled());
    EXPECT_EQ(reports.A1->currentText(), QString());
    // Lower-case text has to match the upper-case names: "an" keeps ANA and ANTONIO and drops
    // BETO.
    reports.A1->setEditText(QStringLiteral("an"));
    TypeAhead::refresh(reports.A1);
    ASSERT_EQ(reports.A1->count(), 2);
    EXPECT_EQ(reports.A1->itemText(1), QStringLiteral("ANTONIO"));
}

TEST_F(ServiceOutputsTest, EmailDraftCarriesTheOrderWithValuesMadeSafeForHtml)
{
    ServiceOrderClosingData data;
    // The name holds all three characters that HTML would misread. They are escaped in the value
    // only, while the markup around it goes out unchanged.
    data.fields = {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("O1"), QStringLiteral("A & B <Ltda>")}};
    data.lines.total = Money::fromCents(15050);
    const EmailDraft::Draft d = ServiceOrderEmail::draft(data, QStringLiteral("LOJA"), QStringLiteral("loja@x.com"), QStringLiteral("c@x.com"));
    EXPECT_EQ(d.key, QStringLiteral("OS00042"));
    EXPECT_EQ(d.subject, QStringLiteral("Ordem de Serviço nº; 00042"));
    EXPECT_TRUE(d.body.contains(QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbspNome:     A &amp; B &lt;Ltda&gt;")));
    EXPECT_TRUE(d.body.contains(QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbspValor Total: 150,50")));
    EXPECT_TRUE(d.body.contains(QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbspData:     15/03/2025")));
}

} // namespace

#include "platform/ReportTemplate.h"

namespace {
// A plain TEST, since loading a template needs nothing from the fixture.
TEST(ServiceTemplates, EveryTemplateOfTheClosingPrintoutsReads)
{
    for (const char *name : {"OS2", "R20", "R20X", "R20X1", "R20X2", "osexcel"}) {
        try {
            ReportTemplate::load(QLatin1String(name));
        } catch (const std::exception &e) {
            // The exception is caught inside the loop, so one unreadable template is reported by
            // name and the remaining ones are still tried.
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}
} // namespace
