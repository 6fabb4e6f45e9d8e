#include "platform/SecretStore.h"
#include "support/Fixture.h"
#include "webshop/SiteActionWindows.h"
#include "webshop/SiteDatabase.h"

#include <QPushButton>

namespace {
// A site database double: records statements; refuses those naming `refuse`;
// reports the connection unusable on the statement numbered `breakAt`.
struct FakeSite {
    QList<QPair<QString, QVariantList>> statements;
    QList<RemoteDatabase::Login> opens;
    QString refuse;
    int breakAt = -1;
    QList<QVariantMap> orders;
};

class FakeRemote final : public RemoteDatabase {
public:
    explicit FakeRemote(FakeSite &site) : m_site(site) {}
    void open(const Login &login) override { m_site.opens.append(login); }
    void execute(const QString &sql, const QVariantList &params) override
    {
        if (m_site.statements.size() == m_site.breakAt) {
            m_site.breakAt = -1;
            throw RemoteDbError(QStringLiteral("closed"), true);
        }
        if (!m_site.refuse.isEmpty() && params.contains(m_site.refuse)) throw RemoteDbError(QStringLiteral("refused"), false);
        m_site.statements.append({sql, params});
    }
    QList<QVariantMap> query(const QString &sql, const QVariantList &params) override
    {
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
        SiteDatabase::setFactory([this] { return std::make_unique<FakeRemote>(site); });
        SiteDatabase::setInternetCheck([this] { return online; });
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("42")}});
        insert(QStringLiteral("A2_A2"), {{QStringLiteral("X1"), QStringLiteral("srv")}, {QStringLiteral("X2"), QStringLiteral("loja")},
                                         {QStringLiteral("X3"), SecretStore::seal(QStringLiteral("pw;x"))}, {QStringLiteral("X4"), QStringLiteral("base")}});
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Formatação")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Limpeza")}, {QStringLiteral("A3"), QStringLiteral("Sim")}});
        insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Rede")}, {QStringLiteral("A3"), QStringLiteral("SIM")}});
    }
    void TearDown() override
    {
        SiteDatabase::setFactory({});
        SiteDatabase::setInternetCheck({});
        AppTest::TearDown();
    }
    FakeSite site;
    bool online = true;
};

TEST_F(SiteDatabaseTest, ServicesReplaceTheShopsRowsWithTheExactSimOnes)
{
    servisite window;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Site atualizado com sucesso."));
    ASSERT_EQ(site.opens.size(), 1);
    EXPECT_EQ(site.opens.first().password, QStringLiteral("pw;x"));
    EXPECT_EQ(site.opens.first().server, QStringLiteral("srv"));
    ASSERT_EQ(site.statements.size(), 3);
    EXPECT_TRUE(site.statements[0].first.startsWith(QStringLiteral("DELETE FROM servi")));
    EXPECT_EQ(site.statements[0].second, QVariantList{QStringLiteral("42")});
    EXPECT_EQ(site.statements[1].second.value(1), QStringLiteral("Formatação"));
    EXPECT_EQ(site.statements[2].second.value(1), QStringLiteral("Rede"));
}

TEST_F(SiteDatabaseTest, SiteIdZeroOrNoInternetSendsNothing)
{
    servisite window;
    online = false;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Você não está conectado à Internet."));
    db().execute(QStringLiteral("UPDATE c15_C15 SET ID='0'"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não encontramos o site para atualização."));
    EXPECT_TRUE(site.opens.isEmpty());
}

TEST_F(SiteDatabaseTest, RefusedStatementIsSkippedButABrokenConnectionReopensAndEndsSilently)
{
    site.refuse = QStringLiteral("Formatação");
    servisite window;
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(site.statements.size(), 2);  // delete and "Rede"

    site.statements.clear();
    site.refuse.clear();
    site.breakAt = 1;
    servisite again;
    again.Command6->click();  // no message
    EXPECT_EQ(site.statements.size(), 1);
    EXPECT_EQ(site.opens.size(), 3);
}

TEST_F(SiteDatabaseTest, FreightSendsPacAsANumberAndOrdersAreCopiedWithoutChecks)
{
    insert(QStringLiteral("CORREIO_CORREIO"), {{QStringLiteral("UF"), QStringLiteral("SP")}, {QStringLiteral("PAC"), QStringLiteral("1.234,50")}});
    fretesite freight;
    dialogs->answer(Dialogs::Answer::Ok);
    freight.Command6->click();
    ASSERT_EQ(site.statements.size(), 2);
    EXPECT_DOUBLE_EQ(site.statements[1].second.value(2).toDouble(), 1234.5);

    db().execute(QStringLiteral("UPDATE c15_C15 SET ID='0'"));
    online = false;
    insert(QStringLiteral("A6_a6"), {{QStringLiteral("ip"), QStringLiteral("velho")}});
    site.orders = {{{QStringLiteral("ip"), QStringLiteral("9")}, {QStringLiteral("total"), QStringLiteral("1.234,56")},
                    {QStringLiteral("totalefrete"), QStringLiteral("150,5")}, {QStringLiteral("id"), QStringLiteral("0")}}};
    sitesite orders;
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Verificação realizada com sucesso."));
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM A6_a6"));
    ASSERT_EQ(rs.count(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("total")), QStringLiteral("1,234,56"));
    EXPECT_EQ(rs.text(QStringLiteral("totalefrete")), QStringLiteral("150,5"));
    EXPECT_EQ(site.statements.last().second, QVariantList{QStringLiteral("0")});
}

TEST(RemoteDatabaseQuoting, ConnectionStringValuesCannotAddKeys)
{
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("a;uid=sa")), QStringLiteral("{a;uid=sa}"));
    EXPECT_EQ(RemoteDatabase::quoted(QStringLiteral("x}y")), QStringLiteral("{x}}y}"));
}
