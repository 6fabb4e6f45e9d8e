#include "quotes/DocumentMail.h"
#include "support/Fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class DocumentMailTest : public AppTest {
protected:
    static DocumentMail order()
    {
        DocumentMail d;
        d.number = "00042";
        d.title = "PEDIDO";
        d.customer = "SILVA";
        d.customerCode = "00007";
        d.lines = {{"1", "7", "MOUSE <USB>", "0,5", "0,5", "10"}};
        d.total = "1500";
        return d;
    }
};

TEST_F(DocumentMailTest, OrderDraftNamesTheCustomerCodeAndTheChosenFooter)
{
    const auto draft =
        DocumentMailDraft::draft(order(), "a@b.com", {false, true, DocumentMailDraft::Footer::Long}, QDate(2025, 3, 15));
    EXPECT_EQ(draft.subject, "PEDIDO nº; 00042");
    EXPECT_EQ(draft.key, "00042");
    const QString body = draft.body.join('\n');
    EXPECT_TRUE(body.contains("Nome:     SILVA  -  Cód.Cliente: 00007"));
    EXPECT_TRUE(body.contains("Data:     15/03/2025"));
    EXPECT_TRUE(body.contains("MOUSE &lt;USB&gt;</TD><TD align=right><A CLASS=AY3>0,50</TD>"));
    EXPECT_FALSE(body.contains(" - IPI "));
    EXPECT_FALSE(body.contains("IPI........R$"));
    EXPECT_TRUE(body.contains("Total......R$1.500,00"));
    EXPECT_TRUE(draft.body.last().endsWith("> Software Vandrelo Empresarial</a><BR><BR>"));
}

TEST_F(DocumentMailTest, AddressIsTypedInLowerCaseAndAnEmptyOneIsRefused)
{
    lu window([] { return DocumentMailTest::order(); });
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
    EXPECT_TRUE(shell->calls.first().arguments.join(' ').contains("Documento nº 00042.eml") ||
                shell->calls.first().target.contains("Documento nº 00042.eml"));
}

} // namespace
