/*
 * Feeds template texts to ReportTemplate::parse and checks both outcomes: a template with its
 * paper, margins, bands and styled items, or a ReportError that names the template and the
 * mistake. The refusals go through one shared helper that takes a list of text and message pairs.
 * The last tests call ReportTemplate::load and so depend on the templates in the folder that
 * ReportTemplate::folder gives.
 */
#include "platform/ReportTemplate.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

class ReportTemplateTest : public AppTest {
protected:
    // The message is a part of the expected error and not the whole, so a case can stop before the
    // end of the sentence.
    struct Refusal {
        const char *text;
        const char *message;
    };
    // Each text is refused with the template's error, naming the template and saying `message`.
    static void expectRefused(const QList<Refusal> &cases)
    {
        // A failed case does not end the loop, so one run reports all cases that go wrong. An
        // exception of another type is not caught here and fails the whole test.
        for (const Refusal &c : cases) {
            try {
                ReportTemplate::parse(QString::fromUtf8(c.text), QStringLiteral("T9"));
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const ReportError &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Modelo de relatório T9"))) << e.what();
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.text << " -> " << e.what();
            }
        }
    }
};

TEST_F(ReportTemplateTest, readsPageBandsAndItems)
{
    // The font line sets the family and size for the items after it, and an item's own size=10
    // overrides it. Inside quotes a doubled quote stands for one, so the title reads Relação "A".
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
    // Landscape swaps the 210 x 297 mm of A4.
    EXPECT_EQ(t.paper, QSizeF(297, 210));
    // QMarginsF takes left, top, right, bottom, while the template line gives top first.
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
    // The title's bold belongs to that item alone and does not carry over to later ones.
    EXPECT_FALSE(value.style.bold);
    EXPECT_EQ(t.band(ReportBand::Kind::Detail)->items[1].pen, 0.5);
}

TEST_F(ReportTemplateTest, mistakesAreRefusedWithTheLine)
{
    // Lines count from 1. The missing detail band and the group footer without its header are
    // mistakes of the template as a whole, and their expected texts name no line.
    expectRefused({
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
    });
}

TEST_F(ReportTemplateTest, damagedCountsAndSizesAreRefusedWithTheTemplatesMessage)
{
    // 65536 x 65536 is 2^32, which would wrap to 0 in 32 bits, so the counts are refused before
    // they are multiplied into a number of cells. With hgap=-70 the step between columns is 66.7 -
    // 70 = -3.3 mm, and the labels would run backwards. nan compares false with any limit, so a
    // plain range check would not catch it. Margins of 150 and 100 mm are refused for their sum.
    expectRefused({
        {"labels across=65536 down=65536 width=1 height=1\ndetail", "linha 1: across=65536 não é um número de etiquetas"},
        {"labels across=3 down=1e9 width=1 height=1\ndetail", "linha 1: down=1e+09 não é um número de etiquetas"},
        {"labels across=2.5 down=10 width=50 height=20\ndetail", "linha 1: across=2.5 não é um número de etiquetas"},
        {"labels across=10 down=10 width=66.7 height=25.4\ndetail", "a folha de etiquetas (10 x 10) não cabe na página"},
        {"labels across=3 down=10 width=66.7 height=25.4 hgap=-70\ndetail", "a folha de etiquetas (3 x 10)"},
        {"labels across=3 down=10 width=inf height=25.4\ndetail", "linha 1: width=inf não é um número"},
        {"page width=nan\ndetail", "linha 1: width=nan não é um número"},
        {"page width=1e308 height=1e308\ndetail", "tamanho de página"},
        {"page margin=-5\ndetail", "a margem não cabe na página"},
        {"page left=150 right=100\ndetail", "a margem não cabe na página"},
        {"detail height=1e9", "a faixa de altura 1e+09 não cabe na página"},
        {"detail height=-5", "a faixa de altura -5 não cabe na página"},
        {"detail\nfield NOME x=1 w=1e300 h=5", "o item \"NOME\" não cabe na página"},
        {"detail\nline x=0 y=-1e12 w=10", "o item \"\" não cabe na página"},
        {"detail\nbox w=10 h=10 pen=1e9", "o item \"\" não cabe na página"},
        {"font size=1e6\ndetail", "a letra de 1e+06 pontos não cabe na página"},
        {"detail\ntext \"A\" size=0", "a letra de 0 pontos"},
    });
    // A real label sheet of the same kind is accepted.
    EXPECT_EQ(ReportTemplate::parse(QStringLiteral("page size=Letter\nlabels across=3 down=10 width=66.7 height=25.4\n"
                                                   "detail\n")).labels->down, 10);
}

TEST_F(ReportTemplateTest, everyShippedTemplateLoads)
{
    // Listing the folder means a newly added template is tested without a change here.
    const QStringList names = QDir(ReportTemplate::folder()).entryList({QStringLiteral("*.tpl")}, QDir::Files);
    // An empty or wrong folder would give the loop nothing to do and let the test pass.
    ASSERT_GT(names.size(), 100);
    for (const QString &name : names) {
        try {
            // load takes the name without its suffix. Catching the error for each template lets
            // one run list all the broken ones.
            ReportTemplate::load(QFileInfo(name).completeBaseName());
        } catch (const ReportError &e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(ReportTemplateTest, loadsByNameIgnoringCaseAndRefusesAMissingOne)
{
    // The label tests of the engine load the same template as "R4"; here small letters must find
    // it too.
    EXPECT_EQ(ReportTemplate::load(QStringLiteral("r4")).labels->across, 3);
    EXPECT_THROW(ReportTemplate::load(QStringLiteral("NAOEXISTE")), ReportError);
}
