/*
 * Clicks the bulk deletion buttons of three ledger forms and checks that they delete nothing and
 * ask nothing unless the session holds the maintenance right, then checks that the wipe password
 * and the zeroing code live in the shared data. The first test walks a table of cases twice,
 * without and then with the right, and reseeds five tables before each press, so row counts show
 * exactly what was emptied. Dialog answers have to be queued before the press, because the dialogs
 * open while the click is still running. The second test changes local settings and, when a test
 * server is active, switches between two workstations on the same data.
 */
#include "LedgerFixture.h"
#include "core/Session.h"
#include "ledgers/BUSCAIXA.h"
#include "ledgers/CONBX.h"
#include "ledgers/CashViews.h"
#include "ledgers/PLANO.h"

#include <QPushButton>

namespace {
class WipesTest : public LedgerTest {
protected:
    // A row in every table a wipe empties.
    void seed()
    {
        // The loop below seeds again for every case, and a press empties at most two tables.
        // Without this clearing, surviving rows would pile up and the counts of exactly 1 would
        // fail.
        Transaction tx;
        for (const char *table : {"CG_A1", "GRUPO_A1", "Contas_CADA", "Caixa_CADA", "Ban_BAN"})
            db().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        tx.commit();
        insert(QStringLiteral("CG_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}});
        insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}, {QStringLiteral("A2"), QStringLiteral("Aluguel")}});
        // The kind and the date matter: the CONBX case deletes receivables from 01/03/2025 to
        // 31/03/2025, and 5 March falls inside that range.
        addBill(BillKind::Receivable, 100, QDate(2025, 3, 5));
        addCash(CashKind::Credit, 10);
        BankLine line;
        line.account = QStringLiteral("0001");
        line.kind = BankKind::Credit;
        line.amount = reais(5);
        Transaction bank;
        BankLines::insert(db(), line);
        bank.commit();
    }
};

TEST_F(WipesTest, EveryBulkDeletionNeedsTheMaintenanceRight)
{
    // Stored in lower case while the test later types ZERA, so the zeroing case also depends on
    // the comparison ignoring letter case.
    CashViews::setZeroingCode(db(), QStringLiteral("zera"));
    struct Case {
        const char *button;
        std::function<void()> press;
        QString question;  // empty: the zeroing asks for its code instead
        QString done;      // the message after the deletion, if any
        QStringList emptied;
    };
    // Each press builds its own form, so nothing typed for one case reaches the next. The unnamed
    // forms live until the end of the full expression, which is long enough because click() runs
    // its handlers before returning.
    const Case cases[] = {
        {"PLANO &APAGA TUDO",
         [] { PLANO().Command3->click(); },
         QStringLiteral("Deseja realmente apagar todo o plano de contas?"),
         {},
         {QStringLiteral("GRUPO_A1"), QStringLiteral("CG_A1")}},
        {"CONBX Apaga",
         [] {
             CONBX form;
             form.Combo1->setEditText(QStringLiteral("CONTAS A RECEBER"));
             form.D1->setText(QStringLiteral("01/03/2025"));
             form.D2->setText(QStringLiteral("31/03/2025"));
             form.SSCommand3->click();
         },
         QStringLiteral("Deseja apagar todas as contas a receber, dentro do período selecionado?"),
         {},
         {QStringLiteral("Contas_CADA")}},
        {"BUSCAIXA ZERA TODOS OS LANÇAMENTOS",
         [] { BUSCAIXA().Command6->click(); },
         {},
         QStringLiteral("Operação realizada."),
         {QStringLiteral("Caixa_CADA")}},
        {"BUSCAIXA > EXCLUSÃO CONTAS EM BANCO",
         [] { BUSCAIXA().Command5->click(); },
         QStringLiteral("Confirma exclusão de todas as contas em banco?"),
         QStringLiteral("Operação realizada."),
         {QStringLiteral("Ban_BAN")}},
        {"BUSCAIXA > EXCLUSÃO CONTAS PAG./REC.",
         [] { BUSCAIXA().Command4->click(); },
         QStringLiteral("Confirma exclusão de todas as contas a pagar, pagas, a receber e recebidas ?"),
         QStringLiteral("Operação realizada."),
         {QStringLiteral("Contas_CADA")}},
    };
    // All five tables are counted after every press, so a deletion that reaches beyond its own
    // tables fails too.
    const QStringList tables{QStringLiteral("CG_A1"), QStringLiteral("GRUPO_A1"), QStringLiteral("Contas_CADA"),
                             QStringLiteral("Caixa_CADA"), QStringLiteral("Ban_BAN")};
    for (const bool granted : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.button) + (granted ? " with the right" : " without the right"));
            seed();
            dialogs->clear();
            Session::current().granted = granted ? QStringList{QStringLiteral("Manutenção na base")} : QStringList{};
            if (granted) {
                // Answers are queued in the order the dialogs come up: the code or the yes first,
                // then the Ok for the closing message.
                if (c.question.isEmpty()) dialogs->answerInput(QStringLiteral("ZERA"));
                else yes();
                if (!c.done.isEmpty()) ok();
            }
            c.press();
            if (!granted) {
                EXPECT_TRUE(dialogs->boxes().isEmpty());  // no question, no message
                for (const QString &table : tables) EXPECT_EQ(count(table), 1) << table.toStdString();
                continue;
            }
            if (!c.question.isEmpty()) EXPECT_EQ(dialogs->messages().value(0), c.question);
            // The code prompt does not count as a message. PLANO gives 1 + 0 = 1, the zeroing 0 +
            // 1 = 1, and the bank deletion 1 + 1 = 2.
            EXPECT_EQ(dialogs->messages().size(), (c.question.isEmpty() ? 0 : 1) + (c.done.isEmpty() ? 0 : 1));
            if (!c.done.isEmpty()) EXPECT_EQ(dialogs->lastMessage(), c.done);
            for (const QString &table : tables)
                EXPECT_EQ(count(table), c.emptied.contains(table) ? 0 : 1) << table.toStdString();
        }
    }
}
} // namespace

#include "core/CompanySettings.h"
#include "core/Permissions.h"
#include "data/SharedSettings.h"
#include "platform/Settings.h"
#include "support/TestServer.h"

namespace {

TEST_F(WipesTest, TheWipePasswordAndTheZeroingCodeAreOneForTheShop)
{
    // Earlier versions kept both hashed in each program folder's config.ini; the
    // first start takes them over into the shop's data.
    Settings::setValue(QStringLiteral("Company/WipePassword"), Permissions::hashPassword(QStringLiteral("apaga1")));
    Settings::setValue(QStringLiteral("Cash/ZeroingCode"), Permissions::hashPassword(QStringLiteral("zera1")));
    SharedSettings::takeOver(db());
    // A local hash written after the takeover must have no effect: the password taken over still
    // matches and this one does not.
    Settings::setValue(QStringLiteral("Company/WipePassword"), Permissions::hashPassword(QStringLiteral("outra")));
    EXPECT_TRUE(CompanySettings::wipePasswordMatches(db(), QStringLiteral("APAGA1")));
    EXPECT_FALSE(CompanySettings::wipePasswordMatches(db(), QStringLiteral("outra")));
    EXPECT_TRUE(CashViews::zeroingCodeMatches(db(), QStringLiteral("Zera1")));
    // Without a server there is no second workstation to open, so the test ends here with the
    // checks above.
    if (!TestServer::active()) return;

    // Another workstation, with hashes of its own in its config.ini, asks for the shop's.
    openSecondWorkstation({{QStringLiteral("Company/WipePassword"), Permissions::hashPassword(QStringLiteral("apaga2"))},
                           {QStringLiteral("Cash/ZeroingCode"), Permissions::hashPassword(QStringLiteral("zera2"))}});
    // The shop already has both values, so this second takeover must leave them alone and not
    // replace them with the local apaga2 and zera2.
    SharedSettings::takeOver(db());
    EXPECT_TRUE(CompanySettings::wipePasswordMatches(db(), QStringLiteral("apaga1")));
    EXPECT_FALSE(CompanySettings::wipePasswordMatches(db(), QStringLiteral("apaga2")));
    EXPECT_TRUE(CashViews::zeroingCodeMatches(db(), QStringLiteral("zera1")));
    EXPECT_FALSE(CashViews::zeroingCodeMatches(db(), QStringLiteral("zera2")));
    // A code changed there is the code here too.
    CashViews::setZeroingCode(db(), QStringLiteral("zera3"));
    // Nothing on the first workstation was told of the change, so a match with zera3 has to come
    // from the shared data.
    openFirstWorkstation();
    EXPECT_TRUE(CashViews::zeroingCodeMatches(db(), QStringLiteral("ZERA3")));
}

} // namespace
