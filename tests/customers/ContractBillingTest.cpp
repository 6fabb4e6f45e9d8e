/*
 * Checks how the contracts listed in the busc form become receivables in Contas_CADA. A typical
 * test stores contracts, opens the form so that its grid fills, picks a base month and presses the
 * billing button, then reads the bills back from the table. The grid is the link between search
 * and billing: the customer and serial-number boxes narrow it, and a run bills what it holds at
 * that moment. Dialog answers have to be prepared before the click that raises the dialogs, and
 * the clock supplies both the issue date and the year of the base month.
 */
#include "FocusEvents.h"

#include "core/Forms.h"
#include "core/Texts.h"
#include "customers/ContractBilling.h"
#include "customers/busc.h"
#include "customers/contr.h"
#include "platform/Clock.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString confirm = QStringLiteral("Confirma a geração de contas a receber dos contratos cadatrados, no mês base "
                                       "selecionado?");
const QString done = QStringLiteral("Operação gerada com sucesso.");

// Extends the application fixture with short ways to store a contract, run the billing and read a
// bill, so that each test states only the values it is about.
class ContractBillingTest : public AppTest {
protected:
    // Stores one contract with one item per serial number. The default list holds a single null
    // string, which still gives one item, so the contract has a line even when the serial does not
    // matter. An `end` that does not parse, such as an empty text, is stored as a null date.
    void contract(const QString &number, const QString &customer, const QString &dueDay, const QString &monthly,
                  const QStringList &serials = {QString()}, const QString &end = QStringLiteral("31/12/2026"))
    {
        QList<Contracts::Item> items;
        for (const QString &serial : serials) {
            Contracts::Item line(Contracts::ItemFieldCount, QStringLiteral("x"));
            // Index 15 is the serial number's place in an item; the other fields hold a filler
            // that no test here looks at.
            line[15] = serial;
            items << line;
        }
        // The header is filled by position and begins with the customer, while this helper takes
        // the number first. The two empty braces are the start date and the instalments.
        Contracts::save(db(), {customer, number, {}, Values::parseDate(end).value_or(QDate()), dueDay, Money::parse(monthly), {}},
                        items);
    }
    QStringList listed(busc &form)
    {
        QStringList numbers;
        // Column 1 holds the contract number. The row order is kept, so callers check the sorting
        // as well as the selection.
        for (int r = 0; r < form.Grid1->rowCount(); ++r) numbers << form.Grid1->item(r, 1)->text();
        return numbers;
    }
    // Runs a billing that is expected to succeed. It bills whatever the form lists, so a test sets
    // the filter first.
    void generate(busc &form, const QString &month)
    {
        form.MES->setEditText(month);
        // The answers follow the order of the dialogs: Yes to the confirmation, then Ok to the
        // closing report.
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand6->click();
        EXPECT_EQ(dialogs->lastMessage(), done);
    }
    QString bill(const QString &code, const QString &column)
    {
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM Contas_CADA WHERE CODIGO = ?"), {code});
        // A missing row gives a marker instead of an empty text, because some columns are expected
        // to be empty and would otherwise match a bill that does not exist.
        return rs.eof() ? QStringLiteral("<no bill>") : rs.text(column);
    }
    int bills() { return count(QStringLiteral("Contas_CADA")); }
};

TEST_F(ContractBillingTest, DueDateIsTheDueDayOfTheBaseMonth)
{
    // One due day with its base month, and the date it must give. A null QDate stands for a day
    // that cannot be used: empty, not a number, or outside 1 to 31. A leading zero or blank does
    // not matter.
    struct Case {
        const char *day;
        int month, year;
        QDate due;
    } cases[] = {
        {"5", 3, 2026, QDate(2026, 3, 5)},
        {"05", 3, 2026, QDate(2026, 3, 5)},
        {" 7", 12, 2025, QDate(2025, 12, 7)},
        {"31", 1, 2026, QDate(2026, 1, 31)},
        {"31", 2, 2026, QDate(2026, 2, 28)},  // past the month's end: its last day
        {"30", 2, 2028, QDate(2028, 2, 29)},
        {"31", 4, 2026, QDate(2026, 4, 30)},
        {"0", 3, 2026, QDate()},
        {"32", 3, 2026, QDate()},
        {"", 3, 2026, QDate()},
        {"ab", 3, 2026, QDate()},
        {"-1", 3, 2026, QDate()},
    };
    // The day and month are printed on failure, since the loop would not otherwise tell which case
    // broke.
    for (const Case &c : cases)
        EXPECT_EQ(ContractBilling::dueDate(QString::fromUtf8(c.day), c.month, c.year), c.due) << c.day << "/" << c.month;

    EXPECT_EQ(ContractBilling::monthNumber(QStringLiteral("JANEIRO")), 1);
    // Letter case is ignored but the cedilla counts, so "MARCO" two lines below gives 0, the
    // result for a text that is no month name. A number such as "13" gives 0 too.
    EXPECT_EQ(ContractBilling::monthNumber(QStringLiteral("março")), 3);
    EXPECT_EQ(ContractBilling::monthNumber(QStringLiteral("DEZEMBRO")), 12);
    EXPECT_EQ(ContractBilling::monthNumber(QStringLiteral("MARCO")), 0);
    EXPECT_EQ(ContractBilling::monthNumber(QStringLiteral("13")), 0);
}

TEST_F(ContractBillingTest, EachListedContractBecomesAnOpenReceivable)
{
    // Fixed before the form is used, because the issue date 20/02/2026 and the year in the due
    // date and description all come from it.
    Clock::setFixed(QDateTime(QDate(2026, 2, 20), QTime(9, 0)));
    contract(QStringLiteral("CT-7"), QStringLiteral("ANA SOUZA"), QStringLiteral("5"), QStringLiteral("1250"));
    busc form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Busca Contratos"));
    EXPECT_EQ(form.MES->count(), 12);
    // No month is preselected; the user has to choose one before billing is accepted.
    EXPECT_EQ(form.MES->currentText(), QString());
    generate(form, QStringLiteral("MARÇO"));
    EXPECT_EQ(dialogs->messages().first(), confirm);

    ASSERT_EQ(bills(), 1);
    const QString code = QStringLiteral("000001");  // the first bill of an empty register
    EXPECT_EQ(bill(code, "D1"), QStringLiteral("Receber"));
    EXPECT_EQ(bill(code, "D2"), QStringLiteral("20/02/2026"));
    // Day 5 comes from the contract, March from the month box and 2026 from the clock.
    EXPECT_EQ(bill(code, "D3"), QStringLiteral("05/03/2026"));
    EXPECT_EQ(bill(code, "D4"), QStringLiteral("CT-7"));
    // Passed through FormatMoney because the column holds a plain number without separators.
    EXPECT_EQ(FormatMoney(bill(code, "D5")), QStringLiteral("1.250,00"));
    EXPECT_EQ(bill(code, "D6"), QStringLiteral("Manutenção mensal: MARÇO / 2026"));
    EXPECT_EQ(bill(code, "D7"), QString());
    EXPECT_EQ(bill(code, "D8"), QStringLiteral("Receita Contrato"));
    EXPECT_EQ(bill(code, "D9"), QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(bill(code, "D10"), QString());
    EXPECT_EQ(bill(code, "NOME"), QString());
    EXPECT_EQ(bill(code, "GRUPO"), QStringLiteral("ADM"));
    EXPECT_EQ(bill(code, "BX"), QStringLiteral("A"));
    // The form shows the code of the bill it has just made.
    EXPECT_EQ(form.cd->text(), code);

    // Codes go on from the highest bill; a second run bills the month again.
    insert(QStringLiteral("Contas_CADA"), {{"CODIGO", "000041"}, {"D1", "Pagar"}});
    generate(form, QStringLiteral("MARÇO"));
    EXPECT_EQ(bill(QStringLiteral("000042"), "D4"), QStringLiteral("CT-7"));
    // The two are 000001 and 000042. The inserted 000041 carries no contract number, so it only
    // moves the numbering on.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("D4 = 'CT-7' AND BX = 'A'")), 2);
}

TEST_F(ContractBillingTest, AMonthPastItsEndAndValuesWithFractionsOfCents)
{
    // Day 31 does not exist in February, and 99,995 lies half a cent below 100,00, so both values
    // must be adjusted before they are stored.
    contract(QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("31"), QStringLiteral("99,995"));
    busc form;
    EXPECT_EQ(form.TL2->text(), QStringLiteral("100,00"));
    generate(form, QStringLiteral("FEVEREIRO"));
    // The due date is a real day (the list would not find 31/02) and the amount the one listed.
    EXPECT_EQ(bill(QStringLiteral("000001"), "D3"), QStringLiteral("28/02/2025"));
    EXPECT_EQ(bill(QStringLiteral("000001"), "D5"), QStringLiteral("100"));
    EXPECT_EQ(bill(QStringLiteral("000001"), "D6"), QStringLiteral("Manutenção mensal: FEVEREIRO / 2025"));
}

TEST_F(ContractBillingTest, OnlyTheListedContractsAreBilled)
{
    contract(QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("10"), QStringLiteral("100"), {QStringLiteral("SN-1")},
             QStringLiteral("01/06/2026"));
    // Two items under one contract: it must still be listed once and add its 200,50 to the total
    // once.
    contract(QStringLiteral("2"), QStringLiteral("BETO"), QStringLiteral("15"), QStringLiteral("200,5"),
             {QStringLiteral("SN-2"), QStringLiteral("SN-3")}, QStringLiteral("01/01/2026"));
    contract(QStringLiteral("3"), QStringLiteral("ANA"), QStringLiteral("20"), QStringLiteral("50"), {QString()}, QString());
    busc form;
    // Sorted by end date: contract 3 has none and comes first, then 01/01/2026, then 01/06/2026.
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(form.TL1->text(), QStringLiteral("3"));
    // 100,00 + 200,50 + 50,00. Counting contract 2 once per item would give 551,00.
    EXPECT_EQ(form.TL2->text(), QStringLiteral("350,50"));
    EXPECT_EQ(form.Grid1->item(1, 0)->text(), QStringLiteral("01/01/2026"));
    EXPECT_EQ(form.Grid1->item(1, 2)->text(), QStringLiteral("15"));
    EXPECT_EQ(form.Grid1->item(1, 3)->text(), QStringLiteral("200,50"));
    EXPECT_EQ(form.Grid1->item(1, 4)->text(), QStringLiteral("BETO"));

    // The customer box lists that customer's contracts, the name compared exactly.
    form.C1->setEditText(QStringLiteral("ana"));
    // The filter takes effect when the box is left, so the grid is read only after this call.
    leave(form.C1);
    EXPECT_EQ(listed(form), QStringList());
    EXPECT_EQ(form.TL1->text(), QStringLiteral("0"));
    EXPECT_EQ(form.TL2->text(), QStringLiteral("0,00"));
    form.C1->setEditText(QStringLiteral("ANA"));
    leave(form.C1);
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(form.TL2->text(), QStringLiteral("150,00"));

    generate(form, QStringLiteral("ABRIL"));
    // The list is still narrowed to ANA, so contracts 1 and 3 are billed and BETO's is not.
    EXPECT_EQ(bills(), 2);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("D9 = 'ANA'")), 2);

    // The serial-number box finds the contract that covers the item.
    form.C9->setText(QStringLiteral("SN-3"));
    leave(form.C9);
    // The customer box still says ANA, yet BETO's contract appears: the serial number replaces the
    // customer filter and is not combined with it.
    EXPECT_EQ(listed(form), QStringList{QStringLiteral("2")});
    form.C9->setText(QStringLiteral("SN-9"));
    leave(form.C9);
    EXPECT_EQ(listed(form), QStringList());
    EXPECT_EQ(form.TL1->text(), QStringLiteral("0"));
    EXPECT_EQ(form.TL2->text(), QStringLiteral("0,00"));

    // An empty list bills nothing and still reports the run.
    generate(form, QStringLiteral("ABRIL"));
    EXPECT_EQ(bills(), 2);
}

TEST_F(ContractBillingTest, BillingIsRefusedWithoutAMonthOrWithAnUnusableDueDay)
{
    contract(QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("10"), QStringLiteral("100"));
    busc form;

    // An empty box and a text that is no month name are refused alike. Only one Ok is prepared, as
    // the refusal comes before the confirmation question.
    for (const QString &month : {QString(), QStringLiteral("MES 3")}) {
        form.MES->setEditText(month);
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand6->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o mês base antes."));
        EXPECT_EQ(form.focusWidget(), form.MES);
    }

    form.MES->setEditText(QStringLiteral("MAIO"));
    dialogs->answer(Dialogs::Answer::No);
    form.SSCommand6->click();
    // The question is the last message, so declining ends the run without a report.
    EXPECT_EQ(dialogs->lastMessage(), confirm);
    EXPECT_EQ(bills(), 0);

    contract(QStringLiteral("2"), QStringLiteral("BETO"), QStringLiteral("xx"), QStringLiteral("100"));
    // Contract 2 was stored after the form had filled its grid, so the list must be read again to
    // include it.
    form.listAll();
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand6->click();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("O dia de vencimento do contrato 2 não é válido (\"xx\"). Corrija o contrato antes de gerar as contas."));
    // Contract 1 has a valid due day, so a count of 0 shows that the due days are checked before
    // the first bill is written.
    EXPECT_EQ(bills(), 0);  // not even the contracts that could be billed
}

TEST_F(ContractBillingTest, DoubleClickHandsTheContractToTheContractForm)
{
    contract(QStringLiteral("CT-5"), QStringLiteral("ANA"), QStringLiteral("10"), QStringLiteral("100"));
    contr *form = Forms::get<contr>();
    form->Command23->click();
    // The button opens the search, so the test has to look it up among the open forms.
    busc *search = Forms::find<busc>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());

    search->chooseLine(0);
    // Choosing a line closes the search, so the `search` pointer is not used from here on.
    EXPECT_EQ(Forms::find<busc>(), nullptr);
    EXPECT_EQ(form->C2->currentText(), QStringLiteral("CT-5"));
    EXPECT_EQ(form->focusWidget(), form->C2);
    // Choosing a line puts the number in the box and the focus on it; leaving that box loads the
    // contract's data.
    leave(form->C2);
    EXPECT_EQ(form->C1->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
}

} // namespace
