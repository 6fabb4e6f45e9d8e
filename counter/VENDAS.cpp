/*
 * Runs the counter sale from item entry through closing to saving, and also browses, reverses and
 * prints stored sales and loads pre-sales. The event filter drives it: function keys go to
 * handleKey, and leaving a field runs its leave step, which looks data up or refigures the
 * amounts. Lines live twice, in m_items and in Grid1, in the same order. saleOnScreen gathers the
 * boxes, the lines, the plan and the hidden posting values into one CounterSale for saving, plan
 * building and the ECF. Stored sales come back through BUSCA, which reads the number in NN.
 */
#include "counter/VENDAS.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Employees.h"
#include "core/PaymentForms.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "counter/CounterParts.h"
#include "counter/EcfPreSale.h"
#include "counter/PreSales.h"
#include "counter/VENDAIMPE.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using CounterParts::cell;
using CounterParts::setRow;
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headers)
{
    return CounterParts::resultGrid(parent, name, headers);
}

// Replaces the list without losing what the user typed. clear() empties the edit text too, and
// adding items to an empty combo selects the first one, so the index goes back to -1 before the
// saved text is restored.
void fillCombo(QComboBox *combo, const QStringList &names)
{
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

QComboBox *editableCombo(QWidget *parent, const QString &name)
{
    auto *c = control<QComboBox>(parent, name);
    c->setEditable(true);
    // Without NoInsert, Enter in the box would add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

const QString Today() { return Values::dateText(Clock::today()); }

// The cells of an item line, its amounts written with `layout`.
QStringList itemCells(const SaleItem &i, const QString &quantity, MoneyLayout layout)
{
    return {quantity, i.code, i.description, i.unitPrice.format(layout),
            i.lineTotal ? i.lineTotal->format(layout) : QString(), i.serial, i.icms, i.st, i.ncm};
}

// Shared by save and reverse for the case where another workstation got there first.
const QString NotDone = QStringLiteral("Operação não realizada.");

} // namespace

// The order matters here: the widgets come first, then the event filter and the connections, then
// the lists from the database, and newSale last, since it writes to boxes on the tabs and sets the
// starting focus.
VENDAS::VENDAS(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VENDAS"));
    setWindowTitle(QStringLiteral("Venda"));
    auto *layout = new QVBoxLayout(this);
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    // Tab 1: item entry.
    auto *items = new QWidget(this);
    auto *il = new QGridLayout(items);
    C1 = control<QLineEdit>(items, QStringLiteral("C1"));
    C2 = control<QLineEdit>(items, QStringLiteral("C2"));
    s1 = control<QLineEdit>(items, QStringLiteral("s1"));
    A1 = control<QLineEdit>(items, QStringLiteral("A1"));
    // The description is filled by a look-up or a picker, not by typing, and the entry steps take
    // an empty A1 to mean that no product has been chosen.
    A1->setReadOnly(true);
    A1->setFocusPolicy(Qt::NoFocus);
    A3 = control<MoneyEdit>(items, QStringLiteral("A3"));
    // The unit price is multiplied as it is, four decimals of a dollar price
    // included; the line shows and stores its figures to the cent.
    A3->keepDecimals();
    t1 = control<MoneyEdit>(items, QStringLiteral("t1"));
    t1->setReadOnly(true);
    t1->setFocusPolicy(Qt::NoFocus);
    const QList<QPair<QString, QWidget *>> itemFields = {
        {QStringLiteral("Código (ou cod.barra)"), C1}, {QStringLiteral("Quantidade"), C2},
        {QStringLiteral("Serial"), s1}, {QStringLiteral("Descrição do produto"), A1},
        {QStringLiteral("Valor unitário"), A3}, {QStringLiteral("Valor Total"), t1}};
    for (int i = 0; i < itemFields.size(); ++i) {
        il->addWidget(new QLabel(itemFields[i].first, items), 0, i);
        il->addWidget(itemFields[i].second, 1, i);
    }
    Grid1 = grid(items, QStringLiteral("Grid1"),
                 {QStringLiteral("Quant."), QStringLiteral("Código"), QStringLiteral("Descrição do produto"),
                  QStringLiteral("Vlr.Unitário"), QStringLiteral("Sub.Total"), QStringLiteral("Serial"),
                  QStringLiteral("Icms"), QStringLiteral("ST"), QStringLiteral("NCM")});
    // The description takes the room the short columns leave.
    {
        // A width of 0 marks the description, which stretches. The other columns add up to 545
        // pixels, so a viewport of 800 leaves 255 for it. The minimum of 40 stays below the
        // narrowest fixed width, 45, so that no column is forced wider.
        const int widths[] = {55, 70, 0, 85, 85, 90, 45, 45, 70};
        for (int c = 0; c < 9; ++c)
            if (widths[c] > 0) Grid1->setColumnWidth(c, widths[c]);
        Grid1->horizontalHeader()->setMinimumSectionSize(40);
        Grid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    }
    il->addWidget(Grid1, 2, 0, 1, 6);
    IMG1 = control<QLabel>(items, QStringLiteral("IMG1"));
    IMG1->setFixedSize(160, 120);
    IMG1->setScaledContents(true);
    EE = control<QLabel>(items, QStringLiteral("EE"));
    E24 = control<QLabel>(items, QStringLiteral("E24"));
    auto *buttons = new QHBoxLayout;
    Command3 = control<QPushButton>(items, QStringLiteral("Command3"), QStringLiteral("F2 - Pesquisa"));
    Command15 = control<QPushButton>(items, QStringLiteral("Command15"), QStringLiteral("F5 - Fecha venda "));
    Command5 = control<QPushButton>(items, QStringLiteral("Command5"), QStringLiteral("F8 - Fecha rápido "));
    for (QWidget *w : {static_cast<QWidget *>(IMG1), static_cast<QWidget *>(EE), static_cast<QWidget *>(E24),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command15),
                       static_cast<QWidget *>(Command5)})
        buttons->addWidget(w);
    il->addLayout(buttons, 3, 0, 1, 6);
    SSTab1->addTab(items, QStringLiteral("01- Venda"));

    // Tab 2: closing.
    auto *closing = new QWidget(this);
    auto *cl = new QGridLayout(closing);
    R1 = editableCombo(closing, QStringLiteral("R1"));
    TypeAhead::attach(R1, CounterParts::customerNames());
    for (QWidget *text : std::initializer_list<QWidget *>{R1, A1}) WideForNames(text);
    Command14 = control<QPushButton>(closing, QStringLiteral("Command14"), QStringLiteral("<"));
    PictureButtons::decorate(Command14, PictureButtons::Picture::Load, QStringLiteral("Carrega dados"));
    R2 = control<QLineEdit>(closing, QStringLiteral("R2"));
    D1 = control<QLineEdit>(closing, QStringLiteral("D1"));
    HH = control<QLabel>(closing, QStringLiteral("HH"));
    K1 = editableCombo(closing, QStringLiteral("K1"));
    K2 = control<MoneyEdit>(closing, QStringLiteral("K2"));
    K3 = control<MoneyEdit>(closing, QStringLiteral("K3"));
    K4 = control<MoneyEdit>(closing, QStringLiteral("K4"));
    Option1 = control<QRadioButton>(closing, QStringLiteral("Option1"), QStringLiteral("%"));
    Option2 = control<QRadioButton>(closing, QStringLiteral("Option2"), QStringLiteral("R$"));
    // The two buttons share a parent, so Qt keeps them exclusive and the code reads Option1 alone:
    // unchecked means "R$".
    Option1->setChecked(true);
    // The discount and the surcharge are percentages, which keep their decimals,
    // while "%" is chosen, and amounts held as they are shown while "R$" is.
    const auto percentOrAmount = [this] {
        for (MoneyEdit *box : {K3, K4}) box->keepDecimals(Option1->isChecked());
    };
    // Called once by hand because Option1 was checked before the signal was connected.
    percentOrAmount();
    connect(Option1, &QRadioButton::toggled, this, percentOrAmount);
    K5 = control<MoneyEdit>(closing, QStringLiteral("K5"));
    K6 = control<MoneyEdit>(closing, QStringLiteral("K6"));
    K7 = editableCombo(closing, QStringLiteral("K7"));
    Command17 = control<QPushButton>(closing, QStringLiteral("Command17"), QStringLiteral("+/-"));
    K8 = control<MoneyEdit>(closing, QStringLiteral("K8"));
    K9 = control<MoneyEdit>(closing, QStringLiteral("K9"));
    K10 = control<QLineEdit>(closing, QStringLiteral("K10"));
    K11 = control<QLineEdit>(closing, QStringLiteral("K11"));
    // With this mask an untouched box still returns its slashes as text, so emptiness is tested
    // with Values::isBlankDate and not isEmpty(). The mask checks digits, not the calendar;
    // leaveFirstDue deals with a date such as 31/02.
    K11->setInputMask(QStringLiteral("99/99/9999"));
    Command6 = control<QPushButton>(closing, QStringLiteral("Command6"), QStringLiteral("< Carrega "));
    k12 = editableCombo(closing, QStringLiteral("k12"));
    Combo3 = editableCombo(closing, QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")});
    NN = control<QLineEdit>(closing, QStringLiteral("NN"));
    NN->setReadOnly(true);
    DR = control<QLabel>(closing, QStringLiteral("DR"));
    int row = 0;
    // Places a label, a field and an optional extra widget on the next row. After the 17 calls
    // below `row` is 17, which is where the action buttons go, under the plan, its hint and the
    // navigator on rows 0 to 13.
    auto add = [&](const QString &label, QWidget *field, QWidget *extra = nullptr) {
        cl->addWidget(new QLabel(label, closing), row, 0);
        cl->addWidget(field, row, 1);
        if (extra) cl->addWidget(extra, row, 2);
        ++row;
    };
    add(QStringLiteral("Venda nominal:"), R1, Command14);
    add(QStringLiteral("Número do Documento:"), R2);
    add(QStringLiteral("Data:"), D1, HH);
    add(QStringLiteral("Forma de pagamento:"), K1);
    add(QStringLiteral("Total compra:"), K2);
    add(QStringLiteral("Desconto:"), K3, Option1);
    add(QStringLiteral("Acréscimo:"), K4, Option2);
    add(QStringLiteral("Total compra:"), K5);
    add(QStringLiteral("Valor entrada:"), K6);
    add(QStringLiteral("Pago em:"), K7, Command17);
    add(QStringLiteral("Valor Saldo:"), K8);
    add(QStringLiteral("Valor Troco:"), K9);
    add(QStringLiteral("Nr.Parc."), K10);
    add(QStringLiteral("Primeiro venc.:"), K11, Command6);
    add(QStringLiteral("Vendedor:"), k12);
    add(QStringLiteral("Tabela:"), Combo3, DR);
    add(QStringLiteral("Venda número:"), NN);
    Grid3 = grid(closing, QStringLiteral("Grid3"),
                 {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Documento"),
                  QStringLiteral("Valor"), QStringLiteral("Forma Pgto.")});
    // The plan is edited by typing straight into its cells.
    Grid3->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    // Cells are selected singly, so that a key typed on the plan edits the cell under the cursor.
    Grid3->setSelectionBehavior(QAbstractItemView::SelectItems);
    cl->addWidget(Grid3, 0, 3, 12, 1);
    cl->addWidget(new QLabel(QStringLiteral("Para alterações basta digitar direto na tabela acima."), closing), 12, 3);
    auto *nav = new QHBoxLayout;
    nav->addWidget(new QLabel(QStringLiteral("Navegador:"), closing));
    // Pointers to the member pointers let one loop create the buttons and fill the members. The
    // buttons take no focus, so a click on them does not make the current field run its leave
    // step.
    const QList<QPair<QPushButton **, QStringList>> navButtons = {
        {&Command9, {QStringLiteral("Command9"), QStringLiteral("|<"), QStringLiteral("Primeiro")}},
        {&Command10, {QStringLiteral("Command10"), QStringLiteral("<"), QStringLiteral("Volta")}},
        {&Command11, {QStringLiteral("Command11"), QStringLiteral(">"), QStringLiteral("Avança")}},
        {&Command12, {QStringLiteral("Command12"), QStringLiteral(">|"), QStringLiteral("Último")}},
        {&Command13, {QStringLiteral("Command13"), QStringLiteral("?"), QStringLiteral("Busca registro pelo campo ao lado.")}}};
    for (const auto &[button, texts] : navButtons) {
        *button = control<QPushButton>(closing, texts[0], texts[1]);
        (*button)->setToolTip(texts[2]);
        (*button)->setFocusPolicy(Qt::NoFocus);
        nav->addWidget(*button);
    }
    PictureButtons::decorate(Command13, PictureButtons::Picture::Search, Command13->toolTip());
    cl->addLayout(nav, 13, 3);
    auto *actions = new QHBoxLayout;
    Command1 = control<QPushButton>(closing, QStringLiteral("Command1"), QStringLiteral("F1 - Grava"));
    SSCommand5 = control<QPushButton>(closing, QStringLiteral("SSCommand5"), QStringLiteral("F3 - Novo"));
    SSCommand7 = control<QPushButton>(closing, QStringLiteral("SSCommand7"), QStringLiteral("F4 - Imprime"));
    Command8 = control<QPushButton>(closing, QStringLiteral("Command8"), QStringLiteral("F6 - Estorna"));
    Command7 = control<QPushButton>(closing, QStringLiteral("Command7"), QStringLiteral("F7 - Movimento"));
    Command2 = control<QPushButton>(closing, QStringLiteral("Command2"), QStringLiteral("Esc - Saída"));
    Label10 = control<QLabel>(closing, QStringLiteral("Label10"), QStringLiteral("F10 - ECF"));
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(SSCommand5),
                       static_cast<QWidget *>(SSCommand7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Label10)})
        actions->addWidget(w);
    cl->addLayout(actions, row, 0, 1, 4);
    SSTab1->addTab(closing, QStringLiteral("02- Fechamento"));

    // Tab 3: pre-sales.
    auto *pre = new QWidget(this);
    auto *pl = new QGridLayout(pre);
    pl->addWidget(new QLabel(QStringLiteral("Pesquisa de Pré Venda para fechamento"), pre), 0, 0, 1, 4);
    Text1 = control<QLineEdit>(pre, QStringLiteral("Text1"));
    // Digits only; leaving the box then pads the number to six places.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Text1));
    Command16 = control<QPushButton>(pre, QStringLiteral("Command16"), QStringLiteral("?"));
    PictureButtons::decorate(Command16, PictureButtons::Picture::Search, QStringLiteral("Busca registro pelo campo ao lado."));
    Command4 = control<QPushButton>(pre, QStringLiteral("Command4"), QStringLiteral("Mostrar"));
    pl->addWidget(new QLabel(QStringLiteral("Busca pelo número:"), pre), 1, 0);
    pl->addWidget(Text1, 1, 1);
    pl->addWidget(Command16, 1, 2);
    pl->addWidget(Command4, 1, 3);
    Grid10 = grid(pre, QStringLiteral("Grid10"),
                  {QStringLiteral("Número"), QStringLiteral("Valor"), QStringLiteral("Cliente"), QStringLiteral("Vendedor")});
    pl->addWidget(Grid10, 2, 0, 1, 4);
    pl->addWidget(new QLabel(QStringLiteral("De um duplo clique sobre a pré venda."), pre), 3, 0, 1, 4);
    SSTab1->addTab(pre, QStringLiteral("03- Pré Venda"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Two ticks a second keep the displayed seconds at most about half a second late.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this,
            [this] { HH->setText(Clock::now().time().toString(QStringLiteral("HH:mm:ss"))); });
    Timer1->start();

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc closes the sale (handleKey)

    // Focus steps of the fields, and the form-level keys from whichever field has the focus.
    for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);

    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { removeLine(r); });
    // Buttons that have a function key mostly go through the same code as the key, so a change in
    // handleKey or its target serves both.
    connect(Command3, &QPushButton::clicked, this, [this] { handleKey(Qt::Key_F2); });
    connect(Command15, &QPushButton::clicked, this, [this] { handleKey(Qt::Key_F5); });
    connect(Command5, &QPushButton::clicked, this, &VENDAS::fecharapido);
    connect(Command14, &QPushButton::clicked, this, &VENDAS::loadCustomers);
    connect(Command17, &QPushButton::clicked, this, &VENDAS::editTenders);
    connect(Command6, &QPushButton::clicked, this, &VENDAS::buildPlan);
    connect(Command9, &QPushButton::clicked, this, &VENDAS::first);
    connect(Command10, &QPushButton::clicked, this, &VENDAS::previous);
    connect(Command11, &QPushButton::clicked, this, &VENDAS::next);
    connect(Command12, &QPushButton::clicked, this, &VENDAS::last);
    connect(Command13, &QPushButton::clicked, this, &VENDAS::searchNumber);
    connect(Command1, &QPushButton::clicked, this, &VENDAS::save);
    connect(SSCommand5, &QPushButton::clicked, this, &VENDAS::newSale);
    connect(SSCommand7, &QPushButton::clicked, this, [this] { handleKey(Qt::Key_F4); });
    connect(Command8, &QPushButton::clicked, this, &VENDAS::reverse);
    connect(Command7, &QPushButton::clicked, this, [this] { handleKey(Qt::Key_F7); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &VENDAS::listPreSales);
    connect(Command16, &QPushButton::clicked, this, &VENDAS::loadPreSale);
    connect(Grid10, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        Text1->setText(cell(Grid10, r, 0));
        loadPreSale();
    });
    // Connected after the tabs were added, so building the screen does not trigger it. It fires
    // when the tab really changes; code that wants another field focused must call setFocus after
    // setCurrentIndex.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 0) C1->setFocus();
        else if (tab == 1) R1->setFocus();
    });

    // What the screen reads once when it opens.
    Db &db = Db::main();
    QStringList sellers;
    for (const Employees::Listed &e : Employees::list(db, false)) sellers << e.name;
    fillCombo(k12, sellers);
    QStringList forms;
    for (const PaymentForm &f : PaymentForms::all(db)) forms << f.k1;
    fillCombo(K1, forms);
    fillCombo(K7, CounterSales::tenders(db));
    // Without a rate the label stays blank and m_dollarRate keeps its initial value, which
    // leaveCode hands to the product look-up.
    if (const std::optional<double> rate = DollarRate::shown(db)) {
        m_dollarRate = Money::fromDouble(*rate);
        DR->setText(m_dollarRate.format());
    }
    const CompanyRecord company = CompanyRecord::read(db);
    if (company.exists) {
        P1 = Session::current().companyName;
        P2 = QStringLiteral("Tel: ") + Session::current().companyPhone;
        P3 = company.END;
        x2 = company.x2;
        P4 = company.CIDADE + QStringLiteral(" - ") + company.UF;
    }
    newSale();
    SSTab1->setCurrentIndex(0);
    CenterForm(this);
}

// --- the screen as a sale -----------------------------------------------------

CounterSale VENDAS::saleOnScreen() const
{
    // Reads the screen without changing it. optionalValue keeps an empty money box apart from a
    // typed zero, and a date that cannot be read becomes a null QDate.
    CounterSale sale;
    sale.number = NN->text();
    sale.priceTable = Combo3->currentText();
    sale.seller = k12->currentText();
    sale.customer = R1->currentText();
    sale.customerDocument = R2->text();
    sale.paymentForm = K1->currentText();
    sale.total = K2->optionalValue();
    sale.discount = K3->optionalValue();
    sale.surcharge = K4->optionalValue();
    sale.netTotal = K5->optionalValue();
    sale.paid = K6->optionalValue();
    sale.paidIn = K7->currentText();
    sale.balance = K8->optionalValue();
    sale.change = K9->optionalValue();
    sale.instalments = K10->text();
    sale.firstDue = Values::parseDate(K11->text()).value_or(QDate());
    sale.date = Values::parseDate(D1->text()).value_or(QDate());
    sale.items = m_items;
    sale.plan = planOnScreen();
    // These values have no box on the screen: leavePaymentForm takes them from the payment form,
    // and fecharapido sets some of them directly. The number of a loaded pre-sale travels along in
    // the same way.
    sale.postToCash = DD;
    sale.costCentre = DD1;
    sale.postToReceivables = DD2;
    sale.cashCopy = PGDD2;
    sale.preSale = loadedPreSale;
    return sale;
}

// The column order (number, due date, document, amount, form) must match the one showPlan writes.
QList<SaleInstalment> VENDAS::planOnScreen() const
{
    // The seller may have typed anything into the plan: a cell that holds no date
    // or no amount reads as none (the save refuses it, see typedCellsReadable).
    QList<SaleInstalment> plan;
    for (int r = 0; r < Grid3->rowCount(); ++r) {
        const QString amount = cell(Grid3, r, 3);
        plan << SaleInstalment{cell(Grid3, r, 0), Values::parseDate(cell(Grid3, r, 1)).value_or(QDate()),
                               cell(Grid3, r, 2), amount.trimmed().isEmpty() ? std::nullopt : Money::parse(amount),
                               cell(Grid3, r, 4)};
    }
    return plan;
}

bool VENDAS::typedCellsReadable()
{
    // A line's quantity and the plan's cells are not checked while typed; one that
    // is no number or no date stops the save with its message before anything is
    // stored.
    return attempt([&] {
        // A line that already holds a numeric quantity needs no second reading. One rung up with
        // text that is no number has none, so its cell is read here and stops the save.
        for (int r = 0; r < Grid1->rowCount(); ++r)
            if (!m_items.value(r).quantity) Values::numberFromText(cell(Grid1, r, 0), QStringLiteral("quantidade"));
        for (int r = 0; r < Grid3->rowCount(); ++r) {
            Values::dateFromText(cell(Grid3, r, 1), QStringLiteral("vencimento"));
            Values::numberFromText(cell(Grid3, r, 3), QStringLiteral("valor"));
        }
    });
}

// Replaces all lines at once. Row r of Grid1 and m_items[r] must be the same line, because
// removeLine and typedCellsReadable use one index for both.
void VENDAS::showItems(const QList<SaleItem> &items)
{
    // The lines of a stored sale or a pre-sale come back "###,##0.00" (0,50).
    m_items = items;
    Grid1->setRowCount(int(items.size()));
    for (int r = 0; r < items.size(); ++r) {
        const SaleItem &i = items[r];
        setRow(Grid1, r, itemCells(i, i.quantity ? Values::numberText(*i.quantity) : QString(), CounterSales::FigureLayout));
    }
    StripeGrid(Grid1);
}

// The newest line goes on top, at position 0 of both the list and the grid; putting it elsewhere
// in one of them would make removeLine delete the wrong line. The quantity cell keeps the text as
// typed.
void VENDAS::addLine(const SaleItem &item, const QString &typedQuantity)
{
    // A line rung up shows "###,###.00" (,50).
    m_items.prepend(item);
    Grid1->insertRow(0);
    setRow(Grid1, 0, itemCells(item, typedQuantity, CounterSales::LineLayout));
}

// An instalment without an amount gets an empty cell, which planOnScreen reads back as no amount
// and not as zero.
void VENDAS::showPlan(const QList<SaleInstalment> &plan)
{
    Grid3->setRowCount(int(plan.size()));
    for (int r = 0; r < plan.size(); ++r) {
        const SaleInstalment &p = plan[r];
        setRow(Grid3, r, {p.number, Values::dateText(p.due), p.document, p.amount ? p.amount->format() : QString(),
                          p.form});
    }
    StripeGrid(Grid3);
}

// Fills the closing boxes alone. The sale's date, its lines and its plan are left to the caller:
// BUSCA sets them itself, while save already has them on screen.
void VENDAS::showSale(const CounterSale &sale)
{
    NN->setText(sale.number);
    Combo3->setEditText(sale.priceTable);
    k12->setEditText(sale.seller);
    R1->setEditText(sale.customer);
    R2->setText(sale.customerDocument);
    K1->setEditText(sale.paymentForm);
    K2->setValue(sale.total);
    K3->setValue(sale.discount);
    K4->setValue(sale.surcharge);
    K5->setValue(sale.netTotal);
    K6->setValue(sale.paid);
    K7->setEditText(sale.paidIn);
    K8->setValue(sale.balance);
    K9->setValue(sale.change);
    K10->setText(sale.instalments);
    K11->setText(Values::dateText(sale.firstDue));
}

void VENDAS::newSale()
{
    // The posting values of the last payment form are dropped here, otherwise they would follow
    // unseen into the next sale.
    DD.clear();
    DD1.clear();
    DD2.clear();
    NN->clear();
    loadedPreSale.clear();
    m_items.clear();
    Grid1->setRowCount(0);
    Grid3->setRowCount(0);
    Combo3->setEditText(QStringLiteral("TABELA 1"));
    k12->setEditText(Session::current().user);
    R1->setEditText(CounterSales::DefaultCustomer);
    D1->setText(Today());
    // "0" means that no quantity has been entered: focusing C2 turns it into "1", and leaving C2
    // with "0" abandons the entry.
    C2->setText(QStringLiteral("0"));
    for (QLineEdit *box : std::initializer_list<QLineEdit *>{A3, t1, C1, R2, K2, K3, K4, K5, K6, K8, K9, K10})
        box->clear();
    K1->setEditText({});
    K7->setEditText({});
    K11->setText(Today());
    // If the first tab is already showing, currentChanged does not fire, so C1 needs its own
    // setFocus.
    SSTab1->setCurrentIndex(0);
    C1->setFocus();
}

// The sum is finished before a box is touched, so an amount that cannot be counted leaves the
// three old values in place. K5 returns to the total without discount or surcharge until
// leaveDiscount or leaveSurcharge figures it again.
void VENDAS::totalsChanged()
{
    attempt([&] {
        const Money total = CounterSales::runningTotal(m_items);
        for (MoneyEdit *box : {t1, K2, K5}) box->setValue(total);
    });
}

// --- keys and focus -----------------------------------------------------------

bool VENDAS::handleKey(int key)
{
    // Returns true for a key that belongs to the sale, even when the action was refused, so the
    // caller does not pass it on. Keys reach this from the event filter, from keyPressEvent and
    // from the buttons.
    switch (key) {
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_F1: save(); return true;
    case Qt::Key_F2: Screens::open(QStringLiteral("vendasmenu")); return true;
    case Qt::Key_F3: newSale(); return true;
    case Qt::Key_F4: {
        // The dialog lives on the stack while Modal::exec runs, and goes away when this case
        // returns.
        VENDAIMPE print;
        Modal::exec(print);
        return true;
    }
    case Qt::Key_F5:
        SSTab1->setCurrentIndex(1);
        // Needed when the closing tab is already in front, since the tab signal then stays silent.
        R1->setFocus();
        return true;
    case Qt::Key_F6: reverse(); return true;
    case Qt::Key_F7:
        if (HasPermission(QStringLiteral("Venda balcão-movimento"))) Screens::open(QStringLiteral("VENDAtodas"));
        return true;
    case Qt::Key_F8: fecharapido(); return true;
    case Qt::Key_F10: cupomfiscal(); return true;
    case Qt::Key_F12: Screens::open(QStringLiteral("TABELADEPRECO")); return true;
    default: return false;
    }
}

// Serves keys that arrive at the form itself; those pressed in a child widget are caught earlier
// by eventFilter.
void VENDAS::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event->key())) QWidget::keyPressEvent(event);
}

// Watches the child widgets that existed when the constructor ended. A handled key returns true,
// which keeps it from the field and from coming up to keyPressEvent and acting twice. Focus events
// are passed on after their step has run, so the widgets still see them.
bool VENDAS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A key pressed in an open list is the list's: Esc closes the list and
        // leaves the sale alone.
        if (Entry::keyOfAList(watched)) return QWidget::eventFilter(watched, event);
        if ((key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F12)) && handleKey(key)) return true;
    } else if (event->type() == QEvent::FocusIn) {
        // Entering a field prepares it: the code box drops the last photo, a quantity of "0"
        // becomes "1", the discount and paid boxes restart at zero, and a blank first due date
        // becomes today.
        if (watched == C1) IMG1->clear();
        else if (watched == C2 && C2->text() == QLatin1String("0")) C2->setText(QStringLiteral("1"));
        else if (watched == K3 || watched == K6) static_cast<MoneyEdit *>(watched)->setValue(Money());
        else if (watched == K11 && Values::isBlankDate(K11->text())) K11->setText(Today());
        // A money box selects its whole amount by itself.
        auto *box = qobject_cast<QLineEdit *>(watched);
        // The selection waits for the event loop because a mouse click places its cursor after the
        // focus arrives and would undo it. Using the box as context drops the call if the box is
        // gone by then.
        if (box && !qobject_cast<MoneyEdit *>(box)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut && CounterParts::leftByTheUser(event)) {
        // A field's leave step runs only for a focus loss that leftByTheUser accepts. The pre-sale
        // number has no step of its own and is padded here, so "42" becomes "000042".
        if (watched == C1) leaveCode();
        else if (watched == C2) leaveQuantity();
        else if (watched == s1) leaveSerial();
        else if (watched == A3) leavePrice();
        else if (watched == R1) leaveCustomer();
        else if (watched == K1) leavePaymentForm();
        else if (watched == K3) leaveDiscount();
        else if (watched == K4) leaveSurcharge();
        else if (watched == K6) leavePaid();
        else if (watched == K11) leaveFirstDue();
        else if (watched == D1) leaveDate();
        else if (watched == Text1 && !Text1->text().isEmpty())
            Text1->setText(Text1->text().rightJustified(6, QLatin1Char('0')));
    }
    return QWidget::eventFilter(watched, event);
}

// --- item entry ---------------------------------------------------------------

void VENDAS::leaveCode()
{
    // The tax data of the previous product is cleared before the search, so a code that is not
    // found cannot lend it to the next line.
    EE->clear();
    XX1.clear();
    XX2.clear();
    T2.clear();
    if (C1->text().isEmpty()) return;
    E24->clear();
    const std::optional<CounterSales::FoundProduct> found =
        CounterSales::findProduct(Db::main(), C1->text(), Combo3->currentText(), m_dollarRate, x2);
    if (found) {
        // The box takes the code of the product found, which may differ from what was typed, such
        // as a bar code; the line later stores this one.
        C1->setText(found->code);
        A1->setText(found->description);
        E24->setText(found->location);
        XX1 = found->icms;
        XX2 = found->st;
        T2 = found->ncm;
        if (found->unitPrice) A3->setValue(*found->unitPrice);
        // The boxes are already filled at this point, so the warning does not stop the item from
        // being sold; the early return just skips the stock figure and the photo.
        if (found->outOfStockWarning) {
            Dialogs::warn(QStringLiteral("Atenção produto sem estoque."));
            return;
        }
        EE->setText(Values::numberText(found->stock));
        XX = found->photo;
    }
    // A code that was not found is kept when a description is present, which is how a service
    // filled in by pickService stays in the entry. With no description the code is wiped and the
    // focus returns to C1.
    if (A1->text().isEmpty()) C1->clear();
    if (!XX.isEmpty()) showPhoto(XX);
    if (A1->text().isEmpty()) C1->setFocus();
}

// A photo that cannot be found clears the label, so an earlier product's picture is not shown
// beside this one.
void VENDAS::showPhoto(const QString &file)
{
    const QString path = ProgramFolder::find(QStringLiteral("fotos/") + file);
    if (path.isEmpty() || !QFile::exists(path)) IMG1->clear();
    else IMG1->setPixmap(QPixmap(path));
}

// Turns a serial number into its product code and then runs leaveCode by hand, because the focus
// is leaving s1 and not C1. A serial without a product leaves C1 as it was. The serial stays in
// its box and goes into the line.
void VENDAS::leaveSerial()
{
    if (s1->text().isEmpty()) return;
    const QString code = CounterSales::productOfSerial(Db::main(), s1->text());
    if (!code.isEmpty()) C1->setText(code);
    leaveCode();
    C2->setFocus();
}

// This step turns the entry boxes into a sale line. The special answers come first: "D" asks for a
// price, "0" abandons the entry, and a missing code sends the user back to it. After a line is
// added C2 holds "0" and the entry boxes are empty, so leaving the field once more does not add
// the same line again.
void VENDAS::leaveQuantity()
{
    if (t1->isBlank()) t1->setValue(Money());
    EE->clear();
    const QString quantity = C2->text();
    // "D" or "d" opens the unit price for typing. leavePrice brings the focus back to C2, where
    // the "0" set here turns into "1".
    if (quantity.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0) {
        C2->setText(QStringLiteral("0"));
        A3->setFocus();
        return;
    }
    if (quantity == QLatin1String("0")) {
        A1->clear();
        A3->clear();
        C1->clear();
        C1->setFocus();
        return;
    }
    if (C1->text().isEmpty()) {
        C2->setText(QStringLiteral("0"));
        C1->setFocus();
        return;
    }
    // With no quantity, or no product behind the code, nothing is added and the focus is free to
    // move on.
    if (quantity.isEmpty() || A1->text().isEmpty()) return;
    const std::optional<double> typed = Values::parseNumber(quantity);
    if (!CounterSales::quantityAccepted(typed)) {
        Dialogs::warn(QStringLiteral("Quantidade inválida."));
        C2->setFocus();
        return;
    }
    // A quantity that is not a number adds a line without a total; an amount
    // beyond what is counted adds nothing and is told.
    SaleItem line;
    // The new line is tried in a copy of the list, so a total that cannot be counted is found
    // before m_items or the grid changes. Adding first would leave a line on screen that the
    // totals do not include.
    if (!attempt([&] {
            line = CounterSales::makeLine(typed, C1->text(), A1->text(), A3->value(),
                                          s1->text(), XX1, XX2, T2);
            CounterSales::runningTotal(QList<SaleItem>(m_items) << line);
        }))
        return;
    addLine(line, quantity);
    // Must follow addLine, since the total is summed from m_items.
    totalsChanged();
    StripeGrid(Grid1);
    C2->setText(QStringLiteral("0"));
    for (QLineEdit *box : std::initializer_list<QLineEdit *>{A1, A3, s1, C1}) box->clear();
    E24->clear();
    C1->setFocus();
}

// An empty price becomes zero. The focus goes to the quantity when a product is present; otherwise
// it moves wherever the user sent it.
void VENDAS::leavePrice()
{
    if (A3->isBlank()) A3->setValue(Money());
    if (!A1->text().isEmpty()) C2->setFocus();
}

// The same index is removed from grid and list, and the totals are then taken from the shortened
// list. A row outside the grid is ignored.
void VENDAS::removeLine(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão do item: ") + cell(Grid1, row, 2))) return;
    Grid1->removeRow(row);
    m_items.removeAt(row);
    totalsChanged();
}

// Focusing C1 clears the photo, so it has to come before leaveCode, which may show the new one.
// Without `moveOn` the code waits in the box and is looked up when the user leaves it.
void VENDAS::pickProduct(const QString &code, bool moveOn)
{
    C1->setText(code);
    C1->setFocus();
    if (moveOn) {
        leaveCode();
        C2->setFocus();
    }
}

// Fills by hand what leaveCode would fill for a product. The tax fields are emptied so the service
// does not inherit those of the last product looked up. With `addNow` the quantity goes through
// the checks of leaveQuantity, so a picked quantity of "0" drops the service and adds no line.
void VENDAS::pickService(const QString &code, const QString &description, Money price, const QString &quantity,
                         bool addNow)
{
    C1->setText(code);
    A1->setText(description);
    A3->setValue(price);
    C2->setText(quantity);
    XX1.clear();
    XX2.clear();
    T2.clear();
    if (addNow) leaveQuantity();
    else C2->setFocus();
}

// --- closing ------------------------------------------------------------------

void VENDAS::leaveCustomer()
{
    // A name that is not registered is accepted as typed, and the document box then keeps its
    // content.
    const CounterSales::CustomerCheck check = CounterSales::checkCustomer(Db::main(), R1->currentText());
    if (!check.found) return;
    R2->setText(check.document);
    CounterParts::refuseBlockedCustomer(R1, check.blocked);
}

void VENDAS::leavePaymentForm()
{
    PGDD2.clear();
    const std::optional<PaymentForm> form = PaymentForms::find(Db::main(), K1->currentText());
    if (!form) return;
    // The form's surcharge is just placed in the box here; K5 takes it in when leaveSurcharge
    // runs.
    K4->setNumber(form->k2);
    K10->setText(form->k4);
    DD = form->k8;
    DD1 = form->k6;
    DD2 = form->k7;
    PGDD2 = form->k8;
    // The form gives the first due date as days from today: "30" on 10/03 gives 09/04. A text that
    // is no number counts as 0 and gives today.
    K11->setText(Values::dateText(Clock::today().addDays(form->k5.toInt())));
}

// Figured from K2, the total before discount, so leaving the box twice does not take the discount
// off twice. With 200,00 and 10 the net is 180,00 under "%" and 190,00 under "R$".
void VENDAS::leaveDiscount()
{
    if (K3->isBlank() || K2->isBlank()) return;
    attempt([&] { K5->setValue(CounterSales::afterDiscount(K2->value(), K3->value(), Option1->isChecked())); });
}

// A zero surcharge stops early, which keeps a discount already worked into K5. Any other value
// clears the discount, because K5 is figured again from K2 with the surcharge alone.
void VENDAS::leaveSurcharge()
{
    if (K4->isBlank()) K4->setValue(Money());
    if (K4->value().isZero()) return;
    if (K2->isBlank()) return;
    K3->setValue(Money());
    attempt([&] { K5->setValue(CounterSales::afterSurcharge(K2->value(), K4->value(), Option1->isChecked())); });
}

// Balance and change come from one calculation and are written together, so a new change is not
// left beside an old balance. Nothing happens until both the net total and the paid amount are
// filled.
void VENDAS::leavePaid()
{
    if (K6->isBlank() || K5->isBlank()) return;
    attempt([&] {
        const CounterSales::Payment paid = CounterSales::payment(K5->value(), K6->value());
        K8->setValue(paid.balance);
        K9->setValue(paid.change);
    });
}

// The box may hold digits that form no date; today takes their place.
void VENDAS::leaveFirstDue()
{
    if (!Values::parseDate(K11->text())) K11->setText(Today());
}

void VENDAS::leaveDate()
{
    // The date shown has no replacement of its own: a text that is no date is told,
    // and kept for the seller to put right.
    const QString typed = NormalizeDateText(D1->text().trimmed());
    // A text left unreadable here reaches saleOnScreen as a null date.
    if (Values::parseDate(typed)) D1->setText(typed);
    else Dialogs::warn(QStringLiteral("Data inválida."));
}

void VENDAS::loadCustomers()
{
    // The customers that begin with what the box shows (all of them, a screen at a time, when empty).
    TypeAhead::refresh(R1);
    // Opened after the refresh, so the popup shows the names that match the present text.
    R1->showPopup();
}

// One question serves both adding and removing: a tender that exists is deleted after a
// confirmation, and one that does not is added. Cancelling or an empty answer changes nothing.
// fillCombo then reloads the list while keeping the text in K7.
void VENDAS::editTenders()
{
    const std::optional<QString> option =
        Dialogs::input(QStringLiteral("Digite a nova opção e clique no botão OK "), QStringLiteral("Cadastro"), K7->currentText());
    if (!option || option->isEmpty()) return;
    Db &db = Db::main();
    if (CounterSales::hasTender(db, *option)) {
        if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + *option + QStringLiteral("?"), QStringLiteral("Cadastro")))
            return;
        CounterSales::removeTender(db, *option);
        Dialogs::info(QStringLiteral("Operação realizada com sucesso."));
    } else {
        CounterSales::addTender(db, *option);
    }
    fillCombo(K7, CounterSales::tenders(db));
}

// Works on a copy of the sale and writes back what the calculation may have filled in: net total,
// balance and first due date. With no number of instalments the plan already in the grid is left
// alone.
void VENDAS::buildPlan()
{
    CounterSale sale = saleOnScreen();
    CounterSales::buildPlan(sale, Clock::today());
    K5->setValue(sale.netTotal);
    K8->setValue(sale.balance);
    K11->setText(Values::dateText(sale.firstDue));
    if (!sale.instalments.isEmpty()) showPlan(sale.plan);
}

// --- saving and stored sales --------------------------------------------------

void VENDAS::save()
{
    // Comes before saleOnScreen because that function turns unreadable plan cells into empty
    // values without a word.
    if (!typedCellsReadable()) return;
    CounterSale sale = saleOnScreen();
    // The starting outcome is just a filler: if the save fails inside attempt, the method returns
    // before it is read.
    CounterSales::SaveResult result{CounterSales::SaveOutcome::NoItems, {}};
    if (!attempt([&] { result = CounterSales::save(Db::main(), sale); })) return;
    // Defaults written into the sale are shown too.
    DD = sale.postToCash;
    // The save may complete the sale object it receives, and this is shown even when the outcome
    // is a refusal, so the screen matches what was tried.
    K6->setValue(sale.paid);
    // A plan made during the save is shown only if the grid was empty; rows the seller typed are
    // not replaced.
    if (Grid3->rowCount() == 0 && !sale.plan.isEmpty()) {
        showPlan(sale.plan);
        K11->setText(Values::dateText(sale.firstDue));
        K5->setValue(sale.netTotal);
        K8->setValue(sale.balance);
    }
    // All outcomes other than Saved end the method here with the sale still on screen, ready to be
    // corrected and saved again.
    switch (result.outcome) {
    case CounterSales::SaveOutcome::NoItems: Dialogs::warn(QStringLiteral("Não foi lançado item na venda.")); return;
    case CounterSales::SaveOutcome::NoPaymentForm:
        Dialogs::warn(QStringLiteral("Forma de pagamento não informado."));
        // Changing the tab puts the focus on R1 through currentChanged, so K1 is focused
        // afterwards.
        SSTab1->setCurrentIndex(1);
        K1->setFocus();
        return;
    case CounterSales::SaveOutcome::AlreadyStored:
        Dialogs::warn(QStringLiteral("Esta venda já foi registrada."), QStringLiteral("Verifique"));
        return;
    case CounterSales::SaveOutcome::BlockedCustomer:
        Dialogs::warn(CounterSales::BlockedMessage);
        return;
    case CounterSales::SaveOutcome::PreSaleGone:
        // Another workstation sold the pre-sale meanwhile; the lines stay on screen.
        Dialogs::warn(NotDone);
        return;
    case CounterSales::SaveOutcome::Saved: break;
    }
    showSale(sale);
    // The number comes from the result and is written after showSale, which has just set NN from
    // the sale object. fecharapido relies on this change to know that the save went through.
    NN->setText(result.number);
    if (!loadedPreSale.isEmpty()) Text1->clear();
    // Forgetting the pre-sale here keeps the next save from being tied to it again.
    loadedPreSale.clear();
    Dialogs::info(QStringLiteral("Venda realizada sob número: ") + result.number);
}

void VENDAS::fecharapido()
{
    if (!Dialogs::yes(QStringLiteral("Confirma fechamento rápido da venda?"))) return;
    // Setting the text from code does not run leavePaymentForm, so the values that depend on the
    // form are set by hand below.
    K1->setEditText(QStringLiteral("AVISTA"));
    // Total, net total and paid amount all take the running total: a line total of 50,00 closes as
    // 50,00 due and 50,00 paid, with a zero balance.
    for (MoneyEdit *box : {K2, K5, K6}) box->setValue(t1->value());
    // A cash sale paid in full: whatever form was read before for this sale no
    // longer decides where the money goes.
    DD = QStringLiteral("SIM");
    DD2.clear();
    K10->clear();
    K8->setValue(Money());
    Grid3->setRowCount(0);
    // save() returns nothing, so success is read from NN: a refused sale leaves the number as it
    // was, while a stored one changes it. The print question is asked in the second case alone.
    const QString before = NN->text();
    save();
    if (!NN->text().isEmpty() && NN->text() != before && Dialogs::yes(QStringLiteral("Venda fechada, deseja imprimir?")))
        handleKey(Qt::Key_F4);
}

// Loads the sale whose number is in NN. The old lines and plan are cleared first, so a number that
// is not stored leaves both grids empty and the running total at zero.
void VENDAS::BUSCA()
{
    t1->setValue(Money());
    m_items.clear();
    Grid1->setRowCount(0);
    Grid3->setRowCount(0);
    const std::optional<CounterSale> sale = CounterSales::load(Db::main(), NN->text());
    if (!sale) return;
    // showSale overwrites the first due date with the stored one; the date that was on screen is
    // kept aside and put back.
    const QString due = K11->text();
    showSale(*sale);
    K11->setText(due);
    D1->setText(Values::dateText(sale->date));
    showItems(sale->items);
    // The running total is summed again from the loaded lines. If that fails, t1 stays at the zero
    // set above.
    attempt([&] { t1->setValue(CounterSales::runningTotal(sale->items)); });
    showPlan(sale->plan);
}

// NN has to be set first, because BUSCA takes the number from there.
void VENDAS::goTo(const QString &number)
{
    NN->setText(number);
    BUSCA();
}

void VENDAS::first()
{
    // With no stored sale the sale on screen stays as it is.
    const QString number = CounterSales::firstNumber(Db::main());
    if (!number.isEmpty()) goTo(number);
}

void VENDAS::last()
{
    const QString number = CounterSales::lastNumber(Db::main());
    if (!number.isEmpty()) goTo(number);
}

// Does nothing when the number on screen is empty or not stored, or when no earlier sale exists.
void VENDAS::previous()
{
    if (NN->text().isEmpty() || !CounterSales::exists(Db::main(), NN->text())) return;
    const QString number = CounterSales::previousNumber(Db::main(), NN->text());
    if (!number.isEmpty()) goTo(number);
}

// Unlike previous(), a number that is no longer stored leads to the last sale. At the newest sale
// nextNumber gives an empty text and the screen stays.
void VENDAS::next()
{
    if (NN->text().isEmpty()) return;
    if (!CounterSales::exists(Db::main(), NN->text())) {
        last();
        return;
    }
    const QString number = CounterSales::nextNumber(Db::main(), NN->text());
    if (!number.isEmpty()) goTo(number);
}

void VENDAS::searchNumber()
{
    const std::optional<QString> typed =
        Dialogs::input(QStringLiteral("Digite o número da venda desejada:"), QStringLiteral("Busca venda"));
    // Only a sale number (one to six digits) reloads; any other answer changes nothing.
    static const QRegularExpression saleNumber(QStringLiteral("^[0-9]{1,6}$"));
    if (!typed || !saleNumber.match(typed->trimmed()).hasMatch()) return;
    // Stored numbers are looked up with six places, so "42" searches for "000042".
    goTo(typed->trimmed().rightJustified(6, QLatin1Char('0')));
}

// The number is read once and used for the check, the question and the reversal, so all three
// concern the same sale. A failed database call ends the method, so it is not mistaken for a sale
// that is not stored.
void VENDAS::reverse()
{
    if (!HasPermission(QStringLiteral("Venda balcão-estorno"))) return;
    const QString number = NN->text();
    bool stored = false;
    if (!attempt([&] { stored = !number.isEmpty() && CounterSales::exists(Db::main(), number); })) return;
    if (!stored) {
        Dialogs::warn(QStringLiteral("Primeiro faça a busca da venda."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma estorno da venda número: ") + number)) return;
    bool reversed = false;
    if (!attempt([&] { reversed = CounterSales::reverse(Db::main(), number); })) return;
    if (!reversed) {  // reversed on another workstation after the question
        Dialogs::warn(NotDone);
        return;
    }
    Dialogs::info(QStringLiteral("Operação realizada."));
    // Clears the screen so the reversed sale is not left there as if it still existed.
    newSale();
}

void VENDAS::cupomfiscal()
{
    // Takes the sale as it stands on the screen; it does not have to be saved first.
    const CounterSale sale = saleOnScreen();
    const EcfPreSale::Result result = EcfPreSale::write(Db::main(), sale, Clock::now());
    if (result.outcome == EcfPreSale::Outcome::Written) Dialogs::info(EcfPreSale::message(result));
    else Dialogs::warn(EcfPreSale::message(result));
    if (result.outcome == EcfPreSale::Outcome::NoSeller) {
        // The tab change focuses R1, so the seller's box gets the focus after it.
        SSTab1->setCurrentIndex(1);
        k12->setFocus();
    }
}

// --- pre-sales ----------------------------------------------------------------

void VENDAS::listPreSales()
{
    const QList<PreSale> list = PreSales::list(Db::main());
    Grid10->setRowCount(int(list.size()));
    // The number must stay in column 0, where the double click on Grid10 reads it.
    for (int r = 0; r < list.size(); ++r)
        setRow(Grid10, r, {list[r].number, list[r].total.format(), list[r].customer, list[r].seller});
    StripeGrid(Grid10);
}

void VENDAS::loadPreSale()
{
    if (Text1->text().isEmpty()) {
        Dialogs::warn(QStringLiteral("Digite o número da pré venda antes."));
        Text1->setFocus();
        return;
    }
    m_items.clear();
    Grid1->setRowCount(0);
    const PreSale pre = PreSales::load(Db::main(), Text1->text());
    QList<SaleItem> items;
    // A pre-sale line brings no serial and no tax data, so the last four fields stay empty.
    for (const PreSaleItem &i : pre.items)
        items << SaleItem{i.quantity, i.code, i.description, i.unitPrice, i.subtotal, {}, {}, {}, {}};
    // With no lines found, the closing boxes keep what they had, although the item list is already
    // empty.
    if (!items.isEmpty()) {
        K1->setEditText(pre.paymentForm);
        R1->setEditText(pre.customer);
        k12->setEditText(pre.seller);
        Combo3->setEditText(pre.priceTable);
        // These boxes take the pre-sale's own total, not a sum of its lines.
        for (MoneyEdit *box : {t1, K2, K5}) box->setValue(pre.total, CounterSales::FigureLayout);
        // Kept until the sale is saved or a new one begins; saleOnScreen passes it on, which lets
        // the save answer PreSaleGone if the pre-sale was sold meanwhile.
        loadedPreSale = pre.number;
    }
    showItems(items);
    // Coming from the pre-sale tab, this also puts the focus on the code box, ready for more
    // items.
    SSTab1->setCurrentIndex(0);
}
