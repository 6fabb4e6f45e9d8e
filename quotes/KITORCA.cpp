/*
 * Holds a computer quote while it is put together, priced, stored and sold. m_lines is the quote's
 * list of lines and Grid1 mirrors it row by row, so the two must be changed together. Lines come
 * from the picker through appendLine(), Soma() works out the cash total from them, and
 * choosePlan() derives the instalments from that total. The amounts are kept as Money beside the
 * labels that show them, and onScreen() gathers everything for saving and selling. m_heldNumber
 * tells save() which stored quote the screen stands for and is empty for a new one.
 */
#include "quotes/KITORCA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "counter/CounterParts.h"
#include "counter/CounterSale.h"
#include "customers/CustomerRecord.h"
#include "data/Keys.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "ledgers/FINA.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintButtons.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/FormHooks.h"
#include "quotes/KITCOMPO.h"
#include "quotes/KITITEM.h"
#include "core/ProposedNumber.h"
#include "quotes/emailcpu.h"
#include "quotes/kitbubu.h"
#include "quotes/kitobe.h"
#include "quotes/kitpar.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString MessageSaved = QStringLiteral("Orçamento gravado.");
const QString NotFound = QStringLiteral("Orçamento não localizado.");

// The totals show "###,###.00"; zero shows "0,00".
QString totalOrZero(Money value)
{
    return value.isZero() ? Money().format() : FormatGridMoney(value.toText());
}

void setRow(QTableWidget *grid, int row, const QStringList &cells)
{
    // The row must already exist, since the grid takes no item outside its rows. The grid owns the
    // items from here on and deletes the ones they replace.
    for (int c = 0; c < cells.size(); ++c) grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}
} // namespace

KITORCA::KITORCA(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orçamentos - Computador"));
    auto *layout = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu *prints = menu->addMenu(QStringLiteral("Impressões"));
    prints->addAction(QStringLiteral("Como orçamento"), this, [this] { print(false); });
    prints->addAction(QStringLiteral("Como venda"), this, [this] { print(true); });
    prints->addAction(QStringLiteral("Enviar por e-mail"), this, [this] {
        emailcpu email(this);
        // The draft starts with the address in the quote's e-mail box, which may differ from the
        // one in the customer's record.
        email.A2->setText(A11->text());
        Modal::exec(email);
    });
    QMenu *settings = menu->addMenu(QStringLiteral("Configurações"));
    // The slot editor and the default observations change this screen at once.
    settings->addAction(QStringLiteral(">&Composição"), this, [this] {
        KITCOMPO editor;
        Modal::exec(editor);
        // The slots are read again however the editor was closed, because it writes each change at
        // once. The new cells also lose the colour of visited slots.
        reloadSlots();
        StripeGrid(Grid2);
    });
    settings->addAction(QStringLiteral(">&Observações"), this, [this] {
        kitobe editor;
        // Only an accepted editor changes the observations; closing it otherwise leaves the boxes
        // as they are.
        if (Modal::exec(editor) == QDialog::Accepted) setObservations(editor.lines());
    });
    settings->addAction(QStringLiteral(">&Parcelamento"), this, [] {
        kitpar editor;
        Modal::exec(editor);
    });

    auto *top = new QGridLayout;
    layout->addLayout(top);
    NP = control<QLineEdit>(this, "NP");
    // Only digits can be typed, and an empty box is allowed. The number is read with toULongLong()
    // later, which gives 0 for text that is no number.
    NP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), NP));
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("< Busca"));
    A10 = control<QComboBox>(this, "A10");
    A10->setEditable(true);
    A10->addItems({QStringLiteral("ABERTO"), QStringLiteral("FECHADO")});
    A46 = control<MoneyEdit>(this, "A46");
    XX = control<MoneyEdit>(this, "XX");
    XX->keepDecimals();  // a percentage
    A18 = control<QComboBox>(this, "A18");
    A18->setEditable(true);
    DR = control<QLabel>(this, "DR");
    A3 = control<QLineEdit>(this, "A3");
    A1 = control<QComboBox>(this, "A1");
    A1->setEditable(true);
    A4 = control<QLineEdit>(this, "A4");
    A6 = control<QLineEdit>(this, "A6");
    A11 = control<QLineEdit>(this, "A11");
    A12 = control<QLineEdit>(this, "A12");
    int row = 0;
    // Places a caption and its field side by side in the current row, which it takes by reference,
    // so the ++row between the calls moves the later ones down. With column 3 the field lands in
    // column 4; column 2 stays free for the search button.
    auto labelled = [&](const QString &caption, QWidget *field, int column) {
        top->addWidget(new QLabel(caption, this), row, column);
        top->addWidget(field, row, column + 1);
    };
    labelled(QStringLiteral("NÚMERO"), NP, 0);
    top->addWidget(Command1, row, 2);
    labelled(QStringLiteral("POSIÇÃO:"), A10, 3);
    ++row;
    labelled(QStringLiteral("CÓD.VENDA:"), A46, 0);
    labelled(QStringLiteral("( R / P )"), XX, 3);
    ++row;
    labelled(QStringLiteral("ATENDIDO POR:"), A18, 0);
    labelled(QStringLiteral("DÓLAR"), DR, 3);
    ++row;
    labelled(QStringLiteral("DATA:"), A3, 0);
    labelled(QStringLiteral("CLIENTE:"), A1, 3);
    ++row;
    labelled(QStringLiteral("TELEFONE:"), A4, 0);
    labelled(QStringLiteral("FAX:"), A6, 3);
    ++row;
    labelled(QStringLiteral("E-MAIL:"), A11, 0);
    labelled(QStringLiteral("EQUIPAMENTO:"), A12, 3);

    auto *grids = new QHBoxLayout;
    layout->addLayout(grids);
    Grid2 = control<QTableWidget>(this, "Grid2", 0, 1);
    Grid2->horizontalHeader()->hide();
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 5);
    Grid1->setToolTip(QStringLiteral("Para eliminar um item, de um duplo clique sobre o mesmo."));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids->addWidget(Grid2, 1);
    grids->addWidget(Grid1, 3);

    auto *lower = new QGridLayout;
    layout->addLayout(lower);
    lower->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES:"), this), 0, 0);
    // The boxes are named from 1 and indexed from 0: O[0] is "O1" and O[5] is "O6".
    for (int i = 0; i < 6; ++i) {
        O[i] = control<QLineEdit>(this, QStringLiteral("O%1").arg(i + 1));
        lower->addWidget(O[i], i + 1, 0);
    }
    A39 = control<QLabel>(this, "A39");
    cu = control<QLabel>(this, "cu");
    P1 = control<QLabel>(this, "P1");
    P2 = control<MoneyEdit>(this, "P2");
    P3 = control<QComboBox>(this, "P3");
    P3->setEditable(true);
    P3->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), P3));
    P4 = control<QLineEdit>(this, "P4");
    P5 = control<QLabel>(this, "P5");
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("X"));
    auto *plan = new FormGrid;
    plan->addRow(QStringLiteral("Á VISTA R$"), A39);
    plan->addRow(QString(), cu);
    plan->addRow(QStringLiteral("Á PRAZO R$"), P1);
    plan->addRow(QStringLiteral("ENTRADA R$"), P2);
    plan->addRow(QStringLiteral("PARCELAMENTO"), P3);
    plan->addRow(QStringLiteral("JUROS %"), P4);
    plan->addRow(QStringLiteral("VL.PARC. R$"), P5);
    plan->addRow(QString(), Command2);
    // The plan spans eight rows, beside the caption, the six observation boxes and the row below
    // them.
    lower->addLayout(plan, 0, 1, 8, 1);
    E1 = control<QLineEdit>(this, "E1");
    E2 = control<QLineEdit>(this, "E2");
    E3 = control<QLineEdit>(this, "E3");
    for (QLineEdit *shop : {E1, E2, E3}) {
        shop->setReadOnly(true);
        lower->addWidget(shop, 7, 0);
    }
    // Off-screen boxes: the focus target that recomputes the totals and the price mode.
    Text1 = control<QLineEdit>(this, "Text1");
    Text2 = control<QLineEdit>(this, "Text2");
    Text1->setGeometry(-100, -100, 10, 10);
    Text2->setGeometry(-100, -100, 10, 10);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    Command16 = control<QPushButton>(this, "Command16", QStringLiteral("Grava"));
    Command5 = control<QPushButton>(this, "Command5", QStringLiteral("Novo"));
    Command23 = control<QPushButton>(this, "Command23", QStringLiteral("Pesquisa"));
    Command3 = control<QPushButton>(this, "Command3", QStringLiteral("Apaga"));
    Command37 = control<QPushButton>(this, "Command37", QStringLiteral("Outros"));
    Command7 = control<QPushButton>(this, "Command7", QStringLiteral("Volta"));
    Command4 = control<QPushButton>(this, "Command4", QStringLiteral("Ver Tabela"));
    for (QPushButton *b : {Command16, Command5, Command23, Command3, Command37, Command7, Command4}) buttons->addWidget(b);

    EntryBehaviour::apply(this);
    WideForNames(A1);

    connect(Command16, &QPushButton::clicked, this, &KITORCA::save);
    connect(Command5, &QPushButton::clicked, this, &KITORCA::limpa);
    connect(Command1, &QPushButton::clicked, this, &KITORCA::load);
    connect(Command3, &QPushButton::clicked, this, &KITORCA::remove);
    connect(Command37, &QPushButton::clicked, this, &KITORCA::sell);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &KITORCA::clearPlan);
    connect(Command23, &QPushButton::clicked, this, [this] {
        kitbubu search(this);
        Modal::exec(search);
    });
    // -1 stands for "no slot": openSlot() then leaves the picker without a category.
    connect(Command4, &QPushButton::clicked, this, [this] { openSlot(-1); });
    FormHooks::onDoubleClick(Grid2, [this](int r) { openSlot(r); });
    FormHooks::onDoubleClick(Grid1, [this](int r) { removeLine(r); });
    FormHooks::onEnter(Text1, [this] { Soma(); });
    FormHooks::onLeave(P3, [this] { choosePlan(); });
    FormHooks::onLeave(A1, [this] { fillCustomer(); });
    // A typed number gets the same five-digit padding that load() applies, while an empty box
    // stays empty instead of turning into zero.
    FormHooks::onLeave(NP, [this] {
        if (!NP->text().isEmpty()) NP->setText(Keys::pad(NP->text().toULongLong(), 5));
    });
    // A date that cannot be read is replaced by today's, so a typing mistake does not stay in the
    // box.
    FormHooks::onLeave(A3, [this] {
        if (!Values::parseDate(A3->text())) A3->setText(Values::dateText(Clock::today()));
    });
    // A blank down payment becomes zero, so the box shows the amount that counts.
    FormHooks::onLeave(P2, [this] {
        if (P2->isBlank()) P2->setValue(Money());
    });
    FormHooks::onLeave(P4, [this] {
        if (P4->text().trimmed().isEmpty()) P4->setText(Money().format());
    });

    // Loading.
    Db &db = Db::main();
    XX->setValue(Money());
    cu->setText(Money().format());
    const Session &session = Session::current();
    // Only the address comes from this row, the first by name; the name and phone are the
    // session's. Without a company row all three boxes stay empty, and the quote is stored with no
    // shop details.
    const RecordSet company = db.query(QStringLiteral("SELECT \"END\", CIDADE, UF FROM c15_C15 ORDER BY nome LIMIT 1"));
    if (!company.isEmpty()) {
        E1->setText(session.companyName);
        E2->setText(QStringLiteral("Tel: ") + session.companyPhone);
        E3->setText(company.text(0) + QStringLiteral("  ") + company.text(1) + QStringLiteral("  ") + company.text(2));
    }
    for (const auto &p : InstalmentPlans::all(db)) P3->addItem(p.name);
    // This has to follow the filling of P3, because adding the first plan also selects it.
    // clearPlan() empties the text again, so the quote starts without a plan.
    clearPlan();
    reloadSlots();
    StripeGrid(Grid2);
    m_rate = ComputerQuotes::shownRate(db);
    // Without a rate the label stays empty, and rate() returns the same empty value to its
    // callers.
    if (m_rate) DR->setText(m_rate->format());
    A18->addItems(QuoteLists::employees(db));
    A18->setEditText(session.user);
    TypeAhead::attach(A1, CustomerRecord::names());
    A1->setEditText(QString());
    // The number is only a proposal: nothing is stored yet, and save() may come back with another
    // one.
    NP->setText(ComputerQuotes::nextNumber(db));
    A3->setText(Values::dateText(Clock::today()));
    A10->setEditText(QStringLiteral("ABERTO"));
    A46->setValue(Money());
    // Goes through showCash() so that m_cash and the label start from the same zero.
    showCash(Money(), Money().format());
    setObservations(DefaultObservations::read(db));
}

void KITORCA::keyPressEvent(QKeyEvent *event)
{
    // F1 and F12 end here; other keys go to the base class, which lets them pass on to the parent
    // widget.
    if (event->key() == Qt::Key_F1) Soma();
    else if (event->key() == Qt::Key_F12) Screens::open(QStringLiteral("TABELADEPRECO"));
    else QWidget::keyPressEvent(event);
}

std::optional<Money> KITORCA::rate() const
{
    return m_rate;
}

double KITORCA::percent() const
{
    return XX->number();
}

Money KITORCA::fixedAmount() const
{
    return A46->value();
}

// Sets the amount and its label in one step, so that they cannot drift apart. The text comes from
// the caller because the layouts differ: Soma() uses the grid layout, load() the plain format.
void KITORCA::showCash(Money cash, const QString &shown)
{
    m_cash = cash;
    A39->setText(shown);
}

// Does the same for the credit total and the instalment, which onScreen() reads from the members
// and not from the labels.
void KITORCA::showPlan(Money credit, Money instalment)
{
    m_credit = credit;
    m_instalment = instalment;
    P1->setText(credit.format());
    P5->setText(instalment.format());
}

// Works the totals out anew from the product codes; the prices shown in the grid take no part. The
// plan figures are not touched here, since choosePlan() sets them when the focus leaves P3.
void KITORCA::Soma()
{
    QStringList codes;
    // A product taken twice appears twice in the list, once for each of its lines.
    for (const ComputerQuoteLine &line : m_lines) codes << line.code;
    attempt([&] {
        // One price mode holds for the whole quote: the mark in Text2 applies to all the codes
        // together. If the sum fails, the earlier totals stay on the screen.
        const auto totals =
            ComputerQuotes::sum(Db::main(), codes, Text2->text() == QLatin1String("v"), fixedAmount(), percent());
        cu->setText(totalOrZero(totals.before));
        showCash(totals.cash, totalOrZero(totals.cash));
    });
}

void KITORCA::choosePlan()
{
    attempt([this] {
        // The plan is worked from m_cash, the last total shown, less or more as the down payment
        // in P2 and the plan's own terms decide.
        const auto figures = ComputerQuotes::plan(Db::main(), P3->currentText(), m_cash, P2->value());
        // An unknown or empty plan name changes nothing, so a coefficient typed by hand in P4
        // survives.
        if (!figures) return;
        P4->setText(Values::numberText(figures->coefficient));
        showPlan(figures->credit, figures->instalment);
    });
}

void KITORCA::clearPlan()
{
    // Resets the kept amounts along with the labels; otherwise the next save would still store the
    // old credit and instalment.
    showPlan(Money(), Money());
    P2->setValue(Money());
    P3->setEditText(QString());
    P4->setText(QStringLiteral("0"));
}

void KITORCA::limpa()
{
    // Dropping the held number makes the next save a new quote instead of a change to the one
    // shown before.
    m_heldNumber.clear();
    XX->setValue(Money());
    cu->setText(Money().format());
    // Takes back the sale-price mark, so the next quote is not summed at sale prices from the
    // start.
    Text2->clear();
    showCash(Money(), Money().format());
    clearPlan();
    for (QLineEdit *box : {A4, A6, A11, A12}) box->clear();
    A1->setEditText(QString());
    A18->setEditText(Session::current().user);
    reloadSlots();
    NP->setText(ComputerQuotes::nextNumber(Db::main()));
    A3->setText(Values::dateText(Clock::today()));
    A10->setEditText(QStringLiteral("ABERTO"));
    // Grid and list are emptied together, as a row number must mean the same line in both.
    Grid1->setRowCount(0);
    m_lines.clear();
    A46->setValue(Money());
    A10->setFocus();
}

void KITORCA::appendLine(const ComputerQuoteLine &line)
{
    // Only newly picked lines come this way. load() calls showLine() directly, so a stored quote
    // keeps its stored total.
    showLine(line);
    Soma();
}

void KITORCA::showLine(const ComputerQuoteLine &line)
{
    // The new row number equals the line's index in m_lines because both grow at the end.
    // removeLine() relies on this.
    const int r = Grid1->rowCount();
    Grid1->insertRow(r);
    setRow(Grid1, r, {line.description, line.code, line.price.format(), line.base.format(), line.difference.format()});
    m_lines.append(line);
}

void KITORCA::useSalePrices()
{
    // Soma() and pick() look for exactly this text. The mark stays until limpa() clears it.
    Text2->setText(QStringLiteral("v"));
}

void KITORCA::reloadSlots()
{
    Grid2->setRowCount(0);
    for (const auto &slot : ComponentSlots::all(Db::main())) {
        const int r = Grid2->rowCount();
        Grid2->insertRow(r);
        // Only the description is shown; openSlot() looks the category up by it when the slot is
        // opened.
        Grid2->setItem(r, 0, new QTableWidgetItem(slot.description));
    }
}

void KITORCA::setObservations(const QStringList &lines)
{
    // value() gives an empty text past the end, so a list of two lines clears the last four boxes.
    // Lines after the sixth are not shown.
    for (int i = 0; i < 6; ++i) O[i]->setText(lines.value(i));
}

void KITORCA::setNumber(const QString &number)
{
    // Only puts the number in place. The quote itself is fetched when the user presses the search
    // button, and leaving the box pads the number.
    NP->setText(number);
    NP->setFocus();
}

void KITORCA::removeLine(int row)
{
    // Both sizes are checked, since the same row is taken out of the grid and of the list.
    if (row < 0 || row >= Grid1->rowCount() || row >= m_lines.size()) return;
    Grid1->removeRow(row);
    m_lines.removeAt(row);
    Soma();
}

void KITORCA::openSlot(int row)
{
    KITITEM picker(this);
    if (row >= 0 && row < Grid2->rowCount()) {
        QTableWidgetItem *cell = Grid2->item(row, 0);
        cell->setBackground(Entry::focusColour());  // visited slots stay marked
        // The category is read from the database at this moment, under the description shown in
        // the cell.
        picker.showSlot(cell->text(), ComponentSlots::categoryOf(Db::main(), cell->text()));
    }
    Modal::exec(picker);
}

void KITORCA::fillCustomer()
{
    // Runs when the user leaves the customer box. An empty or unknown name leaves the phone, fax
    // and e-mail alone, so a quote can be made for someone who is not registered.
    const QString name = A1->currentText();
    if (name.isEmpty()) return;
    const auto customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), name);
    if (!customer) return;
    // The refusal comes before anything is copied, so a blocked customer's contact data does not
    // reach the form.
    if (CounterParts::refuseBlockedCustomer(A1, CounterSales::blocked(*customer))) return;
    A4->setText(customer->value(QStringLiteral("A4")));
    A6->setText(customer->value(QStringLiteral("A6")));
    A11->setText(customer->value(QStringLiteral("A15")));
}

// Takes a snapshot of the form and changes nothing. The cash, credit and instalment come from the
// kept Money values, so no amount is read back from a label's text.
ComputerQuote KITORCA::onScreen() const
{
    ComputerQuote quote;
    ComputerQuoteHeader &h = quote.header;
    h.number = NP->text();
    h.percent = XX->number();
    h.position = A10->currentText();
    h.fixed = A46->value();
    h.attendant = A18->currentText();
    // A date that cannot be read becomes a null QDate instead of stopping the snapshot.
    h.date = Values::parseDate(NormalizeDateText(A3->text())).value_or(QDate());
    h.customer = A1->currentText();
    h.phone = A4->text();
    h.fax = A6->text();
    h.email = A11->text();
    h.equipment = A12->text();
    for (QLineEdit *line : O) h.observations << line->text();
    h.credit = m_credit;
    h.down = P2->value();
    h.plan = P3->currentText();
    // Text that is no number counts as 0 here, which is why save() tests P4 itself before it
    // stores anything.
    h.coefficient = Values::parseNumber(P4->text()).value_or(0);
    h.instalment = m_instalment;
    h.shopName = E1->text();
    h.shopPhone = E2->text();
    h.shopAddress = E3->text();
    h.cash = m_cash;
    quote.lines = m_lines;
    return quote;
}

void KITORCA::save()
{
    // The checks run in this order and the first one that fails ends the save, with its message
    // and the cursor in a box.
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Realize o lançamento do kit antes de gravar."));
        A1->setFocus();
        return;
    }
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Cliente], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    if (A12->text().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Equipamento], não pode ficar em branco."));
        A12->setFocus();
        return;
    }
    // Kept for the comparison below, because NP is overwritten with the stored number first.
    const QString shown = NP->text();
    QString stored;
    // When storing fails, the form stays as it is, with its number and held number, so the user
    // can correct it and save again.
    if (!attempt([&] {
            // A coefficient typed that is no number is told, as the database would.
            if (!P4->text().trimmed().isEmpty()) Values::numberFromText(P4->text(), QStringLiteral("P4"));
            stored = ComputerQuotes::save(Db::main(), onScreen(), m_heldNumber);
        }))
        return;
    // From now on the screen stands for this stored quote, and a second press of the button passes
    // its number along.
    m_heldNumber = stored;
    NP->setText(stored);
    // If the form proposed 00012 but the quote was stored as 00013, the two texts differ and the
    // user hears of the change.
    ProposedNumber::tellIfChanged(shown, stored);
    Dialogs::show(MessageSaved);
}

void KITORCA::load()
{
    // An empty box reads as 0 here and is padded like any other number before the search.
    NP->setText(Keys::pad(NP->text().toULongLong(), 5));
    const auto quote = ComputerQuotes::load(Db::main(), NP->text());
    // Without a match the rest of the form keeps its content; only the number has been rewritten.
    if (!quote) return;
    // Set only after the quote was found, so a failed search does not tie the form to a number
    // that is not stored.
    m_heldNumber = NP->text();
    const ComputerQuoteHeader &h = quote->header;
    XX->setNumber(h.percent);
    A10->setEditText(h.position);
    A46->setValue(h.fixed);
    A3->setText(Values::dateText(h.date));
    A1->setEditText(h.customer);
    A4->setText(h.phone);
    A6->setText(h.fax);
    A18->setEditText(h.attendant);
    A11->setText(h.email);
    A12->setText(h.equipment);
    setObservations(h.observations);
    // The stored total is shown as it was saved, without a call to Soma(), so later price changes
    // do not alter the loaded quote until a line changes or the user asks for the sum.
    showCash(h.cash, h.cash.format());
    showPlan(h.credit, h.instalment);
    P2->setValue(h.down);
    P3->setEditText(h.plan);
    P4->setText(Values::numberText(h.coefficient));
    // The old lines go first, because showLine() adds to the end of both grid and list.
    Grid1->setRowCount(0);
    m_lines.clear();
    for (const ComputerQuoteLine &line : quote->lines) showLine(line);
}

void KITORCA::remove()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este Orçamento?"))) return;
    // The count leaves the lambda through this variable and tells two outcomes apart: attempt()
    // reports a failed deletion, while 0 means that no quote had this number.
    int deleted = 0;
    if (!attempt([&] { deleted = ComputerQuotes::remove(Db::main(), NP->text()); })) return;
    if (deleted == 0) {
        Dialogs::show(NotFound);
        return;
    }
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    // Besides clearing the boxes, this drops the held number, so a later save does not refer to
    // the deleted quote.
    limpa();
}

void KITORCA::print(bool asSale)
{
    // The report reads the stored table, so the quote must be saved first, and changes made since
    // the last save do not appear on paper.
    if (!ComputerQuotes::stored(Db::main(), NP->text())) {
        Dialogs::show(NotFound);
        return;
    }
    if (!PrintButtons::choosePrinter()) return;
    // Both reports read the same rows of this quote; only the report name differs between quote
    // and sale.
    ReportRun(asSale ? QStringLiteral("kitx") : QStringLiteral("kit"))
        .fromTable(ComputerQuotes::table)
        .where(QStringLiteral("CODIGO"), ReportRun::Op::Equal, NP->text())
        .to(ReportDestination::Printer)
        .exec();
}

void KITORCA::sell()
{
    if (!Dialogs::yes(QStringLiteral("A operação baixa o estoque e lança no financeiro - confirma?"))) return;
    // The lines come from the form, so the quote need not be saved to be sold. This step is done
    // before the finance screen opens.
    ComputerQuotes::sell(Db::main(), onScreen().lines);
    auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
    // If the screen under this name is missing or of another type, the cast gives null and the
    // operation ends here.
    if (!fina) return;
    // The customer's name is handed over before the screen opens, so the user finds it already
    // filled in.
    fina->fill(A1->currentText());
    Modal::exec(*fina);
}
