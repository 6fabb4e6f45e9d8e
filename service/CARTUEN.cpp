/*
 * Takes in empty cartridges from a customer, as a purchase or a refill, and stores and prints the
 * intake. Added units go into Grid1 and m_lines side by side, with m_count and m_total kept in
 * step; saving takes a snapshot of them and hands it to Cartridges. The label NR ties the steps
 * together: it is empty until a save or a lookup gives a number, and a filled NR keeps the same
 * intake from being written twice. The print window keeps a pointer to the form and reads the
 * number and the coupon from it, so it has to run while the form is alive.
 */
#include "service/CARTUEN.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Screens.h"
#include "customers/CustomerRecord.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/PrintedLines.h"
#include "service/ServiceLists.h"
#include "service/ShopHeader.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Limits a single press of Command1, not the whole intake: two adds of 999 leave 1998 lines.
constexpr qulonglong MaxQuantity = 999;

// The pattern also accepts an empty box and any number of digits, so callers must handle both
// before they use the number. The box owns the validator, which is freed with it.
QLineEdit *digitsBox(QWidget *parent, const QString &name)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}
} // namespace

// Widgets and layout come first, then the signals, then the starting values. The database is read
// last, so the form is already complete and wired when the names, shop header and products are
// fetched.
CARTUEN::CARTUEN(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CARTUEN"));
    setWindowTitle(QStringLiteral("Cartucho -> Entrada de cartucho vazio"));
    C1 = comboBox(this, QStringLiteral("C1"));
    C2 = control<QLineEdit>(this, QStringLiteral("C2"));
    T8 = comboBox(this, QStringLiteral("T8"));
    auto *kind = new QGroupBox(QStringLiteral("Tipo"), this);
    // Both buttons have the group box as parent, so Qt lets just one be checked. The rest of the
    // form relies on this and asks Option1 alone: checked means purchase, unchecked means refill.
    Option1 = control<QRadioButton>(kind, QStringLiteral("Option1"), QStringLiteral("Compra"));
    Option2 = control<QRadioButton>(kind, QStringLiteral("Option2"), QStringLiteral("Recarga"));
    auto *kindRow = new QHBoxLayout(kind);
    kindRow->addWidget(Option1);
    kindRow->addWidget(Option2);
    C3 = comboBox(this, QStringLiteral("C3"));
    C4 = digitsBox(this, QStringLiteral("C4"));
    C4->setText(QStringLiteral("1"));
    C5 = moneyBox(this, QStringLiteral("C5"));
    C6 = control<QLineEdit>(this, QStringLiteral("C6"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< ADICIONA"));
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("CARTUCHO"), QStringLiteral("QUANT."), QStringLiteral("VL.UNIT."),
                  QStringLiteral("SUB.TOTAL"), QStringLiteral("IDENTIFICAÇÃO")},
                 {3500, 800, 1100, 1100, 1800});
    N = control<QLabel>(this, QStringLiteral("N"));
    T = control<QLabel>(this, QStringLiteral("T"));
    DD1 = comboBox(this, QStringLiteral("DD1"), {Cartridges::Cash, Cartridges::Bills});
    DD2 = dateBox(this, QStringLiteral("DD2"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"));
    PictureButtons::decorate(Command2, PictureButtons::Picture::Calendar, QStringLiteral("Calendário"));
    // Besides showing the number, this label is the mark of a stored intake: saveClicked writes
    // only while it is empty.
    NR = control<QLabel>(this, QStringLiteral("NR"));
    DATA = control<QLabel>(this, QStringLiteral("DATA"));
    Text1 = digitsBox(this, QStringLiteral("Text1"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("< Ver"));
    // The array holds the addresses of the four member pointers, so the loop can both create each
    // box and store it in its member. The boxes stay hidden and carry the shop header to read()
    // and coupon().
    QLineEdit **shop[] = {&P1, &P2, &P3, &P4};
    for (int i = 0; i < 4; ++i) {
        *shop[i] = control<QLineEdit>(this, QStringLiteral("P%1").arg(i + 1));
        (*shop[i])->hide();
    }
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command9 = control<QPushButton>(this, QStringLiteral("Command9"), QStringLiteral("Novo"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Impressão"));
    Command37 = control<QPushButton>(this, QStringLiteral("Command37"), QStringLiteral("Retaguarda"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("NOME DO CLIENTE (VENDEDOR)"), C1);
    form->addRow(QStringLiteral("TELEFONE:"), C2);
    form->addRow(QStringLiteral("ATENDIDO POR:"), T8);
    form->addRow(kind);
    form->addRow(QStringLiteral("CARTUCHOS ( GRUPO: REMANUFATURADOS)"), C3);
    form->addRow(QStringLiteral("QUANT."), C4);
    form->addRow(QStringLiteral("VALOR"), C5);
    form->addRow(QStringLiteral("NR.IDENTIFICAÇÃO:"), C6);
    form->addRow(QString(), Command1);
    auto *totals = new FormGrid;
    totals->addRow(QStringLiteral("TOTAIS"), N);
    totals->addRow(QString(), T);
    totals->addRow(QStringLiteral("LANÇAR PARA:"), DD1);
    auto *due = new QHBoxLayout;
    due->addWidget(DD2);
    due->addWidget(Command2);
    totals->addRow(QStringLiteral("VENCIMENTO:"), due);
    totals->addRow(QStringLiteral("Nº ENTRADA:"), NR);
    totals->addRow(QStringLiteral("DATA"), DATA);
    auto *find = new QGroupBox(QStringLiteral("Busca Entrada "), this);
    auto *findRow = new QHBoxLayout(find);
    findRow->addWidget(Text1);
    findRow->addWidget(Command4);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command9, Command8, Command37, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1, 1);
    layout->addWidget(new QLabel(QStringLiteral("PARA EXCLUIR DE UM DUPLO CLIQUE SOBRE O ITEM")));
    layout->addLayout(totals);
    layout->addWidget(find);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    // The first customer with exactly this name supplies the phone; without a match the phone
    // already typed is kept. The next handler does the same from phone to name.
    onLeave(C1, [this] {
        if (C1->currentText().isEmpty()) return;
        attempt([&] {
            if (auto c = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), C1->currentText()))
                C2->setText(c->value(QStringLiteral("A4")));
        });
    });
    onLeave(C2, [this] {
        if (C2->text().isEmpty()) return;
        attempt([&] {
            if (auto c = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A4"), C2->text()))
                C1->setEditText(c->name());
        });
    });
    // The price depends on the cartridge and on the kind checked at this moment, so the kind
    // should be chosen before C3 is left. When no price is found, C5 keeps its value.
    onLeave(C3, [this] {
        attempt([&] {
            if (auto value = Cartridges::price(Db::main(), C3->currentText(), Option1->isChecked()))
                C5->setValue(*value, Cartridges::Layout);
        });
    });
    // Each entry into the box starts again from one unit, so a quantity from before is not carried
    // along.
    onEnter(C4, [this] { C4->setText(QStringLiteral("1")); });
    onLeave(C5, [this] { zeroWhenEmpty(C5); });
    // Text that is not a date is erased, which leaves the box either empty or readable for read().
    onLeave(DD2, [this] {
        if (!dateOf(DD2->text())) DD2->clear();
    });
    connect(Command1, &QPushButton::clicked, this, &CARTUEN::addClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &CARTUEN::lineDoubleClicked);
    connect(Command2, &QPushButton::clicked, this, &CARTUEN::calendarClicked);
    connect(Command4, &QPushButton::clicked, this, &CARTUEN::viewClicked);
    connect(Command16, &QPushButton::clicked, this, &CARTUEN::saveClicked);
    connect(Command9, &QPushButton::clicked, this, &CARTUEN::limpa);
    connect(Command8, &QPushButton::clicked, this, &CARTUEN::printClicked);
    connect(Command37, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("cartu")); });
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    Option2->setChecked(true);
    DD1->setEditText(Cartridges::Cash);
    DATA->setText(dateText(Clock::today()));
    showTotals();
    C5->setValue(Money());
    TypeAhead::attach(C1, CustomerRecord::names());
    attempt([&] {
        Db &db = Db::main();
        refill(T8, ServiceLists::employeeNames(db));
        // Without a stored header the four hidden boxes stay empty, and the intake and coupon
        // carry empty header lines.
        const ShopHeader header = ShopHeader::read(db);
        if (header.exists()) {
            P1->setText(header.name);
            P2->setText(header.phoneLine);
            P3->setText(header.street);
            P4->setText(header.cityState);
        }
        refill(C3, Cartridges::cartridgeProducts(db, QStringLiteral("S2")));
    });
}

// F2 opens the calendar and F3 closes the form. F1 is swallowed here, while other keys keep the
// usual dialog handling, such as Escape.
void CARTUEN::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2) return calendarClicked();
    if (event->key() == Qt::Key_F3) return void(close());
    if (event->key() == Qt::Key_F1) return;
    QDialog::keyPressEvent(event);
}

// Checks the entry, works out the new total, and only then changes the grid, the lines and the
// counters, so a refused entry leaves the intake as it was.
void CARTUEN::addClicked()
{
    // An identification seen before only brings up a notice; the add goes on afterwards. The
    // result of the attempt is ignored too, so a failed lookup does not stop the add either.
    attempt([&] {
        if (auto customer = Cartridges::identificationUsedBy(Db::main(), C6->text()))
            Dialogs::show(QStringLiteral("Este número já teve uma entrada registrada de: ") + *customer);
    });
    if (C4->text().isEmpty()) C4->setText(QStringLiteral("1"));
    if (C1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite o nome do cliente."));
        C1->setFocus();
        return;
    }
    // Each unit becomes a line of its own: a quantity is kept to what one intake
    // can hold, so a slip of the keyboard cannot fill the grid for ever (the box
    // takes digits only; too many of them for a number are above the limit too).
    bool isNumber = false;
    const qulonglong quantity = C4->text().toULongLong(&isNumber);
    if (!isNumber || quantity > MaxQuantity) {
        Dialogs::show(QStringLiteral("A quantidade máxima por lançamento é 999."));
        C4->setFocus();
        return;
    }
    const Money typed = C5->value();
    const Money value = Cartridges::lineValue(typed);
    // The sum is built on a copy. When it passes the bound, the throw makes the attempt fail and
    // the method returns before any row, line or counter has changed.
    Money total = m_total;
    if (!attempt([&] {
            for (qulonglong i = 0; i < quantity; ++i) total = total.plusShown(typed, Cartridges::Layout);
            if (!total.withinBound()) throw MoneyOverflow();
        }))
        return;
    // Grid row and m_lines entry are appended together, so a row number is also the index into
    // m_lines. With 2 lines present and a quantity of 3, rows 2, 3 and 4 are added, each for one
    // unit with the same identification, and m_count becomes 5.
    for (qulonglong i = 0; i < quantity; ++i) {
        appendRow(Grid1, {C3->currentText(), QStringLiteral("01"), value.format(), value.format(), C6->text()});
        m_lines.append({C3->currentText(), value, C6->text()});
    }
    // The cast cannot lose anything, as the quantity was held to MaxQuantity above.
    m_count += int(quantity);
    m_total = total;
    showTotals();
    StripeGrid(Grid1);
    // Only the boxes of the line are reset; customer and attendant stay, ready for the next
    // cartridge of the same intake.
    C5->setValue(Money());
    C3->setEditText(QString());
    C4->setText(QStringLiteral("1"));
    C6->clear();
    C3->setFocus();
}

// Removes the same index from the grid and from m_lines, so the rows below move up in both. takeAt
// hands back the removed line, whose value is taken off the total. With 5 lines, removing row 2
// leaves 4, and old row 3 becomes row 2. Nothing is written to the database here.
void CARTUEN::lineDoubleClicked(int row)
{
    if (row < 0 || row >= m_lines.size()) return;
    Grid1->removeRow(row);
    m_total -= m_lines.takeAt(row).value;
    --m_count;
    showTotals();
}

// The labels are only a copy of m_count and m_total, so this must be called after each change to
// them.
void CARTUEN::showTotals()
{
    N->setText(QString::number(m_count));
    T->setText(m_total.format());
}

// Today is put in the box before the calendar opens and stays there when no date is chosen.
void CARTUEN::calendarClicked()
{
    QDate date = Clock::today();
    DD2->setText(dateText(date));
    if (Cale::GetDate(date, QStringLiteral("Calendário"), DD2)) {
        DD2->setText(dateText(date));
        DD2->setFocus();
    }
}

// Lines, count and total come from the members, not from the grid's text. A due date that is empty
// or unreadable becomes a null QDate.
Intake CARTUEN::read() const
{
    Intake intake;
    intake.customer = C1->currentText();
    intake.phone = C2->text();
    intake.attendant = T8->currentText();
    intake.purchase = Option1->isChecked();
    intake.target = DD1->currentText();
    intake.due = dateOf(DD2->text()).value_or(QDate());
    intake.count = m_count;
    intake.total = m_total;
    intake.p1 = P1->text();
    intake.p2 = P2->text();
    intake.p3 = P3->text();
    intake.p4 = P4->text();
    intake.lines = m_lines;
    return intake;
}

// Checks and defaults come first, then the cash question, then one save, and the print window
// last.
void CARTUEN::saveClicked()
{
    if (T8->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Preencha o campo atendido por."));
        T8->setFocus();
        return;
    }
    // An empty target falls back to cash, and bills without a valid due date fall due today. Both
    // must be settled before read() takes its snapshot.
    if (DD1->currentText().isEmpty()) DD1->setEditText(Cartridges::Cash);
    if (DD1->currentText() == Cartridges::Bills && !dateOf(DD2->text())) DD2->setText(dateText(Clock::today()));
    // A number means the intake is already stored, whether just saved or loaded by viewClicked, so
    // nothing is written or printed from here.
    if (!NR->text().isEmpty()) return;
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Adicione ao menos um cartucho antes de gravar."));
        C3->setFocus();
        return;
    }
    // The cash question comes before anything is written: the rows and the posting are one save.
    bool cashAgreed = false;
    // A purchase asks about taking the value out of the cash, a refill about putting it in.
    // Answering no does not cancel the save; the answer only goes into the choice of posting. For
    // other targets it stays false.
    if (DD1->currentText() == Cartridges::Cash)
        cashAgreed = Dialogs::yes(Option1->isChecked() ? QStringLiteral("Deseja debitar este valor do caixa?")
                                                       : QStringLiteral("Deseja creditar este valor do caixa?"));
    const Intake intake = read();
    QString number;
    if (!attempt([&] {
            number = Cartridges::save(Db::main(), intake, Cartridges::postingFor(intake.target, cashAgreed));
        }))
        return;
    // Set only after the save succeeded, so a failed one leaves NR empty and can be tried again.
    // It must also precede the print window, which reads the number from here.
    NR->setText(number);
    printClicked();
}

// After a confirmation, clears lines, count, total and number together; the empty NR is what lets
// the next intake be saved. Boxes not named here, such as attendant and kind, keep their contents.
void CARTUEN::limpa()
{
    if (!Dialogs::yes(QStringLiteral("Limpar a tela?"))) return;
    C1->setEditText(QString());
    C2->clear();
    C3->setEditText(QString());
    C4->clear();
    DATA->setText(dateText(Clock::today()));
    clearRows(Grid1);
    m_lines.clear();
    m_count = 0;
    m_total = Money();
    showTotals();
    C5->setValue(Money());
    NR->clear();
    C1->setFocus();
}

void CARTUEN::viewClicked()
{
    // The number is padded to six places and written back, so the lookup uses the same text the
    // user sees. An empty box stays empty instead of turning into a padded zero.
    Text1->setText(Text1->text().isEmpty() ? QString() : Keys::pad(Text1->text().toULongLong(), 6));
    // The intake shown before goes whole: an unknown number leaves no number or
    // total of it beside the empty grid, so nothing of it prints as this one.
    clearRows(Grid1);
    m_lines.clear();
    m_count = 0;
    m_total = Money();
    NR->clear();
    showTotals();
    attempt([&] {
        const std::optional<StoredIntake> intake = Cartridges::loadIntake(Db::main(), Text1->text());
        if (!intake) return;
        // The intake is shown as saved, its number included: "Grava" then leaves it
        // alone and "Impressão" prints it again.
        NR->setText(intake->number);
        C1->setEditText(intake->customer);
        C2->setText(intake->phone);
        DATA->setText(dateText(intake->date));
        T8->setEditText(intake->attendant);
        (intake->purchase ? Option1 : Option2)->setChecked(true);
        DD1->setEditText(intake->target);
        DD2->setText(dateText(intake->due));
        // Refills grid and m_lines in the same order, as addClicked does, so that row numbers keep
        // matching list indexes.
        for (const CartridgeRow &r : intake->rows) {
            appendRow(Grid1, {r.cartridge, QStringLiteral("01"), r.value.format(), r.value.format(), r.identification});
            m_lines.append({r.cartridge, r.value, r.identification});
        }
        m_count = int(intake->rows.size());
        m_total = intake->total();
        showTotals();
    });
}

// Runs after a save and from Command8. The form is passed twice: as the source of the data and as
// the window's parent.
void CARTUEN::printClicked()
{
    cartuimpe window(this, this);
    Modal::exec(window);
}

// Built from what is on screen, without reading the database. Each line counts as quantity 1, so
// three equal units give three items, and the identification is left out.
Cartridges::Coupon CARTUEN::coupon() const
{
    Cartridges::Coupon c;
    c.number = NR->text();
    c.p1 = P1->text();
    c.p2 = P2->text();
    c.p3 = P3->text();
    c.p4 = P4->text();
    c.customer = C1->currentText();
    c.phone = C2->text();
    c.attendant = T8->currentText();
    c.count = m_count;
    c.total = m_total;
    for (const IntakeLine &line : m_lines) c.items.append({line.cartridge, 1, line.value});
    return c;
}

// m_intake is borrowed, not owned. No option is checked at the start, so the user has to pick one
// before printing does anything.
cartuimpe::cartuimpe(CARTUEN *intake, QWidget *parent) : QDialog(parent), m_intake(intake)
{
    setObjectName(QStringLiteral("cartuimpe"));
    setWindowTitle(QStringLiteral("Cartuchos -  Impressão"));
    Option1 = control<QRadioButton>(this, QStringLiteral("Option1"), QStringLiteral("> IMPRESSÃO FORMATO A4 - PRIMEIRA VIA"));
    Option3 = control<QRadioButton>(this, QStringLiteral("Option3"), QStringLiteral("> IMPRESSÃO FORMATO A4 - SEGUNDA VIA"));
    Option2 = control<QRadioButton>(this, QStringLiteral("Option2"), QStringLiteral("> IMPRESSÃO FORMATO CUPOM"));
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Marque a opção desejada e clique em imprimir:")));
    for (QWidget *w : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option3), static_cast<QWidget *>(Option2)})
        layout->addWidget(w);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SSCommand7);
    buttons->addWidget(SSCommand5);
    layout->addLayout(buttons);
    connect(SSCommand7, &QPushButton::clicked, this, &cartuimpe::printClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
}

// The two A4 forms preview a report on the stored rows with this number, while the coupon is built
// from the form's current contents.
void cartuimpe::printClicked()
{
    const QString number = m_intake->NR->text();
    if (Option1->isChecked() || Option3->isChecked()) {
        ReportRun(Option1->isChecked() ? QStringLiteral("cartu1") : QStringLiteral("cartu2"))
            .fromTable(Cartridges::table)
            .where(QStringLiteral("Codigo"), ReportRun::Op::Equal, number)
            .to(ReportDestination::Preview)
            .exec();
        return;
    }
    if (!Option2->isChecked()) return;
    // The coupon comes from the screen, so this check is what keeps an intake without a number
    // from being printed that way.
    if (number.isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro grave a entrada."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma impressão ?"))) return;
    PrintedLines out;
    // The coupon is given today's date, not the one shown in DATA.
    Cartridges::printCoupon(out, m_intake->coupon(), Clock::today());
    out.print(QStringLiteral("Cartuchos"));
}
