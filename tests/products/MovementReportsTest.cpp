/*
 * Checks how stock movements are selected for a period, staged in a table and printed. Some tests
 * call stage directly with a kind of report and two dates and read the staged rows back; others
 * fill the boxes of IMPEMOVI or ENGRU, click SSCommand7 and look at the dialogs and the printer
 * jobs. Rows staged by one step of a test stay in the database for the next, so several checks
 * depend on whether a step has emptied the table.
 */
#include "products/ENGRU.h"
#include "products/GroupMovementReports.h"
#include "products/IMPEMOVI.h"
#include "products/StockMovementReports.h"
#include "customers/FocusEvents.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace R = StockMovementReports;
namespace G = GroupMovementReports;

class MovementReportsTest : public AppTest {
protected:
    // One movement line; the document header repeats on every line.
    void addLine(const QString &key, const QString &type, const QString &supplier, const QString &number,
                 const QString &date, const QString &code, const QString &description, const QString &total,
                 const QString &group = {})
    {
        // Quantity and prices are fixed and agree: 2 times 10,5 is 21. TTLL is the total of the
        // whole document, so lines of one key repeat it, as 63 for three lines of 21.
        insert("Movi_MOVI", {{"CODIGO", key}, {"A1", type}, {"A2", supplier}, {"A3", number}, {"A4", date},
                             {"A5", "2"}, {"A6", code}, {"A7", description}, {"A8", "10,5"}, {"A9", "21"},
                             {"A15", "CM1"}, {"TTLL", total}, {"GRUPO", group}});
    }
    // Rows come back in rowid order, the order they were inserted in, so the expected lists also
    // check the sorting done by stage.
    QList<QStringList> staged(const QString &table, const QStringList &columns)
    {
        QList<QStringList> rows;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (const QString &c : columns) row << rs.text(c);
            rows << row;
        }
        return rows;
    }
    const QDate march1{2025, 3, 1}, march31{2025, 3, 31};
};

TEST_F(MovementReportsTest, LinesOfThePeriodAreStagedOneRowEachAndTheSummaryGroupsDocuments)
{
    // A document of three lines and a second document alike (same date, type, supplier and total).
    for (const char *code : {"P1", "P2", "P3"})
        addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", code, "ITEM", "63");
    addLine("0000000002", "ENTRADA", "ACME", "NF-11", "10/03/2025", "P1", "ITEM", "63");
    // One day past each end of the period. As dd/MM/yyyy text both dates would sort between the
    // two bounds, so these lines catch a comparison made on text instead of on dates.
    addLine("0000000003", "SAÍDA", "BETA", "NF-1", "01/04/2025", "P9", "OUT", "5");
    addLine("0000000004", "SAÍDA", "BETA", "NF-2", "28/02/2025", "P9", "OUT", "5");

    R::stage(db(), R::byDate, {}, march1, march31);
    // The fourth row is the line of the second document. value(3) gives an empty list when that
    // row is missing, so the comparison fails without a bad index. In this kind CODIGO holds the
    // document number, T7 the product code and END the type.
    EXPECT_EQ(staged(R::stagingTable, {"CODIGO", "TIPO", "DI", "DF", "NOME", "FONE", "T6", "T7", "T11", "UF", "END"}).value(3),
              (QStringList{"NF-11", "MOVIMENTAÇÃO GERAL", "01/03/2025", "31/03/2025", "ACME", "NF-11", "2", "P1", "21", "CM1",
                           "ENTRADA"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM IMPEOS2_IMPEOS2").toInt(), 4);

    // The summary groups by date, type, supplier and total and not by document, so the four lines
    // of two documents give one row. Columns change their use with the kind: UF now holds the type
    // and END the date.
    R::stage(db(), R::summary, {}, march1, march31);
    EXPECT_EQ(staged(R::stagingTable, {"NOME", "UF", "END", "T1", "TIPO"}),
              (QList<QStringList>{{"ACME", "ENTRADA", "10/03/2025", "63", ""}}));

    // A start after the end stages nothing.
    R::stage(db(), R::byDate, {}, march31, march1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM IMPEOS2_IMPEOS2").toInt(), 0);
}

TEST_F(MovementReportsTest, SupplierAndProductKindsCompareExactly)
{
    addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", "P1", "CABO USB", "21");
    addLine("0000000002", "SAÍDA", "acme", "NF-11", "11/03/2025", "P1", "cabo usb", "21");
    // Both boxes are filled and the kind decides which one counts: the supplier report stages the
    // first line although its product differs from A7 in case, and the product report stages the
    // second although its supplier differs from A2.
    StockDocumentShown shown;
    shown.A2 = "ACME";
    shown.A7 = "cabo usb";
    R::stage(db(), R::bySupplier, shown, march1, march31);
    EXPECT_EQ(staged(R::stagingTable, {"CODIGO", "TIPO", "FONE", "UNI", "FAX"}),
              (QList<QStringList>{{"0000000001", "MOVIMENTAÇÃO POR FORNECEDOR", "NF-10", "10,5", ""}}));
    R::stage(db(), R::byProduct, shown, march1, march31);
    EXPECT_EQ(staged(R::stagingTable, {"CODIGO", "TIPO", "FAX"}),
              (QList<QStringList>{{"0000000002", "MOVIMENTAÇÃO POR PRODUTO", "SAÍDA"}}));
}

TEST_F(MovementReportsTest, TheDocumentShownPrintsWhateverItsDate)
{
    // This document is not in Movi_MOVI; its lines are staged from the values passed here. The
    // date has no separators and gets them in O2. It lies years before the period the menu shows,
    // which this kind ignores.
    StockDocumentShown shown{"ENTRADA", "ACME", "NF-10", "01012020", {}, "obs 1", "obs 2",
                             {{"2", "P1", "CABO", "10,50", "21"}, {"1", "P2", "HD", "300,00", "300"}}};
    IMPEMOVI menu(shown);
    EXPECT_EQ(menu.A2->text(), "15/03/2025");
    menu.Combo1->setEditText(R::individual);
    dialogs->answer(Dialogs::Answer::No);
    menu.SSCommand7->click();
    EXPECT_EQ(staged(R::stagingTable, {"CODIGO", "NOME", "FAX", "CIDADE", "O2", "O4", "T6", "T7", "T8", "T9", "T11"}),
              (QList<QStringList>{{"NF-10", "ACME", "ENTRADA", "obs 1  obs 2", "01/01/2020", "NF-10", "2", "P1", "CABO", "10,50", "21"},
                                  {"NF-10", "ACME", "ENTRADA", "obs 1  obs 2", "01/01/2020", "NF-10", "1", "P2", "HD", "300,00", "300"}}));
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_TRUE(printer->jobs[0].pages[0].texts().contains("MOVIMENTAÇÃO INDIVIDUAL"));

    // A document without lines stages nothing and still asks.
    IMPEMOVI empty(StockDocumentShown{"ENTRADA", "ACME", "NF-10", {}, {}, {}, {}, {}});
    empty.Combo1->setEditText(R::individual);
    dialogs->answer(Dialogs::Answer::No);
    empty.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), "Deseja visualizar a impressão?");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM IMPEOS2_IMPEOS2").toInt(), 0);
}

TEST_F(MovementReportsTest, KindsThatNeedABoxOfTheDocumentFormSayWhichBeforeEmptyingAnything)
{
    // Stands for the rows of an earlier print: the count at the end shows that a refusal leaves
    // the table as it was.
    insert("IMPEOS2_IMPEOS2", {{"NOME", "last print"}});
    struct Case {
        QString kind;
        const char *message;
        const char *focused;
    };
    const Case cases[] = {
        {R::individual, "Faça a consulta da movimentação antes da impressão.", ""},
        {R::bySupplier, "Selecione o fornecedor e o período antes da impressão.", "A2"},
        {R::byProduct, "Selecione o produto e o período antes da impressão.", "A7"},
    };
    for (const Case &c : cases) {
        QString focused;
        // The menu names the box to focus through this callback. The variable is new for each
        // case, so it stays empty when no box is named.
        IMPEMOVI menu(StockDocumentShown{}, [&focused](const QString &box) { focused = box; });
        menu.Combo1->setEditText(c.kind);
        dialogs->answer(Dialogs::Answer::Ok);
        menu.SSCommand7->click();
        EXPECT_EQ(dialogs->lastMessage(), c.message);
        EXPECT_EQ(focused, c.focused);
        EXPECT_EQ(menu.result(), QDialog::Rejected);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM IMPEOS2_IMPEOS2").toInt(), 1);
}

TEST_F(MovementReportsTest, GeneralListBySupplierReadsTheMovementsOfThePeriod)
{
    addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", "P1", "CABO", "21");
    addLine("0000000002", "ENTRADA", "ACME", "NF-11", "10/04/2025", "P1", "TECLADO", "21");
    IMPEMOVI menu(StockDocumentShown{});
    menu.A2->setText("01/03/2025");
    // An end date that cannot be read is replaced before the report runs. The new end lies between
    // the two movements, which is why only CABO is printed.
    menu.A3->setText("bad");
    menu.Combo1->setEditText(R::bySupplierLive);
    dialogs->answer(Dialogs::Answer::No);
    menu.SSCommand7->click();
    EXPECT_EQ(menu.A3->text(), "15/03/2025");
    ASSERT_EQ(printer->jobs.size(), 1);
    const QStringList texts = printer->jobs[0].pages[0].texts();
    EXPECT_TRUE(texts.contains("CABO"));
    EXPECT_FALSE(texts.contains("TECLADO"));
}

TEST_F(MovementReportsTest, EntriesByGroupSkipLinesWithoutAGroup)
{
    addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", "P1", "CABO", "21", "CABOS");
    addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", "P2", "SEM GRUPO", "21", "");
    addLine("0000000002", "SAÍDA", "BETA", "NF-11", "12/03/2025", "P3", "HD", "21", "DISCOS");
    // The same group in lower case: left out when one group is asked for, and a group of its own
    // in the list of all groups.
    addLine("0000000003", "ENTRADA", "BETA", "NF-12", "12/03/2025", "P4", "cabo", "21", "cabos");

    G::stage(db(), G::entryByGroup, "CABOS", march1, march31);
    EXPECT_EQ(staged("Rele_Rele", {"a1", "RELA", "DI", "DF", "QTDA", "A2", "A3", "VLUNIT", "A4"}),
              (QList<QStringList>{{"CABOS", G::entryByGroup, "01/03/2025", "31/03/2025", "2", "P1", "CABO", "10,5", "ACME"}}));
    // Groups sort without regard to case: by character code DISCOS would come before cabos. P3 is
    // a SAÍDA line, so this kind does not select by type.
    G::stage(db(), G::entryAllGroups, {}, march1, march31);
    EXPECT_EQ(staged("Rele_Rele", {"a1", "A2", "RELA"}),
              (QList<QStringList>{{"CABOS", "P1", "RELATÓRIO DE ENTRADA POR GRUPOS GERAL."},
                                  {"cabos", "P4", "RELATÓRIO DE ENTRADA POR GRUPOS GERAL."},
                                  {"DISCOS", "P3", "RELATÓRIO DE ENTRADA POR GRUPOS GERAL."}}));
}

TEST_F(MovementReportsTest, ExitsByGroupCopyTheExitFile)
{
    insert("SAIDA_SAIDA", {{"CODIGO", "2"}, {"DATA", "05/03/2025"}, {"QTDA", "1"}, {"COD", "P1"}, {"PRODUTO", "CABO"},
                           {"VENDA", "20"}, {"CUSTO", "8"}, {"RETORNO", "N"}, {"GRUPO", "CABOS"}});
    insert("SAIDA_SAIDA", {{"CODIGO", "1"}, {"DATA", "05/05/2025"}, {"COD", "P2"}, {"GRUPO", "CABOS"}});
    // Exits have their own source and target tables, and the start of the period is added to the
    // copied row as DI. The second exit belongs to the group but is dated after the period.
    G::stage(db(), G::exitByGroup, "CABOS", march1, march31);
    EXPECT_EQ(staged("RelaE_ESTO", {"CODIGO", "DATA", "QTDA", "COD", "PRODUTO", "VENDA", "CUSTO", "RETORNO", "GRUPO", "DI"}),
              (QList<QStringList>{{"2", "05/03/2025", "1", "P1", "CABO", "20", "8", "N", "CABOS", "01/03/2025"}}));
}

TEST_F(MovementReportsTest, GroupFormDatesGroupAndCancel)
{
    insert("C14_A1", {{"A1", "CABOS"}});
    addLine("0000000001", "ENTRADA", "ACME", "NF-10", "10/03/2025", "P1", "CABO", "21", "CABOS");
    ENGRU form;
    // The form loads its groups when it is built, so the group has to be inserted before.
    ASSERT_EQ(form.A1->count(), 1);
    form.TT->setText(G::entryByGroup);

    // Both dates empty: the widest period.
    dialogs->answer(Dialogs::Answer::Ok);
    // The dates are filled in before the group is checked, so they stay in the boxes after the
    // refusal and serve the next two clicks.
    form.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), "Selecione o Grupo.");
    EXPECT_EQ(form.A2->text(), "30/12/1900");
    EXPECT_EQ(form.A3->text(), "30/12/2099");

    // Cancel prints nothing but leaves the staged rows.
    form.A1->setEditText("CABOS");
    dialogs->answer(Dialogs::Answer::Cancel);
    form.SSCommand7->click();
    EXPECT_EQ(dialogs->boxes().last().message.buttons, Dialogs::Buttons::YesNoCancel);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rele_Rele").toInt(), 1);
    EXPECT_TRUE(printer->jobs.isEmpty());

    dialogs->answer(Dialogs::Answer::No);
    form.SSCommand7->click();
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_TRUE(printer->jobs[0].pages[0].texts().contains("CABO"));

    // Leaving the end date with no start date puts the far date into both.
    form.A2->clear();
    form.A3->clear();
    // The click with two empty dates gave a far start and a far end; leaving the box gives the
    // same date twice, so the two paths must not be merged.
    leave(form.A3);
    EXPECT_EQ(form.A2->text(), "30/12/2099");
    EXPECT_EQ(form.A3->text(), "30/12/2099");
}

} // namespace
