#include "counter/VENDAS.h"

#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/DbFailure.h"
#include "data/Products.h"
#include "platform/Dialogs.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sqlite3.h>

namespace {

class VENDASTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        Session::current().granted = {QStringLiteral("Venda balcão")};
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")},
                                 {QStringLiteral("E5"), QStringLiteral("MOUSE")}, {QStringLiteral("E22"), QStringLiteral("25")},
                                 {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E30"), QStringLiteral("5")},
                                 {QStringLiteral("E3"), QStringLiteral("7890001")}});
        insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("DINHEIRO")}, {QStringLiteral("k2"), QStringLiteral("0")},
                                               {QStringLiteral("k4"), QStringLiteral("001")}, {QStringLiteral("k7"), QStringLiteral("NÃO")},
                                               {QStringLiteral("k8"), QStringLiteral("SIM")}});
        form = Forms::get<VENDAS>();
    }
    void TearDown() override
    {
        Forms::unloadAll();
        AppTest::TearDown();
    }
    // Types into a box and leaves it, as the seller does with Enter.
    void type(QLineEdit *box, const QString &text)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    void leave(QWidget *box)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    void ring(const QString &code, const QString &quantity)
    {
        type(form->C1, code);
        type(form->C2, quantity);
    }
    QString cell(QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
    // The product of the stored-sale cases: 60,00, five in stock.
    void cable()
    {
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000123")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                                 {QStringLiteral("E22"), QStringLiteral("60")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                 {QStringLiteral("E30"), QStringLiteral("5")}});
    }
    double stock(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Rings up `quantity` and saves the sale paid in cash; its number.
    QString sell(VENDAS *screen, const QString &code, const QString &quantity)
    {
        VENDAS *kept = form;
        form = screen;
        ring(code, quantity);
        form->K1->setEditText(QStringLiteral("DINHEIRO"));
        leave(form->K1);
        dialogs->answer(Dialogs::Answer::Ok);
        form->handleKey(Qt::Key_F1);
        form = kept;
        return screen->NN->text();
    }

    VENDAS *form = nullptr;
};

TEST_F(VENDASTest, OpensWithTheDefaultsOfANewSale)
{
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("TABELA 1"));
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(form->k12->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->D1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->C2->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 500);
    QMetaObject::invokeMethod(form->Timer1, "timeout");
    EXPECT_EQ(form->HH->text(), QStringLiteral("10:30:00"));
    // F7 without its permission, F9 and F11 do nothing and show nothing.
    form->handleKey(Qt::Key_F7);
    EXPECT_FALSE(form->handleKey(Qt::Key_F9));
    EXPECT_FALSE(form->handleKey(Qt::Key_F11));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(VENDASTest, TheSaleDateLeftWithATextThatIsNoDateIsToldAndKept)
{
    for (const QString &typed : {QStringLiteral("18/12/202618012027"), QStringLiteral("31/02/2026"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs->answer(Dialogs::Answer::Ok);
        type(form->D1, typed);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data inválida."));
        EXPECT_EQ(form->D1->text(), typed);
    }
    // Eight digits are a date laid out.
    dialogs->clear();
    type(form->D1, QStringLiteral("20122030"));
    EXPECT_EQ(form->D1->text(), QStringLiteral("20/12/2030"));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(VENDASTest, TheItemDescriptionAndTheCustomersNameGetTheRoomTheyNeed)
{
    form->resize(1300, 700);
    form->show();
    QApplication::processEvents();
    const int description = form->Grid1->columnWidth(2);
    for (int c = 0; c < form->Grid1->columnCount(); ++c)
        if (c != 2) EXPECT_GT(description, 2 * form->Grid1->columnWidth(c)) << "column " << c;
    // The customer's name box shows a whole name.
    EXPECT_GE(form->R1->width(), form->R1->fontMetrics().horizontalAdvance(QStringLiteral("COMERCIO DE INFORMATICA SILVA E FILHOS")));
    form->hide();
}

TEST_F(VENDASTest, RingingUpByBarcodeAddsTheNewestLineOnTopAndKeepsTheTotals)
{
    ring(QStringLiteral("7890001"), QStringLiteral("2"));
    type(form->C1, QStringLiteral("000001"));
    type(form->C2, QStringLiteral("1"));
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(form->Grid1, 1, 1), QStringLiteral("000001"));  // the barcode became the code
    EXPECT_EQ(cell(form->Grid1, 1, 4), QStringLiteral("50,00"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(form->K2->text(), QStringLiteral("75,00"));
    EXPECT_EQ(form->C2->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->C1->text().isEmpty());

    // "D" opens the price for typing; the next quantity adds the line at that price.
    type(form->C1, QStringLiteral("000001"));
    type(form->C2, QStringLiteral("D"));
    type(form->A3, QStringLiteral("20"));
    type(form->C2, QStringLiteral("1"));
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral("20,00"));
    // "0" drops the pending item.
    type(form->C1, QStringLiteral("000001"));
    type(form->C2, QStringLiteral("0"));
    EXPECT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_TRUE(form->A1->text().isEmpty());

    dialogs->answer(Dialogs::Answer::Yes);
    Q_EMIT form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão do item: MOUSE"));
}

TEST_F(VENDASTest, AnUnknownCodeIsClearedUnlessAServiceWasPicked)
{
    type(form->C1, QStringLiteral("NADA"));
    EXPECT_TRUE(form->C1->text().isEmpty());
    form->pickService(QStringLiteral("12S"), QStringLiteral("FORMATAÇÃO"), Money::fromCents(8000), QStringLiteral("2"), true);
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid1, 0, 1), QStringLiteral("12S"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral("160,00"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("160,00"));
}

TEST_F(VENDASTest, ClosingSavingAndStartingAgain)
{
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    form->handleKey(Qt::Key_F5);
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    leave(form->K1);
    type(form->K3, QStringLiteral("10"));
    EXPECT_EQ(form->K5->text(), QStringLiteral("45,00"));
    type(form->K6, QStringLiteral("50"));
    EXPECT_EQ(form->K9->text(), QStringLiteral("5,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Venda realizada sob número: 000001"));
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 3);
    EXPECT_EQ(CashBook::select(db()).value(0).amountOrZero().format(), QStringLiteral("45,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Esta venda já foi registrada."));

    form->handleKey(Qt::Key_F3);
    EXPECT_TRUE(form->NN->text().isEmpty());
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);

    // Reloading shows the stored sale; reversing it puts the goods back.
    form->NN->setText(QStringLiteral("000001"));
    form->BUSCA();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->K5->text(), QStringLiteral("45,00"));
    Session::current().granted << QStringLiteral("Venda balcão-estorno");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F6);
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 5);
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, QuickCloseSavesACashSalePaidInFull)
{
    ring(QStringLiteral("000001"), QStringLiteral("4"));
    dialogs->answer(Dialogs::Answer::Yes);   // confirm the quick close
    dialogs->answer(Dialogs::Answer::Ok);    // the sale number
    dialogs->answer(Dialogs::Answer::No);    // no printing
    form->fecharapido();
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->K1->currentText(), QStringLiteral("AVISTA"));
    EXPECT_EQ(CashBook::select(db()).value(0).amountOrZero().format(), QStringLiteral("100,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Venda fechada, deseja imprimir?"));
}

TEST_F(VENDASTest, SavingWithoutItemsOrPaymentFormIsRefused)
{
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi lançado item na venda."));
    EXPECT_EQ(form->K6->text(), QStringLiteral("0,00"));
    ring(QStringLiteral("000001"), QStringLiteral("1"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Forma de pagamento não informado."));
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
}

TEST_F(VENDASTest, ASaleTheDatabaseRefusesAtItsLastWriteIsToldAndNothingOfItIsKept)
{
    // The cash-book line is the sale's last write; on the server its refusal comes
    // back with the commit, after the lines and stock have been sent.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Caixa_CADA"));
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    leave(form->K1);
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada.\n") + DbFailure::sentence(SQLITE_CONSTRAINT));
    EXPECT_TRUE(form->NN->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(stock(QStringLiteral("000001")), 5);
}

TEST_F(VENDASTest, APreSaleIsListedLoadedAndConsumedBySaving)
{
    insert(QStringLiteral("PRE_pre"), {{QStringLiteral("codigo"), QStringLiteral("000007")}, {QStringLiteral("t1"), QStringLiteral("TABELA 1")},
                                       {QStringLiteral("t2"), QStringLiteral("BIA")}, {QStringLiteral("t3"), QStringLiteral("JOSÉ")},
                                       {QStringLiteral("t4"), QStringLiteral("DINHEIRO")}, {QStringLiteral("total"), QStringLiteral("50,00")},
                                       {QStringLiteral("a1"), QStringLiteral("000001")}, {QStringLiteral("a2"), QStringLiteral("MOUSE")},
                                       {QStringLiteral("a3"), QStringLiteral("2")}, {QStringLiteral("a5"), QStringLiteral("25,00")},
                                       {QStringLiteral("a6"), QStringLiteral("50,00")}});
    form->Command4->click();
    ASSERT_EQ(form->Grid10->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid10, 0, 2), QStringLiteral("JOSÉ"));
    Q_EMIT form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("000007"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(form->K5->text(), QStringLiteral("50,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(count(QStringLiteral("PRE_pre")), 0);
    EXPECT_TRUE(form->Text1->text().isEmpty());

    // An empty number box asks for the number.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o número da pré venda antes."));
}

TEST_F(VENDASTest, FirstWithNoStoredSaleKeepsTheSaleOnScreen)
{
    cable();
    ring(QStringLiteral("000123"), QStringLiteral("2"));
    form->Command9->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->t1->text(), QStringLiteral("120,00"));
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, SearchBySaleNumberReloadsOnlyForOneToSixDigits)
{
    cable();
    insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("000015")}, {QStringLiteral("codigo"), QStringLiteral("000123")},
                                       {QStringLiteral("descricao"), QStringLiteral("CABO")}, {QStringLiteral("quantidade"), QStringLiteral("1")},
                                       {QStringLiteral("unitario"), QStringLiteral("60")}, {QStringLiteral("subtotal"), QStringLiteral("60")},
                                       {QStringLiteral("nominal"), QStringLiteral("JOSÉ")}});
    ring(QStringLiteral("000123"), QStringLiteral("2"));
    for (const char *typed : {"12a", "1234567", " ", "-15"}) {
        SCOPED_TRACE(typed);
        dialogs->answerInput(QString::fromUtf8(typed));
        form->Command13->click();
        ASSERT_EQ(form->Grid1->rowCount(), 1);
        EXPECT_EQ(form->t1->text(), QStringLiteral("120,00"));
        EXPECT_TRUE(form->NN->text().isEmpty());
    }
    dialogs->answerInput(QStringLiteral("15"));
    form->Command13->click();
    EXPECT_EQ(form->NN->text(), QStringLiteral("000015"));
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("60,00"));
}

TEST_F(VENDASTest, ReversalWantsAStoredSaleAndChangesNothingWhenItFails)
{
    cable();
    Session::current().granted << QStringLiteral("Venda balcão-estorno");
    // A number that holds no sale: the message before any question.
    form->NN->setText(QStringLiteral("000099"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command8->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Primeiro faça a busca da venda.")});
    EXPECT_EQ(stock(QStringLiteral("000123")), 5);

    ASSERT_EQ(sell(form, QStringLiteral("000123"), QStringLiteral("2")), QStringLiteral("000001"));
    EXPECT_EQ(stock(QStringLiteral("000123")), 3);

    // Another workstation holds the write lock: nothing is reversed.
    {
        auto another = db().openAnother();  // a second workstation
        Db &other = *another;
        other.execute(QStringLiteral("PRAGMA busy_timeout=0"));
        db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
        Transaction holding(other);
        other.insert(QStringLiteral("VENTP_VENTP"), {{QStringLiteral("A1"), QStringLiteral("PIX")}});
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        form->Command8->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    }
    EXPECT_EQ(count(QStringLiteral("C50_C50"), QStringLiteral("numero = ?"), {QStringLiteral("000001")}), 1);
    EXPECT_EQ(stock(QStringLiteral("000123")), 3);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));

    // Once the lock is gone the reversal goes through.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command8->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_EQ(stock(QStringLiteral("000123")), 5);
}

TEST_F(VENDASTest, AFiscalFileThatCannotBeWrittenIsToldAndTheEarlierOneStays)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000777")}, {QStringLiteral("E5"), QStringLiteral("CABO USB")},
                             {QStringLiteral("E22"), QStringLiteral("60")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("5")}, {QStringLiteral("S5"), QStringLiteral("T")},
                             {QStringLiteral("T2"), QStringLiteral("84713012")}});
    ASSERT_EQ(sell(form, QStringLiteral("000777"), QStringLiteral("1")), QStringLiteral("000001"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F10);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo exportado para a sub pasta ECF. Número: 00000001"));
    const QDir ecf(QDir(folder()).filePath(QStringLiteral("ECF")));
    auto bytes = [&] {
        QFile file(ecf.filePath(QStringLiteral("00000001.djp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());

    // A folder stands where the seller list goes: the export cannot be written.
    ASSERT_TRUE(QFile::remove(ecf.filePath(QStringLiteral("vendedor.txt"))));
    ASSERT_TRUE(ecf.mkdir(QStringLiteral("vendedor.txt")));
    form->R1->setEditText(QStringLiteral("OUTRO CLIENTE"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F10);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_EQ(bytes(), before);
}

TEST_F(VENDASTest, APreSaleClosedOnTwoWorkstationsIsSoldOnce)
{
    cable();
    insert(QStringLiteral("PRE_pre"), {{QStringLiteral("codigo"), QStringLiteral("000007")}, {QStringLiteral("t1"), QStringLiteral("TABELA 1")},
                                       {QStringLiteral("t2"), QStringLiteral("ANA")}, {QStringLiteral("t3"), QStringLiteral("JOSÉ")},
                                       {QStringLiteral("t4"), QStringLiteral("DINHEIRO")}, {QStringLiteral("total"), QStringLiteral("120,00")},
                                       {QStringLiteral("a1"), QStringLiteral("000123")}, {QStringLiteral("a2"), QStringLiteral("CABO")},
                                       {QStringLiteral("a3"), QStringLiteral("2")}, {QStringLiteral("a5"), QStringLiteral("60,00")},
                                       {QStringLiteral("a6"), QStringLiteral("120,00")}});
    // Both counters call the pre-sale up before either closes it.
    VENDAS second;
    for (VENDAS *screen : {form, &second}) {
        screen->Text1->setText(QStringLiteral("000007"));
        screen->Command16->click();
        ASSERT_EQ(screen->Grid1->rowCount(), 1);
    }
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));

    dialogs->answer(Dialogs::Answer::Ok);
    second.handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_TRUE(second.NN->text().isEmpty());
    ASSERT_EQ(second.Grid1->rowCount(), 1);  // the second form keeps its lines
    EXPECT_EQ(cell(second.Grid1, 0, 1), QStringLiteral("000123"));
    EXPECT_EQ(second.Text1->text(), QStringLiteral("000007"));

    EXPECT_EQ(stock(QStringLiteral("000123")), 3);
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 1);
    EXPECT_EQ(CashBook::select(db()).size(), 1);
}

TEST_F(VENDASTest, ADollarPriceKeepsItsDecimalsInThePriceBoxAndTheLineShowsCents)
{
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5,2543")}});
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000300")}, {QStringLiteral("E5"), QStringLiteral("HD")},
                             {QStringLiteral("E22"), QStringLiteral("3,2792")}, {QStringLiteral("E23"), Products::Dollar},
                             {QStringLiteral("E30"), QStringLiteral("5")}});
    Forms::unloadAll();
    form = Forms::get<VENDAS>();
    EXPECT_EQ(form->DR->text(), QStringLiteral("5,25"));  // the rate as shown converts
    type(form->C1, QStringLiteral("000300"));
    EXPECT_EQ(form->A3->value(), *Money::parse(QStringLiteral("17,2158")));
    EXPECT_EQ(form->A3->text(), QStringLiteral("17,22"));
    type(form->C2, QStringLiteral("3"));
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral("17,22"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral("51,65"));
    EXPECT_EQ(form->t1->value(), Money::fromCents(5165));

    // A line worth less than one real shows its amounts without the leading zero.
    form->pickService(QStringLiteral("9S"), QStringLiteral("AJUSTE"), Money::fromCents(50), QStringLiteral("1"), true);
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral(",50"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral(",50"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("52,15"));
}

TEST_F(VENDASTest, AQuantityWhoseLineCannotBeCountedIsRefusedAndAddsNothing)
{
    type(form->C1, QStringLiteral("000001"));
    dialogs->answer(Dialogs::Answer::Ok);
    type(form->C2, QStringLiteral("99999999999999999"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->t1->value(), Money());
    // A quantity that is no number adds a line without a total, as typed.
    type(form->C2, QStringLiteral("x"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("x"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QString());
    EXPECT_EQ(form->t1->text(), QStringLiteral("0,00"));
    // Such a line is not stored: the save says why and stores nothing.
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("quantidade: valor inválido \"x\"")))
        << dialogs->lastMessage().toStdString();
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, AQuantityOfZeroOrBelowIsRefusedAndKeepsThePendingItem)
{
    // "0" itself drops the pending item (the seller's way out); any other
    // quantity of zero or below sells nothing.
    for (const QString quantity : {QStringLiteral("-2"), QStringLiteral("-0,5"), QStringLiteral("00"), QStringLiteral("0,0")}) {
        SCOPED_TRACE(quantity.toStdString());
        type(form->C1, QStringLiteral("000001"));
        dialogs->answer(Dialogs::Answer::Ok);
        type(form->C2, quantity);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Quantidade inválida."));
        EXPECT_EQ(form->Grid1->rowCount(), 0);
        EXPECT_EQ(form->t1->value(), Money());
        EXPECT_EQ(form->A1->text(), QStringLiteral("MOUSE"));
        EXPECT_EQ(form->C1->text(), QStringLiteral("000001"));
    }
    // The item waits for a good quantity.
    const int told = int(dialogs->boxes().size());
    type(form->C2, QStringLiteral("3"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(dialogs->boxes().size(), told);
}

TEST_F(VENDASTest, TheOutOfStockWarningFollowsTheCompanySettingAndTheSaleGoesOn)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000009")}, {QStringLiteral("E5"), QStringLiteral("HD")},
                             {QStringLiteral("E22"), QStringLiteral("300")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("0")}, {QStringLiteral("E3"), QStringLiteral("7890009")}});
    struct Case {
        const char *setting, *typed;
        bool warned;
    };
    const Case cases[] = {
        {"NÃO", "000009", true},    // no stock, found by its code
        {"NÃO", "7890009", false},  // read by its barcode: no warning
        {"NÃO", "000001", false},   // five in stock: eight are sold all the same
        {"SIM", "000009", false},
        {"", "000009", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.typed);
        CompanyRecord company = CompanyRecord::read(db());
        company.x2 = QString::fromUtf8(c.setting);
        company.write(db());
        Forms::unloadAll();
        form = Forms::get<VENDAS>();
        const int before = int(dialogs->boxes().size());
        if (c.warned) dialogs->answer(Dialogs::Answer::Ok);
        ring(QString::fromLatin1(c.typed), QStringLiteral("8"));
        if (c.warned) EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção produto sem estoque."));
        EXPECT_EQ(dialogs->boxes().size(), before + (c.warned ? 1 : 0));
        EXPECT_EQ(form->Grid1->rowCount(), 1);
        EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("8"));
    }
}

TEST_F(VENDASTest, TheCustomerListOpensOnTheCustomersThatBeginWithTheTypedText)
{
    int code = 0;
    for (const char *name : {"BEATRIZ LIMA", "ANA PAULA", "ANTONIO REIS"})
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("0000%1").arg(++code)},
                                             {QStringLiteral("A1"), QString::fromLatin1(name)}});
    form->show();
    form->handleKey(Qt::Key_F5);
    QComboBox *box = form->R1;
    const auto arrow = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2)); };
    const auto altDown = [box] { QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); };
    const auto load = [this] { form->Command14->click(); };
    const QStringList everyone{QStringLiteral("ANA PAULA"), QStringLiteral("ANTONIO REIS"), QStringLiteral("BEATRIZ LIMA")};
    const QStringList an{QStringLiteral("ANA PAULA"), QStringLiteral("ANTONIO REIS")};
    struct Case {
        const char *how;
        QString typed;
        std::function<void()> open;
        QStringList offered;
    };
    const QList<Case> cases{
        {"arrow on the default customer", QStringLiteral("CONSUMIDOR FINAL"), arrow, everyone},
        {"arrow", QStringLiteral("AN"), arrow, an},
        {"alt+down", QStringLiteral("an"), altDown, an},
        {"< on the default customer", QStringLiteral("CONSUMIDOR FINAL"), load, everyone},
        {"<", QStringLiteral("B"), load, {QStringLiteral("BEATRIZ LIMA")}},
        {"< on an empty box", QString(), load, everyone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        box->setEditText(c.typed);
        c.open();
        EXPECT_TRUE(box->view()->isVisible());
        QStringList offered;
        for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
        EXPECT_EQ(offered, c.offered);
        box->hidePopup();
    }
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    form->hide();
}

TEST_F(VENDASTest, ClosingFiguresShowZeroAsZeroWithCents)
{
    ring(QStringLiteral("000001"), QStringLiteral("4"));
    form->handleKey(Qt::Key_F5);
    // The surcharge left empty and the amount paid entered again start from 0,00.
    type(form->K4, QString());
    EXPECT_EQ(form->K4->value(), Money());
    EXPECT_EQ(form->K4->text(), QStringLiteral("0,00"));
    type(form->K6, QStringLiteral("100"));
    EXPECT_EQ(form->K8->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K9->text(), QStringLiteral("0,00"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    // What the save filled in is shown the one way money is shown.
    for (const MoneyEdit *figure : {form->K3, form->K4, form->K8, form->K9}) {
        SCOPED_TRACE(figure->objectName().toStdString());
        EXPECT_EQ(figure->text(), QStringLiteral("0,00"));
    }
    // A reloaded sale shows its stored figures so too.
    form->handleKey(Qt::Key_F3);
    form->NN->setText(QStringLiteral("000001"));
    form->BUSCA();
    EXPECT_EQ(form->K3->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K4->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K6->value(), Money::fromCents(10000));
    EXPECT_EQ(form->D1->text(), QStringLiteral("15/03/2025"));
}

TEST_F(VENDASTest, AnInstalmentTypedIntoThePlanThatIsNoDateOrAmountStopsTheSaveBeforeAnythingIsStored)
{
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    form->K10->setText(QStringLiteral("2"));
    form->Command6->click();
    ASSERT_EQ(form->Grid3->rowCount(), 2);
    EXPECT_EQ(cell(form->Grid3, 1, 3), QStringLiteral("25,00"));
    for (const auto &[column, typed, field] : {std::tuple{1, "31/02/2025", "vencimento"}, std::tuple{3, "12,3,4", "valor"}}) {
        SCOPED_TRACE(typed);
        const QString before = cell(form->Grid3, 0, column);
        form->Grid3->item(0, column)->setText(QString::fromUtf8(typed));
        dialogs->answer(Dialogs::Answer::Ok);
        form->handleKey(Qt::Key_F1);
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QString::fromUtf8(field))) << dialogs->lastMessage().toStdString();
        EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
        EXPECT_EQ(stock(QStringLiteral("000001")), 5);
        EXPECT_EQ(count(CashBook::Table), 0);
        form->Grid3->item(0, column)->setText(before);
    }
    // An amount typed into the plan is stored as typed.
    form->Grid3->item(1, 3)->setText(QStringLiteral("30"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(valor) FROM c50x_C50")).toDouble(), 55.0);
}

} // namespace
