/*
 * Drives the company form CADEMPE through its own widgets and checks the field texts, database
 * rows, dialogs and program starts that follow. The fixture supplies the database, scripted dialog
 * answers and a count of quit requests, so an answer has to be queued before the click or focus
 * change that opens the dialog, and a test can go on after the form has asked the program to end.
 * The session and the screen registrations are shared between tests, so they are reset around each
 * one. The form loads the stored record when it is constructed, so a test that needs stored data
 * writes it first.
 */
#include "core/CADEMPE.h"
#include "core/CompanyRecord.h"
#include "core/CompanySettings.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class CADEMPETest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current() = Session{};
        // The wipe button acts only with this permission. The wipe test clears it and grants it
        // again to tell the two cases apart.
        Session::current().granted = {QStringLiteral("Manutenção na base")};
    }
    void TearDown() override
    {
        Session::current() = Session{};
        // The F12 test registers a function that captures its local dialog by reference. That
        // dialog is gone when the test body ends, so the registration must not reach the next
        // test.
        Screens::clear();
        AppTest::TearDown();
    }
    // Hands the field a focus-out event directly, so its leaving rules run without a shown window
    // or real focus. sendEvent delivers before it returns, so the event can live on the stack and
    // the result can be checked on the next line.
    static void leave(QWidget *field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
};

TEST_F(CADEMPETest, FieldRules)
{
    CADEMPE form;
    EXPECT_EQ(form.X2->currentText(), QStringLiteral("SIM"));

    // The e-mail is typed in small letters, always at its end.
    form.A15->setText(QStringLiteral("loja@"));
    // The cursor is put after the "l" on purpose: the typed text still has to land behind "loja@",
    // and in small letters.
    form.A15->setCursorPosition(1);
    QTest::keyClicks(form.A15, QStringLiteral("EXEMPLO.COM"));
    EXPECT_EQ(form.A15->text(), QStringLiteral("loja@exemplo.com"));

    // Two ways to the minimum: an empty field is filled with 320,00 on leaving, while 100 lies
    // below it and is raised to 320,00 with a message. The value is compared in cents, 32000, as
    // well as by its text.
    form.vr->clear();
    leave(form.vr);
    EXPECT_EQ(form.vr->text(), QStringLiteral("320,00"));
    form.vr->setText(QStringLiteral("100"));
    dialogs->answer(Dialogs::Answer::Ok);
    leave(form.vr);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O valor mínimo para venda do software é de 320,00 cada"));
    EXPECT_EQ(form.vr->value(), Money::fromCents(32000));
    EXPECT_EQ(form.vr->text(), QStringLiteral("320,00"));

    // A text other than the accepted ones does not survive leaving the field; the combo box goes
    // back to SIM, the value it opened with.
    form.X2->setCurrentText(QStringLiteral("TALVEZ"));
    leave(form.X2);
    EXPECT_EQ(form.X2->currentText(), QStringLiteral("SIM"));
}

TEST_F(CADEMPETest, ACancelledColourDialogKeepsTheSiteColour)
{
    CompanyRecord stored;
    stored.nome = QStringLiteral("LOJA");
    stored.cor = QStringLiteral("#123456");
    stored.write(db());

    CADEMPE form;
    ASSERT_EQ(form.Text1->text(), QStringLiteral("#123456"));
    dialogs->answerColor(std::nullopt);  // no colour chosen before in this run
    form.Command1->click();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("#123456"));
    EXPECT_EQ(dialogs->boxes().last().color, QColor(0x12, 0x34, 0x56));  // opened on the stored colour
    dialogs->answer(Dialogs::Answer::Ok);
    // Saving after the cancel shows that the stored colour is not overwritten either. The quit is
    // only counted here, so the same form can be used further below.
    form.SSCommand1->click();
    EXPECT_EQ(CompanyRecord::read(db()).cor, QStringLiteral("#123456"));
    EXPECT_EQ(quitCalls, 1);

    // A chosen colour is written as "#RRGGBB"; a later cancel keeps it.
    dialogs->answerColor(QColor(255, 128, 0));
    form.Command1->click();
    // Each part is written as two capital hex digits: 255 is FF, 128 is 80 and 0 is 00.
    EXPECT_EQ(form.Text1->text(), QStringLiteral("#FF8000"));
    dialogs->answerColor(std::nullopt);
    form.Command1->click();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(dialogs->boxes().last().color, QColor(255, 128, 0));

    // A text that is not a colour opens the dialog on black and stays after a cancel.
    form.Text1->setText(QStringLiteral("azul"));
    dialogs->answerColor(std::nullopt);
    form.Command1->click();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("azul"));
    EXPECT_EQ(dialogs->boxes().last().color, QColor(Qt::black));
}

TEST_F(CADEMPETest, SaveEnciphersNamePhoneAndDocumentAndEndsTheProgram)
{
    {
        // The inner block destroys this form before the checks, so what `again` shows later can
        // only come from the database.
        CADEMPE form;
        form.A1->setText(QStringLiteral("INFORMÁTICA CENTRAL"));
        form.A4->setText(QStringLiteral("(11) 4000-1000"));
        form.A23->setText(QStringLiteral("11222333/0001-81"));
        form.A12->setText(QStringLiteral("SÃO PAULO"));
        form.COR->setCurrentText(QStringLiteral("LARANJA"));
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand1->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada. O software será fechado para validar as alterações."));
        EXPECT_EQ(quitCalls, 1);
    }
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM c15_C15"));
    ASSERT_EQ(rs.count(), 1);
    // The raw columns must differ from what was typed, while the city is stored as it is.
    // CompanyRecord::read then has to bring the typed texts back.
    EXPECT_NE(rs.text(QStringLiteral("nome")), QStringLiteral("INFORMÁTICA CENTRAL"));
    EXPECT_NE(rs.text(QStringLiteral("cnpj")), QStringLiteral("11222333/0001-81"));
    EXPECT_EQ(rs.text(QStringLiteral("CIDADE")), QStringLiteral("SÃO PAULO"));
    // LARANJA was set in COR before saving, yet the stored value is VERDE, and the reopened form
    // shows VERDE too.
    EXPECT_EQ(rs.text(QStringLiteral("x10")), QStringLiteral("VERDE"));
    const CompanyRecord r = CompanyRecord::read(db());
    EXPECT_EQ(r.nome, QStringLiteral("INFORMÁTICA CENTRAL"));
    EXPECT_EQ(r.fone, QStringLiteral("(11) 4000-1000"));
    EXPECT_EQ(r.cnpj, QStringLiteral("11222333/0001-81"));

    CADEMPE again;  // loads what was stored, deciphered
    EXPECT_EQ(again.A1->text(), QStringLiteral("INFORMÁTICA CENTRAL"));
    EXPECT_EQ(again.COR->currentText(), QStringLiteral("VERDE"));
}

TEST_F(CADEMPETest, WipeRefusedWithoutPasswordOrPermissionAndDoneWithBoth)
{
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QStringLiteral("CLIENTE")}});
    CADEMPE form;
    form.Text7->setText(QStringLiteral("qualquer"));
    form.Command2->click();  // no wipe password set: nothing at all
    CompanySettings::setWipePassword(db(), QStringLiteral("APAGATUDO1"));
    form.Text7->setText(QStringLiteral("errada"));
    form.Command2->click();  // wrong password: nothing, no message
    Session::current().granted.clear();
    // The password was set in capitals and is typed in small letters; the wipe further down
    // succeeds with this same text, so case does not count.
    form.Text7->setText(QStringLiteral("apagatudo1"));
    form.Command2->click();  // right password, no permission: nothing
    // One check covers the three refused clicks: none of them may open a message or delete the
    // row.
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);

    Session::current().granted = {QStringLiteral("Manutenção na base")};
    // Text7 still holds the right password, so with the permission back the question is the only
    // thing left between the click and the wipe.
    dialogs->answer(Dialogs::Answer::No);
    form.Command2->click();  // asked once; No keeps everything
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    EXPECT_EQ(quitCalls, 0);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command2->click();
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(CADEMPETest, ExportStartsTheTransferProgramOnlyWhenSetAndF12OpensTheSiteSettings)
{
    CompanyRecord r;
    r.nome = QStringLiteral("LOJA");
    r.write(db());
    CADEMPE form;
    form.Command6->click();
    EXPECT_TRUE(shell->calls.isEmpty());
    // The setting is changed while the form is open, and the next click already follows it.
    Settings::setValue(QStringLiteral("Programs/SiteTransfer"), QStringLiteral("/opt/loja/transferir-site"));
    form.Command6->click();
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].target, QStringLiteral("/opt/loja/transferir-site"));
    // The export leaves one row in the exchange file, matching the single company record written
    // above.
    EXPECT_EQ(Db::openExchange(QStringLiteral("site.MDB"))->scalar(QStringLiteral("SELECT COUNT(*) FROM site")).toInt(), 1);

    QDialog settings;
    // The function returns the address of the local dialog, so comparing addresses in the handler
    // proves that F12 opened the registered screen and not some other dialog.
    Screens::registerScreen(QStringLiteral("TSENHA"), [&settings] { return &settings; });
    bool opened = false;
    // The handler is set before the key press because it has to run while the dialog is open,
    // inside that press.
    onModal([&](QDialog &d) { opened = &d == &settings; });
    QTest::keyClick(&form, Qt::Key_F12);
    EXPECT_TRUE(opened);
}
