/*
 * Runs the simplified service order form, with one tab for opening an order, one for searching and
 * one for closing. Leaving the number box loads a stored order into both the opening and the
 * closing tab, and either save button writes the whole form back, differing in the position stored
 * and in the cash credit. The number last loaded or saved here is kept and handed to the next
 * save, which needs it to tell this order from another one under the same number. A search also
 * keeps its rows, so that the list can be printed without querying again.
 */
#include "service/OSRESU.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/ProposedNumber.h"
#include "customers/CustomerRecord.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "service/ServiceLists.h"
#include "service/ShopHeader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Chooses what search() compares; All applies the period alone.
enum Filter { All, Customer, Position, Attendant };
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    return control<QPushButton>(parent, QLatin1String(name), text);
}
} // namespace

// Builds the three tabs first, then connects the handlers, and reads the database last, because
// the lists, the shop heading and the proposed number go into boxes that must already exist.
OSRESU::OSRESU(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OSRESU"));
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto *opening = new QWidget;
    auto *searches = new QWidget;
    auto *closing = new QWidget;
    SSTab1->addTab(opening, QStringLiteral("Abertura"));
    SSTab1->addTab(searches, QStringLiteral("Pesquisas"));
    SSTab1->addTab(closing, QStringLiteral("Fechamento"));

    A1 = dateBox(opening, QStringLiteral("A1"));
    A2 = control<QLineEdit>(opening, QStringLiteral("A2"));
    A3 = comboBox(opening, QStringLiteral("A3"));
    // The array holds the addresses of the members, so the loop assigns the members themselves; i
    // = 0 creates A4 and i = 6 creates A10.
    QLineEdit **texts[] = {&A4, &A5, &A6, &A7, &A8, &A9, &A10};
    for (int i = 0; i < 7; ++i) *texts[i] = control<QLineEdit>(opening, QStringLiteral("A%1").arg(4 + i));
    A11 = comboBox(opening, QStringLiteral("A11"));
    A12 = comboBox(opening, QStringLiteral("A12"));
    A13 = control<QLineEdit>(opening, QStringLiteral("A13"));
    A14 = comboBox(opening, QStringLiteral("A14"));
    Command1 = button(opening, "Command1", QStringLiteral("< LANÇA"));
    Grid1 = grid(opening, QStringLiteral("Grid1"),
                 {QStringLiteral("EQUIPAMENTO"), QStringLiteral("NR. SÉRIE"),
                  QStringLiteral("PROBLEMA /  ACESSÓRIO / OBSERVAÇÕES")},
                 {2500, 1800, 4500});
    A15 = comboBox(opening, QStringLiteral("A15"));
    A16 = comboBox(opening, QStringLiteral("A16"));
    A17 = control<QPlainTextEdit>(opening, QStringLiteral("A17"));
    // These boxes stay hidden: they carry the shop heading, which read() copies into each order it
    // builds.
    QLineEdit **shop[] = {&N1, &N2, &N3, &N4};
    for (int i = 0; i < 4; ++i) {
        *shop[i] = control<QLineEdit>(opening, QStringLiteral("N%1").arg(1 + i));
        (*shop[i])->hide();
    }
    Command2 = button(opening, "Command2", QStringLiteral("< GRAVA >"));
    Command3 = button(opening, "Command3", QStringLiteral("< NOVA >"));
    Command4 = button(opening, "Command4", QStringLiteral("< IMPRIME >"));
    Command5 = button(opening, "Command5", QStringLiteral("< EXCLUI >"));
    Command6 = button(opening, "Command6", QStringLiteral("< VOLTA >"));
    Command7 = button(opening, "Command7", QStringLiteral("AVANÇA  >"));
    auto *openForm = new FormGrid;
    openForm->addRow(QStringLiteral("DATA ENTRADA:"), A1);
    openForm->addRow(QStringLiteral("Nº O.S.:"), A2);
    openForm->addRow(QStringLiteral("NOME / RAZÃO SOCIAL: (+)"), A3);
    const char *captions[] = {"TELEFONE:", "FAX:", "CONTATO:", "ENDEREÇO:", "COMPLEMENTO:", "BAIRRO:", "CIDADE:"};
    // The captions pair with the boxes by position, so both arrays must keep the same order: i = 3
    // puts "ENDEREÇO:" beside A7. They hold accented letters, hence the UTF-8 conversion.
    for (int i = 0; i < 7; ++i) openForm->addRow(QString::fromUtf8(captions[i]), *texts[i]);
    openForm->addRow(QStringLiteral("UF:"), A11);
    openForm->addRow(QStringLiteral("EQUIPAMENTO:"), A12);
    openForm->addRow(QStringLiteral("NR. SÉRIE: (+)"), A13);
    openForm->addRow(QStringLiteral("PROBLEMA / ACESSÓRIOS E/OU OBSERVAÇÕES:"), A14);
    openForm->addRow(QString(), Command1);
    auto *openLayout = new QVBoxLayout(opening);
    openLayout->addLayout(openForm);
    openLayout->addWidget(Grid1, 1);
    auto *more = new FormGrid;
    more->addRow(QStringLiteral("ATENDIDO POR:"), A15);
    more->addRow(QStringLiteral("TIPO DE ATENDIMENTO:"), A16);
    more->addRow(QStringLiteral("OBSERVAÇÕES:"), A17);
    openLayout->addLayout(more);
    auto *openButtons = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command3, Command4, Command5, Command6, Command7}) openButtons->addWidget(b);
    openLayout->addLayout(openButtons);

    B1 = dateBox(searches, QStringLiteral("B1"));
    B2 = dateBox(searches, QStringLiteral("B2"));
    Command8 = button(searches, "Command8", QStringLiteral("<<"));
    B3 = comboBox(searches, QStringLiteral("B3"));
    Command9 = button(searches, "Command9", QStringLiteral("<<"));
    B4 = comboBox(searches, QStringLiteral("B4"));
    Command10 = button(searches, "Command10", QStringLiteral("<<"));
    Combo1 = comboBox(searches, QStringLiteral("Combo1"));
    Command14 = button(searches, "Command14", QStringLiteral("<<"));
    Grid2 = grid(searches, QStringLiteral("Grid2"),
                 {QStringLiteral("ABERTURA"), QStringLiteral("FECHAMENTO"), QStringLiteral("NÚMERO"),
                  QStringLiteral("CLIENTE"), QStringLiteral("VALOR"), QStringLiteral("POSIÇÃO"),
                  QStringLiteral("ATENDIDO POR")},
                 {1100, 1100, 900, 3000, 1100, 1500, 1800});
    TT = control<QLabel>(searches, QStringLiteral("TT"));
    Command15 = button(searches, "Command15", QString());
    PictureButtons::decorate(Command15, PictureButtons::Picture::Print, QStringLiteral("Imprime"));
    Command13 = button(searches, "Command13", QStringLiteral("AVANÇA  >"));
    auto *searchGrid = new QGridLayout;
    using Row = std::tuple<QString, QWidget *, QWidget *>;
    // Each row is a caption, an entry and its search button. The initial date has no button
    // because the one beside the final date searches the whole period.
    const QList<Row> rows = {Row{QStringLiteral("DATA INICIAL:"), B1, nullptr},
                             Row{QStringLiteral("DATA FINAL:"), B2, Command8},
                             Row{QStringLiteral("BUSCA POR CLIENTE: (+)"), B3, Command9},
                             Row{QStringLiteral("BUSCA POR POSIÇÃO:"), B4, Command10},
                             Row{QStringLiteral("BUSCA POR ATENDIDO POR:"), Combo1, Command14}};
    for (int i = 0; i < rows.size(); ++i) {
        searchGrid->addWidget(new QLabel(std::get<0>(rows[i])), i, 0);
        searchGrid->addWidget(std::get<1>(rows[i]), i, 1);
        // A null button leaves the third column of that row empty.
        if (std::get<2>(rows[i])) searchGrid->addWidget(std::get<2>(rows[i]), i, 2);
    }
    auto *searchLayout = new QVBoxLayout(searches);
    searchLayout->addLayout(searchGrid);
    searchLayout->addWidget(Grid2, 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("TOTAL:")));
    totalRow->addWidget(TT);
    totalRow->addStretch();
    totalRow->addWidget(Command15);
    totalRow->addWidget(Command13);
    searchLayout->addLayout(totalRow);

    A18 = control<QLineEdit>(closing, QStringLiteral("A18"));
    A19 = control<QLineEdit>(closing, QStringLiteral("A19"));
    A20 = control<QComboBox>(closing, QStringLiteral("A20"));
    A21 = control<QPlainTextEdit>(closing, QStringLiteral("A21"));
    VP = moneyBox(closing, QStringLiteral("VP"));
    VM = moneyBox(closing, QStringLiteral("VM"));
    TOTAL = moneyBox(closing, QStringLiteral("TOTAL"));
    FECHAMENTO = dateBox(closing, QStringLiteral("FECHAMENTO"));
    A22 = control<QLineEdit>(closing, QStringLiteral("A22"));
    Command11 = button(closing, "Command11", QStringLiteral("< GRAVA >"));
    Command12 = button(closing, "Command12", QStringLiteral("< IMPRIME >"));
    auto *closeForm = new FormGrid(closing);
    closeForm->addRow(QStringLiteral("Nº O.S.:"), A18);
    closeForm->addRow(QStringLiteral("CLIENTE:"), A19);
    closeForm->addRow(QStringLiteral("NOVA POSIÇÃO:"), A20);
    closeForm->addRow(QStringLiteral("SERVIÇO REALIZADO:"), A21);
    closeForm->addRow(QStringLiteral("VALOR PEÇAS:"), VP);
    closeForm->addRow(QStringLiteral("VALOR MÃO OBRA:"), VM);
    closeForm->addRow(QStringLiteral("VALOR TOTAL:"), TOTAL);
    closeForm->addRow(QStringLiteral("DATA FECHAMENTO:"), FECHAMENTO);
    closeForm->addRow(QStringLiteral("GARANTIA:"), A22);
    auto *closeButtons = new QHBoxLayout;
    closeButtons->addWidget(Command11);
    closeButtons->addWidget(Command12);
    closeForm->addRow(closeButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    EntryBehaviour::apply(this);
    onLeave(A3, [this] { customerLeft(); });
    onLeave(A2, [this] { numberLeft(); });
    onLeave(A1, [this] { todayWhenInvalid(A1); });
    onLeave(B1, [this] { todayWhenInvalid(B1); });
    onLeave(B2, [this] { todayWhenInvalid(B2); });
    // An unreadable closing date is cleared, while the other date boxes fall back to today, so
    // that an order still in the shop does not pick up a closing date by accident.
    onLeave(FECHAMENTO, [this] {
        if (!dateOf(FECHAMENTO->text())) FECHAMENTO->clear();
    });
    for (MoneyEdit *box : {VP, VM, TOTAL}) onLeave(box, [box] { zeroWhenEmpty(box); });
    // The total offered is parts plus labour, selected so the user may type over it.
    onEnter(TOTAL, [this] { TOTAL->setValue(VP->value() + VM->value()); });
    connect(Command1, &QPushButton::clicked, this, &OSRESU::addLineClicked);
    // A double click takes the line off the grid only; nothing is written to the database here.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { Grid1->removeRow(row); });
    connect(Command2, &QPushButton::clicked, this, &OSRESU::saveOpenClicked);
    connect(Command3, &QPushButton::clicked, this, &OSRESU::newClicked);
    // The opening and closing print buttons share one routine and differ only in the report
    // template.
    connect(Command4, &QPushButton::clicked, this, [this] { printClicked(QStringLiteral("osre")); });
    connect(Command5, &QPushButton::clicked, this, &OSRESU::deleteClicked);
    connect(Command6, &QPushButton::clicked, this, &QDialog::close);
    connect(Command7, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(1); });
    connect(Command8, &QPushButton::clicked, this, [this] { search(All); });
    connect(Command9, &QPushButton::clicked, this, [this] { search(Customer); });
    connect(Command10, &QPushButton::clicked, this, [this] { search(Position); });
    connect(Command14, &QPushButton::clicked, this, [this] { search(Attendant); });
    connect(Command15, &QPushButton::clicked, this, &OSRESU::printListClicked);
    connect(Command13, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(2); });
    connect(Command11, &QPushButton::clicked, this, &OSRESU::saveClosingClicked);
    connect(Command12, &QPushButton::clicked, this, [this] { printClicked(QStringLiteral("osre1")); });

    CenterForm(this);
    for (QComboBox *customer : {A3, B3}) TypeAhead::attach(customer, CustomerRecord::names());
    attempt([&] {
        Db &db = Db::main();
        const QStringList positions = ServiceLists::options(db, QStringLiteral("C18_A1"));
        A20->addItems(positions);
        // Adding items to an empty combo box selects the first one. Resetting the index leaves the
        // position blank, so saveClosingClicked() can tell that the user has not chosen one yet.
        A20->setCurrentIndex(-1);
        refill(B4, positions);
        for (MoneyEdit *box : {VP, VM, TOTAL}) box->setValue(Money());
        B1->setText(dateText(Clock::today()));
        // Both ends of the period start at today, so a search made straight after opening the form
        // covers a single day.
        B2->setText(dateText(Clock::today()));
        const ShopHeader header = ShopHeader::read(db);
        N1->setText(header.name);
        // The phone line is taken only when a shop heading is stored; otherwise the box stays
        // empty.
        N2->setText(header.exists() ? header.phoneLine : QString());
        N3->setText(header.fullAddress);
        A1->setText(dateText(Clock::today()));
        drawNumber();
        refill(A16, ServiceLists::options(db, QStringLiteral("C16_A1")));
        const QStringList employees = ServiceLists::employeeNames(db);
        refill(A15, employees);
        refill(Combo1, employees);
        refill(A14, ServiceLists::options(db, QStringLiteral("C24_A1")));
        refill(A12, ServiceLists::options(db, QStringLiteral("C22_A1")));
    });
    // The same text that search() shows when it finds nothing.
    TT->setText(QStringLiteral("0"));
}

// Shows a proposed number without reserving it, so another station may use it before this order is
// saved; save() then shows the number really given. It does not catch database errors itself, so
// both callers run it inside attempt().
void OSRESU::drawNumber()
{
    A2->setText(SimpleOrders::proposeNumber(Db::main()));
}

// Copies the stored contact details of the named customer into the order. A name that matches no
// customer leaves the boxes as typed, so an order can be opened for someone who is not registered.
void OSRESU::customerLeft()
{
    const QString name = A3->currentText();
    if (name.isEmpty()) return;
    attempt([&] {
        const std::optional<CustomerRow> customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), name);
        if (!customer) return;
        // A blocked customer gives a warning and no details are copied, but the name stays in the
        // box and the order can still be completed by hand.
        if (customer->flag(QStringLiteral("A42"))) {
            Dialogs::show(QStringLiteral("Atenção este cliente está bloqueado, favor verificar."));
            return;
        }
        A4->setText(customer->value(QStringLiteral("A4")));
        A5->setText(customer->value(QStringLiteral("A5")));
        // Box names and customer columns stop matching from here on: A6 takes column A8, and A10
        // takes A12.
        A6->setText(customer->value(QStringLiteral("A8")));
        A7->setText(customer->value(QStringLiteral("A9")));
        A8->setText(customer->value(QStringLiteral("A10")));
        A9->setText(customer->value(QStringLiteral("A11")));
        A10->setText(customer->value(QStringLiteral("A12")));
        A11->setEditText(customer->value(QStringLiteral("A13")));
        // The customer's observation is shown last, when the boxes are already filled behind the
        // message.
        const QString observation = customer->value(QStringLiteral("A36"));
        if (!observation.isEmpty()) Dialogs::show(observation);
    });
}

// Moves the equipment, serial number and problem entries into the grid. Only the equipment is
// required; the other two may be blank. The entries are then emptied and the focus goes back to
// the equipment, ready for the next line.
void OSRESU::addLineClicked()
{
    if (A12->currentText().isEmpty()) return;
    appendRow(Grid1, {A12->currentText(), A13->text(), A14->currentText()});
    // The new line becomes the current one, so the order can be saved at once.
    Grid1->setCurrentCell(Grid1->rowCount() - 1, 0);
    A12->setEditText(QString());
    A13->clear();
    A14->setEditText(QString());
    A12->setFocus();
}

// Loads the order whose number was typed. The number is formatted before the lookup, so the box
// shows exactly what was searched for. When an order is found, it replaces whatever is on the
// screen; when none is found, the form stays as it is, which lets a new order be typed under that
// number.
void OSRESU::numberLeft()
{
    A2->setText(SimpleOrders::formatNumber(A2->text()));
    attempt([&] {
        if (const std::optional<SimpleOrder> order = SimpleOrders::load(Db::main(), A2->text())) {
            show(*order);
            // Set only once the order is on the screen: it marks the number as this form's own, so
            // a later save may write back under it.
            m_owned = order->number;
        }
    });
}

// Fills the opening and closing tabs from one order. Number and customer appear on both, in A2 and
// A3 and again in A18 and A19.
void OSRESU::show(const SimpleOrder &o)
{
    A18->setText(o.number);
    A19->setText(o.customer);
    A20->setEditText(o.position);
    A20->setCurrentIndex(A20->findText(o.position));
    A21->setPlainText(o.work);
    A22->setText(o.warranty);
    FECHAMENTO->setText(dateText(o.closingDate));
    TOTAL->setValue(o.total);
    VP->setValue(o.parts);
    VM->setValue(o.labour);
    A1->setText(dateText(o.entryDate));
    A2->setText(o.number);
    A3->setEditText(o.customer);
    A4->setText(o.phone);
    A5->setText(o.fax);
    A6->setText(o.contact);
    A7->setText(o.address);
    A8->setText(o.complement);
    A9->setText(o.district);
    A10->setText(o.city);
    A11->setEditText(o.state);
    A15->setEditText(o.attendant);
    A16->setEditText(o.callType);
    A17->setPlainText(o.notes);
    // The old lines go first, or those of the previous order would be mixed with the loaded ones
    // and saved with them.
    clearRows(Grid1);
    for (const SimpleOrderLine &line : o.lines) appendRow(Grid1, {line.equipment, line.serial, line.problem});
    // The last line becomes current; without lines the row is -1, which leaves no current cell.
    Grid1->setCurrentCell(Grid1->rowCount() - 1, 0);
}

// Gathers the opening and closing tabs into one order, whichever button asked for it. Number and
// customer come from A2 and A3, not from their copies on the closing tab. The position is left
// unset, because save() receives it from its caller.
SimpleOrder OSRESU::read() const
{
    SimpleOrder o;
    o.entryDate = Values::dateFromText(A1->text(), QStringLiteral("DATA ENTRADA")).toDate();
    o.number = A2->text();
    o.customer = A3->currentText();
    o.phone = A4->text();
    o.fax = A5->text();
    o.contact = A6->text();
    o.address = A7->text();
    o.complement = A8->text();
    o.district = A9->text();
    o.city = A10->text();
    o.state = A11->currentText();
    o.attendant = A15->currentText();
    o.callType = A16->currentText();
    o.notes = A17->toPlainText();
    o.work = A21->toPlainText();
    o.warranty = A22->text();
    o.closingDate = Values::dateFromText(FECHAMENTO->text(), QStringLiteral("DATA FECHAMENTO")).toDate();
    o.total = TOTAL->value();
    o.parts = VP->value();
    o.labour = VM->value();
    o.n1 = N1->text();
    o.n2 = N2->text();
    o.n3 = N3->text();
    o.n4 = N4->text();
    for (int row = 0; row < Grid1->rowCount(); ++row) {
        const QStringList cells = rowOf(Grid1, row);
        // value() gives an empty text for a missing cell, so a short row still makes a complete
        // line.
        o.lines.append({cells.value(0), cells.value(1), cells.value(2)});
    }
    return o;
}

bool OSRESU::canSave()
{
    // Without a line there is nothing to save, and nothing is said. A line is
    // enough: whether one of them is the current row does not matter.
    if (Grid1->rowCount() == 0) return false;
    if (A3->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Identifique a O.S. antes de gravar."));
        A3->setFocus();
        return false;
    }
    return true;
}

// Writes the form under the given position, with the cash credit if asked for. When reading or
// saving fails, it returns before changing the number box, so the user can correct the form and
// try again. After a success, m_owned holds the number returned, and a second save updates the
// same order.
void OSRESU::save(const QString &position, bool creditCash)
{
    SimpleOrder order;
    if (!attempt([&] {
            order = read();
            order.position = position;
            m_owned = SimpleOrders::save(Db::main(), order, m_owned, creditCash, A19->text());
        }))
        return;
    // Kept before the box is overwritten, so the two numbers can be compared: if 00013 was shown
    // and the order was saved as 00014, the user is told.
    const QString shown = A2->text();
    A2->setText(order.number);
    ProposedNumber::tellIfChanged(shown, order.number);
    Dialogs::show(QStringLiteral("Operação realizada"));
}

// Saves from the opening tab with the open position, whatever the closing tab shows, and without
// touching the cash.
void OSRESU::saveOpenClicked()
{
    if (!canSave()) return;
    save(SimpleOrders::OpenPosition, false);
}

// Saves from the closing tab with the position chosen there. The checks run before the cash
// question, so the user is not asked about crediting an order that cannot be saved yet.
void OSRESU::saveClosingClicked()
{
    if (!canSave()) return;
    if (A20->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite a nova posição da O.S. antes de gravar."));
        A20->setFocus();
        return;
    }
    // Asked before anything is written, so the order and its cash credit are one save.
    const bool credit = Dialogs::yes(QStringLiteral("Deseja creditar o caixa?"));
    save(A20->currentText(), credit);
}

// Empties both order tabs, sets the entry date to today and proposes a fresh number. The hidden
// shop heading is kept, since the next order needs it too, and the search tab is left alone.
void OSRESU::newClicked()
{
    for (QLineEdit *box : {A18, A19, A22, FECHAMENTO, A4, A5, A6, A7, A8, A9, A10, A13}) box->clear();
    A20->setCurrentIndex(-1);
    A20->setEditText(QString());
    A21->clear();
    for (MoneyEdit *box : {VP, VM, TOTAL}) box->setValue(Money());
    for (QComboBox *box : {A3, A11, A12, A14, A15, A16}) box->setEditText(QString());
    A17->clear();
    clearRows(Grid1);
    A1->setText(dateText(Clock::today()));
    attempt([&] { drawNumber(); });
    A3->setFocus();
}

// Removes the order whose number is in A2 after a confirmation. The form is cleared only when the
// removal succeeds, so a failure leaves the order on the screen.
void OSRESU::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    if (!attempt([&] { SimpleOrders::remove(Db::main(), A2->text()); })) return;
    newClicked();
}

// The report reads the stored rows of the number in A2, not the screen, so changes must be saved
// before they appear in print.
void OSRESU::printClicked(const QString &templateName)
{
    ReportRun(templateName)
        .fromTable(SimpleOrders::table)
        .where(QStringLiteral("A2"), ReportRun::Op::Equal, A2->text())
        .to(ReportDestination::Preview)
        .exec();
}

// Lists the orders of the period that pass the filter and adds up their values. Each accepted
// order goes into both the grid and m_listed, which must stay in step because the printed list is
// made from m_listed.
void OSRESU::search(int filter)
{
    clearRows(Grid2);
    m_listed.clear();
    Money total;
    // For All this picks the attendant's text, but it is never compared, because the test below
    // lets every order through.
    const QString wanted = filter == Customer ? B3->currentText()
                           : filter == Position ? B4->currentText()
                                                : Combo1->currentText();
    attempt([&] {
        // A date that cannot be read counts as today.
        const QDate from = dateOr(B1->text(), Clock::today());
        const QDate to = dateOr(B2->text(), Clock::today());
        for (const ListedSimpleOrder &o : SimpleOrders::inPeriod(Db::main(), from, to)) {
            // The filters compare exactly, capital and small letters distinct.
            const QString value = filter == Customer ? o.customer
                                  : filter == Position ? o.position
                                                       : o.attendant;
            // An empty filter box is compared too, so it finds only orders whose field is empty;
            // it does not mean all.
            if (filter != All && value != wanted) continue;
            appendRow(Grid2, {dateText(o.opened), dateText(o.closed), o.number, o.customer, o.total.format(), o.position,
                              o.attendant});
            m_listed.append(o);
            total += o.total;
        }
    });
    // The total covers just the rows listed, not the whole period, when a filter is in use.
    TT->setText(m_listed.isEmpty() ? QStringLiteral("0") : total.format());
}

// Prints the orders of the last search without running it again. They must be staged first,
// because the report takes its rows from the staging table.
void OSRESU::printListClicked()
{
    attempt([&] {
        SimpleOrders::stageList(Db::main(), m_listed, dateOr(B1->text(), Clock::today()), dateOr(B2->text(), Clock::today()));
        ReportRun(QStringLiteral("R23V")).fromStaging(QStringLiteral("rela14_rela14")).to(ReportDestination::Preview).exec();
    });
}
