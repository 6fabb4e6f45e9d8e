#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "webshop/SiteActionWindows.h"
#include "webshop/SiteDatabase.h"

#include <QPushButton>

namespace {
// A site database double: records statements and the transaction calls;
// refuses statements naming `refuse`; reports the connection unusable on the
// statement numbered `breakAt`; a read gives `orders`, or fails when `readFails`.
struct FakeSite {
    // Transaction calls share this list with the SQL, so one comparison shows both content and
    // order. Numbering starts at zero and BEGIN takes a place.
    QList<QPair<QString, QVariantList>> statements;
    QList<RemoteDatabase::Login> opens;
    QString refuse;
    // The list size is compared with this, so -1 can't match and means no break.
    int breakAt = -1;
    bool readFails = false;
    QList<QVariantMap> orders;
    QStringList verbs() const
    {
        // The text before the first space, so a statement starting with DELETE gives "DELETE"
        // whatever table follows.
        QStringList v;
        for (const auto &s : statements) v << s.first.section(QLatin1Char(' '), 0, 0);
        return v;
    }
};

class FakeRemote final : public RemoteDatabase {
public:
    // Keeps a reference, so the FakeSite must outlive the connection.
    explicit FakeRemote(FakeSite &site) : m_site(site) {}
    void open(const Login &login) override { m_site.opens.append(login); }
    void begin() override { m_site.statements.append({QStringLiteral("BEGIN"), {}}); }
    void commit() override { m_site.statements.append({QStringLiteral("COMMIT"), {}}); }
    void rollback() override { m_site.statements.append({QStringLiteral("ROLLBACK"), {}}); }
    void execute(const QString &sql, const QVariantList &params) override
    {
        // The size before appending is the number of the statement now arriving. With breakAt = 2,
        // BEGIN (0) and DELETE (1) are recorded and the first INSERT throws unrecorded. The
        // trigger is disarmed before the throw, so a connection opened afterwards works.
        if (m_site.statements.size() == m_site.breakAt) {
            m_site.breakAt = -1;
            throw RemoteDbError(QStringLiteral("closed"), true);
        }
        // Compares with whole parameters, not with the SQL text. Without the emptiness check, an
        // unset `refuse` would match any empty text parameter.
        if (!m_site.refuse.isEmpty() && params.contains(m_site.refuse)) throw RemoteDbError(QStringLiteral("refused"), false);
        m_site.statements.append({sql, params});
    }
    QList<QVariantMap> query(const QString &sql, const QVariantList &params) override
    {
        // Fails before anything is recorded. A read that goes on passes through execute(), so it
        // is numbered and can be refused or broken like a write.
        if (m_site.readFails) throw RemoteDbError(QStringLiteral("no table"), false);
        execute(sql, params);
        return m_site.orders;
    }

private:
    FakeSite &m_site;
};
} // namespace

class SiteDatabaseTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Every connection is a new object over the same `site`, which is how a test can count
        // openings and follow statements across a reconnect.
        SiteDatabase::setFactory([this] { return std::make_unique<FakeRemote>(site); });
        // Reads `online` at the moment of the check, so a test can switch it between clicks.
        SiteDatabase::setInternetCheck([this] { return online; });
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("42")}});
        // The password is stored sealed, and the login is expected to carry it opened. Its
        // semicolon is also the separator of connection strings.
        insert(QStringLiteral("A2_A2"), {{QStringLiteral("X1"), QStringLiteral("srv")}, {QStringLiteral("X2"), QStringLiteral("loja")},
                                         {QStringLiteral("X3"), SecretStore::seal(QStringLiteral("pw;x"))}, {QStringLiteral("X4"), QStringLiteral("base")}});
        // Two services hold exactly "SIM" and one holds "Sim". The middle one must be left out of
        // an upload.
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Formatação")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Limpeza")}, {QStringLiteral("A3"), QStringLiteral("Sim")}});
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Rede")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, which is destroyed after the test, so they must not
        // stay installed.
        SiteDatabase::setFactory({});
        SiteDatabase::setInternetCheck({});
        AppTest::TearDown();
    }
    FakeSite site;
    bool online = true;
};

TEST_F(SiteDatabaseTest, ServicesReplaceTheShopsRowsWithTheExactSimOnesInOneServerTransaction)
{
    servisite window;
    window.show();
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Site atualizado com sucesso."));
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(site.opens.size(), 1);
    EXPECT_EQ(site.opens.first().password, QStringLiteral("pw;x"));
    EXPECT_EQ(site.opens.first().server, QStringLiteral("srv"));
    EXPECT_EQ(site.opens.first().encryption, QStringLiteral("Encrypt=yes;TrustServerCertificate=no"));
    EXPECT_EQ(site.verbs(), (QStringList{"BEGIN", "DELETE", "INSERT", "INSERT", "COMMIT"}));
    // The DELETE is bound to site id 42, which limits it to this shop's rows. In the INSERTs,
    // parameter 1 is the service name.
    EXPECT_EQ(site.statements[1].second, QVariantList{QStringLiteral("42")});
    EXPECT_EQ(site.statements[2].second.value(1), QStringLiteral("Formatação"));
    EXPECT_EQ(site.statements[3].second.value(1), QStringLiteral("Rede"));
}

TEST_F(SiteDatabaseTest, OnlyANumericSiteIdAboveZeroReachesTheSiteAndNoInternetSendsNothing)
{
    servisite window;
    // The stored id is still the valid 42, so this refusal can only come from the Internet check.
    online = false;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Você não está conectado à Internet."));
    online = true;
    // An id must be digits only and above zero: "000" has only digits but is zero, and " 17" fails
    // on its space. Leading zeros are fine, as "017" shows at the end.
    for (const char *id : {"", "0", "000", "17 OR 1=1", " 17", "-3", "1,5"}) {
        db().execute(QStringLiteral("UPDATE c15_C15 SET ID=?"), {QString::fromUtf8(id)});
        servisite upload;
        dialogs->answer(Dialogs::Answer::Ok);
        upload.Command6->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não encontramos o site para atualização.")) << id;
        sitesite orders;  // the orders check makes the same check
        dialogs->answer(Dialogs::Answer::Ok);
        orders.Command6->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não encontramos o site para atualização.")) << id;
    }
    // Covers the offline click and every bad id: the refusal comes before a connection is even
    // opened.
    EXPECT_TRUE(site.opens.isEmpty());
    EXPECT_TRUE(SiteDatabase::validSiteId(QStringLiteral("017")));
}

TEST_F(SiteDatabaseTest, ARefusedStatementRollsBackAndABrokenConnectionIsOpenedAgainBothReported)
{
    // "Rede" is the second service sent, so the refusal strikes after the DELETE and one INSERT
    // have gone through, when only a rollback can restore the old rows.
    site.refuse = QStringLiteral("Rede");
    servisite window;
    window.show();
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação não realizada.")});
    EXPECT_EQ(site.verbs(), (QStringList{"BEGIN", "DELETE", "INSERT", "ROLLBACK"}));
    EXPECT_TRUE(window.isVisible());  // the window stays open for another try

    // breakAt counts from the start of this list, so it must be emptied for 2 to mean the first
    // INSERT. `opens` is kept, and the count of 3 below spans both clicks.
    site.statements.clear();
    site.refuse.clear();
    site.breakAt = 2;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_EQ(site.verbs(), (QStringList{"BEGIN", "DELETE", "ROLLBACK"}));  // nothing repeated
    EXPECT_EQ(site.opens.size(), 3);  // two actions, and the broken one opened again
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("Site atualizado com sucesso.")));
}

TEST_F(SiteDatabaseTest, TheConnectionIsEncryptedUnlessTheInstallationSaysOtherwiseAndBadValuesNeverConnect)
{
    struct Case {
        const char *encryption;  // nullptr: unset
        const char *unencrypted;
        const char *password;
        bool connects;
    };
    // Unset encryption falls back to the default, but an empty one is refused unless Unencrypted
    // is "true". A line break or tab in the password also stops the connection.
    const Case cases[] = {
        {nullptr, nullptr, "pw;x", true},   {"", nullptr, "pw;x", false},     {"", "true", "pw;x", true},
        {"Encryption=require", nullptr, "pw;x", true}, {nullptr, nullptr, "pw\nx", false}, {nullptr, nullptr, "pw\tx", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        // Clears what the previous case wrote, so that nullptr really means unset and not a
        // leftover value.
        Settings::remove(QStringLiteral("SiteDatabase"));
        if (c.encryption) Settings::setValue(QStringLiteral("SiteDatabase/Encryption"), QString::fromUtf8(c.encryption));
        if (c.unencrypted) Settings::setValue(QStringLiteral("SiteDatabase/Unencrypted"), QString::fromUtf8(c.unencrypted));
        db().execute(QStringLiteral("UPDATE A2_A2 SET X3=?"), {SecretStore::seal(QString::fromUtf8(c.password))});
        site.opens.clear();
        servisite window;
        dialogs->answer(Dialogs::Answer::Ok);
        window.Command6->click();
        // Zero openings proves that a bad value is caught before connecting, not reported by the
        // server.
        EXPECT_EQ(site.opens.size(), c.connects ? 1 : 0);
        EXPECT_EQ(dialogs->lastMessage(), c.connects ? QStringLiteral("Site atualizado com sucesso.") : QStringLiteral("Operação não realizada."));
    }
}

TEST_F(SiteDatabaseTest, OrdersAreReadWholeBeforeTheLocalCopyIsReplacedWithPlainAmounts)
{
    online = false;  // the orders check does not ask about the Internet
    insert(QStringLiteral("A6_a6"), {{QStringLiteral("ip"), QStringLiteral("velho")}});
    site.readFails = true;
    sitesite orders;
    orders.show();
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    // group_concat joins the whole table, so this shows both that the old row survived and that
    // nothing was added.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(ip) FROM A6_a6")).toString(), QStringLiteral("velho"));
    EXPECT_TRUE(orders.isVisible());

    site.readFails = false;
    site.orders = {{{QStringLiteral("ip"), QStringLiteral("9")}, {QStringLiteral("total"), QStringLiteral("1.234,56")},
                    {QStringLiteral("totalefrete"), QStringLiteral("150,5")}, {QStringLiteral("id"), QStringLiteral("42")}}};
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Verificação realizada com sucesso."));
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM A6_a6"));
    // One row means the old "velho" is gone. The site's `id` is kept locally as `cd`, and the
    // total loses its grouping dot.
    ASSERT_EQ(rs.count(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("ip")), QStringLiteral("9"));
    EXPECT_EQ(rs.text(QStringLiteral("total")), QStringLiteral("1234,56"));
    EXPECT_EQ(rs.text(QStringLiteral("totalefrete")), QStringLiteral("150,5"));
    EXPECT_EQ(rs.text(QStringLiteral("cd")), QStringLiteral("42"));
}

TEST(SiteAmounts, TheLocalCopyKeepsOneDecimalCommaAndNoGrouping)
{
    // With two different signs the last is the decimal one: "1,234.56" gives "1234,56". A repeated
    // sign is grouping: "1.234.567" gives "1234567". Outer spaces go, and empty stays empty.
    const QPair<const char *, const char *> cases[] = {
        {"1.234,56", "1234,56"}, {"1234.56", "1234,56"}, {"150,5", "150,5"}, {"1,234.56", "1234,56"},
        {"1.234.567", "1234567"}, {"12", "12"}, {"", ""}, {" 7,25 ", "7,25"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SiteDatabase::localAmount(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST(RemoteDatabaseConnectionString, ValuesAreQuotedOnlyWhenNeededAndTheEncryptionKeysCloseIt)
{
    // Unquoted, the semicolon would end the value and let the rest act as another uid key. Inside
    // braces a closing brace is doubled and an opening one is not. Inner spaces need no braces,
    // but a leading one does.
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("a;uid=sa")), QStringLiteral("{a;uid=sa}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("x}y")), QStringLiteral("{x}}y}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("{x")), QStringLiteral("{{x}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("a=b")), QStringLiteral("{a=b}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral(" pw")), QStringLiteral("{ pw}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("/tmp/site dir/site.db")), QStringLiteral("/tmp/site dir/site.db"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("SQL Server")), QStringLiteral("SQL Server"));

    RemoteDatabase::Login login;
    login.driver = QStringLiteral("FreeTDS");
    login.server = QStringLiteral("srv");
    login.user = QStringLiteral("loja");
    login.password = QStringLiteral("p;w");
    login.database = QStringLiteral("/tmp/site.db");
    // Holds complete key=value pairs, so it is appended as it stands. Braces would turn it into
    // one value.
    login.encryption = QStringLiteral("Encrypt=yes;TrustServerCertificate=no");
    EXPECT_EQ(RemoteDatabase::connectionString(login),
              QStringLiteral("driver=FreeTDS;server=srv;uid=loja;pwd={p;w};database=/tmp/site.db;Encrypt=yes;TrustServerCertificate=no"));
    login.encryption.clear();
    EXPECT_EQ(RemoteDatabase::connectionString(login), QStringLiteral("driver=FreeTDS;server=srv;uid=loja;pwd={p;w};database=/tmp/site.db"));
    // Each pass copies the good login and spoils one field, so a line break must be rejected in
    // every field by itself. The result then tests false instead of holding a string.
    for (QString RemoteDatabase::Login::*field : {&RemoteDatabase::Login::driver, &RemoteDatabase::Login::server,
                                                  &RemoteDatabase::Login::user, &RemoteDatabase::Login::password,
                                                  &RemoteDatabase::Login::database, &RemoteDatabase::Login::encryption}) {
        RemoteDatabase::Login bad = login;
        bad.*field += QStringLiteral("\nx");
        EXPECT_FALSE(RemoteDatabase::connectionString(bad));
    }
}
