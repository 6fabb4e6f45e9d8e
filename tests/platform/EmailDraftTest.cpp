#include "platform/EmailDraft.h"

#include "platform/Cp1252.h"
#include "platform/Locale.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>

class EmailDraftTest : public AppTest {};

TEST_F(EmailDraftTest, WritesTheUnsentMultipartDraftInCp1252WithCrLf)
{
    EmailDraft::Draft draft;
    draft.key = QStringLiteral("OS00042");
    draft.senderName = QStringLiteral("Loja Ômega");
    draft.senderAddress = QStringLiteral("loja@example.com");
    draft.recipients = QStringLiteral(";a@x.com;b@y.com");
    draft.subject = QStringLiteral("Orçamento");
    draft.body << QStringLiteral("<P>Preço") << QStringLiteral("</P>");
    const QString path = EmailDraft::write(draft);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path, QDir(folder()).filePath(QStringLiteral("E-mail/Documento nº OS00042.eml")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(QByteArray("Or\xe7""amento")));  // one byte per character
    EXPECT_FALSE(bytes.contains("\n\n"));
    const QStringList lines = Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 46);
    EXPECT_EQ(lines[0], QStringLiteral("From: =?iso-8859-1?Q?Loja Ômega?= <loja@example.com>"));
    EXPECT_EQ(lines[1], QStringLiteral("To: \";a@x.com;b@y.com\""));
    EXPECT_EQ(lines[2], QStringLiteral("Subject:Orçamento"));
    EXPECT_EQ(lines[3], QStringLiteral("Date: ") + Locale::longDate(QDate(2025, 3, 15)) + QLatin1Char(' ') +
                            Locale::shortTime(QTime(10, 30)));
    EXPECT_EQ(lines[6], QStringLiteral("          boundary=\"----=_NextPart_000_0008_01C02C02.AC122180\""));
    EXPECT_EQ(lines[9], QStringLiteral("X-Unsent: 1"));
    EXPECT_EQ(lines[11], QString());
    EXPECT_EQ(lines[14], QStringLiteral("------=_NextPart_000_0008_01C02C02.AC122180"));
    EXPECT_EQ(lines[19], QStringLiteral("Este documento só poderá ser visualizado com a opção de HTML ativada."));
    EXPECT_EQ(lines[24], QStringLiteral("Content-Transfer-Encoding: quote printable"));
    EXPECT_EQ(lines[40], QStringLiteral("<BODY bgColor=#FFFFFF TOPMARGIN=0 LEFTMARGIN=0 RIGHTMARGIN=0>"));
    EXPECT_EQ(lines[41], QStringLiteral("<P>Preço"));
    EXPECT_EQ(lines[42], QStringLiteral("</P>"));
    EXPECT_EQ(lines[43], QStringLiteral("</body></html>"));
    EXPECT_EQ(lines[44], QString());
    EXPECT_EQ(lines[45], QStringLiteral("------=_NextPart_000_0008_01C02C02.AC122180--"));
    EXPECT_EQ(lines.size(), 47);  // the last line ends with CR LF too
    EXPECT_EQ(lines[46], QString());

    // Writing again replaces the file.
    draft.body = QStringList{QStringLiteral("x")};
    EmailDraft::write(draft);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_FALSE(again.readAll().contains("Pre\xe7o"));
}

TEST_F(EmailDraftTest, KeysAndHeaderValuesCannotLeaveTheirPlace)
{
    EmailDraft::Draft draft;
    draft.key = QStringLiteral("../../x");
    draft.subject = QStringLiteral("linha\r\nBcc: outro@x.com");
    const QString path = EmailDraft::write(draft);
    EXPECT_EQ(QFileInfo(path).dir().absolutePath(), QDir(folder()).filePath(QStringLiteral("E-mail")));
    const QByteArray bytes = EmailDraft::bytes(draft);
    EXPECT_TRUE(bytes.contains("Subject:linha Bcc: outro@x.com\r\n"));
    EXPECT_EQ(EmailDraft::html(QStringLiteral("A&B <C> \"D\"")), QStringLiteral("A&amp;B &lt;C&gt; \"D\""));
    EXPECT_EQ(EmailDraft::number(441), QStringLiteral(" 441 "));
}

TEST_F(EmailDraftTest, HandsTheDraftToTheConfiguredMailClientOrTheDesktop)
{
    const QString path = QStringLiteral("/tmp/x.eml");
    EXPECT_TRUE(EmailDraft::handOver(path));
    Settings::setValue(QStringLiteral("Mail/Client"), QStringLiteral("thunderbird"));
    EXPECT_TRUE(EmailDraft::handOver(path));
    EXPECT_TRUE(EmailDraft::handOverToSecondClient(path));
    ASSERT_EQ(shell->calls.size(), 3);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("file"));
    EXPECT_EQ(shell->calls[0].target, path);
    EXPECT_EQ(shell->calls[1].what, QStringLiteral("program"));
    EXPECT_EQ(shell->calls[1].target, QStringLiteral("thunderbird"));
    EXPECT_EQ(shell->calls[1].arguments, QStringList{path});
    EXPECT_TRUE(shell->calls[1].minimized);
    EXPECT_EQ(shell->calls[2].target, QStringLiteral("thunderbird"));
}
