/*
 * Exercises the two-level plan of groups and cost centres through the PLANO form, and the lookup
 * by name in PSCONTA that feeds the bill form. Groups are rows of CG_A1; cost centres are rows of
 * GRUPO_A1, where A1 holds the group's text and A2 the centre's name. Answers to the dialogs are
 * queued before the click that raises them, and the tests then read combo boxes, grids and table
 * counts.
 */
#include "LedgerFixture.h"
#include "core/Forms.h"
#include "core/ResultList.h"
#include "core/Session.h"
#include "ledgers/Contas.h"
#include "ledgers/PLANO.h"
#include "ledgers/PSCONTA.h"

#include <QPushButton>
#include <QTest>

namespace {
class CostCentreTest : public LedgerTest {};

TEST_F(CostCentreTest, GroupButtonAddsInCapitalsOrOffersTheDeletion)
{
    PLANO form;
    dialogs->answerInput(QStringLiteral("despesas"));
    form.Command1->click();
    EXPECT_EQ(form.A1->itemText(0), QStringLiteral("DESPESAS"));
    // Differs in case from the stored DESPESAS and still counts as the same group, so the button
    // turns to the deletion; the question quotes the text as typed.
    dialogs->answerInput(QStringLiteral("Despesas"));
    no();
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão: Despesas?"));
    EXPECT_EQ(form.A1->count(), 1);
    dialogs->answerInput(QStringLiteral("DESPESAS"));
    yes();
    ok();
    form.Command1->click();
    EXPECT_EQ(form.A1->count(), 0);
}

TEST_F(CostCentreTest, CostCentreNamesAreUniqueOverTheTreeAndSurviveTheirGroup)
{
    insert(QStringLiteral("CG_A1"), {{QStringLiteral("A1"), QStringLiteral("DESPESAS")}});
    // The existing centre belongs to RECEITAS while the form stands on DESPESAS, so refusing
    // "aluguel" shows that names are compared across groups and without regard to case.
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("RECEITAS")}, {QStringLiteral("A2"), QStringLiteral("Aluguel")}});
    PLANO form;
    type(form.A1, QStringLiteral("DESPESAS"));
    form.A2->setEditText(QStringLiteral("aluguel"));
    yes();
    form.Command4->click();
    EXPECT_EQ(form.A2->currentText(), QStringLiteral("aluguel"));
    EXPECT_EQ(count(QStringLiteral("GRUPO_A1")), 1);

    form.A2->setEditText(QStringLiteral("Luz d'água"));
    yes();
    form.Command4->click();
    EXPECT_EQ(column(form.Grid1, 0), QStringList{QStringLiteral("Luz d'água")});
    type(form.A1, QStringLiteral("despesas"));  // the group text is compared exactly
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    type(form.A1, QStringLiteral("SEM GRUPO"));
    form.A2->setEditText(QStringLiteral("Outros"));
    yes();
    form.Command4->click();
    // SEM GRUPO has no row in CG_A1, yet the centre is stored with that text as its group.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A1 FROM GRUPO_A1 WHERE A2='Outros'")).toString(), QStringLiteral("SEM GRUPO"));

    yes();
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    // Three centres were stored, Aluguel, Luz d'água and Outros; the double-click answered with
    // Yes took Outros away.
    EXPECT_EQ(count(QStringLiteral("GRUPO_A1")), 2);
}

TEST_F(CostCentreTest, DeleteAllEmptiesBothLevels)
{
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    insert(QStringLiteral("CG_A1"), {{QStringLiteral("A1"), QStringLiteral("G")}});
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("G")}, {QStringLiteral("A2"), QStringLiteral("C")}});
    PLANO form;
    no();
    form.Command3->click();
    EXPECT_EQ(count(QStringLiteral("CG_A1")), 1);
    yes();
    form.Command3->click();
    // Counts cannot be negative, so a sum of zero means that both tables are empty.
    EXPECT_EQ(count(QStringLiteral("CG_A1")) + count(QStringLiteral("GRUPO_A1")), 0);
}

TEST_F(CostCentreTest, NameSearchFindsAFragmentAndFillsTheBillForm)
{
    for (const auto &[name, phone] : {std::pair{"MARIA DA SILVA", "1111"}, std::pair{"JOSÉ SILVEIRA", "2222"},
                                      std::pair{"ANA", "3333"}})
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("A1"), QString::fromUtf8(name)}, {QStringLiteral("A4"), QString::fromUtf8(phone)}});
    PSCONTA search;
    // Spaces around the fragment and its case do not matter: it finds SILVA and SILVEIRA but not
    // ANA.
    type(search.NOME, QStringLiteral("  silv "));
    ASSERT_EQ(search.RESU->count(), 2);
    EXPECT_EQ(search.RESU->text(1), QStringLiteral("MARIA DA SILVA"));
    search.RESU->setCurrentRow(1);
    // Row 1 is the last of the two, so Down has no further row to move to and the bill form must
    // receive MARIA.
    QTest::keyClick(search.RESU, Qt::Key_Down);
    Contas *entry = Forms::find<Contas>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->D9->currentText(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(entry->D10->text(), QStringLiteral("1111"));
}
} // namespace
