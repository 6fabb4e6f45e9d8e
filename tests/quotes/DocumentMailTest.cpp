/*
 * Tests the mail made from an order: the wording of the draft, the choice of sender, the rule for
 * an address, and the two windows that write the draft and start the mail program. The same order
 * feeds every test; DocumentMailDraft::draft turns it into subject, key and body lines, and
 * EmailDraft::bytes turns that draft into the message itself. The windows get a function that
 * returns the order instead of the order. Answers to message boxes are queued before the call that
 * opens them, and the shell object records what would have been started.
 */
#include "quotes/DocumentMail.h"
#include "support/Fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class DocumentMailTest : public AppTest {
protected:
    // Static, so that the lambdas given to the windows can call it without capturing the test
    // object.
    static DocumentMail order()
    {
        DocumentMail d;
        d.number = "00042";
        d.title = "PEDIDO";
        d.customer = "SILVA";
        d.customerCode = "00007";
        // The description holds angle brackets so that the body can be checked for HTML escaping.
        d.lines = {{1, "7", "MOUSE <USB>", Money::fromCents(50), Money::fromCents(50), 10}};
        // The total is 1.500,00 while the single line is worth 0,50, so a body that added up its
        // lines instead of using this figure would fail.
        d.total = Money::fromCents(150000);
        return d;
    }
};

TEST_F(DocumentMailTest, OrderDraftNamesTheCustomerCodeAndTheChosenFooter)
{
    // The date is passed in, which keeps the expected text independent of the day the test runs.
    const auto draft =
        DocumentMailDraft::draft(order(), "a@b.com", {false, true, DocumentMailDraft::Footer::Long}, QDate(2025, 3, 15));
    EXPECT_EQ(draft.subject, "PEDIDO nº; 00042");
    EXPECT_EQ(draft.key, "00042");
    const QString body = draft.body.join('\n');
    EXPECT_TRUE(body.contains("Nome:     SILVA  -  Cód.Cliente: 00007"));
    EXPECT_TRUE(body.contains("Data:     15/03/2025"));
    // Unescaped, <USB> would be read as a tag and vanish from the displayed mail.
    EXPECT_TRUE(body.contains("MOUSE &lt;USB&gt;</TD><TD align=right><A CLASS=AY3>0,50</TD>"));
    // With these options the IPI is left out both beside the item and among the totals.
    EXPECT_FALSE(body.contains(" - IPI "));
    EXPECT_FALSE(body.contains("IPI........R$"));
    EXPECT_TRUE(body.contains("Total......R$1.500,00"));
    // The footer has to be the last body entry, so nothing may be appended after it.
    EXPECT_TRUE(draft.body.last().endsWith("> Software Vandrelo Empresarial</a><BR><BR>"));
}

TEST_F(DocumentMailTest, AddressIsTypedInLowerCaseAndAnEmptyOneIsRefused)
{
    lu window([] { return DocumentMailTest::order(); });
    // The message opens inside the click, so its answer must already be waiting.
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Não existe e-mail cadastrado.");
    EXPECT_TRUE(shell->calls.isEmpty());

    window.A2->setText("Ana@");
    window.A2->selectAll();
    QTest::keyClicks(window.A2, "X.com");
    EXPECT_EQ(window.A2->text(), "ana@x.com");
    window.Command1->click();
    ASSERT_EQ(shell->calls.size(), 1);
    // The file name may reach the shell as an argument or as the target, so either place is
    // accepted.
    EXPECT_TRUE(shell->calls.first().arguments.join(' ').contains("Documento nº 00042.eml") ||
                shell->calls.first().target.contains("Documento nº 00042.eml"));
}

TEST_F(DocumentMailTest, TheSenderIsTheCompanyEmailOrElseItsWebAddress)
{
    DocumentMail d = order();
    d.sender.site = "www.loja.com.br";
    d.sender.email = "loja@x.com.br";
    const QByteArray withEmail = EmailDraft::bytes(DocumentMailDraft::draft(d, "a@b.com", {}, QDate(2025, 3, 15)));
    // Cutting at the carriage return isolates the first header line; the same address further down
    // cannot satisfy the check.
    EXPECT_TRUE(withEmail.split('\r').first().endsWith("<loja@x.com.br>")) << withEmail.left(80).toStdString();
    // The shop's header in the body still shows the web address.
    EXPECT_TRUE(withEmail.contains("   www.loja.com.br<BR></b>"));

    // With no e-mail the web address takes its place in the sender line.
    d.sender.email.clear();
    const QByteArray withoutEmail = EmailDraft::bytes(DocumentMailDraft::draft(d, "a@b.com", {}, QDate(2025, 3, 15)));
    EXPECT_TRUE(withoutEmail.split('\r').first().endsWith("<www.loja.com.br>"));
}

TEST_F(DocumentMailTest, OnlyOneAddressIsAccepted)
{
    struct Case { const char *address; bool valid; };
    // The refused cases cover separators, quotes, display names, blanks and missing halves. The
    // one with a line break matters because it would begin a new header in the message.
    for (const Case &c : {Case{"ana@x.com", true}, Case{"a.b-c@loja.com.br", true}, Case{"a@b.com,c@d.com", false},
                          Case{"a@b.com;c@d.com", false}, Case{"ana@x.com\", \"outro@y.com", false},
                          Case{"Ana <ana@x.com>", false}, Case{"ana@x.com\r\nBcc: b@y.com", false}, Case{"ana", false},
                          Case{"@x.com", false}, Case{"ana@", false}, Case{"a@b@c", false}, Case{"a b@c.com", false}})
        EXPECT_EQ(DraftWindows::valid(QString::fromUtf8(c.address)), c.valid) << c.address;

    ormail window([] { return DocumentMailTest::order(); });
    window.A2->setText("a@b.com,c@d.com");
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command20->click();
    EXPECT_EQ(dialogs->lastMessage(), "E-mail inválido.");
    // An address refused by the window must stop the work before both steps: no program is started
    // and no file is written.
    EXPECT_TRUE(shell->calls.isEmpty());
    EXPECT_FALSE(QFile::exists(EmailDraft::pathFor("00042")));
}

TEST_F(DocumentMailTest, ADraftThatCannotBeWrittenOrAMailProgramThatCannotStartIsTold)
{
    // Something that is not a folder stands where the E-mail folder goes.
    QFile blocker(QDir(folder()).filePath("E-mail"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ormail window([] { return DocumentMailTest::order(); });
    window.A2->setText("ana@x.com");
    dialogs->answer(Dialogs::Answer::Ok);
    // An empty path is how send reports that no draft was written; the shell must not be called
    // then, as there is nothing to open.
    EXPECT_TRUE(window.send(false, DocumentMailDraft::Footer::Short).isEmpty());
    EXPECT_EQ(dialogs->lastMessage(), "Não foi possível gravar o e-mail na pasta E-mail do software.");
    EXPECT_TRUE(shell->calls.isEmpty());

    // With the obstacle gone, the same window can create the folder and write the draft on the
    // next call.
    QFile::remove(blocker.fileName());
    shell->succeed = false;
    dialogs->answer(Dialogs::Answer::Ok);
    const QString path = window.send(true, DocumentMailDraft::Footer::Short);
    // A failed start keeps the file and still returns its path, which the message repeats so that
    // the user can open the draft by hand.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(dialogs->lastMessage(), "Não foi possível abrir o programa de e-mail. O e-mail foi gravado em:\n" + path);
}

} // namespace
