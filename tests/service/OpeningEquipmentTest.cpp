/*
 * Drives the opening form through what leaving the serial box O15 sets off: equipment boxes filled
 * from C19_C19, timers for an ended warranty, the contract notice from CONTRA_CONTRA and the
 * history question. Rows are seeded and dialog answers queued before the leave that needs them.
 */
#include "ServiceFixture.h"
#include "service/Abreos.h"
#include "service/ServiceOrderSearch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
class OpeningEquipmentTest : public ServiceTest {
protected:
    void history(const QString &serial, const QString &warrantyEnd)
    {
        insert("C19_C19", {{"CODIGO", serial}, {"EQUI", "IMPRESSORA"}, {"MARCA", "ACME"}, {"GAR", warrantyEnd}});
    }
    // The No has to be queued first, because the history question comes up while the leave is
    // still being handled.
    void leaveSerial(Abreos &form, const QString &serial)
    {
        form.O15->setText(serial);
        dialogs->answer(Dialogs::Answer::No);
        leave(form.O15);
    }
};

TEST_F(OpeningEquipmentTest, AWarrantyEndedBeforeTheOrderDateFlashesUntilSaveOrNovo)
{
    // With an order date of 15/03/2025, a warranty to 14/03 has ended, while one to 15/03 still
    // runs on its last day.
    history("EXPIRED", "14/03/2025");
    history("SAMEDAY", "15/03/2025");
    Abreos form;
    form.O13->setCurrentText("NOTEBOOK");
    leaveSerial(form, "SAMEDAY");
    EXPECT_EQ(form.O13->currentText(), "IMPRESSORA") << "the history replaces the chosen kind";
    EXPECT_EQ(form.O14->currentText(), "ACME");
    EXPECT_EQ(form.O12->text(), "15/03/2025");
    EXPECT_FALSE(form.Timer1->isActive());

    leaveSerial(form, "EXPIRED");
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_TRUE(form.Timer2->isActive());
    leaveSerial(form, "SAMEDAY");
    EXPECT_TRUE(form.Timer1->isActive()) << "a running warranty does not stop the flashing";

    form.Command8->click();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.Timer2->isActive());
}

TEST_F(OpeningEquipmentTest, AContractSerialWarnsAndMarksTheInvoiceBox)
{
    insert("CONTRA_CONTRA", {{"C1", "EMPRESA X"}, {"C2", "10"}, {"C4", "31/12/2025"}, {"C9", "SN-9"}});
    Abreos form;
    form.D2->setText("NF 123");
    form.O15->setText("SN-9");
    // Two boxes come up in this order: the contract notice, then the history question. That is why
    // the check below reads the first message and not the last.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    leave(form.O15);
    EXPECT_EQ(dialogs->messages().first(),
              "Este número de serie encontra-se cadastrado no cadastro de equipamentos, para o cliente: EMPRESA X");
    EXPECT_EQ(form.D2->text(), "CONTRATO");
}

TEST_F(OpeningEquipmentTest, LeavingTheSerialAsksForTheHistoryAndShowsItOnYes)
{
    order("00001", "ANA", "Aberta", "SN1");
    Abreos form;
    form.O15->clear();
    leave(form.O15);
    EXPECT_TRUE(dialogs->boxes().isEmpty()) << "an empty serial asks nothing";

    form.O1->setCurrentText("ANA");
    form.O15->setText("SN1");
    // No grid can have -1 rows, so the checks fail if the dialog never opens.
    int grid1Rows = -1, grid2Rows = -1;
    onModal([&](QDialog &d) {
        auto &history = dynamic_cast<bus2 &>(d);
        grid1Rows = history.Grid1->rowCount();
        grid2Rows = history.Grid2->rowCount();
    });
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.O15);
    EXPECT_EQ(dialogs->lastMessage(), "Deseja consultar histórico de O.S.?");
    EXPECT_EQ(grid1Rows, 1);
    EXPECT_EQ(grid2Rows, 1);
}
} // namespace
