/*
 * Registers stock entries and exits: a document is typed, imported from an NF-e or reopened, then
 * saved, deleted, listed or printed. The texts of A2 and A3, supplier and number, name the
 * document throughout. Added lines go into Grid1 and m_lines together, and saving sends m_lines
 * with a header read from the boxes. Event filters drive the look-ups when a box is left, so much
 * of the work happens on focus changes and not on clicks. Database work goes through attempt(),
 * whose false result makes a handler stop before it changes the screen further.
 */
#include "products/ENTRADA.h"

#include "core/Grids.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/PictureButton.h"
#include "core/Maintenance.h"
#include "core/PickList.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "core/TypeAhead.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "products/AmountTexts.h"
#include "products/CDFOR.h"
#include "products/FrmNFe.h"
#include "products/IMPEMOVI.h"
#include "products/NfeImport.h"
#include "products/ProductRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One of the two choices of the ETI box, and the serial text that fillFromOrder() gives each line
// it receives.
const QString noSerial = QStringLiteral("NÃO");
const PickListTable movementCodeList{StockDocuments::MovementCodeTable};

QString today() { return Values::dateText(Clock::today()); }

using Grids::cell;

void setUpGrid(QTableWidget *grid, const QStringList &headers, const QList<int> &widths = {})
{
    RegisterParts::setUpGrid(grid, headers, widths);
    // The grids' rows are 500 twips high at least.
    grid->verticalHeader()->setMinimumSectionSize(500 / 15);
    // Integer division makes both sizes 33 pixels, at 15 twips to the pixel.
    grid->verticalHeader()->setDefaultSectionSize(500 / 15);
}

MoneyEdit *amountBox(QWidget *parent, const QString &name) { return control<MoneyEdit>(parent, name); }

// A quantity as the grid shows it: as typed, no trailing zeros ("1,5").
QString quantityText(const std::optional<double> &quantity) { return quantity ? Values::numberText(*quantity) : QString(); }

} // namespace

ENTRADA::ENTRADA(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ENTRADA"));
    setWindowTitle(QStringLiteral("Cadastro de  Estoque ( Entrada / Saída )"));
    // build() must come first, because load() writes into the widgets that it creates.
    build();
    load();
}

// ------------------------------------------------------------------ building

void ENTRADA::build()
{
    auto *outer = new QVBoxLayout(this);
    using ThemePictures::Button;
    auto *buttons = new QHBoxLayout;
    using PictureButtons::captioned;
    Command16 = captioned(this, QStringLiteral("Command16"), Button::Save, QStringLiteral("Grava"));
    Command14 = captioned(this, QStringLiteral("Command14"), Button::New, QStringLiteral("Novo"));
    Command13 = captioned(this, QStringLiteral("Command13"), Button::Delete, QStringLiteral("Apaga"));
    Command37 = captioned(this, QStringLiteral("Command37"), Button::Alter, QStringLiteral("Zera"));
    Command5 = captioned(this, QStringLiteral("Command5"), Button::Search, QStringLiteral("Impressão"));
    Command2 = captioned(this, QStringLiteral("Command2"), Button::Back, QStringLiteral("Volta"));
    for (QPushButton *b : {Command16, Command14, Command13, Command37, Command5, Command2}) buttons->addWidget(b);
    buttons->addStretch();
    // The free header texts and the serial of a reopened document's last line.
    A13 = control<QLineEdit>(this, QStringLiteral("A13"));
    A14 = control<QLineEdit>(this, QStringLiteral("A14"));
    A11 = control<QLineEdit>(this, QStringLiteral("A11"));
    for (QLineEdit *box : {A13, A14, A11}) {
        box->setFixedWidth(140);
        buttons->addWidget(box);
    }
    outer->addLayout(buttons);
    // The registered cost of the product last looked up, for the cost comparison.
    C2 = control<QComboBox>(this, QStringLiteral("C2"));
    // The box has no items, so it must be editable: setCurrentText() on a fixed list would ignore
    // a cost that is not among the items. Its text is working state, written by the look-ups and
    // read by addLineClicked().
    C2->setEditable(true);
    C2->hide();

    SSTab2 = control<QTabWidget>(this, QStringLiteral("SSTab2"));
    // The document tab must stay first, because load(), newClicked(), documentChosen() and
    // historyBySupplierClicked() switch to it as index 0.
    SSTab2->addTab(buildDocumentTab(), QStringLiteral("Movimentação"));
    SSTab2->addTab(buildSearchTab(), QStringLiteral("Pesquisa"));
    SSTab2->addTab(buildHistoryTab(), QStringLiteral("Histórico por fornecedor"));
    outer->addWidget(SSTab2, 1);

    EntryBehaviour::apply(this);
    WideForNames(A2);
    // Only boxes in this list reach entered() and left(), so a new box with a look-up or a reset
    // on leaving must be added here. Qt runs the filter installed last first, so these see an
    // event before any filter put earlier on the same box.
    for (QWidget *box : std::initializer_list<QWidget *>{A2, A3, A4, A5, A6, A7, A8, V1, V2, V3, DD, TTLL})
        box->installEventFilter(this);

    connect(Command16, &QPushButton::clicked, this, &ENTRADA::saveClicked);
    connect(Command14, &QPushButton::clicked, this, &ENTRADA::newClicked);
    connect(Command13, &QPushButton::clicked, this, &ENTRADA::deleteDocumentClicked);
    connect(Command37, &QPushButton::clicked, this, &ENTRADA::zeroStockClicked);
    connect(Command5, &QPushButton::clicked, this, &ENTRADA::reportsClicked);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command9, &QPushButton::clicked, this, &ENTRADA::addLineClicked);
    connect(Command4, &QPushButton::clicked, this, &ENTRADA::totaliseClicked);
    connect(Command11, &QPushButton::clicked, this, &ENTRADA::movementCodesClicked);
    connect(Command12, &QPushButton::clicked, this, &ENTRADA::importClicked);
    connect(Command17, &QPushButton::clicked, this, &ENTRADA::reopen);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { removeLine(row); });
    connect(Command7, &QPushButton::clicked, this, [this] { listDocuments(Combo2->currentText()); });
    // An empty code goes to the same listing that Command7 uses, so Command7 with nothing in
    // Combo2 gives the same list as this button.
    connect(Command15, &QPushButton::clicked, this, [this] { listDocuments({}); });
    connect(Grid10, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { documentChosen(row); });
    connect(Command6, &QPushButton::clicked, this, &ENTRADA::labelPrintClicked);
    connect(Command3, &QPushButton::clicked, this, &ENTRADA::historyBySupplierClicked);
    connect(Command8, &QPushButton::clicked, this, &ENTRADA::historyByProductClicked);
    connect(Command1, &QPushButton::clicked, this, [this] {
        attempt([this] { showHistory(StockDocuments::all(Db::main()), true); });
    });
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { deleteHistoryLine(row); });
    connect(Command10, &QPushButton::clicked, this, &ENTRADA::serialSearchClicked);
    resize(1020, 660);  // fits a 1366x768 screen with a title bar and a panel
}

QWidget *ENTRADA::buildDocumentTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    auto *head = new QGridLayout;
    // Each call fills two grid rows, the caption in the given row and the box in the next.
    // place(2, ...) therefore uses rows 2 and 3, and a button without a caption has to be put
    // straight into row 1 or 3 to stand level with the boxes.
    auto place = [tab, head](int row, int column, const QString &caption, QWidget *box, int span = 1) {
        head->addWidget(new QLabel(caption, tab), row, column, 1, span);
        head->addWidget(box, row + 1, column, 1, span);
    };
    A1 = RegisterParts::comboBox(QStringLiteral("A1"), tab);
    A4 = control<QLineEdit>(tab, QStringLiteral("A4"));
    // The blank character is a space, and text() drops blanks but keeps the separators, so an
    // empty box reads "//" and isEmpty() is no test for a missing date. checkDate() parses the
    // text instead.
    A4->setInputMask(QStringLiteral("99/99/9999; "));
    A3 = RegisterParts::comboBox(QStringLiteral("A3"), tab);
    // The stored document numbers that begin with what the user types.
    TypeAhead::attach(A3, TypeAhead::values(StockDocuments::Table, QStringLiteral("A3")));
    A2 = RegisterParts::comboBox(QStringLiteral("A2"), tab);
    A2->setMinimumWidth(260);
    // The suppliers whose company name begins with what the user types.
    TypeAhead::attach(A2, ProductRegistry::supplierNames());
    A15 = RegisterParts::comboBox(QStringLiteral("A15"), tab);
    Command11 = control<QPushButton>(tab, QStringLiteral("Command11"), QStringLiteral("..."));
    Command11->setToolTip(QStringLiteral("Código de Movimento"));
    Command17 = control<QPushButton>(tab, QStringLiteral("Command17"), QStringLiteral("Busca"));
    Command12 = control<QPushButton>(tab, QStringLiteral("Command12"), QStringLiteral("XML NF-e"));
    place(0, 0, QStringLiteral("TIPO DE MOVIMENTO:"), A1);
    place(0, 1, QStringLiteral("DATA:"), A4);
    place(0, 2, QStringLiteral("Nº DOC.:"), A3);
    place(0, 3, QStringLiteral("FORNECEDOR:"), A2, 2);
    place(0, 5, QStringLiteral("COD.MOV."), A15);
    head->addWidget(Command11, 1, 6);
    head->addWidget(Command17, 1, 7);
    head->addWidget(Command12, 1, 8);

    A5 = amountBox(tab, QStringLiteral("A5"));
    A6 = RegisterParts::comboBox(QStringLiteral("A6"), tab);
    A7 = RegisterParts::comboBox(QStringLiteral("A7"), tab);
    A7->setMinimumWidth(260);
    // The products whose code or description begins with what the user types
    // (the code box completes the typed text from them, as the description does).
    TypeAhead::attach(A6, ProductRegistry::codes());
    TypeAhead::attach(A7, ProductRegistry::descriptions());
    A8 = amountBox(tab, QStringLiteral("A8"));
    A5->keepDecimals();  // a quantity
    A8->keepDecimals();  // a unit cost, multiplied before the line total is rounded
    ETI = RegisterParts::comboBox(QStringLiteral("ETI"), tab);
    E30 = amountBox(tab, QStringLiteral("E30"));
    E30->keepDecimals();  // a quantity
    // The stock is for reading only: the product look-ups fill it, and entering the quantity box
    // blanks it again.
    E30->setReadOnly(true);
    E30->setFocusPolicy(Qt::NoFocus);
    Command9 = control<QPushButton>(tab, QStringLiteral("Command9"), QStringLiteral("< Lança"));
    place(2, 0, QStringLiteral("QUANT.:"), A5);
    place(2, 1, QStringLiteral("CÓDIGO:"), A6);
    place(2, 2, QStringLiteral("DESCRIÇÃO DO PRODUTO:"), A7, 3);
    place(2, 5, QStringLiteral("VLR. CUSTO:"), A8);
    place(2, 6, QStringLiteral("SERIAL:"), ETI);
    place(2, 7, QStringLiteral("ESTOQUE:"), E30);
    head->addWidget(Command9, 3, 8);
    head->setColumnStretch(3, 1);
    layout->addLayout(head);

    Grid1 = control<QTableWidget>(tab, QStringLiteral("Grid1"));
    // The column order is shared with appendLine(), which writes the nine texts in this order, and
    // with reportsClicked(), which takes the first five. Move a column in all three places or in
    // none.
    setUpGrid(Grid1, {QStringLiteral("QUANT."), QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO DO PRODUTO"),
                      QStringLiteral("VLR.UNITÁRIO"), QStringLiteral("SUB. TOTAL"), QStringLiteral("SERIAL"),
                      QStringLiteral("NCM"), QStringLiteral("CST"), QStringLiteral("UNID.")},
              {800, 1200, 4000, 1300, 1300, 1200, 1000, 600, 600});
    layout->addWidget(Grid1, 1);

    auto *totals = new QGridLayout;
    NR2 = control<QLabel>(tab, QStringLiteral("NR2"));
    A9 = control<QLabel>(tab, QStringLiteral("A9"));
    V1 = amountBox(tab, QStringLiteral("V1"));
    V2 = amountBox(tab, QStringLiteral("V2"));
    V3 = amountBox(tab, QStringLiteral("V3"));
    PP = amountBox(tab, QStringLiteral("PP"));
    CC = amountBox(tab, QStringLiteral("CC"));
    DD = amountBox(tab, QStringLiteral("DD"));
    TTLL = amountBox(tab, QStringLiteral("TTLL"));
    Command4 = control<QPushButton>(tab, QStringLiteral("Command4"), QStringLiteral("TOTALIZAR >"));
    // The position in this list is the column on the screen, with the caption above its box. NR2
    // and A9 are labels, so the pairs hold plain QWidget pointers.
    const QList<QPair<QString, QWidget *>> boxes{
        {QStringLiteral("ITENS:"), NR2},        {QStringLiteral("VLR.PRODUTOS:"), A9}, {QStringLiteral("VLR. FRETE:"), V1},
        {QStringLiteral("VLR. IPI:"), V2},      {QStringLiteral("VLR. ICMS:"), V3},    {QStringLiteral("VLR. PIS:"), PP},
        {QStringLiteral("VLR. COFINS:"), CC},   {QStringLiteral("VLR.DESCONTO:"), DD}};
    for (int i = 0; i < boxes.size(); ++i) {
        totals->addWidget(new QLabel(boxes[i].first, tab), 0, i);
        totals->addWidget(boxes[i].second, 1, i);
    }
    // With eight pairs in columns 0 to 7, the button falls in column 8 and the total in column 9.
    // Both follow the size of the list, so a new pair moves them along.
    totals->addWidget(Command4, 1, int(boxes.size()));
    totals->addWidget(new QLabel(QStringLiteral("TOTAL:"), tab), 0, int(boxes.size()) + 1);
    totals->addWidget(TTLL, 1, int(boxes.size()) + 1);
    layout->addLayout(totals);
    // Buttons in a QDialog are auto-default from the start, so Enter in a box could click one of
    // them. Turning this off keeps Enter from adding a line or starting an import.
    for (QPushButton *b : {Command9, Command4, Command11, Command12, Command17}) b->setAutoDefault(false);
    return tab;
}

QWidget *ENTRADA::buildSearchTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    Combo2 = RegisterParts::comboBox(QStringLiteral("Combo2"), tab);
    Command7 = control<QPushButton>(tab, QStringLiteral("Command7"), QStringLiteral("Busca"));
    Command15 = control<QPushButton>(tab, QStringLiteral("Command15"), QStringLiteral("Ver todos"));
    row->addWidget(new QLabel(QStringLiteral("COD.MOVIMENTO"), tab));
    row->addWidget(Combo2);
    row->addWidget(Command7);
    row->addWidget(Command15);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("PARA BUSCAR A MOVIMENTAÇÃO DE UM DUPLO CLIQUE SOBRE A MESMA."), tab));
    // documentChosen() reads the number from column 2 and the supplier from column 3, so these two
    // headings cannot move without changing it.
    Grid10 = new ResultGrid(tab, QStringLiteral("Grid10"),
                            {QStringLiteral("TIPO"), QStringLiteral("DATA"), QStringLiteral("NR. DOC."),
                             QStringLiteral("FORNECEDOR"), QStringLiteral("VALOR"), QStringLiteral("C.M.")});
    RegisterParts::setWidthsInTwips(Grid10, {1200, 1200, 1500, 4500, 1500, 1200});
    Grid10->rows()->setFormat(StockDocuments::DocumentTotalColumn, [](const QVariant &total) {
        return AmountTexts::grid(Money::fromDouble(total.toDouble()));
    });
    layout->addWidget(Grid10, 1);
    Command6 = control<QPushButton>(tab, QStringLiteral("Command6"), QStringLiteral("Impressão de Etiquetas"));
    layout->addWidget(Command6, 0, Qt::AlignLeft);
    for (QPushButton *b : {Command7, Command15, Command6}) b->setAutoDefault(false);
    return tab;
}

QWidget *ENTRADA::buildHistoryTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    Combo1 = RegisterParts::comboBox(QStringLiteral("Combo1"), tab);
    Combo1->setMinimumWidth(300);
    TypeAhead::attach(Combo1, ProductRegistry::descriptions());
    Command8 = control<QPushButton>(tab, QStringLiteral("Command8"), QStringLiteral("Busca"));
    Command3 = control<QPushButton>(tab, QStringLiteral("Command3"), QStringLiteral("Ver por fornecedor"));
    Command1 = control<QPushButton>(tab, QStringLiteral("Command1"), QStringLiteral("Ver todos"));
    row->addWidget(new QLabel(QStringLiteral("BUSCA HISTÓRICO POR DESCRIÇÃO DE PRODUTO:"), tab));
    row->addWidget(Combo1, 1);
    row->addWidget(Command8);
    row->addWidget(Command3);
    row->addWidget(Command1);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("PARA APAGAR UM ITEM DE UM DUPLO CLIQUE SOBRE O MESMO"), tab));
    Grid2 = control<QTableWidget>(tab, QStringLiteral("Grid2"));
    setUpGrid(Grid2, {QStringLiteral("Data"), QStringLiteral("Produto"), QStringLiteral("Quant."),
                      QStringLiteral("Vlr.Unit."), QStringLiteral("Nr.Doc.")},
              {1000, 5500, 800, 1200, 1200});
    layout->addWidget(Grid2, 1);
    auto *bottom = new QHBoxLayout;
    nr = control<QLabel>(tab, QStringLiteral("nr"));
    NR5 = control<QLabel>(tab, QStringLiteral("NR5"));
    tt = control<QLabel>(tab, QStringLiteral("tt"));
    Text1 = control<QLineEdit>(tab, QStringLiteral("Text1"));
    Command10 = control<QPushButton>(tab, QStringLiteral("Command10"), QStringLiteral("Busca"));
    bottom->addWidget(new QLabel(QStringLiteral("ITENS:"), tab));
    bottom->addWidget(nr);
    bottom->addWidget(new QLabel(QStringLiteral("PRODUTOS:"), tab));
    bottom->addWidget(NR5);
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL:"), tab));
    bottom->addWidget(tt);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("BUSCA P/ SERIAL:"), tab));
    bottom->addWidget(Text1);
    bottom->addWidget(Command10);
    layout->addLayout(bottom);
    for (QPushButton *b : {Command8, Command3, Command1, Command10}) b->setAutoDefault(false);
    return tab;
}

void ENTRADA::load()
{
    // The two boxes hold separate copies of the code list, so each is filled by its own call.
    fillMovementCodes(A15);
    fillMovementCodes(Combo2);
    for (QLabel *counter : {nr, NR5, tt, NR2}) counter->setText(QStringLiteral("0"));
    for (MoneyEdit *box : {TTLL, V1, V2, V3, PP, CC, DD, A8, A5}) box->setValue(Money());
    showProductsTotal(Money(), Money().format());
    SSTab2->setCurrentIndex(0);
    A4->setText(today());
    A1->addItems({StockDocuments::Entry, StockDocuments::Exit});
    A1->setCurrentText(StockDocuments::Entry);
    ETI->addItems({noSerial, QStringLiteral("SIM")});
    // Qt selects the first item when items go into an empty combo box, so this comes after the
    // filling; otherwise a code and a serial choice would appear as if the user had picked them.
    // A1 is left out because it starts on the entry type.
    for (QComboBox *box : {A2, A3, A6, A7, A15, Combo1, Combo2, ETI}) box->setCurrentIndex(-1);
    CenterForm(this);
}

void ENTRADA::fillMovementCodes(QComboBox *box)
{
    // The text is kept over the refill, since clear() would wipe what the user has typed. If
    // reading the codes fails, the box has no choices but still shows its text.
    const QString typed = box->currentText();
    box->clear();
    attempt([box] { box->addItems(PickList::options(Db::main(), movementCodeList)); });
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

// ------------------------------------------------------------------ the boxes

bool ENTRADA::eventFilter(QObject *watched, QEvent *event)
{
    // The handlers only react to the focus change. The event then goes on through QDialog's
    // filter, so the box still does its own focus work.
    if (event->type() == QEvent::FocusIn) entered(watched);
    else if (RegisterParts::leftBox(event)) left(watched);
    return QDialog::eventFilter(watched, event);
}

void ENTRADA::keyPressEvent(QKeyEvent *event)
{
    // F12 is used up even when the price table screen is not registered, in which case nothing
    // opens.
    if (event->key() == Qt::Key_F12) {
        if (Screens::isRegistered(QStringLiteral("TABELADEPRECO"))) Screens::open(QStringLiteral("TABELADEPRECO"));
        return;
    }
    // Escape does not close the window: "Volta" does.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void ENTRADA::entered(QObject *box)
{
    // The stock belongs to the product of the line before, so it is blanked when the user starts
    // on the next quantity.
    if (box == A5) E30->setBlank();
    // The money boxes select their whole text themselves.
    if (qobject_cast<MoneyEdit *>(box)) return;
    // This runs before the box has handled the focus event, and a mouse click would then drop the
    // selection. The zero timer selects once the pending events are done, and having the box as
    // its context cancels it if the box is destroyed.
    if (auto *line = qobject_cast<QLineEdit *>(box)) QTimer::singleShot(0, line, &QLineEdit::selectAll);
    else if (box == A3 && A3->lineEdit()) QTimer::singleShot(0, A3->lineEdit(), &QLineEdit::selectAll);
}

void ENTRADA::left(QObject *box)
{
    // Runs the follow-up of the box just left. Boxes that are watched but not named here, such as
    // A3, A5 and A8, need nothing on leaving.
    if (box == A4) {
        checkDate();
    } else if (box == A6) {
        lookUpByCode();
    } else if (box == A7) {
        lookUpByDescription();
    } else if (box == A2) {
        // Supplier and number together name a document, so leaving the supplier tries to load it.
        // With no number in A3, reopen() returns at once and a new document can be started.
        reopen();
    } else if (box == V1 || box == V2 || box == V3 || box == DD || box == TTLL) {
        // The cast holds because the condition admits only MoneyEdit boxes; keep it so when adding
        // one. An emptied amount becomes zero instead of staying blank.
        auto *amount = static_cast<MoneyEdit *>(box);
        if (amount->isBlank()) amount->setValue(Money());
    }
}

void ENTRADA::checkDate()
{
    // A date that cannot be read is replaced by today's without a message. This happens on leaving
    // the box and once more before saving.
    if (!Values::parseDate(A4->text())) A4->setText(today());
}

void ENTRADA::lookUpByCode()
{
    // Tries the typed text as the product code, then against column E2, then as a barcode, and
    // stops at the first match. If none matches, the boxes keep their contents, so the description
    // can be typed by hand.
    const QString typed = A6->currentText();
    if (typed.isEmpty()) return;
    attempt([&] {
        Db &db = Db::main();
        std::optional<ProductRow> product = Products::byCode(db, typed);
        if (!product) product = Products::firstWhere(db, QStringLiteral("E2"), typed);
        if (!product) product = Products::byBarcode(db, typed);
        if (!product) return;
        // Whatever code found it, the cost comparison is armed with this product's cost.
        A7->setCurrentText(product->description());
        A8->setValue(product->amount(QStringLiteral("E8")));
        // The cost goes in twice: A8 may be changed by the user, while C2 keeps the registered
        // value that addLineClicked() compares it with.
        C2->setCurrentText(product->value(QStringLiteral("E8")));
        E30->setNumber(product->stock());
        // A text matched through E2 or a barcode is replaced by the product's own code, so the
        // line is added under that code.
        A6->setCurrentText(product->code());
    });
}

void ENTRADA::lookUpByDescription()
{
    // Works only while the code box is empty. A code already there decides the product, and
    // searching by description could switch to another product with the same description.
    if (!A6->currentText().isEmpty()) return;
    // Emptied before the search, so a description that matches no product leaves no cost to
    // compare and addLineClicked() asks nothing.
    C2->setCurrentText(QString());
    attempt([&] {
        const std::optional<ProductRow> product =
            Products::firstWhere(Db::main(), QStringLiteral("E5"), A7->currentText());
        if (!product) return;
        A8->setValue(product->amount(QStringLiteral("E8")));
        C2->setCurrentText(product->value(QStringLiteral("E8")));
        E30->setNumber(product->stock());
        A6->setCurrentText(product->code());
    });
}

// ------------------------------------------------------------------ the document

StockHeader ENTRADA::header() const
{
    // Takes the header from the boxes as they stand at the moment of the call. The products total
    // is not part of it, which is why totaliseClicked() passes m_productsTotal separately.
    StockHeader h;
    h.type = A1->currentText();
    h.supplier = A2->currentText();
    h.number = A3->currentText();
    // An unreadable date becomes a null QDate. saveClicked() calls checkDate() beforehand to put a
    // date in the box.
    h.date = Values::parseDate(A4->text()).value_or(QDate());
    h.discount = DD->value();
    h.text13 = A13->text();
    h.text14 = A14->text();
    h.movementCode = A15->currentText();
    h.pis = PP->value();
    h.cofins = CC->value();
    h.freight = V1->value();
    h.ipi = V2->value();
    h.icms = V3->value();
    h.total = TTLL->value();
    return h;
}

// The grid shows the line; the line itself is kept beside it, so nothing is read
// back from the grid's texts. The unit cost shows "###,##0.00" as typed and
// "###,###.00" as stored, the NF-e unit value "#,00.00".
void ENTRADA::appendLine(const StockLine &line)
{
    const QString cost = line.unitCost ? AmountTexts::grid(*line.unitCost) : QString();
    appendLine(line, cost);
}

void ENTRADA::appendLine(const StockLine &line, const QString &unitCostShown, const QString &quantityShown)
{
    // An empty quantityShown means that the text is made from the line's own quantity.
    // applyInvoice() passes its own text, because it shows quantities in the money format.
    const QString quantity = quantityShown.isEmpty() ? quantityText(line.quantity) : quantityShown;
    RegisterParts::appendLine(Grid1, {quantity, line.code, line.description, unitCostShown,
                                      AmountTexts::grid(line.lineTotal), line.serial, line.ncm, line.cst, line.unit});
    // Row i of Grid1 and m_lines[i] are the same line. Adding here, removeLine() and clearLines()
    // change both together; sorting the grid or touching only one of them would break the pairing.
    m_lines.append(line);
    StripeGrid(Grid1);
}

void ENTRADA::clearLines()
{
    // The item count and the totals are not touched, so callers that drop the lines have to set
    // those themselves.
    Grid1->setRowCount(0);
    m_lines.clear();
}

void ENTRADA::showProductsTotal(Money total, const QString &shown)
{
    // The amount is kept apart from the label, because later sums use m_productsTotal while the
    // label's layout changes with the caller. A9 is never parsed back.
    m_productsTotal = total;
    A9->setText(shown);
}

void ENTRADA::resetTotals()
{
    // PIS, COFINS and discount are not reset here. reopen() sets them from the stored header, and
    // newClicked() zeroes them itself.
    for (MoneyEdit *box : {TTLL, V1, V2, V3}) box->setValue(Money());
    NR2->setText(QStringLiteral("0"));
    showProductsTotal(Money(), Money().format());
}

void ENTRADA::newClicked()
{
    // Undoes the lock that saveClicked() puts on adding lines, so a new document can take lines
    // again.
    Command9->setEnabled(true);
    SSTab2->setCurrentIndex(0);
    for (MoneyEdit *box : {PP, CC, DD, TTLL, V1, V2, V3, A8}) box->setValue(Money());
    showProductsTotal(Money(), Money().format());
    for (QLabel *counter : {nr, NR2, NR5, tt}) counter->setText(QStringLiteral("0"));
    for (QLineEdit *box : {A11, A13, A14}) box->clear();
    A5->setBlank();
    E30->setBlank();
    // Both calls are made so that neither a chosen item nor free text is left. A1 is not in the
    // list and keeps the movement type last chosen.
    for (QComboBox *box : {A15, A2, A3, A6, A7}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    A4->setText(today());
    clearLines();
    Grid2->setRowCount(0);
    A3->setFocus();
}

bool ENTRADA::documentNamed()
{
    // Shared by adding a line and deleting a document, as both need supplier and number. The first
    // one missing gets a message and the focus, and false tells the caller to stop.
    if (A2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro informe o nome do fornecedor."));
        A2->setFocus();
        return false;
    }
    if (A3->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro informe o número do documento."));
        A3->setFocus();
        return false;
    }
    return true;
}

void ENTRADA::addLineClicked()
{
    if (!documentNamed()) return;
    // A blank quantity counts as 1, while a typed zero stays zero and is refused by the test
    // below.
    if (A5->isBlank()) A5->setNumber(1);
    if (A8->isBlank()) A8->setValue(Money());
    if (A5->value().isZero() || A6->currentText().isEmpty()) {
        A5->setFocus();
        return;
    }
    if (A7->currentText().isEmpty()) {
        A7->setFocus();
        return;
    }
    const double quantity = A5->number();
    const Money cost = A8->value();
    StockLine line;
    // The line and both new totals are worked out in local variables first. If an amount is out of
    // bounds or the calculation fails, the handler leaves before the grid, the counter or a total
    // has changed.
    Money productsTotal, documentTotal;
    if (!attempt([&] {
            line = StockDocuments::typedLine(quantity, A6->currentText(), A7->currentText(), cost, ETI->currentText());
            productsTotal = m_productsTotal.plusShown(line.lineTotal, StockDocuments::TotalLayout);
            documentTotal = TTLL->value().plusShown(line.lineTotal, StockDocuments::TotalLayout);
            // A line the document's totals could not hold is not added.
            for (Money amount : {line.lineTotal, productsTotal, documentTotal})
                if (!amount.withinBound()) throw MoneyOverflow();
        }))
        return;
    // Asks only when a registered cost is known and differs. With 10,00 in C2 and 12,50 typed, Yes
    // stores 12,50 in the product and No leaves the product alone; the line is added at 12,50
    // either way. With C2 empty there is no question, and a text in C2 that is no amount counts as
    // zero.
    const std::optional<Money> registered = Money::parse(C2->currentText());
    if (!C2->currentText().isEmpty() && cost != registered.value_or(Money()) &&
        Dialogs::yes(QStringLiteral("O valor de custo é diferente do cadastro, deseja atualizar o mesmo?"))) {
        // If the product's cost cannot be updated, the line is not added either.
        if (!attempt([&] { StockDocuments::updateCost(Db::main(), A6->currentText(), cost); })) return;
    }
    NR2->setText(QString::number(NR2->text().toInt() + 1));
    // unitCost is read without a test, so typedLine() has to return a line that has one.
    appendLine(line, line.unitCost->format());
    showProductsTotal(productsTotal, AmountTexts::grid(productsTotal));
    // The new line is added to whatever TTLL holds, so freight or a total typed there stays in the
    // sum. With 110,00 shown and a line of 50,00 it becomes 160,00.
    TTLL->setValue(documentTotal);
    for (QComboBox *box : {ETI, A7, A6}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    A8->setBlank();
    A5->setBlank();
    // Taking the focus back to A5 also blanks the stock through entered(), if the focus was
    // elsewhere, ready for the next product.
    A5->setFocus();
}

void ENTRADA::removeLine(int row)
{
    // The row is checked against the grid and the list, because it is used as an index into both.
    if (row < 0 || row >= Grid1->rowCount() || row >= m_lines.size()) return;
    // Copied before the line is removed, as both totals still need it. Only the screen changes
    // here; nothing is written to the database.
    const Money total = m_lines.at(row).lineTotal;
    NR2->setText(QString::number(NR2->text().toInt() - 1));
    // The products total is written again with cents; the document total takes
    // the line off as it is, without rounding, and is written as the plain amount.
    const Money productsTotal = m_productsTotal.plusShown(-total, StockDocuments::TotalLayout);
    showProductsTotal(productsTotal, AmountTexts::label(productsTotal));
    TTLL->setValue(TTLL->value() - total, MoneyLayout::Plain);
    // The same index leaves both the grid and the list, which keeps the later rows paired with
    // their lines.
    Grid1->removeRow(row);
    m_lines.removeAt(row);
}

void ENTRADA::totaliseClicked()
{
    // Replaces whatever stands in TTLL, including a total typed by hand. If the calculation fails,
    // the box keeps its value.
    attempt([this] { TTLL->setValue(StockDocuments::totalise(header(), m_productsTotal)); });
}

void ENTRADA::saveClicked()
{
    // Saving depends on the date, so it is put right before header() reads it, even if the box was
    // never left.
    checkDate();
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Para movimentar o estoque, faça o lançamento do(s) produto(s) antes de confirmar."));
        A5->setFocus();
        A5->selectAll();
        return;
    }
    if (A2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Para movimentar o estoque, selecione o fornecedor antes."));
        A2->setFocus();
        return;
    }
    if (A3->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Para movimentar o estoque, digite o NºDoc. antes."));
        A3->setFocus();
        return;
    }
    // One copy of the header serves both the save and the payment dialog, so the two work with the
    // same supplier, number, date and total. The total is the one shown in TTLL; it is not worked
    // out again here.
    const StockHeader h = header();
    StockDocuments::SaveResult result;
    if (!attempt([&] { result = StockDocuments::save(Db::main(), h, lines()); })) return;
    // A duplicate is an ordinary result and not an error, so attempt() lets it through and it is
    // tested here. The document stays on the screen and lines can still be added, for instance to
    // save it under another number.
    if (result.outcome == StockDocuments::SaveOutcome::Duplicate) {
        Dialogs::show(QStringLiteral("Esta entrada já foi confimada [Verifique]."));
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    // The saved document remains visible, so adding lines is locked until newClicked() unlocks it.
    Command9->setEnabled(false);
    // The purchase is paid through the instalment dialog; the document stays shown.
    CDFOR payments(this);
    payments.fill(h.date, h.supplier, h.total, h.number);
    Modal::exec(payments);
}

void ENTRADA::movementCodesClicked()
{
    const std::optional<QString> typed =
        Dialogs::input(QStringLiteral("Digite o novo código de movimento e clique no botão OK "),
                       QStringLiteral("Cadastro de Código de Movimento"), A15->currentText());
    // Cancel gives no value and OK on an empty box gives an empty text; both end here without a
    // change.
    if (!typed || typed->isEmpty()) return;
    const QString code = *typed;
    attempt([&] {
        Db &db = Db::main();
        const QStringList codes = PickList::options(db, movementCodeList);
        // One input both adds and deletes. With "AB" in the list, typing "ab" asks whether to
        // delete it; typing "ac", which is not there, adds "AC". Ignoring case keeps the same code
        // from being added twice in different case.
        if (codes.contains(code, Qt::CaseInsensitive)) {
            if (Dialogs::show(QStringLiteral("Confirma exclusão: ") + code + QStringLiteral("?"), Dialogs::Buttons::YesNo,
                              Dialogs::Icon::Question, QStringLiteral("Cadastro")) != Dialogs::Answer::Yes)
                return;
            PickList::remove(db, movementCodeList, code);
            Dialogs::info(QStringLiteral("Operação realizada com sucesso."));
        } else {
            PickList::add(db, movementCodeList, code.toUpper());
        }
    });
    // Reached also after No or a failed change, since the return above leaves only the lambda. The
    // refill keeps the text in A15.
    fillMovementCodes(A15);
}

void ENTRADA::importClicked()
{
    FrmNFe import(this);
    import.setTarget(this);
    Modal::exec(import);
}

void ENTRADA::fillFromOrder(const QString &party, Money total, const QList<StockLine> &lines)
{
    // Takes party, total and lines from the caller and does not add the lines up itself. The lines
    // join those already in the grid while both totals are replaced, so this fits a document that
    // has no lines yet.
    A2->setCurrentText(party);
    showProductsTotal(total, total.format());
    TTLL->setValue(total);
    // Each line is a copy, so setting its serial leaves the caller's list unchanged.
    for (StockLine line : lines) {
        line.serial = noSerial;
        appendLine(line, line.unitCost ? line.unitCost->format() : QString());
    }
}

bool ENTRADA::applyInvoice(const Nfe::Invoice &invoice)
{
    // Returns true only when an invoice was applied. An issuer CNPJ is enough to clear the lines
    // and set the supplier, before hasInvoice is tested, so a false result can still mean that the
    // former document has left the screen.
    if (!invoice.readable) return false;
    if (!invoice.issuerCnpj.isEmpty()) {
        // A new invoice replaces the document's lines and totals.
        resetTotals();
        clearLines();
        A2->setCurrentText(invoice.supplier);
    }
    if (!invoice.hasInvoice) return false;
    if (invoice.hasNumber) A3->setCurrentText(invoice.number);
    // Quantity and unit value are shown in formats of their own, while the line in m_lines keeps
    // the invoice's values. A quantity of 1.2345 shows in the money format but is saved from the
    // full number. A missing value shows as an empty cell.
    for (const Nfe::Item &item : invoice.items) {
        appendLine({item.quantity, item.code, item.description, item.unitValue, item.lineTotal, QStringLiteral("Não"),
                    item.ncm, item.cst, item.unit},
                   item.unitValue ? Nfe::unitValueText(*item.unitValue) : QString(),
                   item.quantity ? Money::fromDouble(*item.quantity).format() : QString());
        NR2->setText(QString::number(NR2->text().toInt() + 1));
    }
    // Each total found sets its box; a total that is no number shows 0,00.
    std::optional<Money> products = m_productsTotal;
    const QList<QPair<QString, MoneyEdit *>> boxes{{QStringLiteral("vFrete"), V1}, {QStringLiteral("vIPI"), V2},
                                                   {QStringLiteral("vICMS"), V3},  {QStringLiteral("vPIS"), PP},
                                                   {QStringLiteral("vCOFINS"), CC}, {QStringLiteral("vDesc"), DD},
                                                   {QStringLiteral("vNF"), TTLL}};
    // Elements with no box in the list are passed over, and a box whose element is absent keeps
    // its value. vProd has no box because it belongs to the products total; without it
    // m_productsTotal stays as it was. If an element comes twice, the last one counts.
    for (const auto &[element, value] : invoice.totals) {
        if (element == QLatin1String("vProd")) products = value;
        for (const auto &[name, box] : boxes)
            if (name == element) box->setValue(value.value_or(Money()));
    }
    showProductsTotal(products.value_or(Money()), products.value_or(Money()).format());
    return true;
}

// ------------------------------------------------------------------ saved documents

void ENTRADA::listDocuments(const QString &movementCode)
{
    // Cleared before the query, so a failed read leaves an empty list and not the documents of the
    // search before.
    Grid10->rows()->clear();
    attempt([&] { Grid10->rows()->setQuery(Db::main(), StockDocuments::documents(movementCode)); });
}

void ENTRADA::documentChosen(int row)
{
    if (row < 0 || row >= Grid10->rowCount()) return;
    // reopen() searches by both texts, so number and supplier must be in their boxes before it is
    // called.
    A3->setCurrentText(Grid10->text(row, 2));
    A2->setCurrentText(Grid10->text(row, 3));
    SSTab2->setCurrentIndex(0);
    reopen();
}

void ENTRADA::reopen()
{
    // Reached from the Busca button, from leaving the supplier box and from a double click in the
    // search list. Without a number there is nothing to look up, and a document that is not found
    // gives no message.
    if (A3->currentText().isEmpty()) return;
    resetTotals();
    std::optional<StockDocuments::Reopened> doc;
    if (!attempt([&] { doc = StockDocuments::reopen(Db::main(), A2->currentText(), A3->currentText()); }) || !doc)
        return;
    // The reference points into doc, which lives until the end of the method, so the boxes can be
    // filled from it directly.
    const StockHeader &h = doc->header;
    PP->setValue(h.pis);
    CC->setValue(h.cofins);
    A1->setCurrentText(h.type);
    A4->setText(Values::dateText(h.date));
    A2->setCurrentText(h.supplier);
    TTLL->setValue(h.total);
    V1->setValue(h.freight);
    V2->setValue(h.ipi);
    V3->setValue(h.icms);
    A11->setText(doc->lastSerial);
    DD->setValue(h.discount);
    A13->setText(h.text13);
    A14->setText(h.text14);
    A15->setCurrentText(h.movementCode);
    clearLines();
    // The lines show the stored cost layout, because this form of appendLine() formats the cost
    // with AmountTexts::grid().
    for (const StockLine &line : doc->lines) appendLine(line);
    showProductsTotal(doc->productsTotal, AmountTexts::label(doc->productsTotal));
    // The count is set from the loaded lines and not counted up, so the former document's count
    // plays no part.
    NR2->setText(QString::number(doc->lines.size()));
    Dialogs::show(QStringLiteral("Movimentação encontrada, para uma nova movimentação use outro número de doc."));
}

// ------------------------------------------------------------------ history

void ENTRADA::showHistory(const StockDocuments::History &history, bool striped)
{
    Grid2->setRowCount(0);
    for (const StockDocuments::HistoryLine &line : history.lines) {
        RegisterParts::appendLine(Grid2, {Values::dateText(line.date), line.product, Values::numberText(line.quantity),
                                          AmountTexts::grid(line.unitCost), line.number});
        // The database row id travels hidden in the first cell. deleteHistoryLine() needs it,
        // because the visible columns do not identify a single record.
        Grid2->item(Grid2->rowCount() - 1, 0)->setData(Qt::UserRole, line.rowId);
    }
    nr->setText(QString::number(history.lines.size()));
    NR5->setText(Values::numberText(history.quantity));
    // Like the other two counters, an empty list shows "0"; a sum shows "#,##0.00".
    tt->setText(history.lines.isEmpty() ? QStringLiteral("0") : AmountTexts::label(history.total));
    // Only the product search passes false; the supplier list and the full list are striped.
    if (striped) StripeGrid(Grid2);
}

void ENTRADA::historyBySupplierClicked()
{
    if (A2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro informe o nome do fornecedor."));
        // The supplier box is on the document tab, so that tab has to come to the front before the
        // box can take the focus.
        SSTab2->setCurrentIndex(0);
        A2->setFocus();
        return;
    }
    attempt([this] { showHistory(StockDocuments::bySupplier(Db::main(), A2->currentText()), true); });
}

void ENTRADA::historyByProductClicked()
{
    if (Combo1->currentText().isEmpty()) return;
    attempt([this] { showHistory(StockDocuments::byProduct(Db::main(), Combo1->currentText()), false); });
}

void ENTRADA::deleteHistoryLine(int row)
{
    if (row < 0 || row >= Grid2->rowCount()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este lançamento?"))) return;
    // The id is read from the cell and not derived from the row number, which shifts whenever a
    // line above is removed.
    const qint64 rowId = Grid2->item(row, 0)->data(Qt::UserRole).toLongLong();
    std::optional<QString> type;
    if (!attempt([&] { type = StockDocuments::deleteLine(Db::main(), rowId); })) return;
    // The returned type moves A1 to the movement type that came back, and only then does the row
    // leave the list.
    if (type) {
        A1->setCurrentText(*type);
        Grid2->removeRow(row);
    }
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
}

void ENTRADA::serialSearchClicked()
{
    std::optional<QPair<QString, QString>> found;
    // A serial that is not found ends without a message. In the result, first is the document
    // number and second the supplier.
    if (!attempt([&] { found = StockDocuments::findSerial(Db::main(), Text1->text()); }) || !found) return;
    Dialogs::show(QStringLiteral("Movimentação Número: ") + found->first + QStringLiteral("  Fornecedor: ") + found->second);
}

// ------------------------------------------------------------------ deleting, zeroing, printing

void ENTRADA::deleteDocumentClicked()
{
    // Supplier and number are checked before the question, so the user is never asked to confirm
    // deleting an unnamed document. Afterwards the boxes and Grid1 stay filled; only the stored
    // document is affected.
    if (!documentNamed()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar a movimentação?"))) return;
    if (!attempt([this] { StockDocuments::deleteDocument(Db::main(), A2->currentText(), A3->currentText()); })) return;
    Dialogs::show(QStringLiteral("Movimentação excluida e itens estornados com sucesso."));
}

void ENTRADA::zeroStockClicked()
{
    // Three gates stand before the stock of every product is zeroed: maintenance permission, a
    // confirmation, and the word SIM in the supplier box. The first click normally ends at the
    // third gate with instructions, and the second click goes through all three again.
    // Upper-casing lets "sim" pass too.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Está operação zera todos os itens do estoque, confirma?"))) return;
    if (A2->currentText().toUpper() != QLatin1String("SIM")) {
        Dialogs::show(QStringLiteral("Para confirmar a operação, digite no campo Fornecedor a palavra SIM e clique aqui novamente."));
        A2->setFocus();
        return;
    }
    if (!attempt([] { StockDocuments::zeroAllStock(Db::main()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada."));
}

void ENTRADA::labelPrintClicked()
{
    // The labels are for the document named in A3 and A2, not for the row merely selected in
    // Grid10; a double click there fills those boxes. labelKey() takes the number first, whereas
    // reopen() and deleteDocument() take the supplier first, and swapped texts would still
    // compile.
    ReportRun run(QStringLiteral("neti"));
    run.fromTable(QStringLiteral("barra2_BARRA"))
        .where(QStringLiteral("CONTA"), ReportRun::Op::Equal,
               StockDocuments::labelKey(A3->currentText(), A2->currentText()))
        .to(ReportDestination::Preview)
        .onFailure({QStringLiteral("Erro ao gerar relatório."), Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation,
                    windowTitle()});
    run.exec();
}

void ENTRADA::reportsClicked()
{
    // The reports get a copy of what the screen shows, so an unsaved document can be handed over
    // as well. The last member, the lines, starts empty and is filled from the grid below.
    StockDocumentShown shown{A1->currentText(), A2->currentText(), A3->currentText(), A4->text(),
                             A7->currentText(),  A13->text(),       A14->text(),       {}};
    // The first five columns are quantity, code, description, unit value and subtotal; serial,
    // NCM, CST and unit stay out. The grid's texts are taken rather than m_lines, so the reports
    // receive the amounts as they are shown.
    for (int r = 0; r < Grid1->rowCount(); ++r) shown.lines.append(Grids::row(Grid1, r).mid(0, 5));
    // Lets the reports dialog send the user back to a box that it finds wanting, by name. Only A2
    // and A7 are known here, and any other name does nothing.
    IMPEMOVI reports(shown, [this](const QString &box) {
        if (box == QLatin1String("A2")) A2->setFocus();
        else if (box == QLatin1String("A7")) A7->setFocus();
    }, this);
    Modal::exec(reports);
}
