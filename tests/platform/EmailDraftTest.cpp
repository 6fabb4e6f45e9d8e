/*
 * Checks how a mail draft is built, written to disk and handed to a mail program. The first test
 * compares the written file line by line at fixed positions and then parses the same file with the
 * MIME reader, so both the exact bytes and their meaning are pinned. The tests after it feed
 * hostile keys, subjects, names and addresses to the same builder. The last one looks at the calls
 * recorded by the fixture's shell. The fixture also supplies the folder the drafts go into.
 */
#include "platform/EmailDraft.h"

#include "EmailDraftTestMime.h"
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
    // Opened without the Text flag, so CR LF pairs reach the checks below unchanged.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The literal is split after \xe7 because the next letter, "a", is a hex digit and would be
    // read as part of the escape.
    EXPECT_TRUE(bytes.contains(QByteArray("Or\xe7""amento")));  // one byte per character
    EXPECT_FALSE(bytes.contains("\n\n"));
    // Splitting only at CR LF means a bare line feed would stay inside an entry and shift every
    // later index.
    const QStringList lines = Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    // Fatal, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_GE(lines.size(), 46);
    // In the Q encoding a space becomes "_" and "Ô" becomes =D4, its iso-8859-1 byte.
    EXPECT_EQ(lines[0], QStringLiteral("From: =?iso-8859-1?Q?Loja_=D4mega?= <loja@example.com>"));
    // The leading ";" is dropped and the whole list goes inside one pair of quotes.
    EXPECT_EQ(lines[1], QStringLiteral("To: \";a@x.com;b@y.com\""));
    EXPECT_EQ(lines[2], QStringLiteral("Subject:Orçamento"));
    // The expected moment is fixed, so this holds only while the draft takes its time from a clock
    // held at 15 March 2025, 10:30.
    EXPECT_EQ(lines[3], QStringLiteral("Date: ") + Locale::longDate(QDate(2025, 3, 15)) + QLatin1Char(' ') +
                            Locale::shortTime(QTime(10, 30)));
    EXPECT_EQ(lines[6], QStringLiteral("          boundary=\"----=_NextPart_000_0008_01C02C02.AC122180\""));
    EXPECT_EQ(lines[9], QStringLiteral("X-Unsent: 1"));
    EXPECT_EQ(lines[11], QString());
    // A delimiter line is "--" followed by the declared boundary; the closing one at index 45 has
    // a further "--" at its end.
    EXPECT_EQ(lines[14], QStringLiteral("------=_NextPart_000_0008_01C02C02.AC122180"));
    EXPECT_EQ(lines[19], QStringLiteral("Este documento só poderá ser visualizado com a opção de HTML ativada."));
    EXPECT_EQ(lines[17], QStringLiteral("Content-Transfer-Encoding: quoted-printable"));
    EXPECT_EQ(lines[22], QStringLiteral("Content-Type: text/html;"));
    EXPECT_EQ(lines[23], QStringLiteral("          charset=\"iso-8859-1\""));
    EXPECT_EQ(lines[24], QStringLiteral("Content-Transfer-Encoding: 8bit"));
    EXPECT_EQ(lines[28], QStringLiteral("<META Content=\"text/html; charset=iso-8859-1\" = http-equiv=Content-Type>"));
    EXPECT_EQ(lines[40], QStringLiteral("<BODY bgColor=#FFFFFF TOPMARGIN=0 LEFTMARGIN=0 RIGHTMARGIN=0>"));
    // Each entry of the body list takes one line, so two entries fill indexes 41 and 42 and the
    // closing tags follow at 43.
    EXPECT_EQ(lines[41], QStringLiteral("<P>Preço"));
    EXPECT_EQ(lines[42], QStringLiteral("</P>"));
    EXPECT_EQ(lines[43], QStringLiteral("</body></html>"));
    EXPECT_EQ(lines[44], QString());
    EXPECT_EQ(lines[45], QStringLiteral("------=_NextPart_000_0008_01C02C02.AC122180--"));
    EXPECT_EQ(lines.size(), 47);  // the last line ends with CR LF too
    EXPECT_EQ(lines[46], QString());

    // A mail program reads the sender's name and an HTML part in iso-8859-1, 8bit.
    const QJsonObject mail = MimeReading::read(path);
    EXPECT_EQ(mail.value(QStringLiteral("fromName")).toString(), QStringLiteral("Loja Ômega"));
    // A failed read gives an empty object, which also counts 0 defects; the sender's name above is
    // what shows that parsing worked.
    EXPECT_EQ(mail.value(QStringLiteral("defects")).toArray().size(), 0);
    const QJsonObject html = MimeReading::part(mail, QStringLiteral("text/html"));
    EXPECT_EQ(html.value(QStringLiteral("charset")).toString(), QStringLiteral("iso-8859-1"));
    EXPECT_EQ(html.value(QStringLiteral("encoding")).toString(), QStringLiteral("8bit"));
    EXPECT_TRUE(html.value(QStringLiteral("text")).toString().contains(QStringLiteral("<P>Preço")));

    // Writing again replaces the file.
    draft.body = QStringList{QStringLiteral("x")};
    // The key is unchanged, so the same path is written; the check below looks for the old body's
    // word, since the subject still holds a \xe7 of its own.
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
    // The key becomes part of the file name, so its "../" must not move the file out of the E-mail
    // folder.
    EXPECT_EQ(QFileInfo(path).dir().absolutePath(), QDir(folder()).filePath(QStringLiteral("E-mail")));
    const QByteArray bytes = EmailDraft::bytes(draft);
    // The line break becomes a single space, which keeps "Bcc:" as subject text instead of
    // starting a header line.
    EXPECT_TRUE(bytes.contains("Subject:linha Bcc: outro@x.com\r\n"));
    // Double quotes pass through unchanged, so the result suits text between tags rather than a
    // quoted attribute value.
    EXPECT_EQ(EmailDraft::html(QStringLiteral("A&B <C> \"D\"")), QStringLiteral("A&amp;B &lt;C&gt; \"D\""));
    EXPECT_EQ(EmailDraft::number(441), QStringLiteral(" 441 "));
}

TEST_F(EmailDraftTest, SenderNameIsEncodedWordByWord)
{
    struct Case {
        const char *name, *encoded;
    } cases[] = {
        {"Loja Ômega", "=?iso-8859-1?Q?Loja_=D4mega?="},
        {"A_B=C?D", "=?iso-8859-1?Q?A=5FB=3DC=3FD?="},
        {"Tom \"X\" <y@z>", "=?iso-8859-1?Q?Tom_=22X=22_=3Cy=40z=3E?="},
        {"linha\r\nBcc: x", "=?iso-8859-1?Q?linha_Bcc=3A_x?="},
        {"", "=?iso-8859-1?Q?" "?="},
    };
    for (const Case &c : cases) EXPECT_EQ(EmailDraft::encodedWord(QString::fromUtf8(c.name)), QLatin1String(c.encoded)) << c.name;
    // A long name is split into encoded words of at most 75 characters.
    const QString longName = EmailDraft::encodedWord(QString(60, QChar(0xC7)));
    // Prefix and suffix take 15 + 2 characters, leaving 58, so at most 19 "=C7" groups fit in a
    // word and 60 of them need at least four words.
    for (const QString &word : longName.split(QLatin1Char(' '))) {
        EXPECT_LE(word.size(), 75);
        EXPECT_TRUE(word.startsWith(QStringLiteral("=?iso-8859-1?Q?")) && word.endsWith(QStringLiteral("?=")));
    }
    // Counting over the joined result shows that no character was lost and no "=C7" was cut at a
    // word's end.
    EXPECT_EQ(longName.count(QStringLiteral("=C7")), 60);
}

TEST_F(EmailDraftTest, ARecipientWithAQuoteStaysOneRecipient)
{
    EmailDraft::Draft draft;
    draft.key = QStringLiteral("Q1");
    draft.senderName = QStringLiteral("Loja");
    draft.senderAddress = QStringLiteral("loja@x.com");
    // The inner quotes would end the quoted string early, and the final backslash would escape its
    // closing quote, so both must go.
    draft.recipients = QStringLiteral("ana@x.com\", \"outro@y.com\\");
    draft.blindCopies = {QStringLiteral("a@x.com"), QStringLiteral("b@x.com\", \"c@y.com"), QStringLiteral("d@x.com\r\n"),
                         QStringLiteral("e@x.com, f@y.com"), QStringLiteral("<g@y.com>"), QStringLiteral("sem arroba"), QString()};
    const QByteArray bytes = EmailDraft::bytes(draft);
    // Each blind copy gives every address it holds, and nothing else.
    EXPECT_TRUE(bytes.contains("\r\nTo: \"ana@x.com, outro@y.com\"\r\n"
                               "Bcc: a@x.com, b@x.com, c@y.com, d@x.com, e@x.com, f@y.com, g@y.com\r\nSubject:"));

    const QJsonObject mail = MimeReading::read(EmailDraft::write(draft));
    // The quoted text is one address to the parser, whatever commas it holds; the unquoted Bcc
    // list is read as seven.
    EXPECT_EQ(MimeReading::strings(mail, QStringLiteral("to")).size(), 1);
    EXPECT_EQ(MimeReading::strings(mail, QStringLiteral("bcc")),
              (QStringList{"a@x.com", "b@x.com", "c@y.com", "d@x.com", "e@x.com", "f@y.com", "g@y.com"}));

    // Without blind copies there is no "Bcc:" line.
    draft.blindCopies = {QStringLiteral("nada")};
    EXPECT_FALSE(EmailDraft::bytes(draft).contains("Bcc:"));
}

TEST_F(EmailDraftTest, HandsTheDraftToTheConfiguredMailClientOrTheDesktop)
{
    const QString path = QStringLiteral("/tmp/x.eml");
    EXPECT_TRUE(EmailDraft::handOver(path));
    Settings::setValue(QStringLiteral("Mail/Client"), QStringLiteral("thunderbird"));
    EXPECT_TRUE(EmailDraft::handOver(path));
    // This test sets only Mail/Client, and the second client's call is expected to start that same
    // program.
    EXPECT_TRUE(EmailDraft::handOverToSecondClient(path));
    // Calls are recorded in order: the first was made before Mail/Client was set and opens the
    // file itself, the other two start the program.
    ASSERT_EQ(shell->calls.size(), 3);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("file"));
    EXPECT_EQ(shell->calls[0].target, path);
    EXPECT_EQ(shell->calls[1].what, QStringLiteral("program"));
    EXPECT_EQ(shell->calls[1].target, QStringLiteral("thunderbird"));
    EXPECT_EQ(shell->calls[1].arguments, QStringList{path});
    EXPECT_TRUE(shell->calls[1].minimized);
    EXPECT_EQ(shell->calls[2].target, QStringLiteral("thunderbird"));
}
