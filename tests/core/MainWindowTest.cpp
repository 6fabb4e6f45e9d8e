/*
 * Exercises the main window through the form registry: what its labels, grid and text fields show,
 * how its bars follow a resize, that closing it asks the program to quit, and how a theme swaps a
 * picture. Each test puts its data in the database, session or folder before the step that reads
 * it. Forms::get builds the form when there is none, while Forms::find only looks.
 */
#include "CoreFixture.h"

#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/PictureButton.h"
#include "core/Session.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {
class MainWindowTest : public CoreTest {};

TEST_F(MainWindowTest, shows_the_deciphered_company_and_the_user)
{
    CompanyRecord company;
    company.nome = QStringLiteral("Loja Ação Ltda");
    company.cnpj = QStringLiteral("12.345.678/0001-95");
    company.write(db());
    Session::current().user = QStringLiteral("ANA");
    Session::current().granted = {QStringLiteral("Caixa")};

    INICIO *main = Forms::get<INICIO>();
    main->showUser();
    EXPECT_FALSE(main->isVisible());  // loaded hidden
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Gestão Tolvane"));
    EXPECT_EQ(main->NOME->text(), QStringLiteral("Loja Ação Ltda"));
    EXPECT_EQ(main->fone->text(), QStringLiteral("Tel: "));  // empty phone
    EXPECT_EQ(main->doc->text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(main->nomeuse->text(), QStringLiteral("ANA"));
    EXPECT_EQ(Session::current().companyName, QStringLiteral("Loja Ação Ltda"));
    // isVisibleTo asks whether the grid would show if the main window did; isVisible is false for
    // every child of a hidden window and would prove nothing.
    EXPECT_FALSE(main->Grid1->isVisibleTo(main));
    EXPECT_EQ(main->Grid1->horizontalHeaderItem(0)->text(), QStringLiteral("Módulo"));
    EXPECT_EQ(main->Grid1->horizontalHeaderItem(1)->text(), QStringLiteral("Acesso"));
    // Stops the test when there is no row, since item(0, 1) would then be null and is dereferenced
    // next.
    ASSERT_EQ(main->Grid1->rowCount(), 1);
    EXPECT_EQ(main->Grid1->item(0, 1)->text(), QStringLiteral("Sim"));
    for (QLineEdit *field : {main->ID, main->txtHost, main->txtLogin, main->txtSenha, main->txtbase}) {
        EXPECT_FALSE(field->isVisibleTo(main));
        EXPECT_TRUE(field->text().isEmpty());
    }
}

TEST_F(MainWindowTest, the_bars_follow_the_window_size_and_closing_ends_the_program)
{
    INICIO *main = Forms::get<INICIO>();
    main->show();
    main->resize(1300, 900);
    const QWidget *area = main->centralWidget();
    EXPECT_EQ(main->Image6->width(), area->width());
    EXPECT_EQ(main->Image2->width(), area->width());
    // bottom() is top + height - 1, so a bar flush with the lower edge of a 500-pixel area ends at
    // 499.
    EXPECT_EQ(main->Image2->geometry().bottom(), area->height() - 1);
    main->close();
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(MainWindowTest, the_form_registry_keeps_one_instance_until_it_is_unloaded)
{
    INICIO *first = Forms::get<INICIO>();
    EXPECT_EQ(Forms::get<INICIO>(), first);
    EXPECT_FALSE(first->isVisible());
    Forms::unload<INICIO>();
    EXPECT_EQ(Forms::find<INICIO>(), nullptr);
    INICIO *second = Forms::get<INICIO>();
    // Not compared with first, as a new object may be given the address of a deleted one.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Forms::find<INICIO>(), second);
}
} // namespace

namespace {
TEST_F(MainWindowTest, the_colour_theme_loads_its_pictures_into_the_captions)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The explicit format wins over the .jpg suffix; PNG is lossless, so the exact blue can be
    // compared below.
    ASSERT_TRUE(picture.save(QDir(folder()).filePath(QStringLiteral("topo2.jpg")), "PNG"));
    INICIO *main = Forms::get<INICIO>();
    const QImage before = main->Image1->pixmap().toImage();
    main->showTheme(0);
    EXPECT_EQ(main->Image1->pixmap().toImage(), before);
    main->showTheme(2);
    EXPECT_EQ(main->Image1->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
}
} // namespace
