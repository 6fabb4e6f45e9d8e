/*
 * Builds the main window: a white area with company labels, two rows of module pictures, a strip
 * of small pictures and a menu bar filled from MenuEntries. The constructor creates the widgets,
 * then loads the company record into the shared Session and the labels, and last checks the date
 * format. showUser copies the session's user and granted names into the window, so it has to be
 * called once they are set and again when they change. The menus are refreshed when the window is
 * shown and whenever one of them opens.
 */
#include "core/INICIO.h"

#include "core/CompanyRecord.h"
#include "core/EntryBehaviour.h"
#include "core/MenuEntries.h"
#include "core/PictureButton.h"
#include "core/Session.h"
#include "core/ThemePictures.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace {
// Positions of the window's layout, in pixels (15 twips each).
constexpr int clientWidth = 1044, clientHeight = 674;
constexpr int bannerHeight = 120, barHeight = 44;
constexpr int moduleSize = 130, captionHeight = 28, stripSize = 40;
constexpr int rowTops[] = {160, 416};
// Columns are 190 apart, which leaves 60 between pictures of 130. Rows are 256 apart, of which
// picture, gap and caption take 130 + 6 + 28 = 164.
constexpr int columnLefts[] = {267, 457, 647};

// The label belongs to no layout, so whoever sets its text must also call adjustSize, as
// loadCompany does.
QLabel *whiteLabel(const QString &name, QWidget *parent, int top, int pixelSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->move(16, top);
    return label;
}
} // namespace

INICIO::INICIO()
{
    setObjectName(QStringLiteral("INICIO"));
    setWindowTitle(QStringLiteral("Gestão Tolvane"));
    auto *area = new QWidget(this);
    // The style sheet selects by this name, which keeps the white background on the area itself
    // and off its child widgets.
    area->setObjectName(QStringLiteral("area"));
    area->setStyleSheet(QStringLiteral("#area { background: white; }"));
    setCentralWidget(area);

    Image6 = new QLabel(area);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setScaledContents(true);
    Image2 = new QLabel(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);

    NOME = whiteLabel(QStringLiteral("NOME"), area, 16, 22, true);
    fone = whiteLabel(QStringLiteral("fone"), area, 48, 16, false);
    doc = whiteLabel(QStringLiteral("doc"), area, 80, 16, false);
    nomeuse = new QLabel(area);
    nomeuse->setObjectName(QStringLiteral("nomeuse"));
    nomeuse->move(16, 608);

    // Stays hidden; showUser fills it with one row per granted name.
    Grid1 = new QTableWidget(0, 2, area);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Módulo"), QStringLiteral("Acesso")});
    Grid1->hide();
    // The list holds the addresses of the member pointers, so the loop can store each new field in
    // its member.
    for (auto [field, name] : {std::pair{&ID, "ID"}, {&txtHost, "txtHost"}, {&txtLogin, "txtLogin"},
                               {&txtSenha, "txtSenha"}, {&txtbase, "txtbase"}}) {
        *field = new QLineEdit(area);
        (*field)->setObjectName(QString::fromLatin1(name));
        (*field)->hide();
    }
    buildPictures(area);
    buildMenus();
    // The menu bar takes its height from the window, so its hint is added to leave the area its
    // 674 pixels. This has to follow buildMenus, as the hint depends on the menus present.
    resize(clientWidth, clientHeight + menuBar()->sizeHint().height());
    CenterForm(this);

    loadCompany();
    checkDateFormat();
}

void INICIO::buildPictures(QWidget *area)
{
    using ThemePictures::Module;
    // Holds the addresses of the two member pointers, which the loop below fills once the buttons
    // exist.
    struct ModulePlace {
        PictureButton **picture, **caption;
        const char *pictureName, *captionName, *text;
        Module module;
    };
    const ModulePlace places[] = {
        {&Image12, &Image1, "Image12", "Image1", "CADASTROS", Module::Registries},
        {&Image5, &Image3, "Image5", "Image3", "VENDAS", Module::Sales},
        {&Image13, &Image7, "Image13", "Image7", "SERVIÇOS", Module::Services},
        {&Image14, &Image4, "Image14", "Image4", "FINANCEIRO", Module::Finance},
        {&Image15, &Image8, "Image15", "Image8", "E-COMMERCE", Module::ECommerce},
        {&Image16, &Image9, "Image16", "Image9", "OPERACIONAL", Module::Operational},
    };
    int i = 0;
    for (const ModulePlace &place : places) {
        // Places run left to right, then down: entry 4 (E-COMMERCE) gets column 1 and row 1, so
        // left 457 and top 416, with its caption at 416 + 130 + 6 = 552. The two tables have room
        // for six entries; a seventh needs another row top.
        const int left = columnLefts[i % 3], top = rowTops[i / 3];
        auto *picture = new PictureButton(QString::fromLatin1(place.pictureName), area, Qt::OpenHandCursor);
        picture->setGeometry(left, top, moduleSize, moduleSize);
        picture->setPicture(ThemePictures::module(place.module, moduleSize));
        auto *caption = new PictureButton(QString::fromLatin1(place.captionName), area, Qt::ArrowCursor);
        caption->setGeometry(left, top + moduleSize + 6, moduleSize, captionHeight);
        // The text is decoded as UTF-8 because of accented captions such as SERVIÇOS; the object
        // names are plain ASCII.
        caption->setPicture(ThemePictures::caption(QString::fromUtf8(place.text), moduleSize, captionHeight));
        *place.picture = picture;
        *place.caption = caption;
        ++i;
    }
    using ThemePictures::Strip;
    struct StripPlace {
        PictureButton **picture;
        const char *name, *tip;
        Strip strip;
        Qt::CursorShape cursor;
    };
    const StripPlace strip[] = {
        {&Image11, "Image11", "Ajuda", Strip::Help, Qt::PointingHandCursor},
        {&img_menu2, "img_menu2", "", Strip::SupportChat, Qt::ArrowCursor},
        {&Image10, "Image10", "Vídeo Aulas", Strip::VideoLessons, Qt::PointingHandCursor},
        {&Image17, "Image17", "", Strip::Messaging, Qt::ArrowCursor},
    };
    i = 0;
    for (const StripPlace &place : strip) {
        auto *picture = new PictureButton(QString::fromLatin1(place.name), area, place.cursor);
        // Each picture sits 52 below the last: tops at 160, 212, 264 and 316.
        picture->setGeometry(8, rowTops[0] + i * (stripSize + 12), stripSize, stripSize);
        picture->setPicture(ThemePictures::strip(place.strip, stripSize));
        picture->setToolTip(QString::fromUtf8(place.tip));
        *place.picture = picture;
        ++i;
    }
}

// Runs from the constructor, so the main database must be ready before the window is created.
void INICIO::loadCompany()
{
    Session &session = Session::current();
    const CompanyRecord company = CompanyRecord::read(Db::main());
    session.companyName = company.nome;
    session.companyPhone = company.fone;
    session.companyDocument = company.cnpj;
    NOME->setText(session.companyName);
    fone->setText(QStringLiteral("Tel: ") + session.companyPhone);
    doc->setText(session.companyDocument);
    for (QLabel *label : {NOME, fone, doc}) label->adjustSize();
}

void INICIO::checkDateFormat()
{
    const QString today = Locale::shortDate(Clock::today());
    // Only the length is compared: 05/03/2024 has 10 characters and passes, while 5/3/24 has 6 and
    // brings up the message. The window is built either way.
    if (today.size() == 10) return;
    Dialogs::info(QStringLiteral("Importante:\n"
                                 "A data do seu computador precisa estar no formato dd/mm/aaaa\n"
                                 "Entre no Painel de Controle - Região e Idioma - Configurações - Data e altere para "
                                 "dd/mm/aaaa\n"
                                 "O formato atual da data é: ") +
                  today);
}

void INICIO::showUser()
{
    const Session &session = Session::current();
    nomeuse->setText(session.user);
    nomeuse->adjustSize();
    // Emptied first, so that a second call replaces the rows instead of adding to them.
    Grid1->setRowCount(0);
    for (const QString &name : session.granted) {
        const int row = Grid1->rowCount();
        Grid1->insertRow(row);
        Grid1->setItem(row, 0, new QTableWidgetItem(name));
        Grid1->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Sim")));
    }
}

void INICIO::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const QWidget *area = centralWidget();
    Image6->setGeometry(0, 0, area->width(), bannerHeight);
    // Drawn anew at each width, so the banner is not stretched from an older size.
    Image6->setPixmap(ThemePictures::banner(area->width(), bannerHeight));
    Image2->setGeometry(0, area->height() - barHeight, area->width(), barHeight);
    Image2->setPixmap(ThemePictures::bottomBar(area->width(), barHeight));
    // Sent behind their siblings, so that the company labels stay visible over the banner.
    Image6->lower();
    Image2->lower();
}

void INICIO::closeEvent(QCloseEvent *event)
{
    event->accept();
    App::quit();
}

void INICIO::keyPressEvent(QKeyEvent *event)
{
    // A key that runs an entry stops here; the others get the base class's handling.
    if (MenuEntries::runKey(QStringLiteral("INICIO"), event->key())) return;
    QMainWindow::keyPressEvent(event);
}

void INICIO::showEvent(QShowEvent *event)
{
    refreshMenus();
    QMainWindow::showEvent(event);
}

void INICIO::buildMenus()
{
    const QList<MenuEntries::Entry> entries = MenuEntries::of(QStringLiteral("INICIO"));
    int number = 0;
    for (const auto &[name, title] : MenuEntries::menuTitles()) {
        ++number;
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(name);
        for (const MenuEntries::Entry &entry : entries) {
            // Entries name their menu by its position counted from 1, so changing the order of the
            // titles moves entries to another menu.
            if (entry.menu != number) continue;
            QAction *action = menu->addAction(entry.caption);
            action->setObjectName(entry.control);
        }
        // Refreshed just before the menu appears, so it opens with the present state.
        connect(menu, &QMenu::aboutToShow, this, &INICIO::refreshMenus);
    }
    // The exit menu has no entries: clicking its title ends the program.
    QAction *exit = menuBar()->addAction(QStringLiteral("07-Saída  |"));
    exit->setObjectName(QStringLiteral("hgyt"));
    connect(exit, &QAction::triggered, this, [] { App::quit(); });
    // Called last, when every action exists and has its object name.
    MenuEntries::wire(this, QStringLiteral("INICIO"));
}

void INICIO::refreshMenus() { MenuEntries::refresh(this, QStringLiteral("INICIO")); }

void INICIO::showTheme(int number)
{
    static const QColor colours[] = {QColor(0x2E, 0x8B, 0x57), QColor(0x1E, 0x5A, 0xA8), QColor(0x20, 0x20, 0x20),
                                     QColor(0xD8, 0x5A, 0x9A)};
    // Themes count from 1 and colours from 0; any other number leaves the pictures as they are.
    if (number < 1 || number > 4) return;
    const struct { PictureButton *image; const char *file; } places[] = {{Image1, "topo%1.jpg"}, {Image3, "base%1.jpg"}};
    for (const auto &place : places) {
        QPixmap picture(ProgramFolder::find(QString::fromLatin1(place.file).arg(number)));
        // A file that is absent or unreadable gives a null pixmap, and a plain colour takes its
        // place: theme 2 without topo2.jpg fills Image1 with colours[1]. The size is at least 8 by
        // 8, as a pixmap of zero size would be null again.
        if (picture.isNull()) {
            picture = QPixmap(place.image->size().expandedTo(QSize(8, 8)));
            picture.fill(colours[number - 1]);
        }
        place.image->setPicture(picture);
    }
}
