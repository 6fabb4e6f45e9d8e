/*
 * Checks how reseller records are stored, found and edited, first through Resellers and then
 * through the REVENDAS window. A new record receives the next six-digit code, and saving a loaded
 * one updates its row and replaces its contacts. The password in a24 is sealed when saved and
 * comes back empty when loaded, so an empty a24 has to mean "keep what is stored". In the window
 * tests the answer to a message is queued before the click that raises it.
 */
#include "platform/SecretStore.h"
#include "support/Fixture.h"
#include "webshop/Resellers.h"

class ResellersTest : public AppTest {};

TEST_F(ResellersTest, FirstSaveGetsCodeOneAndResavingReplacesContactsKeepingTheSealedPassword)
{
    // The record carries no code, which is what makes save assign one.
    Resellers::Record r{{QStringLiteral("a2"), QStringLiteral("Revenda Sul")}, {QStringLiteral("a24"), QStringLiteral("segredo")}};
    const QString code = Resellers::save(db(), r, {{QStringLiteral("Ana"), QStringLiteral("a@x"), QStringLiteral("01/02")},
                                                   {QStringLiteral("Bia"), QString(), QString()}});
    EXPECT_EQ(code, QStringLiteral("000001"));
    const QString sealed = db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString();
    EXPECT_EQ(SecretStore::open(sealed), QStringLiteral("segredo"));
    std::optional<Resellers::Record> loaded = Resellers::byName(db(), QStringLiteral("Revenda Sul"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->value(QStringLiteral("a24")).isEmpty());  // never opened to be shown
    // The loaded record has an empty a24, so this save must leave the sealed text as it was. The
    // contact list is replaced as a whole: Ana and Bia go and Caio is the only one left.
    Resellers::save(db(), *loaded, {{QStringLiteral("Caio"), QString(), QString()}});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString(), sealed);
    EXPECT_EQ(Resellers::contacts(db(), code).size(), 1);
    EXPECT_EQ(count(QStringLiteral("REVENDA_CLI")), 1);
    EXPECT_EQ(Resellers::save(db(), {{QStringLiteral("a2"), QStringLiteral("Outra")}}, {}), QStringLiteral("000002"));
    // Removing a reseller also removes its contacts. The second reseller was saved without any, so
    // the contact table must end up empty.
    Resellers::remove(db(), code);
    EXPECT_FALSE(Resellers::byCode(db(), code));
    EXPECT_EQ(count(QStringLiteral("REVENDA2_CLI")), 0);
}

TEST(ResellerPhone, NineAndTenDigitsAreLaidOutOthersStay)
{
    // Two digits go to the area code and the last four follow the dash, so nine digits leave three
    // in the middle and ten leave four.
    EXPECT_EQ(Resellers::phone(QStringLiteral("112345678")), QStringLiteral("(11)234-5678"));
    EXPECT_EQ(Resellers::phone(QStringLiteral("1123456789")), QStringLiteral("(11)2345-6789"));
    EXPECT_EQ(Resellers::phone(QStringLiteral("12345")), QStringLiteral("12345"));
    // Text that is already laid out comes back unchanged, so a number can pass through here again
    // each time it is saved.
    EXPECT_EQ(Resellers::phone(QStringLiteral("(11)2345-6789")), QStringLiteral("(11)2345-6789"));
}

#include "webshop/REVENDAS.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TEST_F(ResellersTest, WindowSavesNavigatesAndEmptiesAWrongCnpj)
{
    REVENDAS window;
    dialogs->answer(Dialogs::Answer::Ok);
    // The name is still blank, so the save is refused with a message.
    window.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo Razão Social, não pode ficar em branco."));

    window.a2->setCurrentText(QStringLiteral("Alfa"));
    window.A31->setText(QStringLiteral("Ana"));
    // The date is typed without a slash. Command1 adds the contact to the grid, and the saved
    // contact holds it as 01/02.
    window.A33->setText(QStringLiteral("0102"));
    window.Command1->click();
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command16->click();
    EXPECT_EQ(window.A1->text(), QStringLiteral("000001"));
    EXPECT_EQ(Resellers::contacts(db(), QStringLiteral("000001")).value(0).value(2), QStringLiteral("01/02"));

    // Command3 starts a new record. It has to come before Beta is entered, so that Beta is stored
    // beside Alfa and there is something to go back to.
    window.Command3->click();
    window.a2->setCurrentText(QStringLiteral("Beta"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command16->click();
    window.navigate(-1);
    EXPECT_EQ(window.a2->currentText(), QStringLiteral("Alfa"));
    EXPECT_EQ(window.Grid1->rowCount(), 1);
    window.navigate(-1);  // first: nothing changes
    EXPECT_EQ(window.A1->text(), QStringLiteral("000001"));

    // Inputs are looked up by column name in fields. The handler is then called directly, without
    // moving the focus.
    QLineEdit *doc = window.fields.value(QStringLiteral("a8"));
    doc->setText(QStringLiteral("11222333000181"));
    window.A8_LostFocus();
    EXPECT_EQ(doc->text(), QStringLiteral("11222333000181"));
    // For the base 112223330001 the check digits work out as 8 and 1, so the ending 81 is kept and
    // 82 empties the box.
    doc->setText(QStringLiteral("11222333000182"));
    window.A8_LostFocus();
    EXPECT_TRUE(doc->text().isEmpty());
}

TEST_F(ResellersTest, ThePasswordBoxIsNeverFilledAndAnEmptyBoxKeepsTheStoredPassword)
{
    Resellers::save(db(), {{QStringLiteral("a2"), QStringLiteral("Alfa")}, {QStringLiteral("a24"), QStringLiteral("segredo")}}, {});
    const QString sealed = db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString();
    REVENDAS window;
    QLineEdit *password = window.fields.value(QStringLiteral("a24"));
    // BUSCA loads the reseller whose code stands in A1, so the code must be set first.
    window.A1->setText(QStringLiteral("000001"));
    window.BUSCA();
    EXPECT_EQ(window.a2->currentText(), QStringLiteral("Alfa"));
    EXPECT_TRUE(password->text().isEmpty());
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command16->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString(), sealed);  // byte for byte

    // A typed password replaces the stored one. The box is emptied after the save, so a further
    // save would again count as "keep".
    password->setText(QStringLiteral("nova"));
    dialogs->answer(Dialogs::Answer::Ok);
    window.Command16->click();
    const QString stored = db().scalar(QStringLiteral("SELECT a24 FROM REVENDA_CLI")).toString();
    EXPECT_NE(stored, QStringLiteral("nova"));
    EXPECT_EQ(SecretStore::open(stored), QStringLiteral("nova"));
    EXPECT_TRUE(password->text().isEmpty());
}
