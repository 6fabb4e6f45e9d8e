/*
 * Exercises how the Abreos form finds, fills and adds customers, driving its widgets directly and
 * checking the result in the boxes, the recorded dialogs and the database. Each test starts from
 * one seeded customer row and builds its own form. Where a step raises a message, the answer is
 * queued first, then the focus change or click is triggered, and lastMessage() is read afterwards.
 */
#include "ServiceFixture.h"
#include "customers/CustomerRecord.h"
#include "customers/PostalCodeLookup.h"
#include "platform/Settings.h"
#include "service/Abreos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
class OpeningCustomerTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The expected values below come from this row. Its code matters too: 00004 is what makes
        // the quick insert expect 00005.
        insert(CustomerRecord::table, {{"CODIGO", "00004"}, {"A1", "MARIA SILVA"}, {"A2", "MARIAZINHA"},
                                       {"A4", "3333-0000"}, {"A6", "9999-1111"}, {"A8", "JOSÉ"},
                                       {"A9", "RUA A, 10"}, {"A10", "APTO 2"}, {"A11", "CENTRO"},
                                       {"A12", "SANTOS"}, {"A13", "SP"}, {"A14", "11010000"},
                                       {"A24", "12345678901"}, {"A36", "PAGA SÓ À VISTA"}});
    }
};

TEST_F(OpeningCustomerTest, LeavingARegisteredNameFillsTheBoxesAndShowsTheObservations)
{
    Abreos form;
    form.O1->setCurrentText("MARIA SILVA");
    dialogs->answer(Dialogs::Answer::Ok);
    leave(form.O1);
    EXPECT_EQ(dialogs->lastMessage(), "PAGA SÓ À VISTA");
    EXPECT_EQ(form.O6->text(), "RUA A, 10");
    EXPECT_EQ(form.O5->text(), "9999-1111");
    EXPECT_EQ(form.O17->currentText(), "MARIAZINHA");
    EXPECT_EQ(form.O20->currentText(), "SP");
    EXPECT_EQ(form.A14->text(), "11010000");
    EXPECT_EQ(form.O18->currentText(), "") << "only the nickname and phone lookups take the complement";
}

TEST_F(OpeningCustomerTest, NicknameAndPhoneLookupsRunOnlyWithAnEmptyName)
{
    // Each pass uses a fresh form, so boxes filled by the first lookup cannot make the second one
    // pass.
    for (const char *box : {"O17", "O4"}) {
        Abreos form;
        form.O1->setCurrentText("OUTRO");
        form.O17->setCurrentText("MARIAZINHA");
        form.O4->setText("3333-0000");
        // QLatin1String compares the text, not the pointers. The cast gives both branches a common
        // type, since QComboBox and QLineEdit pointers don't convert to each other.
        leave(box == QLatin1String("O17") ? static_cast<QWidget *>(form.O17) : form.O4);
        EXPECT_EQ(form.O1->currentText(), "OUTRO") << box;

        // Only the name changes here; the nickname and phone stay as typed, so the empty name
        // alone accounts for the lookup now running.
        form.O1->setCurrentText("");
        leave(box == QLatin1String("O17") ? static_cast<QWidget *>(form.O17) : form.O4);
        EXPECT_EQ(form.O1->currentText(), "MARIA SILVA") << box;
        EXPECT_EQ(form.O18->currentText(), "APTO 2") << box;
        EXPECT_TRUE(dialogs->boxes().isEmpty());
    }
}

TEST_F(OpeningCustomerTest, ACpfTypedWithPointsFindsTheDigitsAlone)
{
    Abreos form;
    // Without its punctuation this is 12345678901, the value seeded in A24.
    form.A24->setText("123.456.789-01");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command17->click();
    EXPECT_EQ(form.O1->currentText(), "MARIA SILVA");
}

TEST_F(OpeningCustomerTest, QuickInsertRefusesAKnownNameAndAddsANewCustomer)
{
    Abreos form;
    form.O1->setCurrentText("MARIA SILVA");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), "Este nome já se encontra cadastrado.");

    form.O1->setCurrentText("PEDRO");
    form.O2->setText("01/03/2025");
    form.O10->setCurrentText("CARLOS");
    form.O18->setCurrentText("FUNDOS");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), "Inclusão realizada com sucesso.");
    EXPECT_EQ(form.nn->text(), "00005");
    const auto added = CustomerRecord::byCode(db(), "00005");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->value("A1"), "PEDRO");
    EXPECT_EQ(added->value("A3"), "01/03/2025");
    EXPECT_EQ(added->value("A18"), "CARLOS");
    EXPECT_EQ(added->value("A10"), "FUNDOS");
    // Nothing in the test enters A26 or A36, so the insert itself must supply both values.
    EXPECT_EQ(added->value("A26"), "CLIENTE");
    EXPECT_EQ(added->value("A36"), "Inclusão realizada pela Ordem de Serviço.");
}

TEST_F(OpeningCustomerTest, PostalCodeLookupAnsweredNoChangesNothing)
{
    // Keeps the lookup on the local machine, so even a request sent despite the No would not reach
    // an outside service.
    Settings::setValue(PostalCodeLookup::hostSetting, QStringLiteral("http://127.0.0.1:1"));
    Abreos form;
    form.A14->setText("01310100");
    // Marker text: a lookup that filled the address anyway would overwrite it.
    form.O6->setText("TYPED");
    dialogs->answer(Dialogs::Answer::No);
    form.Command19->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Busca CEP, você está conectado a internet?"));
    EXPECT_EQ(form.O6->text(), "TYPED");
}
} // namespace
