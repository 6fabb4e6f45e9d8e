/*
 * Checks that payment forms are stored properly, first by calling PaymentForms::save with plain
 * PaymentForm values, then by driving the VENDAPG window with keys and clicks. A save that
 * succeeds returns an empty result, while a refused one returns a message and the field to go back
 * to. What was stored is read back from venpg_venpg through row(). The window test is one long
 * session: each step starts from the fields, grid and rows the step before left behind, so its
 * blocks can't be reordered.
 */
#include "core/VENDAPG.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

class PaymentFormsTest : public AppTest {
protected:
    // The lookup goes by the database's own comparison of k1. The update test relies on that
    // ignoring case, as it asks for "boleto" and expects the row spelled "Boleto".
    RecordSet row(const QString &name)
    {
        return db().query(QStringLiteral("SELECT * FROM venpg_venpg WHERE k1=?"), {name});
    }
};

TEST_F(PaymentFormsTest, SaveFillsDefaultsPadsCountsAndChecksInstalmentsFirst)
{
    // With both the count and the name missing, the message that comes back shows which check runs
    // first.
    PaymentForm empty;
    auto refusal = PaymentForms::save(db(), empty);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, QStringLiteral("O campo [Número de parcelas], não pode ficar em branco."));
    EXPECT_EQ(refusal->field, QStringLiteral("K4"));

    // Filling the count lets the name check be reached. The row count after it covers both
    // refusals: neither may leave a partial row.
    PaymentForm nameless;
    nameless.k4 = QStringLiteral("1");
    refusal = PaymentForms::save(db(), nameless);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, QStringLiteral("O campo [Nome], não pode ficar em branco."));
    EXPECT_EQ(count(QStringLiteral("venpg_venpg")), 0);

    // The members are set by position, so a new or moved member in PaymentForm silently changes
    // what this line means.
    PaymentForm card{QStringLiteral("Cartão 3x"), 2.5, 0, QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("Vendas"),
                     QStringLiteral("SIM"), QStringLiteral("NÃO")};
    // False means there was no refusal, so the row was written.
    EXPECT_FALSE(PaymentForms::save(db(), card));
    const RecordSet stored = row(QStringLiteral("Cartão 3x"));
    ASSERT_FALSE(stored.eof());
    // Amounts are stored with a decimal comma and no added zeros, so 2.5 becomes "2,5". Counts are
    // padded to three digits: "3" becomes "003" and "30" becomes "030".
    EXPECT_EQ(stored.text(QStringLiteral("k2")), QStringLiteral("2,5"));
    EXPECT_EQ(stored.text(QStringLiteral("k3")), QStringLiteral("0"));
    EXPECT_EQ(stored.text(QStringLiteral("k4")), QStringLiteral("003"));
    EXPECT_EQ(stored.text(QStringLiteral("k5")), QStringLiteral("030"));
    EXPECT_EQ(stored.text(QStringLiteral("k8")), QStringLiteral("NÃO"));
}

TEST_F(PaymentFormsTest, SavingAnExistingNameUpdatesItAndKeepsItsFiscalCode)
{
    // The stored name differs from the saved one in letter case alone, and Cd has a value that the
    // form below doesn't supply.
    insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("BOLETO")},
                                           {QStringLiteral("k4"), QStringLiteral("001")},
                                           {QStringLiteral("Cd"), QStringLiteral("7")}});
    PaymentForm form;
    form.k1 = QStringLiteral("Boleto");
    form.k4 = QStringLiteral("12");
    EXPECT_FALSE(PaymentForms::save(db(), form));
    // Still one row: the save matched "BOLETO" and updated it rather than adding a second one. The
    // new spelling replaces the old, and Cd survives because the update leaves it as it was.
    EXPECT_EQ(count(QStringLiteral("venpg_venpg")), 1);
    const RecordSet stored = row(QStringLiteral("boleto"));
    EXPECT_EQ(stored.text(QStringLiteral("k1")), QStringLiteral("Boleto"));
    EXPECT_EQ(stored.text(QStringLiteral("k4")), QStringLiteral("012"));
    EXPECT_EQ(stored.text(QStringLiteral("Cd")), QStringLiteral("7"));
}

TEST_F(PaymentFormsTest, RegisterWindowSavesLooksUpAndDeletes)
{
    // "Vendas" goes in twice and "Aluguel" last, so the two entries expected in K6, with "Aluguel"
    // first, show that repeats are dropped and the list is sorted. The rows must exist before the
    // window opens, as nothing refreshes it before the checks.
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("RECEITAS")},
                                        {QStringLiteral("A2"), QStringLiteral("Vendas")}});
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("RECEITAS")},
                                        {QStringLiteral("A2"), QStringLiteral("Vendas")}});
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")},
                                        {QStringLiteral("A2"), QStringLiteral("Aluguel")}});
    insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("DINHEIRO")},
                                           {QStringLiteral("k4"), QStringLiteral("001")}});
    VENDAPG form;
    form.show();
    // Focus is tracked within the active window, so the hasFocus checks below would fail without
    // this.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro - Formas de pagamentos"));
    auto *K1 = child<QComboBox>(&form, QStringLiteral("K1"));
    auto *K2 = child<MoneyEdit>(&form, QStringLiteral("K2"));
    auto *K4 = child<QLineEdit>(&form, QStringLiteral("K4"));
    auto *K5 = child<QLineEdit>(&form, QStringLiteral("K5"));
    auto *K6 = child<QComboBox>(&form, QStringLiteral("K6"));
    auto *K7 = child<QComboBox>(&form, QStringLiteral("K7"));
    auto *grid = child<QTableWidget>(&form, QStringLiteral("Grid1"));
    EXPECT_EQ(K2->value(), Money());
    EXPECT_EQ(K2->text(), QStringLiteral("0,00"));
    EXPECT_EQ(K7->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(K6->count(), 2);
    EXPECT_EQ(K6->itemText(0), QStringLiteral("Aluguel"));
    EXPECT_EQ(grid->rowCount(), 1);

    // Typed as a user would: Enter moves on, counts get their zeros on leaving.
    K1->setFocus();
    QTest::keyClicks(K1, QStringLiteral("Credito"));
    QTest::keyClick(K1, Qt::Key_Return);
    EXPECT_FALSE(K1->hasFocus());
    K2->setFocus();
    // Selecting the text makes the typed keys replace "0,00" instead of being inserted into it.
    K2->selectAll();
    QTest::keyClicks(K2, QStringLiteral("3.5"));
    // The typed point turns into a comma at once, but the second decimal isn't added while typing.
    EXPECT_EQ(K2->text(), QStringLiteral("3,5"));
    K4->setFocus();
    QTest::keyClicks(K4, QStringLiteral("12"));
    QTest::keyClick(K4, Qt::Key_Return);
    EXPECT_EQ(K4->text(), QStringLiteral("012"));
    K7->setEditText(QStringLiteral("NÃO"));
    // The answer has to be queued before the click, because the message box opens and is answered
    // inside click().
    dialogs->answer(Dialogs::Answer::Ok);
    child<QPushButton>(&form, QStringLiteral("Command16"))->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    // A successful save empties the form, puts K7 back to its default and reloads the grid.
    // "Credito" sorts before "DINHEIRO", so it lands in row 0, which the double click below uses.
    EXPECT_EQ(K1->currentText(), QString());
    EXPECT_EQ(K7->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Credito"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("012"));
    const RecordSet stored = row(QStringLiteral("Credito"));
    EXPECT_EQ(stored.text(QStringLiteral("k2")), QStringLiteral("3,5"));
    // A count left empty stays empty; it isn't padded to "000".
    EXPECT_EQ(stored.text(QStringLiteral("k5")), QString());
    EXPECT_EQ(stored.text(QStringLiteral("k7")), QStringLiteral("NÃO"));

    // A double click in the grid brings the form back on the entry tab.
    form.SSTab1->setCurrentIndex(1);
    Q_EMIT grid->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(K2->value(), Money::fromCents(350));
    // The stored "3,5" comes back as 350 cents and is now shown with both decimals.
    EXPECT_EQ(K2->text(), QStringLiteral("3,50"));
    EXPECT_EQ(K4->text(), QStringLiteral("012"));
    EXPECT_EQ(K7->currentText(), QStringLiteral("NÃO"));

    // Deleting asks; No keeps everything.
    dialogs->answer(Dialogs::Answer::No);
    child<QPushButton>(&form, QStringLiteral("Command11"))->click();
    EXPECT_EQ(count(QStringLiteral("venpg_venpg")), 2);
    // The fields stay loaded after No, so the next click can delete the same record without a new
    // search.
    EXPECT_EQ(K1->currentText(), QStringLiteral("Credito"));
    dialogs->answer(Dialogs::Answer::Yes);
    child<QPushButton>(&form, QStringLiteral("Command11"))->click();
    // The question is still the last box, so a completed delete shows no message of its own.
    EXPECT_EQ(dialogs->boxes().last().message.text, QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(count(QStringLiteral("venpg_venpg")), 1);
    EXPECT_EQ(K1->currentText(), QString());

    // Nothing to delete without a name; an empty count is refused before the name.
    dialogs->answer(Dialogs::Answer::Ok);
    child<QPushButton>(&form, QStringLiteral("Command11"))->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Faça a busca do cadastro para depois excluir."));
    K2->clear();
    // setText doesn't count as leaving the field, so K5 isn't padded yet.
    K5->setText(QStringLiteral("5"));
    dialogs->answer(Dialogs::Answer::Ok);
    child<QPushButton>(&form, QStringLiteral("Command16"))->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Número de parcelas], não pode ficar em branco."));
    // The save fills in the blank amount as zero and pads "5" to "005" before it checks anything,
    // so these changes remain even though it refuses. Calling click() doesn't move the focus, so
    // K4 has it because of the refusal.
    EXPECT_FALSE(K2->isBlank());
    EXPECT_EQ(K2->value(), Money());
    EXPECT_EQ(K5->text(), QStringLiteral("005"));
    EXPECT_TRUE(K4->hasFocus());
}
