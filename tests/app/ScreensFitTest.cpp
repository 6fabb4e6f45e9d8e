#include "support/Fixture.h"

#include "app/Startup.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace {
// A desktop takes room the offscreen platform does not draw: a panel off the
// available area and a title bar above each window (about 34 px each).
constexpr int DesktopRoom = 68;

class ScreensFitTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Screens::clear();
        Startup::registerScreens();
        // The administrator, who holds every screen's permission.
        Session::current().user = QStringLiteral("ADMIN");
        for (const QString &name : Screens::names())
            if (!Screens::permission(name).isEmpty()) Session::current().granted.append(Screens::permission(name));
    }
    void TearDown() override
    {
        QApplication::processEvents();
        Screens::clear();
        AppTest::TearDown();
    }

    // Opens the screen as the menus do, answering the one screen that speaks on loading.
    QWidget *open(const QString &name)
    {
        if (name == QStringLiteral("msn")) dialogs->answer(Dialogs::Answer::Ok);
        QWidget *screen = Screens::open(name);
        QApplication::processEvents();
        return screen;
    }
};

// The push and tool buttons of the window that the user sees, its own (not the
// inner buttons of Qt's widgets).
QList<QAbstractButton *> shownButtons(QWidget *window)
{
    QList<QAbstractButton *> shown;
    const QList<QAbstractButton *> all = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : all) {
        if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b)) continue;
        if (b->objectName().startsWith(QLatin1String("qt_")) || !b->isVisible()) continue;
        shown.append(b);
    }
    return shown;
}

bool blank(const QAbstractButton *b)
{
    const auto *tool = qobject_cast<const QToolButton *>(b);
    return b->text().trimmed().isEmpty() && b->icon().isNull() && !(tool && tool->arrowType() != Qt::NoArrow);
}

// Runs `look` on the window as it opens and again on each page of every tab control.
void onEveryPage(QWidget *window, const std::function<void()> &look)
{
    look();
    const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    for (QTabWidget *tab : tabs) {
        if (!tab->isVisible()) continue;
        const int shown = tab->currentIndex();
        for (int page = 0; page < tab->count(); ++page) {
            if (!tab->isTabEnabled(page) || page == shown) continue;
            tab->setCurrentIndex(page);
            QApplication::processEvents();
            look();
        }
        tab->setCurrentIndex(shown);
    }
}

// The buttons shown on any page of the window that do not lie wholly on the area.
QStringList buttonsOffArea(QWidget *window, const QRect &area)
{
    QStringList off;
    onEveryPage(window, [&] {
        for (QAbstractButton *b : shownButtons(window)) {
            const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (!area.contains(onScreen) && !off.contains(b->objectName())) off.append(b->objectName());
        }
    });
    return off;
}

// The buttons shown on any page of the window with neither a caption nor a picture.
QStringList blankButtons(QWidget *window)
{
    QStringList found;
    onEveryPage(window, [&] {
        for (QAbstractButton *b : shownButtons(window))
            if (blank(b) && !found.contains(b->objectName())) found.append(b->objectName());
    });
    return found;
}

TEST_F(ScreensFitTest, every_registered_screen_fits_a_laptop_screen_centred_with_its_buttons_on_it)
{
    QScreen *laptop = QGuiApplication::primaryScreen();
    ASSERT_EQ(laptop->geometry().size(), QSize(1366, 768)) << "the tests run on a 1366x768 screen";
    const QRect area = laptop->availableGeometry();

    const QStringList names = Screens::names();
    EXPECT_GE(names.size(), 100);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = open(name);
        ASSERT_NE(screen, nullptr);
        if (!screen->isVisible()) continue;  // a screen that closes itself at once (no data to show)
        const QRect frame = screen->frameGeometry();
        EXPECT_LE(frame.width(), area.width());
        EXPECT_LE(frame.height() + DesktopRoom, area.height()) << frame.height() << " px high";
        EXPECT_TRUE(area.contains(frame)) << "title bar or edge off the screen";
        EXPECT_LE(qAbs(frame.center().x() - area.center().x()), 1) << "not centred across";
        EXPECT_LE(qAbs(frame.center().y() - area.center().y()), 1) << "not centred down";
        EXPECT_EQ(buttonsOffArea(screen, area), QStringList());
        screen->hide();
    }
}

TEST_F(ScreensFitTest, every_button_of_every_registered_screen_shows_a_caption_or_a_picture)
{
    // Picture buttons still waiting for their pictures; every other blank button fails.
    const QSet<QString> waiting = {
        QStringLiteral("Abreos.Command1"),  QStringLiteral("Abreos.Command9"),  QStringLiteral("Abreos.Command10"),
        QStringLiteral("Abreos.Command11"), QStringLiteral("Abreos.Command12"), QStringLiteral("Abreos.Command13"),
        QStringLiteral("Abreos.Command17"), QStringLiteral("Abreos.Command18"), QStringLiteral("Abreos.Command19"),
        QStringLiteral("CARTUEN.Command2"), QStringLiteral("OSRESU.Command15"), QStringLiteral("SERVI.Command6"),
        QStringLiteral("avisabac.Command2"), QStringLiteral("cartu.Command13"), QStringLiteral("troca.Command1"),
        QStringLiteral("troca.Command3")};
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        for (const QString &button : blankButtons(screen)) {
            const QString where = name + QLatin1Char('.') + button;
            EXPECT_TRUE(waiting.contains(where)) << where.toStdString() << " shows neither a caption nor a picture";
        }
        screen->hide();
    }
}
} // namespace
