/*
 * Holds one table of what the menus, buttons, pictures and function keys of several windows do,
 * and carries the entries out. build fills the table once; wire connects a window's controls to it
 * by object name, refresh greys out entries whose screen is not registered, and runKey serves the
 * keys. Clicks and keys both end in run, which checks the permission before doing anything. A
 * window must create its controls before calling wire or refresh, since both find them by name.
 */
#include "core/MenuEntries.h"

#include "core/Hourglass.h"
#include "core/PictureButton.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace MenuEntries {
namespace {
using Page = MakerLinks::Page;

const QString resellerQuestion =
    QStringLiteral("Deseja abrir o site, sobre informações de como ser uma revenda de softwares?");

// Fills the fields shared by every kind of entry; help and page start from it and then replace the
// action. Names are decoded as UTF-8 because controls such as "çç" and the captions contain
// accented letters, and a wrongly decoded name would match no control. Menu 0 marks an entry that
// belongs to no menu of the main window.
Entry open(const char *window, const char *control, const char *caption, const char *target,
           const char *permission = "", bool hourglass = false, int menu = 0)
{
    Entry e;
    e.window = QString::fromUtf8(window);
    e.control = QString::fromUtf8(control);
    e.caption = QString::fromUtf8(caption);
    e.target = QString::fromUtf8(target);
    e.permission = QString::fromUtf8(permission);
    e.hourglass = hourglass;
    e.menu = menu;
    return e;
}

// An entry of the main window's menu `menu`.
Entry item(int menu, const char *control, const char *caption, const char *target, const char *permission = "",
           bool hourglass = false)
{
    return open("INICIO", control, caption, target, permission, hourglass, menu);
}

// Target and permission stay empty, so run starts the help for any user.
Entry help(const char *window, const char *control, const char *caption, int menu = 0)
{
    Entry e = open(window, control, caption, "", "", false, menu);
    e.action = Action::Help;
    return e;
}

// An empty question opens the page at once; otherwise run asks first and opens it only on a yes.
Entry page(const char *window, const char *control, const char *caption, Page page, const QString &question = {},
           int menu = 0)
{
    Entry e = open(window, control, caption, "", "", false, menu);
    e.action = Action::Page;
    e.page = page;
    e.question = question;
    return e;
}

// An entry whose control the window keeps hidden: the boleto window is built
// complete but not offered on screen.
Entry hiddenEntry(Entry e)
{
    // The entry stays in the table, so find and permissionOf still see it and wire still connects
    // its control before hiding it. The hidden boleto button and the salary receipt are both
    // captioned 07>, which keeps the visible numbers without a gap.
    e.hidden = true;
    return e;
}

// Each pair of window and control must be unique, because find returns the first match and a
// second one could never run. Many screens are listed twice, once for a menu and once for a button
// window; both entries need the same permission, as each is checked on its own and permissionOf
// reports only the first.
QList<Entry> build()
{
    // Names the bare true in the calls below, where it would otherwise be hard to read.
    constexpr bool hourglass = true;
    QList<Entry> t;
    // 01-Cadastros
    t << item(1, "ss", "01-Funcionários / Usuários", "SALACAD", "Cadastro de funcionários")
      << item(1, "dd", "02-Fornecedores", "FORNE", "Cadastro de fornecedores")
      << item(1, "ff", "03-Clientes", "Cadastro", "Cadastro de clientes", hourglass)
      << item(1, "gg", "04-Transportadoras", "TRANS", "Cadastro de transportadoras")
      << item(1, "hhh", "05-Produtos", "ESTOQUE", "Cadastro de produtos", hourglass)
      << item(1, "jj", "06-Composições", "KITS", "Cadastro de composição")
      << item(1, "kk", "07-Estoque", "ENTRADA", "Cadastro de estoque", hourglass)
      << item(1, "ll", "08-Agenda", "AGENDA", "Agenda", hourglass)
      << item(1, "çç", "09-Revendas", "REVENDAS")
      << item(1, "zz", "10-Lembretes", "LEMBRA");
    // 02-Vendas
    t << item(2, "we", "01-Venda Balcão", "VENDAS", "Venda balcão")
      << item(2, "df", "02-Orçamentos", "ORCA", "Orçamento simples", hourglass)
      << item(2, "cv", "03-Orçamento para Computador", "KITORCA", "Orçamento p/ computador")
      << item(2, "vb", "04-Pedido de Venda", "Pedido", "Pedido de venda", hourglass)
      << item(2, "gh", "05-Consignação", "CONSI", "Consignação")
      << item(2, "dfere", "06-Controle de Serial", "serial")
      << item(2, "fgfrt", "07-Pré Venda", "prevenda");
    // 03-Serviços
    t << item(3, "bnbv", "01-Abertura de Ordem de Serviço", "Abreos", "Abertura de Ordem de Serviço", hourglass)
      << item(3, "cxvbb", "02-Fechamento de Ordem de Serviço", "Fechaos", "Fechamento de Ordem de Serviço")
      << item(3, "redf", "03-Cadastro de Contratos", "contr", "Cadastro de Contratos")
      << item(3, "gfhf", "04-Controle de Atendimento", "cadaten", "Controle de Atendimento")
      << item(3, "sdfd", "05-Cadastro de Serviços", "SERVI", "Cadastro de serviços")
      << item(3, "bcv", "06-Ordem de Serviço Simples", "OSRESU", "Ordem de Serviço simples")
      << item(3, "cxv", "07-Cartuchos", "CARTUEN", "Controle de cartuchos")
      << item(3, "bvf", "08-Troca com Fornecedor", "troca", "Troca", hourglass)
      << item(3, "cvcr", "09-Troca com Cliente", "trocaclie", "Troca", hourglass);
    // 04-Financeiro
    t << item(4, "fgfg", "01-Contas a Pagar e Receber", "Contas", "Contas a pagar e receber")
      << item(4, "hghg", "02-Caixa", "CAIXA", "Caixa")
      << item(4, "jkjk", "03-Duplicata", "DUPLI", "Duplicata")
      << item(4, "klklk", "04-Bancos", "BANCOS", "Bancos")
      << item(4, "lçlçl", "05-Recibo", "RECIBO", "Recibo")
      << item(4, "hhgg", "06-Nota Promissória", "NP", "Nota Promissória")
      << item(4, "dfger", "07-Recibo de Salário", "salario", "Recibo de salário")
      << item(4, "gfh", "08-Demonstrativo", "demo", "Demonstrativo")
      << item(4, "gfgr", "09-Fluxo de Caixa", "fluxo", "Fluxo de caixa");
    // 05-E-commerce
    t << item(5, "dfdfd", "01-Atualiza SITE", "sitedados")
      << item(5, "fdfdf", "02-Consulta Vendas", "sitebuscavenda")
      << item(5, "FFDD", "03-Consulta Ordem de Serviço", "siteosx");
    // 06-Operacional
    t << item(6, "kff", "01-Cadastro da Empresa", "CADEMPE", "Cadastro da empresa")
      << item(6, "kgg", "02-Cadastro de Permissões", "uso", "Cadastro de permissões")
      << item(6, "ky", "03-Cadastro do Dólar", "dolar", "Cadastro do dólar")
      << item(6, "ke", "04-Backup dos Dados", "AUTO", "Backup / Cópia de dados")
      << item(6, "krrr", "07-Cadastro de Formas de Pagamentos", "VENDAPG", "Cadastro de formas de pgtos.")
      << help("INICIO", "kqqq", "08-Manual - Ajuda", 6)
      << item(6, "kcdf", "09-Cadastro de Centro de Custos", "PLANO")
      << item(6, "kwdd", "10-Importação de produtos - xls", "importa")
      << page("INICIO", "kbf", "11-Seja nossa revenda", Page::Reseller, resellerQuestion, 6)
      << page("INICIO", "k6t", "12-Vídeo Aulas", Page::VideoLessons, {}, 6)
      << item(6, "krtr", "13-Avisos", "veraviso", "", hourglass)
      << item(6, "kbds", "14-Servidor do Banco de Dados", "DatabaseServer", "Manutenção na base");
    // Module pictures, their caption pictures and the function keys.
    const struct {
        // One row stands for three ways into the same window: a picture, its caption picture and a
        // function key.
        const char *picture, *caption, *key, *target, *permission;
    } modules[] = {
        {"Image12", "Image1", "F1", "OPERA8", ""},   {"Image5", "Image3", "F2", "OPERA10", ""},
        {"Image13", "Image7", "F3", "OPERA3", ""},   {"Image14", "Image4", "F4", "OPERA2", ""},
        {"Image15", "Image8", "F5", "sitesx", "Site"}, {"Image16", "Image9", "F6", "OPERA", ""},
    };
    // Six rows give eighteen entries. The fifth, for example, makes Image15, Image8 and F5 all
    // open sitesx under the permission "Site", so a change to a row reaches picture, caption and
    // key together.
    for (const auto &m : modules)
        for (const char *control : {m.picture, m.caption, m.key}) t << open("INICIO", control, "", m.target, m.permission);
    // F11 exists only as a key. F7 to F10 have no entry, so runKey returns false for them.
    t << open("INICIO", "F11", "", "TABELADEPRECO")
      << help("INICIO", "Image11", "")
      << page("INICIO", "img_menu2", "", Page::SupportChat)
      << page("INICIO", "Image10", "", Page::VideoLessons)
      << page("INICIO", "Image17", "", Page::Messaging);
    // Registries
    t << open("OPERA8", "Command4", "01> Cadastro de funcionários / usuários", "SALACAD", "Cadastro de funcionários")
      << open("OPERA8", "Command2", "02> Cadastro de fornecedores", "FORNE", "Cadastro de fornecedores")
      << open("OPERA8", "Command1", "03> Cadastro de clientes", "Cadastro", "Cadastro de clientes", hourglass)
      << open("OPERA8", "Command3", "04> Cadastro de transportadoras", "TRANS", "Cadastro de transportadoras")
      << open("OPERA8", "Command7", "05> Cadastro de produtos", "ESTOQUE", "Cadastro de produtos", hourglass)
      << open("OPERA8", "Command6", "06> Cadastro de composições", "KITS", "Cadastro de composição")
      << open("OPERA8", "Command8", "07> Cadastro de estoque (entrada)", "ENTRADA", "Cadastro de estoque", hourglass)
      << open("OPERA8", "Command9", "08> Agenda", "AGENDA", "Agenda", hourglass)
      << open("OPERA8", "Command10", "09> Revenda", "REVENDAS")
      << open("OPERA8", "Command11", "10> Lembretes", "LEMBRA");
    // Sales
    t << open("OPERA10", "Command1", "01> Venda balcão direta", "VENDAS", "Venda balcão")
      << open("OPERA10", "Command2", "02> Orçamento simples", "ORCA", "Orçamento simples", hourglass)
      << open("OPERA10", "Command3", "03> Orçamento p/ computador", "KITORCA", "Orçamento p/ computador")
      << open("OPERA10", "Command4", "04> Pedido de venda", "Pedido", "Pedido de venda", hourglass)
      << open("OPERA10", "Command6", "05> Consignação", "CONSI", "Consignação")
      << open("OPERA10", "Command7", "06> Controle de Serial", "serial")
      << open("OPERA10", "Command10", "07> Pré Venda", "prevenda")
      << page("OPERA10", "Label1", "Nota Fiscal Eletrônica (saiba mais)", Page::ElectronicInvoice,
              QStringLiteral("Deseja abrir o site para saber como implantar a NF-e?"));
    // Services
    t << open("OPERA3", "Command4", "01> Abertura de Ordem de Serviço", "Abreos", "Abertura de Ordem de Serviço",
              hourglass)
      << open("OPERA3", "Command1", "02> Fechamento de Ordem de Serviço", "Fechaos", "Fechamento de Ordem de Serviço")
      << open("OPERA3", "Command2", "03> Cadastro de Contratos", "contr", "Cadastro de Contratos")
      << open("OPERA3", "Command3", "04> Controle de Atendimento", "cadaten", "Controle de Atendimento")
      << open("OPERA3", "Command6", "05> Cadastro de serviços", "SERVI", "Cadastro de serviços")
      << open("OPERA3", "Command7", "06> Ordem de Serviço simples", "OSRESU", "Ordem de Serviço simples")
      << open("OPERA3", "Command8", "07> Controle de cartuchos", "CARTUEN", "Controle de cartuchos")
      << open("OPERA3", "Command9", "08> Troca - Fornecedor", "troca", "Troca", hourglass)
      << open("OPERA3", "Command10", "09> Troca - Cliente", "trocaclie", "Troca", hourglass);
    // Finance
    t << open("OPERA2", "Command4", "01> Contas a pagar e receber", "Contas", "Contas a pagar e receber")
      << open("OPERA2", "Command1", "02> Caixa", "CAIXA", "Caixa")
      << open("OPERA2", "Command2", "03> Duplicata", "DUPLI", "Duplicata")
      << open("OPERA2", "Command3", "04> Bancos", "BANCOS", "Bancos")
      << open("OPERA2", "Command6", "05> Recibo", "RECIBO", "Recibo")
      << open("OPERA2", "Command7", "06> Nota Promissória", "NP", "Nota Promissória")
      << hiddenEntry(open("OPERA2", "Command8", "07> Boleto bancário", "BLOQUETO", "Boleto bancário"))
      << open("OPERA2", "Command9", "07> Recibo de salário", "salario", "Recibo de salário")
      << open("OPERA2", "Command10", "08> Demonstrativo", "demo", "Demonstrativo")
      << open("OPERA2", "Command11", "09> Fluxo de caixa", "fluxo", "Fluxo de caixa")
      << open("OPERA2", "Command12", "10> Comissões", "COMI", "Comissão");
    // Operational
    t << open("OPERA", "Command1", "01> Cadastro da empresa", "CADEMPE", "Cadastro da empresa")
      << open("OPERA", "Command3", "02> Cadastro de permissões", "uso", "Cadastro de permissões")
      << open("OPERA", "Command4", "03> Cadastro do dólar", "dolar", "Cadastro do dólar")
      << open("OPERA", "Command7", "04> Backup / Cópia de dados", "AUTO", "Backup / Cópia de dados")
      << open("OPERA", "Command10", "07> Cadastro de formas de pgtos.", "VENDAPG", "Cadastro de formas de pgtos.")
      << help("OPERA", "Command11", "08> Manual do software")
      << open("OPERA", "Command12", "09> Cadastro de Centro de Custos", "PLANO")
      << open("OPERA", "Command13", "10> Importa dados do Excel", "operaimporta")
      << open("OPERA", "Command14", "11> Altera Layout", "lay")
      << page("OPERA", "Command15", "11> Seja nossa revenda", Page::Reseller, resellerQuestion)
      << open("OPERA", "Command9", "12> Ver Avisos", "veraviso", "", hourglass);
    // Choosers
    t << open("operaimporta", "Command10", "01> Importa PRODUTOS", "importa")
      << open("operaimporta", "Command1", "02> Importa CLIENTES", "importa2")
      << open("vendasmenu", "Command1", "Pesquisa Produtos", "VENDAPES", "", hourglass)
      << open("vendasmenu", "Command2", "Pesquisa Serviços", "VENDAPESERVICO", "", hourglass);
    return t;
}

QString keyName(int key)
{
    // Qt numbers the function keys consecutively: F5 is Key_F1 + 4, and 4 + 1 gives the name "F5",
    // the same text the table uses as control name. Other keys give an empty name, which runKey
    // takes as not its concern.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    return {};
}
} // namespace

// The table is built at the first call and never changes afterwards, so the pointers that find
// hands out stay valid while the program runs.
const QList<Entry> &all()
{
    static const QList<Entry> table = build();
    return table;
}

// Returns copies in table order; an unknown window gives an empty list.
QList<Entry> of(const QString &window)
{
    QList<Entry> result;
    for (const Entry &e : all())
        if (e.window == window) result.append(e);
    return result;
}

// Both names are compared exactly, capitals included. Callers must expect a null pointer for a
// pair that is not in the table.
const Entry *find(const QString &window, const QString &control)
{
    for (const Entry &e : all())
        if (e.window == window && e.control == control) return &e;
    return nullptr;
}

// Pairs of object name and title, in the order of the menu numbers passed to item: the second
// pair, 02-Vendas, belongs to the entries with menu 2. Moving a pair means renumbering those
// entries.
QList<QPair<QString, QString>> menuTitles()
{
    return {{QStringLiteral("aa"), QStringLiteral("01-Cadastros  |")},
            {QStringLiteral("xxx"), QStringLiteral("02-Vendas  |")},
            {QStringLiteral("vbv"), QStringLiteral("03-Serviços  |")},
            {QStringLiteral("gtyyy"), QStringLiteral("04-Financeiro  |")},
            {QStringLiteral("vcvcvc"), QStringLiteral("05-E-commerce  |")},
            {QStringLiteral("ghghg"), QStringLiteral("06-Operacional |")}};
}

// The first entry that opens the target decides. An empty result has two meanings: the target
// needs no permission, as with REVENDAS, or no entry opens it at all.
QString permissionOf(const QString &target)
{
    for (const Entry &e : all())
        if (e.action == Action::Open && e.target == target) return e.permission;
    return {};
}

// Says only whether there is something to open, not whether the user may open it. Help and page
// entries depend on no registered screen, so they always count as available.
bool available(const Entry &entry) { return entry.action != Action::Open || Screens::isRegistered(entry.target); }

// True means the action was carried out as far as can be told here: a screen was opened, or the
// help or page call was made. Those two calls return nothing, so their failure still gives true. A
// missing permission, an unregistered target, a screen that did not open and a declined question
// give false.
bool run(const Entry &entry)
{
    if (!entry.permission.isEmpty() && !HasPermission(entry.permission)) return false;
    switch (entry.action) {
    case Action::Open:
        // Checked before the hourglass is set, so an unregistered target leaves the mouse pointer
        // as it was.
        if (!Screens::isRegistered(entry.target)) return false;
        if (entry.hourglass) Hourglass::set();
        return Screens::open(entry.target) != nullptr;
    case Action::Help:
        MakerLinks::startHelp();
        return true;
    case Action::Page:
        if (!entry.question.isEmpty() && !Dialogs::yes(entry.question)) return false;
        MakerLinks::openPage(entry.page);
        return true;
    }
    return false;
}

// Tells whether the key belongs to the window, not whether something opened. F5 without the
// permission "Site" opens nothing and still returns true, so the caller can treat the key as used;
// the result of run is dropped on purpose.
bool runKey(const QString &window, int key)
{
    const QString name = keyName(key);
    if (name.isEmpty()) return false;
    const Entry *entry = find(window, name);
    if (!entry) return false;
    run(*entry);
    return true;
}

// Call this once per window, since a second call would connect every control again and one click
// would run its entry twice. Entries without a matching child, such as those for function keys,
// are skipped silently. afterRun may be null; otherwise it gets the form, and only after run
// returned true, so a refused or declined entry does not trigger it.
void wire(QWidget *form, const QString &window, void (*afterRun)(QWidget *))
{
    for (const Entry &e : of(window)) {
        // Keeps the names by value, because e is a copy that is gone once the loop ends; the entry
        // is looked up again at each click.
        auto handler = [form, window, control = e.control, afterRun] {
            const Entry *entry = find(window, control);
            if (entry && run(*entry) && afterRun) afterRun(form);
        };
        // Each kind of control has its own signal, so the type found under the name chooses the
        // connection. The form is the context object, which ends the connection when the form is
        // destroyed and keeps the handler from using a dead pointer.
        if (auto *action = form->findChild<QAction *>(e.control)) {
            QObject::connect(action, &QAction::triggered, form, handler);
            if (e.hidden) action->setVisible(false);
        } else if (auto *button = form->findChild<QAbstractButton *>(e.control)) {
            QObject::connect(button, &QAbstractButton::clicked, form, handler);
            if (e.hidden) button->hide();
        } else if (auto *picture = form->findChild<PictureButton *>(e.control)) {
            QObject::connect(picture, &PictureButton::clicked, form, handler);
            if (e.hidden) picture->hide();
        }
    }
}

// Can be repeated whenever the registered screens change, as it sets the state both ways and
// connects nothing. Permissions play no part here: an entry the user may not open stays enabled
// and is refused by run.
void refresh(QWidget *form, const QString &window)
{
    for (const Entry &e : of(window)) {
        const bool enabled = available(e);
        // An action is not a widget, so it needs its own search; the widget search then covers
        // buttons and pictures alike.
        if (auto *action = form->findChild<QAction *>(e.control))
            action->setEnabled(enabled);
        else if (auto *widget = form->findChild<QWidget *>(e.control))
            widget->setEnabled(enabled);
    }
}
} // namespace MenuEntries
