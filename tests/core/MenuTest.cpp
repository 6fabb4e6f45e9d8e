/*
 * Drives the menus as a user would, by menu entries, function keys, pictures and the buttons of
 * the menu windows, and checks which screen opens, whether a permission is needed and what is told
 * on failure. Screens are looked up by name in a registry that outlives a single test, so each
 * test starts from a fresh registration of the core ones. Other targets are registered as plain
 * windows before the form leading to them is fetched, because an entry without a registered screen
 * is disabled. Dialog answers are set ahead of the action that asks, and shell calls are read back
 * from a record.
 */
#include "CoreFixture.h"

#include "core/CoreScreens.h"
#include "core/Forms.h"
#include "core/Hourglass.h"
#include "core/INICIO.h"
#include "core/MenuWindows.h"
#include "core/PictureButton.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

namespace {
// Screens of later subsystems, stood in for by plain windows that note being opened.
class MenuTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        Screens::clear();
        registerCoreScreens();
    }
    void TearDown() override
    {
        QApplication::processEvents();  // lets the hourglass go
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        // From here the registered functions point at deleted windows, so nothing may open a
        // screen until the registry is emptied on the next line.
        stand.clear();
        Screens::clear();
        CoreTest::TearDown();
    }
    // Registers a hidden plain window under the name. The map keeps ownership and the registered
    // function hands out the same raw pointer on each call, so the window has to outlive its use
    // through the registry. A second call for the same name deletes the earlier window.
    void standIn(const QString &name)
    {
        stand[name] = std::make_unique<QWidget>();
        QWidget *window = stand[name].get();
        Screens::registerScreen(name, [window] { return window; });
    }
    // count() is asked first because operator[] on an unknown name would insert a null pointer and
    // isVisible() would be called through it. A name never stood in for counts as not opened.
    bool opened(const QString &name) { return stand.count(name) && stand[name]->isVisible(); }
    // Finds a menu entry by its object name, not its caption. The result is null when no action
    // bears the name, and callers use it unchecked, so the names must match those set in the main
    // window.
    QAction *entry(INICIO *main, const QString &name) { return main->findChild<QAction *>(name); }
    // Lists the button texts in the order of the object tree, which need not be the order on
    // screen. Buttons without text are left out.
    QStringList captions(QWidget *window)
    {
        QStringList list;
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (!b->text().isEmpty()) list << b->text();
        return list;
    }
    std::map<QString, std::unique_ptr<QWidget>> stand;
};

TEST_F(MenuTest, an_entry_without_its_permission_does_nothing_and_says_nothing)
{
    for (const char *name : {"Cadastro", "CAIXA", "sitesx"}) standIn(QString::fromLatin1(name));
    Session::current().granted = {QStringLiteral("Cadastro de clientes")};
    INICIO *main = Forms::get<INICIO>();
    main->show();

    // Three ways in, a menu entry, a key and a picture, are tried while only the client permission
    // is held.
    entry(main, QStringLiteral("hghg"))->trigger();  // 02-Caixa
    QTest::keyClick(main, Qt::Key_F5);
    QTest::mouseClick(main->Image15, Qt::LeftButton);
    EXPECT_FALSE(opened(QStringLiteral("CAIXA")));
    EXPECT_FALSE(opened(QStringLiteral("sitesx")));
    // A refusal comes before any sign of loading: the hourglass is not put up for a screen that
    // won't open.
    EXPECT_FALSE(Hourglass::shown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    entry(main, QStringLiteral("ff"))->trigger();  // 03-Clientes
    EXPECT_TRUE(opened(QStringLiteral("Cadastro")));
    EXPECT_TRUE(Hourglass::shown());
    // The trigger returns with the hourglass still up, and running the pending events takes it
    // down. The check that it is shown therefore has to stand before this call.
    QApplication::processEvents();
    EXPECT_FALSE(Hourglass::shown());  // back to normal once the screen has loaded
    EXPECT_TRUE(main->isVisible());    // the main window stays open
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(MenuTest, entries_open_to_every_user_open_without_any_permission)
{
    Session::current().granted = {QStringLiteral("Cadastro de clientes")};
    // Each row names the window holding the control, the control's object name and the screen it
    // should open. Object names repeat between windows: Command10 leads to REVENDAS in OPERA8 but
    // to prevenda in OPERA10, so the search is made inside one form.
    const struct {
        const char *window, *control, *target;
    } cases[] = {
        {"INICIO", "çç", "REVENDAS"},      {"INICIO", "zz", "LEMBRA"},          {"INICIO", "dfere", "serial"},
        {"INICIO", "fgfrt", "prevenda"},   {"INICIO", "dfdfd", "sitedados"},    {"INICIO", "fdfdf", "sitebuscavenda"},
        {"INICIO", "FFDD", "siteosx"},     {"INICIO", "kcdf", "PLANO"},         {"INICIO", "kwdd", "importa"},
        {"INICIO", "krtr", "veraviso"},    {"INICIO", "Image12", "OPERA8"},     {"INICIO", "Image3", "OPERA10"},
        {"INICIO", "Image13", "OPERA3"},   {"INICIO", "Image4", "OPERA2"},      {"INICIO", "Image16", "OPERA"},
        {"OPERA8", "Command10", "REVENDAS"}, {"OPERA8", "Command11", "LEMBRA"}, {"OPERA10", "Command7", "serial"},
        {"OPERA10", "Command10", "prevenda"}, {"OPERA", "Command12", "PLANO"},  {"OPERA", "Command13", "operaimporta"},
        {"OPERA", "Command14", "lay"},     {"OPERA", "Command9", "veraviso"},   {"operaimporta", "Command10", "importa"},
        {"operaimporta", "Command1", "importa2"},
    };
    for (const auto &c : cases) {
        const QString target = QString::fromLatin1(c.target);
        // Core screens such as OPERA8 are opened for real. The test also keeps a target listed
        // twice, such as REVENDAS, from getting a second window that would delete the first.
        if (!Screens::isRegistered(target)) standIn(target);
    }
    INICIO *main = Forms::get<INICIO>();
    main->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        // Control names need UTF-8: read as Latin-1, the two letters of "çç" would become four and
        // no child would be found.
        const QString window = QString::fromUtf8(c.window), control = QString::fromUtf8(c.control);
        QWidget *form = window == QLatin1String("INICIO") ? main : Screens::open(window);
        // The table doesn't say what kind a control is, so a menu action is tried first, then a
        // push button; what is left must be a picture.
        if (auto *action = form->findChild<QAction *>(control)) action->trigger();
        else if (auto *button = form->findChild<QPushButton *>(control)) button->click();
        else QTest::mouseClick(form->findChild<PictureButton *>(control), Qt::LeftButton);
        QWidget *target = Screens::get(QString::fromLatin1(c.target));
        EXPECT_TRUE(target->isVisible());
        // Hidden again so that a later row with the same target proves its own opening: REVENDAS
        // is reached from INICIO and then from OPERA8.
        target->hide();
    }
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(MenuTest, function_keys_open_the_module_menus_and_the_price_table)
{
    for (const char *name : {"sitesx", "TABELADEPRECO"}) standIn(QString::fromLatin1(name));
    // F5 needs this permission: with only the client one, the first test of this file sees sitesx
    // stay closed.
    Session::current().granted = {QStringLiteral("Site")};
    INICIO *main = Forms::get<INICIO>();
    const struct {
        Qt::Key key;
        const char *target;
    } cases[] = {{Qt::Key_F1, "OPERA8"}, {Qt::Key_F2, "OPERA10"}, {Qt::Key_F3, "OPERA3"}, {Qt::Key_F4, "OPERA2"},
                 {Qt::Key_F5, "sitesx"}, {Qt::Key_F6, "OPERA"},   {Qt::Key_F11, "TABELADEPRECO"}};
    for (const auto &c : cases) {
        QTest::keyClick(main, c.key);
        QWidget *target = Screens::get(QString::fromLatin1(c.target));
        EXPECT_TRUE(target->isVisible()) << c.target;
        target->hide();
    }
    // Other keys open nothing.
    QTest::keyClick(main, Qt::Key_F7);
    // get() hands back the window without showing it, so asking doesn't disturb what is checked.
    // The targets were hidden one by one above, so a visible one here would be the work of F7.
    for (const auto &c : cases) EXPECT_FALSE(Screens::get(QString::fromLatin1(c.target))->isVisible());
}

TEST_F(MenuTest, the_menu_bar_holds_seven_menus_and_exit_ends_the_program)
{
    INICIO *main = Forms::get<INICIO>();
    QStringList titles;
    for (QAction *action : main->menuBar()->actions()) titles << action->text();
    // The captions are compared whole, blanks before the bar included: two of them, but one in
    // "06-Operacional |".
    EXPECT_EQ(titles, (QStringList{"01-Cadastros  |", "02-Vendas  |", "03-Serviços  |", "04-Financeiro  |",
                                   "05-E-commerce  |", "06-Operacional |", "07-Saída  |"}));
    QStringList operational;
    for (QAction *action : main->findChild<QMenu *>(QStringLiteral("ghghg"))->actions()) operational << action->text();
    // Comparing the whole list catches a missing, added or moved entry. The numbers jump from 04
    // to 07 and are expected so.
    EXPECT_EQ(operational,
              (QStringList{"01-Cadastro da Empresa", "02-Cadastro de Permissões", "03-Cadastro do Dólar",
                           "04-Backup dos Dados", "07-Cadastro de Formas de Pagamentos", "08-Manual - Ajuda",
                           "09-Cadastro de Centro de Custos", "10-Importação de produtos - xls",
                           "11-Seja nossa revenda", "12-Vídeo Aulas", "13-Avisos", "14-Servidor do Banco de Dados"}));
    entry(main, QStringLiteral("hgyt"))->trigger();
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(MenuTest, an_entry_whose_screen_is_not_built_is_disabled)
{
    INICIO *main = Forms::get<INICIO>();
    main->show();
    EXPECT_FALSE(entry(main, QStringLiteral("we"))->isEnabled());  // VENDAS
    EXPECT_TRUE(entry(main, QStringLiteral("ss"))->isEnabled());   // SALACAD
    EXPECT_TRUE(entry(main, QStringLiteral("kqqq"))->isEnabled()); // help
    standIn(QStringLiteral("VENDAS"));
    // Emits the signal by hand, as opening the menu would, so the entry's state is brought up to
    // date without popping up a menu.
    main->findChild<QMenu *>(QStringLiteral("xxx"))->aboutToShow();
    EXPECT_TRUE(entry(main, QStringLiteral("we"))->isEnabled());

    // Opened after VENDAS was registered, so its first button has a screen to lead to while the
    // second has none.
    QWidget *sales = Screens::open(QStringLiteral("OPERA10"));
    EXPECT_TRUE(sales->findChild<QPushButton *>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(sales->findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled());  // ORCA
}

TEST_F(MenuTest, every_menu_window_shows_its_captions_in_order)
{
    // The position in the list counts, not the number in the caption: OPERA2 has two captions with
    // 07 and OPERA two with 11.
    const struct {
        const char *window, *title;
        QStringList captions;
    } cases[] = {
        {"OPERA8", "Menu Cadastros",
         {"01> Cadastro de funcionários / usuários", "02> Cadastro de fornecedores", "03> Cadastro de clientes",
          "04> Cadastro de transportadoras", "05> Cadastro de produtos", "06> Cadastro de composições",
          "07> Cadastro de estoque (entrada)", "08> Agenda", "09> Revenda", "10> Lembretes"}},
        {"OPERA10", "Menu Vendas",
         {"01> Venda balcão direta", "02> Orçamento simples", "03> Orçamento p/ computador", "04> Pedido de venda",
          "05> Consignação", "06> Controle de Serial", "07> Pré Venda"}},
        {"OPERA3", "Menu - Serviços",
         {"01> Abertura de Ordem de Serviço", "02> Fechamento de Ordem de Serviço", "03> Cadastro de Contratos",
          "04> Controle de Atendimento", "05> Cadastro de serviços", "06> Ordem de Serviço simples",
          "07> Controle de cartuchos", "08> Troca - Fornecedor", "09> Troca - Cliente"}},
        {"OPERA2", "Menu - Financeiro",
         {"01> Contas a pagar e receber", "02> Caixa", "03> Duplicata", "04> Bancos", "05> Recibo",
          "06> Nota Promissória", "07> Boleto bancário", "07> Recibo de salário", "08> Demonstrativo",
          "09> Fluxo de caixa", "10> Comissões"}},
        {"OPERA", "Menu - Operacional",
         {"01> Cadastro da empresa", "02> Cadastro de permissões", "03> Cadastro do dólar",
          "04> Backup / Cópia de dados", "07> Cadastro de formas de pgtos.", "08> Manual do software",
          "09> Cadastro de Centro de Custos", "10> Importa dados do Excel", "11> Altera Layout",
          "11> Seja nossa revenda", "12> Ver Avisos"}},
        {"operaimporta", "Menu - Importação", {"01> Importa PRODUTOS", "02> Importa CLIENTES"}},
        {"vendasmenu", "Opção ", {"Pesquisa Produtos", "Pesquisa Serviços"}},
    };
    for (const auto &c : cases) {
        QWidget *window = Screens::open(QString::fromLatin1(c.window));
        // The title is compared untrimmed, so the blank at the end of "Opção " has to be there.
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        QStringList shown = captions(window);
        // Padded with trailing blanks to line up at the left.
        for (QString &caption : shown) {
            EXPECT_TRUE(caption.endsWith(QLatin1Char(' '))) << caption.toStdString();
            caption = caption.trimmed();
        }
        EXPECT_EQ(shown, c.captions) << c.window;
        EXPECT_EQ(Screens::open(QString::fromLatin1(c.window)), window);  // one instance
        // The cast is unchecked, so a window added to the table must be a MenuWindow. Going back
        // hides the window but must not delete it, as it is read on the next line.
        static_cast<MenuWindow *>(window)->back()->click();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MenuTest, the_search_chooser_closes_once_a_search_opens)
{
    // Registered before the chooser opens, or its button would be disabled and the click would do
    // nothing.
    standIn(QStringLiteral("VENDAPES"));
    QWidget *chooser = Screens::open(QStringLiteral("vendasmenu"));
    chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(opened(QStringLiteral("VENDAPES")));
    // Unlike the main window, which stays open behind the screen it opens, the chooser gives way.
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(MenuTest, help_and_the_makers_pages_go_through_the_shell_and_a_failure_is_told)
{
    INICIO *main = Forms::get<INICIO>();
    // No help program in the program folder: told, naming it.
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(main->Image11, Qt::LeftButton);
    EXPECT_TRUE(shell->calls.isEmpty());
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Não foi possível abrir o programa %1.").arg(QDir(folder()).filePath(QStringLiteral("Sokrel.exe"))));
    // An empty file is enough: the help program only has to be present, and the start is merely
    // recorded.
    QFile help(QDir(folder()).filePath(QStringLiteral("Sokrel.exe")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    entry(main, QStringLiteral("kqqq"))->trigger();
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("program"));
    EXPECT_TRUE(shell->calls[0].minimized);

    Settings::setValue(QStringLiteral("Maker/ResellerPage"), QStringLiteral("https://example.com/revenda"));
    // The answers are used up in order. The first trigger gets No and opens nothing, the second
    // gets Yes, so the recorded calls grow from one to two.
    dialogs->answer(Dialogs::Answer::No);
    dialogs->answer(Dialogs::Answer::Yes);
    entry(main, QStringLiteral("kbf"))->trigger();
    entry(main, QStringLiteral("kbf"))->trigger();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Deseja abrir o site, sobre informações de como ser uma revenda de softwares?"));
    ASSERT_EQ(shell->calls.size(), 2);
    EXPECT_EQ(shell->calls[1].target, QStringLiteral("https://example.com/revenda"));

    QTest::mouseClick(main->Image10, Qt::LeftButton);  // video lessons, no question
    EXPECT_EQ(shell->calls.size(), 3);

    // Nothing at hand to open a page or start the help program with: each says so.
    shell->succeed = false;
    // A row with a picture is clicked; one with a null picture goes through the menu entry named
    // in control.
    const struct {
        QWidget *picture;
        const char *control;
        QString told;
    } failing[] = {
        {main->Image10, "", QStringLiteral("Não foi possível abrir a página https://www.tolvane.com.br/videoaulas.")},
        {nullptr, "k6t", QStringLiteral("Não foi possível abrir a página https://www.tolvane.com.br/videoaulas.")},
        {main->Image17, "", QStringLiteral("Não foi possível abrir a página https://www.tolvane.com.br/contato.")},
        {nullptr, "kqqq", QStringLiteral("Não foi possível abrir o programa %1.").arg(help.fileName())},
    };
    for (const auto &f : failing) {
        SCOPED_TRACE(f.told.toStdString());
        // One answer for each row, as each failure raises one box.
        dialogs->answer(Dialogs::Answer::Ok);
        if (f.picture) QTest::mouseClick(f.picture, Qt::LeftButton);
        else entry(main, QLatin1String(f.control))->trigger();
        EXPECT_EQ(dialogs->lastMessage(), f.told);
    }
}
} // namespace
