/*
 * Shows one product at a time for entry, lookup, pricing, saving and deletion, with its photos,
 * site details, supplier quotes and component list. m_fields ties the columns of the product row
 * to boxes: BUSCA shows a stored row through it, and currentRow gathers the boxes again for
 * saving. Focus events drive the price arithmetic through two maps of actions, one for entering a
 * box and one for leaving it. m_context carries the proposed or loaded code and the loaded stock
 * to the next save. The boxes must be built before the actions are wired and the first values
 * loaded.
 */
#include "products/ESTOQUE.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/TypeAhead.h"
#include "core/Hourglass.h"
#include "core/ListEditor.h"
#include "core/PickList.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "products/EcfProductFile.h"
#include "products/GridRows.h"
#include "products/IMPEESTO.h"
#include "products/ProductPhotos.h"
#include "products/ProductPricing.h"
#include "products/ProductSearch.h"
#include "products/WebShopHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString done = QStringLiteral("Operação realizada com sucesso.");
const QString notDone = QStringLiteral("Operação não realizada.");
// The search totals start at "0" and show their sums "###,##0.00".
const QString zeroTotal = QStringLiteral("0");
// The tax authority's NCM table, opened beside the NCM box; the address is a setting.
const QString ncmPageSetting = QStringLiteral("Products/NcmTableUrl");
const QString ncmPageDefault = QStringLiteral("https://portalunico.siscomex.gov.br/classif/#/nomenclatura/tabela");

QString today() { return Values::dateText(Clock::today()); }
// Text made of spaces alone counts as blank, so the required-field checks built on this cannot be
// passed with the space bar.
bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

// Drops both single and double quotes, wherever they stand: TUBO 3/4" becomes TUBO 3/4.
// findByDescription writes the result back to the box, so the user sees the text that is searched
// for.
QString withoutQuotes(const QString &text)
{
    return ReplaceText(ReplaceText(text, QStringLiteral("'"), QString()), QStringLiteral("\""), QString());
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = control<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

// Adding items to an empty combo box makes Qt select the first of them. The index is put back to
// -1 so that a fresh box shows nothing until the user or load() gives it a value.
QComboBox *comboBox(QWidget *parent, const QString &name, const QStringList &items = {})
{
    QComboBox *box = RegisterParts::comboBox(name, parent);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// Replaces the list without losing what the box says. Clearing an editable combo box empties its
// text too, and adding items would then select the first one, so the text is kept aside and put
// back last. The text may therefore be a value that is not in the new list.
void setComboItems(QComboBox *box, const QStringList &items)
{
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

// Shows a screen of another part of the program by name: modally when it is a dialog.
void showScreen(const QString &name)
{
    QWidget *screen = Screens::get(name);
    // A name that yields no screen fails both tests and nothing is shown. The dialog test comes
    // first because a dialog has to run through Modal::exec, while another kind of window is
    // opened by its name and does not wait for an answer here.
    if (auto *dialog = qobject_cast<QDialog *>(screen)) Modal::exec(*dialog);
    else if (screen) Screens::open(name);
}

const QStringList cstLegend{
    QStringLiteral("CST"), QStringLiteral("Composto por 3 dígitos."), QStringLiteral("O primeiro dígito:"),
    QStringLiteral("0 NACIONAL"), QStringLiteral("1 ESTRANGEIRA - IMPORTACAO DIRETA"),
    QStringLiteral("2 ESTRANGEIRA - ADQUIRIDA NO MERCADO INTERNO"), QStringLiteral("Os dois últimos dígitos:"),
    QStringLiteral("00 TRIBUTADA INTEGRALMENTE"), QStringLiteral("10 TRIBUTADA COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO"),
    QStringLiteral("40 ISENTA"), QStringLiteral("41 NÃO TRIBUTADA"), QStringLiteral("50 SUSPENSÃO"),
    QStringLiteral("51 DIFERIMENTO"), QStringLiteral("60 ICMS COBRADO ANTERIORMENTE POR SUB. TRIBUTÁRIA"),
    QStringLiteral("70 COM REDUÇÃO DE BASE DE CÁLCULO"), QStringLiteral("90 OUTRAS")};

const QStringList letterLegend{QStringLiteral("CST"), QStringLiteral("F - Substituição Tributária."),
                               QStringLiteral("N - Não Incidência."), QStringLiteral("I - Isento."),
                               QStringLiteral("S - Tributado pelo ISS."), QStringLiteral("T - Tributado pelo ICMS."),
                               QStringLiteral("Q - Isento ISSQN.")};

// The order must match the cells that appendComposition writes, from supplier in column 0 to line
// total in column 6.
const QStringList compositionHeaders{QStringLiteral("FORNECEDOR"), QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO"),
                                     QStringLiteral("QUANT."),     QStringLiteral("UNID"),   QStringLiteral("VALOR"),
                                     QStringLiteral("TOTAL")};
// The last heading, column 7, belongs to the key of the stored quote. deleteQuoteClicked reads the
// key from that column, so a column added before it would have to move that index as well.
const QStringList quoteHeaders{QStringLiteral("Data"),    QStringLiteral("Fornecedor"), QStringLiteral("Telefone"),
                               QStringLiteral("Contato"), QStringLiteral("Vlr.Compra"), QStringLiteral("P.E."),
                               QStringLiteral("Cond.Pagto."), QStringLiteral("Controle")};
// The code sits in column 1, where searchRowChosen reads it, and the description in column 2,
// which buildSearchTab stretches. Moving either column means changing those indexes too.
const QStringList searchHeaders{QStringLiteral("Quantidade"), QStringLiteral("Código"),   QStringLiteral("Descrição"),
                                QStringLiteral("Vlr. Custo"), QStringLiteral("Vlr. Venda"), QStringLiteral("Categoria"),
                                QStringLiteral("Status")};

} // namespace

// Qt::Window gives the form a window of its own even when it has a parent. build() has to come
// before load(), which writes straight into the boxes through their pointers, and the form is
// centred once its content is in place.
ESTOQUE::ESTOQUE(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ESTOQUE"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    build();
    load();
    CenterForm(this);
}

// ------------------------------------------------------------------ building

void ESTOQUE::build()
{
    // The five tab builders run in the middle of this method because what follows needs their
    // boxes: the column map stores the pointers and wireFieldEntry installs event filters on them.
    // A box created after those steps would be neither loaded, saved nor wired.
    auto *outer = new QVBoxLayout(this);

    auto *top = new QGridLayout;
    Command27 = button(this, QStringLiteral("Command27"), QStringLiteral("Grava"));
    Command26 = button(this, QStringLiteral("Command26"), QStringLiteral("Novo"));
    Command25 = button(this, QStringLiteral("Command25"), QStringLiteral("Apaga"));
    Command23 = button(this, QStringLiteral("Command23"), QStringLiteral("Impressão"));
    Command37 = button(this, QStringLiteral("Command37"), QStringLiteral("Reajuste"));
    Command39 = button(this, QStringLiteral("Command39"), QStringLiteral("Volta"));
    const QList<QPushButton *> topButtons{Command27, Command26, Command25, Command23, Command37, Command39};
    for (int i = 0; i < topButtons.size(); ++i) top->addWidget(topButtons[i], 1, i);
    ST = comboBox(this, QStringLiteral("ST"), {QStringLiteral("ATIVO"), QStringLiteral("INATIVO")});
    top->addWidget(new QLabel(QStringLiteral("STATUS:"), this), 0, 6);
    top->addWidget(ST, 1, 6);
    Command9 = button(this, QStringLiteral("Command9"), QStringLiteral("|<"));
    Command10 = button(this, QStringLiteral("Command10"), QStringLiteral("<"));
    Command11 = button(this, QStringLiteral("Command11"), QStringLiteral(">"));
    Command12 = button(this, QStringLiteral("Command12"), QStringLiteral(">|"));
    auto *navigator = new QHBoxLayout;
    for (QPushButton *b : {Command9, Command10, Command11, Command12}) navigator->addWidget(b);
    top->addWidget(new QLabel(QStringLiteral("NAVEGADOR:"), this), 0, 7);
    top->addLayout(navigator, 1, 7);
    Command4 = button(this, QStringLiteral("Command4"), QStringLiteral("Envia produtos para o site"));
    top->addWidget(Command4, 1, 8);
    outer->addLayout(top);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    SSTab1->addTab(buildMainTab(), QStringLiteral("01-Cadastro"));
    SSTab1->addTab(buildSearchTab(), QStringLiteral("02-Pesquisa"));
    SSTab1->addTab(buildPhotoTab(), QStringLiteral("03-Fotos"));
    SSTab1->addTab(buildSiteTab(), QStringLiteral("04-Site"));
    SSTab1->addTab(buildOtherTab(), QStringLiteral("05-Outros"));
    outer->addWidget(SSTab1);

    // NOME and XCOMBO1 are never seen: they only carry values. NOME holds the company name that
    // currentRow puts into the product row, and XCOMBO1 the site transfer mode that uploadPhotos
    // passes on.
    NOME = control<QLabel>(this, QStringLiteral("NOME"));
    NOME->hide();
    XCOMBO1 = control<QLineEdit>(this, QStringLiteral("XCOMBO1"));
    XCOMBO1->hide();

    // The columns of the product row and the boxes that show them.
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("CODIGO"), E1}, {QStringLiteral("E2"), E2},   {QStringLiteral("G1"), G1},
        {QStringLiteral("G2"), G2},     {QStringLiteral("E3"), E3},   {QStringLiteral("E4"), E4},
        {QStringLiteral("E5"), E5},     {QStringLiteral("E6"), E6},   {QStringLiteral("E7"), E7},
        {QStringLiteral("E8"), E8},     {QStringLiteral("E9"), E9},   {QStringLiteral("E10"), E10},
        {QStringLiteral("E11"), E11},   {QStringLiteral("E12"), E12}, {QStringLiteral("E13"), E13},
        {QStringLiteral("E14"), E14},   {QStringLiteral("E15"), E15}, {QStringLiteral("E16"), E16},
        {QStringLiteral("E17"), E17},   {QStringLiteral("E18"), E18}, {QStringLiteral("E19"), E19},
        {QStringLiteral("E20"), E20},   {QStringLiteral("E21"), E21}, {QStringLiteral("E22"), E22},
        {QStringLiteral("E23"), E23},   {QStringLiteral("E24"), E24}, {QStringLiteral("E25"), E25},
        {QStringLiteral("E26"), E26},   {QStringLiteral("E27"), E27}, {QStringLiteral("E30"), E30},
        {QStringLiteral("S1"), S1},     {QStringLiteral("S2"), S2},   {QStringLiteral("S3"), A23},
        {QStringLiteral("S4"), S4},     {QStringLiteral("S5"), SS5},  {QStringLiteral("S6"), S6},
        {QStringLiteral("ST"), ST},     {QStringLiteral("F1"), F1},   {QStringLiteral("F2"), f2},
        {QStringLiteral("F3"), f3},     {QStringLiteral("F4"), f4},   {QStringLiteral("T1"), T1},
        {QStringLiteral("T2"), T2}};
    // Lookups upper-case the column name first, so the keys must be upper case, even for boxes
    // spelt f2 or f3. A box need not bear the name of its column: CODIGO is shown by E1, S3 by A23
    // and S5 by SS5. A column without an entry is ignored by setField and reads as empty text in
    // fieldText.
    for (const auto &[column, box] : fields) m_fields.insert(column, box);

    wireFieldEntry();

    connect(Command27, &QPushButton::clicked, this, &ESTOQUE::saveClicked);
    connect(Command26, &QPushButton::clicked, this, &ESTOQUE::limpa);
    connect(Command25, &QPushButton::clicked, this, &ESTOQUE::deleteClicked);
    connect(Command23, &QPushButton::clicked, this, &ESTOQUE::reportsClicked);
    connect(Command37, &QPushButton::clicked, this, &ESTOQUE::readjustClicked);
    connect(Command39, &QPushButton::clicked, this, &QWidget::close);
    connect(Command9, &QPushButton::clicked, this, &ESTOQUE::goFirst);
    connect(Command10, &QPushButton::clicked, this, &ESTOQUE::goPrevious);
    connect(Command11, &QPushButton::clicked, this, &ESTOQUE::goNext);
    connect(Command12, &QPushButton::clicked, this, &ESTOQUE::goLast);
    connect(Command4, &QPushButton::clicked, this, [] {
        if (WebShopHooks::publishProducts()) WebShopHooks::publishProducts()();
    });
    // The hook is tested once, while the form is being built. A hook installed later leaves the
    // button disabled for the life of this form, so hooks have to be in place before the form is
    // created. The click tests it again before calling it.
    Command4->setEnabled(bool(WebShopHooks::publishProducts()));
    // Like the hooks, the registration of the screen is read only here, so "reajuste" must be
    // registered before this form is built for the button to be usable.
    Command37->setEnabled(Screens::isRegistered(QStringLiteral("reajuste")));

    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // With this context F12 works while the focus is in this window or one of its children, so the
    // same key stays free for other windows of the program.
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f12, &QShortcut::activated, this, &ESTOQUE::cupomfiscal);
}

QWidget *ESTOQUE::buildMainTab()
{
    auto *tab = new QWidget(this);
    auto *g = new QGridLayout(tab);
    // Each logical row takes two rows of the grid, the caption at row * 2 and the box right below
    // it. place(6, ...) thus puts its caption in row 12 and its box in row 13, which is why the
    // buttons beside those boxes are added to row 13 directly.
    auto place = [this, g](int row, int col, const QString &caption, QWidget *w, int span = 1) {
        g->addWidget(new QLabel(caption, this), row * 2, col, 1, span);
        g->addWidget(w, row * 2 + 1, col, 1, span);
    };
    // Every figure of the product is stored as typed or as computed, never rounded
    // to what its box shows, so loading and saving a product leaves its figures as
    // they were: the price chain, the rates and the quantities keep their decimals.
    auto money = [this](const QString &name) {
        auto *box = control<MoneyEdit>(this, name);
        box->keepDecimals();
        return box;
    };

    E1 = comboBox(this, QStringLiteral("E1"));
    Command30 = button(this, QStringLiteral("Command30"), QStringLiteral("..."));
    E2 = control<QLineEdit>(this, QStringLiteral("E2"));
    Command31 = button(this, QStringLiteral("Command31"), QStringLiteral("..."));
    E3 = control<QLineEdit>(this, QStringLiteral("E3"));
    Command6 = button(this, QStringLiteral("Command6"), QStringLiteral("..."));
    E4 = control<QLineEdit>(this, QStringLiteral("E4"));
    // With this mask an untouched date still reads as its two slashes, so a blank test would never
    // find it empty. The rest of the form therefore asks Values::parseDate whether E4 holds a
    // date.
    E4->setInputMask(QStringLiteral("99/99/9999;_"));
    place(0, 0, QStringLiteral("CÓDIGO:(+)"), E1);
    g->addWidget(Command30, 1, 1);
    place(0, 2, QStringLiteral("CÓD. PROD. DO FORNEC.: "), E2);
    g->addWidget(Command31, 1, 3);
    place(0, 4, QStringLiteral("CÓDIGO DE BARRA:"), E3, 2);
    g->addWidget(Command6, 1, 6);
    place(0, 7, QStringLiteral("DATA CADASTRO:"), E4);

    E5 = comboBox(this, QStringLiteral("E5"));
    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("..."));
    E6 = comboBox(this, QStringLiteral("E6"));
    Command8 = button(this, QStringLiteral("Command8"), QStringLiteral("+"));
    E7 = comboBox(this, QStringLiteral("E7"));
    Command13 = button(this, QStringLiteral("Command13"), QStringLiteral("+"));
    place(1, 0, QStringLiteral("DESCRIÇÃO DO PRODUTO:"), E5, 4);
    g->addWidget(Command2, 3, 4);
    place(1, 5, QStringLiteral("UNIDADE:"), E6);
    g->addWidget(Command8, 3, 6);
    place(1, 7, QStringLiteral("MARCA:"), E7);
    g->addWidget(Command13, 3, 8);

    E23 = comboBox(this, QStringLiteral("E23"), {Products::Real, Products::Dollar});
    E24 = control<QLineEdit>(this, QStringLiteral("E24"));
    S2 = comboBox(this, QStringLiteral("S2"));
    Command7 = button(this, QStringLiteral("Command7"), QStringLiteral("+"));
    E26 = comboBox(this, QStringLiteral("E26"));
    place(2, 0, QStringLiteral("MOEDA:"), E23);
    place(2, 1, QStringLiteral("LOCALIZAÇÃO:"), E24, 2);
    place(2, 3, QStringLiteral("CATEGORIA/GRUPO:"), S2, 2);
    g->addWidget(Command7, 5, 5);
    place(2, 6, QStringLiteral("SUB CATEGORIA:"), E26, 3);

    E8 = money(QStringLiteral("E8"));
    E14 = money(QStringLiteral("E14"));
    E19 = money(QStringLiteral("E19"));
    E20 = money(QStringLiteral("E20"));
    E21 = money(QStringLiteral("E21"));
    E22 = money(QStringLiteral("E22"));
    place(3, 0, QStringLiteral("VLR. CUSTO INICIAL"), E8);
    place(3, 1, QStringLiteral("ENCARGOS"), E14);
    place(3, 2, QStringLiteral("VLR. CUSTO FINAL"), E19);
    place(3, 3, QStringLiteral("MARGEM DE LUCRO %"), E20);
    place(3, 4, QString(), E21);
    place(3, 5, QStringLiteral("VLR. VENDA  - 1"), E22);

    G1 = money(QStringLiteral("G1"));
    E18 = money(QStringLiteral("E18"));
    G2 = money(QStringLiteral("G2"));
    E10 = money(QStringLiteral("E10"));
    place(4, 0, QStringLiteral("%"), G1);
    place(4, 1, QStringLiteral("VLR. VENDA  - 2 (site)"), E18);
    place(4, 2, QStringLiteral("%"), G2);
    place(4, 3, QStringLiteral("VLR. VENDA  - 3"), E10);

    E9 = money(QStringLiteral("E9"));
    E15 = money(QStringLiteral("E15"));
    E11 = money(QStringLiteral("E11"));
    E17 = money(QStringLiteral("E17"));
    E25 = money(QStringLiteral("E25"));
    E30 = money(QStringLiteral("E30"));
    place(5, 0, QStringLiteral("IPI %"), E9);
    place(5, 1, QStringLiteral("ICMS %"), E15);
    place(5, 2, QStringLiteral("DESCONTO MÁXIMO %"), E11);
    place(5, 3, QStringLiteral("COMISSÃO %"), E17);
    place(5, 4, QStringLiteral("QUANTIDADE MÍNIMA"), E25);
    place(5, 5, QStringLiteral("ESTOQUE ATUAL"), E30);

    SS5 = control<QLineEdit>(this, QStringLiteral("SS5"));
    Command48 = button(this, QStringLiteral("Command48"), QStringLiteral("?"));
    T1 = control<QLineEdit>(this, QStringLiteral("T1"));
    Command21 = button(this, QStringLiteral("Command21"), QStringLiteral("?"));
    T2 = control<QLineEdit>(this, QStringLiteral("T2"));
    Command19 = button(this, QStringLiteral("Command19"), QStringLiteral("?"));
    place(6, 0, QStringLiteral("SIT. TRIB. ECF:"), SS5);
    g->addWidget(Command48, 13, 1);
    place(6, 2, QStringLiteral("SITUAÇÃO TRIBUTÁRIA:"), T1);
    g->addWidget(Command21, 13, 3);
    place(6, 4, QStringLiteral("NCM/SH:"), T2);
    g->addWidget(Command19, 13, 5);

    E28 = control<QCheckBox>(this, QStringLiteral("E28"), QStringLiteral("INCLUIR NA TABELA DE PREÇOS"));
    g->addWidget(E28, 13, 6, 1, 3);
    E27 = control<QPlainTextEdit>(this, QStringLiteral("E27"));
    // Without this, Tab would type a tab character into the notes and the keyboard user could not
    // move on to the next box.
    E27->setTabChangesFocus(true);
    place(7, 0, QStringLiteral("OBSERVAÇÕES INTERNAS:"), E27, 9);

    // E12 and E16 have no place on the tab but are in the column map, so they are loaded and saved
    // with the rest. E12 receives the amount worked out by computeDiscountAmount. Taking the focus
    // policy away keeps the keyboard from landing on a box that cannot be seen.
    E12 = money(QStringLiteral("E12"));
    E16 = money(QStringLiteral("E16"));
    for (MoneyEdit *hidden : {E12, E16}) {
        hidden->hide();
        hidden->setFocusPolicy(Qt::NoFocus);
    }

    connect(Command30, &QPushButton::clicked, this, &ESTOQUE::findByCode);
    // The two finder buttons share one method and differ only in the column searched and the box
    // that holds the text. The search button beside the description has its own method because
    // quotes are stripped from it first.
    connect(Command31, &QPushButton::clicked, this, [this] { findByColumn(QStringLiteral("E2"), E2); });
    connect(Command6, &QPushButton::clicked, this, [this] { findByColumn(QStringLiteral("E3"), E3); });
    connect(Command2, &QPushButton::clicked, this, &ESTOQUE::findByDescription);
    connect(Command8, &QPushButton::clicked, this,
            [this] { ListEditor::edit<CC4>(QStringLiteral("CADASTRO DE UNIDADE"), E6, this); });
    connect(Command13, &QPushButton::clicked, this,
            [this] { ListEditor::edit<CC4>(QStringLiteral("CADASTRO DE MARCA"), E7, this); });
    connect(Command7, &QPushButton::clicked, this, [] { showScreen(QStringLiteral("catego")); });
    // The button is dead when no "catego" screen is registered at the time the form is built.
    Command7->setEnabled(Screens::isRegistered(QStringLiteral("catego")));
    connect(Command21, &QPushButton::clicked, this, [] { Dialogs::show(cstLegend.join(QLatin1Char('\n'))); });
    connect(Command48, &QPushButton::clicked, this, [] { Dialogs::show(letterLegend.join(QLatin1Char('\n'))); });
    connect(Command19, &QPushButton::clicked, this,
            [] { Shell::openUrl(Settings::text(ncmPageSetting, ncmPageDefault)); });
    return tab;
}

QWidget *ESTOQUE::buildSearchTab()
{
    auto *tab = new QWidget(this);
    auto *g = new QGridLayout(tab);
    Command36 = button(this, QStringLiteral("Command36"), QStringLiteral(">Todos "));
    Command34 = button(this, QStringLiteral("Command34"), QStringLiteral("> Com estoque "));
    Command35 = button(this, QStringLiteral("Command35"), QStringLiteral("> Estoque = 0 "));
    Command33 = button(this, QStringLiteral("Command33"), QStringLiteral("> Abaixo do mínimo"));
    Command38 = button(this, QStringLiteral("Command38"), QStringLiteral(">Só no site"));
    Command18 = button(this, QStringLiteral("Command18"), QStringLiteral(">Só Vitrine"));
    const QList<QPushButton *> filters{Command36, Command34, Command35, Command33, Command38, Command18};
    for (int i = 0; i < filters.size(); ++i) g->addWidget(filters[i], 0, i);
    Combo2 = comboBox(this, QStringLiteral("Combo2"));
    Command32 = button(this, QStringLiteral("Command32"), QStringLiteral(">"));
    g->addWidget(new QLabel(QStringLiteral("BUSCA POR CATEGORIA:"), this), 1, 0);
    g->addWidget(Combo2, 1, 1, 1, 3);
    g->addWidget(Command32, 1, 4);

    Grid13 = control<QTableWidget>(this, QStringLiteral("Grid13"));
    GridRows::setup(Grid13, searchHeaders);
    Grid13->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->addWidget(Grid13, 2, 0, 1, 7);

    tn1 = control<QLabel>(this, QStringLiteral("tn1"), QStringLiteral("0"));
    tn2 = control<QLabel>(this, QStringLiteral("tn2"), zeroTotal);
    tn3 = control<QLabel>(this, QStringLiteral("tn3"), zeroTotal);
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("TOTAIS:"), this));
    totals->addWidget(new QLabel(QStringLiteral("Estoque"), this));
    totals->addWidget(tn1);
    totals->addWidget(new QLabel(QStringLiteral("Valor de custo"), this));
    totals->addWidget(tn2);
    totals->addWidget(new QLabel(QStringLiteral("Valor de venda"), this));
    totals->addWidget(tn3);
    totals->addStretch();
    g->addLayout(totals, 3, 0, 1, 7);

    using Filter = ProductSearch::Filter;
    // All seven buttons run the same search and differ only in the filter bound to them. Command32
    // is the one that also needs a category in Combo2; runSearch does nothing when that box is
    // blank.
    const QList<QPair<QPushButton *, Filter>> runs{{Command36, Filter::All},      {Command34, Filter::WithStock},
                                                   {Command35, Filter::ZeroStock}, {Command33, Filter::BelowMinimum},
                                                   {Command38, Filter::OnSite},    {Command18, Filter::Showcase},
                                                   {Command32, Filter::Category}};
    for (const auto &[b, filter] : runs)
        connect(b, &QPushButton::clicked, this, [this, filter = filter] { runSearch(int(filter)); });
    connect(Grid13, &QTableWidget::cellDoubleClicked, this, &ESTOQUE::searchRowChosen);
    return tab;
}

QWidget *ESTOQUE::buildPhotoTab()
{
    auto *tab = new QWidget(this);
    auto *g = new QGridLayout(tab);
    const QStringList captions{QStringLiteral("Foto 1"), QStringLiteral("Foto 2"), QStringLiteral("Foto 3 "),
                               QStringLiteral("Foto 4")};
    // The four name lists run in slot order, one entry for each photo, but the button numbers do
    // not: photo 2 is chosen with Command42, photo 3 with Command41 and photo 4 with Command43.
    // Keep the lists aligned by position and not by number.
    const QStringList nameBoxes{QStringLiteral("F1"), QStringLiteral("f2"), QStringLiteral("f3"), QStringLiteral("f4")};
    const QStringList chooseButtons{QStringLiteral("Command20"), QStringLiteral("Command42"), QStringLiteral("Command41"),
                                    QStringLiteral("Command43")};
    const QStringList removeButtons{QStringLiteral("Command44"), QStringLiteral("Command46"), QStringLiteral("Command45"),
                                    QStringLiteral("Command47")};
    const QStringList sendButtons{QStringLiteral("Command22"), QStringLiteral("Command15"), QStringLiteral("Command16"),
                                  QStringLiteral("Command5")};
    QList<QLabel *> images;
    QList<QLineEdit *> names;
    QList<QPushButton *> choose, remove, send;
    for (int i = 0; i < 4; ++i) {
        auto *image = control<QLabel>(this, QStringLiteral("IMG%1").arg(i + 1));
        image->setFixedSize(200, 150);
        image->setFrameShape(QFrame::Box);
        image->setAlignment(Qt::AlignCenter);
        auto *name = control<QLineEdit>(this, nameBoxes[i]);
        auto *c = button(this, chooseButtons[i], QStringLiteral("Localiza foto"));
        auto *r = button(this, removeButtons[i], QStringLiteral("Remove"));
        auto *s = button(this, sendButtons[i], QStringLiteral("Enviar para o Site"));
        // Each photo takes three columns, one for each of its buttons, and its caption, picture
        // and name span all three. Photo 3, with i = 2, starts at column 6.
        const int column = i * 3;
        g->addWidget(new QLabel(captions[i], this), 0, column, 1, 3);
        g->addWidget(image, 1, column, 1, 3);
        g->addWidget(name, 2, column, 1, 3);
        g->addWidget(c, 3, column);
        g->addWidget(r, 3, column + 1);
        g->addWidget(s, 3, column + 2);
        // i is captured by value, so each button keeps its own number after the loop has ended.
        // The slots count photos from 1, hence i + 1.
        connect(c, &QPushButton::clicked, this, [this, i] { choosePhoto(i + 1); });
        connect(r, &QPushButton::clicked, this, [this, i] { removePhoto(i + 1); });
        connect(s, &QPushButton::clicked, this, [this, i] { sendPhoto(i + 1); });
        s->setEnabled(bool(WebShopHooks::sendPhoto()));
        images << image;
        names << name;
        choose << c;
        remove << r;
        send << s;
    }
    // The members are filled from the lists in slot order. photoName, photoImage and the column
    // map use these members, so a swap here would store one photo's name in another photo's
    // column.
    IMG1 = images[0], IMG2 = images[1], IMG3 = images[2], IMG4 = images[3];
    F1 = names[0], f2 = names[1], f3 = names[2], f4 = names[3];
    Command20 = choose[0], Command42 = choose[1], Command41 = choose[2], Command43 = choose[3];
    Command44 = remove[0], Command46 = remove[1], Command45 = remove[2], Command47 = remove[3];
    Command22 = send[0], Command15 = send[1], Command16 = send[2], Command5 = send[3];
    Command17 = button(this, QStringLiteral("Command17"), QStringLiteral("Envia fotos para o site"));
    Command17->setEnabled(bool(WebShopHooks::uploadPhotos()));
    g->addWidget(Command17, 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    connect(Command17, &QPushButton::clicked, this, &ESTOQUE::uploadPhotos);
    return tab;
}

QWidget *ESTOQUE::buildSiteTab()
{
    auto *tab = new QWidget(this);
    auto *g = new QGridLayout(tab);
    const QStringList yesNo{QStringLiteral("SIM"), QStringLiteral("NÃO")};
    S1 = comboBox(this, QStringLiteral("S1"), yesNo);
    // A23 answers "first page?" and is stored in column S3, not in a column of its own name.
    A23 = comboBox(this, QStringLiteral("A23"), yesNo);
    // The weight shows three decimals and keeps the ones it is typed with.
    E13 = control<MoneyEdit>(this, QStringLiteral("E13"), 3);
    E13->keepDecimals();
    S4 = control<QLineEdit>(this, QStringLiteral("S4"));
    S5 = control<QLineEdit>(this, QStringLiteral("S5"));
    S6 = control<QLineEdit>(this, QStringLiteral("S6"));
    // S6 has no visible place on the tab, yet it is in the column map, so a stored value survives
    // a load followed by a save.
    S6->hide();
    S6->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(QStringLiteral("VAI PARA O SITE?:"), this), 0, 0);
    g->addWidget(S1, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("1ª PÁGINA?:"), this), 0, 1);
    g->addWidget(A23, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("PESO DO PRODUTO:"), this), 0, 2);
    g->addWidget(E13, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("FRASE  DO PRODUTO PARA O SITE: "), this), 2, 0, 1, 4);
    g->addWidget(S4, 3, 0, 1, 4);
    g->addWidget(S5, 4, 0, 1, 4);

    Combo1 = comboBox(this, QStringLiteral("Combo1"));
    Command28 = button(this, QStringLiteral("Command28"), QStringLiteral("< Lança"));
    Command3 = button(this, QStringLiteral("Command3"), QStringLiteral("< Limpa"));
    Grid5 = control<QTableWidget>(this, QStringLiteral("Grid5"));
    GridRows::setup(Grid5, {QStringLiteral("DETALHES DO PRODUTO")});
    Grid5->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(new QLabel(QStringLiteral("DETALHES DO PRODUTO"), this), 5, 0, 1, 2);
    g->addWidget(Combo1, 6, 0);
    g->addWidget(Command28, 6, 1);
    g->addWidget(Command3, 7, 1);
    g->addWidget(Grid5, 7, 0, 3, 1);

    DD2 = control<QLineEdit>(this, QStringLiteral("DD2"));
    Command24 = button(this, QStringLiteral("Command24"), QStringLiteral("< Lança"));
    Command40 = button(this, QStringLiteral("Command40"), QStringLiteral("< Limpa"));
    Grid2 = control<QTableWidget>(this, QStringLiteral("Grid2"));
    GridRows::setup(Grid2, {QStringLiteral("DETALHES DO PRAZO DA ENTREGA ")});
    Grid2->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(new QLabel(QStringLiteral("DETALHES DO PRAZO DA ENTREGA "), this), 5, 2, 1, 2);
    g->addWidget(DD2, 6, 2);
    g->addWidget(Command24, 6, 3);
    g->addWidget(Command40, 7, 3);
    g->addWidget(Grid2, 7, 2, 3, 1);

    connect(Command28, &QPushButton::clicked, this, [this] { addDetailLine(Combo1, Grid5); });
    connect(Command24, &QPushButton::clicked, this, &ESTOQUE::addDeliveryLine);
    connect(Command3, &QPushButton::clicked, this, &ESTOQUE::clearDetailsClicked);
    connect(Command40, &QPushButton::clicked, this, [this] { Grid2->setRowCount(0); });
    // Grid5 gives up a line on a double-click, Grid2 on a single click. The grids themselves are
    // the store for these two lists: sideLinesShown reads the lines back from them, so removing a
    // row is all it takes to leave it out of the next save.
    connect(Grid5, &QTableWidget::cellDoubleClicked, this, [this] { GridRows::removeCurrent(Grid5); });
    connect(Grid2, &QTableWidget::cellClicked, this, [this] { GridRows::removeCurrent(Grid2); });
    return tab;
}

QWidget *ESTOQUE::buildOtherTab()
{
    auto *tab = new QWidget(this);
    auto *g = new QGridLayout(tab);
    // The same layout rule as on the main tab: the caption goes to row * 2 and the box to the row
    // below. place(3, ...) fills rows 6 and 7, so the grid of quotes can start at row 8, and
    // place(6, ...) fills 12 and 13, just above the component grid in row 14.
    auto place = [this, g](int row, int col, const QString &caption, QWidget *w, int span = 1) {
        g->addWidget(new QLabel(caption, this), row * 2, col, 1, span);
        g->addWidget(w, row * 2 + 1, col, 1, span);
    };

    g->addWidget(new QLabel(QStringLiteral("FORNECEDORES PARA COTAÇÃO DO PRODUTO"), this), 0, 0, 1, 6);
    P1 = control<QLineEdit>(this, QStringLiteral("P1"));
    P2 = control<QLineEdit>(this, QStringLiteral("P2"));
    // The quoted product is not chosen here: P1 and P2 follow the product on the main tab, and
    // addQuoteClicked takes the code and description from them.
    P1->setReadOnly(true);
    P2->setReadOnly(true);
    place(1, 0, QStringLiteral("CÓDIGO DO PRODUTO:"), P1);
    place(1, 1, QStringLiteral("DESCRIÇÃO DO PRODUTO:"), P2, 5);
    P5 = comboBox(this, QStringLiteral("P5"));
    P6 = control<QLineEdit>(this, QStringLiteral("P6"));
    P7 = control<QLineEdit>(this, QStringLiteral("P7"));
    P8 = control<MoneyEdit>(this, QStringLiteral("P8"));
    P9 = control<QLineEdit>(this, QStringLiteral("P9"));
    P10 = control<QLineEdit>(this, QStringLiteral("P10"));
    Command14 = button(this, QStringLiteral("Command14"), QStringLiteral("< Lança"));
    place(2, 0, QStringLiteral("FORNECEDOR:"), P5, 2);
    place(2, 2, QStringLiteral("TELEFONE:"), P6);
    place(2, 3, QStringLiteral("CONTATO:"), P7);
    place(2, 4, QStringLiteral("VLR.COMPRA:"), P8);
    place(3, 0, QStringLiteral("PRAZO ENTR."), P9, 2);
    place(3, 2, QStringLiteral("COND.PGTO:"), P10, 2);
    g->addWidget(Command14, 7, 5);
    // nn stays hidden and holds the key of the quote added last, set by addQuoteClicked.
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    nn->hide();
    nn->setFocusPolicy(Qt::NoFocus);
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    GridRows::setup(Grid1, quoteHeaders);
    g->addWidget(Grid1, 8, 0, 1, 6);

    g->addWidget(new QLabel(QStringLiteral("COMPOSIÇÃO DO PRODUTO ( PRODUÇÃO )"), this), 9, 0, 1, 6);
    XF = comboBox(this, QStringLiteral("XF"));
    C3 = comboBox(this, QStringLiteral("C3"));
    C4 = comboBox(this, QStringLiteral("C4"));
    // A component's quantity shows three decimals and is stored as typed.
    C1 = control<MoneyEdit>(this, QStringLiteral("C1"), 3);
    C1->keepDecimals();
    C2 = comboBox(this, QStringLiteral("C2"));
    VC = control<MoneyEdit>(this, QStringLiteral("VC"));
    Command29 = button(this, QStringLiteral("Command29"), QStringLiteral("< Lança"));
    place(5, 0, QStringLiteral("FORNECEDOR:"), XF);
    place(5, 1, QStringLiteral("CÓDIGO:"), C3);
    place(5, 2, QStringLiteral("DESCRIÇÃO DO PRODUTO:"), C4);
    place(5, 3, QStringLiteral("QUANT."), C1);
    place(5, 4, QStringLiteral("UNIDADE:"), C2);
    place(6, 0, QStringLiteral("VALOR:"), VC);
    g->addWidget(Command29, 13, 1);
    Grid3 = control<QTableWidget>(this, QStringLiteral("Grid3"));
    GridRows::setup(Grid3, compositionHeaders);
    g->addWidget(Grid3, 14, 0, 1, 6);
    TG = control<QLabel>(this, QStringLiteral("TG"), Money().format());
    g->addWidget(new QLabel(QStringLiteral("TOTAL:"), this), 15, 4);
    g->addWidget(TG, 15, 5);

    trMode = comboBox(this, QStringLiteral("tr"), {QStringLiteral("SEM CÓDIGO"), QStringLiteral("CÓDIGO AUTOMÁTICO")});
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("<"));
    g->addWidget(trMode, 16, 0, 1, 2);
    g->addWidget(Command1, 16, 2);

    connect(Command14, &QPushButton::clicked, this, &ESTOQUE::addQuoteClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &ESTOQUE::deleteQuoteClicked);
    connect(Command29, &QPushButton::clicked, this, &ESTOQUE::addCompositionLine);
    connect(Grid3, &QTableWidget::cellDoubleClicked, this, &ESTOQUE::removeCompositionLine);
    connect(Command1, &QPushButton::clicked, this, &ESTOQUE::saveCodeModeClicked);
    return tab;
}

// What each box does when the user enters or leaves it.
void ESTOQUE::wireFieldEntry()
{
    // The leave actions are kept one to a box, so a box that has an action of its own is left out
    // of the zeroWhenBlank list below, and that action turns a blank into zero itself. A box can
    // have an enter action and a leave action at once, as E19 and E22 do.
    EntryBehaviour::apply(this);
    for (QWidget *name : std::initializer_list<QWidget *>{P5, XF, C4}) WideForNames(name);
    // The check box has no enter or leave action, but it needs the filter so that eventFilter can
    // catch Enter on it.
    E28->installEventFilter(this);

    // Override cursors stack in Qt, and one restore removes only the top one. The loop pops them
    // all, so a wait cursor left behind by an earlier step is gone once the user is back in the
    // code box.
    onEnter(E1, [] {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    onLeave(E1, [this] { findByCode(); });
    onLeave(E4, [this] {
        if (!Values::parseDate(E4->text())) E4->setText(today());
    });
    onLeave(E5, [this] { findByDescription(); });
    // The money boxes select their whole text themselves however they are entered.
    for (MoneyEdit *box : {E8, E9, E10, E13, E14, E15, E17, E18, E19, E21, E25, E30}) zeroWhenBlank(box);
    onLeave(E11, [this] { computeDiscountAmount(); });
    // Entering the final cost writes the computed value over the one shown. A cost typed here by
    // hand therefore holds only until the box is entered again, provided the computation succeeds.
    onEnter(E19, [this] { computeFinalCost(); });
    onLeave(E20, [this] { computeProfit(); });
    onEnter(E22, [this] { computePrice(); });
    onLeave(E22, [this] {
        // The price typed is the one kept; a margin worked back from it changes
        // its figures, so entering the price again offers final cost + profit.
        settlePrice();
        computeMarginFromPrice();
    });
    // Both markups start from the final cost in E19 and differ only in their boxes: G1 sets the
    // second price, E18, and G2 the third, E10. They run when the rate is left, so a later change
    // of cost does not touch these prices until the rate is passed through again.
    onLeave(G1, [this] { computeMarkup(G1, E18); });
    onLeave(G2, [this] { computeMarkup(G2, E10); });
    onEnter(E23, [this] { currencyEntered(); });
    onLeave(E23, [this] { currencyLeft(); });
    onLeave(S2, [this] { categoryLeft(); });
    onLeave(P5, [this] { supplierLeft(); });
    onLeave(C3, [this] { componentCodeLeft(); });
    onLeave(C4, [this] { componentDescriptionLeft(); });
    zeroWhenBlank(VC);
}

// A second action for the same box is chained after the first instead of replacing it. The stored
// function is copied into the new one before the slot is overwritten, otherwise the chain would
// lose its first part.
void ESTOQUE::onEnter(QWidget *box, std::function<void()> action)
{
    auto &slot = m_enterActions[box];
    if (slot) {
        slot = [first = slot, then = std::move(action)] { first(); then(); };
    } else {
        slot = std::move(action);
    }
    box->installEventFilter(this);
}

// Unlike onEnter, this keeps one action to a box: registering a second one drops the first without
// notice. Put everything a box must do on leaving into a single action.
void ESTOQUE::onLeave(QWidget *box, std::function<void()> action)
{
    m_leaveActions[box] = std::move(action);
    box->installEventFilter(this);
}

// Registers itself as the leave action of the box, so it must not be combined with another onLeave
// for the same box. A typed zero and a blank end up the same, and later sums find a value in the
// box.
void ESTOQUE::zeroWhenBlank(MoneyEdit *box)
{
    onLeave(box, [box] {
        if (box->isBlank()) box->setValue(Money());
    });
}

bool ESTOQUE::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the check box is turned into a move to the next field and swallowed by returning
    // true. Both Enter keys are covered, since Qt reports the main key and the keypad key as
    // different codes.
    if (watched == E28 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            EnterAsTab(E28, Entry::KeyEnter);
            return true;
        }
    }
    // The actions run before the box itself handles the focus event, and the event then goes on
    // through the base class, so the box still gets or loses the focus as usual. For a box without
    // an action the lookup gives an empty function, which the test skips.
    if (event->type() == QEvent::FocusIn) {
        if (const auto action = m_enterActions.value(watched)) action();
    } else if (RegisterParts::leftBox(event)) {
        if (const auto action = m_leaveActions.value(watched)) action();
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------ loading

void ESTOQUE::load()
{
    // Fills the choice lists and sets the values of an empty form. The price boxes are zeroed
    // before settlePrice, so a new product starts with zeros as the basis, and the computed price
    // is offered as soon as a cost or the profit differs from them.
    Db &db = Db::main();
    XCOMBO1->setText(ProductRegistry::siteTransferMode(db));
    const QStringList categories = ProductRegistry::siteCategories(db);
    setComboItems(S2, categories);
    setComboItems(Combo2, categories);
    S1->setEditText(QStringLiteral("SIM"));
    A23->setEditText(QStringLiteral("NÃO"));
    // A product registered right after opening is active, as after "Novo".
    ST->setEditText(Products::Active);
    VC->setValue(Money());
    TG->setText(Money().format());
    // Suppliers and products are asked for as the user types.
    for (QComboBox *supplier : {XF, P5}) TypeAhead::attach(supplier, ProductRegistry::supplierNames());
    for (QComboBox *description : {E5, C4})
        TypeAhead::attach(description, ProductRegistry::descriptions());
    TypeAhead::attach(C3, ProductRegistry::codes());
    for (MoneyEdit *box : {E30, E25, G1, G2}) box->setValue(Money());
    // When no mode has been stored the box stays empty, because its index was set to -1 when it
    // was built.
    if (const auto mode = ProductRegistry::codeMode(db)) trMode->setEditText(*mode);
    proposeCode();
    E4->setText(today());
    for (MoneyEdit *box : {E8, E9, E10, E11, E12, E13, E14, E15, E16, E17, E18, E19, E20, E21, E22, P8})
        box->setValue(Money());
    settlePrice();
    // The query only asks whether the table has a row at all: with none the result is an invalid
    // value and NOME stays empty, and so does the NOME column of products saved from this form.
    if (db.scalar(QStringLiteral("SELECT 1 FROM c15_C15 LIMIT 1")).isValid()) NOME->setText(Session::current().companyName);
    const QStringList units = PickList::options(db, {QStringLiteral("C12_A1")});
    setComboItems(E6, units);
    setComboItems(C2, units);
    setComboItems(E7, PickList::options(db, {QStringLiteral("C13_A1")}));
}

void ESTOQUE::fillDescriptionLists() { TypeAhead::refresh(E5); }

// Starts a new product: the code is offered in E1 and remembered as a proposal, while the loaded
// code and stock are forgotten. Without that, the next save would be told it is dealing with the
// product shown before.
void ESTOQUE::proposeCode()
{
    m_context.proposedCode = Products::proposeCode(Db::main());
    m_context.loadedCode.clear();
    m_context.loadedStock.reset();
    E1->setEditText(m_context.proposedCode);
}

void ESTOQUE::setField(const QString &column, const QString &text)
{
    // Money boxes are tried first, so their text is parsed into an amount instead of being set as
    // it stands. A column that has no box matches none of the casts and is skipped.
    QWidget *box = m_fields.value(column.toUpper());
    // An empty column leaves the box blank.
    if (auto *amount = qobject_cast<MoneyEdit *>(box)) amount->setValue(isBlank(text) ? std::nullopt : Money::parse(text));
    else if (auto *line = qobject_cast<QLineEdit *>(box)) line->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box)) combo->setEditText(text);
    else if (auto *notes = qobject_cast<QPlainTextEdit *>(box)) notes->setPlainText(text);
}

// The counterpart of setField for text. A column without a box gives an empty string, which is why
// currentRow fills in NOME and E28 itself afterwards.
QString ESTOQUE::fieldText(const QString &column) const
{
    const QWidget *box = m_fields.value(column.toUpper());
    if (const auto *line = qobject_cast<const QLineEdit *>(box)) return line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(box)) return combo->currentText();
    if (const auto *notes = qobject_cast<const QPlainTextEdit *>(box)) return notes->toPlainText();
    return {};
}

ProductRow ESTOQUE::currentRow() const
{
    ProductRow row;
    // Amounts go into the row as Money values and not as the text of the box, so decimals that the
    // box does not show are kept. A blank money box is passed on as text and so stays distinct
    // from a zero.
    for (const QString &column : ProductRegistry::formColumns()) {
        const auto *amount = qobject_cast<const MoneyEdit *>(m_fields.value(column.toUpper()));
        if (amount && !amount->isBlank()) row.setValue(column, QVariant::fromValue(amount->value()));
        else row.set(column, fieldText(column));
    }
    // Replaces the masked text of E4, set in the loop, by a real date. An invalid date leaves the
    // text there; saveClicked avoids this by putting today's date into the box first.
    if (const auto date = Values::parseDate(E4->text())) row.setValue(QStringLiteral("E4"), *date);
    row.set(QStringLiteral("NOME"), NOME->text());
    row.set(QStringLiteral("E28"), E28->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    return row;
}

void ESTOQUE::showRow(const ProductRow &row)
{
    for (const QString &column : ProductRegistry::formColumns()) {
        // These columns do not go through the map: E28 is a tick, handled below, and currentRow
        // supplies NOME from the hidden label, so the stored name is not shown in any box.
        if (column == QLatin1String("E28") || column == QLatin1String("E29") || column == QLatin1String("NOME")) continue;
        setField(column, row.value(column));
    }
    const QString flag = row.value(QStringLiteral("E28"));
    // A value other than S or N leaves the tick as it was before the product was shown.
    if (flag == QLatin1String("S")) E28->setChecked(true);
    else if (flag == QLatin1String("N")) E28->setChecked(false);
}

// The two lists of plain lines are read from their grids, but the components come from
// m_composition, since Grid3 only shows formatted text and would lose the exact quantities and
// amounts.
ProductSideLines ESTOQUE::sideLinesShown() const
{
    ProductSideLines lines;
    lines.details = GridRows::column(Grid5, 0);
    lines.deliveryDetails = GridRows::column(Grid2, 0);
    lines.composition = m_composition;
    return lines;
}

// Empties each list before filling it, so nothing of the product shown before stays behind. An
// empty set of lines therefore clears all three grids.
void ESTOQUE::showSideLines(const ProductSideLines &lines)
{
    Grid2->setRowCount(0);
    for (const QString &line : lines.deliveryDetails) GridRows::append(Grid2, {line});
    StripeGrid(Grid2);
    Grid5->setRowCount(0);
    for (const QString &line : lines.details) GridRows::append(Grid5, {line});
    StripeGrid(Grid5);
    clearComposition();
    for (const CompositionLine &l : lines.composition) appendComposition(l);
    StripeGrid(Grid3);
}

// Grid3, m_composition and the total must be emptied together: a list that outlived its grid would
// still be saved and would throw off the row numbers used for removal.
void ESTOQUE::clearComposition()
{
    Grid3->setRowCount(0);
    m_composition.clear();
    TG->setText(Money().format());
}

void ESTOQUE::appendComposition(const CompositionLine &line)
{
    // The grid row and the list entry are added in the same call, so row n of Grid3 is entry n of
    // m_composition. removeCompositionLine depends on that match, so no other code should add rows
    // to Grid3.
    GridRows::append(Grid3, {line.supplier, line.code, line.description, Values::numberText(line.quantity), line.unit,
                             line.value.format(), line.total.format()});
    m_composition.append(line);
    showCompositionTotal();
}

// Adds the amounts in the list again instead of adjusting the old total, so it is right after both
// an addition and a removal. Lines of 10,00 and 2,50 give 12,50; with no lines the total is zero.
void ESTOQUE::showCompositionTotal()
{
    Money total;
    for (const CompositionLine &l : m_composition) total += l.total;
    TG->setText(total.format());
}

// Shows everything stored under the code in E1. Side lines and quotes are looked up by the code
// alone, so they are replaced even when no product row is found, while in that case the product's
// own boxes and m_context stay as they are. This lets a new code be typed without wiping the form.
void ESTOQUE::BUSCA()
{
    Db &db = Db::main();
    const QString code = E1->currentText();
    for (int n = 1; n <= 4; ++n) photoImage(n)->clear();
    showSideLines(ProductRegistry::sideLines(db, code));
    Grid1->setRowCount(0);
    P1->setText(code);
    P2->setText(E5->currentText());
    if (const std::optional<ProductRow> row = Products::byCode(db, code)) {
        showRow(*row);
        // Takes the loaded costs as the basis, so that entering the price box keeps the stored
        // price. It must follow showRow, which fills those boxes.
        settlePrice();
        P1->setText(row->code());
        P2->setText(row->description());
        m_context.loadedCode = row->code();
        // Read from the box after showRow has filled it. This is the stock the next save is told
        // the screen started from, so it must not be taken again after the user has typed in E30.
        m_context.loadedStock = E30->value();
    }
    showQuotes(code);
    // The pictures come last because showPhoto reads the file names from the boxes that showRow
    // has just filled.
    for (int n = 1; n <= 4; ++n) showPhoto(n);
}

// The caller empties Grid1 first; this only adds rows. The rows are striped once at the end and
// not after each one.
void ESTOQUE::showQuotes(const QString &code)
{
    // Stored quotes show their value "###,###.00"; one just added "###,##0.00".
    for (const SupplierQuote &q : ProductRegistry::quotes(Db::main(), code)) appendQuote(q, FormatGridMoney(q.value.toText()));
    StripeGrid(Grid1);
}

void ESTOQUE::appendQuote(const SupplierQuote &q, const QString &valueShown)
{
    // The key goes into the last column, where deleteQuoteClicked finds it. A quote gets its key
    // when it is stored, so a new one must be saved before it is shown here.
    GridRows::append(Grid1, {Values::dateText(q.date), q.supplier, q.phone, q.contact, valueShown, q.deliveryTime, q.terms,
                             q.key});
}

// Takes the form back to a new product, both for "Novo" and after a deletion. Only the screen
// changes: photo names and side lines leave the boxes, while the stored product and the picture
// files are not touched.
void ESTOQUE::limpa()
{
    SS5->clear();
    A23->setEditText(QString());
    for (int n = 1; n <= 4; ++n) removePhoto(n);
    for (QLineEdit *box : {T1, T2, S4, S6, P1, P2, P6, P7, P9, P10}) box->clear();
    S1->setEditText(QString());
    S2->setEditText(QString());
    P5->setEditText(QString());
    for (MoneyEdit *box : {P8, G1, G2}) box->setValue(Money());
    ST->setEditText(QStringLiteral("ATIVO"));
    for (QTableWidget *grid : {Grid1, Grid5, Grid2}) grid->setRowCount(0);
    // The component list needs its own call because m_composition has to be emptied along with the
    // grid; the other three grids have no list behind them.
    clearComposition();

    fillDescriptionLists();
    // This empties the item list of the code box as well as its text; proposeCode writes the new
    // code further down.
    E1->clear();
    for (QLineEdit *box : {E2, E3, E24}) box->clear();
    for (QComboBox *box : {E1, E5, E6, E7, E23, E26}) box->setEditText(QString());
    E27->clear();
    E4->setText(today());
    for (MoneyEdit *box : {E8, E9, E10, E11, E12, E13, E14, E15, E16, E17, E18, E19, E20, E21, E22, E25, E30})
        box->setValue(Money());
    E28->setChecked(false);
    S1->setEditText(QStringLiteral("SIM"));
    A23->setEditText(QStringLiteral("NÃO"));
    // Comes after the cost boxes are zeroed, so the basis is that of an empty product and not that
    // of the one just cleared.
    settlePrice();

    // Has to follow the clearing of E1, or the proposed code would be wiped. It also resets
    // m_context, which cuts the tie with the product shown before.
    proposeCode();
    E1->setFocus();
}

// ------------------------------------------------------------------ finding

void ESTOQUE::findByCode()
{
    // Runs on leaving E1, from its button, from the previous and next buttons, and after a choice
    // in the search tab. When the product is found, E1 takes the code as stored, so the rest of
    // the load uses that spelling. A blank code does nothing.
    const QString code = E1->currentText();
    if (isBlank(code)) return;
    if (const std::optional<ProductRow> row = Products::byCode(Db::main(), code)) E1->setEditText(row->code());
    BUSCA();
}

// A description that finds nothing is left as typed and nothing else is loaded, which is how a new
// product gets its name. When it does match, the code of that product goes into E1 first, since
// BUSCA loads by code.
void ESTOQUE::findByDescription()
{
    const QString description = withoutQuotes(E5->currentText());
    E5->setEditText(description);
    P2->setText(description);
    if (isBlank(description)) return;
    const std::optional<ProductRow> row = Products::byDescription(Db::main(), description);
    if (!row) return;
    E1->setEditText(row->code());
    BUSCA();
}

void ESTOQUE::findByColumn(const QString &column, QLineEdit *box)
{
    if (isBlank(box->text())) return;
    // Without a match E1 keeps its code, and BUSCA then shows the product of that code again,
    // putting the stored values back into the boxes.
    if (const std::optional<ProductRow> row = Products::firstWhere(Db::main(), column, box->text()))
        E1->setEditText(row->code());
    BUSCA();
}

// With no code, as when the registry has no products, E1 is left alone and the caller's BUSCA
// works with the code already there.
void ESTOQUE::loadCode(const std::optional<QString> &code)
{
    if (code) E1->setEditText(*code);
}

void ESTOQUE::goFirst()
{
    loadCode(ProductRegistry::firstCode(Db::main()));
    BUSCA();
}

void ESTOQUE::goLast()
{
    loadCode(ProductRegistry::lastCode(Db::main()));
    BUSCA();
}

// Steps from the code in E1, even one that was only typed. With no code before it the form stays
// as it is, so pressing the button at the first product does not reload it and typed changes are
// not lost.
void ESTOQUE::goPrevious()
{
    if (isBlank(E1->currentText())) return;
    const std::optional<QString> code = ProductRegistry::previousCode(Db::main(), E1->currentText());
    if (!code) return;
    E1->setEditText(*code);
    findByCode();
}

void ESTOQUE::goNext()
{
    if (isBlank(E1->currentText())) return;
    const std::optional<QString> code = ProductRegistry::nextCode(Db::main(), E1->currentText());
    if (!code) return;
    E1->setEditText(*code);
    findByCode();
}

// ------------------------------------------------------------------ saving

void ESTOQUE::saveClicked()
{
    // The defaults are written into the boxes before the required fields are checked, so they stay
    // visible even when the save is then refused. An invalid date is replaced only after both
    // checks have passed.
    if (isBlank(T2->text())) T2->setText(QStringLiteral("99999999"));
    if (isBlank(E23->currentText())) E23->setEditText(Products::Real);
    if (isBlank(E1->currentText())) {
        Dialogs::show(QStringLiteral("O campo [Código do Produto], não pode ficar em branco."));
        E1->setFocus();
        return;
    }
    if (isBlank(E5->currentText())) {
        Dialogs::show(QStringLiteral("O campo [Descrição do Produto], não pode ficar em branco."));
        E5->setFocus();
        return;
    }
    if (!Values::parseDate(E4->text())) E4->setText(today());
    Db &db = Db::main();
    try {
        // Product, side lines and context go to the registry in one call. The code it gives back
        // is the one shown from here on and may differ from the one on screen, so E1 and P1 are
        // set from the result and the product is read again under that code.
        const ProductRegistry::SaveResult saved = ProductRegistry::save(db, currentRow(), sideLinesShown(), m_context);
        E1->setEditText(saved.code);
        P1->setText(saved.code);
        // The stock on screen is the stored one from now on.
        if (const std::optional<ProductRow> row = Products::byCode(db, saved.code)) {
            // The box is refreshed before loadedStock is taken from it. In the other order the
            // next save would be given the stock as it was before this one.
            setField(QStringLiteral("E30"), row->value(QStringLiteral("E30")));
            m_context.loadedStock = E30->value();
        }
        // From here on the product counts as loaded and no longer as a proposal, so a second press
        // of "Grava" goes out under the saved code.
        m_context.loadedCode = saved.code;
        m_context.proposedCode.clear();
    } catch (const ValueError &e) {
        // A refused value carries a message the user can act on and is shown as it is; a database
        // failure gets the general notice. Both return before the success message and leave the
        // typed values on screen.
        Dialogs::warn(e.message());
        return;
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    Dialogs::show(done);
}

void ESTOQUE::deleteClicked()
{
    // The description is tested and not the code, because an empty form already holds a proposed
    // code in E1. The deletion itself goes by the code.
    if (isBlank(E5->currentText())) {
        Dialogs::show(QStringLiteral("Realize a consulta, para depois apagar."));
        E5->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este produto?"))) return;
    try {
        ProductRegistry::remove(Db::main(), E1->currentText());
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    Dialogs::show(done);
    // The form is cleared only after the deletion has succeeded; on failure the product stays on
    // screen.
    limpa();
}

void ESTOQUE::reportsClicked()
{
    // The report dialog gets the current category, brand and subcategory, and a function that
    // moves the focus to a box by its column name. The names are the keys of m_fields, so the code
    // box answers to CODIGO; a name that is not a key does nothing.
    const ProductRegistryBoxes boxes{S2->currentText(), E7->currentText(), E26->currentText(), [this](const QString &box) {
                                         if (QWidget *field = m_fields.value(box.toUpper())) field->setFocus();
                                     }};
    IMPEESTO reports(boxes, this);
    Modal::exec(reports);
}

void ESTOQUE::readjustClicked() { showScreen(QStringLiteral("reajuste")); }

void ESTOQUE::cupomfiscal()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // written stays empty when the database fails, which is how the failure is noticed after the
    // wait cursor has been removed. The cursor is restored before any message appears, so no
    // dialog opens under it.
    std::optional<EcfProductFile::Written> written;
    try {
        written = EcfProductFile::write(Db::main());
    } catch (const DbError &) {
    }
    QApplication::restoreOverrideCursor();
    if (!written) {
        Dialogs::show(notDone);
        return;
    }
    Dialogs::show(QStringLiteral("Produtos exportados para a sub pasta ECF. - Total : %1").arg(written->exported));
    if (written->refused > 0)
        Dialogs::show(QStringLiteral("Produtos recusados - Total : %1").arg(written->refused));
    Shell::openFolder(written->folder);
}

// ------------------------------------------------------------------ prices

// A sum beyond what a box holds is told ("Valor muito grande.") and leaves the box as it was.

void ESTOQUE::computeFinalCost()
{
    // attempt reports a failed calculation, and since setValue runs only after the sum has been
    // worked out, E19 keeps its old amount in that case.
    attempt([this] { E19->setValue(ProductPricing::finalCost(E8->value(), E14->value())); });
}

// Turns the margin on the final cost into an amount in E21. A blank margin counts as zero. When
// the pricing gives no result, the profit already shown stays.
void ESTOQUE::computeProfit()
{
    if (E20->isBlank()) E20->setValue(Money());
    attempt([this] {
        if (const auto profit = ProductPricing::profitFromMargin(E19->value(), E20->number())) E21->setValue(*profit);
    });
}

void ESTOQUE::computePrice()
{
    // A click into the price keeps it: the computed price is offered only when a
    // cost, the charges, the margin or the profit changed since the product was
    // loaded or its price typed.
    if (priceBasis() == m_priceBasis) return;
    attempt([this] {
        const Money price = ProductPricing::priceFromProfit(E19->value(), E21->value());
        // Costs and profit never passed through give no price: the one shown stays.
        if (!price.isZero()) E22->setValue(price);
    });
}

// The figures that decide whether the price is out of date. The price itself is not among them, so
// typing a price alone does not cause it to be computed again. Both sides of the comparison come
// from this method, so a figure added here counts in both.
std::array<Money, 5> ESTOQUE::priceBasis() const
{
    return {E8->value(), E14->value(), E19->value(), E20->value(), E21->value()};
}

// Must be called whenever the price on screen is to be kept: after a load, after clearing the form
// and after the user has typed a price.
void ESTOQUE::settlePrice() { m_priceBasis = priceBasis(); }

void ESTOQUE::computeMarginFromPrice()
{
    if (E22->isBlank()) E22->setValue(Money());
    attempt([this] {
        // Works back from a typed price to the profit and the margin. Both boxes change together
        // or, when there is no result, not at all, so they do not end up belonging to different
        // prices.
        if (const auto back = ProductPricing::marginFromPrice(E8->value(), E20->number(), E22->value())) {
            E21->setValue(back->profit);
            E20->setNumber(back->margin);
        }
    });
}

// Shared by both markup rates; the caller names the pair of boxes. A blank rate becomes zero
// before it is used, and when the pricing gives no result the price box keeps its amount.
void ESTOQUE::computeMarkup(MoneyEdit *rate, MoneyEdit *price)
{
    if (rate->isBlank()) rate->setValue(Money());
    attempt([&] {
        if (const auto value = ProductPricing::markupPrice(E19->value(), rate->number())) price->setValue(*value);
    });
}

// Turns the highest discount allowed, a percentage in E11, into an amount based on the initial
// cost in E8. The amount goes to the hidden E12 and is saved with the product. It runs on leaving
// E11, so a later change of E8 alone does not refresh it.
void ESTOQUE::computeDiscountAmount()
{
    if (E11->isBlank()) E11->setValue(Money());
    attempt([this] { E12->setValue(ProductPricing::discountAmount(E8->value(), E11->number())); });
}

void ESTOQUE::currencyEntered()
{
    if (isBlank(E23->currentText())) E23->setEditText(Products::Real);
}

// The comparison is exact, so free text or other spelling falls back to Products::Real. Only the
// two currencies offered by the box can remain in it.
void ESTOQUE::currencyLeft()
{
    const QString currency = E23->currentText();
    if (currency != Products::Real && currency != Products::Dollar) E23->setEditText(Products::Real);
}

void ESTOQUE::categoryLeft()
{
    if (isBlank(S2->currentText())) return;
    // The subcategories follow the category just left. setComboItems keeps the text of E26, so a
    // subcategory chosen before stays in the box even if the new list does not have it.
    setComboItems(E26, ProductRegistry::siteSubCategories(Db::main(), S2->currentText()));
}

// ------------------------------------------------------------------ search tab

void ESTOQUE::runSearch(int filter)
{
    // The filter arrives as a plain number and is turned back into the enum here; the buttons pass
    // int(filter), so the two conversions have to stay a pair.
    const auto which = ProductSearch::Filter(filter);
    if (which == ProductSearch::Filter::Category && isBlank(Combo2->currentText())) return;
    // Old totals and rows go before the query runs, so an empty result cannot be mistaken for the
    // one before it.
    for (QLabel *total : {tn1, tn2, tn3}) total->setText(zeroTotal);
    Grid13->setRowCount(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProductSearch::Result result = ProductSearch::run(Db::main(), which, Combo2->currentText());
    // Painting is held back while the rows are added, so a long list is drawn once and not row by
    // row. It must be switched on again afterwards, or the grid would stay frozen on screen.
    Grid13->setUpdatesEnabled(false);
    // Cost and price show "###,###.00".
    for (const ProductSearch::Line &l : result.lines)
        GridRows::append(Grid13, {l.stock ? Values::numberText(*l.stock) : QString(), l.code, l.description,
                                  FormatGridMoney(l.cost.toText()), FormatGridMoney(l.price.toText()), l.group, l.status});
    Grid13->setUpdatesEnabled(true);
    // The totals stay "0" when nothing is listed; each listed product writes them laid out.
    if (!result.lines.isEmpty()) {
        // The totals come from the search result and not from the cells, so the layout of the grid
        // does not affect them. A product without a stock figure shows an empty cell instead of a
        // zero.
        tn1->setText(Values::numberText(result.stock));
        tn2->setText(result.costValue.format());
        tn3->setText(result.saleValue.format());
    }
    StripeGrid(Grid13);
    QApplication::restoreOverrideCursor();
}

void ESTOQUE::searchRowChosen()
{
    const int row = Grid13->currentRow();
    if (row < 0) return;
    // Only the code is taken from the row; the product itself is read again from the database, so
    // the form shows current values even if the list is old. The first tab is brought forward
    // before the load.
    E1->setEditText(GridRows::cell(Grid13, row, 1));
    SSTab1->setCurrentIndex(0);
    findByCode();
}

// ------------------------------------------------------------------ photos

QLineEdit *ESTOQUE::photoName(int n) const { return QList<QLineEdit *>{F1, f2, f3, f4}.value(n - 1); }

// n counts from 1 to 4. Another number gives a null pointer, and the callers use the result
// without testing it, so they must keep to that range.
QLabel *ESTOQUE::photoImage(int n) const { return QList<QLabel *>{IMG1, IMG2, IMG3, IMG4}.value(n - 1); }

// The picture is cleared first, so a missing file or one Qt cannot read leaves an empty frame and
// not the photo of another product.
void ESTOQUE::showPhoto(int n)
{
    QLabel *image = photoImage(n);
    image->clear();
    const QString name = photoName(n)->text();
    if (!ProductPhotos::exists(name)) return;
    const QPixmap picture(ProductPhotos::pathOf(name));
    // The picture is fitted into the 200 by 150 frame without distortion: one of 800 by 800 is
    // shown at 150 by 150.
    if (!picture.isNull()) image->setPixmap(picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ESTOQUE::choosePhoto(int n)
{
    // The code is needed before a photo can be chosen, because the stored picture is filed under
    // the product code and the photo number.
    if (E1->currentText().trimmed().isEmpty()) {
        Dialogs::warn(ProductPhotos::codeMissing);
        E1->setFocus();
        return;
    }
    photoName(n)->clear();
    ProductPhotos::folder();
    Dialogs::OpenFileRequest request;
    request.filter = QStringLiteral("Imagens (*.jpg;*.jpeg;*.bmp;*.gif;*.png)|*.jpg;*.jpeg;*.bmp;*.gif;*.png|"
                                    "Todos Arqs. (*.*)|*.*");
    request.initialFolder = ProgramFolder::path();
    const QString chosen = Dialogs::service().openFile(request);
    if (chosen.isEmpty()) return;
    const ProductPhotos::Chosen stored = ProductPhotos::store(chosen, E1->currentText(), n);
    // Only the Stored outcome fills the name box, which was emptied before the file was asked for.
    // The name reaches the product row when the product is next saved, not here.
    switch (stored.outcome) {
    case ProductPhotos::Chosen::Outcome::TooLarge:
        Dialogs::warn(QStringLiteral("Atenção a foto não pode ser maior que 1 mb, verifique."));
        return;
    case ProductPhotos::Chosen::Outcome::NoCode:
        Dialogs::warn(ProductPhotos::codeMissing);
        return;
    case ProductPhotos::Chosen::Outcome::Failed:
        Dialogs::show(notDone);
        return;
    case ProductPhotos::Chosen::Outcome::Stored:
        photoName(n)->setText(stored.name);
        showPhoto(n);
        return;
    }
}

// Empties the name and the picture on screen only. No file is deleted, and the product row loses
// the name at the next save.
void ESTOQUE::removePhoto(int n)
{
    photoName(n)->clear();
    photoImage(n)->clear();
}

void ESTOQUE::sendPhoto(int n)
{
    // What is sent is the name in the box, so a photo has to have been chosen or loaded with the
    // product first.
    const QString name = photoName(n)->text();
    if (isBlank(name)) {
        Dialogs::show(QStringLiteral("Primeiro busque a imagem."));
        return;
    }
    if (WebShopHooks::sendPhoto()) WebShopHooks::sendPhoto()(name);
}

void ESTOQUE::uploadPhotos()
{
    if (WebShopHooks::uploadPhotos())
        WebShopHooks::uploadPhotos()({F1->text(), f2->text(), f3->text(), f4->text()}, XCOMBO1->text());
}

// ------------------------------------------------------------------ side lines

void ESTOQUE::addDetailLine(QComboBox *source, QTableWidget *grid)
{
    // Blank text adds no line, but the box is still emptied and focused, so the user can go on
    // typing the next line straight away.
    if (!isBlank(source->currentText())) GridRows::append(grid, {source->currentText()});
    source->setEditText(QString());
    source->setFocus();
    StripeGrid(grid);
}

void ESTOQUE::addDeliveryLine()
{
    if (!isBlank(DD2->text())) GridRows::append(Grid2, {DD2->text()});
    DD2->clear();
    DD2->setFocus();
    StripeGrid(Grid2);
}

void ESTOQUE::clearDetailsClicked() { Grid5->setRowCount(0); }

void ESTOQUE::addCompositionLine()
{
    // A blank quantity means one. The unit is what decides whether a line is added: without it
    // nothing is appended, yet the boxes are still reset below.
    if (C1->isBlank()) C1->setNumber(1);
    if (!isBlank(C2->currentText())) {
        // The line is worked out before it is appended, so a failed calculation adds nothing to
        // the grid, the list or the total.
        attempt([&] {
            appendComposition(ProductRegistry::compositionLine(XF->currentText(), C3->currentText(), C4->currentText(),
                                                               C1->number(), C2->currentText(), VC->value()));
        });
        StripeGrid(Grid3);
    }
    VC->setValue(Money());
    C1->setValue(Money());
    for (QComboBox *box : {XF, C2, C3, C4}) box->setEditText(QString());
    XF->setFocus();
}

void ESTOQUE::removeCompositionLine()
{
    // removeCurrent gives the number of the row it removed, and the same number is then dropped
    // from m_composition. Removing row 1 of three leaves entries 0 and 2, which become rows 0 and
    // 1. The range test covers the case where no row was removed.
    const int row = GridRows::removeCurrent(Grid3);
    if (row < 0 || row >= m_composition.size()) return;
    m_composition.removeAt(row);
    showCompositionTotal();
}

// Copies description, unit and initial cost (E8) of the component into the entry boxes. An unknown
// code leaves them as they are, so a component that is not registered can be typed in full.
void ESTOQUE::componentCodeLeft()
{
    const std::optional<ProductRow> component = Products::byCode(Db::main(), C3->currentText());
    if (!component) return;
    C4->setEditText(component->description());
    C2->setEditText(component->unit());
    VC->setValue(component->amount(QStringLiteral("E8")));
}

// The mirror of componentCodeLeft: here the description leads and the code is filled in. Both
// write through setEditText, so neither sets off the leave action of the other box.
void ESTOQUE::componentDescriptionLeft()
{
    const std::optional<ProductRow> component = Products::byDescription(Db::main(), C4->currentText());
    if (!component) return;
    C3->setEditText(component->code());
    C2->setEditText(component->unit());
    VC->setValue(component->amount(QStringLiteral("E8")));
}

void ESTOQUE::supplierLeft()
{
    if (isBlank(P5->currentText())) return;
    // A supplier with no stored phone leaves the typed number in place instead of blanking it.
    if (const auto phone = ProductRegistry::supplierPhone(Db::main(), P5->currentText())) P6->setText(*phone);
}

void ESTOQUE::addQuoteClicked()
{
    if (isBlank(P5->currentText())) {
        P5->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma lançamento?"))) return;
    // The key starts out empty because it is handed out when the quote is stored. The product
    // comes from P1 and P2, so it is the one loaded or last saved, and the date is today's.
    SupplierQuote quote{{}, Clock::today(), P1->text(), P2->text(), P5->currentText(), P6->text(), P7->text(),
                        P8->value(), P9->text(), P10->text()};
    try {
        // A quote is stored at once and does not wait for "Grava". It is added to the grid only
        // after that, so a failure leaves the entry boxes filled for another try and no row
        // without a key.
        quote.key = ProductRegistry::addQuote(Db::main(), quote);
    } catch (const ValueError &e) {
        Dialogs::warn(e.message());
        P8->setFocus();
        return;
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    nn->setText(quote.key);
    appendQuote(quote, quote.value.format());
    StripeGrid(Grid1);
    for (QLineEdit *box : {P6, P7, P9, P10}) box->clear();
    P5->setEditText(QString());
    P8->setValue(Money());
    P5->setFocus();
}

void ESTOQUE::deleteQuoteClicked()
{
    // With a single quote in the list that row is used even if none has been made current. With
    // more rows the current one counts, and none current means nothing is deleted.
    const int row = Grid1->rowCount() == 1 ? 0 : Grid1->currentRow();
    if (row < 0 || Grid1->rowCount() == 0) return;
    try {
        // The stored quote goes first and its row after it, so when the database refuses, the grid
        // still shows what is stored.
        ProductRegistry::deleteQuote(Db::main(), GridRows::cell(Grid1, row, 7));
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    GridRows::removeCurrent(Grid1);
}

// Stores the chosen code mode, which load() reads into the box when the form is next created. Only
// a failure is reported; success is silent.
void ESTOQUE::saveCodeModeClicked()
{
    try {
        ProductRegistry::saveCodeMode(Db::main(), trMode->currentText());
    } catch (const DbError &) {
        Dialogs::show(notDone);
    }
}
