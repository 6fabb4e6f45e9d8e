// The direct upload against a real ODBC driver: the SQLite ODBC driver, with a
// SQLite file as the web shop's database, through the program's own ODBC
// connection (no factory). Only the Internet check is replaced.
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "webshop/SiteActionWindows.h"
#include "webshop/SiteDatabase.h"
#include "webshop/produtosite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <sqlite3.h>

namespace {
// The same name heads the section in odbcinst.ini and is stored in the SiteDatabase/Driver
// setting. The two must match for the driver to be found.
const QString kDriver = QStringLiteral("TolvaneSQLite3");

// Registers the driver in an odbcinst.ini of the test program's own, before the
// first ODBC call.
void registerDriver()
{
    // Static, because the folder is deleted when the object is destroyed and the ini file must
    // stay readable for as long as tests connect.
    static QTemporaryDir folder;
    static bool done = false;
    if (done) return;
    done = true;
    QFile ini(folder.filePath(QStringLiteral("odbcinst.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[" + kDriver.toUtf8() + "]\nDescription=SQLite3 ODBC Driver\nDriver=" TOLVANE_SQLITE_ODBC_DRIVER "\n");
    // The driver manager looks for odbcinst.ini in the folder named by ODBCSYSINI, so this leaves
    // the machine's own ODBC setup untouched.
    qputenv("ODBCSYSINI", QFile::encodeName(folder.path()));
}

// Gives 8 + 15 * 5 = 83 column definitions. The text starts with a comma because it is appended
// after the email column in CREATE TABLE.
QString showcaseColumns()
{
    QString columns;
    for (int i = 1; i <= 8; ++i) columns += QStringLiteral(", b%1").arg(i);
    for (int i = 1; i <= 15; ++i) columns += QStringLiteral(", nome%1, de%1 REAL, por%1 REAL, foto%1, compra%1").arg(i);
    return columns;
}
} // namespace

// Two databases take part: db() is the program's local one, and the file at sitePath plays the
// shop's remote server. The windows under test reach the second through ODBC, while the helpers
// here open it directly with SQLite, so results are checked independently of the code being
// tested.
class SiteDatabaseOdbcTest : public AppTest {
protected:
    // Runs once before the first test of the suite, early enough for the first ODBC connection.
    static void SetUpTestSuite() { registerDriver(); }
    void SetUp() override
    {
        // The base set-up comes first, since everything below uses the local database and the
        // settings.
        AppTest::SetUp();
        // A fatal failure here keeps the test body from running, so a missing driver is reported
        // as such and not as a series of failed uploads.
        ASSERT_TRUE(QFile::exists(QStringLiteral(TOLVANE_SQLITE_ODBC_DRIVER))) << "the SQLite ODBC driver (libsqliteodbc) is missing";
        SiteDatabase::setInternetCheck([] { return true; });
        Settings::setValue(QStringLiteral("SiteDatabase/Driver"), kDriver);
        // This is the site id. Each upload must touch only the rows that carry 17.
        insert(QStringLiteral("c15_C15"), {{QStringLiteral("ID"), QStringLiteral("17")}});
        // The password is stored sealed, as the program expects to find it. X4, the database name,
        // is filled in by newSite with an UPDATE, so this row has to exist before newSite is
        // called.
        insert(QStringLiteral("A2_A2"), {{QStringLiteral("X1"), QStringLiteral("srv")}, {QStringLiteral("X2"), QStringLiteral("loja")},
                                         {QStringLiteral("X3"), SecretStore::seal(QStringLiteral("senha"))}});
        // Only the exact flag SIM counts: FORMATAÇÃO is uploaded, while LIMPEZA with "Sim" and
        // REDE with "NÃO" are left out.
        for (const auto &[name, flag] : {std::pair{"FORMATAÇÃO", "SIM"}, {"LIMPEZA", "Sim"}, {"REDE", "NÃO"}})
            insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QString::fromUtf8(name)}, {QStringLiteral("A3"), QString::fromUtf8(flag)}});
        // The amount has a thousands dot and a decimal comma, and must arrive on the site as the
        // number 1234.5.
        insert(QStringLiteral("CORREIO_CORREIO"), {{QStringLiteral("UF"), QStringLiteral("SP")}, {QStringLiteral("PAC"), QStringLiteral("1.234,50")}});
        newSite(QStringLiteral("site"));
    }
    void TearDown() override
    {
        // An empty function takes the replacement away again, so that it does not leak into other
        // suites.
        SiteDatabase::setInternetCheck({});
        AppTest::TearDown();
    }
    // A fresh site database in its own folder, holding the rows of shops 17 and 18,
    // named in the settings as the database to connect to.
    void newSite(const QString &name)
    {
        QDir(folder()).mkdir(name);
        sitePath = folder() + QLatin1Char('/') + name + QStringLiteral("/site.db");
        db().execute(QStringLiteral("UPDATE A2_A2 SET X4 = ?"), {sitePath});
        // Columns without a type keep values as they are given, while REAL columns turn them into
        // floating point. That is why prices read back later as 1000.0 or 0.0.
        siteSql(QStringLiteral(
                    "CREATE TABLE vitrine (id INTEGER, nome, fone, rua, bairro, cidade, uf, cep, email%1);"
                    "CREATE TABLE servi (ID INTEGER, SERVI);"
                    "CREATE TABLE frete (ID INTEGER, REGIAO, VALOR REAL);"
                    "CREATE TABLE revenda (ID INTEGER, nome, senha);"
                    "CREATE TABLE pedido (ID INTEGER, IP, produto, por, CODIGO, DATA, NOME, CPF, Endereco, numero, bairro, cidade, "
                    "  estado, cep, email, tel1, tel2, TOTAL, frete, totalefrete, QT, PG);"
                    "CREATE TABLE produtos (ID INTEGER, GRUPO, SUB, PRODUTO, DE REAL, POR REAL, FRASE1, FRASE2, EMAIL, FOTO, FOTO1, "
                    "  FOTO2, FOTO3, PROMO, CODIGO, reve REAL, peso REAL);"
                    "CREATE TABLE detalhes (ID INTEGER, deta, codigo);"
                    "CREATE TABLE prazo (ID INTEGER, deta, codigo);"
                    "CREATE TABLE grupo (ID INTEGER, grupo, subgrupo);")
                    .arg(showcaseColumns()));
        // Both shops get rows of the same shape, so a statement that forgets the site id shows up
        // as a change in shop 18. Their orders differ in the IP, 917 and 918.
        for (const char *shop : {"17", "18"})
            siteSql(QStringLiteral("INSERT INTO vitrine (id, nome) VALUES (%1, 'LOJA %1');"
                                   "INSERT INTO servi VALUES (%1, 'ANTIGO %1'); INSERT INTO servi VALUES (%1, 'VELHO %1');"
                                   "INSERT INTO frete VALUES (%1, 'RJ', 1);"
                                   "INSERT INTO produtos (ID, CODIGO) VALUES (%1, 'X');"
                                   "INSERT INTO pedido (ID, IP, NOME, TOTAL, totalefrete) VALUES (%1, '9%1', 'ANA', '1.234,56', '1.244,56');")
                        .arg(QLatin1String(shop)));
    }
    void siteSql(const QString &sql)
    {
        sqlite3 *site = nullptr;
        // The ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(sitePath).constData(), &site), SQLITE_OK);
        char *error = nullptr;
        // Runs all the statements in the text, one after another. EXPECT is used instead of ASSERT
        // so that the message is freed and the file closed after a failure too.
        EXPECT_EQ(sqlite3_exec(site, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(site);
    }
    // The rows of a query on the site file, columns joined by "|".
    QStringList siteRows(const QString &sql)
    {
        QStringList rows;
        sqlite3 *site = nullptr;
        // Opened read-only, so looking at the results can neither create nor change the file.
        sqlite3_open_v2(QFile::encodeName(sitePath).constData(), &site, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *stmt = nullptr;
        // A query that cannot be prepared yields an empty list, which then fails the comparison in
        // the test.
        if (sqlite3_prepare_v2(site, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList cells;
                // A NULL column becomes an empty text, so NULL and '' look the same in the joined
                // row.
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    cells << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
                rows << cells.join(QLatin1Char('|'));
            }
        // The statement must be finalized before the close, because SQLite refuses to close a
        // connection that still has one open.
        sqlite3_finalize(stmt);
        sqlite3_close(site);
        return rows;
    }
    // Hashes the whole file, so equal digests before and after an action mean that it wrote
    // nothing at all, not merely that certain tables look the same.
    QByteArray siteDigest()
    {
        QFile f(sitePath);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    QString sitePath;
};

// Runs the service, freight and order windows through one table of cases, covering success, a
// server error midway, unusable site ids and a failed connection. Each case names the single
// message expected and whether the window closes itself, which it does only on success.
TEST_F(SiteDatabaseOdbcTest, EachActionRunsAsOneServerTransactionUnderAValidSiteId)
{
    // In each pass prepare runs after the site has been rebuilt and before the window is created,
    // and check runs after the click.
    struct Case {
        const char *name;
        std::function<void()> prepare;
        std::function<QDialog *()> window;
        QString message;
        bool closes;
        std::function<void()> check;
    };
    // Shared by the lambdas through capture by reference: prepare stores the digest and check of
    // the same case compares with it.
    QByteArray before;
    const Case cases[] = {
        {"services", [] {}, [] { return new servisite; }, QStringLiteral("Site atualizado com sucesso."), true,
         [&] {
             // Ordered by rowid, the old rows of shop 18 come first, and the new row of shop 17
             // follows because its two old ones were deleted and one was inserted.
             EXPECT_EQ(siteRows(QStringLiteral("SELECT ID, SERVI FROM servi ORDER BY rowid")),
                       (QStringList{"18|ANTIGO 18", "18|VELHO 18", "17|FORMATAÇÃO"}));
         }},
        {"services refused",
         [&] { siteSql(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON servi WHEN NEW.SERVI = 'FORMATAÇÃO' "
                                      "BEGIN SELECT RAISE(ABORT, 'recusado'); END;")); },
         [] { return new servisite; }, QStringLiteral("Operação não realizada."), false,
         [&] {
             // The trigger refuses the insert. Both old rows are still there, so no deletion is
             // left behind without its replacement.
             EXPECT_EQ(siteRows(QStringLiteral("SELECT SERVI FROM servi WHERE ID = 17 ORDER BY rowid")),
                       (QStringList{"ANTIGO 17", "VELHO 17"}));
         }},
        {"freight", [] {}, [] { return new fretesite; }, QStringLiteral("Site atualizado com sucesso."), true,
         [&] {
             // The old RJ row of shop 17 is gone and SP has taken its place, while shop 18 keeps
             // its RJ row.
             EXPECT_EQ(siteRows(QStringLiteral("SELECT REGIAO, VALOR FROM frete WHERE ID = 17")), QStringList{"SP|1234.5"});
             EXPECT_EQ(siteRows(QStringLiteral("SELECT REGIAO FROM frete WHERE ID = 18")), QStringList{"RJ"});
         }},
        {"orders", [&] { insert(QStringLiteral("A6_a6"), {{QStringLiteral("ip"), QStringLiteral("velho")}}); },
         [] { return new sitesite; }, QStringLiteral("Verificação realizada com sucesso."), true,
         [&] {
             // Orders travel the other way, from the site into the local A6_a6. The old local row
             // is replaced, only the order of shop 17 is fetched, and 1.234,56 is stored without
             // its thousands dot as 1234,56.
             RecordSet rs = db().query(QStringLiteral("SELECT * FROM A6_a6"));
             ASSERT_EQ(rs.count(), 1);
             EXPECT_EQ(rs.text(QStringLiteral("ip")), QStringLiteral("917"));
             EXPECT_EQ(rs.text(QStringLiteral("total")), QStringLiteral("1234,56"));
             EXPECT_EQ(rs.text(QStringLiteral("totalefrete")), QStringLiteral("1244,56"));
         }},
        {"orders table gone",
         [&] {
             // With pedido renamed the orders cannot be read. The local copy must survive that, so
             // it may not be emptied unless the fetch succeeds. group_concat would also reveal any
             // extra row.
             insert(QStringLiteral("A6_a6"), {{QStringLiteral("ip"), QStringLiteral("velho")}});
             siteSql(QStringLiteral("ALTER TABLE pedido RENAME TO pedido_antigo;"));
         },
         [] { return new sitesite; }, QStringLiteral("Operação não realizada."), false,
         [&] { EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(ip) FROM A6_a6")).toString(), QStringLiteral("velho")); }},
        {"site id empty", [&] { db().execute(QStringLiteral("UPDATE c15_C15 SET ID = ''")); before = siteDigest(); },
         [] { return new servisite; }, QStringLiteral("Não encontramos o site para atualização."), false,
         [&] { EXPECT_EQ(siteDigest(), before); }},
        {"site id zero", [&] { db().execute(QStringLiteral("UPDATE c15_C15 SET ID = '0'")); before = siteDigest(); },
         [] { return new sitesite; }, QStringLiteral("Não encontramos o site para atualização."), false,
         [&] { EXPECT_EQ(siteDigest(), before); }},
        {"site id with SQL", [&] { db().execute(QStringLiteral("UPDATE c15_C15 SET ID = '17 OR 1=1'")); before = siteDigest(); },
         [] { return new fretesite; }, QStringLiteral("Não encontramos o site para atualização."), false,
         [&] { EXPECT_EQ(siteDigest(), before); }},
        {"missing folder",
         [&] {
             // SQLite creates a missing file but not missing folders, so this path makes the
             // connection itself fail.
             db().execute(QStringLiteral("UPDATE A2_A2 SET X4 = ?"), {folder() + QStringLiteral("/nao/existe/site.db")});
             before = siteDigest();
         },
         [] { return new servisite; }, QStringLiteral("Não foi possível conectar ao banco de dados do site."), false,
         [&] {
             EXPECT_EQ(siteDigest(), before);
             // The failed attempt must not have created the folder either.
             EXPECT_FALSE(QDir(folder() + QStringLiteral("/nao")).exists());
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Adds the case name to any failure reported inside this pass.
        SCOPED_TRACE(c.name);
        // A fresh site file, site id and local order copy for each case.
        newSite(QStringLiteral("site%1").arg(++n));
        // Earlier cases change the site id and the local orders, so both are put back. newSite has
        // already restored X4, which the last case overwrites.
        db().execute(QStringLiteral("UPDATE c15_C15 SET ID = '17'"));
        db().execute(QStringLiteral("DELETE FROM A6_a6"));
        c.prepare();
        // Owns the window for this pass, so it is destroyed before the next case begins.
        std::unique_ptr<QDialog> window(c.window());
        // The window must be visible first, otherwise the check on whether it closed would prove
        // nothing.
        window->show();
        dialogs->answer(Dialogs::Answer::Ok);
        window->findChild<QPushButton *>(QStringLiteral("Command6"))->click();
        // Compares the whole list, so a second message would fail the case as well. The list is
        // cleared at the end of the pass for that reason.
        EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        EXPECT_EQ(window->isVisible(), !c.closes);
        c.check();
        dialogs->clear();
    }
}

TEST_F(SiteDatabaseOdbcTest, TheProductUploadSkipsEmptyShowcaseSlotsAndEmptiesTheRest)
{
    // Both products are published at 1.000,00, which the site must hold as 1000.0.
    for (const char *code : {"000001", "000003"})
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QLatin1String(code)}, {QStringLiteral("E5"), QStringLiteral("PRODUTO ") + QLatin1String(code)},
                                             {QStringLiteral("S1"), QStringLiteral("SIM")}, {QStringLiteral("E18"), QStringLiteral("1.000,00")}});
    // The empty V2 between two used slots is the point of this test: it is passed over, and 000003
    // moves up to the site's second position.
    insert(QStringLiteral("G5C_G5"), {{QStringLiteral("V1"), QStringLiteral("000001")}, {QStringLiteral("V2"), QString()},
                                      {QStringLiteral("V3"), QStringLiteral("000003")}, {QStringLiteral("B1"), QStringLiteral("Promoção")}});
    {
        produtosite window;
        // fill collects the data for Command6_Click to upload, so it has to succeed first.
        ASSERT_TRUE(window.fill());
        dialogs->answer(Dialogs::Answer::Yes);  // "Esta conectado a internet?"
        dialogs->answer(Dialogs::Answer::Ok);
        dialogs->answer(Dialogs::Answer::No);   // "Abrir o site para verificação?"
        window.Command6_Click();
        // Index 0 is the question about the connection, so the result is the second message.
        EXPECT_EQ(dialogs->messages().value(1), QStringLiteral("Site atualizado com sucesso."));
    }
    // The row starts with four single columns, followed by five for each of the slots 3 to 15,
    // which makes 4 + 13 * 5 = 69.
    QString slots = QStringLiteral("SELECT nome1, nome2, por1, b1");
    for (int i = 3; i <= 15; ++i) slots += QStringLiteral(", nome%1, de%1, por%1, foto%1, compra%1").arg(i);
    const QStringList row = siteRows(slots + QStringLiteral(" FROM vitrine WHERE id = 17")).value(0).split(QLatin1Char('|'));
    ASSERT_EQ(row.size(), 4 + 13 * 5);
    EXPECT_EQ(row.mid(0, 4), (QStringList{"PRODUTO 000001", "PRODUTO 000003", "1000.0", "Promoção"}));
    // Slot i + 3 begins at column 4 + i * 5: slot 3 at 4 and slot 15 at 64. Unused slots get
    // placeholder values, so nothing from an earlier upload stays on show.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(row.mid(4 + i * 5, 5), (QStringList{"Sem produto", "0.0", "0.0", "sf1.jpg", "0"})) << i + 3;
    EXPECT_EQ(siteRows(QStringLiteral("SELECT CODIGO FROM produtos WHERE ID = 17 ORDER BY CODIGO")), (QStringList{"000001", "000003"}));
    // Shop 18 shares the tables and must come through the upload unchanged.
    EXPECT_EQ(siteRows(QStringLiteral("SELECT nome FROM vitrine WHERE id = 18")), QStringList{"LOJA 18"});
    EXPECT_EQ(siteRows(QStringLiteral("SELECT CODIGO FROM produtos WHERE ID = 18")), QStringList{"X"});

    // Unlike an empty slot, a code with no matching product stops the whole operation: fill
    // returns false and the message names the code.
    db().execute(QStringLiteral("UPDATE G5C_G5 SET V2 = '999999'"));
    produtosite again;
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(again.fill());
    // Only the beginning is compared, since the message goes on after the line break.
    EXPECT_TRUE(dialogs->lastMessage().startsWith(
        QStringLiteral("Operação cancelada. Produto cadastrado na vitrine e não encontrado no cadastro. 999999\n")));
}
