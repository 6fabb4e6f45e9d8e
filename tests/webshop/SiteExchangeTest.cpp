/*
 * Checks how shop data travels to and from the web site: which program or page a job starts in
 * each transfer mode, what the hub window writes into site.MDB, and when the user hears of a
 * failure. The fixture configures the transfer programs, and the tests read the resulting starts
 * from shell->calls. The mode comes from A2_A2 or from the window's mode box, and the web address
 * from A2_A2.
 */
#include "platform/Settings.h"
#include "support/Fixture.h"
#include "webshop/SiteExchange.h"
#include "webshop/sitedados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SiteExchange::Job;

class SiteExchangeTest : public AppTest {
protected:
    // Each setting gets a different program name, so a recorded target tells which setting was
    // read.
    void SetUp() override
    {
        AppTest::SetUp();
        Settings::setValue(QStringLiteral("Programs/SiteTransfer"), QStringLiteral("plivex"));
        Settings::setValue(QStringLiteral("Programs/PhotoTransfer"), QStringLiteral("plivex1"));
        Settings::setValue(QStringLiteral("Programs/SalesFetch"), QStringLiteral("plivex3"));
        Settings::setValue(QStringLiteral("Programs/RequestsFetch"), QStringLiteral("plivex4"));
        Settings::setValue(QStringLiteral("Programs/FtpClient"), QStringLiteral("wsftp"));
    }
    // Removes the newest call as it reads it, giving for example "program plivex". A caller can
    // then check that the list is empty to prove there was no second start.
    QString lastCall()
    {
        if (shell->calls.isEmpty()) return QStringLiteral("<none>");
        const ShellCall c = shell->calls.takeLast();
        return c.what + QLatin1Char(' ') + c.target;
    }
};

TEST_F(SiteExchangeTest, EachJobAndModeStartsItsProgramOrOpensItsPage)
{
    struct Case { Job job; const char *mode; const char *expected; };
    // Modes are matched exactly, so "auto" starts nothing for the site upload. Photos differ: "WS"
    // and the empty mode both start the photo program, and FTP alone opens the page. In FTP mode
    // the downloads point at a file of their own, while both uploads share one page.
    const Case cases[] = {
        {Job::UploadSite, "AUTO", "program plivex"},
        {Job::UploadSite, "FTP", "url http://loja.com.br/envio/"},
        {Job::UploadSite, "WS", "program wsftp"},
        {Job::UploadSite, "auto", "<none>"},
        {Job::UploadSite, "", "<none>"},
        {Job::UploadPhotos, "WS", "program plivex1"},
        {Job::UploadPhotos, "", "program plivex1"},
        {Job::UploadPhotos, "FTP", "url http://loja.com.br/envio/"},
        {Job::DownloadSales, "AUTO", "program plivex3"},
        {Job::DownloadSales, "FTP", "url http://loja.com.br/dados/compra.mdb"},
        {Job::DownloadRequests, "AUTO", "program plivex4"},
        {Job::DownloadRequests, "FTP", "url http://loja.com.br/dados/osx.mdb"},
    };
    for (const Case &c : cases) {
        SiteExchange::transfer(c.job, QString::fromUtf8(c.mode), QStringLiteral("loja.com.br"));
        EXPECT_EQ(lastCall(), QString::fromUtf8(c.expected)) << int(c.job) << c.mode;
        EXPECT_TRUE(shell->calls.isEmpty());
    }
}

TEST_F(SiteExchangeTest, HubPublishesEachTableAndLeavesTheOthersInPlace)
{
    // The tilde also ends the \x7F escape, because it is not a hex digit. A digit or a letter from
    // a to f in its place would be read as part of the escape.
    insert(QStringLiteral("c15_C15"), {{QStringLiteral("nome"), QStringLiteral("\x01\x7F~cifrado")},
                                       {QStringLiteral("fone"), QStringLiteral("#@!")}, {QStringLiteral("comp"), QStringLiteral("loja.com.br")},
                                       {QStringLiteral("C1"), QStringLiteral("Banco X")}, {QStringLiteral("f7"), QStringLiteral("GRÁTIS")},
                                       {QStringLiteral("f6"), QStringLiteral("pag@loja")}, {QStringLiteral("vr"), QStringLiteral("450,00")}});
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A2"), QStringLiteral("www.loja.com.br")}, {QStringLiteral("A8"), QStringLiteral("AUTO")}});
    // Lower case "sim" counts as published here, unlike in the direct upload to the site database,
    // which takes only the exact "SIM".
    insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Formatação")}, {QStringLiteral("A3"), QStringLiteral("sim")}});
    insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("A1"), QStringLiteral("Limpeza")}, {QStringLiteral("A3"), QStringLiteral("NÃO")}});
    insert(QStringLiteral("CORREIO_CORREIO"), {{QStringLiteral("UF"), QStringLiteral("SP")}, {QStringLiteral("PAC"), QStringLiteral("12,5")}});
    {
        // The software row must be overwritten, while the produtos row belongs to a table this
        // test does not publish and must survive. The inner scope releases this handle before the
        // hub is used.
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        site->insert(QStringLiteral("software"), {{QStringLiteral("a2"), QStringLiteral("0")}});
        site->insert(QStringLiteral("produtos"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}});
    }
    sitedados hub;
    EXPECT_EQ(hub.sstt->text(), QStringLiteral("www.loja.com.br"));
    EXPECT_EQ(hub.Combo1->currentText(), QStringLiteral("AUTO"));
    // The hub is never shown, so isVisible() would be false for any child. isVisibleTo() tells
    // whether the button itself is hidden, as it must be in AUTO mode.
    EXPECT_FALSE(hub.Command3->isVisibleTo(&hub));
    // Pressed twice on purpose: if a run added rows instead of replacing them, the single site row
    // and the single service name checked below would double.
    hub.Command5->click();
    hub.Command5->click();
    hub.Command1->click();
    hub.Command6->click();
    ASSERT_EQ(shell->calls.size(), 4);
    EXPECT_EQ(shell->calls.first().target, QStringLiteral("plivex"));

    auto site = Db::openExchange(QStringLiteral("site.MDB"));
    // Columns change names on the way: nome becomes a1, f7 becomes FRETE, f6 becomes pag, and vr
    // goes to a2 of the software table.
    RecordSet s = site->query(QStringLiteral("SELECT * FROM site"));
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(s.text(QStringLiteral("a1")), QStringLiteral("\x01\x7F~cifrado"));  // stored text, byte for byte
    EXPECT_EQ(s.text(QStringLiteral("C1")), QStringLiteral("Banco X"));
    EXPECT_EQ(s.text(QStringLiteral("FRETE")), QStringLiteral("GRÁTIS"));
    EXPECT_EQ(s.text(QStringLiteral("pag")), QStringLiteral("pag@loja"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT a2 FROM software")).toString(), QStringLiteral("450,00"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT group_concat(a1) FROM servi")).toString(), QStringLiteral("Formatação"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT PAC FROM correio")).toString(), QStringLiteral("12,5"));
    EXPECT_EQ(site->scalar(QStringLiteral("SELECT count(*) FROM produtos")).toInt(), 1);
}

TEST_F(SiteExchangeTest, ModeBoxSavesAnyTypedTextButNeverAnEmptyOne)
{
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), QStringLiteral("FTP")}});
    sitedados hub;
    hub.Combo1->setCurrentText(QStringLiteral("auto"));
    // Called directly because the window is not shown and gets no focus events. The text is saved
    // as typed, even though "auto" matches no transfer mode.
    hub.Combo1_LostFocus();
    EXPECT_EQ(SiteExchange::transferMode(db()), QStringLiteral("auto"));
    hub.Command1->click();  // lower case: no transfer
    EXPECT_TRUE(shell->calls.isEmpty());
    hub.Combo1->setCurrentText(QString());
    hub.Combo1_LostFocus();
    EXPECT_EQ(SiteExchange::transferMode(db()), QStringLiteral("auto"));
}

TEST_F(SiteExchangeTest, PhotoPageAsksOnlyInFtpMode)
{
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A2"), QStringLiteral("loja.com.br")}, {QStringLiteral("A8"), QStringLiteral("AUTO")}});
    sitedados hub;
    // Calls the handler, not the button, which is hidden in AUTO mode. No answer is queued, since
    // neither a question nor a page is expected.
    hub.Command3_Click();
    EXPECT_TRUE(shell->calls.isEmpty());
    hub.Combo1->setCurrentText(QStringLiteral("FTP"));
    // Changing the box is enough for the handler to see FTP; no loss of focus is needed first.
    // Answering No must open nothing.
    dialogs->answer(Dialogs::Answer::No);
    hub.Command3_Click();
    EXPECT_TRUE(shell->calls.isEmpty());
    dialogs->answer(Dialogs::Answer::Yes);
    hub.Command3_Click();
    EXPECT_EQ(lastCall(), QStringLiteral("url http://loja.com.br/ft/pro.asp"));
}

TEST(SiteNumber, MoneyAndWeightTextsBecomeSiteNumbers)
{
    // Dots are grouping and go, and the comma becomes the decimal point, with the number of
    // decimals kept: "1,500" is one and a half, not fifteen hundred. This is the opposite
    // direction to localAmount(), which writes a decimal comma.
    EXPECT_EQ(SiteExchange::siteNumber(QStringLiteral("1.234,50")), QStringLiteral("1234.50"));
    EXPECT_EQ(SiteExchange::siteNumber(QStringLiteral("1,500")), QStringLiteral("1.500"));
    EXPECT_EQ(SiteExchange::siteNumber(QStringLiteral("0,00")), QStringLiteral("0.00"));
}

#include "webshop/siteosx.h"

TEST_F(SiteExchangeTest, ATransferThatCannotBeginIsReportedAndAnUnsetProgramStaysSilent)
{
    // The row has no A2, so the window finds no web address. AUTO does not need one, but the FTP
    // step below does.
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), QStringLiteral("AUTO")}});
    siteosx window;
    ASSERT_EQ(window.Combo1->currentText(), QStringLiteral("AUTO"));
    shell->succeed = false;  // the transfer program fails to start
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));

    shell->succeed = true;
    // Drops anything left by the failed start, so the empty list below speaks for the FTP click
    // alone.
    shell->calls.clear();
    window.Combo1->setCurrentText(QStringLiteral("FTP"));
    ASSERT_TRUE(window.site->text().isEmpty());  // no company web address
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_TRUE(shell->calls.isEmpty());

    Settings::remove(QStringLiteral("Programs/RequestsFetch"));
    window.Combo1->setCurrentText(QStringLiteral("AUTO"));
    window.Command6->click();  // nothing installed: nothing started, nothing said
    EXPECT_TRUE(shell->calls.isEmpty());
    // The two messages are those of the failed start and the missing address. A third would mean
    // that the unset program was reported.
    EXPECT_EQ(dialogs->messages().size(), 2);
}
