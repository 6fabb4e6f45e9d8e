/*
 * Drives the settings form through its boxes and button, then checks what reached table A2_A2 and
 * what a second form shows. The password goes one way: typed in A3, sealed into column X3, and
 * left out of the box when the form is opened again.
 */
#include "platform/SecretStore.h"
#include "support/Fixture.h"
#include "webshop/TSENHA.h"

#include <QLineEdit>
#include <QPushButton>

class TSENHATest : public AppTest {};

TEST_F(TSENHATest, SavesTheSettingsWithASealedPasswordAndEndsTheProgram)
{
    {
        // The inner scope destroys this form before the row is read, so the second form has to
        // load from the database.
        TSENHA form;
        EXPECT_TRUE(form.A1->text().isEmpty());
        form.A1->setText(QStringLiteral("db.loja.com.br"));
        form.A2->setText(QStringLiteral("loja"));
        form.A3->setText(QStringLiteral("s3gredo"));
        form.A4->setText(QStringLiteral("lojadb"));
        // The answer is queued before the click because the message box opens inside it.
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand1->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada, o software será fechado para validar as alterações."));
        EXPECT_EQ(quitCalls, 1);
    }
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM A2_A2"));
    ASSERT_EQ(rs.count(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("X1")), QStringLiteral("db.loja.com.br"));
    EXPECT_NE(rs.text(QStringLiteral("X3")), QStringLiteral("s3gredo"));
    EXPECT_EQ(SecretStore::open(rs.text(QStringLiteral("X3"))), QStringLiteral("s3gredo"));

    // Opened again: the password box stays empty, and saving without typing keeps it.
    TSENHA again;
    EXPECT_EQ(again.A4->text(), QStringLiteral("lojadb"));
    EXPECT_TRUE(again.A3->text().isEmpty());
    again.A2->setText(QStringLiteral("outro"));
    dialogs->answer(Dialogs::Answer::Ok);
    again.SSCommand1->click();
    EXPECT_EQ(SecretStore::open(db().scalar(QStringLiteral("SELECT X3 FROM A2_A2")).toString()), QStringLiteral("s3gredo"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT X2 FROM A2_A2")).toString(), QStringLiteral("outro"));
    // The second save changed the existing row instead of adding one.
    EXPECT_EQ(count(QStringLiteral("A2_A2")), 1);
}
