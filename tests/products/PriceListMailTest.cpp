/*
 * Checks the price list form TABEMAL, from the rows it loads to the mail draft it leaves on disk.
 * SetUp stores a company, customers and products before a form is built, because the form fills
 * its boxes and grids from them. Clicking Command20 either shows a refusal or writes the draft and
 * hands its path to the shell. The tests compare the draft by line number, and one also parses it
 * as a mail message.
 */
#include "StockFixture.h"

#include "core/CompanyRecord.h"
#include "core/Session.h"
#include "platform/Cp1252.h"
#include "platform/EmailDraftTestMime.h"
#include "products/TABEMAL.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

namespace {

class PriceListTest : public StockTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the steps after it use the database.
        StockTest::SetUp();
        CompanyRecord company;
        company.nome = QStringLiteral("LOJA ÔMEGA");
        company.email = QStringLiteral("vendas@omega.com.br");
        company.write(db());
        Session::current().companyName = QStringLiteral("LOJA ÔMEGA");
        // Inserted out of order to show that the grid sorts by name. The last customer has no
        // address and must not be listed.
        for (const auto &[name, email] : {std::pair{"BRUNO", "b@x.com"}, std::pair{"ANA", "a@x.com"}, std::pair{"CARLA", ""}})
            insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QString::fromLatin1(name)},
                                                 {QStringLiteral("A15"), QString::fromLatin1(email)}});
        product(QStringLiteral("1"), QStringLiteral("PENDRIVE"), QStringLiteral("0"),
                {{QStringLiteral("E22"), QStringLiteral("0,5")}, {QStringLiteral("E28"), QStringLiteral("S")},
                 {QStringLiteral("E7"), QStringLiteral("K&M")}});
        product(QStringLiteral("2"), QStringLiteral("MONITOR <24>"), QStringLiteral("0"),
                {{QStringLiteral("E22"), QStringLiteral("1234,5")}, {QStringLiteral("E28"), QStringLiteral("S")}});
        // Not listed: E28 has to be a capital "S".
        product(QStringLiteral("3"), QStringLiteral("FORA"), QStringLiteral("0"), {{QStringLiteral("E28"), QStringLiteral("s")}});
    }
    // Decoding from Windows-1252 lets accented text be compared directly. A draft that was not
    // written gives an empty list, which the ASSERT_GT before the indexed reads catches.
    QStringList draftLines()
    {
        QFile file(QDir(folder()).filePath(QStringLiteral("E-mail/Documento nº Tabela de Preços.eml")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return Cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
    }
};

} // namespace

TEST_F(PriceListTest, ListsCustomersWithEmailAndProductsOfThePriceList)
{
    TABEMAL form;
    EXPECT_EQ(form.NOME->currentText(), QStringLiteral("LOJA ÔMEGA"));
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(form.Grid1->item(0, 0)->text(), QStringLiteral("ANA"));
    ASSERT_EQ(form.Grid2->rowCount(), 2);
    // Sorted by description: inserted first, listed second.
    EXPECT_EQ(form.Grid2->item(1, 0)->text(), QStringLiteral("PENDRIVE"));
    EXPECT_EQ(form.Grid2->item(1, 1)->text(), QStringLiteral(",50"));
}

TEST_F(PriceListTest, SendingWritesTheDraftAndHandsItToTheMailClient)
{
    TABEMAL form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command20->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o assunto."));
    form.A1->setCurrentText(QStringLiteral("Preços de março"));
    form.Command20->click();

    QStringList lines = draftLines();
    // The indexes below go up to 57, so a short draft has to stop the test here. In the sender's
    // name the space is encoded as an underscore and "Ô", byte D4 in iso-8859-1, as =D4; the
    // subject is written as plain text.
    ASSERT_GT(lines.size(), 60);
    // The customers are blind copies: none sees the others' addresses.
    EXPECT_EQ(lines[0], QStringLiteral("From: =?iso-8859-1?Q?LOJA_=D4MEGA?= <vendas@omega.com.br>"));
    EXPECT_EQ(lines[1], QStringLiteral("To: \"vendas@omega.com.br\""));
    EXPECT_EQ(lines[2], QStringLiteral("Bcc: a@x.com, b@x.com"));
    // From here on an index is one less than the line's place in the file.
    lines.removeAt(2);  // the rest as every draft lays it out
    EXPECT_EQ(lines[2], QStringLiteral("Subject:Preços de março"));
    EXPECT_EQ(lines[41], QStringLiteral("<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 BORDERCOLOR = #000000 RULES=NONE>"));
    EXPECT_EQ(lines[43], QStringLiteral("<FONT FACE=ARIAL SIZE=3><b><font color=#0000FF>&nbspTABELA DE PREÇOS</font></b><BR>"));
    EXPECT_EQ(lines[44], QStringLiteral("<FONT FACE=ARIAL SIZE=3><b>&nbspLOJA ÔMEGA<BR></b>"));
    EXPECT_EQ(lines[48], QStringLiteral("<TD BGCOLOR=#C0C0C0 width= 441 ><font size= 2 >Produto</font></td><td BGCOLOR=#C0C0C0 "
                                        "width= 133 ><font size= 2 ><left>Vlr.Unitário</font></td><td BGCOLOR=#C0C0C0 "
                                        "width= 178 ><font size= 2 ><left>Marca</font>"));
    EXPECT_EQ(lines[49], QStringLiteral("</tr>"));
    // The angle brackets of the description are escaped so that they are not read as a tag.
    // Without a brand the last cell is still opened and stays empty.
    EXPECT_EQ(lines[51], QStringLiteral("<TD><right><FONT SIZE=2>MONITOR &lt;24&gt;</TD><TD><left><FONT SIZE=2>1.234,50"
                                        "</TD><TD><left><FONT SIZE=2>"));
    // A price under one real is listed ,50 and mailed 0,50.
    EXPECT_EQ(lines[54], QStringLiteral("<TD><right><FONT SIZE=2>PENDRIVE</TD><TD><left><FONT SIZE=2>0,50</TD><TD><left>"
                                        "<FONT SIZE=2>K&amp;M"));
    EXPECT_EQ(lines[56], QStringLiteral("</table>"));
    EXPECT_EQ(lines[57], QStringLiteral("</body></html>"));

    // One call after two clicks: the click refused for its empty subject handed nothing over.
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].target, QDir(folder()).filePath(QStringLiteral("E-mail/Documento nº Tabela de Preços.eml")));

    // A mail program finds no customer among the recipients and reads the HTML part as iso-8859-1, 8bit.
    const QJsonObject mail = MimeReading::read(shell->calls[0].target);
    EXPECT_EQ(mail.value(QStringLiteral("fromName")).toString(), QStringLiteral("LOJA ÔMEGA"));
    const QString to = MimeReading::strings(mail, QStringLiteral("to")).join(QLatin1Char(' '));
    EXPECT_FALSE(to.contains(QStringLiteral("a@x.com")) || to.contains(QStringLiteral("b@x.com"))) << to.toStdString();
    EXPECT_EQ(MimeReading::strings(mail, QStringLiteral("bcc")), (QStringList{QStringLiteral("a@x.com"), QStringLiteral("b@x.com")}));
    const QJsonObject html = MimeReading::part(mail, QStringLiteral("text/html"));
    // The body holds accents as single bytes, so the title reads correctly only when charset and
    // encoding are declared this way.
    EXPECT_EQ(html.value(QStringLiteral("charset")).toString(), QStringLiteral("iso-8859-1"));
    EXPECT_EQ(html.value(QStringLiteral("encoding")).toString(), QStringLiteral("8bit"));
    EXPECT_TRUE(html.value(QStringLiteral("text")).toString().contains(QStringLiteral("TABELA DE PREÇOS")));
}

TEST_F(PriceListTest, WithoutACompanyEmailTheCustomersAreStillBlindCopies)
{
    // Replaces the company of SetUp with one whose email is empty. To is still written, with empty
    // quotes, and Bcc keeps its place on the third line.
    CompanyRecord company;
    company.nome = QStringLiteral("LOJA ÔMEGA");
    company.write(db());
    TABEMAL form;
    form.A1->setCurrentText(QStringLiteral("Preços"));
    form.Command20->click();
    const QStringList lines = draftLines();
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("To: \"\""));
    EXPECT_EQ(lines[2], QStringLiteral("Bcc: a@x.com, b@x.com"));
}

TEST_F(PriceListTest, ACustomerWithSeveralAddressesGetsACopyAtEach)
{
    // One field with two addresses, separated by a semicolon, the first with a display name. The
    // name is stripped, and both addresses come last because the customers run in name order.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QStringLiteral("DAVI")},
                                         {QStringLiteral("A15"), QStringLiteral("Davi <d@x.com>; d2@x.com")}});
    TABEMAL form;
    form.A1->setCurrentText(QStringLiteral("Preços"));
    form.Command20->click();
    const QStringList lines = draftLines();
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("Bcc: a@x.com, b@x.com, d@x.com, d2@x.com"));
}

TEST_F(PriceListTest, EmptiedListsRefuseToSend)
{
    TABEMAL form;
    // A subject is set so that the refusal for an empty one cannot answer instead.
    form.A1->setCurrentText(QStringLiteral("x"));
    // The signal stands for a double click, which takes the row out of the grid. Row 0 is used
    // twice because the second row moves up after the first removal; Grid1 is emptied from the
    // bottom, so its indexes 1 and 0 both hold.
    Q_EMIT form.Grid2->cellDoubleClicked(0, 0);
    Q_EMIT form.Grid2->cellDoubleClicked(0, 0);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command20->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não há produtos cadastrados."));
    Q_EMIT form.Grid1->cellDoubleClicked(1, 0);
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    dialogs->answer(Dialogs::Answer::Ok);
    // Grid2 is still empty, yet the message is about customers, so they are checked before the
    // products.
    form.Command20->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não há clientes cadastrados."));
    EXPECT_TRUE(shell->calls.isEmpty());
}
