/*
 * Exercises the service order closing form from loading an order to saving, posting, printing and
 * deleting it, with checks on the screen, the tables, the posting dialog and the printed pages.
 * Each test starts with one open order, one product priced in dollars and a rate of 5. Helpers
 * type lines and press the form's buttons, while answers to message boxes and handlers for modal
 * dialogs are queued before the click that needs them. That click returns after the dialogs have
 * closed, so the results can be read right after it. Stock and money are followed across repeated
 * saves, so the steps inside one test depend on each other.
 */
#include "core/CompanyRecord.h"
#include "data/CashBook.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "ledgers/FINA.h"
#include "platform/ReportPreview.h"
#include "service/ClosingPrintForms.h"
#include "service/Fechaos.h"
#include "ServiceFixture.h"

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
#include <QTest>
#include <functional>

namespace {

// The text uses a decimal comma and must parse as money, since the result is unwrapped without a
// test.
Money amount(const QString &text) { return Money::parse(text).value(); }
Money amount(const char *text) { return amount(QString::fromUtf8(text)); }

class FechaosTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The company and the rate are stored before the form is made, because a form takes the
        // rate when it is constructed.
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
        // The posting dialog is opened by its registered name. Tests that answer Yes to the
        // posting, or press the finance button, depend on this.
        Screens::registerForm<FINA>(QStringLiteral("FINA"));
        // The print menus are built without a pointer to this form, so the tests work on the
        // instance that Forms hands out and not on one of their own.
        form = Forms::get<Fechaos>();
    }
    void TearDown() override
    {
        // Unloads the form while the database and the registered screens are still there.
        Forms::unloadAll();
        Screens::clear();
        ServiceTest::TearDown();
    }
    // Finds a widget by its object name. It serves for amount boxes too, because a MoneyEdit is
    // also a QLineEdit, which is handy for raw text and signals.
    QLineEdit *box(const char *name) { return child<QLineEdit>(form, QLatin1String(name)); }
    MoneyEdit *money(const char *name) { return child<MoneyEdit>(form, QLatin1String(name)); }
    QComboBox *combo(const char *name) { return child<QComboBox>(form, QLatin1String(name)); }
    // Adds a product whose description is "PECA " and its code. Stock and price are text with a
    // decimal comma; by default it costs 10 in REAL, so no conversion applies.
    void product(const QString &code, const QString &stock, const QString &price = QStringLiteral("10"),
                 const QString &currency = QStringLiteral("REAL"))
    {
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), QStringLiteral("PECA ") + code},
                                             {QStringLiteral("E30"), stock}, {QStringLiteral("E22"), price},
                                             {QStringLiteral("E23"), currency}});
    }
    // Gives the stock as the column's text, so the tests compare strings such as "3,5" and also
    // notice a change of format.
    QString stockOf(const QString &code)
    {
        return db().query(QStringLiteral("SELECT E30 FROM Esto_ESTO WHERE CODIGO = ?"), {code}).text(0);
    }
    // The order loaded and its parts tab shown on an active window, for typing as a user would.
    bool showLinesOfLoadedOrder()
    {
        load();
        // Qualified with QWidget, so a show declared in the form's own class is not the one
        // called.
        form->QWidget::show();
        form->activateWindow();
        // Key presses and focus changes need an active window. The false result lets the caller
        // stop with an assertion instead of failing later on an untouched box.
        if (!QTest::qWaitForWindowActive(form)) return false;
        // The boxes to be typed into have to be on the visible tab before they can take the focus.
        form->SSTab1->setCurrentIndex(1);
        return true;
    }
    // Puts the number straight in the box without finishing the edit, so it must have its five
    // digits already: "42" would not be padded here.
    void load(const QString &number = QStringLiteral("00042"))
    {
        box("CODIGO")->setText(number);
        form->Command4->click();
    }
    // Setting a combo's text does not count as leaving it, so editingFinished is emitted by hand.
    // That is what looks the product up and fills its price before the line is added.
    void addPart(const QString &quantity, const QString &code)
    {
        combo("T7")->setCurrentText(code);
        Q_EMIT combo("T7")->lineEdit()->editingFinished();
        money("T6")->setValue(amount(quantity));
        form->Command7->click();
    }
    // The value is a price per hour and the hours are 01, so the line comes to the value itself.
    void addLabour(const QString &value)
    {
        combo("SS1")->setCurrentText(QStringLiteral("MÃO DE OBRA"));
        money("SS2")->setValue(amount(value));
        box("SS3")->setText(QStringLiteral("01"));
        form->Command5->click();
    }
    // Double-clicks the part line of `code`, which takes it off the order.
    void removePart(const QString &code)
    {
        // Stops at the first match, because the signal takes the row out of the grid this loop is
        // walking. An unknown code leaves the order as it was.
        for (int r = 0; r < form->Grid1->rowCount(); ++r)
            if (form->Grid1->item(r, 1)->text() == code) return Q_EMIT form->Grid1->cellDoubleClicked(r, 0);
    }
    // "Grava" as executed: `takeStock` answers the stock question, no posting.
    void saveExecuted(bool takeStock)
    {
        // Only the executed position raises the stock question. With takeStock false no stock
        // message is expected, so a caller must not also have removed a line whose units are out:
        // their return is announced even after a No.
        combo("T4")->setCurrentText(QStringLiteral("Executado"));
        dialogs->answer(takeStock ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        if (takeStock) dialogs->answer(Dialogs::Answer::Ok);  // "Estoque movimentado"
        dialogs->answer(Dialogs::Answer::Ok);                 // success
        dialogs->answer(Dialogs::Answer::No);                 // no posting
        form->Command18->click();
        // An answer still waiting means an expected box did not open, which the messages alone
        // would not show.
        EXPECT_FALSE(dialogs->pending());
    }
    // "Grava" in progress, answering Yes to the posting: the amount the posting dialog gets.
    QString saveAndPost()
    {
        // This position skips the stock question for lines being added, so the success message
        // comes first and the posting question second.
        combo("T4")->setCurrentText(QStringLiteral("Em andamento"));
        dialogs->answer(Dialogs::Answer::Ok);
        dialogs->answer(Dialogs::Answer::Yes);
        QString posted;
        // The handler runs inside the click below and copies the amount while the dialog is alive.
        // If no dialog opens, the result is an empty string.
        onModal([&](QDialog &d) { posted = static_cast<FINA &>(d).D5->text(); });
        form->Command18->click();
        return posted;
    }
    // The individual closing printout of the order on screen, as its page model.
    PageModel printIndividual()
    {
        PageModel printed;
        IMPEOSF menu;
        menu.option(1)->setChecked(true);
        // Two dialogs open one inside the other. The handler for the preview is registered from
        // within the first one, just before the button that opens it, and the pages are copied out
        // while the preview exists.
        onModal([&](QDialog &d) {
            onModal([&](QDialog &preview) { printed = static_cast<ReportPreview &>(preview).document().pages; });
            static_cast<Impeos2 &>(d).Command1->click();
        });
        menu.SSCommand2->click();
        return printed;
    }
    // The text printed just left of a field on its line: the field's caption.
    static QString captionOf(const Page &page, const QString &field)
    {
        // Looks among the items on the field's line, within 0.01 of its top, for those ending at
        // or before its left edge, and keeps the one reaching furthest right. With items ending at
        // 20 and 45 before a field at 50, the one at 45 is taken.
        const PageItem *value = page.find(field);
        // The marks for a missing field or caption start with "<", which lets a caller test for
        // either in one go.
        if (!value) return QStringLiteral("<no field>");
        const PageItem *caption = nullptr;
        for (const PageItem &item : page.items)
            if (&item != value && qAbs(item.rect.top() - value->rect.top()) < 0.01 && item.rect.right() <= value->rect.left() + 0.01 &&
                (!caption || item.rect.right() > caption->rect.right()))
                caption = &item;
        return caption ? caption->text : QStringLiteral("<no caption>");
    }
    // Belongs to Forms, not to the test, and is valid from SetUp until unloadAll.
    Fechaos *form = nullptr;
};

TEST_F(FechaosTest, ClosingAnExecutedOrderTakesStockWritesHistoryAndOpensThePosting)
{
    // A short number is padded to five digits once the edit is finished, and the order is then
    // loaded by that full number.
    box("CODIGO")->setText(QStringLiteral("42"));
    Q_EMIT box("CODIGO")->editingFinished();
    EXPECT_EQ(box("CODIGO")->text(), QStringLiteral("00042"));
    form->Command4->click();
    EXPECT_EQ(box("O1")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(box("TEXT1")->text(), QStringLiteral("Aberta"));

    // A dollar product found by its barcode gets the converted price.
    combo("T7")->setCurrentText(QStringLiteral("789"));
    Q_EMIT combo("T7")->lineEdit()->editingFinished();
    // The barcode is replaced by the product's code, which is what the line will carry.
    EXPECT_EQ(combo("T7")->currentText(), QStringLiteral("000001"));
    EXPECT_EQ(form->T11->value(), amount("50"));
    form->T6->setValue(amount("2"));
    form->Command7->click();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->T15->value(), amount("100"));
    EXPECT_EQ(form->T15->text(), QStringLiteral("100,00"));

    combo("T4")->setCurrentText(QStringLiteral("Executado"));
    form->T5->setPlainText(QStringLiteral("troca"));
    dialogs->answer(Dialogs::Answer::Yes);  // stock
    dialogs->answer(Dialogs::Answer::Ok);   // "Estoque movimentado"
    dialogs->answer(Dialogs::Answer::Ok);   // success
    dialogs->answer(Dialogs::Answer::Yes);  // posting
    QString posted;
    // Joins customer, order number and amount, so one string shows what reached the posting
    // dialog.
    onModal([&](QDialog &d) {
        auto &fina = static_cast<FINA &>(d);
        posted = fina.D9->text() + QLatin1Char('|') + fina.D4->text() + QLatin1Char('|') + fina.D5->text();
    });
    form->Command18->click();
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Confirma movimentação no estoque?"));
    EXPECT_TRUE(posted.startsWith(QStringLiteral("ANA|00042|")));
    // The order took 2 of the 5 units. The query needs no condition, as the fixture's product is
    // the only one in the table.
    EXPECT_EQ(db().query(QStringLiteral("SELECT E30 FROM Esto_ESTO")).text(0), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 1);
    EXPECT_EQ(box("T16")->text(), QStringLiteral("15/03/2025"));
}

TEST_F(FechaosTest, ClosedOrderIsRefusedAndDeletionNeedsThePermission)
{
    // The position is changed in the table before loading, so the form meets an order that is
    // already closed.
    db().execute(QStringLiteral("UPDATE OS_OS SET O21 = 'Fechada'"));
    box("CODIGO")->setText(QStringLiteral("00042"));
    form->Command4->click();
    combo("T4")->setCurrentText(QStringLiteral("Executado"));
    // A single answer, because the refusal comes before the stock question.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command18->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O.S. não pode ser alterada, já foi fechada."));
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 0);

    form->Command15->click();  // no permission: nothing at all
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 1);
    // A closed order cannot be changed, but with this right it can still be deleted.
    Session::current().granted << QStringLiteral("Ordem de Serviço apaga");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command15->click();
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 0);
    EXPECT_EQ(box("CODIGO")->text(), QString());
}

TEST_F(FechaosTest, PrintMenuNeedsALoadedOrderAndTheEmailDraftNeedsARecipient)
{
    // The menu is made before an order is loaded and used again after it, so the test also shows
    // that it looks for the order at the click.
    IMPEOSF menu;
    menu.option(1)->setChecked(true);
    dialogs->answer(Dialogs::Answer::Ok);
    menu.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Antes da impressão, faça a consulta da O.S."));

    box("CODIGO")->setText(QStringLiteral("00042"));
    form->Command4->click();
    menu.option(11)->setChecked(true);
    // The draft window stays open after the refusal, so both attempts are made from one handler.
    // The answer is queued inside it, just before the click that raises the message.
    onModal([&](QDialog &d) {
        auto &mail = static_cast<OSEMAIL &>(d);
        EXPECT_EQ(mail.TT->text(), QString());  // the customer has no registered address
        dialogs->answer(Dialogs::Answer::Ok);
        mail.Command1->click();
        // The double space belongs to the message, and the comparison is exact.
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o  e-mail antes de enviar."));
        mail.TT->setText(QStringLiteral("ana@x.com"));
        mail.Command1->click();
    });
    menu.SSCommand2->click();
    // The draft is a file named after the order, with "OS" before the five digits, in the E-mail
    // folder of the test's own folder.
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/E-mail/Documento nº OS00042.eml")));
}

TEST_F(FechaosTest, TheIndividualPrintoutShowsTheCompanyTheOrderItsLinesAndMoneyWithCents)
{
    // Fills the columns the printout shows but the fixture leaves out, before the order is loaded.
    db().execute(QStringLiteral("UPDATE OS_OS SET O6 = 'RUA A', O13 = 'NOTEBOOK', O14 = 'MARCA X', O19 = 'CAMPINAS' WHERE CODIGO = '00042'"));
    product(QStringLiteral("000080"), QStringLiteral("9"), QStringLiteral("80"));
    load();
    addPart(QStringLiteral("1"), QStringLiteral("000080"));
    addLabour(QStringLiteral("150"));
    form->T5->setPlainText(QStringLiteral("troca de tela"));

    PageModel printed;
    QString title, offered;
    IMPEOSF menu;
    menu.option(1)->setChecked(true);
    onModal([&](QDialog &d) {
        // Pages, title and offered file name are copied here, since the preview is gone once the
        // outer click returns.
        onModal([&](QDialog &preview) {
            printed = static_cast<ReportPreview &>(preview).document().pages;
            title = preview.windowTitle();
            offered = static_cast<ReportPreview &>(preview).document().fileName;
        });
        static_cast<Impeos2 &>(d).Command1->click();
    });
    menu.SSCommand2->click();
    ASSERT_EQ(printed.pages.size(), 1);
    const Page &page = printed.pages[0];
    // Gives a readable mark for an absent field, so a missing one fails its own check instead of
    // stopping the test on a null pointer.
    auto shown = [&](const char *field) {
        const PageItem *item = page.find(QLatin1String(field));
        return item ? item->text : QStringLiteral("<missing>");
    };
    EXPECT_EQ(shown("NOME"), QStringLiteral("LOJA"));
    EXPECT_EQ(shown("CODIGO"), QStringLiteral("00042"));
    EXPECT_EQ(shown("O1"), QStringLiteral("ANA"));
    EXPECT_EQ(shown("O2"), QStringLiteral("10/01/2025"));
    // The two blanks at the end are part of the printed text.
    EXPECT_EQ(shown("O6"), QStringLiteral("RUA A  "));
    EXPECT_EQ(shown("O19"), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(shown("O13"), QStringLiteral("NOTEBOOK"));
    EXPECT_EQ(shown("O14"), QStringLiteral("MARCA X"));
    EXPECT_EQ(shown("O15"), QStringLiteral("SN1"));
    EXPECT_EQ(shown("T5"), QStringLiteral("troca de tela"));
    EXPECT_EQ(shown("T8"), QStringLiteral("PECA 000080"));
    EXPECT_EQ(shown("T11"), QStringLiteral("80,00"));
    EXPECT_EQ(shown("labourLines"), QStringLiteral("MÃO DE OBRA - R$: 150,00"));
    EXPECT_EQ(shown("T25"), QStringLiteral("80,00"));
    EXPECT_EQ(shown("T13"), QStringLiteral("150,00"));
    // Parts 80,00 and labour 150,00 make 230,00; with three different amounts, a swapped field
    // would show.
    EXPECT_EQ(shown("T15"), QStringLiteral("230,00"));
    EXPECT_EQ(title, QStringLiteral("Ordem de Serviço"));
    EXPECT_EQ(offered, QStringLiteral("Ordem de Serviço 00042"));
}

TEST_F(FechaosTest, TheIndividualPrintoutCaptionsTheDiscountOrSurchargeAndTheDistricts)
{
    db().execute(QStringLiteral("UPDATE OS_OS SET O6 = 'RUA A', O7 = 'CENTRO', O8 = 'RUA B', O9 = 'VILA NOVA' WHERE CODIGO = '00042'"));
    load();
    // 240 leaves different totals on either side of an adjustment of 10: 230 with the discount and
    // 250 with the surcharge.
    addLabour(QStringLiteral("240"));

    // No discount: its "0,00" is still captioned.
    PageModel printed = printIndividual();
    ASSERT_EQ(printed.pages.size(), 1);
    EXPECT_EQ(printed.pages[0].find(QStringLiteral("T14"))->text, QStringLiteral("0,00"));
    EXPECT_EQ(captionOf(printed.pages[0], QStringLiteral("T14")), QStringLiteral("Desconto:"));
    EXPECT_EQ(captionOf(printed.pages[0], QStringLiteral("O7")), QStringLiteral("Bairro:"));
    EXPECT_EQ(captionOf(printed.pages[0], QStringLiteral("O9")), QStringLiteral("Bairro:"));
    // For the totals any caption will do: it just has to differ from the two marks captionOf gives
    // when it finds nothing.
    for (const char *total : {"T25", "T13", "T15"})
        EXPECT_FALSE(captionOf(printed.pages[0], QLatin1String(total)).startsWith(QLatin1Char('<'))) << total;

    // A discount and a surcharge say which they are; the text typed for it prints too.
    struct Case {
        // Pairs the button that sets the sign with the caption and the total that must follow from
        // it.
        QRadioButton *sign;
        const char *caption, *total;
    };
    for (const Case &c : {Case{form->Option2, "Desconto:", "230,00"}, Case{form->Option1, "Acréscimo:", "250,00"}}) {
        c.sign->click();
        form->T14->setValue(amount("10"));
        // Setting the value from code is not an edit by the user, so the signal that ends one is
        // sent as well.
        Q_EMIT form->T14->editingFinished();
        box("desconto")->setText(QStringLiteral("PAGAMENTO À VISTA"));
        // Nothing has been saved at this point, so the printout shows the figures on the screen.
        printed = printIndividual();
        const Page &page = printed.pages[0];
        EXPECT_EQ(page.find(QStringLiteral("T14"))->text, QStringLiteral("10,00"));
        EXPECT_EQ(captionOf(page, QStringLiteral("T14")), QString::fromUtf8(c.caption));
        // The second pass starts with the discount of the first on the form, yet gives 240 + 10.
        // The adjustment applies to the sum of the lines, not to the previous total.
        EXPECT_EQ(page.find(QStringLiteral("T15"))->text, QLatin1String(c.total));
        EXPECT_EQ(page.find(QStringLiteral("desconto"))->text, QStringLiteral("PAGAMENTO À VISTA"));
    }
}

TEST_F(FechaosTest, TheQuantityStartsAtOneSelectedHoweverItIsEntered)
{
    product(QStringLiteral("000123"), QStringLiteral("10"));
    ASSERT_TRUE(showLinesOfLoadedOrder());
    combo("T7")->setCurrentText(QStringLiteral("000123"));
    Q_EMIT combo("T7")->lineEdit()->editingFinished();
    QLineEdit *quantity = box("T6");
    // The click lands near the right edge, behind the digit. Were the 1 not selected, typing 3
    // there would give 13.
    const QList<QPair<const char *, std::function<void()>>> entries = {
        {"a click", [&] { QTest::mouseClick(quantity, Qt::LeftButton, {}, QPoint(quantity->width() - 4, quantity->height() / 2)); }},
        {"Tab", [&] { quantity->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto &[how, enter] : entries) {
        // Moves the focus away so that entering is a real change of focus. On the second pass the
        // box still holds the 3 typed before, so the check also shows that entering puts the 1
        // back.
        box("T11")->setFocus();
        enter();
        EXPECT_EQ(quantity->text(), QStringLiteral("1")) << how;
        EXPECT_EQ(quantity->selectedText(), QStringLiteral("1")) << how;
        QTest::keyClicks(quantity, QStringLiteral("3"));
        EXPECT_EQ(quantity->text(), QStringLiteral("3")) << how;
    }
}

TEST_F(FechaosTest, APartCodeIsTakenAsTypedNotCompletedToALongerOne)
{
    // The stored code starts with the digits typed below. An editable combo completes inline by
    // default, so Tab could otherwise accept 000123.
    product(QStringLiteral("000123"), QStringLiteral("10"));
    ASSERT_TRUE(showLinesOfLoadedOrder());
    QComboBox *code = combo("T7");
    code->setFocus();
    // Real key presses are needed, as setting the text from code would not set off completion.
    QTest::keyClicks(code, QStringLiteral("0001"));
    QTest::keyClick(code, Qt::Key_Tab);
    // A new code stays as typed: no product is taken for it.
    EXPECT_EQ(code->currentText(), QStringLiteral("0001"));
    EXPECT_EQ(combo("T8")->currentText(), QString());
}

TEST_F(FechaosTest, SearchTabListsOrdersAndLoadsTheOneDoubleClicked)
{
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00043")}, {QStringLiteral("O1"), QStringLiteral("BETO")},
                                     {QStringLiteral("O2"), QStringLiteral("11/01/2025")}});
    // A search by customer with no name gives no list and no message, so no answer is queued.
    child<QPushButton>(form, QStringLiteral("Command9"))->click();  // empty customer: nothing
    EXPECT_EQ(form->Grid10->rowCount(), 0);
    child<QPushButton>(form, QStringLiteral("Command8"))->click();
    ASSERT_EQ(form->Grid10->rowCount(), 2);
    EXPECT_EQ(form->NNR->text(), QStringLiteral("2"));
    // Row 0 is the order with the later date and the higher number, though it was inserted last.
    // Loading it also brings the first tab back to the front.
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
    // The title decides which report runs and which choices are open, so its text has to match
    // exactly.
    reports.prepare(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO"), {QStringLiteral("JOAO")}, {});
    EXPECT_TRUE(reports.A1->isEnabled());
    EXPECT_FALSE(reports.A4->isEnabled());
    // The missing technician is reported before the preview question. One answer is therefore
    // enough for the first click, and the second click needs one for the question alone.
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
    // No to the preview sends the report to the printer. The one job counted below also shows that
    // the cancelled report printed nothing.
    dialogs->answer(Dialogs::Answer::No);
    grouped.Command1->click();
    EXPECT_EQ(printer->jobs.size(), 1);
}

TEST_F(FechaosTest, TheTotalKeepsTheDiscountOrSurchargeThroughEveryChange)
{
    product(QStringLiteral("000060"), QStringLiteral("9"), QStringLiteral("60"));
    load();
    // Each step works on what the one before it left, so they cannot be reordered. The total is
    // checked after every step.
    struct Step {
        const char *what;
        std::function<void()> act;
        const char *total;
    };
    // The lines make 60 + 4 + 1 = 65, so the sign moves the total between 55 and 75. A typed total
    // of 50 holds until T13 is edited and the sum is made again. Taking the part off leaves labour
    // of 5, and the discount is cleared with it: keeping it would give -5.
    const QList<Step> steps = {
        {"parts 60,00 and labour 4,00", [&] { addPart(QStringLiteral("1"), QStringLiteral("000060")); addLabour(QStringLiteral("4,00")); }, "64,00"},
        {"10 with \"-\"", [&] { form->T14->setValue(amount("10")); Q_EMIT form->T14->editingFinished(); }, "54,00"},
        {"a labour line of 1,00", [&] { addLabour(QStringLiteral("1,00")); }, "55,00"},
        {"\"+\" chosen", [&] { form->Option1->click(); }, "75,00"},
        {"\"-\" chosen again", [&] { form->Option2->click(); }, "55,00"},
        {"a typed total", [&] { form->T15->setValue(amount("50")); }, "50,00"},
        {"T13 edited", [&] { Q_EMIT box("T13")->editingFinished(); }, "55,00"},
        {"a part line removed", [&] { Q_EMIT form->Grid1->cellDoubleClicked(0, 0); }, "5,00"},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(form->T15->value(), amount(step.total)) << step.what;
        // The text is checked as well as the value, because a box could hold the right amount and
        // still show an old one.
        EXPECT_EQ(form->T15->text(), QLatin1String(step.total)) << step.what;
    }
    // Removing the part also brought the adjustment box to zero, shown as "0,00" and not left
    // empty.
    EXPECT_EQ(form->T14->value(), Money());
    EXPECT_EQ(form->T12->value(), Money());
    EXPECT_EQ(form->T14->text(), QStringLiteral("0,00"));
}

// A part's unit price (a product price of four places, a converted dollar price)
// is multiplied by the quantity before the line is rounded; the line shows and
// stores the price with cents.
TEST_F(FechaosTest, APartPriceKeepsItsDecimalsUntilTheLineIsRounded)
{
    // The price is chosen to tell the two ways apart: 10,1234 x 3 rounds to 30,37, while the
    // rounded 10,12 x 3 would give 30,36.
    product(QStringLiteral("000071"), QStringLiteral("9"), QStringLiteral("10,1234"));
    load();
    addPart(QStringLiteral("3"), QStringLiteral("000071"));  // 30,3702
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("10,12"));
    EXPECT_EQ(form->Grid1->item(0, 5)->text(), QStringLiteral("30,37"));
    EXPECT_EQ(form->T12->text(), QStringLiteral("30,37"));
    // Typed with four places, the price is taken as typed.
    money("T11")->setText(QStringLiteral("0,3333"));
    EXPECT_EQ(money("T11")->value(), amount("0,3333"));
    // Code and description are set without finishing the edit, so no lookup replaces the price
    // typed above.
    combo("T7")->setCurrentText(QStringLiteral("000071"));
    combo("T8")->setCurrentText(QStringLiteral("PECA 000071"));
    money("T6")->setValue(amount("3"));
    form->Command7->click();
    EXPECT_EQ(form->Grid1->item(1, 5)->text(), QStringLiteral("1,00"));  // 0,9999, not the ,99 of 0,33 x 3
    // Adds up the rounded lines, 30,37 and 1,00, so the total agrees with what the grid shows.
    EXPECT_EQ(form->T12->text(), QStringLiteral("31,37"));
}

TEST_F(FechaosTest, TheOrderStoresAndPostsTheTotalsTheScreenShows)
{
    // The price and the fraction give 154,3125, so an unrounded amount would show up in any of the
    // places checked below.
    product(QStringLiteral("000070"), QStringLiteral("9"), QStringLiteral("1234,5"));
    load();
    addPart(QStringLiteral("0,125"), QStringLiteral("000070"));  // 154,3125
    EXPECT_EQ(form->Grid1->item(0, 5)->text(), QStringLiteral("154,31"));
    EXPECT_EQ(form->T12->text(), QStringLiteral("154,31"));
    EXPECT_EQ(form->T15->text(), QStringLiteral("154,31"));
    const QString posted = saveAndPost();
    EXPECT_EQ(posted, QStringLiteral("154,31"));
    // Compared as money, since the order's columns do not keep the two decimals of the screen: a
    // total of 54 is stored there as "54".
    for (const char *column : {"V1", "V4"})
        EXPECT_EQ(Money::parse(stored(QStringLiteral("00042"), QLatin1String(column))), amount("154,31")) << column;
    RecordSet line = db().query(QStringLiteral("SELECT T11, T12, T25, T15 FROM OS2_OS2 WHERE CODIGO = '00042'"));
    EXPECT_EQ(line.money(QStringLiteral("T11")), amount("1234,50"));
    EXPECT_EQ(line.money(QStringLiteral("T12")), amount("154,31"));
    // In the closing row the totals are kept as the screen writes them, so these are compared as
    // text.
    EXPECT_EQ(line.text(QStringLiteral("T25")), QStringLiteral("154,31"));
    EXPECT_EQ(line.text(QStringLiteral("T15")), QStringLiteral("154,31"));

    // Loaded again, the line taken off and saved: an order with no lines holds nothing.
    load();
    // With its one line gone, the save below has to overwrite the earlier totals with zero, or the
    // order would keep the 154,31.
    Q_EMIT form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->T15->text(), QStringLiteral("0,00"));
    combo("T4")->setCurrentText(QStringLiteral("Em andamento"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    form->Command18->click();
    for (const char *column : {"V1", "V4"})
        EXPECT_EQ(Money::parse(stored(QStringLiteral("00042"), QLatin1String(column))), Money()) << column;
}

TEST_F(FechaosTest, TheDiscountAndItsSignAreStoredPostedAndLoadedBack)
{
    product(QStringLiteral("000060"), QStringLiteral("9"), QStringLiteral("60"));
    load();
    addPart(QStringLiteral("1"), QStringLiteral("000060"));
    addLabour(QStringLiteral("4,00"));
    form->T14->setValue(amount("10"));
    Q_EMIT form->T14->editingFinished();
    // 60 + 4 - 10 = 54, the figure then looked for in the posting, the order and the closing row.
    ASSERT_EQ(form->T15->value(), amount("54"));
    const QString posted = saveAndPost();
    EXPECT_EQ(posted, QStringLiteral("54,00"));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("V4")), QStringLiteral("54"));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("V3")), QStringLiteral("10"));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("discountSign")), QStringLiteral("-"));
    // The part has a row here and the labour line adds none, yet the row's T15 holds the total of
    // the whole order.
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 1);
    EXPECT_EQ(count(QStringLiteral("OS2_OS2"), QStringLiteral("T15 <> '54,00'")), 0);

    // Switches to the surcharge first, so the minus found after loading can only come from the
    // stored sign.
    form->Option1->click();
    load();
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_EQ(form->T14->value(), amount("10"));
    EXPECT_EQ(form->T15->value(), amount("54"));

    // An order stored before the sign was kept loads as a discount.
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00043")}, {QStringLiteral("O1"), QStringLiteral("BETO")}});
    // The form is set to the surcharge again before an order without a stored sign is loaded, so
    // the check does not pass on a leftover state.
    form->Option1->click();
    load(QStringLiteral("00043"));
    EXPECT_TRUE(form->Option2->isChecked());
}

// Every amount box of the closing holds the figure it shows: a third decimal
// typed is refused, one put in whole is rounded as the box shows it. What is
// stored in the order and its closing rows, posted and printed is that figure.
// The price per hour keeps its decimals: the labour line is rounded once it is
// multiplied by the hours.
TEST_F(FechaosTest, EachClosingFigureIsTheOneShownStoredPostedAndPrinted)
{
    product(QStringLiteral("000100"), QStringLiteral("9"), QStringLiteral("100"));
    ASSERT_TRUE(showLinesOfLoadedOrder());
    // Typed sends key presses, and the box refuses the third decimal: 10,005 becomes 10,00. PutIn
    // sets the whole text at once, and it is rounded: 10,005 becomes 10,01.
    enum Entry { Typed, PutIn };
    struct Case {
        const char *name;
        Entry entry;
        const char *box;       // T14 (with the sign), SS2 (a labour line of two hours) or T15
        const char *amount;
        bool surcharge;
        const char *adjustment, *labour, *total;  // as the boxes show them
    };
    // The part is worth 100, so 10,01 off leaves 89,99 and 3,33 on top makes 103,33. Two hours at
    // 12,345 are 24,69; a price cut to 12,34 would give 24,68 and one rounded to 12,35 would give
    // 24,70. A typed total leaves the adjustment at 0,00.
    const Case cases[] = {
        {"a discount of 10,005 typed", Typed, "T14", "10,005", false, "10,00", "0,00", "90,00"},
        {"a discount of 10,005 put in", PutIn, "T14", "10,005", false, "10,01", "0,00", "89,99"},
        {"a surcharge of 3,335 typed", Typed, "T14", "3,335", true, "3,33", "0,00", "103,33"},
        {"a surcharge of 3,335 put in", PutIn, "T14", "3,335", true, "3,34", "0,00", "103,34"},
        {"labour of 12,345 an hour typed", Typed, "SS2", "12,345", false, "0,00", "24,69", "124,69"},
        {"labour of 12,345 an hour put in", PutIn, "SS2", "12,345", false, "0,00", "24,69", "124,69"},
        {"a total of 95,555 typed", Typed, "T15", "95,555", false, "0,00", "0,00", "95,55"},
    };
    for (const Case &c : cases) {
        // Adds the case name to any failure in this round, since the checks below are shared by
        // all the cases.
        SCOPED_TRACE(c.name);
        // The order as opened: no lines yet.
        db().execute(QStringLiteral("DELETE FROM OS2_OS2"));
        // Labour lines are kept apart from the part rows, so both tables are emptied or the next
        // load would bring back lines of the previous case.
        db().execute(QStringLiteral("DELETE FROM OSER_OSER"));
        load();
        form->SSTab1->setCurrentIndex(1);
        addPart(QStringLiteral("1"), QStringLiteral("000100"));
        (c.surcharge ? form->Option1 : form->Option2)->click();
        MoneyEdit *target = money(c.box);
        const QString entered = QLatin1String(c.amount);
        if (c.entry == Typed) {
            // The focus must be on the box before the keys are sent. Moving it to another box
            // afterwards is what ends the edit.
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(target, entered);
            box("desconto")->setFocus(Qt::TabFocusReason);
        } else {
            target->setText(entered);
            Q_EMIT target->editingFinished();
        }
        // A price per hour counts once a line is added with a description and hours. Here that
        // makes two hours.
        if (QLatin1String(c.box) == QLatin1String("SS2")) {
            combo("SS1")->setCurrentText(QStringLiteral("MÃO DE OBRA"));
            box("SS3")->setText(QStringLiteral("02"));
            form->Command5->click();
        }
        // The screen.
        EXPECT_EQ(form->T14->text(), QLatin1String(c.adjustment));
        EXPECT_EQ(form->T13->text(), QLatin1String(c.labour));
        EXPECT_EQ(form->T15->text(), QLatin1String(c.total));
        // Posted: the amount the posting dialog gets.
        EXPECT_EQ(saveAndPost(), QLatin1String(c.total));
        // Stored: the order and its closing row.
        EXPECT_EQ(Money::parse(stored(QStringLiteral("00042"), QStringLiteral("V3"))), amount(c.adjustment));
        EXPECT_EQ(Money::parse(stored(QStringLiteral("00042"), QStringLiteral("V4"))), amount(c.total));
        // storedTexts gives a list, so comparing it with one entry also shows that the save left a
        // single closing row.
        EXPECT_EQ(storedTexts(QStringLiteral("SELECT T14 FROM OS2_OS2 WHERE CODIGO = '00042'")), QStringList{QLatin1String(c.adjustment)});
        EXPECT_EQ(storedTexts(QStringLiteral("SELECT T15 FROM OS2_OS2 WHERE CODIGO = '00042'")), QStringList{QLatin1String(c.total)});
        // Printed.
        const PageModel printed = printIndividual();
        ASSERT_EQ(printed.pages.size(), 1);
        EXPECT_EQ(printed.pages[0].find(QStringLiteral("T14"))->text, QLatin1String(c.adjustment));
        // The printout comes after the save and before the order is loaded again, so it is
        // compared with the same screen that was posted.
        EXPECT_EQ(printed.pages[0].find(QStringLiteral("T15"))->text, QLatin1String(c.total));
        // Loaded again, it shows the same.
        load();
        // This time the figures come from the tables, so a decimal lost or added while storing
        // would show here.
        EXPECT_EQ(form->T14->text(), QLatin1String(c.adjustment));
        EXPECT_EQ(form->T15->text(), QLatin1String(c.total));
        form->Command16->click();
    }
}

// The posting dialog opened from the closing, "LANÇAR EM CAIXA" confirmed twice
// (Enter, Enter) with the order's whole total: the second asks, and No posts nothing.
TEST_F(FechaosTest, TheTotalConfirmedTwiceInOnePostingDialogIsAskedAboutAndNoPostsNothing)
{
    // A closing row with just a total is enough for the load to show 234,31, which spares the test
    // from building lines.
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("00042")}, {QStringLiteral("T15"), QStringLiteral("234,31")}});
    load();
    ASSERT_EQ(form->T15->text(), QStringLiteral("234,31"));
    // Both confirmations happen in the same dialog. The first Yes and Ok post the amount; for the
    // second click, the Yes confirms the posting and the No answers the question about the repeat.
    onModal([&](QDialog &d) {
        auto &fina = static_cast<FINA &>(d);
        fina.D1->setEditText(QStringLiteral("LANÇAR EM CAIXA"));
        fina.D6->setEditText(QStringLiteral("SERVIÇO"));
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        fina.SSCommand2->click();
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::No);
        fina.SSCommand2->click();
    });
    combo("T4")->setCurrentText(QStringLiteral("Em andamento"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command18->click();
    EXPECT_FALSE(dialogs->pending());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Esta O.S. já tem lançamentos no financeiro (234,31). Deseja lançar novamente?"));
    // Enter picks the default answer, so it has to be No: a hurried second Enter then posts
    // nothing.
    EXPECT_EQ(dialogs->boxes().last().message.defaultAnswer, Dialogs::Answer::No);
    // One posting is in the book, not two.
    EXPECT_EQ(CashBook::bookTotals(db()).credits, amount("234,31"));
}

TEST_F(FechaosTest, AnOrderAlreadyPostedToTheCashBookIsListedAndAskedAboutBeforeItIsPostedAgain)
{
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("O1"), QStringLiteral("CARLOS")},
                                     {QStringLiteral("O21"), QStringLiteral("Aberta")}});
    // The order's total comes from this row, and no part or labour line is needed to post it.
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("T15"), QStringLiteral("230,00")}});
    const QString twice = QStringLiteral("Esta O.S. já tem lançamentos no financeiro (230,00). Deseja lançar novamente?");
    // "Financeiro" on the loaded order: "LANÇAR EM CAIXA" with a history, confirmed
    // with `answers` queued; gives the rows the dialog listed when it opened.
    auto postToCash = [&](std::initializer_list<Dialogs::Answer> answers) {
        // The rows are read before anything is confirmed, so the list shows earlier postings and
        // not the one about to be made.
        QStringList listed;
        onModal([&](QDialog &d) {
            auto &fina = static_cast<FINA &>(d);
            for (int r = 0; r < fina.Grid1->rowCount(); ++r)
                for (int c = 0; c < 4; ++c) listed << fina.Grid1->item(r, c)->text();
            fina.D1->setEditText(QStringLiteral("LANÇAR EM CAIXA"));
            fina.D6->setEditText(QStringLiteral("SERVIÇO"));
            // Queued right before the confirming click. With no earlier posting two answers do;
            // otherwise the question about the repeat comes between them.
            for (Dialogs::Answer a : answers) dialogs->answer(a);
            fina.SSCommand2->click();
        });
        form->Command32->click();
        EXPECT_FALSE(dialogs->pending());
        return listed;
    };
    // Sums the credits of the whole cash book, which holds nothing but this test's postings.
    auto inCash = [&] { return CashBook::bookTotals(db()).credits; };

    load(QStringLiteral("00001"));
    ASSERT_EQ(form->T15->value(), amount("230"));
    // Nothing has been posted for this order, so the list is empty and the repeat question is not
    // asked.
    EXPECT_TRUE(postToCash({Dialogs::Answer::Yes, Dialogs::Answer::Ok}).isEmpty());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
    EXPECT_EQ(inCash(), amount("230"));

    // Loaded again and posted again: the dialog lists the cash line and asks; No,
    // the answer Enter gives, posts nothing.
    form->Command16->click();
    load(QStringLiteral("00001"));
    // Clears the earlier messages so that the last message and the last box belong to the second
    // posting.
    dialogs->clear();
    EXPECT_EQ(postToCash({Dialogs::Answer::Yes, Dialogs::Answer::No}),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("15/03/2025"), QStringLiteral("Caixa"), QStringLiteral("230,00")}));
    EXPECT_EQ(dialogs->lastMessage(), twice);
    EXPECT_EQ(dialogs->boxes().last().message.defaultAnswer, Dialogs::Answer::No);
    EXPECT_EQ(inCash(), amount("230"));

    // A deliberate Yes posts it a second time.
    postToCash({Dialogs::Answer::Yes, Dialogs::Answer::Yes, Dialogs::Answer::Ok});
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Conta incluida no caixa com sucesso."));
    // 230 + 230: after a clear Yes the repeat is booked in full.
    EXPECT_EQ(inCash(), amount("460"));
}

TEST_F(FechaosTest, APartBelowOneRealShowsItsPriceWithTheZeroBeforeAndAfterTheOrderIsLoadedAgain)
{
    product(QStringLiteral("000050"), QStringLiteral("9"), QStringLiteral("0,5"));
    load();
    addPart(QStringLiteral("1"), QStringLiteral("000050"));
    // Joins the unit price and the line total of the first row. The two use different formats, so
    // each is checked as written.
    auto cells = [&] { return form->Grid1->item(0, 4)->text() + QLatin1Char('|') + form->Grid1->item(0, 5)->text(); };
    // The unit price as every amount box shows it; the line total in the grid's own format.
    EXPECT_EQ(cells(), QStringLiteral("0,50|,50"));
    combo("T4")->setCurrentText(QStringLiteral("Em andamento"));
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    form->Command18->click();
    load();
    // Stops here if the line was not loaded, as the cells read next would not exist.
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(cells(), QStringLiteral("0,50|,50"));
    EXPECT_EQ(form->T12->text(), QStringLiteral("0,50"));
    EXPECT_EQ(form->T1->text(), QStringLiteral("0,00"));
}

TEST_F(FechaosTest, StockLeavesOnceAndFollowsThePartLines)
{
    product(QStringLiteral("000123"), QStringLiteral("10"));
    product(QStringLiteral("000200"), QStringLiteral("5"));
    product(QStringLiteral("000300"), QStringLiteral("4"));
    load();
    // One round changes the lines, saves as executed and compares the three stocks, which carry on
    // from the round before.
    struct Step {
        const char *what;
        std::function<void()> change;
        bool takeStock;
        const char *stock123, *stock200, *stock300;
    };
    // Saving again takes nothing more, and a removed part gives its 1,5 units back, 3,5 to 5.
    // After the last No the order lists two units of 000123 but has taken one, so the stock stays
    // at 9.
    const QList<Step> steps = {
        {"parts saved", [&] { addPart(QStringLiteral("1"), QStringLiteral("000123")); addPart(QStringLiteral("1,5"), QStringLiteral("000200")); },
         true, "9", "3,5", "4"},
        {"saved again", [] {}, true, "9", "3,5", "4"},
        {"a part added", [&] { addPart(QStringLiteral("2"), QStringLiteral("000300")); }, true, "9", "3,5", "2"},
        {"a part removed", [&] { removePart(QStringLiteral("000200")); }, true, "9", "5", "2"},
        {"more of a part, answered No", [&] { addPart(QStringLiteral("1"), QStringLiteral("000123")); }, false, "9", "5", "2"},
    };
    for (const Step &step : steps) {
        step.change();
        saveExecuted(step.takeStock);
        EXPECT_EQ(stockOf(QStringLiteral("000123")), QLatin1String(step.stock123)) << step.what;
        EXPECT_EQ(stockOf(QStringLiteral("000200")), QLatin1String(step.stock200)) << step.what;
        EXPECT_EQ(stockOf(QStringLiteral("000300")), QLatin1String(step.stock300)) << step.what;
    }
    // The history gets one entry for each executed save, even where no stock changed hands.
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("SN1")).count(QStringLiteral(">Em:")), int(steps.size()));

    Session::current().granted << QStringLiteral("Ordem de Serviço apaga");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command15->click();
    // The deletion returns what was really taken: one unit makes 10, though the order listed two.
    EXPECT_EQ(stockOf(QStringLiteral("000123")), QStringLiteral("10"));
    EXPECT_EQ(stockOf(QStringLiteral("000200")), QStringLiteral("5"));
    EXPECT_EQ(stockOf(QStringLiteral("000300")), QStringLiteral("4"));
}

TEST_F(FechaosTest, PartsWhoseLinesLeaveAnExecutedOrderGoBackToStockAtEverySave)
{
    // The executed closing takes out a part of 1 and one of 2,5 units.
    product(QStringLiteral("000100"), QStringLiteral("10"));
    product(QStringLiteral("000250"), QStringLiteral("5"));
    load();
    const QString asked = QStringLiteral("Confirma movimentação no estoque?");
    const QString moved = QStringLiteral("Estoque movimentado");
    const QString done = QStringLiteral("Operação confirmada com sucesso.");
    const QString posting = QStringLiteral("Deseja lançar está O.S., no financeiro?");
    struct Step {
        const char *what;
        // The position matters as much as the lines: it decides whether the stock question is
        // asked at all.
        std::function<void()> change;
        const char *position;
        std::optional<Dialogs::Answer> answer;  // to the stock question; none when it is not asked
        // Whether the stock message is expected. It is separate from the answer because returned
        // parts are announced even when the question is answered No or not asked.
        bool stockMoved;
        const char *stock100, *stock250;
    };
    // Returning needs no consent: the 2,5 units come back when the order is saved as delivered and
    // also after a No. Taking needs an executed save and a Yes, so the line added in progress
    // leaves 5 as it was. With no part left, the last save asks nothing and returns the one unit
    // still out.
    const QList<Step> steps = {
        {"both parts, executed", [&] { addPart(QStringLiteral("1"), QStringLiteral("000100")); addPart(QStringLiteral("2,5"), QStringLiteral("000250")); },
         "Executado", Dialogs::Answer::Yes, true, "9", "2,5"},
        {"the 2,5 line removed, saved in another position", [&] { removePart(QStringLiteral("000250")); },
         "Entregue", std::nullopt, true, "9", "5"},
        {"the 2,5 line back, executed", [&] { addPart(QStringLiteral("2,5"), QStringLiteral("000250")); },
         "Executado", Dialogs::Answer::Yes, true, "9", "2,5"},
        {"the 2,5 line removed, the question answered No", [&] { removePart(QStringLiteral("000250")); },
         "Executado", Dialogs::Answer::No, true, "9", "5"},
        {"a line added in another position takes nothing", [&] { addPart(QStringLiteral("1"), QStringLiteral("000250")); },
         "Em andamento", std::nullopt, false, "9", "5"},
        {"every part line removed, executed", [&] { while (form->Grid1->rowCount() > 0) Q_EMIT form->Grid1->cellDoubleClicked(0, 0); },
         "Executado", std::nullopt, true, "10", "5"},
    };
    for (const Step &step : steps) {
        step.change();
        combo("T4")->setCurrentText(QLatin1String(step.position));
        // Empties the messages of the previous round, so the whole list can be compared and not
        // just its end.
        dialogs->clear();
        QStringList expected;
        // The answers and the expected messages are built side by side, which keeps both in the
        // order the form asks.
        if (step.answer) {
            dialogs->answer(*step.answer);
            expected << asked;
        }
        if (step.stockMoved) {
            dialogs->answer(Dialogs::Answer::Ok);
            expected << moved;
        }
        dialogs->answer(Dialogs::Answer::Ok);
        dialogs->answer(Dialogs::Answer::No);
        expected << done << posting;
        form->Command18->click();
        // Comparing the full list also catches a stock question asked when it should not be.
        EXPECT_EQ(dialogs->messages(), expected) << step.what;
        EXPECT_EQ(stockOf(QStringLiteral("000100")), QLatin1String(step.stock100)) << step.what;
        EXPECT_EQ(stockOf(QStringLiteral("000250")), QLatin1String(step.stock250)) << step.what;
    }
    // No quantity is recorded as taken for the order any more, which is why the deletion below
    // leaves the stock alone.
    EXPECT_EQ(count(QStringLiteral("OS2_StockTaken")), 0);

    // Nothing is out for the order any more: its deletion returns nothing.
    Session::current().granted << QStringLiteral("Ordem de Serviço apaga");
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command15->click();
    EXPECT_EQ(stockOf(QStringLiteral("000100")), QStringLiteral("10"));
    EXPECT_EQ(stockOf(QStringLiteral("000250")), QStringLiteral("5"));
}

TEST_F(FechaosTest, AFailedWriteIsShownAndChangesNothing)
{
    product(QStringLiteral("000123"), QStringLiteral("10"));
    // A history of another equipment, used by the last part of the test. It is also the one row
    // that must remain after the failed save.
    insert(QStringLiteral("C19_C19"), {{QStringLiteral("CODIGO"), QStringLiteral("SN9")}, {QStringLiteral("HISTO"), QStringLiteral("antigo")}});
    load();
    addPart(QStringLiteral("1"), QStringLiteral("000123"));
    // From here an insert into the closing rows fails. The form reaches that point after the stock
    // question, so everything it wrote for this save has to be undone.
    refuse(QStringLiteral("OS2_OS2"), QStringLiteral("INSERT"));
    combo("T4")->setCurrentText(QStringLiteral("Executado"));
    dialogs->answer(Dialogs::Answer::Yes);  // stock
    dialogs->answer(Dialogs::Answer::Ok);   // the failure
    form->Command18->click();
    // Just the stock question and the failure: neither success nor posting may follow a failed
    // save.
    EXPECT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("O21")), QStringLiteral("Aberta"));
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 0);
    // Position, closing rows, stock and history are checked in turn, since a partial save could
    // leave any one of them changed.
    EXPECT_EQ(stockOf(QStringLiteral("000123")), QStringLiteral("10"));
    EXPECT_EQ(count(QStringLiteral("C19_C19")), 1);
    EXPECT_EQ(form->Grid1->rowCount(), 1) << "the form keeps its lines";

    Session::current().granted << QStringLiteral("Ordem de Serviço apaga");
    refuse(QStringLiteral("OS_OS"), QStringLiteral("DELETE"));
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command15->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 1);
    // The order stays on the screen when its deletion fails; a successful one empties the number.
    EXPECT_EQ(box("CODIGO")->text(), QStringLiteral("00042"));

    // The history buttons.
    refuse(QStringLiteral("C19_C19"), QStringLiteral("UPDATE"));
    refuse(QStringLiteral("C19_C19"), QStringLiteral("DELETE"));
    // The history buttons work on the serial in this box, which is not the serial of the order
    // loaded.
    box("Text2")->setText(QStringLiteral("SN9"));
    form->T20->setPlainText(QStringLiteral("novo"));
    dialogs->clear();
    // Changing the history asks for no confirmation, so the failure is the one message. Deleting
    // it asks first and needs two answers.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->SSCommand1->click();
    EXPECT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    // The typed text stays in the box so that it is not lost, while the table keeps the old
    // history.
    EXPECT_EQ(form->T20->toPlainText(), QStringLiteral("novo"));
    EXPECT_EQ(EquipmentHistory::text(db(), QStringLiteral("SN9")), QStringLiteral("antigo"));
}

TEST_F(FechaosTest, DollarPricesUseTheRateAsShown)
{
    db().execute(QStringLiteral("DELETE FROM DOLAR_A1"));
    // The rate is chosen so that rounding shows: 5,257 appears as 5,26 and gives 52,60, while the
    // full rate would give 52,57.
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5,257")}});
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000123")}, {QStringLiteral("E5"), QStringLiteral("FONTE")},
                                         {QStringLiteral("E3"), QStringLiteral("789000")}, {QStringLiteral("E22"), QStringLiteral("10,00")},
                                         {QStringLiteral("E23"), QStringLiteral("DÓLAR")}});
    // A new form is needed, as the one from SetUp was made while the rate was still 5.
    Fechaos closing;
    EXPECT_EQ(closing.DR->text(), QStringLiteral("5,26"));
    for (const char *typed : {"789000", "000123"}) {
        // Blanks the price before each lookup, so a price left by the one before cannot pass for a
        // new one.
        closing.T11->setBlank();
        closing.combo(QStringLiteral("T7"))->setCurrentText(QLatin1String(typed));
        Q_EMIT closing.combo(QStringLiteral("T7"))->lineEdit()->editingFinished();
        EXPECT_EQ(closing.T11->value(), amount("52,60")) << typed;
    }
    closing.T11->setBlank();
    // The third way in is the description, which has to reach the same price as the barcode and
    // the code.
    closing.combo(QStringLiteral("T8"))->setCurrentText(QStringLiteral("FONTE"));
    Q_EMIT closing.combo(QStringLiteral("T8"))->lineEdit()->editingFinished();
    EXPECT_EQ(closing.T11->value(), amount("52,60"));
}

TEST_F(FechaosTest, TheStatusPageOpensOnlyAWebAddress)
{
    // An empty second value means the address must be refused: other schemes, and a scheme with no
    // host. An address with https keeps it.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("shop.example"), QStringLiteral("http://shop.example/pro.asp")},
        {QStringLiteral("https://shop.example"), QStringLiteral("https://shop.example/pro.asp")},
        {QStringLiteral("javascript:x"), QString()},
        {QStringLiteral("file:///etc"), QString()},
        {QStringLiteral("http://"), QString()},
    };
    for (const auto &[site, opened] : cases) {
        shell->calls.clear();
        dialogs->clear();
        box("SITE")->setText(site);
        dialogs->answer(Dialogs::Answer::Yes);
        // The form asks before it checks the address, so a refused one needs a second answer for
        // the error message.
        if (opened.isEmpty()) dialogs->answer(Dialogs::Answer::Ok);
        form->Command17->click();
        if (opened.isEmpty()) {
            EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Endereço do site inválido.")) << site.toStdString();
            EXPECT_TRUE(shell->calls.isEmpty()) << site.toStdString();
        } else {
            // Asserted and not just expected, because taking the last entry of an empty list is
            // not allowed.
            ASSERT_EQ(shell->calls.size(), 1) << site.toStdString();
            EXPECT_EQ(shell->calls.last().target, opened);
        }
    }
    // An empty address does nothing at all.
    dialogs->clear();
    box("SITE")->clear();
    form->Command17->click();
    // No answer was queued here: with an empty address even the question is left out.
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(FechaosTest, TheHistoryButtonsSayWhatTheyDo)
{
    // The ampersand marks the letter used with Alt, so T and P are the shortcuts of the two
    // buttons.
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Al&tera"));
    EXPECT_EQ(form->Command1->toolTip(), QStringLiteral("Altera o histórico de serviço."));
    EXPECT_EQ(form->SSCommand1->text(), QStringLiteral("A&paga"));
    EXPECT_EQ(form->SSCommand1->toolTip(), QStringLiteral("Apaga o histórico de serviço."));
}

} // namespace
