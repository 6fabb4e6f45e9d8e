/*
 * Handles exchanges of goods in four dialogs: troca edits a supplier exchange, trocapes finds one
 * by period, TROCAIMPE prints it, and trocaclie records a customer swapping one product for
 * another. In troca the widgets are the working copy: loadExchange fills them from the database,
 * and current() reads them back into an Exchange for saving and printing. The search and print
 * dialogs hold a pointer to the troca that opened them and work through loadExchange and
 * current(). Whether a line's unit has left stock is kept out of sight in the grid items, so it
 * survives the trip from load to save. Database work runs inside attempt, whose result decides
 * whether a handler goes on.
 */
#include "service/troca.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "core/PickList.h"
#include "core/ProposedNumber.h"
#include "customers/CustomerRecord.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/ReportRun.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "products/ProductRegistry.h"
#include "platform/Modal.h"
#include "service/ServiceLists.h"
#include "service/ShopHeader.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Option table behind the position box A8. The constructor and editPositions both read it, so they
// must keep using the same name.
const PickListTable Positions{QStringLiteral("troca1_A1")};
// Item data role on column 0 of troca's Grid1 that holds the stock mark. The view does not draw a
// user role, so the mark takes no column. showMarks writes it and current() reads it.
constexpr int StockTakenRole = Qt::UserRole + 1;
// Makes a combo box that takes typed text. Callers read currentText(), so a value need not be in
// the list to count.
QComboBox *plainBox(QWidget *parent, const QString &name)
{
    auto *box = control<QComboBox>(parent, name);
    box->setEditable(true);
    return box;
}
QPushButton *button(QWidget *parent, const char *name, const QString &text = {})
{
    return control<QPushButton>(parent, QLatin1String(name), text);
}
} // namespace

// Builds the form in a fixed order: widgets first, then layouts, then the leave and click
// handlers, and the first data last. The handlers capture this and use the member widgets, so each
// widget has to exist before its handler can run.
troca::troca(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("troca"));
    setWindowTitle(QStringLiteral("Troca"));
    CODIGO = plainBox(this, QStringLiteral("CODIGO"));
    // Digits alone can be typed. The star also lets the box be empty, so the user can clear it
    // before typing another number.
    CODIGO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CODIGO));
    Command3 = button(this, "Command3");
    PictureButtons::decorate(Command3, PictureButtons::Picture::Search, QStringLiteral("Busca a troca pelo número ao lado"));
    auto *frame = new QGroupBox(this);
    A1 = comboBox(frame, QStringLiteral("A1"));
    A2 = control<QLineEdit>(frame, QStringLiteral("A2"));
    A3 = dateBox(frame, QStringLiteral("A3"));
    A4 = control<QLineEdit>(frame, QStringLiteral("A4"));
    A5 = control<QLineEdit>(frame, QStringLiteral("A5"));
    A6 = plainBox(frame, QStringLiteral("A6"));
    A7 = plainBox(frame, QStringLiteral("A7"));
    A8 = comboBox(frame, QStringLiteral("A8"));
    Command1 = button(frame, "Command1");
    PictureButtons::decorate(Command1, PictureButtons::Picture::Add, QStringLiteral("Cadastro de posições"));
    A9 = comboBox(frame, QStringLiteral("A9"));
    A10 = control<QLineEdit>(frame, QStringLiteral("A10"));
    A11 = control<QLineEdit>(frame, QStringLiteral("A11"));
    A13 = comboBox(frame, QStringLiteral("A13"));
    A12 = comboBox(frame, QStringLiteral("A12"));
    A14 = control<QLineEdit>(frame, QStringLiteral("A14"));
    A15 = control<QLineEdit>(frame, QStringLiteral("A15"));
    Command2 = button(frame, "Command2", QStringLiteral(" Lança"));
    Grid1 = grid(frame, QStringLiteral("Grid1"),
                 {QStringLiteral("Descrição do Produto"), QStringLiteral("Código"), QStringLiteral("Número de Série"),
                  QStringLiteral("Observações")},
                 {3500, 1200, 2000, 3000});
    A16 = control<QPlainTextEdit>(frame, QStringLiteral("A16"));
    A16->setMaximumHeight(50);
    Command16 = button(this, "Command16", QStringLiteral("Grava"));
    Command10 = button(this, "Command10", QStringLiteral("Novo"));
    Command9 = button(this, "Command9", QStringLiteral("Apaga"));
    Command23 = button(this, "Command23", QStringLiteral("Pesquisa"));
    Command8 = button(this, "Command8", QStringLiteral("Impressão"));
    Command7 = button(this, "Command7", QStringLiteral("Volta"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("CONTROLE:")));
    top->addWidget(CODIGO);
    top->addWidget(Command3);
    top->addStretch();
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("NOME DO FORNECEDOR:"), A1);
    form->addRow(QStringLiteral("CNPJ:"), A2);
    form->addRow(QStringLiteral("DATA:"), A3);
    form->addRow(QStringLiteral("ENDEREÇO:"), A4);
    form->addRow(QStringLiteral("CIDADE:"), A5);
    form->addRow(QStringLiteral("UF:"), A6);
    form->addRow(QStringLiteral("CEP:"), A7);
    auto *position = new QHBoxLayout;
    position->addWidget(A8, 1);
    position->addWidget(Command1);
    form->addRow(QStringLiteral("POSIÇÃO:"), position);
    form->addRow(QStringLiteral("CLIENTE:"), A9);
    form->addRow(QStringLiteral("NOTA DE COMPRA:"), A10);
    form->addRow(QStringLiteral("NOTA DE VENDA:"), A11);
    form->addRow(QStringLiteral("DESCRIÇÃO DO PRODUTO:"), A13);
    form->addRow(QStringLiteral("CÓDIGO:"), A12);
    form->addRow(QStringLiteral("NÚMERO DE SÉRIE:"), A14);
    form->addRow(QStringLiteral("OBSERVAÇÕES:"), A15);
    form->addRow(QString(), Command2);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(form);
    frameLayout->addWidget(Grid1, 1);
    auto *notes = new FormGrid;
    notes->addRow(QStringLiteral("OBSERVAÇÕES:"), A16);
    frameLayout->addLayout(notes);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command10, Command9, Command23, Command8, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEnter(A16);
    onEnter(A1, [this] { unsetCursor(); });
    // Leaving the number box does the same as pressing Command3, so typing a number and moving on
    // is enough to load that exchange.
    onLeave(CODIGO, [this] { loadExchange(CODIGO->currentText()); });
    onLeave(A1, [this] { supplierLeft(); });
    onLeave(A13, [this] { productLeft(); });
    onLeave(A3, [this] { todayWhenInvalid(A3); });
    connect(Command3, &QPushButton::clicked, this, [this] { loadExchange(CODIGO->currentText()); });
    connect(Command2, &QPushButton::clicked, this, &troca::addLineClicked);
    // Takes the line out of the grid alone; the database is not touched here. current() collects
    // the rows that remain, so the removal reaches Exchanges::save with the next save.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { Grid1->removeRow(row); });
    connect(Command1, &QPushButton::clicked, this, &troca::editPositions);
    connect(Command16, &QPushButton::clicked, this, &troca::saveClicked);
    connect(Command10, &QPushButton::clicked, this, &troca::newClicked);
    connect(Command9, &QPushButton::clicked, this, &troca::deleteClicked);
    // The search dialog gets this form twice: as the form to load the chosen exchange into and as
    // its Qt parent. It lives on the stack and is gone when the handler ends.
    connect(Command23, &QPushButton::clicked, this, [this] {
        trocapes search(this, this);
        Modal::exec(search);
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        TROCAIMPE print(this, this);
        Modal::exec(print);
    });
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    A3->setText(dateText(Clock::today()));
    TypeAhead::attach(A1, ProductRegistry::supplierNames());
    TypeAhead::attach(A9, CustomerRecord::names());
    TypeAhead::attach(A13, ServiceLists::productDescriptions());
    attempt([&] {
        Db &db = Db::main();
        refill(A8, ServiceLists::options(db, Positions.table));
        CODIGO->setEditText(Exchanges::proposeNumber(db));
    });
}

// Puts the formatted number in CODIGO first and then looks up that text, so a number typed by hand
// and one from the search dialog go through the same formatting. The grid is emptied before the
// lookup, which keeps lines of two exchanges from mixing. For a number that is not stored the
// method returns early: the grid is empty and the other boxes keep their contents.
void troca::loadExchange(const QString &number)
{
    CODIGO->setEditText(Exchanges::formatNumber(number));
    clearRows(Grid1);
    attempt([&] {
        const std::optional<Exchange> e = Exchanges::load(Db::main(), CODIGO->currentText());
        if (!e) return;
        A1->setEditText(e->supplier);
        A2->setText(e->cnpj);
        A3->setText(dateText(e->date));
        A4->setText(e->address);
        A5->setText(e->city);
        A6->setEditText(e->state);
        A7->setEditText(e->postalCode);
        A8->setEditText(e->position);
        A9->setEditText(e->customer);
        A10->setText(e->purchaseInvoice);
        A11->setText(e->saleInvoice);
        A16->setPlainText(e->notes);
        for (const ExchangeLine &line : e->lines)
            appendRow(Grid1, {line.description, line.code, line.serial, line.notes});
        // Has to follow the loop above: the marks are set on grid items by row index, so the rows
        // must already exist and stand in the order of e->lines.
        showMarks(e->lines);
        // Remembers which stored exchange the form was filled from. saveClicked hands it to
        // Exchanges::save beside the number in the box, which may differ by then.
        m_owned = e->number;
    });
    StripeGrid(Grid1);
}

// Turns the form back into an Exchange, the reverse of loadExchange. Nothing is checked here:
// empty boxes give empty texts, and callers do their own checks. A field added to one of the two
// methods needs its counterpart in the other, or it is lost between load and save.
Exchange troca::current() const
{
    Exchange e;
    e.number = CODIGO->currentText();
    e.supplier = A1->currentText();
    e.cnpj = A2->text();
    // Text that cannot be read as a date becomes a null QDate. saveClicked therefore runs
    // todayWhenInvalid on A3 before it calls this method.
    e.date = dateOf(A3->text()).value_or(QDate());
    e.address = A4->text();
    e.city = A5->text();
    e.state = A6->currentText();
    e.postalCode = A7->currentText();
    e.position = A8->currentText();
    e.customer = A9->currentText();
    e.purchaseInvoice = A10->text();
    e.saleInvoice = A11->text();
    e.notes = A16->toPlainText();
    for (int row = 0; row < Grid1->rowCount(); ++row) {
        // value() gives an empty string for an index past the end, so a row with fewer cells than
        // four is still read without an index error.
        const QStringList cells = rowOf(Grid1, row);
        const QTableWidgetItem *first = Grid1->item(row, 0);
        // A row without an item in column 0 counts as not taken, and so does one whose item has no
        // mark: its data is an invalid QVariant, which toBool() turns into false. A line fresh
        // from addLineClicked is such a row.
        e.lines.append({cells.value(0), cells.value(1), cells.value(2), cells.value(3),
                        first && first->data(StockTakenRole).toBool()});
    }
    return e;
}

// Copies the stock marks onto the grid, matching lines to rows by position. The loop ends at the
// shorter of the two: with 3 rows and 2 lines, rows 0 and 1 are marked and row 2 is left alone.
// Call it while the grid still has the order of the given list.
void troca::showMarks(const QList<ExchangeLine> &lines)
{
    // Each grid line remembers whether its unit already left stock.
    for (int row = 0; row < Grid1->rowCount() && row < lines.size(); ++row)
        if (QTableWidgetItem *first = Grid1->item(row, 0)) first->setData(StockTakenRole, lines[row].stockTaken);
}

// Moves the product boxes into a new grid row. The description is the one thing required; code,
// serial number and notes may be empty. The row exists in the grid alone until the exchange is
// saved. The boxes are then emptied and the focus returns to the description, ready for the next
// product.
void troca::addLineClicked()
{
    if (A13->currentText().isEmpty()) return A13->setFocus();
    appendRow(Grid1, {A13->currentText(), A12->currentText(), A14->text(), A15->text()});
    StripeGrid(Grid1);
    A12->setEditText(QString());
    A13->setEditText(QString());
    A14->clear();
    A15->clear();
    A13->setFocus();
}

// Fills tax number, address, city, state and postal code from the supplier with exactly the name
// typed. If several share the name, the lowest rowid wins, so the choice is the same each time. An
// unknown name changes nothing, which leaves room to type the details by hand; a known one
// overwrites those five boxes.
void troca::supplierLeft()
{
    if (A1->currentText().isEmpty()) return;
    attempt([&] {
        RecordSet s = Db::main().query(
            QStringLiteral("SELECT * FROM \"FORNEX_CLI\" WHERE \"a2\" = ? ORDER BY rowid LIMIT 1"), {A1->currentText()});
        if (s.isEmpty()) return;
        A2->setText(s.text("a8"));
        A4->setText(s.text("a10"));
        A5->setText(s.text("a14"));
        A6->setEditText(s.text("a15"));
        A7->setEditText(s.text("a16"));
    });
}

// Looks up the code for the description just left. Without a match A12 keeps its text, so a
// product that is not registered can still be entered with a code typed by hand.
void troca::productLeft()
{
    if (A13->currentText().isEmpty()) return;
    attempt([&] {
        if (auto product = Products::firstWhere(Db::main(), QStringLiteral("E5"), A13->currentText()))
            A12->setEditText(product->code());
    });
}

// Saves the form and brings it in line with what was stored. The number and the marks are read
// from e after the save and not from the form, since the save may have changed them.
void troca::saveClicked()
{
    // An exchange without lines is turned away before the user is asked about stock.
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Aviso - Não foi lançado nenhum produto."));
        return;
    }
    todayWhenInvalid(A3);
    // Asked before the save, so the lines and the stock move are stored together.
    const bool takeStock = Dialogs::yes(QStringLiteral("Deseja dar baixar no estoque?"));
    // Not const, because Exchanges::save works on it and its number and lines are shown again
    // below. The number the user saw is copied first: if the box showed 12 and e comes back with
    // 13, CODIGO changes to 13 and tellIfChanged gets both values.
    Exchange e = current();
    const QString shown = e.number;
    // m_owned goes in as the exchange held so far and takes the result of the save. The assignment
    // happens once save has returned, so a failed save leaves m_owned and the form as they were
    // and the user can try again.
    if (!attempt([&] { m_owned = Exchanges::save(Db::main(), e, m_owned, takeStock); })) return;
    CODIGO->setEditText(e.number);
    // Without this step the rows would keep their marks from before the save, and current() would
    // report units just taken from stock as still there on the next save.
    showMarks(e.lines);
    ProposedNumber::tellIfChanged(shown, e.number);
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
}

// Removes the exchange whose number is in CODIGO, after a question. A refusal or a failure leaves
// the form filled; after success newClicked empties it, so the deleted data does not stay on
// screen.
void troca::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    if (!attempt([&] { Exchanges::remove(Db::main(), CODIGO->currentText()); })) return;
    newClicked();
}

// Prepares the form for another exchange: today's date, a proposed number, empty boxes and an
// empty grid. The stock marks go with the rows, since they live in the grid items. Also used after
// a deletion.
void troca::newClicked()
{
    A3->setText(dateText(Clock::today()));
    clearRows(Grid1);
    attempt([&] { CODIGO->setEditText(Exchanges::proposeNumber(Db::main())); });
    for (QComboBox *box : {A1, A6, A7, A8, A9, A12, A13}) box->setEditText(QString());
    for (QLineEdit *box : {A2, A4, A5, A10, A11, A14, A15}) box->clear();
    A16->clear();
    A1->setFocus();
}

// Opens the editor for the position options with the text of A8. If it reports no change, the list
// stays as it is; otherwise the options are read again from the table and sorted without regard to
// upper and lower case.
void troca::editPositions()
{
    attempt([&] {
        Db &db = Db::main();
        if (!ServiceLists::editOption(db, Positions.table, A8->currentText())) return;
        QStringList options = ServiceLists::options(db, Positions.table);
        options.sort(Qt::CaseInsensitive);
        refill(A8, options);
    });
}

// Asks for the notes to print and offers one paper for the supplier and one for the customer. The
// notes and the shop's header lines are read when the dialog opens. The exchange form is not owned
// here and must outlive the dialog, because print() reads it.
TROCAIMPE::TROCAIMPE(troca *exchange, QWidget *parent) : QDialog(parent), m_exchange(exchange)
{
    setObjectName(QStringLiteral("TROCAIMPE"));
    setWindowTitle(QStringLiteral("Impressão"));
    a1 = control<QLineEdit>(this, QStringLiteral("a1"));
    a2 = control<QLineEdit>(this, QStringLiteral("a2"));
    SSCommand2 = button(this, "SSCommand2", QStringLiteral("01> Para o fornecedor"));
    Command1 = button(this, "Command1", QStringLiteral("02> Para o cliente     "));
    Command4 = button(this, "Command4", QStringLiteral("&Seleciona"));
    SSCommand4 = button(this, "SSCommand4", QStringLiteral("&Volta"));
    // Holds the addresses of the four member pointers, so the loop can assign the members
    // themselves. For i = 0 it creates the box named N1 and stores it in N1. The boxes are hidden:
    // they just carry the shop header from here to print().
    QLineEdit **shop[] = {&N1, &N2, &N3, &N4};
    for (int i = 0; i < 4; ++i) {
        *shop[i] = control<QLineEdit>(this, QStringLiteral("N%1").arg(i + 1));
        (*shop[i])->hide();
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES P/ FORNECEDOR:")));
    layout->addWidget(a1);
    layout->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES P/ CLIENTE:")));
    layout->addWidget(a2);
    for (QPushButton *b : {SSCommand2, Command1}) layout->addWidget(b);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addWidget(SSCommand4);
    layout->addLayout(buttons);
    EntryBehaviour::apply(this);
    // Both papers go through print(); the template name is the one difference between them.
    connect(SSCommand2, &QPushButton::clicked, this, [this] { print(QStringLiteral("TROCA1")); });
    connect(Command1, &QPushButton::clicked, this, [this] { print(QStringLiteral("TROCA2")); });
    connect(Command4, &QPushButton::clicked, this, [] { Dialogs::service().choosePrinter(); });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
    attempt([&] {
        const Exchanges::PrintNotes notes = Exchanges::notes(Db::main());
        a1->setText(notes.supplier);
        a2->setText(notes.customer);
        const ShopHeader header = ShopHeader::read(Db::main());
        N1->setText(header.name);
        N2->setText(header.phoneLine);
        N3->setText(header.street);
        N4->setText(header.cityState);
    });
}

// Stores the notes, checks that the exchange exists, then fills the staging table and runs the
// report. The printed data comes from the form through current(), while the check looks in the
// database, so an exchange has to be saved once before it can be printed. The notes are stored
// before that check and are kept even if the exchange is not found.
void TROCAIMPE::print(const QString &templateName)
{
    const Exchanges::PrintNotes notes{a1->text(), a2->text()};
    const Exchange shown = m_exchange->current();
    // Kept apart from the result of attempt, because a failed query and a missing exchange end
    // differently: the first returns at once, the second tells the user.
    bool stored = false;
    if (!attempt([&] {
            Exchanges::storeNotes(Db::main(), notes);
            stored = Exchanges::exists(Db::main(), shown.number);
        }))
        return;
    if (!stored) {
        Dialogs::show(QStringLiteral("Troca não localizada."));
        return;
    }
    ShopHeader header;
    header.name = N1->text();
    header.phoneLine = N2->text();
    header.street = N3->text();
    header.cityState = N4->text();
    attempt([&] {
        // Staging must come first, as the report takes its rows from that table. Both steps share
        // one attempt, so a failure in staging keeps the report from running on old rows.
        Exchanges::stagePrint(Db::main(), shown, notes, header);
        ReportRun(templateName).fromStaging(QStringLiteral("troca3_troca")).to(ReportDestination::Preview).exec();
    });
}

// Searches stored exchanges by period and loads the chosen one into the form that opened it. Both
// dates start as today, and a date box left with invalid text goes through todayWhenInvalid.
trocapes::trocapes(troca *exchange, QWidget *parent) : QDialog(parent), m_exchange(exchange)
{
    setObjectName(QStringLiteral("trocapes"));
    setWindowTitle(QStringLiteral("Busca - Trocas"));
    A1 = dateBox(this, QStringLiteral("A1"));
    A2 = dateBox(this, QStringLiteral("A2"));
    Command1 = button(this, "Command1", QStringLiteral("< BUSCA"));
    Grid1 = grid(this, QStringLiteral("Grid1"), {QStringLiteral("DATA"), QStringLiteral("CONTROLE"), QStringLiteral("FORNECEDOR")},
                 {1200, 1100, 4000});
    Command5 = button(this, "Command5");
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("DATA INICIAL"), A1);
    form->addRow(QStringLiteral("DATA FINAL:"), A2);
    form->addRow(QString(), Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1, 1);
    layout->addWidget(new QLabel(QStringLiteral("PARA VER O DOCUMENTO DE UM DUPLO CLIQUE SOBRE O MESMO")));
    layout->addWidget(Command5);
    EntryBehaviour::apply(this);
    for (QLineEdit *box : {A1, A2}) onLeave(box, [box] { todayWhenInvalid(box); });
    connect(Command1, &QPushButton::clicked, this, &trocapes::searchClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &trocapes::chosen);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
    A1->setText(dateText(Clock::today()));
    A2->setText(dateText(Clock::today()));
}

void trocapes::searchClicked()
{
    // Each search shows its own results only.
    clearRows(Grid1);
    // The dates are read with today as the fallback, so the search has two usable dates even if a
    // box holds text that is no date.
    attempt([&] {
        for (const FoundExchange &f : Exchanges::inPeriod(Db::main(), dateOr(A1->text(), Clock::today()),
                                                          dateOr(A2->text(), Clock::today())))
            appendRow(Grid1, {dateText(f.date), f.number, f.supplier});
    });
}

// Loads the double-clicked exchange into the form. Column 1 holds the control number, so the
// column order set in the constructor matters here. accept() hides the dialog and ends its event
// loop, but the object lives until this handler has returned, so m_exchange can still be used
// afterwards.
void trocapes::chosen(int row)
{
    const QString number = rowOf(Grid1, row).value(1);
    accept();
    m_exchange->loadExchange(number);
    m_exchange->CODIGO->setFocus();
}

// Builds the customer swap dialog: one tab to enter the returned and the taken product, one to
// list past swaps. The save and close buttons sit below the tabs and can be reached from both.
trocaclie::trocaclie(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("trocaclie"));
    setWindowTitle(QStringLiteral("Troca para Cliente"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto *swapTab = new QWidget;
    auto *listTab = new QWidget;
    SSTab1->addTab(swapTab, QStringLiteral("Troca"));
    SSTab1->addTab(listTab, QStringLiteral("Pesquisa"));
    a1 = comboBox(swapTab, QStringLiteral("a1"));
    a2 = plainBox(swapTab, QStringLiteral("a2"));
    a3 = comboBox(swapTab, QStringLiteral("a3"));
    V1 = control<QLabel>(swapTab, QStringLiteral("V1"));
    a4 = plainBox(swapTab, QStringLiteral("a4"));
    a5 = comboBox(swapTab, QStringLiteral("a5"));
    V2 = control<QLabel>(swapTab, QStringLiteral("V2"));
    // Makes a titled group with one form row per pair. The group has no parent at first; adding it
    // to swapLayout gives it one. The price labels use an empty caption.
    auto frame = [](const QString &title, const QList<QPair<QString, QWidget *>> &rows) {
        auto *box = new QGroupBox(title);
        auto *form = new FormGrid(box);
        for (const auto &row : rows) form->addRow(row.first, row.second);
        return box;
    };
    auto *swapLayout = new QVBoxLayout(swapTab);
    swapLayout->addWidget(frame(QStringLiteral("Identificação do cliente"),
                                {{QStringLiteral("NOME / RAZÃO SOCIAL DO CLIENTE:"), a1}}));
    swapLayout->addWidget(frame(QStringLiteral("Identificação do produto que está sendo devolvido"),
                                {{QStringLiteral("CÓDIGO:"), a2}, {QStringLiteral("DESCRIÇÃO DO PRODUTO:"), a3},
                                 {QString(), V1}}));
    swapLayout->addWidget(frame(QStringLiteral("Identificação do produto que está sendo retirado na troca"),
                                {{QStringLiteral("CÓDIGO:"), a4}, {QStringLiteral("DESCRIÇÃO DO PRODUTO:"), a5},
                                 {QString(), V2}}));
    Command1 = button(listTab, "Command1", QStringLiteral("Carrega"));
    Command2 = button(listTab, "Command2", QStringLiteral("Apagar movimentação"));
    Grid1 = grid(listTab, QStringLiteral("Grid1"),
                 {QStringLiteral("Data"), QStringLiteral("Produto devolvido"), QStringLiteral("Produto  retirado"),
                  QStringLiteral("Cliente")},
                 {1100, 3000, 3000, 3000});
    auto *listLayout = new QVBoxLayout(listTab);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(Command1);
    listButtons->addWidget(Command2);
    listLayout->addLayout(listButtons);
    listLayout->addWidget(Grid1, 1);
    Command27 = button(this, "Command27", QStringLiteral("Grava"));
    Command39 = button(this, "Command39", QStringLiteral("Volta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command27);
    buttons->addWidget(Command39);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    onEnter(a1, [this] { unsetCursor(); });
    // The two halves of the tab share identify(). Each call passes its own code box, description
    // box and price label, and the flag says whether the text left is a code or a description.
    onLeave(a2, [this] { identify(a2, true, a2, a3, V1); });
    onLeave(a3, [this] { identify(a3, false, a2, a3, V1); });
    onLeave(a4, [this] { identify(a4, true, a4, a5, V2); });
    onLeave(a5, [this] { identify(a5, false, a4, a5, V2); });
    connect(Command27, &QPushButton::clicked, this, &trocaclie::confirmClicked);
    connect(Command39, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &trocaclie::listClicked);
    connect(Command2, &QPushButton::clicked, this, &trocaclie::clearLogClicked);

    CenterForm(this);
    TypeAhead::attach(a1, CustomerRecord::names());
    for (QComboBox *description : {a3, a5}) TypeAhead::attach(description, ServiceLists::productDescriptions());
    // Lets a swap be entered without choosing a registered customer; confirmClicked does not check
    // this box.
    a1->setEditText(QStringLiteral("Cliente final"));
}

// Finds a product by code or by description and fills both boxes and the price from the row found.
// The price label doubles as the sign that a product was identified: it is emptied before the
// lookup, so an unknown product leaves it empty and confirmClicked refuses the swap.
void trocaclie::identify(QComboBox *box, bool byCode, QComboBox *code, QComboBox *description, QLabel *price)
{
    const QString text = box->currentText();
    if (text.isEmpty()) return;
    price->clear();
    // Declared outside the lambda because the focus step needs it. An unknown code in a2 leaves it
    // false and the focus is not moved, so the code can be corrected; leaving a3 moves on to a4
    // with or without a match.
    bool found = false;
    attempt([&] {
        Db &db = Db::main();
        const std::optional<ProductRow> product =
            byCode ? Products::byCode(db, text) : Products::firstWhere(db, QStringLiteral("E5"), text);
        if (!product) return;
        found = true;
        code->setEditText(product->code());
        description->setEditText(product->description());
        price->setText(product->storedPrice(1).format());
    });
    // From the returned product's boxes the user goes on to the product taken.
    if (box == a3 || (box == a2 && found)) a4->setFocus();
}

// Records the swap once both products are identified, which is judged by the price labels that
// identify() fills. Each missing product sends the focus back to its own code box.
void trocaclie::confirmClicked()
{
    if (V1->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Selecione o produto antes."));
        return a2->setFocus();
    }
    if (V2->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Selecione o produto antes."));
        return a4->setFocus();
    }
    if (!Dialogs::yes(QStringLiteral("Confirma troca de mercadoria?"))) return;
    const CustomerSwap swap{a1->currentText(), a2->currentText(), a3->currentText(), a4->currentText(),
                            a5->currentText(), QDate()};
    // On failure the method ends here with the entries intact, so the swap can be confirmed again
    // without retyping.
    if (!attempt([&] { CustomerSwaps::confirm(Db::main(), swap); })) return;
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    for (QComboBox *box : {a1, a2, a3, a4, a5}) box->setEditText(QString());
    // Emptying the labels along with the boxes makes the next confirmation stop at the checks
    // above until two products have been identified again.
    V1->clear();
    V2->clear();
    a1->setFocus();
}

// Fills the list when asked. Confirming a swap does not refresh it, so a new swap shows up after
// the next press of this button.
void trocaclie::listClicked()
{
    clearRows(Grid1);
    attempt([&] {
        for (const CustomerSwap &s : CustomerSwaps::list(Db::main()))
            appendRow(Grid1, {dateText(s.date), s.returnedDescription, s.takenDescription, s.customer});
    });
}

void trocaclie::clearLogClicked()
{
    // Emptying the whole log is a wipe: it takes the right every wipe takes.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão de toda movimentação?"))) return;
    // The rows go once the log has really been emptied; after a failure the grid keeps showing
    // what it had.
    if (attempt([&] { CustomerSwaps::clear(Db::main()); })) clearRows(Grid1);
}
