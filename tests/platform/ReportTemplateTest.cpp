#include "platform/ReportTemplate.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

class ReportTemplateTest : public AppTest {};

TEST_F(ReportTemplateTest, readsPageBandsAndItems)
{
    const ReportTemplate t = ReportTemplate::parse(QStringLiteral(
        "# comment\n"
        "page size=A4 orientation=landscape top=5 left=6 right=7 bottom=8\n"
        "font family=\"DejaVu Sans\" size=8\n"
        "pageHeader height=12.5\n"
        "text \"Relação \"\"A\"\"\" x=1 y=2 w=30 h=4 bold align=center\n"
        "detail height=5\n"
        "field VALOR x=100 y=0 w=40 h=5 format=money title=\"Valor (R$)\" size=10\n"
        "line x=0 y=5 w=190 h=0 pen=0.5\n"),
        QStringLiteral("X"));
    EXPECT_EQ(t.paper, QSizeF(297, 210));
    EXPECT_EQ(t.margins, QMarginsF(6, 5, 7, 8));
    ASSERT_EQ(t.bands.size(), 2);
    const ReportItem &title = t.bands[0].items[0];
    EXPECT_EQ(title.name, QStringLiteral("Relação \"A\""));
    EXPECT_EQ(title.rect, QRectF(1, 2, 30, 4));
    EXPECT_TRUE(title.style.bold);
    EXPECT_EQ(title.style.align, TextStyle::Align::Center);
    EXPECT_EQ(title.style.family, QStringLiteral("DejaVu Sans"));
    const ReportItem &value = t.band(ReportBand::Kind::Detail)->items[0];
    EXPECT_EQ(value.format, ReportItem::Format::Money);
    EXPECT_EQ(value.title, QStringLiteral("Valor (R$)"));
    EXPECT_EQ(value.style.size, 10);
    EXPECT_FALSE(value.style.bold);
    EXPECT_EQ(t.band(ReportBand::Kind::Detail)->items[1].pen, 0.5);
}

TEST_F(ReportTemplateTest, mistakesAreRefusedWithTheLine)
{
    struct Case {
        const char *text;
        const char *message;
    } cases[] = {
        {"detail height=5\nfeild NOME", "linha 2: palavra-chave desconhecida \"feild\""},
        {"detail height=5\nfield NOME x=1 colour=red", "linha 2: atributo desconhecido \"colour\""},
        {"detail height=5\nfield NOME x=abc", "linha 2: x=abc não é um número"},
        {"detail height=5\ntext \"open", "linha 2: aspas sem fechamento"},
        {"detail height=5\nsum VALOR", "linha 2: totais só em faixas de rodapé"},
        {"field NOME", "linha 1: item antes da primeira faixa"},
        {"page size=A3\ndetail", "linha 1: tamanho de página desconhecido"},
        {"pageHeader height=5", "falta a faixa detail"},
        {"detail\ngroupFooter field=TIPO", "groupFooter de TIPO sem groupHeader"},
        {"detail\ndetail", "linha 2: faixa repetida"},
        {"labels across=3\ndetail", "linha 1: labels precisa de"},
    };
    for (const Case &c : cases) {
        try {
            ReportTemplate::parse(QString::fromUtf8(c.text), QStringLiteral("T9"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("T9"))) << e.what();
        }
    }
}

TEST_F(ReportTemplateTest, loadsByNameIgnoringCaseAndRefusesAMissingOne)
{
    EXPECT_EQ(ReportTemplate::load(QStringLiteral("r4")).labels->across, 3);
    EXPECT_THROW(ReportTemplate::load(QStringLiteral("NAOEXISTE")), ReportError);
}
