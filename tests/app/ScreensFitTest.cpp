#include "app/ScreensFixture.h"
#include "app/WholeValues.h"
#include "core/FieldWidths.h"
#include "core/Grids.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QSet>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace {
// A desktop takes room the offscreen platform does not draw: a panel off the
// available area and a title bar above each window (about 34 px each).
constexpr int DesktopRoom = 68;

class ScreensFitTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        logInAdministrator();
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

// Lets the window take in what showing it or a page of it asks for (the columns
// of its grids, the room they ask of the window) until its size holds.
void settle(QWidget *window)
{
    QSize last;
    for (int round = 0; round < 50 && window->frameGeometry().size() != last; ++round) {
        last = window->frameGeometry().size();
        QApplication::processEvents();
    }
}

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

// The buttons shown on any page of the window that do not lie wholly on the area.
QStringList buttonsOffArea(QWidget *window, const QRect &area)
{
    QStringList off;
    ScreensTest::onEveryPage(window, [&] {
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
    ScreensTest::onEveryPage(window, [&] {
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
        settle(screen);
        const QRect frame = screen->frameGeometry();
        EXPECT_LE(qAbs(frame.center().x() - area.center().x()), 1) << "not centred across";
        EXPECT_LE(qAbs(frame.center().y() - area.center().y()), 1) << "not centred down";
        // On its largest page too: a page shown may ask the window for more room.
        QSize largest;
        onEveryPage(screen, [&] {
            settle(screen);
            largest = largest.expandedTo(screen->frameGeometry().size());
            EXPECT_TRUE(area.contains(screen->frameGeometry())) << "title bar, close button or edge off the screen";
        });
        EXPECT_LE(largest.width(), area.width()) << largest.width() << " px wide";
        EXPECT_LE(largest.height() + DesktopRoom, area.height()) << largest.height() << " px high";
        EXPECT_EQ(buttonsOffArea(screen, area), QStringList());
        screen->hide();
    }
}

TEST_F(ScreensFitTest, every_button_of_every_registered_screen_shows_a_caption_or_a_picture)
{
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        for (const QString &button : blankButtons(screen))
            ADD_FAILURE() << name.toStdString() << '.' << button.toStdString() << " shows neither a caption nor a picture";
        screen->hide();
    }
}
TEST_F(ScreensFitTest, every_picture_button_of_every_registered_screen_says_what_it_does_in_a_tool_tip)
{
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        QStringList silent;
        onEveryPage(screen, [&] {
            for (QAbstractButton *b : shownButtons(screen))
                if (b->text().trimmed().isEmpty() && !b->icon().isNull() && b->toolTip().isEmpty()
                    && !silent.contains(b->objectName()))
                    silent.append(b->objectName());
        });
        for (const QString &button : silent)
            ADD_FAILURE() << name.toStdString() << '.' << button.toStdString() << " shows a picture without a tool tip";
        screen->hide();
    }
}
TEST_F(ScreensFitTest, name_boxes_show_a_customers_name_of_forty_capitals)
{
    // The boxes that hold the name of a customer, supplier or other counterpart,
    // and the company's name, address and e-mail.
    const QList<QPair<const char *, QStringList>> boxes{
        {"AGENDA", {"A6"}},         {"BLOQUETO", {"A1"}},        {"BUDP", {"A9"}},
        {"BUSRECI", {"R2"}},        {"BX", {"D9"}},              {"CONBX", {"D9"}},
        {"CONCLIE", {"D9"}},        {"Contas", {"D9"}},          {"FINA", {"D9"}},
        {"bxx", {"D9"}},            {"Cadastro", {"A1", "A2"}},  {"DUPLI", {"A9"}},
        {"KITORCA", {"A1"}},        {"NP", {"A11", "A16", "A18"}}, {"ORCA", {"A1", "A2"}},
        {"OSFE", {"P3"}},           {"Pedido", {"A1"}},    {"REVENDAS", {"a2"}},
        {"contr", {"C1"}},          {"eti2", {"R5"}},            {"busc", {"C1"}},
        {"serial", {"K2"}},         {"ENTRADA", {"A2"}},         {"ESTOQUE", {"P5", "XF"}},
        {"FORNE", {"a2"}},          {"TRANS", {"A2"}},           {"CADEMPE", {"A1", "A9", "A15"}},
        // An employee's name, the address of an order, a product's description.
        {"SALACAD", {"X2"}},        {"prevenda", {"T3"}},        {"Abreos", {"O1", "O6"}},
        {"Fechaos", {"O1", "T8"}},
    };
    for (const auto &[name, names] : boxes) {
        QWidget *screen = open(QLatin1String(name));
        ASSERT_NE(screen, nullptr) << name;
        for (const QString &box : names) {
            QWidget *field = screen->findChild<QWidget *>(box);
            ASSERT_NE(field, nullptr) << name << '.' << box.toStdString();
            // A box on a tab page is measured with its page shown.
            for (QWidget *page = field; page && page != screen; page = page->parentWidget())
                if (auto *tabs = qobject_cast<QStackedWidget *>(page->parentWidget())) tabs->setCurrentWidget(page);
            QApplication::processEvents();
            const int forty = field->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
            EXPECT_GE(field->width(), forty) << name << '.' << box.toStdString() << " is " << field->width() << " px wide";
        }
        screen->hide();
    }
}

// The masked boxes shown on any page of the window whose whole value, every place
// filled, would not fit them.
QStringList cutMaskedBoxes(QWidget *window)
{
    QStringList cut;
    ScreensTest::onEveryPage(window, [&] {
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || box->inputMask().isEmpty() || cut.contains(box->objectName())) continue;
            const QString blank = box->inputMask().section(QLatin1Char(';'), 1);
            const QChar place = blank.isEmpty() ? QLatin1Char(' ') : blank.at(0);
            // The places not filled yet take a digit.
            const QString full = QString(box->displayText()).replace(place, QLatin1Char('0'));
            // The frame and the margins take some 4 px on each side.
            if (box->width() - 8 < box->fontMetrics().horizontalAdvance(full))
                cut.append(box->objectName() + QLatin1Char(' ') + QString::number(box->width()) + QStringLiteral(" px"));
        }
    });
    return cut;
}

TEST_F(ScreensFitTest, every_masked_box_of_every_registered_screen_shows_its_whole_value)
{
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        for (const QString &box : cutMaskedBoxes(screen))
            ADD_FAILURE() << name.toStdString() << '.' << box.toStdString() << " cuts its value";
        screen->hide();
    }
}

using WholeValues::lineOf;
using WholeValues::showsWhole;

// The shown boxes on any page whose caption tells a kind (a code, a telephone, a
// CPF, a CNPJ, a CEP, a date) and that cut a whole value of it.
QStringList cutKindBoxes(QWidget *window)
{
    QStringList cut;
    ScreensTest::onEveryPage(window, [&] {
        settle(window);
        for (QWidget *box : window->findChildren<QWidget *>()) {
            QLineEdit *line = lineOf(box);
            if (!line || !box->isVisible() || box->objectName().isEmpty() || !line->inputMask().isEmpty()) continue;
            const QString caption = FieldWidths::captionOf(box);
            const QString sample = FieldWidths::sample(FieldWidths::kindOf(caption)).left(line->maxLength());
            const QString where = box->objectName() + QStringLiteral(" \"") + caption + QStringLiteral("\" ") +
                                  QString::number(box->width()) + QStringLiteral(" px");
            if (!sample.isEmpty() && !showsWhole(line, sample) && !cut.contains(where)) cut << where;
        }
    });
    return cut;
}

TEST_F(ScreensFitTest, every_box_of_a_code_telephone_cpf_cnpj_cep_or_date_shows_a_whole_value_of_its_kind)
{
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        for (const QString &box : cutKindBoxes(screen))
            ADD_FAILURE() << name.toStdString() << '.' << box.toStdString() << " cuts a whole value of its kind";
        screen->hide();
    }
}

TEST_F(ScreensFitTest, boxes_beside_their_captions_take_the_kind_the_caption_tells)
{
    using FieldWidths::Kind;
    // Boxes laid out every way the forms lay them: beside a caption in a grid of
    // their own, leading a cell with a search button, in the form's rows.
    const struct {
        const char *screen, *box;
        Kind kind;
    } boxes[] = {
        {"Pedido", "A7", Kind::Code},        {"Pedido", "A4", Kind::Telephone}, {"Pedido", "A6", Kind::Telephone},
        {"Pedido", "A23", Kind::Cnpj},       {"Pedido", "A24", Kind::Cpf},      {"Pedido", "A14", Kind::PostalCode},
        {"Pedido", "A3", Kind::Date},        {"AGENDA", "A7", Kind::Telephone}, {"AGENDA", "A1", Kind::Date},
        {"Contas", "D10", Kind::Telephone},  {"troca", "A2", Kind::Cnpj},       {"ORCA", "A4", Kind::Telephone},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(std::string(b.screen) + '.' + b.box);
        QWidget *screen = open(QLatin1String(b.screen));
        ASSERT_NE(screen, nullptr);
        QWidget *box = screen->findChild<QWidget *>(QLatin1String(b.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(FieldWidths::kindOf(FieldWidths::captionOf(box)), b.kind) << FieldWidths::captionOf(box).toStdString();
        for (QWidget *page = box; page && page != screen; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QStackedWidget *>(page->parentWidget())) tabs->setCurrentWidget(page);
        settle(screen);
        QLineEdit *line = lineOf(box);
        ASSERT_NE(line, nullptr);
        const QString sample = FieldWidths::sample(b.kind);
        if (line->inputMask().isEmpty()) EXPECT_TRUE(showsWhole(line, sample)) << box->width() << " px cut " << sample.toStdString();
        screen->hide();
    }
}

// The grid columns shown on any page of the window narrower than their header.
QStringList cutHeaders(QWidget *window)
{
    QStringList cut;
    ScreensTest::onEveryPage(window, [&] {
        for (QTableView *grid : window->findChildren<QTableView *>()) {
            if (!grid->isVisible() || grid->objectName().startsWith(QLatin1String("qt_"))) continue;
            QHeaderView *header = grid->horizontalHeader();
            if (header->isHidden()) continue;
            // A last column that stretches over the rest of the grid takes the grid's width.
            const int stretched = header->stretchLastSection() ? header->logicalIndex(header->count() - 1) : -1;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) == 0 || c == stretched) continue;
                if (header->sectionResizeMode(c) != QHeaderView::Interactive
                    && header->sectionResizeMode(c) != QHeaderView::Fixed)
                    continue;
                const QString heading = header->model()->headerData(c, Qt::Horizontal).toString();
                const QString where = grid->objectName() + QStringLiteral(" \"") + heading + QLatin1Char('"');
                if (header->sectionSize(c) < Grids::headingWidth(header, c) && !cut.contains(where)) cut.append(where);
            }
        }
    });
    return cut;
}

TEST_F(ScreensFitTest, every_grid_column_of_every_registered_screen_shows_its_whole_header)
{
    for (const QString &name : Screens::names()) {
        QWidget *screen = open(name);
        if (!screen || !screen->isVisible()) continue;
        for (const QString &column : cutHeaders(screen))
            ADD_FAILURE() << name.toStdString() << '.' << column.toStdString() << " is cut";
        screen->hide();
    }
}

TEST_F(ScreensFitTest, the_captions_of_a_button_row_belong_to_their_buttons)
{
    const QList<QPair<const char *, QList<QPair<const char *, const char *>>>> rows{
        {"SALACAD", {{"Command16", "Grava"}, {"Command8", "Novo"}, {"Command11", "Apaga"}, {"Command7", "Volta"}}},
        {"uso", {{"Command16", "Grava"}, {"Command8", "Novo"}, {"Command27", "Altera"}, {"Command11", "Apaga"},
                 {"Command7", "Volta"}}},
        {"AGENDA", {{"Command19", "Grava"}, {"Command18", "Novo"}, {"Command23", "Pesquisa"}, {"Command27", "Relança"},
                    {"Command31", "Outros"}, {"Command17", "Apaga"}, {"Command15", "Volta"}}},
        {"contr", {{"Command16", "Grava"}, {"Command3", "Novo"}, {"Command2", "Apaga"}, {"Command23", "Pesquisa"},
                   {"Command7", "Volta"}}},
        {"LEMBRA", {{"Command20", "Grava"}, {"Command19", "Novo"}, {"Command18", "Apaga"}, {"Command16", "Volta"}}},
        {"cadaten", {{"Command16", "Grava"}, {"Command8", "Novo"}, {"Command11", "Apaga"}, {"Command7", "Volta"}}},
        {"Cadastro", {{"Command16", "Grava"}, {"Command8", "Novo"}, {"Command23", "Pesquisa"}, {"Command11", "Apaga"},
                      {"Command1", "Impressão"}, {"Command7", "Volta"}}},
        {"CADEMPE", {{"SSCommand1", "Grava"}, {"SSCommand8", "Volta"}}},
        {"ENTRADA", {{"Command16", "Grava"}, {"Command14", "Novo"}, {"Command13", "Apaga"}, {"Command37", "Zera"},
                     {"Command5", "Impressão"}, {"Command2", "Volta"}}},
    };
    for (const auto &[name, buttons] : rows) {
        SCOPED_TRACE(name);
        QWidget *screen = open(QLatin1String(name));
        ASSERT_NE(screen, nullptr);
        QStringList captions;
        int left = -1;
        for (const auto &[button, caption] : buttons) {
            auto *b = screen->findChild<QAbstractButton *>(QLatin1String(button));
            ASSERT_NE(b, nullptr) << button;
            // The caption is the button's own text, so it is drawn in the button.
            EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << button;
            captions << QString::fromUtf8(caption);
            // Left to right in the documented order, on one row.
            const QPoint at = b->mapTo(screen, QPoint(0, 0));
            EXPECT_GT(at.x(), left) << button;
            left = at.x();
        }
        // No line of captions apart from the buttons, which could stand under the wrong ones.
        for (QLabel *label : screen->findChildren<QLabel *>()) {
            int named = 0;
            for (const QString &caption : captions) named += label->text().contains(caption) ? 1 : 0;
            EXPECT_LT(named, 2) << "a caption line \"" << label->text().toStdString() << '"';
        }
        screen->hide();
    }
}
} // namespace
