/*
 * Builds the order form and carries one document from entry to storage. The page builders create
 * the boxes, connectHandlers ties them to their actions, and the constructor reads the company
 * settings and lists before limpa shows a new document. A stored order, quote, consignment or web
 * sale first clears the form, then fills the boxes and Grid1 and records what it came from in
 * m_source. Saving runs the other way: draft gathers the screen into an OrderDraft, OrderSave
 * checks and writes it, and the number it returns goes into NP and m_held. Database columns and
 * controls are matched by object name, so the names given to the boxes are part of the storage
 * contract. Values set by code do not run the handlers for leaving a box, so methods that need
 * such a handler call it themselves.
 */
#include "orders/Pedido.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Grids.h"
#include "core/ListEditor.h"
#include "core/ProposedNumber.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "counter/CounterParts.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "data/ServiceOrders.h"
#include "data/Values.h"
#include "orders/DocumentScreens.h"
#include "orders/DuplicataHandOff.h"
#include "orders/OrderPreSale.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "products/CDFOR.h"
#include "products/ENTRADA.h"
#include "products/ProductRegistry.h"
#include "quotes/Bundles.h"
#include "quotes/DocumentTotals.h"
#include "quotes/FormHooks.h"
#include "quotes/LineGrid.h"
#include "quotes/TotalsBoxes.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One permission covers both taking an order back and deleting it.
const QString reversePermission = QStringLiteral("Pedido apaga e estorno");
// Checked when the search is opened, not when the form is built, so the button looks the same to a
// user without it.
const QString searchPermission = QStringLiteral("Pedido de venda - pesquisa todos");
// Shown both when the number has no header before a reversal or deletion and when the write itself
// finds the order gone.
const QString notFound = QStringLiteral("Pedido não localizado.");

// "Pesquisa" opens the order search BusPedi; this is the one place that turns the
// button on or off.
constexpr bool orderSearchAvailable = true;

QString today() { return Values::dateText(Clock::today()); }

using Grids::appendRow;
using Grids::cell;

// Places a caption and its box in the grid layout, at a column pair.
void place(QGridLayout *layout, int row, int column, const QString &caption, QWidget *box, int span = 1)
{
    // A logical column takes two grid columns, the caption at 2n and the box at 2n+1, and the span
    // widens the box alone. Column 1 with span 3 puts the caption in grid column 2 and the box in
    // 3 to 5, which uses up the place of logical column 2 in that row.
    if (!caption.isEmpty()) layout->addWidget(new QLabel(caption), row, column * 2);
    layout->addWidget(box, row, column * 2 + 1, 1, span);
}

// A box with its buttons beside it, as one cell of the layout.
QWidget *besideButtons(QWidget *parent, QWidget *box, const QList<QPushButton *> &buttons)
{
    // The wrapper lets a box and its buttons count as a single widget for place; the layout moves
    // them all under it, so they live as long as the page.
    auto *cell = new QWidget(parent);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the spare width to the box, while the buttons keep their own.
    row->addWidget(box, 1);
    for (QPushButton *button : buttons) {
        // In a dialog a push button is an automatic default unless told otherwise, and Enter in a
        // text box would then press it.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    return cell;
}

// A button of a mark or two ("...", "<<") takes the width of its mark, not of a word,
// leaving the room to the boxes beside it.
void narrow(QPushButton *button)
{
    // The width is measured from the text the button has now, plus 16 pixels for the frame, so the
    // caption must be set before the call.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

// The form relies on these boxes being editable: connectHandlers uses their line edit and the
// clearing code uses setEditText, which has no effect on a fixed list.
QComboBox *listBox(QWidget *parent, const char *name)
{
    return CounterParts::searchBox(parent, QLatin1String(name), {});
}

MoneyEdit *moneyBox(QWidget *parent, const char *name)
{
    return control<MoneyEdit>(parent, QLatin1String(name));
}

// A money box that only shows a total: Tab passes it by, as it does a label.
MoneyEdit *totalBox(QWidget *parent, const char *name)
{
    MoneyEdit *box = moneyBox(parent, name);
    box->setReadOnly(true);
    // Read-only alone would still let the box take the focus by Tab or click; code can go on
    // setting the value.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Accepts digits and also an empty text, with no limit on length. The validator restrains typing,
// not setText, so text filled in by code is shown as it comes.
QLineEdit *digitsBox(QWidget *parent, const char *name)
{
    auto *box = control<QLineEdit>(parent, QLatin1String(name));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}

QTableWidget *resultGrid(QWidget *parent, const char *name, const QStringList &headings, const QList<int> &twips)
{
    // The grid starts without rows, and its column count comes from the headings. Widths use
    // whole-number division, so 1100 twips become 73 pixels.
    auto *grid = control<QTableWidget>(parent, QLatin1String(name), 0, int(headings.size()));
    grid->setHorizontalHeaderLabels(headings);
    // Widths in pixels of the twips the layout was drawn in (15 twips a pixel).
    for (int c = 0; c < twips.size(); ++c) grid->setColumnWidth(c, twips[c] / 15);
    return grid;
}

} // namespace

// The order of the steps matters: the pages must exist before the handlers are connected, the
// lists must be filled before a position is selected, and the numbering mode must be set before
// limpa, which reads it to decide whether to propose a number.
Pedido::Pedido(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Pedido"));
    setWindowTitle(QStringLiteral("Pedido / Ordem de Compra"));
    auto *layout = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    Command21 = control<QPushButton>(this, QStringLiteral("Command21"), QStringLiteral("Grava"));
    Command20 = control<QPushButton>(this, QStringLiteral("Command20"), QStringLiteral("Novo"));
    Command27 = control<QPushButton>(this, QStringLiteral("Command27"), QStringLiteral("Estorno"));
    Command19 = control<QPushButton>(this, QStringLiteral("Command19"), QStringLiteral("Apaga"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command18 = control<QPushButton>(this, QStringLiteral("Command18"), QStringLiteral("Impressão"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("Volta"));
    for (QPushButton *b : {Command21, Command20, Command27, Command19, Command23, Command18, Command17}) {
        // Without this, Enter in a box could press one of these buttons, and the first of them
        // saves.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    Command23->setEnabled(orderSearchAvailable);
    buttons->addStretch();
    layout->addLayout(buttons);

    const QString numberTip = QStringLiteral("Digite aqui o número do pedido que deseja consultar e tecle ENTER.");
    auto *top = new QGridLayout;
    NP = digitsBox(this, "NP");
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral(">"));
    nro = digitsBox(this, "nro");
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("<<"));
    Text1 = digitsBox(this, "Text1");
    Command12 = control<QPushButton>(this, QStringLiteral("Command12"), QStringLiteral("<<"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    Command13 = control<QPushButton>(this, QStringLiteral("Command13"), QStringLiteral("<<"));
    for (QLineEdit *box : {NP, nro, Text1, Text2}) box->setToolTip(numberTip);
    DR = control<QLabel>(this, QStringLiteral("DR"));
    int column = 0;
    // Each search takes three grid columns for caption, box and button, so the four fill columns 0
    // to 11 and the dollar caption and rate land in 12 and 13.
    for (const auto &[caption, box, button] :
         {std::tuple<QString, QLineEdit *, QPushButton *>{QStringLiteral("NÚMERO DO DOCUMENTO:"), NP, Command5},
          {QStringLiteral("BUSCA/ORÇAM."), nro, Command11},
          {QStringLiteral("BUSCA/ORÇAM.2"), Text1, Command12},
          {QStringLiteral("BUSCA/CONSIG."), Text2, Command13}}) {
        top->addWidget(new QLabel(caption), 0, column);
        top->addWidget(box, 0, column + 1);
        top->addWidget(button, 0, column + 2);
        button->setAutoDefault(false);
        narrow(button);
        column += 3;
    }
    top->addWidget(new QLabel(QStringLiteral("DÓLAR:")), 0, column);
    top->addWidget(DR, 0, column + 1);
    layout->addLayout(top);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    SSTab1->addTab(buildCustomerTab(), QStringLiteral("F1- Cliente"));
    SSTab1->addTab(buildProductsTab(), QStringLiteral("F2 - Produtos"));
    SSTab1->addTab(buildAdditionalTab(), QStringLiteral("F3 - Dados Adicionais"));
    SSTab1->addTab(buildReceiptsTab(), QStringLiteral("F4 - Recebimento"));
    layout->addWidget(SSTab1);

    R1 = control<QLineEdit>(this, QStringLiteral("R1"), QStringLiteral("01/01/1800"));
    R2 = control<QLineEdit>(this, QStringLiteral("R2"), QStringLiteral("01/01/2800"));
    vdes = moneyBox(this, "vdes");
    // The cast gives the braced list a single element type; with MoneyEdit and QLineEdit pointers
    // mixed, the loop would not compile.
    for (QLineEdit *hidden : {R1, R2, static_cast<QLineEdit *>(vdes)}) hidden->hide();

    EntryBehaviour::apply(this);
    // The quantity, the unit price (multiplied before the line total is rounded)
    // and the percentages keep the decimals they are given.
    for (MoneyEdit *figure : {P1, P6, DES, vdes, C1, IPI, A41, A43, A46}) figure->keepDecimals();
    for (QWidget *name : {A1, A2}) WideForNames(name);
    connectHandlers();

    Db &db = Db::main();
    // The company settings are copied when the form is built, and the save, reversal and deletion
    // use this copy of the stock setting without reading the record again.
    const CompanyRecord company = CompanyRecord::read(db);
    m_stockSetting = company.F8;
    m_noStockRefused = company.x2;
    // The maximum-discount setting: with it the price comes from the table and is
    // lowered only through the capped discount; without it the price is typed.
    if (company.x9 == QLatin1String("SIM")) P6->setEnabled(false);
    // The two tests are separate, so a setting that matches neither text leaves both the price and
    // the discount open to typing. The accented text needs a Unicode literal; a Latin-1 view of a
    // UTF-8 source would not match it.
    if (company.x9 == QStringLiteral("NÃO")) DES->setEnabled(false);
    fillLists();
    // Without a stored rate the label is left empty.
    if (const auto rate = DollarRate::stored(db)) DR->setText(Values::formatMoney(*rate));
    // The prices converted on this form use the rate as DR shows it.
    m_dollarRate = DollarRate::shown(db);
    // This must come before limpa, which proposes a document number when the mode shown here is
    // the local one.
    RD->setEditText(NumberingMode::read(db));
    // Selects the last position of the list that fillLists has just added; an empty list gives
    // index -1, which means no selection.
    A22->setCurrentIndex(A22->count() - 1);
    // A new form shows a sales order at price table 1, the discount in percent.
    Combo1->setCurrentText(OrderKind::SalesOrder);
    Combo3->setCurrentIndex(0);
    // This comes last because it draws on the numbering mode and the session user to fill the
    // number and the seller of the new document.
    limpa();
    resize(1100, 620);  // fits a 1366x768 screen
}

// The page is created without a parent because the tab widget takes ownership when the tab is
// added. Its grid has eight columns in use, which is why the history and the row of actions span
// eight.
QWidget *Pedido::buildCustomerTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // The object name is more than a label: fieldText, fieldValue and setFieldText find a box by
    // the column name they are given. Renaming a box without its column would silently drop that
    // field from loading and saving.
    A7 = digitsBox(page, "A7");
    A1 = listBox(page, "A1");
    A2 = listBox(page, "A2");
    A8 = control<QLineEdit>(page, QStringLiteral("A8"));
    A4 = control<QLineEdit>(page, QStringLiteral("A4"));
    Command22 = control<QPushButton>(page, QStringLiteral("Command22"), QStringLiteral("..."));
    A6 = control<QLineEdit>(page, QStringLiteral("A6"));
    A23 = control<QLineEdit>(page, QStringLiteral("A23"));
    Command24 = control<QPushButton>(page, QStringLiteral("Command24"), QStringLiteral("..."));
    A24 = control<QLineEdit>(page, QStringLiteral("A24"));
    Command25 = control<QPushButton>(page, QStringLiteral("Command25"), QStringLiteral("..."));
    A25 = control<QLineEdit>(page, QStringLiteral("A25"));
    A9 = control<QLineEdit>(page, QStringLiteral("A9"));
    A11 = control<QLineEdit>(page, QStringLiteral("A11"));
    A12 = control<QLineEdit>(page, QStringLiteral("A12"));
    A13 = listBox(page, "A13");
    A14 = control<QLineEdit>(page, QStringLiteral("A14"));
    Combo2 = listBox(page, "Combo2");
    A22 = listBox(page, "A22");
    Command9 = control<QPushButton>(page, QStringLiteral("Command9"), QStringLiteral("..."));
    SSCommand9 = control<QPushButton>(page, QStringLiteral("SSCommand9"), QStringLiteral("Al&tera"));
    A3 = control<QLineEdit>(page, QStringLiteral("A3"));
    for (QPushButton *search : {Command22, Command24, Command25}) {
        search->setToolTip(QStringLiteral("Busca registro pelo campo ao lado."));
        narrow(search);
    }
    narrow(Command9);

    place(grid, 0, 0, QStringLiteral("CÓD: (+)"), A7);
    place(grid, 0, 1, QStringLiteral("NOME / RAZÃO SOCIAL: (+)"), A1, 3);
    place(grid, 1, 0, QStringLiteral("APELIDO / NOME FANTASIA: (+)"), A2);
    place(grid, 1, 1, QStringLiteral("CONTATO:"), A8);
    place(grid, 1, 2, QStringLiteral("TELEFONE: (+)"), besideButtons(page, A4, {Command22}));
    place(grid, 2, 0, QStringLiteral("TELEFONE 2:"), A6);
    place(grid, 2, 1, QStringLiteral("CNPJ: (+)"), besideButtons(page, A23, {Command24}));
    place(grid, 2, 2, QStringLiteral("CPF: (+)"), besideButtons(page, A24, {Command25}));
    place(grid, 3, 0, QStringLiteral("INSC. ESTADUAL / RG:"), A25);
    place(grid, 3, 1, QStringLiteral("ENDEREÇO:"), A9, 3);
    place(grid, 4, 0, QStringLiteral("BAIRRO:"), A11);
    place(grid, 4, 1, QStringLiteral("CIDADE:"), A12);
    place(grid, 4, 2, QStringLiteral("UF:"), A13);
    place(grid, 5, 0, QStringLiteral("CEP:"), A14);
    place(grid, 5, 1, QStringLiteral("REPRESENTADA/FORNECEDOR:"), Combo2, 3);
    // The position box shares its cell with two buttons and spans grid columns 1 to 3, which
    // leaves column 4 free for the date caption.
    place(grid, 6, 0, QStringLiteral("POSIÇÃO:"), besideButtons(page, A22, {Command9, SSCommand9}), 3);
    place(grid, 6, 2, QStringLiteral("DATA:"), A3);

    auto *history = new QGroupBox(QStringLiteral("HISTÓRICO DO CLIENTE"), page);
    auto *historyLayout = new QVBoxLayout(history);
    // The order number must stay in column 1, because a double click on a row copies that cell
    // into NP.
    Grid2 = resultGrid(history, "Grid2",
                       {QStringLiteral("Data"), QStringLiteral("NºPed."), QStringLiteral("Qtda."),
                        QStringLiteral("Descrição do Produto"), QStringLiteral("Vl.Unit."), QStringLiteral("Forma Pgto."),
                        QStringLiteral("Vl.Total")},
                       {1100, 600, 800, 3900, 1200, 2300, 1200});
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Command1 = control<QPushButton>(history, QStringLiteral("Command1"), QStringLiteral("BUSCA HISTÓRICO DE VENDAS POR CLIENTE"));
    Command3 = control<QPushButton>(history, QStringLiteral("Command3"), QStringLiteral("IMPRIME HISTÓRICO"));
    historyLayout->addWidget(Grid2);
    auto *historyButtons = new QHBoxLayout;
    historyButtons->addWidget(Command1);
    historyButtons->addWidget(Command3);
    historyLayout->addLayout(historyButtons);
    grid->addWidget(history, 7, 0, 1, 8);

    Command2 = control<QPushButton>(page, QStringLiteral("Command2"), QStringLiteral("Inclui no Cadastro"));
    Command4 = control<QPushButton>(page, QStringLiteral("Command4"), QStringLiteral("Tela 2 >"));
    A32 = moneyBox(page, "A32");
    SL = totalBox(page, "SL");
    Combo3 = listBox(page, "Combo3");
    Combo3->addItems({QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")});
    Combo1 = listBox(page, "Combo1");
    // The entries are the OrderKind constants themselves, since purchaseOrder, the stock questions
    // and the save compare the text of this box with them exactly.
    Combo1->addItems({OrderKind::PurchaseOrder, OrderKind::SalesOrder, OrderKind::Proposal});
    VD = control<QLineEdit>(page, QStringLiteral("VD"));
    D12 = control<QLabel>(page, QStringLiteral("D12"));
    place(grid, 8, 0, QStringLiteral("CRÉDITO:"), A32);
    place(grid, 8, 1, QStringLiteral("SL.DEVEDOR:"), SL);
    place(grid, 8, 2, QStringLiteral("PÓS VENDA PARA:"), VD);
    place(grid, 9, 0, QStringLiteral("TABELA:"), Combo3);
    place(grid, 9, 1, QStringLiteral("TIPO:"), Combo1);
    place(grid, 9, 2, QStringLiteral("MARGEM:"), D12);
    auto *actions = new QHBoxLayout;
    actions->addWidget(Command2);
    actions->addStretch();
    actions->addWidget(Command4);
    grid->addLayout(actions, 10, 0, 1, 8);
    // The three search buttons are missing here because besideButtons has already dealt with them.
    for (QPushButton *b : {Command9, SSCommand9, Command1, Command3, Command2, Command4}) b->setAutoDefault(false);
    return page;
}

// Holds the entry boxes of one line above the grid of lines. The boxes are working space: draft
// reads the lines from Grid1, so a product typed but not yet added to the grid is not part of the
// document.
QWidget *Pedido::buildProductsTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    P1 = moneyBox(page, "P1");
    P2 = listBox(page, "P2");
    P3 = listBox(page, "P3");
    P4 = control<QLineEdit>(page, QStringLiteral("P4"));
    DES = moneyBox(page, "DES");
    P6 = moneyBox(page, "P6");
    Command7 = control<QPushButton>(page, QStringLiteral("Command7"), QStringLiteral(" Lança"));
    place(grid, 0, 0, QStringLiteral("QUANTIDADE:"), P1);
    place(grid, 0, 1, QStringLiteral("CÓDIGO:"), P2);
    place(grid, 0, 2, QStringLiteral("UNID.:"), P4);
    place(grid, 1, 0, QStringLiteral("DESCRIÇÃO DO PRODUTO:"), P3, 3);
    place(grid, 1, 2, QStringLiteral("DESC.: %"), DES);
    place(grid, 2, 0, QStringLiteral("VLR. VENDA:"), P6);
    grid->addWidget(Command7, 2, 3);

    // LineGrid both writes and reads these rows, so the column order here has to agree with it.
    Grid1 = resultGrid(page, "Grid1",
                       {QStringLiteral("Qtda."), QStringLiteral("Código"), QStringLiteral("Descrição do Produto"),
                        QStringLiteral("Unid."), QStringLiteral("Vlr.Unit."), QStringLiteral("Sub.Total"),
                        QStringLiteral("Comissão"), QStringLiteral("IPI"), QStringLiteral("Nº Série")},
                       {700, 1000, 3900, 500, 1200, 1200, 1000, 800, 1500});
    // Cells cannot be typed into, unlike those of the receipts grid.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setToolTip(QStringLiteral("Para eliminar um item, de um duplo clique sobre o mesmo."));
    grid->addWidget(Grid1, 3, 0, 1, 6);

    NSE = control<QLineEdit>(page, QStringLiteral("NSE"));
    Command6 = control<QPushButton>(page, QStringLiteral("Command6"), QStringLiteral("..."));
    Command6->setToolTip(QStringLiteral("Busca registro pelo campo ao lado."));
    narrow(Command6);
    P5 = control<QLineEdit>(page, QStringLiteral("P5"));
    P5->setReadOnly(true);
    Command10 = control<QPushButton>(page, QStringLiteral("Command10"), QStringLiteral("TABELA DE PREÇO"));
    Command15 = control<QPushButton>(page, QStringLiteral("Command15"), QStringLiteral("Ver obs. produto"));
    PC = control<QLineEdit>(page, QStringLiteral("PC"));
    // The box shows the number of pieces, not money; setPieces writes it and keeps the same figure
    // in m_pieces.
    PC->setReadOnly(true);
    TL = totalBox(page, "TL");
    place(grid, 4, 0, QStringLiteral("NÚMERO DE SÉRIE:"), besideButtons(page, NSE, {Command6}));
    place(grid, 4, 1, QStringLiteral("ESTOQUE:"), P5);
    place(grid, 5, 0, QStringLiteral("TOTAL:"), PC);
    place(grid, 5, 1, QStringLiteral("TOTAL:"), TL);
    auto *tools = new QHBoxLayout;
    tools->addWidget(Command10);
    tools->addWidget(Command15);
    tools->addStretch();
    grid->addLayout(tools, 6, 0, 1, 6);
    for (QPushButton *b : {Command7, Command6, Command10, Command15}) b->setAutoDefault(false);

    // The product being entered: its commission percentage and the line's amount,
    // its IPI percentage.
    C1 = moneyBox(page, "C1");
    C2 = moneyBox(page, "C2");
    IPI = moneyBox(page, "IPI");
    // The boxes are hidden but stay children of the page, so they hold the figures of the line
    // between handlers and can still be found by name.
    for (MoneyEdit *working : {C1, C2, IPI}) working->hide();
    return page;
}

// Two columns side by side: the terms, notes and seller with the commission on the left, and the
// totals on the right. Stretches of 3 and 2 share the width between them.
QWidget *Pedido::buildAdditionalTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *left = new QGridLayout;
    A19 = control<QLineEdit>(page, QStringLiteral("A19"));
    A15 = listBox(page, "A15");
    A37 = listBox(page, "A37");
    A38 = control<QLineEdit>(page, QStringLiteral("A38"));
    A36 = control<QPlainTextEdit>(page, QStringLiteral("A36"));
    // Tab moves on to the next box instead of putting a tab character into the notes.
    A36->setTabChangesFocus(true);
    A18 = listBox(page, "A18");
    A46 = moneyBox(page, "A46");
    A47 = moneyBox(page, "A47");
    RD = listBox(page, "RD");
    // clearDocument and saveClicked compare the text of this box with the same constants.
    RD->addItems({NumberingMode::Local, NumberingMode::Network});
    // The mode is typed exactly: "rede" is not taken for "REDE".
    RD->completer()->setCaseSensitivity(Qt::CaseSensitive);
    place(left, 0, 0, QStringLiteral("PRAZO DE ENTREGA:"), A19);
    place(left, 1, 0, QStringLiteral("CONDIÇÕES DE PAGAMENTO:"), A15);
    place(left, 2, 0, QStringLiteral("TRANSPORTE:"), A37);
    place(left, 3, 0, QStringLiteral("GARANTIA/ NOTA:"), A38);
    place(left, 4, 0, QStringLiteral("OBSERVAÇÕES: (Use Tab)"), A36);
    place(left, 5, 0, QStringLiteral("VENDEDOR / ATENDENTE:"), A18);
    auto *commission = new QGroupBox(QStringLiteral("PAGAMENTO DE COMISSÃO:"), page);
    auto *commissionLayout = new QGridLayout(commission);
    place(commissionLayout, 0, 0, QStringLiteral("%"), A46);
    place(commissionLayout, 0, 1, QStringLiteral("VLR.COMISSÃO:"), A47);
    left->addWidget(commission, 6, 0, 1, 2);
    place(left, 7, 0, QStringLiteral("OPERAÇÃO:"), RD);
    layout->addLayout(left, 3);

    auto *totals = new QGroupBox(QStringLiteral("TOTAIS"), page);
    auto *t = new QGridLayout(totals);
    A39 = totalBox(totals, "A39");
    IP = moneyBox(totals, "IP");
    Combo4 = listBox(totals, "Combo4");
    // The first text must stay the same as the one clearDocument selects for a new document.
    Combo4->addItems({QStringLiteral("PORCENTAGEM"), QStringLiteral("REAIS")});
    A41 = moneyBox(totals, "A41");
    A42 = moneyBox(totals, "A42");
    A43 = moneyBox(totals, "A43");
    A44 = moneyBox(totals, "A44");
    // The freight box shares its name with a line column that holds the document kind. That is why
    // draft overwrites the column after its loop and showDocument passes it over.
    A10 = moneyBox(totals, "A10");
    // The total is a label of the form: it shows the amount and takes no focus.
    A45 = totalBox(totals, "A45");
    place(t, 0, 0, QStringLiteral("TOTAL PRODUTOS"), A39, 2);
    place(t, 1, 0, QStringLiteral("TOTAL IPI"), IP, 2);
    place(t, 2, 0, QStringLiteral("DESCONTO EM"), Combo4, 2);
    place(t, 3, 0, QStringLiteral("DESCONTO %"), A41);
    // The amount sits beside its percentage, A41 with A42 and A43 with A44, so it is added
    // straight to the layout without a caption.
    t->addWidget(A42, 3, 2);
    place(t, 4, 0, QStringLiteral("ACRÉSCIMO %"), A43);
    t->addWidget(A44, 4, 2);
    place(t, 5, 0, QStringLiteral("VALOR DO FRETE"), A10, 2);
    place(t, 6, 0, QStringLiteral("TOTAL"), A45, 2);
    // The empty row below takes the spare height, which keeps the totals together at the top.
    t->setRowStretch(7, 1);
    layout->addWidget(totals, 2);
    return page;
}

// Receipts reach the grid either as a run of equal instalments from the upper group or one at a
// time from the boxes below it. The grid is the record: draft builds the receipts of the document
// from its rows.
QWidget *Pedido::buildReceiptsTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    auto *automatic = new QGroupBox(QStringLiteral("LANÇAMENTO AUTOMÁTICO:"), page);
    auto *a = new QGridLayout(automatic);
    DD1 = digitsBox(automatic, "DD1");
    DD2 = moneyBox(automatic, "DD2");
    Command16 = control<QPushButton>(automatic, QStringLiteral("Command16"), QStringLiteral("< Lança"));
    place(a, 0, 0, QStringLiteral("NR.PARCELAS:"), DD1);
    place(a, 0, 1, QStringLiteral("VALOR PARC.:"), DD2);
    a->addWidget(Command16, 0, 4);
    grid->addWidget(automatic, 0, 0, 1, 6);

    D8 = listBox(page, "D8");
    X1 = control<QLineEdit>(page, QStringLiteral("X1"));
    X2 = listBox(page, "X2");
    X3 = control<QLineEdit>(page, QStringLiteral("X3"));
    X4 = control<QLineEdit>(page, QStringLiteral("X4"));
    X5 = moneyBox(page, "X5");
    Command14 = control<QPushButton>(page, QStringLiteral("Command14"), QStringLiteral("< Lança"));
    place(grid, 1, 0, QStringLiteral("CENTRO DE CUSTO:"), D8, 3);
    place(grid, 2, 0, QStringLiteral("VENCIMENTO:"), X1);
    place(grid, 2, 1, QStringLiteral("TIPO:"), X2);
    place(grid, 2, 2, QStringLiteral("NR.DOC.:"), X3);
    place(grid, 3, 0, QStringLiteral("LANÇAR EM:"), X4);
    place(grid, 3, 1, QStringLiteral("VALOR:"), X5);
    grid->addWidget(Command14, 3, 5);

    // Code reads these columns by position: draft takes the due date from 0, the type from 1, the
    // document from 2, the posting place from 3 and the value from 4, and a save writes the final
    // document back into 2.
    Grid10 = resultGrid(page, "Grid10",
                        {QStringLiteral("Vencimento"), QStringLiteral("Tipo"), QStringLiteral("Nr.Doc."),
                         QStringLiteral("Lançar em"), QStringLiteral("Valor")},
                        {1200, 1800, 1500, 1200, 1200});
    // Typing edits a cell; a double click takes the receipt back into the boxes.
    Grid10->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    grid->addWidget(Grid10, 4, 0, 1, 6);
    TLX = totalBox(page, "TLX");
    TLX2 = totalBox(page, "TLX2");
    Command8 = control<QPushButton>(page, QStringLiteral("Command8"), QStringLiteral("> Duplicata"));
    place(grid, 5, 0, QStringLiteral("TOTAL PEDIDO:"), TLX);
    place(grid, 5, 1, QStringLiteral("TOTAL RECEBER:"), TLX2);
    grid->addWidget(Command8, 5, 5);
    for (QPushButton *b : {Command16, Command14, Command8}) b->setAutoDefault(false);
    return page;
}

// Most boxes act when the user leaves them, through editingFinished. That signal comes from the
// user's keyboard or focus and not from setText or setEditText, so loading a document does not set
// off lookups or recalculation by this route.
void Pedido::connectHandlers()
{
    // An editable list has no signal of its own for being left, so the one of its inner line edit
    // is used. The list must be editable, otherwise there is no line edit to connect to.
    const auto left = [this](QComboBox *box, void (Pedido::*handler)()) {
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, handler);
    };
    connect(Command21, &QPushButton::clicked, this, &Pedido::saveClicked);
    connect(Command20, &QPushButton::clicked, this, &Pedido::limpa);
    connect(Command27, &QPushButton::clicked, this, &Pedido::reverseClicked);
    connect(Command19, &QPushButton::clicked, this, &Pedido::deleteClicked);
    connect(Command23, &QPushButton::clicked, this, &Pedido::openSearch);
    connect(Command18, &QPushButton::clicked, this, &Pedido::printClicked);
    connect(Command17, &QPushButton::clicked, this, &QDialog::close);
    connect(Command5, &QPushButton::clicked, this, &Pedido::openClicked);
    // Enter in the box does the same as the button beside it. openClicked lays the number out
    // itself, so it does not depend on the handler for leaving the box having run.
    connect(NP, &QLineEdit::returnPressed, this, &Pedido::openClicked);
    // A blank box is left blank; padding it would turn no number into number zero.
    connect(NP, &QLineEdit::editingFinished, this, [this] {
        if (!NP->text().trimmed().isEmpty()) NP->setText(Keys::pad(NP->text().toULongLong(), OrderDocuments::NumberWidth));
    });
    // The flag is true for a quote, which also brings its document kind and CNPJ; a consignment
    // brings neither.
    connect(Command11, &QPushButton::clicked, this, [this] { importClicked(nro, OrderDocuments::quotes(), true); });
    connect(Command13, &QPushButton::clicked, this,
            [this] { importClicked(Text2, OrderDocuments::consignments(), false); });
    connect(Command12, &QPushButton::clicked, this, &Pedido::computerQuoteClicked);

    // Customer.
    left(A1, &Pedido::nameLeft);
    left(A2, &Pedido::nicknameLeft);
    connect(A7, &QLineEdit::editingFinished, this, &Pedido::codeLeft);
    // This search and the two after it ignore an empty box, so no customer is looked up by a blank
    // key.
    connect(Command22, &QPushButton::clicked, this, [this] {
        if (!A4->text().trimmed().isEmpty()) customerBy(OrderEntry::CustomerKey::Telephone, A4->text().trimmed());
    });
    connect(Command24, &QPushButton::clicked, this, [this] {
        if (!A23->text().trimmed().isEmpty()) customerBy(OrderEntry::CustomerKey::Cnpj, A23->text().trimmed());
    });
    connect(Command25, &QPushButton::clicked, this, [this] {
        if (!A24->text().trimmed().isEmpty()) customerBy(OrderEntry::CustomerKey::Cpf, A24->text().trimmed());
    });
    left(Combo1, &Pedido::kindLeft);
    connect(Command2, &QPushButton::clicked, this, &Pedido::quickInsertClicked);
    connect(Command1, &QPushButton::clicked, this, &Pedido::historyClicked);
    connect(Command3, &QPushButton::clicked, this, &Pedido::historyReportClicked);
    FormHooks::onDoubleClick(Grid2, [this](int row) {
        // The chosen order's number goes into NP, laid out; the user loads it.
        if (row < 0 || row >= Grid2->rowCount() || cell(Grid2, row, 1).isEmpty()) return;
        NP->setText(Keys::pad(cell(Grid2, row, 1).toULongLong(), OrderDocuments::NumberWidth));
        NP->setFocus();
    });
    // Two buttons stand beside the position: this one stores the chosen position on the document,
    // while Command9 edits the list of positions.
    connect(SSCommand9, &QPushButton::clicked, this, &Pedido::positionClicked);
    connect(Command9, &QPushButton::clicked, this, [this] { ListEditor::edit<C6>({}, nullptr, this); });
    connect(Command4, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(1); });
    connect(A3, &QLineEdit::editingFinished, this, [this] { dateLeft(A3, false); });
    connect(VD, &QLineEdit::editingFinished, this, [this] { dateLeft(VD, true); });

    // Lines.
    left(P2, &Pedido::productCodeLeft);
    left(P3, &Pedido::descriptionLeft);
    connect(Command7, &QPushButton::clicked, this, &Pedido::addLineClicked);
    connect(DES, &QLineEdit::editingFinished, this, &Pedido::discountLeft);
    FormHooks::onDoubleClick(Grid1, [this](int row) { lineDoubleClicked(row); });
    // Entering the quantity starts a new line, so the price and commission figures of the previous
    // product are dropped. Going back to the quantity after a price was typed drops that price as
    // well.
    FormHooks::onEnter(P1, [this] {
        P6->setValue(Money());
        C1->setBlank();
        C2->setBlank();
    });
    connect(Command6, &QPushButton::clicked, this, &Pedido::serialClicked);
    connect(Command15, &QPushButton::clicked, this, &Pedido::productNoteClicked);
    connect(Command10, &QPushButton::clicked, this, &Pedido::priceListClicked);
    // Keeps the total from showing blank. Setting zero raises the signal again, but the box is no
    // longer blank then, so the handler stops after one extra call.
    connect(TL, &MoneyEdit::valueChanged, this, [this] {
        if (TL->isBlank()) TL->setValue(Money());
    });

    // Totals.
    for (MoneyEdit *total : {A41, A42, A43, A44, IP, A10, A46, A47, P6, C1})
        connect(total, &QLineEdit::editingFinished, this, [this, total] { totalLeft(total); });
    // The IPI total is handled both on entering and on leaving, the latter through the loop above.
    FormHooks::onEnter(IP, [this] { ipiEntered(); });
    left(Combo4, &Pedido::discountKindLeft);
    left(RD, &Pedido::numberingModeLeft);
    left(A15, &Pedido::paymentFormLeft);

    // Receipts.
    connect(Command16, &QPushButton::clicked, this, &Pedido::instalmentsClicked);
    connect(Command14, &QPushButton::clicked, this, &Pedido::addReceiptClicked);
    // Runs for cells typed by the user and also when code changes the text of an item, as the save
    // does with the document numbers. Removing rows does not raise it, so clearDocument resets the
    // totals itself.
    connect(Grid10, &QTableWidget::itemChanged, this, &Pedido::refreshReceiptsTotal);
    FormHooks::onDoubleClick(Grid10, [this](int row) { receiptDoubleClicked(row); });
    connect(X1, &QLineEdit::editingFinished, this, [this] { dateLeft(X1, false); });
    connect(X5, &QLineEdit::editingFinished, this, [this] {
        if (X5->isBlank()) X5->setValue(Money());
    });
    // Splits the order total evenly over the instalments: a total of 300,00 with a count of 3
    // proposes 100,00. An empty, zero or unreadable count leaves the value as it is and avoids a
    // division by zero.
    connect(DD1, &QLineEdit::editingFinished, this, [this] {
        const int count = DD1->text().trimmed().toInt();
        if (count > 0) DD2->setValue(TLX->value() / count, MoneyLayout::Grouped);
    });
    connect(Command8, &QPushButton::clicked, this, &Pedido::duplicataClicked);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Pedido::tabChanged);

    // Keys of the form.
    for (int tab = 0; tab < 4; ++tab)
        connect(new QShortcut(QKeySequence(Qt::Key_F1 + tab), this), &QShortcut::activated, this,
                [this, tab] { SSTab1->setCurrentIndex(tab); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &Pedido::entr);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &Pedido::cupomfiscal);
    connect(new QShortcut(QKeySequence(Qt::Key_F12), this), &QShortcut::activated, this, &Pedido::priceListClicked);
    // The shortcut takes Escape before the dialog does. Left to QDialog, the key would close the
    // form without the question about an unsaved document.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &Pedido::escapePressed);
}

// The short lists are loaded once, while the customer, supplier and product boxes query as the
// user types. The name box checks the document kind at each lookup, so changing between a purchase
// and a sale changes what it offers without attaching it again.
void Pedido::fillLists()
{
    const OrderEntry::Lists lists = OrderEntry::lists(Db::main());
    A15->addItems(lists.paymentForms);
    D8->addItems(lists.costCentres);
    A18->addItems(lists.employees);
    X2->addItems(lists.paymentTypes);
    A37->addItems(lists.carriers);
    Combo2->addItems(lists.representedFirms);
    // The registries are never loaded whole: these boxes offer what begins with the typed text.
    // A purchase order is made out to a supplier: the name box then offers them.
    TypeAhead::attach(A1, [this, customers = CustomerRecord::names(), suppliers = ProductRegistry::supplierNames()](
                              Db &db, const QString &typed) { return purchaseOrder() ? suppliers(db, typed) : customers(db, typed); });
    TypeAhead::attach(A2, CustomerRecord::nicknames());
    TypeAhead::attach(P2, ProductRegistry::activeCodes());
    // A code or barcode is typed whole: a new code that begins like a stored one
    // stays the new code.
    EntryBehaviour::typedAsIs(P2);
    TypeAhead::attach(P3, Bundles::withProductDescriptions());
    // The constructor selects the last of these entries afterwards, so the order in which the
    // positions arrive decides the default.
    A22->addItems(lists.positions);
}

namespace {
// The header boxes that hold a rate, not an amount.
bool holdsRate(const QString &column)
{
    // The comparison with this list ignores case, so a column name in lower case is still
    // recognised as a rate.
    static const QStringList rates{QStringLiteral("A41"), QStringLiteral("A43"), QStringLiteral("A46")};
    return rates.contains(column, Qt::CaseInsensitive);
}
} // namespace

// Gives the typed value for storage. A money box yields an amount, or a plain number for the three
// rates, and an empty QVariant when blank, so blank stays distinct from zero. Other controls yield
// their text.
QVariant Pedido::fieldValue(const QString &column) const
{
    auto *money = findChild<MoneyEdit *>(column);
    if (!money) return fieldText(column);
    if (money->isBlank()) return {};
    return holdsRate(column) ? QVariant(money->number()) : QVariant::fromValue(money->value());
}

// Finds the control by name anywhere in the form and reads it according to its type. MoneyEdit is
// tested first because it is also a QLineEdit and would otherwise be read as shown rather than
// through plainText. An unknown name gives an empty text.
QString Pedido::fieldText(const QString &column) const
{
    QObject *box = findChild<QObject *>(column);
    if (auto *money = qobject_cast<MoneyEdit *>(box)) return money->plainText();
    if (auto *edit = qobject_cast<QLineEdit *>(box)) return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->currentText();
    if (auto *text = qobject_cast<QPlainTextEdit *>(box)) return text->toPlainText();
    if (auto *label = qobject_cast<QLabel *>(box)) return label->text();
    return {};
}

// The counterpart of fieldText. A money box is handled as a QLineEdit here and takes the text as
// given, which is how clearDocument empties the quantity. A name without a control is ignored, and
// a list keeps its entries when its text changes.
void Pedido::setFieldText(const QString &column, const QString &text)
{
    QObject *box = findChild<QObject *>(column);
    if (auto *edit = qobject_cast<QLineEdit *>(box)) edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box)) combo->setEditText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) plain->setPlainText(text);
    else if (auto *label = qobject_cast<QLabel *>(box)) label->setText(text);
}

// Reads the list at the time of the call, and the match is exact, case included.
bool Pedido::purchaseOrder() const
{
    return Combo1->currentText() == OrderKind::PurchaseOrder;
}

// Prepares a new document, with a number proposed in local mode and the session user as seller.
void Pedido::limpa()
{
    clearDocument(true);
}

// Empties the form for a document about to be loaded or imported; the number in NP stays.
void Pedido::limpa1()
{
    clearDocument(false);
}

void Pedido::clearDocument(bool forNew)
{
    // The kind, price table, numbering mode, import numbers, follow-up date, serial,
    // instalment boxes and the line's commission and IPI stay as they are.
    // A new document starts the line discount and the receipt totals at "0"; one
    // loaded or imported starts the discount at "0,00".
    DES->setValue(Money(), forNew ? MoneyLayout::Plain : MoneyLayout::Grouped);
    D12->clear();
    m_markup.reset();
    TLX2->setValue(Money(), MoneyLayout::Plain);
    TLX->setValue(Money(), MoneyLayout::Plain);
    D8->setEditText(QString());
    Grid10->setRowCount(0);
    X4->setText(QStringLiteral("CONTAS"));
    X5->setValue(Money());
    SL->setValue(Money());
    Combo2->setEditText(QString());
    for (MoneyEdit *e : {A46, A47, A32}) e->setValue(Money());
    // Forgets the earlier source, so the next save does not claim a quote or web sale that is no
    // longer on the screen. Importers must therefore set m_source after clearing.
    m_source.reset();
    if (forNew) {
        // Loading or importing keeps the number shown, the discount kind, the receipt
        // entry and the IPI total.
        Combo4->setCurrentText(QStringLiteral("PORCENTAGEM"));
        // Called directly because selecting the entry by code does not count as leaving the box.
        discountKindLeft();
        X1->setText(today());
        nro->clear();
        X2->setEditText(QString());
        X3->clear();
        IP->setValue(Money());
        NP->clear();
        // draft hands this number to the save and holdsUnsavedDocument compares with it, so a new
        // document must start without one. Clearing for a load or import does not touch it.
        m_held.clear();
        A1->setFocus();
    }
    // P1 is a money box, yet it is emptied through its text like the others, so it ends up blank
    // rather than zero.
    for (const char *column : {"A2", "A19", "A36", "A4", "A6", "A7", "A8", "A9", "A11", "A12", "A13", "A14", "A15", "A1",
                               "P1", "P2", "P3", "P4", "P5", "A37", "A38", "A18", "A23", "A24", "A25"})
        setFieldText(QLatin1String(column), {});
    // A loaded document replaces this date with its own afterwards; an import that finds nothing
    // keeps today.
    A3->setText(today());
    for (MoneyEdit *e : {A10, A39, A41, A42, A43, A44, P6, TL, A45}) e->setValue(Money());
    setPieces(0);
    SSTab1->setCurrentIndex(0);
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    if (!forNew) return;
    // In local mode the user sees a proposed number at once. In any other mode NP stays empty
    // until the save returns the number it stored.
    if (RD->currentText() == NumberingMode::Local)
        NP->setText(OrderDocuments::proposeNumber(Db::main(), OrderDocuments::orders()));
    // Applies to a new document alone; after a load or import the seller is the one the document
    // brings, or blank.
    A18->setEditText(Session::current().user);
}

// One test serves both Escape and an arriving web sale, so the two agree on what counts as
// unsaved.
bool Pedido::holdsUnsavedDocument() const
{
    return DocumentScreens::holdsUnsaved(Grid1, OrderDocuments::orders(), NP->text(), m_held);
}

void Pedido::escapePressed()
{
    DocumentScreens::quitAsking(holdsUnsavedDocument());
}

// The totals are worked out again from the whole grid instead of adding the new amount, so they
// cannot drift from the lines shown.
void Pedido::addLine(const DocumentLine &line)
{
    LineGrid::append(Grid1, {line}, LineGrid::Amounts::Entered);
    refreshTotals();
}

// Returns false, with the screen untouched, when the user keeps the unsaved document, and true
// once the sale is shown. The sale is not stored here; that is left to the normal save.
bool Pedido::receiveWebSale(const WebSale &sale)
{
    // A web sale becomes an order of its own: it replaces what the screen shows,
    // after a question when that is a document not saved yet.
    if (holdsUnsavedDocument()
        && !Dialogs::yes(QStringLiteral("Documento não gravado. Deseja substituí-lo pela venda do site?")))
        return false;
    // Has to run before anything is filled in, since it clears the freight, the lines and
    // m_source. It also gives the sale a number of its own in local mode.
    limpa();
    // Whatever kind the screen showed, a web sale is a sales order: it takes
    // stock and posts its receipts.
    Combo1->setCurrentText(OrderKind::SalesOrder);
    // The kind was set by code, so its handler is run by hand.
    kindLeft();
    A1->setEditText(sale.customer);
    A2->setEditText(sale.customer);
    A3->setText(Values::dateText(sale.date));
    A10->setValue(sale.freight);
    A37->setEditText(sale.carrier);
    A8->setText(sale.email);
    A36->setPlainText(sale.observations);
    LineGrid::append(Grid1, sale.lines, LineGrid::Amounts::WebSale);
    // Puts the products total into TL, A39 and A45. The freight is added to A45 just after, so
    // with products of 100,00 and freight of 15,00 it goes from 100,00 to 115,00 while the other
    // two stay at 100,00.
    refreshTotals();
    StripeGrid(Grid1);
    // The sale's total is its products plus the freight the customer paid.
    TotalsBoxes::show(A45, DocumentTotals::total(A39->value(), Money(), Money(), Money(), A10->value()));
    // A sale without a key is shown like the others but leaves no source for the save to take.
    if (!sale.key.isEmpty()) m_source = OrderSource{OrderSourceKind::WebSale, sale.key};
    return true;
}

// Derives the money and the piece count from the grid alone. A bundle of 200,00 with two component
// lines, plus 2 pieces at 50,00, gives 300,00 and 3 pieces: the bundle counts once and its
// components not at all.
void Pedido::refreshTotals()
{
    Money total;
    double pieces = 0;
    for (const DocumentLine &line : gridLines()) {
        // A bundle's components carry no money and are not counted as pieces.
        if (line.isComponent()) continue;
        total += line.total;
        pieces += line.quantity;
    }
    setPieces(pieces);
    // The document total restarts from the products; discount, surcharge, IPI and
    // freight apply again as the user passes through their boxes.
    for (MoneyEdit *box : {TL, A39, A45}) TotalsBoxes::show(box, total);
}

// The number is kept beside its text so that cupomfiscal can pass on the exact figure without
// reading it back from the box.
void Pedido::setPieces(double pieces)
{
    m_pieces = pieces;
    PC->setText(Values::numberText(pieces));
}

void Pedido::printClicked()
{
    // If the print screen cannot be had, or is not a dialog, nothing happens and no message
    // appears.
    auto *dialog = qobject_cast<QDialog *>(Screens::get(QStringLiteral("IMPEPED")));
    if (!dialog) return;
    const auto set = [dialog](const char *name, const QString &text) {
        if (auto *box = dialog->findChild<QLineEdit *>(QString::fromLatin1(name))) box->setText(text);
    };
    // Source and target are matched by object name, so the print dialog needs money boxes named
    // like those of this form; a missing one is skipped.
    const auto setAmount = [dialog](MoneyEdit *from) {
        if (auto *box = dialog->findChild<MoneyEdit *>(from->objectName())) box->setValue(from->optionalValue());
    };
    set("A3", A3->text());
    set("TT", Combo1->currentText());
    for (MoneyEdit *total : {A45, A42, A39, A44}) setAmount(total);
    Modal::exec(*dialog);
}

void Pedido::duplicataClicked()
{
    // The document total and the customer name are all that is passed on; the receipts in the grid
    // are not.
    DuplicataHandOff::show({A45->value(), A1->currentText()});
}

void Pedido::entr()
{
    // The order's lines become the lines of a stock document; the order form is
    // closed once that document is. Only for a user who may write stock documents.
    if (!Screens::allowed(QStringLiteral("ENTRADA"))) return;
    QList<StockLine> lines;
    // Component lines of a bundle go over as well, since nothing is filtered here.
    for (const DocumentLine &l : LineGrid::lines(Grid1))
        lines.append({l.quantity, l.code, l.description, l.price, l.total, QStringLiteral("NÃO"), {}, {}, {}});
    ENTRADA *document = Forms::get<ENTRADA>();
    document->fillFromOrder(A1->currentText(), A45->value(), lines);
    Modal::exec(*document);
    // When the application is ending, the form is left to that shutdown instead of being unloaded
    // or closed here.
    if (App::quitting()) return;
    // If the form registry holds this very instance, it must be released through the registry; a
    // form created another way is simply closed. Either call may end the form, so no member is
    // used afterwards.
    if (Forms::find<Pedido>() == this)
        Forms::unload<Pedido>();
    else
        close();
}

void Pedido::openSearch()
{
    // Only users allowed to search every order; the others get nothing, silently.
    if (!HasPermission(searchPermission)) return;
    Screens::open(QStringLiteral("BusPedi"));
}

// Puts a number chosen elsewhere into NP, laid out to the document width; a blank choice empties
// the box instead of showing zero.
void Pedido::showOrderNumber(const QString &number)
{
    // Loading stays the user's action (the button beside NP), so lines typed and
    // not saved are never replaced by the order chosen.
    NP->setText(number.trimmed().isEmpty() ? QString()
                                           : Keys::pad(number.trimmed().toULongLong(), OrderDocuments::NumberWidth));
}

void Pedido::priceListClicked()
{
    // Does nothing when the price list screen is not registered. Both the button and F12 come
    // through here.
    if (Screens::isRegistered(QStringLiteral("TABELADEPRECO"))) Screens::open(QStringLiteral("TABELADEPRECO"));
}

QList<DocumentLine> Pedido::gridLines() const
{
    return LineGrid::lines(Grid1);
}

void Pedido::cupomfiscal()
{
    if (NP->text().trimmed().isEmpty()) return Dialogs::warn(QStringLiteral("Informe o número do documento."));
    // The amount passed is the products total in A39, before discount, surcharge and freight, and
    // the pieces come from m_pieces rather than the text of the box.
    const OrderPreSale::Outcome outcome = OrderPreSale::write(Db::main(), NP->text().trimmed(), A39->value(), m_pieces,
                                                              A18->currentText(), gridLines());
    // The cases return one by one and there is no default, so a status added later can be flagged
    // by the compiler. The detail completes the message for a missing NCM and for a written file.
    switch (outcome.status) {
    case OrderPreSale::Outcome::Status::NoSeller:
        Dialogs::warn(QStringLiteral("Selecione o vendedor."));
        A18->setFocus();
        return;
    case OrderPreSale::Outcome::Status::NoNcm:
        return Dialogs::warn(QStringLiteral("Produto sem NCM.  Operação cancelada. ") + outcome.detail);
    case OrderPreSale::Outcome::Status::Written:
        return Dialogs::info(QStringLiteral("Arquivo para  NFE exportado: ") + outcome.detail);
    case OrderPreSale::Outcome::Status::Failed:
        return Dialogs::warn(QStringLiteral("Operação não realizada."));
    }
}

// Takes a snapshot of the screen without judging it: unreadable dates and amounts become invalid
// or absent values, and refusing them is left to the save. Nothing on the form changes.
OrderDraft Pedido::draft() const
{
    OrderDraft d;
    Document &doc = d.document;
    doc.number = NP->text().trimmed();
    // The loop must come before the next two assignments: for A3 it stores the text instead of a
    // date, and for A10 it stores the freight, because that box shares the name of the kind
    // column.
    for (const QString &column : OrderDocuments::lineHeaderColumns()) doc.setField(column, fieldValue(column));
    // The date is checked before the save; A10 of a stored line is the kind.
    doc.setField(QStringLiteral("A3"), Values::parseDate(A3->text()).value_or(QDate()));
    doc.setField(QStringLiteral("A10"), Combo1->currentText());
    doc.setField(QStringLiteral("COMBO2"), Combo2->currentText());
    doc.lines = gridLines();
    d.numberingMode = RD->currentText().trimmed();
    // A blank box and an unreadable date both become an invalid date here, so saveClicked looks at
    // the text of VD to tell them apart.
    d.followUpDate = Values::parseDate(VD->text()).value_or(QDate());
    d.costCentre = D8->currentText();
    d.heldNumber = m_held;
    d.source = m_source;
    // The receipts grid is edited by hand: what does not read as a date or an
    // amount is kept as none, and the save refuses it.
    for (int r = 0; r < Grid10->rowCount(); ++r) {
        // A blank amount becomes no value directly, without being parsed, so an empty cell is not
        // taken for a receipt of zero.
        const QString value = cell(Grid10, r, 4).trimmed();
        d.receipts.append({Values::parseDate(cell(Grid10, r, 0)).value_or(QDate()), cell(Grid10, r, 1), cell(Grid10, r, 2),
                           cell(Grid10, r, 3), value.isEmpty() ? std::nullopt : Money::parse(value)});
    }
    return d;
}

// Turns an outcome into its message and tells the caller whether to stop: false for Ok, true for
// the others. It serves both the check before the write and the result of the write. The detail is
// used for a bad receipt and for a document already saved.
bool Pedido::refused(OrderCheck outcome, const QString &detail)
{
    switch (outcome) {
    case OrderCheck::Ok:
        return false;
    case OrderCheck::NoLines:
        Dialogs::warn(QStringLiteral("Antes de gravar, lance o produto."));
        break;
    case OrderCheck::NoPosition:
        Dialogs::warn(QStringLiteral("O campo [Posição], não pode ficar em branco."));
        A22->setFocus();
        break;
    case OrderCheck::NoName:
        Dialogs::warn(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        break;
    case OrderCheck::BadReceipt:
        Dialogs::warn(QStringLiteral("Recebimento ") + detail + QStringLiteral(" inválido: verifique vencimento e valor."));
        break;
    case OrderCheck::AlreadySaved:
        Dialogs::warn(QStringLiteral("Este documento já foi registrado por: ") + detail);
        break;
    case OrderCheck::SourceTaken:
        Dialogs::warn(QStringLiteral("Operação não realizada."));
        break;
    }
    return true;
}

// Goes from check to warnings, date tests, stock question, write and finally the update of the
// screen. All questions come before the write, so a refusal up to that point leaves the database
// and the form as they were.
void Pedido::saveClicked()
{
    Db &db = Db::main();
    OrderDraft d = draft();
    QString detail;
    const OrderCheck outcome = OrderSave::check(db, d, &detail);
    // Handled ahead of the rest so that an empty document does not also bring up the warning about
    // missing receipts.
    if (outcome == OrderCheck::NoLines) return void(refused(outcome, detail));
    // The receipts warning does not stop the save; it comes before the checks that do.
    if (d.receipts.isEmpty())
        Dialogs::warn(QStringLiteral("Aviso - Não foi lançado nenhuma informação na parte de recebimento."));
    if (refused(outcome, detail)) return;
    // Typed dates are checked before anything is written.
    if (!Values::parseDate(A3->text())) {
        Dialogs::warn(QStringLiteral("Data inválida."));
        A3->setFocus();
        return;
    }
    // The follow-up date is optional: a blank box passes, while text that does not read as a date
    // stops the save.
    if (!VD->text().trimmed().isEmpty() && !d.followUpDate.isValid()) {
        Dialogs::warn(QStringLiteral("Data inválida."));
        VD->setFocus();
        return;
    }
    // The question appears only for a sales order with the stock setting at SIM, because the tests
    // stop at the first that fails. Answering no still saves the order, without taking stock.
    const bool takeStock = d.kind() == OrderKind::SalesOrder && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Deseja dar baixar no estoque?"));
    // Kept aside because NP is overwritten with the stored number before the two are compared.
    const QString shown = d.document.number;
    OrderSave::Saved saved;
    // On failure the method ends here, with the held number, the boxes and the receipts as they
    // were, so the user can try again.
    if (!attempt([&] { saved = OrderSave::write(db, d, takeStock); })) return;
    // Another workstation stored this document or took its source meanwhile: the
    // screen keeps everything it shows.
    if (refused(saved.outcome, saved.detail)) return;
    // From now on the order on the screen is a stored one, and the next draft carries its number
    // as the held one.
    m_held = saved.number;
    NP->setText(saved.number);
    // The receipts show the documents they were stored and posted under.
    for (int r = 0; r < d.receipts.size() && r < Grid10->rowCount(); ++r)
        if (QTableWidgetItem *item = Grid10->item(r, 2)) item->setText(d.receipts[r].document);
    // "REDE" draws every number at the save; only "LOCAL" shows a proposal.
    if (d.numberingMode == NumberingMode::Local) ProposedNumber::tellIfChanged(shown, saved.number);
    // Blank discount and surcharge boxes are set to zero once the order is stored; draft had
    // already read them as blank.
    for (MoneyEdit *edit : {A41, A42, A43, A44})
        if (edit->isBlank()) edit->setValue(Money());
    // The order is already stored when this dialog opens, so leaving it without posting
    // instalments does not undo the order.
    if (d.kind() == OrderKind::PurchaseOrder) {
        // The supplier instalments are posted by the dialog itself, in its own transaction.
        CDFOR instalments(this);
        instalments.fill(Values::parseDate(A3->text()).value_or(QDate()), A1->currentText(), A45->value(), {});
        Modal::exec(instalments);
        if (App::quitting()) return;
    }
    Dialogs::info(QStringLiteral("Inclusão realizada com sucesso."));
}

// Takes back a stored order but leaves it on the screen, so the user can correct it and save
// again. The kind and customer name passed on are those shown in the boxes, not read again from
// the database.
void Pedido::reverseClicked()
{
    if (!HasPermission(reversePermission)) return;
    Db &db = Db::main();
    const QString number = NP->text().trimmed();
    // Looked up before the stock question, so the user is not asked about an order that does not
    // exist.
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return Dialogs::warn(notFound);
    const bool sales = Combo1->currentText() == OrderKind::SalesOrder;
    const bool stockBack = sales && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Como trata-se de um pedido, deseja dar entrada no estoque?"));
    // A database that refuses the write, or an order another workstation removed
    // meanwhile, is reported and nothing is said to be done.
    bool reversed = false;
    // Two results are kept apart: attempt returns false when the write failed, while reversed
    // stays false when the write ran but found no order.
    if (!attempt([&] { reversed = OrderSave::reverse(db, number, Combo1->currentText(), A1->currentText(), stockBack); }))
        return;
    if (!reversed) return Dialogs::warn(notFound);
    Dialogs::info(QStringLiteral(
        "Estorno realizado com sucesso, realize as alterações necessárias e inclua o pedido novamente."));
}

// Uses the same permission as the reversal, and asks for confirmation before looking the number
// up. Unlike the reversal, it clears the form at the end.
void Pedido::deleteClicked()
{
    if (!HasPermission(reversePermission)) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este documento?"))) return;
    Db &db = Db::main();
    const QString number = NP->text().trimmed();
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return Dialogs::warn(notFound);
    // The tests come in this order so that the stock question is limited to sales orders of a
    // company that keeps stock.
    const bool stockBack = Combo1->currentText() == OrderKind::SalesOrder && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Como trata-se de um pedido, deseja dar entrada no estoque?"));
    bool removed = false;
    if (!attempt([&] { removed = OrderSave::remove(db, number, Combo1->currentText(), stockBack); })) return;
    if (!removed) return Dialogs::warn(notFound);
    Dialogs::info(QStringLiteral("Exclusão realizada com sucesso."));
    // Reached only after the removal succeeded; a failed or refused deletion leaves the document
    // on the screen.
    limpa();
}

void Pedido::positionClicked()
{
    // The number and the position are all that is handed over, so other changes on the screen
    // still need a save.
    DocumentScreens::storePosition(OrderDocuments::orders(), NP->text(), A22->currentText());
}

// The common first step of loading and importing. It returns the number laid out to the document
// width, or nothing when the text is blank, not a whole number or too large, and in that case the
// form is not cleared. Text2 takes letters as well, so the test is needed there too.
std::optional<QString> Pedido::clearKeepingNumber(QLineEdit *numberBox)
{
    bool ok = false;
    const qulonglong typed = numberBox->text().trimmed().toULongLong(&ok);
    if (!ok) return std::nullopt;
    const QString number = Keys::pad(typed, OrderDocuments::NumberWidth);
    numberBox->setText(number);
    // Clears the document but none of the four search boxes, so the number just typed remains
    // visible. The clearing happens before the search, so a number that is not found leaves an
    // empty form.
    limpa1();
    return number;
}

// Copies a document into a form that has already been cleared; lines are appended to Grid1, so
// calling it on a filled form would mix two documents. Without the flag, the kind and the CNPJ on
// the screen are left alone.
void Pedido::showDocument(const Document &document, bool withKindAndCnpj)
{
    for (const QString &column : OrderDocuments::lineHeaderColumns()) {
        // A10 of a stored line is the kind; the freight box is not stored.
        if (column == QLatin1String("A10") || (column == QLatin1String("A23") && !withKindAndCnpj)) continue;
        // The totals are held as they show.
        if (auto *total = findChild<MoneyEdit *>(column); total && DocumentTotals::layoutOf(column))
            TotalsBoxes::showStored(total, document);
        else
            setFieldText(column, document.field(column));
    }
    if (withKindAndCnpj) Combo1->setCurrentText(document.field(QStringLiteral("A10")));
    Combo2->setEditText(document.field(QStringLiteral("COMBO2")));
    // A stored document shows its prices, totals and commissions "###,###.00"; the
    // running total adds the line totals as they show.
    LineGrid::append(Grid1, document.lines, LineGrid::Amounts::Stored);
    StripeGrid(Grid1);
    Money total;
    double pieces = 0;
    for (const DocumentLine &line : gridLines()) {
        total += line.total;
        pieces += line.quantity;
    }
    // TL and the piece count are worked out from the lines, while the totals the document brought
    // stay as the loop above showed them.
    TotalsBoxes::show(TL, total);
    setPieces(pieces);
}

void Pedido::openClicked()
{
    Db &db = Db::main();
    const auto number = clearKeepingNumber(NP);
    if (!number) return;
    // The rows are read in the order they were inserted, and x1 to x5 go into the five grid
    // columns in turn. The search uses the padded number, which is the form kept in NP.
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"pedirec_pedirec\" WHERE \"a1\" = ? ORDER BY rowid"), {*number});
         !rs.eof(); rs.moveNext())
        appendRow(Grid10, {rs.text(QStringLiteral("x1")), rs.text(QStringLiteral("x2")), rs.text(QStringLiteral("x3")),
                           rs.text(QStringLiteral("x4")), rs.money(QStringLiteral("x5")).format()});
    // Without planned receipts the total stays "0".
    if (Grid10->rowCount() > 0) refreshReceiptsTotal();
    const auto document = OrderDocuments::read(db, OrderDocuments::orders(), *number);
    // Without a stored document the form stays cleared under the typed number, and the held number
    // is not changed.
    if (!document || document->lines.isEmpty()) return;
    // Marks the order as one already stored, so that saving it again is seen as a change to this
    // order rather than a new one.
    m_held = *number;
    showDocument(*document, true);
}

// Brings a quote or consignment into the order on the screen. NP is not touched, so the order
// keeps its own number and the source number goes into m_source.
void Pedido::importClicked(QLineEdit *numberBox, const DocumentTables &source, bool withKindAndCnpj)
{
    const auto number = clearKeepingNumber(numberBox);
    if (!number) return;
    const auto document = OrderDocuments::read(Db::main(), source, *number);
    if (document && !document->lines.isEmpty()) {
        Document imported = *document;
        // The lines come over without serial numbers; the work is done on a copy because the
        // document read is constant.
        for (DocumentLine &line : imported.lines) line.serial.clear();
        showDocument(imported, withKindAndCnpj);
        // Saving the order takes this quote or consignment: it becomes one order only.
        m_source = OrderSource{withKindAndCnpj ? OrderSourceKind::Quote : OrderSourceKind::Consignment, *number};
    }
    // The name was filled in by code, so its handler is run by hand. It also runs when nothing was
    // found, with the name then empty.
    nameLeft();
}

// A computer quote does not go through showDocument: it supplies a customer, lines and two totals,
// which are placed one by one, and the rest of the form keeps its cleared values.
void Pedido::computerQuoteClicked()
{
    const auto number = clearKeepingNumber(Text1);
    if (!number) return;
    if (const auto quote = OrderEntry::computerQuote(Db::main(), *number)) {
        A1->setEditText(quote->customer);
        LineGrid::append(Grid1, quote->lines, LineGrid::Amounts::Entered);
        StripeGrid(Grid1);
        // The components' base prices make the products total; the quote's total (on
        // credit when it has one) the document total, the difference a surcharge.
        TotalsBoxes::show(TL, quote->products);
        TotalsBoxes::show(A39, quote->products);
        TotalsBoxes::show(A45, quote->total);
        // Both boxes have just been filled, and the difference is taken from what they hold.
        // Products of 1.000,00 and a quote of 1.080,00 give a surcharge of 80,00.
        TotalsBoxes::show(A44, A45->value() - A39->value());
        // Set after clearKeepingNumber, which would have erased it, and only when the quote was
        // found.
        m_source = OrderSource{OrderSourceKind::ComputerQuote, *number};
    }
    nameLeft();
}

