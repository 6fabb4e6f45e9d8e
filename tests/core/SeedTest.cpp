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

// Each question of the company form, the box that shows it and the answer of a
// first start.
struct Question {
    QString column;
    QComboBox *CADEMPE::*box;
    QString firstAnswer;
};
const QList<Question> questions = {
    {QStringLiteral("x2"), &CADEMPE::X2, QStringLiteral("SIM")},       // VENDER SEM ESTOQUE NA VENDA BALCÃO?
    {QStringLiteral("F8"), &CADEMPE::Combo1, QStringLiteral("SIM")},   // BAIXA ESTOQUE - PEDIDO E O.S.?
    {QStringLiteral("x9"), &CADEMPE::Combo2, QStringLiteral("NÃO")},   // USAR DESCONTO MÁXIMO?
    {QStringLiteral("x10"), &CADEMPE::COR, QStringLiteral("VERDE")},   // COR DA TELA INICIAL DO SOFTWARE
};

TEST_F(SeedTest, TheFirstStartAnswersTheCompanyQuestionsAndTheFormStoresWhatItShows)
{
    FirstRun window;
    window.show();
    createAdministrator(window);
    ASSERT_EQ(window.result(), QDialog::Accepted);

    {
        CADEMPE form;
        for (const Question &q : questions)
            EXPECT_EQ((form.*q.box)->currentText(), q.firstAnswer) << q.column.toStdString();
        // Saved untouched, the record holds exactly what the form showed.
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand1->click();
        ASSERT_EQ(quitCalls, 1);
    }
    RecordSet stored = db().query(QStringLiteral("SELECT * FROM c15_C15"));
    ASSERT_EQ(stored.count(), 1);
    for (const Question &q : questions) EXPECT_EQ(stored.text(q.column), q.firstAnswer) << q.column.toStdString();

    // Answers the shop gave are kept by a later seeding.
    CompanyRecord company = CompanyRecord::read(db());
    company.nome = QStringLiteral("LOJA");
    company.x2 = QStringLiteral("NÃO");
    company.F8 = QStringLiteral("NÃO");
    company.x9 = QStringLiteral("SIM");
    company.x10 = QStringLiteral("ROSA");
    company.write(db());
    seedCoreSettings(db());
    const CompanyRecord kept = CompanyRecord::read(db());
    EXPECT_EQ(kept.x2, QStringLiteral("NÃO"));
    EXPECT_EQ(kept.F8, QStringLiteral("NÃO"));
    EXPECT_EQ(kept.x9, QStringLiteral("SIM"));
    EXPECT_EQ(kept.x10, QStringLiteral("ROSA"));
    EXPECT_EQ(kept.nome, QStringLiteral("LOJA"));
}
} // namespace
