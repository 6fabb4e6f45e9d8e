#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "ledgers/FINA.h"
#include "service/ClosingPrintForms.h"
#include "service/Fechaos.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QTableWidget>

namespace {

class FechaosTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        CompanyRecord company;
        company.nome = QStringLiteral("LOJA");
        company.F8 = QStringLiteral("SIM");
        company.write(db());
        insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("O1"), QStringLiteral("ANA")},
                                         {QStringLiteral("O2"), QStringLiteral("10/01/2025")}, {QStringLiteral("O15"), QStringLiteral("SN1")},
                                         {QStringLiteral("O21"), QStringLiteral("Aberta")}});
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("TELA")},
                                             {QStringLiteral("E3"), QStringLiteral("789")}, {QStringLiteral("E30"), QStringLiteral("5")},
                                             {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("DÓLAR")}});
        insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5")}});
        Screens::registerForm<FINA>(QStringLiteral("FINA"));
        form = Forms::get<Fechaos>();
    }
    void TearDown() override
    {
        Forms::unloadAll();
        Screens::clear();
        AppTest::TearDown();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form, QLatin1String(name)); }
    QComboBox *combo(const char *name) { return child<QComboBox>(form, QLatin1String(name)); }
    Fechaos *form = nullptr;
};

TEST_F(FechaosTest, ClosingAnExecutedOrderTakesStockWritesHistoryAndOpensThePosting)
{
    box("CODIGO")->setText(QStringLiteral("42"));
    Q_EMIT box("CODIGO")->editingFinished();
    EXPECT_EQ(box("CODIGO")->text(), QStringLiteral("00042"));
    form->Command4->click();
    EXPECT_EQ(box("O1")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(box("TEXT1")->text(), QStringLiteral("Aberta"));

    // A dollar product found by its barcode gets the converted price.
    combo("T7")->setCurrentText(QStringLiteral("789"));
    Q_EMIT combo("T7")->lineEdit()->editingFinished();
    EXPECT_EQ(combo("T7")->currentText(), QStringLiteral("000001"));
    EXPECT_EQ(box("T11")->text(), QStringLiteral("50,00"));
    box("T6")->setText(QStringLiteral("2"));
    form->Command7->click();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(box("T15")->text(), QStringLiteral("100"));

    combo("T4")->setCurrentText(QStringLiteral("Executado"));
    form->T5->setPlainText(QStringLiteral("troca"));
    dialogs->answer(Dialogs::Answer::Yes);  // stock
    dialogs->answer(Dialogs::Answer::Ok);   // "Estoque movimentado"
    dialogs->answer(Dialogs::Answer::Ok);   // success
    dialogs->answer(Dialogs::Answer::Yes);  // posting
    QString posted;
    onModal([&](QDialog &d) {
        auto &fina = static_cast<FINA &>(d);
        posted = fina.D9->text() + QLatin1Char('|') + fina.D4->text() + QLatin1Char('|') + fina.D5->text();
    });
    form->Command18->click();
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Confirma movimentação no estoque?"));
    EXPECT_TRUE(posted.startsWith(QStringLiteral("ANA|00042|")));
    EXPECT_EQ(db().query(QStringLiteral("SELECT E30 FROM Esto_ESTO")).text(0), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 1);
    EXPECT_EQ(box("T16")->text(), QStringLiteral("15/03/2025"));
}

TEST_F(FechaosTest, ClosedOrderIsRefusedAndDeletionNeedsThePermission)
{
    db().execute(QStringLiteral("UPDATE OS_OS SET O21 = 'Fechada'"));
    box("CODIGO")->setText(QStringLiteral("00042"));
    form->Command4->click();
    combo("T4")->setCurrentText(QStringLiteral("Executado"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command18->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O.S. não pode ser alterada, já foi fechada."));
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 0);

    form->Command15->click();  // no permission: nothing at all
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 1);
    Session::current().granted << QStringLiteral("Ordem de Serviço apaga");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command15->click();
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 0);
    EXPECT_EQ(box("CODIGO")->text(), QString());
}

TEST_F(FechaosTest, PrintMenuNeedsALoadedOrderAndTheEmailDraftNeedsARecipient)
{
    IMPEOSF menu;
    menu.option(1)->setChecked(true);
    dialogs->answer(Dialogs::Answer::Ok);
    menu.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Antes da impressão, faça a consulta da O.S."));

    box("CODIGO")->setText(QStringLiteral("00042"));
    form->Command4->click();
    menu.option(11)->setChecked(true);
    onModal([&](QDialog &d) {
        auto &mail = static_cast<OSEMAIL &>(d);
        EXPECT_EQ(mail.TT->text(), QString());  // the customer has no registered address
        dialogs->answer(Dialogs::Answer::Ok);
        mail.Command1->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o  e-mail antes de enviar."));
        mail.TT->setText(QStringLiteral("ana@x.com"));
        mail.Command1->click();
    });
    menu.SSCommand2->click();
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/E-mail/Documento nº OS00042.eml")));
}

TEST_F(FechaosTest, SearchTabListsOrdersAndLoadsTheOneDoubleClicked)
{
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00043")}, {QStringLiteral("O1"), QStringLiteral("BETO")},
                                     {QStringLiteral("O2"), QStringLiteral("11/01/2025")}});
    child<QPushButton>(form, QStringLiteral("Command9"))->click();  // empty customer: nothing
    EXPECT_EQ(form->Grid10->rowCount(), 0);
    child<QPushButton>(form, QStringLiteral("Command8"))->click();
    ASSERT_EQ(form->Grid10->rowCount(), 2);
    EXPECT_EQ(form->NNR->text(), QStringLiteral("2"));
    Q_EMIT form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(box("O1")->text(), QStringLiteral("BETO"));
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);

    box("SITE")->setText(QStringLiteral("www.loja.com"));
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command17->click();
    ASSERT_FALSE(shell->calls.isEmpty());
    EXPECT_EQ(shell->calls.last().target, QStringLiteral("http://www.loja.com/pro.asp"));
}

TEST_F(FechaosTest, PeriodReportRefusesAMissingChoiceBeforeAsking)
{
    IMPEOS3 reports;
    reports.prepare(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO"), {QStringLiteral("JOAO")}, {});
    EXPECT_TRUE(reports.A1->isEnabled());
    EXPECT_FALSE(reports.A4->isEnabled());
    dialogs->answer(Dialogs::Answer::Ok);
    reports.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o técnico antes."));
    reports.A1->setCurrentText(QStringLiteral("JOAO"));
    dialogs->answer(Dialogs::Answer::Cancel);
    reports.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja visualizar a impressão?"));

    // The grouped report runs its template on the staged rows.
    IMPEOS3 grouped;
    grouped.prepare(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TÉCNICO"), {}, {});
    grouped.A2->setText(QStringLiteral("01/01/2025"));
    dialogs->answer(Dialogs::Answer::No);
    grouped.Command1->click();
    EXPECT_EQ(printer->jobs.size(), 1);
}

} // namespace
