/*
 * Checks the tip of the day, support and note model windows, using a temporary choice of files,
 * user settings and recorded shell calls. What a window depends on is prepared before it is built,
 * because these windows read their settings or raise their message on construction.
 */
#include "CoreFixture.h"

#include "core/Forms.h"
#include "core/SmallWindows.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
class SmallWindowsTest : public CoreTest {
protected:
    // The base name of the running executable, under which frmTip keeps its startup choice.
    QString programName() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName(); }
};

TEST_F(SmallWindowsTest, tip_of_the_day_comes_from_dica_txt_or_explains_the_missing_file)
{
    {
        frmTip tip;
        EXPECT_TRUE(tip.chkLoadTipsAtStartup->isChecked());
        EXPECT_TRUE(tip.lblTipText->text().startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found? \n\n")));
    }
    QFile file(QDir(folder()).filePath(QStringLiteral("DICA.TXT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Use F1 para os cadastros.\nUse F2 para as vendas.\n");
    // Closed before the window is built, so the tips are on disk when it reads them.
    file.close();
    frmTip tip;
    // Either line passes, since the test does not fix which tip is picked.
    EXPECT_TRUE(QStringList({QStringLiteral("Use F1 para os cadastros."), QStringLiteral("Use F2 para as vendas.")})
                    .contains(tip.lblTipText->text()));
    tip.chkLoadTipsAtStartup->click();
    EXPECT_EQ(Settings::userValue(programName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup")).toInt(),
              0);
}

TEST_F(SmallWindowsTest, tip_of_the_day_closes_at_once_when_tips_are_turned_off)
{
    Settings::setUserValue(programName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), 0);
    frmTip tip;
    EXPECT_FALSE(tip.wanted());
    tip.show();
    // The window closes itself through the event loop, so pending events must run before
    // visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(SmallWindowsTest, support_opens_the_chat_page_in_the_browser)
{
    // Queued before the constructor runs, because building the window already raises the message.
    dialogs->answer(Dialogs::Answer::Ok);
    msn window;
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Aguarde alguns segundos para conectar."));
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("url"));
    EXPECT_EQ(shell->calls[0].target, window.Text1->text());
}

TEST_F(SmallWindowsTest, the_note_models_offer_three_options)
{
    modnf *window = Forms::get<modnf>();
    window->show();
    EXPECT_EQ(window->Option2->text(), QStringLiteral("02> NOTA DE SERVIÇO MOD.2"));
    EXPECT_EQ(window->Command1->text(), QStringLiteral("&AVANÇAR >>"));
    window->Command1->click();  // leads nowhere
    EXPECT_TRUE(window->isVisible());
    window->Command5->click();
    // The pointer is still used after Command5, so closing must hide the window and not delete it
    // on the spot.
    EXPECT_FALSE(window->isVisible());
}
} // namespace
