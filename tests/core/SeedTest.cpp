#include "CoreFixture.h"

#include "core/CADEMPE.h"
#include "core/CompanyRecord.h"
#include "core/FirstRun.h"
#include "core/Seed.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class SeedTest : public CoreTest {};

TEST_F(SeedTest, TheFirstStartAnswersTheStockAndMaximumDiscountQuestions)
{
    FirstRun window;
    window.show();
    createAdministrator(window);
    ASSERT_EQ(window.result(), QDialog::Accepted);

    CADEMPE form;
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("SIM"));  // BAIXA ESTOQUE - PEDIDO E O.S.?
    EXPECT_EQ(form.Combo2->currentText(), QStringLiteral("NÃO"));  // USAR DESCONTO MÁXIMO?

    // Answers the shop gave are kept by a later seeding.
    CompanyRecord company = CompanyRecord::read(db());
    company.nome = QStringLiteral("LOJA");
    company.F8 = QStringLiteral("NÃO");
    company.x9 = QStringLiteral("SIM");
    company.write(db());
    seedCoreSettings(db());
    EXPECT_EQ(CompanyRecord::read(db()).F8, QStringLiteral("NÃO"));
    EXPECT_EQ(CompanyRecord::read(db()).x9, QStringLiteral("SIM"));
    EXPECT_EQ(CompanyRecord::read(db()).nome, QStringLiteral("LOJA"));
}
} // namespace
