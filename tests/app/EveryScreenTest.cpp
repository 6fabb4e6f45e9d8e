// Esc on the forms that give it no role, and the picture of a picture button.
#include "app/ScreensFixture.h"
#include "core/Forms.h"
#include "core/PictureButton.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class EveryScreenTest : public ScreensTest {
protected:
    // The base class sets up the screens first; the login then gives the forms a user before one
    // is opened.
    void SetUp() override
    {
        ScreensTest::SetUp();
        logInAdministrator();
    }
    void TearDown() override
    {
        Forms::unloadAll();
        ScreensTest::TearDown();
    }
};

TEST_F(EveryScreenTest, EscNeitherClosesNorClearsTheDocumentForms)
{
    for (const char *name : {"Abreos", "Contas", "CAIXA", "Cadastro", "ESTOQUE", "FORNE"}) {
        SCOPED_TRACE(name);
        QWidget *screen = Screens::open(QLatin1String(name));
        ASSERT_NE(screen, nullptr);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        // The first box that takes typing gets some.
        QLineEdit *typed = nullptr;
        // The search goes through the children in Qt's order and takes the first match. Hidden,
        // disabled and read-only boxes would swallow the keys, which would make the comparison
        // below pass without testing anything.
        for (QLineEdit *box : screen->findChildren<QLineEdit *>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->inputMask().isEmpty()) {
                typed = box;
                break;
            }
        ASSERT_NE(typed, nullptr);
        typed->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(typed, QStringLiteral("7"));
        // The comparison is with the text after the 7 went in, so a form that clears or restores
        // the box on Esc is caught.
        const QString before = typed->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(typed->text(), before);
        // The form is put out of sight so that the next one can become the active window.
        screen->hide();
    }
    EXPECT_EQ(quitCalls, 0);
}
TEST_F(EveryScreenTest, PictureButtonsCarryTheirToolTips)
{
    // One row for each button. The names are plain ASCII, but the tips carry accents ("Último"),
    // so they are kept as UTF-8 bytes and read with fromUtf8 below.
    const struct {
        const char *screen, *button, *toolTip;
    } cases[] = {
        {"uso", "Command6", "Busca registro pelo campo ao lado."},
        {"uso", "Command27", "Altera"},
        {"AGENDA", "Command5", "Cadastra Posições"},
        {"AGENDA", "Command4", "Cadastra Grupos"},
        {"AGENDA", "Command6", "Cadastra Eventos"},
        {"AGENDA", "Command27", "Relança"},
        {"AGENDA", "Command12", "Último"},
        {"OPERA", "Command5", "Volta"},
        {"OPERA8", "Command13", "Volta"},
        {"SALACAD", "Command16", "Grava"},
        {"LEMBRA", "Command1", "Calendário"},
        {"cadaten", "Command7", "Volta"},
        {"contr", "Command23", "Pesquisa"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "." + c.button);
        QWidget *screen = Screens::open(QLatin1String(c.screen));
        ASSERT_NE(screen, nullptr);
        // Looked up by object name through the base class, so a push button and any other kind of
        // button both match.
        auto *button = screen->findChild<QAbstractButton *>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        // A wrong picture or tip lets the remaining rows run, while a missing screen or button
        // above ends the test.
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.toolTip));
        screen->hide();
    }
}

// Needs no fixture: it touches neither the database nor a screen, just the icons and one loose
// button.
TEST(PictureButtons, APictureButtonShowsAPictureAndItsToolTipAndDropsASignCaption)
{
    // A pixmap is asked for because an icon made from a missing file is not null itself; only
    // drawing it gives the empty result.
    for (auto picture : {PictureButtons::Picture::Add, PictureButtons::Picture::Search, PictureButtons::Picture::Print,
                         PictureButtons::Picture::Calendar, PictureButtons::Picture::Load, PictureButtons::Picture::Publish,
                         PictureButtons::Picture::Close})
        EXPECT_FALSE(PictureButtons::icon(picture).pixmap(16, 16).isNull());
    // "<" is a caption that merely stands for a picture, so decorate must leave the text empty
    // once the real picture is there.
    QPushButton button(QStringLiteral("<"));
    PictureButtons::decorate(&button, PictureButtons::Picture::Load, QStringLiteral("Carrega dados"));
    EXPECT_EQ(button.text(), QString());
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Carrega dados"));
}
} // namespace
