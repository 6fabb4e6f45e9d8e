/*
 * Drives the quote form and its print dialog through their widgets and checks what reaches the
 * staging table, the printer's job list, the preview and the mail draft. The fixture seeds the
 * company rows, `fill` puts a stored quote on the screen, and `staged` reads one column of the
 * staged row. Answers to message boxes and handlers for modal windows are queued before the click
 * that needs them, because that click runs the whole path before it returns.
 */
#include "quotes/DocumentMail.h"
#include "quotes/IMPEOR.h"
#include "quotes/ORCA.h"
#include "core/Session.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFocusEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

class QuotePrintTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        insert("rd_rd", {{"rd", "LOCAL"}});
        insert("c15_C15", {{"nome", "LOJA"}, {"END", "RUA DA LOJA"}, {"CIDADE", "CAMPINAS"}, {"UF", "SP"},
                           {"IE", "111"}, {"comp", "www.loja.com"}, {"FAX", "3333"}});
    }
    // A stored quote with one line on the screen; a registered `customer` is chosen
    // as a user does, by leaving the name box.
    void fill(ORCA &form, const QString &customer = {})
    {
        if (customer.isEmpty()) {
            form.A1->setEditText("SILVA");
            // Typed as bare digits; the print check expects it staged as 123.456.789-09.
            form.A24->setText("12345678909");
        } else {
            form.A1->setEditText(customer);
            // Setting the text does not move the focus, so the leave event is sent by hand to make
            // the form look the customer up.
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(form.A1, &leave);
        }
        // Quantity 2 at 10,00 gives the line total of 20,00 that the staging and mail checks
        // expect.
        form.P1->setText("2");
        form.P2->setEditText("7");
        form.P3->setEditText("MOUSE");
        form.P4->setText("UN");
        form.P6->setText("10,00");
        // The code is registered by the first quote; a later one finds it.
        if (db().scalar("SELECT COUNT(*) FROM Esto_ESTO WHERE CODIGO = '7'").toInt() == 0)
            dialogs->answer(Dialogs::Answer::Yes);
        form.Command12->click();
        dialogs->answer(Dialogs::Answer::Ok);
        // Stores the quote. In an empty database it becomes number 00001.
        form.Command16->click();
    }
    QString staged(const char *column)
    {
        // A column name cannot be bound as a parameter, so it is spliced into the SQL; pass only
        // literals. COALESCE turns a null into an empty text. Without an ORDER BY the row is only
        // certain when the table holds exactly one, which is why the tests assert the count first.
        return db().scalar(QStringLiteral("SELECT COALESCE(%1, '') FROM IMPEDI_PEDIDO").arg(QLatin1String(column)))
            .toString();
    }
};

TEST_F(QuotePrintTest, PrintStagesTheScreenOnlyForAStoredQuote)
{
    ORCA form;
    IMPEOR dialog(&form);
    dialogs->answer(Dialogs::Answer::Ok);
    dialog.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Orçamento não localizado.");
    EXPECT_EQ(count("IMPEDI_PEDIDO"), 0);

    fill(form);
    form.Combo1->setEditText("ORD.COMPRA");
    dialog.TT->setText("PROPOSTA");
    dialog.A3->setText("15032025");
    insert("IMPEDI_PEDIDO", {{"Codigo", "OUTRO"}});  // rows of an earlier print go
    // Staging comes before the question, so even Cancel leaves the new row in the table while no
    // job reaches the printer.
    dialogs->answer(Dialogs::Answer::Cancel);
    dialog.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Deseja visualizar a impressão?");
    ASSERT_EQ(count("IMPEDI_PEDIDO"), 1);
    EXPECT_EQ(staged("Codigo"), "00001");
    // The ORD.COMPRA type turns the caption into FORNECEDOR:, where the third layout test, which
    // leaves the type alone, gets CLIENTE:.
    EXPECT_EQ(staged("A10"), "FORNECEDOR:");
    EXPECT_EQ(staged("A24"), "123.456.789-09");
    EXPECT_EQ(staged("PP"), "PROPOSTA");
    EXPECT_EQ(staged("A3"), "15/03/2025");
    EXPECT_EQ(staged("P3") + "|" + staged("P7"), "MOUSE|20,00");
    EXPECT_EQ(staged("END"), "Tel:   3333  www.loja.com");
    EXPECT_EQ(staged("CIDADE"), "  111");
    EXPECT_EQ(staged("COMBO2"), "");
    EXPECT_TRUE(printer->jobs.isEmpty());

    // No prints the half sheet; Yes previews the full sheet.
    dialog.a2->setChecked(true);
    dialogs->answer(Dialogs::Answer::No);
    dialog.SSCommand2->click();
    EXPECT_EQ(printer->jobs.size(), 1);
    dialog.A1->setChecked(true);
    bool previewed = false;
    onModal([&](QDialog &) { previewed = true; });
    dialogs->answer(Dialogs::Answer::Yes);
    dialog.SSCommand2->click();
    EXPECT_TRUE(previewed);
    // Still the one job from the No answer: a preview adds none.
    EXPECT_EQ(printer->jobs.size(), 1);
}

TEST_F(QuotePrintTest, ADatabaseThatRefusesTheStagingIsToldAndNothingPrints)
{
    ORCA form;
    fill(form);
    IMPEOR dialog(&form);
    auto another = db().openAnother();  // a second workstation
    Db &other = *another;
    // Without a waiting time, SQLite reports the lock at once and the test does not stall.
    other.execute("PRAGMA busy_timeout=0");
    db().execute("PRAGMA busy_timeout=0");
    Transaction holding(other);
    // SQLite allows one writer at a time. Having written, this open transaction keeps the lock
    // until the end of the test, so both print paths below fail at staging.
    other.insert("VENTP_VENTP", {{"A1", "PIX"}});
    dialogs->answer(Dialogs::Answer::Ok);
    dialog.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Operação não realizada.");
    dialogs->answer(Dialogs::Answer::Ok);
    dialog.NOVO();
    EXPECT_EQ(dialogs->lastMessage(), "Operação não realizada.");
    EXPECT_TRUE(printer->jobs.isEmpty());
}

TEST_F(QuotePrintTest, ThirdLayoutArrangesTheCompanyAndNamesTheSupplier)
{
    ORCA form;
    fill(form);
    form.Combo2->setEditText("DISTRIBUIDORA");
    IMPEOR dialog(&form);
    // Closing the preview leaves the staged row in place, so it can be read after the call.
    onModal([](QDialog &preview) { preview.reject(); });
    dialog.NOVO();
    ASSERT_EQ(count("IMPEDI_PEDIDO"), 1);
    EXPECT_EQ(staged("A10"), "CLIENTE:");
    EXPECT_EQ(staged("COMBO2"), "FORNECEDOR: DISTRIBUIDORA");
    EXPECT_EQ(staged("FONE"), "Tel:  3333");
    EXPECT_EQ(staged("CIDADE"), "CAMPINAS  SP      E-mail: www.loja.com");
}

TEST_F(QuotePrintTest, EveryLayoutPrintsTheCustomersDocumentsByItsKindAndTheSeller)
{
    // The logged-in user is printed as the seller unless the customer's A18 names another, as it
    // does for ANA.
    Session::current().user = "CARLOS";
    // A25 is printed as I.E. beside a CNPJ in A23, but as RG beside a CPF in A24.
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BETA LTDA"}, {"A23", "12345678/0001-95"}, {"A25", "110.042.490.114"}});
    insert("Cada_CADA", {{"CODIGO", "00002"}, {"A1", "JOSE"}, {"A24", "12345678909"}, {"A25", "12.345.678-9"}});
    insert("Cada_CADA", {{"CODIGO", "00003"}, {"A1", "ANA"}, {"A18", "BETO"}});
    struct Case {
        const char *customer;
        QStringList printed;
        QStringList captionsLeftOut;
    };
    const Case cases[] = {
        {"BETA LTDA", {"CNPJ: 12345678/0001-95", "I.E.: 110.042.490.114", "Vendedor / atendente: CARLOS"}, {"CPF", "RG"}},
        {"JOSE", {"CPF: 123.456.789-09", "RG: 12.345.678-9", "Vendedor / atendente: CARLOS"}, {"CNPJ", "I.E."}},
        // A customer with a seller of its own brings it; one without documents prints none.
        {"ANA", {"Vendedor / atendente: BETO"}, {"CNPJ", "I.E.", "CPF", "RG"}},
    };
    enum class Layout { Sheet, HalfSheet, Third };
    for (const Case &c : cases) {
        ORCA form;
        fill(form, QString::fromUtf8(c.customer));
        IMPEOR dialog(&form);
        for (Layout layout : {Layout::Sheet, Layout::HalfSheet, Layout::Third}) {
            QStringList texts;
            onModal([&](QDialog &preview) {
                // The cast is unchecked, so each modal window opened in this loop has to be a
                // ReportPreview. The texts are copied out here, while the window is still open.
                for (const Page &page : static_cast<ReportPreview &>(preview).document().pages.pages) texts << page.texts();
            });
            if (layout == Layout::Third) {
                // NOVO goes to the preview without a question, so no answer is queued for it.
                dialog.NOVO();
            } else {
                (layout == Layout::Sheet ? dialog.A1 : dialog.a2)->setChecked(true);
                dialogs->answer(Dialogs::Answer::Yes);
                dialog.SSCommand2->click();
            }
            const std::string where = std::string(c.customer) + " layout " + std::to_string(int(layout));
            for (const QString &text : c.printed) EXPECT_TRUE(texts.contains(text)) << where << ": " << text.toStdString();
            // A missing document must take its caption with it, so no text may begin with the
            // caption and a colon.
            for (const QString &caption : c.captionsLeftOut)
                for (const QString &text : texts)
                    EXPECT_FALSE(text.startsWith(caption + ":")) << where << ": " << text.toStdString();
        }
    }
}

TEST_F(QuotePrintTest, MailOptionOpensTheDraftWithTheCustomersAddress)
{
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "SILVA"}, {"A15", "silva@x.com"}});
    ORCA form;
    fill(form);
    IMPEOR dialog(&form);
    dialog.Option1->setChecked(true);
    QString address;
    QStringList body;
    onModal([&](QDialog &mail) {
        auto &window = static_cast<ormail &>(mail);
        address = window.A2->text();
        window.DD->setChecked(true);
        // The same values are drafted here with a fixed date so that the body can be inspected;
        // the `send` below is what writes the .eml file checked at the end.
        body = DocumentMailDraft::draft(dialog.mailValues(), address, {true, false, DocumentMailDraft::Footer::Short},
                                        QDate(2025, 3, 15))
                   .body;
        EXPECT_FALSE(window.send(false, DocumentMailDraft::Footer::Short).isEmpty());
    });
    dialog.SSCommand2->click();  // no confirmation on this path
    EXPECT_EQ(address, "silva@x.com");
    EXPECT_TRUE(body.contains("<TD><right><FONT SIZE=2>2</TD><TD><left><FONT SIZE=2>7</TD><TD><left><FONT SIZE=2>MOUSE"
                              " - IPI 0</TD><TD align=right><A CLASS=AY3>10,00</TD><TD align=right><A CLASS=AY3>20,00"));
    EXPECT_TRUE(body.contains(" <FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>IPI........R$0,00"));
    EXPECT_TRUE(QFile::exists(folder() + "/E-mail/Documento nº 00001.eml"));
}

} // namespace
