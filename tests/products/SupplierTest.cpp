/*
 * Tests the supplier registry twice over: directly through PartyRegistry, and through the FORNE
 * form and its FORIMPE report dialog by filling boxes and clicking buttons. Suppliers are rows of
 * FORNEx_CLI, and their contacts are rows of FORNE2_CLI tied to them by the supplier code. The
 * form loads a row by code, name, phone or tax number, and the reports take their choice of
 * supplier or product line from the form. Replies to message boxes are set before the click that
 * opens the box, and printed pages are collected in printer->jobs.
 */
#include "core/ResultGrid.h"
#include "core/TypeAhead.h"
#include "products/FORIMPE.h"
#include "products/FORNE.h"
#include "products/PartyRegistry.h"
#include "customers/FocusEvents.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A QTableWidget returns a null item for a cell that was never filled; that reads as an empty text
// here.
QString cell(QTableWidget *grid, int row, int column)
{
    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
}

// Shared helpers for the registry and form tests. Rows put in with addSupplier bypass
// PartyRegistry::save, so their codes and texts are stored as given, without drawing or clean-up.
class SupplierTest : public AppTest {
protected:
    const PartyRegistry &suppliers = PartyRegistry::suppliers();

    void addSupplier(const QString &code, const QString &name, const QString &phone = {}, const QString &line = {})
    {
        // The address in a10 is derived from the name, so a test can tell from "BETA street" whose
        // row was loaded or printed.
        insert(suppliers.table(), {{"a1", code}, {"a2", name}, {"a5", phone}, {"a20", line}, {"a10", name + " street"}});
    }
    QString stored(const QString &code, const QString &column)
    {
        // A column name cannot be a bound parameter, so it is placed into the SQL text, while the
        // code is bound. NULL and empty text both come back as an empty string.
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM FORNEx_CLI WHERE a1 = ?").arg(column), {code}).toString();
    }
    void save(FORNE &form)
    {
        // click() runs the handler before it returns, so a reply set after it would come too late
        // for the message box.
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
    }
};

// A row without a1 is new and gets a drawn code; on an empty table that is 000001. Once the code
// is set in the row, the same call updates instead of inserting. On the way in, an impossible date
// becomes the current day and the tax number is reduced to its digits.
TEST_F(SupplierTest, SaveDrawsTheFirstCodeThenUpdatesTheSameRow)
{
    PartyRow row;
    row.set("a2", "ACME LTDA");
    row.set("a4", "31/02/2025");  // not a date: today
    row.set("a8", "11.222.333/0001-81");
    const QString code = suppliers.save(db(), row, {{"ANA", "ana@acme.com", {}}, {"BRUNO", {}, {}}});
    EXPECT_EQ(code, "000001");
    EXPECT_EQ(stored(code, "a4"), "15/03/2025");
    EXPECT_EQ(stored(code, "a8"), "11222333000181");
    EXPECT_EQ(suppliers.contacts(db(), code),
              (QList<SupplierContact>{{"ANA", "ana@acme.com", {}}, {"BRUNO", {}, {}}}));
    // Nothing writes the third contact column.
    EXPECT_FALSE(db().scalar("SELECT A3 FROM FORNE2_CLI LIMIT 1").isValid());

    // A second save of the same code renames it in place and replaces its contacts.
    row.set("a1", code);
    row.set("a2", "ACME COMERCIO");
    // The contact list passed in replaces the stored one as a whole: ANA and BRUNO go, CARLA
    // stays. A caller that wants to keep contacts must pass them again.
    EXPECT_EQ(suppliers.save(db(), row, {{"CARLA", {}, {}}}), code);
    EXPECT_EQ(count("FORNEx_CLI"), 1);
    EXPECT_EQ(stored(code, "a2"), "ACME COMERCIO");
    EXPECT_EQ(suppliers.contacts(db(), code), (QList<SupplierContact>{{"CARLA", {}, {}}}));

    // An empty list deletes every stored contact.
    suppliers.save(db(), row, {});
    EXPECT_EQ(count("FORNE2_CLI"), 0);
}

// The next code is one above the highest numeric code, so 000042 leads to 000043 and the gap after
// 000009 is not filled. ABC takes no part in the count.
TEST_F(SupplierTest, CodesTypedByHandDoNotDisturbTheNextDrawnCode)
{
    addSupplier("000009", "NOVE");
    addSupplier("ABC", "LETRAS");
    PartyRow typed;
    typed.set("a1", "000042");  // a code typed that no supplier has: stored under it
    typed.set("a2", "QUARENTA E DOIS");
    EXPECT_EQ(suppliers.save(db(), typed), "000042");
    PartyRow fresh;
    fresh.set("a2", "NOVO");
    EXPECT_EQ(suppliers.save(db(), fresh), "000043");
    EXPECT_EQ(count("FORNEx_CLI"), 4);
}

TEST_F(SupplierTest, DeleteRemovesTheSupplierAndItsContactsOnly)
{
    PartyRow a, b;
    a.set("a2", "A");
    b.set("a2", "B");
    const QString first = suppliers.save(db(), a, {{"X", {}, {}}});
    const QString second = suppliers.save(db(), b, {{"Y", {}, {}}});
    suppliers.remove(db(), first);
    EXPECT_FALSE(suppliers.byCode(db(), first));
    EXPECT_TRUE(suppliers.byCode(db(), second));
    // The one contact left belongs to the second supplier, so the delete goes by supplier code and
    // does not clear the table.
    EXPECT_EQ(count("FORNE2_CLI"), 1);
}

// Follows one supplier from typing to storage. ZULU already holds 000003, which keeps the next
// code, 000004, different from the number of suppliers, 000002, so the boxes A1 and nr cannot be
// mistaken for each other.
TEST_F(SupplierTest, FormSavesANewSupplierWithItsContacts)
{
    addSupplier("000003", "ZULU");
    FORNE form;
    EXPECT_EQ(form.nr->text(), "000001");
    EXPECT_EQ(form.A4->text(), "15/03/2025");
    EXPECT_EQ(form.Grid2->rowCount(), 1);

    form.a2->setEditText("D'ALVA \"DISTRIBUIDORA\"");
    // Leaving the name box strips apostrophes and double quotes, so the later checks expect DALVA
    // without its apostrophe.
    leave(form.a2);
    EXPECT_EQ(form.a2->currentText(), "DALVA DISTRIBUIDORA");
    form.A5->setText("3333-4444");
    form.A20->setEditText("INFORMÁTICA");
    form.A34->setPlainText("entrega às terças");

    // Contacts: an empty name adds nothing; a double click removes a row.
    form.Command1->click();
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    for (const char *name : {"ANA", "BRUNO", "CARLA"}) {
        form.A31->setText(name);
        form.A32->setText(QString(name).toLower() + "@x.com");
        form.Command1->click();
    }
    EXPECT_TRUE(form.A31->text().isEmpty());
    // Row 1 is BRUNO, the middle one, so the check after saving also shows that ANA and CARLA keep
    // their order.
    Q_EMIT form.Grid1->cellDoubleClicked(1, 0);
    ASSERT_EQ(form.Grid1->rowCount(), 2);

    save(form);
    const RecordedBox &box = dialogs->boxes().last();
    EXPECT_EQ(box.message.text, " Operação realizada com  sucesso.");
    EXPECT_EQ(box.message.icon, Dialogs::Icon::Information);
    EXPECT_EQ(box.message.title, "Cadastro - Fornecedores");
    EXPECT_EQ(form.A1->text(), "000004");
    EXPECT_EQ(form.nr->text(), "000002");
    EXPECT_EQ(stored("000004", "a2"), "DALVA DISTRIBUIDORA");
    EXPECT_EQ(stored("000004", "a20"), "INFORMÁTICA");
    EXPECT_EQ(stored("000004", "a34"), "entrega às terças");
    EXPECT_EQ(stored("000004", "a6"), "");  // every column is written
    EXPECT_EQ(suppliers.contacts(db(), "000004"),
              (QList<SupplierContact>{{"ANA", "ana@x.com", {}}, {"CARLA", "carla@x.com", {}}}));
    // The search list waits for "Novo".
    EXPECT_EQ(form.Grid2->rowCount(), 1);
    // "Novo" reloads the search list and empties the form with its contact grid. DALVA stands
    // above ZULU although its code is higher, so the list does not run in code order.
    form.Command3->click();
    EXPECT_EQ(form.Grid2->rowCount(), 2);
    EXPECT_EQ(form.Grid2->text(0, 1), "DALVA DISTRIBUIDORA");
    EXPECT_EQ(form.A1->text(), "");
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}

// Both actions stop at an empty a2, each with its own message, before the table is touched.
TEST_F(SupplierTest, SaveAndDeleteWithoutACompanyNameWriteNothing)
{
    FORNE form;
    save(form);
    EXPECT_EQ(dialogs->lastMessage(), "O campo Razão Social, não pode ficar em branco.");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Faça a busca do cadastro para depois excluir.");
    EXPECT_EQ(count("FORNEx_CLI"), 0);
}

TEST_F(SupplierTest, DeletingAskedAndConfirmedEmptiesTheForm)
{
    addSupplier("000001", "ALFA");
    insert("FORNE2_CLI", {{"CD", "000001"}, {"A1", "ANA"}});
    FORNE form;
    // Leaving the code box pads 1 to 000001 and loads that supplier. The delete acts on what the
    // form shows, so the name and contact are asserted first.
    form.A1->setText("1");
    leave(form.A1);
    EXPECT_EQ(form.A1->text(), "000001");
    ASSERT_EQ(form.a2->currentText(), "ALFA");
    ASSERT_EQ(form.Grid1->rowCount(), 1);

    // Answering No must leave the row in place; the same form is then used for the Yes.
    dialogs->answer(Dialogs::Answer::No);
    form.Command2->click();
    EXPECT_EQ(count("FORNEx_CLI"), 1);

    dialogs->answer(Dialogs::Answer::Yes);
    form.Command2->click();
    // The last box recorded is still the question, so a confirmed delete shows no further message.
    EXPECT_EQ(dialogs->boxes().last().message.text, "Confirma exclusão?");
    EXPECT_EQ(count("FORNEx_CLI"), 0);
    EXPECT_EQ(count("FORNE2_CLI"), 0);
    EXPECT_EQ(form.a2->currentText(), "");
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.Grid2->rowCount(), 0);
    EXPECT_EQ(form.nr->text(), "000000");
}

// Each search button reads its own box: Command5 the phone in A5, Command17 the name, Command13
// the tax number in A8, Command6 the text in A6. A hit replaces the whole form, contacts included.
TEST_F(SupplierTest, FindsByNamePhoneAndDocumentLoadTheSupplierWithItsContacts)
{
    addSupplier("000001", "ALFA", "1111");
    addSupplier("000002", "BETA", "2222");
    insert("FORNEx_CLI", {{"a1", "000003"}, {"a2", "GAMA"}, {"a8", "11222333000181"}, {"a6", "9999"}});
    insert("FORNE2_CLI", {{"CD", "000002"}, {"A1", "BIA"}, {"A2", "bia@beta.com"}});
    FORNE form;

    form.A5->setText("2222");
    form.Command5->click();
    EXPECT_EQ(form.A1->text(), "000002");
    EXPECT_EQ(form.A10->text(), "BETA street");
    EXPECT_EQ(cell(form.Grid1, 0, 1), "bia@beta.com");

    form.a2->setEditText("alfa");
    form.Command17->click();
    EXPECT_EQ(form.A1->text(), "000001");
    // ALFA has no contacts, so BIA from the BETA load must be gone. The lower-case "alfa" also
    // shows that the name search ignores case.
    EXPECT_EQ(form.Grid1->rowCount(), 0);

    form.A8->setText("11.222.333/0001-81");
    // The number is typed with punctuation but stored as digits, so the search has to compare
    // digits. The form then shows it in its printed layout again.
    form.Command13->click();
    EXPECT_EQ(form.A1->text(), "000003");
    EXPECT_EQ(form.A8->text(), "11.222.333/0001-81");
    EXPECT_EQ(form.A6->text(), "9999");

    // No match: the fields keep what they held.
    form.A6->setText("0000");
    form.Command6->click();
    EXPECT_EQ(form.a2->currentText(), "GAMA");

    // A double click on the search list finds by the row's name.
    form.Grid2->setCurrentCell(1, 0);
    // Emitting the signal does not move the current cell as a real double click would, so the cell
    // is set first. Row 1 is BETA. The form also returns to its first tab.
    Q_EMIT form.Grid2->cellDoubleClicked(1, 0);
    EXPECT_EQ(form.A1->text(), "000002");
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
}

TEST_F(SupplierTest, NavigationRunsInCodeOrder)
{
    FORNE empty;
    empty.a2->setEditText("TYPED");
    empty.Command9->click();
    empty.Command12->click();
    EXPECT_EQ(empty.a2->currentText(), "TYPED");  // an empty table leaves the fields

    // Inserted out of order on purpose: following insertion order would start at 000002 instead of
    // 000001.
    addSupplier("000002", "B");
    addSupplier("000010", "C");
    addSupplier("000001", "A");
    FORNE form;
    form.Command11->click();  // no code shown: nothing
    EXPECT_EQ(form.A1->text(), "");
    form.Command9->click();
    EXPECT_EQ(form.A1->text(), "000001");
    form.Command10->click();  // before the first: nothing changes
    EXPECT_EQ(form.A1->text(), "000001");
    form.Command11->click();
    form.Command11->click();
    EXPECT_EQ(form.A1->text(), "000010");
    form.Command11->click();  // past the last: nothing changes
    EXPECT_EQ(form.a2->currentText(), "C");
    form.Command10->click();
    EXPECT_EQ(form.a2->currentText(), "B");

    // From a code that is not stored, "Avança" starts at the first and "Volta" stays.
    form.A1->setText("000005");
    // The form still shows B while the code box says 000005. The code in the box is the starting
    // point, not the record last loaded.
    form.Command10->click();
    EXPECT_EQ(form.a2->currentText(), "B");
    form.Command11->click();
    EXPECT_EQ(form.A1->text(), "000001");
    form.Command12->click();
    EXPECT_EQ(form.A1->text(), "000010");
}

// Leaving A8 keeps a number only when its check digits fit. A wrong check digit clears the box and
// brings the focus back; a wrong length or an empty box just leaves it empty.
TEST_F(SupplierTest, TaxNumberBoxKeepsOnlyValidCpfOrCnpj)
{
    struct Case {
        const char *typed;
        const char *shown;
        bool refocused;
    };
    // The check digits follow the modulo 11 rule. For 112223330001 the weighted sum is 102,
    // remainder 3, so the first digit is 11 - 3 = 8; with it the next sum is 120, remainder 10,
    // which gives 1. Hence 81 passes and 82 does not.
    const Case cases[] = {
        {"1122233300018", "", false},            // 13 digits
        {"11222333000182", "", true},            // wrong check digit
        {"11222333000181", "11222333/0001-81", false},
        {"12345678909", "123456789-09", false},  // a valid CPF
        {"12345678900", "", true},
        {"", "", false},
    };
    FORNE form;
    form.show();
    for (const Case &c : cases) {
        // Moving the focus to a2 first keeps a refocus caused by one case from being counted in
        // the next.
        form.a2->setFocus();
        enter(form.A8);
        form.A8->setText(c.typed);
        leave(form.A8);
        EXPECT_EQ(form.A8->text(), c.shown) << c.typed;
        EXPECT_EQ(form.focusWidget() == form.A8, c.refocused) << c.typed;
    }
    // A stored number shows in its printed layout and goes back to digits for typing.
    insert("FORNEx_CLI", {{"a1", "000001"}, {"a2", "CPF"}, {"a8", "12345678909"}});
    form.A1->setText("000001");
    // Loading shows 123.456.789-09, with dots, unlike the 123456789-09 shown after typing.
    // Entering the box turns it back into plain digits.
    form.BUSCA();
    EXPECT_EQ(form.A8->text(), "123.456.789-09");
    enter(form.A8);
    EXPECT_EQ(form.A8->text(), "12345678909");
}

TEST_F(SupplierTest, RegistrationDateAndCodeBoxesOnLeaving)
{
    addSupplier("000012", "DOZE");
    FORNE form;
    form.A4->setText("99/99/2025");
    // An impossible date is replaced by the current day instead of being cleared.
    leave(form.A4);
    EXPECT_EQ(form.A4->text(), "15/03/2025");

    // An empty code box finds nothing and keeps the contacts typed for a new supplier.
    form.A31->setText("ANA");
    form.Command1->click();
    leave(form.A1);
    EXPECT_EQ(form.Grid1->rowCount(), 1);

    form.A1->setText("12");
    leave(form.A1);
    EXPECT_EQ(form.A1->text(), "000012");
    EXPECT_EQ(form.a2->currentText(), "DOZE");
}

TEST_F(SupplierTest, CarrierListFillsOnlyWhenAsked)
{
    insert("TRAN_cli", {{"a1", "000002"}, {"a2", "RAPIDO SUL"}});
    insert("TRAN_cli", {{"a1", "000001"}, {"a2", "EXPRESSO NORTE"}});
    FORNE form;
    // The carrier box stays empty until Command8 is clicked. EXPRESSO NORTE then comes first
    // although it was inserted second.
    EXPECT_EQ(form.A24->count(), 0);
    form.Command8->click();
    ASSERT_EQ(form.A24->count(), 2);
    EXPECT_EQ(form.A24->itemText(0), "EXPRESSO NORTE");
}

// Adds access to the printed text, so the report tests can look for supplier names on the pages.
class SupplierReportsTest : public SupplierTest {
protected:
    QStringList printed()
    {
        // Calling last() on an empty list is not allowed in Qt, so no job reads as no text.
        if (printer->jobs.isEmpty()) return {};
        QStringList texts;
        for (const auto &page : printer->jobs.last().pages) texts << page.texts();
        return texts;
    }
};

TEST_F(SupplierReportsTest, AddressSheetPrintsTheStoredRowOfTheCodeShown)
{
    addSupplier("000001", "ALFA");
    addSupplier("000002", "BETA");
    FORNE form;
    form.A1->setText("000002");
    form.BUSCA();
    // The address is changed on the form only. The sheet must print the stored "BETA street",
    // which shows that the report reads the row again by code and takes only the code from the
    // form.
    form.A10->setText("changed, not saved");
    FORIMPE reports(form);

    reports.SSCommand7->click();  // no option chosen: nothing
    EXPECT_TRUE(dialogs->boxes().isEmpty());

    reports.Option2->setChecked(true);
    // Cancel is the reply that stops the print. No, used next, still produces a job.
    dialogs->answer(Dialogs::Answer::Cancel);
    reports.SSCommand7->click();
    EXPECT_TRUE(printer->jobs.isEmpty());

    dialogs->answer(Dialogs::Answer::No);
    reports.SSCommand7->click();
    const QStringList texts = printed();
    EXPECT_TRUE(texts.contains("BETA street"));
    EXPECT_FALSE(texts.contains("changed, not saved"));
    EXPECT_FALSE(texts.contains("ALFA"));
}

// The sheet needs a supplier code on the form and the list needs a product line. Without them each
// option gives its own message and no job is started.
TEST_F(SupplierReportsTest, ReportsThatNeedASupplierOrLineSayWhyAndClose)
{
    FORNE form;
    FORIMPE reports(form);
    reports.Option2->setChecked(true);
    dialogs->answer(Dialogs::Answer::Ok);
    reports.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), "Para está impressão você deve selecionar o fornecedor antes.");
    EXPECT_EQ(reports.result(), QDialog::Rejected);

    reports.Option3->setChecked(true);
    dialogs->answer(Dialogs::Answer::Ok);
    reports.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), "Para está impressão você deve selecionar a linha de produtos antes.");
    EXPECT_TRUE(printer->jobs.isEmpty());
}

TEST_F(SupplierReportsTest, ListsAndLabels)
{
    // GAMA's line differs only by the missing accent, so a search that ignored accents would
    // wrongly list it. The apostrophe would break a query that pasted the text into its SQL.
    addSupplier("000001", "ALFA", "1", "D'ÁGUA");
    addSupplier("000002", "BETA", "2", "D'ÁGUA");
    addSupplier("000003", "GAMA", "3", "D'AGUA");
    FORNE form;
    form.A20->setEditText("D'ÁGUA");
    FORIMPE reports(form);

    // The list by product line: exact line text, apostrophe included.
    reports.Option3->setChecked(true);
    dialogs->answer(Dialogs::Answer::No);
    reports.SSCommand7->click();
    QStringList texts = printed();
    EXPECT_TRUE(texts.contains("ALFA"));
    EXPECT_TRUE(texts.contains("BETA"));
    EXPECT_FALSE(texts.contains("GAMA"));

    // These two options ignore the product line in A20 and print all three suppliers. Together
    // with the list above that makes one job per option, 3 in total.
    for (QRadioButton *option : {reports.Option1, reports.Option5}) {
        option->setChecked(true);
        dialogs->answer(Dialogs::Answer::No);
        reports.SSCommand7->click();
        texts = printed();
        EXPECT_TRUE(texts.contains("ALFA") && texts.contains("BETA") && texts.contains("GAMA"))
            << option->objectName().toStdString();
    }
    EXPECT_EQ(printer->jobs.size(), 3);
}

} // namespace
