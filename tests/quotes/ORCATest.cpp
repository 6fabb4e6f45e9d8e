#include "quotes/ORCA.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ORCATest : public AppTest {};

TEST_F(ORCATest, LinesTotalsSaveReloadAndDelete)
{
    insert("rd_rd", {{"rd", "LOCAL"}});
    insert("Esto_ESTO", {{"CODIGO", "7"}, {"E5", "MOUSE"}, {"E6", "UN"}, {"E22", "250"}, {"E18", "240"},
                         {"E23", "REAL"}, {"E17", "2"}, {"E15", "10"}, {"St", "ATIVO"}});
    ORCA form;
    EXPECT_EQ(form.NP->text(), "00001");
    form.Combo3->setEditText("TABELA 2");
    form.P1->setText("2");
    form.P2->setEditText("7");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.P2, &leave);  // leaving the code looks the product up
    EXPECT_EQ(form.P6->text(), "240,00");
    form.P1->setText("2");
    form.P6->setText("250,00");
    form.Command12->click();
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(form.Grid1->item(0, 5)->text(), "500,00");
    EXPECT_EQ(form.A45->text(), "500,00");
    EXPECT_EQ(form.A47->text(), "10,00");

    form.A1->setEditText("SILVA");
    form.A22->setEditText("ABERTO");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), "Inclusão realizada com sucesso.");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(count("ORCA_PEDIDO"), 1);

    form.Command10->click();
    EXPECT_EQ(form.NP->text(), "00002");
    form.NP->setText("1");
    form.Command5->click();
    EXPECT_EQ(form.A1->currentText(), "SILVA");
    EXPECT_EQ(form.Combo1->currentText(), "PEDIDO");
    EXPECT_EQ(form.A10->text(), "");
    ASSERT_EQ(form.Grid1->rowCount(), 1);

    form.NP->setText("00009");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand9->click();
    EXPECT_EQ(dialogs->lastMessage(), "Pedido não localizado.");

    form.NP->setText("00001");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), "Exclusão realizada com sucesso.");
    EXPECT_EQ(count("TLORCA_TLPED") + count("ORCA_PEDIDO"), 0);
}

} // namespace

namespace {

TEST_F(ORCATest, CustomerLookUpRefusesABlockedCustomerAndWarnsAboutItsOwnCredit)
{
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BLOQ"}, {"A42", "S"}});
    insert("Cada_CADA", {{"CODIGO", "00002"}, {"A1", "SILVA"}, {"A9", "RUA A"}, {"A10", "FUNDOS"},
                         {"A24", "12345678909"}, {"A32", "0"}});
    insert("Contas_CADA", {{"D1", "Receber"}, {"D9", "SILVA COMERCIO"}, {"D5", "5"}, {"BX", "A"}, {"D3", "01/03/2025"}});
    ORCA form;
    form.A1->setEditText("BLOQ");
    dialogs->answer(Dialogs::Answer::Ok);
    form.lookUpCustomer();
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente está bloqueado para novas compras, favor verificar.");
    EXPECT_EQ(form.A1->currentText(), "");

    // Another customer whose name begins the same does not count: no warning.
    dialogs->clear();
    form.A1->setEditText("SILVA");
    form.lookUpCustomer();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form.SL->text(), "0,00");
    EXPECT_EQ(form.A9->text(), "RUA A  FUNDOS");
    EXPECT_EQ(form.A24->text(), "123.456.789-09");

    // The customer's own open bill counts.
    insert("Contas_CADA", {{"D1", "Receber"}, {"D9", "SILVA"}, {"D5", "10"}, {"BX", "A"}, {"D3", "02/03/2025"}});
    form.A1->setEditText("SILVA");
    dialogs->answer(Dialogs::Answer::Ok);
    form.lookUpCustomer();
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente tem contas a pagar superior ao seu crédito.");
    EXPECT_EQ(form.SL->text(), "10,00");
}

} // namespace
