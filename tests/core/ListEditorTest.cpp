/*
 * Works the list-editing dialogs as a user would, putting text in the box and clicking Command1 to
 * add or Command2 to delete, and then compares the stored table, the list of the editor and the
 * combo of the caller. Behaviour that several editors share runs from one list of cases, while
 * dialogs that differ in their messages, refresh or stored text get tests of their own. Expected
 * message boxes need an answer queued before the click, and the number of messages shows which
 * clicks stayed silent.
 */
#include "core/ListEditor.h"
#include "core/PG.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
// Rows come out in the order shown and with duplicates, so comparing the result checks the order
// of the list as well as its content.
QStringList items(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// One editor form and the list a title chooses for it.
struct EditorCase {
    const char *form;
    // Empty for an editor that is used without a title; the test then leaves out setTitle.
    const char *title;
    // The table in which the options are expected once the title is set.
    const char *table;
    // A factory instead of a finished editor: the list of cases is static, and widgets kept in it
    // would outlive the application object. It also lets the test store its rows before the editor
    // exists.
    std::function<std::unique_ptr<ListEditor>()> make;
};

template <typename T> std::function<std::unique_ptr<ListEditor>()> maker()
{
    // The editor is handed back as its base class, so that editors of different types fit in one
    // list of cases.
    return [] { return std::make_unique<T>(); };
}

const QList<EditorCase> &editorCases()
{
    // A form appears once for each title it accepts, because the title alone picks the table: C1
    // reaches C2_A1, C3_A1 or C4_A1.
    static const QList<EditorCase> cases = {
        {"C1", "CADASTRO DE TIPO/REGIÃO", "C2_A1", maker<C1>()},
        {"C1", "CADASTRO DE CLASSIFICAÇÃO", "C3_A1", maker<C1>()},
        {"C1", "CADASTRO DE PROFISSÃO/ATIVIDADE", "C4_A1", maker<C1>()},
        {"C2", "CADASTRO DE TIPO", "C7_A1", maker<C2>()},
        {"C2", "CADASTRO DE HISTÓRICOS", "C8_A1", maker<C2>()},
        {"CC4", "CADASTRO DE UNIDADE", "C12_A1", maker<CC4>()},
        {"CC4", "CADASTRO DE MARCA", "C13_A1", maker<CC4>()},
        {"CC4", "CADASTRO DE GRUPO", "C14_A1", maker<CC4>()},
        {"C8", "CADASTRO DE EQUIPAMENTOS", "C22_A1", maker<C8>()},
        {"C8", "CADASTRO DE MARCAS", "C23_A1", maker<C8>()},
        {"C8", "CADASTRO DE ACESSÓRIOS", "C24_A1", maker<C8>()},
        {"C5", "", "C16_A1", maker<C5>()},
    };
    return cases;
}
} // namespace

class ListEditorTest : public AppTest {
protected:
    // Reads the database and not a widget, and gives the options sorted: "D'Avila 2" comes before
    // "PEÇA" below although it was stored later.
    QStringList stored(const QString &table) { return PickList::options(db(), {table}); }
};

TEST_F(ListEditorTest, EachEditorAddsRefusesDuplicatesAndDeletesInItsOwnList)
{
    for (const EditorCase &c : editorCases()) {
        SCOPED_TRACE(std::string(c.form) + " " + c.title);
        const QString table = QString::fromUtf8(c.table);
        // The table and the combo of the caller start with the same single option, so later
        // differences come from the editor.
        insert(table, {{QStringLiteral("A1"), QStringLiteral("PEÇA")}});
        QComboBox caller;
        caller.addItem(QStringLiteral("PEÇA"));

        auto editor = c.make();
        EXPECT_EQ(editor->objectName(), QString::fromUtf8(c.form));
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Cadastro"));
        // The title comes before show because it decides from which table the list checked below
        // is filled.
        if (*c.title) editor->setTitle(QString::fromUtf8(c.title));
        editor->setCallerList(CallerList::of(&caller));
        editor->show();
        EXPECT_EQ(items(editor->NOME), QStringList{QStringLiteral("PEÇA")});

        // A new option goes to the file, the end of both lists, and the box empties.
        editor->NOME->setEditText(QStringLiteral("D'Avila 2"));
        dialogs->answer(Dialogs::Answer::Ok);
        editor->Command1->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
        // An apostrophe would end a quoted SQL string too early, so finding the text whole shows
        // that it was stored as data. The table reads back sorted, while both combos have the new
        // option at their end.
        EXPECT_EQ(stored(table), (QStringList{QStringLiteral("D'Avila 2"), QStringLiteral("PEÇA")}));
        EXPECT_EQ(items(editor->NOME).last(), QStringLiteral("D'Avila 2"));
        EXPECT_EQ(items(&caller), (QStringList{QStringLiteral("PEÇA"), QStringLiteral("D'Avila 2")}));
        EXPECT_EQ(editor->NOME->currentText(), QString());

        // The same word in small letters adds nothing and says nothing; nor does an empty box.
        editor->NOME->setEditText(QStringLiteral("peça"));
        editor->Command1->click();
        editor->NOME->setEditText(QString());
        editor->Command1->click();
        // A third row would mean that "peça" was taken for a new word, which is what a comparison
        // that ignores case for plain ASCII letters only would do with the ç.
        EXPECT_EQ(stored(table).size(), 2);
        EXPECT_EQ(dialogs->messages().size(), 1);

        // Deleting (also typed in other case) removes the stored option; the caller is refilled in order.
        editor->NOME->setEditText(QStringLiteral("peça"));
        dialogs->answer(Dialogs::Answer::Ok);
        editor->Command2->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
        EXPECT_EQ(stored(table), QStringList{QStringLiteral("D'Avila 2")});
        EXPECT_EQ(items(editor->NOME), QStringList{QStringLiteral("D'Avila 2")});
        EXPECT_EQ(items(&caller), QStringList{QStringLiteral("D'Avila 2")});
        // Unlike an add, a delete leaves the text in the box, so the next click tries the same
        // text again.
        EXPECT_EQ(editor->NOME->currentText(), QStringLiteral("peça"));

        // A second delete of the same text finds nothing and says nothing.
        editor->Command2->click();
        // The two messages are those of the one add and the one delete that succeeded.
        EXPECT_EQ(dialogs->messages().size(), 2);
        // The messages would otherwise pile up over the loop, and the counts of 1 and 2 would fail
        // from the second case on.
        dialogs->clear();
    }
}

TEST_F(ListEditorTest, UnknownTitleShowsNothingAndChangesNothing)
{
    // NORTE is stored so that the delete below has a row it could wrongly remove; SUL does the
    // same for the add.
    insert(QStringLiteral("C2_A1"), {{QStringLiteral("A1"), QStringLiteral("NORTE")}});
    C1 editor;
    editor.setTitle(QStringLiteral("CADASTRO DE OUTRA COISA"));
    editor.show();
    EXPECT_EQ(editor.NOME->count(), 0);
    editor.NOME->setEditText(QStringLiteral("SUL"));
    editor.Command1->click();
    editor.NOME->setEditText(QStringLiteral("NORTE"));
    editor.Command2->click();
    EXPECT_EQ(count(QStringLiteral("C2_A1")), 1);
    EXPECT_EQ(count(QStringLiteral("C3_A1")) + count(QStringLiteral("C4_A1")), 0);
}

TEST_F(ListEditorTest, CallerOpensEditorModallyAndEachOpeningStartsAfresh)
{
    // Each table holds a different option, so the list shown tells which title an opening has
    // applied.
    insert(QStringLiteral("C12_A1"), {{QStringLiteral("A1"), QStringLiteral("UN")}});
    insert(QStringLiteral("C13_A1"), {{QStringLiteral("A1"), QStringLiteral("ACME")}});
    QComboBox units;
    // The handler has to be in place before edit is called, because edit does not return while the
    // modal dialog is open and the dialog is worked from in here.
    onModal([&](QDialog &dialog) {
        // The cast gives null for a dialog of another class. ASSERT_NE then leaves this lambda
        // only, and the test goes on after edit.
        auto *editor = qobject_cast<CC4 *>(&dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(child<QLabel>(editor, QStringLiteral("TT"))->text(), QStringLiteral("CADASTRO DE UNIDADE"));
        EXPECT_EQ(items(editor->NOME), QStringList{QStringLiteral("UN")});
        // Typing completes from the list; "C" then finds nothing and is typed.
        auto *box = child<QComboBox>(editor, QStringLiteral("NOME"));
        box->setFocus();
        // Real key events are needed here, since completion does not react to text set by
        // setEditText.
        QTest::keyClicks(box, QStringLiteral("CX"));
        EXPECT_EQ(box->currentText(), QStringLiteral("CX"));
        dialogs->answer(Dialogs::Answer::Ok);
        child<QPushButton>(editor, QStringLiteral("Command1"))->click();
        child<QPushButton>(editor, QStringLiteral("Command3"))->click();
    });
    ListEditor::edit<CC4>(QStringLiteral("CADASTRO DE UNIDADE"), &units, nullptr);
    // UN is stored but missing here: an add appends the new option to the combo of the caller
    // without refilling it, so a combo that began empty holds CX alone.
    EXPECT_EQ(items(&units), QStringList{QStringLiteral("CX")});

    onModal([&](QDialog &dialog) {
        EXPECT_EQ(items(static_cast<CC4 &>(dialog).NOME), QStringList{QStringLiteral("ACME")});
    });
    // A null caller is allowed and means there is no list to update. Neither UN nor CX from the
    // first opening may show in this one.
    ListEditor::edit<CC4>(QStringLiteral("CADASTRO DE MARCA"), nullptr, nullptr);
}

TEST_F(ListEditorTest, PositionsEditorChoosesListByFlagAndLeavesCallersAlone)
{
    // The table names differ by a single x, so each gets an option of its own to tell which one is
    // being read.
    insert(QStringLiteral("C18_A1"), {{QStringLiteral("A1"), QStringLiteral("Aberta")}});
    insert(QStringLiteral("C18x_A1"), {{QStringLiteral("A1"), QStringLiteral("Enviado")}});

    C6 orders;
    EXPECT_EQ(orders.TT->text(), QStringLiteral("Cadastro de Posição."));
    EXPECT_EQ(orders.np->text(), QStringLiteral("Text1"));
    orders.show();
    // Qt gives focus to a widget only in the active window, and the reading again further down
    // depends on that focus change.
    QApplication::setActiveWindow(&orders);
    EXPECT_EQ(items(orders.NOME), QStringList{QStringLiteral("Aberta")});

    // Empty text: asked for a name.
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção digite o nome antes."));

    // An existing position (other case) is not added, yet the success message shows.
    orders.NOME->setEditText(QStringLiteral("ABERTA"));
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("C18_A1")), 1);

    // A new one is stored, but the own list shows it only when read again.
    orders.NOME->setEditText(QStringLiteral("Aguardando peça"));
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command1->click();
    EXPECT_EQ(count(QStringLiteral("C18_A1")), 2);
    EXPECT_EQ(orders.NOME->count(), 1);
    // The focus is moved away first, because giving it to a widget that already has it raises no
    // event and the list would not be read again.
    orders.Command3->setFocus();
    orders.NOME->setFocus();
    EXPECT_EQ(items(orders.NOME), (QStringList{QStringLiteral("Aberta"), QStringLiteral("Aguardando peça")}));

    // Deleting reports success only when a position was deleted.
    orders.NOME->setEditText(QStringLiteral("Nada disso"));
    orders.Command2->click();
    orders.NOME->setEditText(QString());
    orders.Command2->click();
    orders.NOME->setEditText(QStringLiteral("aguardando PEÇA"));
    dialogs->answer(Dialogs::Answer::Ok);
    orders.Command2->click();
    // The four are the request for a name, two adds and one delete; the unknown and the empty text
    // added none.
    EXPECT_EQ(dialogs->messages().size(), 4);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("C18_A1")), 1);

    C6 quotes;
    // Called before show, so that the first filling of the list already comes from the other
    // table.
    quotes.useQuotePositions();
    quotes.show();
    EXPECT_EQ(items(quotes.NOME), QStringList{QStringLiteral("Enviado")});
    quotes.NOME->setEditText(QStringLiteral("Aprovado"));
    dialogs->answer(Dialogs::Answer::Ok);
    quotes.Command1->click();
    EXPECT_EQ(count(QStringLiteral("C18x_A1")), 2);
    // The first table still has the one row left by the delete above, so the add went to the other
    // table alone.
    EXPECT_EQ(count(QStringLiteral("C18_A1")), 1);
}

TEST_F(ListEditorTest, LockedListReportsOperationNotDone)
{
    // Another connection holds the write lock.
    auto other = db().openAnother();
    // Both connections are told not to wait for a lock, so the blocked write fails at once and
    // does not hold up the test.
    other->execute(QStringLiteral("PRAGMA busy_timeout=0"));
    db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
    // The transaction is declared before the editor and stays open to the end of the test, so the
    // lock covers the click on Command1.
    Transaction holding(*other);
    other->insert(QStringLiteral("C7_A1"), {{QStringLiteral("A1"), QStringLiteral("BOLETO")}});

    C2 editor;
    editor.setTitle(QStringLiteral("CADASTRO DE TIPO"));
    editor.show();
    editor.NOME->setEditText(QStringLiteral("PIX"));
    dialogs->answer(Dialogs::Answer::Ok);
    editor.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    // The list shows neither PIX, whose insert failed, nor BOLETO, which the other connection has
    // not committed.
    EXPECT_EQ(editor.NOME->count(), 0);
}

TEST_F(ListEditorTest, PaymentNamesArePaddedToSixteen)
{
    PG form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro"));

    form.C1->setEditText(QStringLiteral("PIX"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    // The 3 letters of PIX are followed by 13 blanks to make 16 characters, and the table and the
    // list both hold this padded form.
    EXPECT_EQ(PickList::options(db(), {QStringLiteral("PG_PG"), QStringLiteral("PG")}),
              QStringList{QStringLiteral("PIX             ")});
    EXPECT_EQ(items(form.C1), QStringList{QStringLiteral("PIX             ")});
    EXPECT_EQ(form.C1->currentText(), QString());

    // Exactly 16 characters is the longest text accepted and needs no blanks; the 17 tried next
    // are refused and the box is emptied.
    form.C1->setEditText(QStringLiteral("1234567890123456"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(count(QStringLiteral("PG_PG"), QStringLiteral("PG=?"), {QStringLiteral("1234567890123456")}), 1);

    form.C1->setEditText(QStringLiteral("12345678901234567"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Descrição com mais de 16 caracteres."));
    EXPECT_EQ(form.C1->currentText(), QString());
    EXPECT_EQ(count(QStringLiteral("PG_PG")), 2);

    // Deleting looks the text up as it is: unpadded finds nothing, the listed option is found.
    form.C1->setEditText(QStringLiteral("PIX"));
    form.Command2->click();
    EXPECT_EQ(count(QStringLiteral("PG_PG")), 2);
    // findText compares the whole text by default, so the 13 blanks must be given or it returns -1
    // and nothing is selected.
    form.C1->setCurrentIndex(form.C1->findText(QStringLiteral("PIX             ")));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(items(form.C1), QStringList{QStringLiteral("1234567890123456")});
}
