/*
 * Runs one entry screen with three tabs: a filtered list of stored documents, a header with its
 * operation lines, and product lines with a running total. Widgets carry the column names of the
 * stored header as object names, so loading and saving copy texts by looking widgets up by name.
 * Product and operation lines live twice, as grid rows and in m_products and m_operations; saving
 * reads the lists, so both must change together. m_heldNumber remembers the number last loaded or
 * saved and is handed to the next save, while a new form shows just a proposed number. Database
 * work goes through ToolShopDocuments and a few registry helpers.
 */
#include "quotes/OSFE.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Search.h"
#include "data/Values.h"
#include "ledgers/FINA.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "quotes/ComputerQuoteSettings.h"
#include "products/FormEvents.h"
#include "quotes/FormHooks.h"
#include "core/ProposedNumber.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// These texts are data as well as captions: they are saved as the type in A2 and compared when
// listing by type, so changing one would stop matching documents already stored.
const QString Quote = QStringLiteral("ORÇAMENTO");
const QString ServiceOrder = QStringLiteral("ORD.SERVIÇO");

// The number of headings fixes the number of columns. Cells are read-only because what gets saved
// comes from m_products and m_operations; a text edited in a cell would never reach them.
QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headings)
{
    auto *g = control<QTableWidget>(parent, QLatin1String(name), 0, int(headings.size()));
    g->setHorizontalHeaderLabels(headings);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Appends at the bottom, which keeps row n of a grid equal to entry n of its list. That holds
// because sorting is not switched on; a sorted grid would move rows away from their entries. The
// table takes ownership of the items.
void addRow(QTableWidget *g, const QStringList &cells)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < cells.size(); ++c) g->setItem(r, c, new QTableWidgetItem(cells.at(c)));
}

// Editable, so a text outside the offered list is accepted; A10, for one, is given no items here
// and is simply typed or filled from the customer.
QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = control<QComboBox>(parent, QLatin1String(name));
    c->setEditable(true);
    return c;
}
} // namespace

// Builds the widgets first, then attaches behaviour and handlers, and fills the boxes from the
// database last. The order of the addTab calls matters: the code elsewhere uses the bare indexes 1
// for "Parte 1" and 2 for "Parte 2".
OSFE::OSFE(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orçamento / Pedido - Ferramentas"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(FormParts::menuBar(this, {{QStringLiteral("&Confirma"), [this] { save(); }},
                                                 {QStringLiteral("&Novo"), [this] { limpa(); }},
                                                 {QStringLiteral("&Exclui"), [this] { remove(); }},
                                                 {QStringLiteral("&Impressões"), [] {}},
                                                 {QStringLiteral("&Volta"), [this] { close(); }}}));
    SSCommand1 = FormParts::button(this, QStringLiteral("Confirma"), "SSCommand1");
    SSCommand2 = FormParts::button(this, QStringLiteral("Novo"), "SSCommand2");
    SSCommand5 = FormParts::button(this, QStringLiteral("Exclui"), "SSCommand5");
    SSCommand7 = FormParts::button(this, QStringLiteral("Impressões"), "SSCommand7");
    SSCommand8 = FormParts::button(this, QStringLiteral("Volta"), "SSCommand8");
    SSCommand7->setEnabled(false);  // no printed layout of these documents
    layout->addLayout(FormParts::buttonRow({SSCommand1, SSCommand2, SSCommand5, SSCommand7, SSCommand8}));
    X1 = control<QLineEdit>(this, "X1");
    X2 = control<QLineEdit>(this, "X2");
    X3 = control<QLineEdit>(this, "X3");
    // Filled at opening from the session and the company record, and saved with the document as
    // its company texts, hence not editable.
    for (QLineEdit *x : {X1, X2, X3}) {
        x->setReadOnly(true);
        layout->addWidget(x);
    }
    SSTab1 = control<QTabWidget>(this, "SSTab1");
    layout->addWidget(SSTab1);

    // Tab "Posição".
    auto *listing = new QWidget;
    auto *l0 = new QGridLayout(listing);
    P1 = combo(listing, "P1");
    P2 = combo(listing, "P2");
    P3 = combo(listing, "P3");
    Command2 = control<QPushButton>(listing, "Command2", QStringLiteral("..."));
    Command4 = control<QPushButton>(listing, "Command4", QStringLiteral("TELA 2>"));
    Command5 = control<QPushButton>(listing, "Command5", QStringLiteral("> VER TODOS"));
    Grid1 = grid(listing, "Grid1", {"TIPO", "POSIÇÃO", "ENTREGA", "CLIENTE", "NR. DOC", "VALOR"});
    N1 = control<QLabel>(listing, "N1");
    T1 = control<QLabel>(listing, "T1");
    l0->addWidget(new QLabel(QStringLiteral("TIPO:")), 0, 0);
    l0->addWidget(P1, 0, 1);
    l0->addWidget(new QLabel(QStringLiteral("POSIÇÃO:")), 1, 0);
    l0->addWidget(P2, 1, 1);
    l0->addWidget(Command2, 1, 2);
    l0->addWidget(new QLabel(QStringLiteral("CLIENTE:")), 2, 0);
    l0->addWidget(P3, 2, 1);
    l0->addWidget(Command4, 2, 2);
    l0->addWidget(Grid1, 3, 0, 1, 3);
    l0->addWidget(N1, 4, 0);
    l0->addWidget(T1, 4, 1);
    l0->addWidget(Command5, 4, 2);
    SSTab1->addTab(listing, QStringLiteral("Posição"));

    // Tab "Parte 1".
    auto *part1 = new QWidget;
    auto *l1 = new QGridLayout(part1);
    // The names given to these boxes are also keys: box() and loadDocument() find a widget by the
    // header column's name. Renaming one without its column makes that column save as empty text
    // and be skipped on loading, with no error.
    A1 = control<QLineEdit>(part1, "A1");
    // Digits or nothing, so loadDocument() can convert the text to a number once it has ruled out
    // the empty box.
    A1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), A1));
    A2 = combo(part1, "A2");
    A3 = combo(part1, "A3");
    Command6 = control<QPushButton>(part1, "Command6", QStringLiteral("FINANCEIRO"));
    A4 = combo(part1, "A4");
    A10 = combo(part1, "A10");
    A5 = control<QLineEdit>(part1, "A5");
    A6 = control<QLineEdit>(part1, "A6");
    A7 = control<QLineEdit>(part1, "A7");
    A8 = control<QLineEdit>(part1, "A8");
    A9 = control<QLineEdit>(part1, "A9");
    A11 = control<QLineEdit>(part1, "A11");
    A12 = control<QLineEdit>(part1, "A12");
    A13 = control<QLineEdit>(part1, "A13");
    A14 = control<QLineEdit>(part1, "A14");
    A15 = control<QLineEdit>(part1, "A15");
    A16 = control<QLineEdit>(part1, "A16");
    D1 = control<QLineEdit>(part1, "D1");
    D2 = control<QLineEdit>(part1, "D2");
    D3 = control<QLineEdit>(part1, "D3");
    D4 = combo(part1, "D4");
    D5 = control<QLineEdit>(part1, "D5");
    D6 = control<QLineEdit>(part1, "D6");
    D7 = control<MoneyEdit>(part1, "D7");
    Command1 = control<QPushButton>(part1, "Command1", QStringLiteral("LANÇA"));
    Grid3 = grid(part1, "Grid3", {"QUANT", "DESCRIÇÃO", "OPERAÇÃO", "OPERADOR", "H.INICIAL", "H.FINAL", "VALOR"});
    const QList<QPair<QString, QWidget *>> header{
        {"NÚMERO:", A1},   {"TIPO:", A2},      {"POSIÇÃO:", A3},    {"PARA:", A4},
        {"CONTATO:", A5},  {"DATA:", A6},      {"ENDEREÇO:", A7},   {"BAIRRO:", A8},
        {"CIDADE:", A9},   {"UF:", A10},       {"TELEFONE:", A11},  {"FAX:", A12},
        {"COND.PGTO.:", A13}, {"PRAZO DE ENTREGA:", A14}, {"VALIDADE:", A15}, {"ACOMPANHAMENTO INTERNO:", A16}};
    // Four label and box pairs to a row: entry 5, "DATA:", falls in row 1 with its label in column
    // 2 and its box in column 3.
    for (int i = 0; i < header.size(); ++i) {
        l1->addWidget(new QLabel(header[i].first), i / 4, (i % 4) * 2);
        l1->addWidget(header[i].second, i / 4, (i % 4) * 2 + 1);
    }
    l1->addWidget(Command6, 4, 0);
    const QList<QPair<QString, QWidget *>> operation{{"QUANT:", D1},    {"DESCRIÇÃO:", D2}, {"OPERAÇÃO:", D3},
                                                     {"OPERADOR:", D4}, {"H.INICIAL:", D5}, {"H.FINAL:", D6},
                                                     {"VALOR:", D7}};
    // The operation line has its own columns: its description takes the width of a
    // whole text without widening the header's columns above it.
    auto *line = new QGridLayout;
    for (int i = 0; i < operation.size(); ++i) {
        line->addWidget(new QLabel(operation[i].first), 0, i);
        line->addWidget(operation[i].second, 1, i);
    }
    line->addWidget(Command1, 1, int(operation.size()));
    l1->addLayout(line, 5, 0, 2, 8);
    l1->addWidget(Grid3, 7, 0, 1, 8);
    // Twelve free text boxes named D8 to D19, following D1 to D7 of the operation line. They fill
    // downwards, three to a column: i = 4 is D12, in row 9 at grid column 2. Their position in D
    // is also their position in the saved list of free texts.
    for (int i = 0; i < 12; ++i) {
        D[i] = control<QLineEdit>(part1, QStringLiteral("D%1").arg(i + 8));
        l1->addWidget(D[i], 8 + i % 3, (i / 3) * 2, 1, 2);
    }
    SSTab1->addTab(part1, QStringLiteral("Parte 1"));

    // Tab "Parte 2".
    auto *part2 = new QWidget;
    auto *l2 = new QGridLayout(part2);
    CD = control<QLineEdit>(part2, "CD");
    A17 = control<QLineEdit>(part2, "A17");
    // Whole quantities without sign or decimals; addProduct() relies on this when it converts the
    // text.
    A17->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), A17));
    A18 = control<QLineEdit>(part2, "A18");
    A19 = control<MoneyEdit>(part2, "A19");
    Command3 = control<QPushButton>(part2, "Command3", QStringLiteral("LANÇA"));
    Grid2 = grid(part2, "Grid2", {"CÓDIGO", "QUANT.", "PRODUTO", "VL.UNITÁRIO", "TOTAL"});
    A20 = control<QLineEdit>(part2, "A20");
    A21 = control<MoneyEdit>(part2, "A21");
    DBGrid1 = grid(part2, "DBGrid1", {"Código", "Descrição", "Valor"});
    const QList<QPair<QString, QWidget *>> product{{"CÓDIGO:", CD}, {"QUANT:", A17}, {"PRODUTO:", A18}, {"VALOR:", A19}};
    for (int i = 0; i < product.size(); ++i) {
        l2->addWidget(new QLabel(product[i].first), 0, i);
        l2->addWidget(product[i].second, 1, i);
    }
    l2->addWidget(Command3, 1, 4);
    l2->addWidget(Grid2, 2, 0, 1, 5);
    l2->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES:")), 3, 0);
    l2->addWidget(A20, 3, 1, 1, 2);
    l2->addWidget(new QLabel(QStringLiteral("TOTAL:")), 3, 3);
    l2->addWidget(A21, 3, 4);
    l2->addWidget(DBGrid1, 4, 0, 1, 5);
    SSTab1->addTab(part2, QStringLiteral("Parte 2"));

    // Comes after the last box is built, and the exception for A16 after the general rule.
    EntryBehaviour::apply(this);
    for (QWidget *text : std::initializer_list<QWidget *>{P3, A7, D2}) WideForNames(text);
    EntryBehaviour::keepEnter(A16);

    connect(SSCommand1, &QPushButton::clicked, this, &OSFE::save);
    connect(SSCommand2, &QPushButton::clicked, this, &OSFE::limpa);
    connect(SSCommand5, &QPushButton::clicked, this, &OSFE::remove);
    connect(SSCommand8, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &OSFE::addOperation);
    connect(Command2, &QPushButton::clicked, this, &OSFE::editPositions);
    connect(Command3, &QPushButton::clicked, this, &OSFE::addProduct);
    connect(Command4, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(1); });
    connect(Command5, &QPushButton::clicked, this, &OSFE::listAll);
    connect(Command6, &QPushButton::clicked, this, &OSFE::post);
    // Tab 2 is the product entry, so typing can start at the code straight away.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 2) CD->setFocus();
    });
    // textEdited reports typing but not setText() or clear(). Filling the description from a code,
    // or emptying it after a line is added, therefore does not query the product list again.
    connect(A18, &QLineEdit::textEdited, this, &OSFE::browseProducts);
    FormHooks::onLeave(A1, [this] { loadDocument(); });
    FormHooks::onLeave(A4, [this] { fillCustomer(); });
    // A text that is no date is replaced by today's, so save() normally finds one it can parse.
    FormHooks::onLeave(A6, [this] {
        if (!Values::parseDate(A6->text())) A6->setText(Values::dateText(Clock::today()));
    });
    // This type is not among the items put into A2, so it has to be typed in or come from
    // elsewhere; leaving the box with another type changes nothing.
    FormHooks::onLeave(A2, [this] {
        if (A2->currentText() != QLatin1String("ORD.COMPRA")) return;
        // Purchase documents address the suppliers: the box now offers them.
        A4->setEditText(QString());
        TypeAhead::refresh(A4);
    });
    // CD needs the focus event itself, because the reason for leaving decides where the focus goes
    // next; see eventFilter().
    CD->installEventFilter(this);
    FormHooks::onLeave(P1, [this] { filterByType(); });
    FormHooks::onLeave(P2, [this] { filterBy(P2, QStringLiteral("A3")); });
    FormHooks::onLeave(P3, [this] { filterBy(P3, QStringLiteral("A4")); });
    FormHooks::onDoubleClick(Grid2, [this](int row) { removeProduct(row); });
    // Column 4 is the document number in the order list() writes its cells; moving that column
    // means changing this index too.
    FormHooks::onDoubleClick(Grid1, [this](int row) {
        A1->setText(Grid1->item(row, 4)->text());
        SSTab1->setCurrentIndex(1);
        A1->setFocus();
        loadDocument();
    });

    // Opening.
    Db &db = Db::main();
    D7->setValue(Money());
    N1->setText(QStringLiteral("0"));
    T1->setText(Money().format());
    // END is a keyword of SQL and has to stay quoted as a column name. With several companies the
    // first by name is taken; with none, the three heading boxes stay empty.
    const RecordSet company = db.query(QStringLiteral("SELECT \"END\", CIDADE, UF FROM c15_C15 ORDER BY nome LIMIT 1"));
    if (!company.isEmpty()) {
        X1->setText(Session::current().companyName);
        X2->setText(QStringLiteral("Tel: ") + Session::current().companyPhone);
        X3->setText(company.text(0) + QLatin1Char(' ') + company.text(1) + QLatin1Char(' ') + company.text(2));
    }
    D4->addItems(QuoteLists::employees(db));
    // Adding items to an empty combo box selects the first one, so the text is emptied afterwards;
    // otherwise an employee nobody chose would be shown.
    D4->setEditText(QString());
    browseProducts({});
    for (QComboBox *types : {P1, A2}) types->addItems({Quote, ServiceOrder});
    const QStringList positions = ToolShopDocuments::positions(db);
    P2->addItems(positions);
    A3->addItems(positions);
    TypeAhead::attach(P3, CustomerRecord::names());
    // Purchase documents address the suppliers of the supplier registry; the others, the customers.
    TypeAhead::attach(A4, [this, customers = CustomerRecord::names(),
                           suppliers = TypeAhead::column(QStringLiteral("FORNE_CADA"), QStringLiteral("C2"))](
                              Db &db, const QString &typed) {
        return A2->currentText() == QLatin1String("ORD.COMPRA") ? suppliers(db, typed) : customers(db, typed);
    });
    // Has to follow the addItems calls above, which leave the first position showing. An empty A3
    // is what lets save() insist on a deliberate choice.
    for (QComboBox *box : {P2, P3, A3, A4}) box->setEditText(QString());
    A1->setText(ToolShopDocuments::nextNumber(db));
    A2->setEditText(Quote);
    P1->setEditText(Quote);
    A21->setValue(Money());
    A6->setText(Values::dateText(Clock::today()));
}

// Also runs after a successful deletion. Forgetting the held number comes with proposing a new
// one: if it were kept, the next save would still be tied to the previous document.
void OSFE::limpa()
{
    m_heldNumber.clear();
    for (QLineEdit *text : D) text->clear();
    SSTab1->setCurrentIndex(1);
    Grid1->setRowCount(0);
    clearLines();
    N1->setText(QStringLiteral("0"));
    T1->setText(Money().format());
    D7->setValue(Money());
    A1->setText(ToolShopDocuments::nextNumber(Db::main()));
    A2->setEditText(Quote);
    P1->setEditText(Quote);
    A21->setValue(Money());
    A6->setText(Values::dateText(Clock::today()));
    A4->setEditText(QString());
    A10->setEditText(QString());
    for (QLineEdit *box : {A5, A7, A8, A9, A11, A12, A13, A14, A15, A16, A20}) box->clear();
}

// Combo boxes are tried before line edits. The search goes through nested children, which is
// needed because the boxes sit on the tab pages; an unknown name gives an empty text.
QString OSFE::box(const QString &column) const
{
    if (auto *c = findChild<QComboBox *>(column)) return c->currentText();
    if (auto *e = findChild<QLineEdit *>(column)) return e->text();
    return {};
}

// Leaves the total alone on purpose: loading takes the stored total and addProduct() adds the line
// itself, so adding here would count lines twice.
void OSFE::appendProduct(const ToolShopProduct &line)
{
    addRow(Grid2, {line.code, Values::numberText(line.quantity), line.description, line.unitValue.format(),
                   line.total.format()});
    m_products.append(line);
}

// The first six texts fill the columns from QUANT to H.FINAL and the value fills the seventh, so
// the order of the texts must match the headings of Grid3.
void OSFE::appendOperation(const ToolShopOperation &line)
{
    addRow(Grid3, QStringList(line.texts.mid(0, 6)) << line.value.format());
    m_operations.append(line);
}

// Empties grids and lists together. A21 is left to the caller, and both callers set it afterwards.
void OSFE::clearLines()
{
    Grid2->setRowCount(0);
    Grid3->setRowCount(0);
    m_products.clear();
    m_operations.clear();
}

// Runs on leaving A1 and on a double click in the list. The lines on screen are replaced even if
// the number is not found, while the header boxes are then left as typed, so a new document's
// header survives.
void OSFE::loadDocument()
{
    if (A1->text().isEmpty()) return;
    // The number is rewritten in its key form before the search, so the box, the search and
    // m_heldNumber all use the same text.
    A1->setText(Keys::pad(A1->text().toULongLong(), 4));
    const auto loaded = ToolShopDocuments::load(Db::main(), A1->text());
    if (loaded.found) {
        m_heldNumber = A1->text();
        // Goes by the columns that were stored; one without a widget of that name is skipped. The
        // date is written after this loop, so it prevails over any header text for A6.
        for (auto it = loaded.header.begin(); it != loaded.header.end(); ++it) {
            if (auto *c = findChild<QComboBox *>(it.key())) c->setEditText(it.value());
            else if (auto *e = findChild<QLineEdit *>(it.key())) e->setText(it.value());
        }
        A6->setText(Values::dateText(loaded.date));
    }
    clearLines();
    for (const ToolShopProduct &line : loaded.products) appendProduct(line);
    // The stored total is shown as it is, not summed again from the lines.
    A21->setValue(loaded.total, ToolShopDocuments::Layout);
    // Without stored texts the twelve boxes keep their content; with a list shorter than twelve,
    // value(i) gives an empty text for the rest.
    for (int i = 0; i < 12 && !loaded.freeTexts.isEmpty(); ++i) D[i]->setText(loaded.freeTexts.value(i));
    for (const ToolShopOperation &line : loaded.operations) appendOperation(line);
}

// Checks the required boxes, gathers the document from boxes and lists, and stores it under the
// number that ToolShopDocuments::save returns.
void OSFE::save()
{
    const struct { QComboBox *box; const char *message; } required[] = {
        {A4, "O campo [Para], não pode ficar em branco."},
        {A2, "O campo [Tipo], não pode ficar em branco."},
        {A3, "O campo [Posição], não pode ficar em branco."}};
    // Stops at the first empty box in the order A4, A2, A3, so one message appears at a time and
    // the focus lands on the box it names.
    for (const auto &r : required)
        if (r.box->currentText().isEmpty()) {
            Dialogs::show(QString::fromUtf8(r.message));
            r.box->setFocus();
            return;
        }
    ToolShopDocument document;
    document.number = A1->text();
    for (const QString &column : ToolShopDocuments::headerColumns()) document.header.insert(column, box(column));
    document.date = Values::parseDate(A6->text()).value_or(QDate());
    document.total = A21->value();
    for (QLineEdit *text : D) document.freeTexts << text->text();
    document.company = {X1->text(), X2->text(), X3->text()};
    document.products = m_products;
    document.operations = m_operations;
    QString stored;
    // On failure the method ends here, with the screen and the held number untouched, so the user
    // can try again.
    if (!attempt([&] { stored = ToolShopDocuments::save(Db::main(), document, m_heldNumber); })) return;
    // The stored number may differ from the one shown. It becomes the held number, so confirming
    // twice refers to the same document; document.number still has the earlier text for the
    // comparison below.
    m_heldNumber = stored;
    A1->setText(stored);
    ProposedNumber::tellIfChanged(document.number, stored);
    Dialogs::show(QStringLiteral("Operação confirmada."));
}

// An empty A4 is taken to mean that no document is on screen. The deletion goes by the number in
// A1, and the form is cleared just when it succeeded.
void OSFE::remove()
{
    if (A4->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Para apagar selecione o registro antes."));
        A4->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este registro?"))) return;
    if (!attempt([&] { ToolShopDocuments::remove(Db::main(), A1->text()); })) return;
    limpa();
}

// Hands over customer, number and total as they stand in the boxes, saved or not. The target
// screen is filled before it is run, so it opens with the values in place.
void OSFE::post()
{
    if (!Dialogs::yes(QStringLiteral("Deseja lançar está O.S. no financeiro?"))) return;
    auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
    if (!fina) return;
    fina->fill(A4->currentText(), A1->text(), A21->value());
    Modal::exec(*fina);
}

bool OSFE::eventFilter(QObject *watched, QEvent *event)
{
    // A click into another box keeps the focus there: what is typed next goes
    // where the user put it, not into the quantity.
    if (watched == CD && isLeaving(event))
        lookUpProduct(static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason);
    return QWidget::eventFilter(watched, event);
}

// An unknown code leaves description and price as they are, which allows a product outside the
// registry to be typed by hand.
void OSFE::lookUpProduct(bool toQuantity)
{
    if (const auto product = Products::byCode(Db::main(), CD->text())) {
        A18->setText(product->description());
        A19->setValue(product->amount(QStringLiteral("E22")), ToolShopDocuments::Layout);
    }
    if (toQuantity) A17->setFocus();
}

// Runs at opening with an empty prefix, which lists the whole table, and then again for each edit
// of A18. The typed text travels as a parameter, not inside the SQL.
void OSFE::browseProducts(const QString &prefix)
{
    QString sql = QStringLiteral("SELECT CODIGO, E5, E22 FROM Esto_ESTO");
    Params params;
    if (!prefix.isEmpty()) {
        const Search::Condition begins = Search::beginsWith(QStringLiteral("E5"), prefix);
        sql += QStringLiteral(" WHERE ") + begins.sql;
        params = begins.params;
    }
    DBGrid1->setRowCount(0);
    for (RecordSet rows = Db::main().query(sql + QStringLiteral(" ORDER BY E5"), params); !rows.eof(); rows.moveNext())
        addRow(DBGrid1, {rows.text(0), rows.text(1), rows.text(2)});
}

// A missing quantity sends the user back to A17, while a missing price counts as zero. After a
// successful addition the entry boxes are emptied and the focus returns to the code, ready for the
// next line.
void OSFE::addProduct()
{
    if (A17->text().isEmpty()) {
        A17->setFocus();
        return;
    }
    if (A19->isBlank()) A19->setValue(Money());
    const double quantity = A17->text().toDouble();
    // A line the document's total could not hold is not added.
    ToolShopProduct line;
    // Both the line and the new sum are checked before anything is changed, so grid, list and
    // total move together or not at all. A refused line stays in the entry boxes for correction.
    if (!attempt([&] {
            line = ToolShopDocuments::productLine(CD->text(), quantity, A18->text(), A19->value());
            if (!line.total.withinBound() || !(A21->value() + line.total).withinBound()) throw MoneyOverflow();
        }))
        return;
    appendProduct(line);
    // The total is kept by adding to what A21 shows, not by summing the grid: with 100.00 shown, a
    // line of 37.50 gives 137.50.
    A21->setValue(A21->value() + line.total, ToolShopDocuments::Layout);
    CD->clear();
    A17->clear();
    A18->clear();
    A19->setValue(Money());
    CD->setFocus();
}

// The row indexes both the grid and m_products, so it is checked against each. The line's total is
// subtracted before the entry is removed, since it is read from that entry.
void OSFE::removeProduct(int row)
{
    if (row < 0 || row >= Grid2->rowCount() || row >= m_products.size()) return;
    A21->setValue(A21->value() - m_products.at(row).total, ToolShopDocuments::Layout);
    Grid2->removeRow(row);
    m_products.removeAt(row);
}

// The value of an operation stays in its own line; unlike a product, it does not enter the total
// in A21.
void OSFE::addOperation()
{
    if (D7->isBlank()) D7->setValue(Money());
    appendOperation(ToolShopDocuments::operationLine(
        {D1->text(), D2->text(), D3->text(), D4->currentText(), D5->text(), D6->text()}, D7->value()));
    for (QLineEdit *box : {D1, D2, D3, D5, D6}) box->clear();
    D4->setEditText(QString());
    D7->setValue(Money());
    D1->setFocus();
}

// The map pairs column names with the values they must equal; an empty map sets no condition.
// Count and sum cover just the rows listed, so they change with the filter.
void OSFE::list(const QMap<QString, QString> &equal)
{
    Grid1->setRowCount(0);
    Money sum;
    const auto rows = ToolShopDocuments::list(Db::main(), equal);
    for (const auto &row : rows) {
        addRow(Grid1, {row.type, row.position, row.delivery, row.customer, row.number, row.total.format()});
        sum += row.total;
    }
    N1->setText(QString::number(rows.size()));
    T1->setText(sum.format());
}

void OSFE::listAll()
{
    list({});
}

void OSFE::filterByType()
{
    list({{QStringLiteral("A2"), P1->currentText()}});
}

// Combines one box with the type in P1, when there is one: P3 with a customer and P1 with
// "ORÇAMENTO" gives conditions on A4 and A2. Position and customer are not combined; the box left
// last decides the list.
void OSFE::filterBy(QComboBox *filter, const QString &column)
{
    if (filter->currentText().isEmpty()) return;
    QMap<QString, QString> equal{{column, filter->currentText()}};
    if (!P1->currentText().isEmpty()) equal.insert(QStringLiteral("A2"), P1->currentText());
    list(equal);
}

// The names inside value() are columns of the customer record, not boxes of this form, and the two
// do not line up: the record's A8 goes to box A5, and its A9 and A10 are joined into A7. A match
// overwrites what those boxes held; an unknown name changes nothing.
void OSFE::fillCustomer()
{
    const auto customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), A4->currentText());
    if (!customer || A4->currentText().isEmpty()) return;
    A5->setText(customer->value(QStringLiteral("A8")));
    A7->setText(customer->value(QStringLiteral("A9")) + QLatin1Char(' ') + customer->value(QStringLiteral("A10")));
    A8->setText(customer->value(QStringLiteral("A11")));
    A9->setText(customer->value(QStringLiteral("A12")));
    A10->setEditText(customer->value(QStringLiteral("A13")));
    A11->setText(customer->value(QStringLiteral("A4")));
    A12->setText(customer->value(QStringLiteral("A6")));
}

// One prompt serves for adding and deleting: a position that exists is offered for deletion, a new
// one is added. Cancelling or entering nothing does neither.
void OSFE::editPositions()
{
    const auto typed = Dialogs::input(QStringLiteral("Digite a nova opção e clique no botão OK "),
                                      QStringLiteral("Cadastro"), P2->currentText());
    if (!typed || typed->isEmpty()) return;
    Db &db = Db::main();
    if (ToolShopDocuments::positionExists(db, *typed)) {
        if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + *typed + QStringLiteral("?"),
                          QStringLiteral("Cadastro")))
            return;
        ToolShopDocuments::removePosition(db, *typed);
        Dialogs::info(QStringLiteral("Operação realizada com sucesso."), QStringLiteral("Cadastro"));
    } else {
        ToolShopDocuments::addPosition(db, *typed);
    }
    // Refilling selects the first position, so the text is emptied again to leave the filter
    // unset.
    P2->clear();
    P2->addItems(ToolShopDocuments::positions(db));
    P2->setEditText(QString());
}
