/*
 * Runs a bill entry window: fields are filled by hand, by a lookup on leaving a box, or from a
 * stored bill, then gathered into one BillEntryInput and handed to BillEntry::save. Leaving the
 * cost centre, counterpart or account box fills a dependent box, so part of what is saved comes
 * from those handlers. The handlers reach the database through attempt and stop when it fails.
 * Grid1 lists bills due today, and limpa brings the entry fields back to a fresh state after a
 * save.
 */
#include "ledgers/Contas.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/ListEditor.h"
#include "core/Screens.h"
#include "data/Keys.h"
#include "ledgers/BUSCON.h"
#include "ledgers/BillEntry.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Puts a field and its small button on one form row. The field takes the spare width, and the zero
// margins keep its edge in line with rows that hold a bare field.
QWidget *withButton(QWidget *parent, QWidget *field, QPushButton *button)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}
} // namespace

Contas::Contas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Contas"));
    setWindowTitle(QStringLiteral("Contas"));

    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command37 = control<QPushButton>(this, QStringLiteral("Command37"), QStringLiteral("Relança"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Impressão"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));

    D1 = comboBox(this, QStringLiteral("D1"), {BillKind::Payable, BillKind::Receivable});
    D2 = dateBox(this, QStringLiteral("D2"));
    D3 = dateBox(this, QStringLiteral("D3"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("..."));
    D4 = control<QLineEdit>(this, QStringLiteral("D4"));
    D5 = moneyBox(this, QStringLiteral("D5"));
    D6 = comboBox(this, QStringLiteral("D6"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("..."));
    D7 = comboBox(this, QStringLiteral("D7"));
    Command10 = control<QPushButton>(this, QStringLiteral("Command10"), QStringLiteral("..."));
    D8 = comboBox(this, QStringLiteral("D8"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("..."));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    D9 = comboBox(this, QStringLiteral("D9"));
    D10 = control<QLineEdit>(this, QStringLiteral("D10"));
    OB = control<QLineEdit>(this, QStringLiteral("OB"));
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    CN = control<QCheckBox>(this, QStringLiteral("CN"), QStringLiteral("INCLUIR A CONTA COMO PAGA OU RECEBIDA"));
    Combo1 = comboBox(this, QStringLiteral("Combo1"));
    SENHA = control<QLineEdit>(this, QStringLiteral("SENHA"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral(">Mostrar contas com vencimento hoje"));
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Venc."), QStringLiteral("NºDoc."), QStringLiteral("Valor"), QStringLiteral("Tipo"),
                  QStringLiteral("Histórico"), QStringLiteral("Cliente"), QStringLiteral("Plano"), QStringLiteral("Controle")},
                 {1000, 1000, 1000, 1800, 2300, 2800, 2000, 1000});
    d11 = control<QLabel>(this, QStringLiteral("d11"));
    // These three stay out of sight but still work as state: Text1 holds the group of the chosen
    // cost centre, nn the bill code and SENHA the result of the account lookup. typed reads Text1
    // and nn when saving.
    for (QWidget *hidden : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(nn), static_cast<QWidget *>(SENHA)})
        hidden->hide();

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("OPERAÇÃO:"), D1);
    form->addRow(QStringLiteral("DATA EMISSÃO:"), D2);
    form->addRow(QStringLiteral("DATA VENC.:"), withButton(this, D3, Command17));
    form->addRow(QStringLiteral("Nº DOC.:"), D4);
    form->addRow(QStringLiteral("VALOR:"), D5);
    form->addRow(QStringLiteral("DESCRITIVO / HISTÓRICO:"), withButton(this, D6, Command5));
    form->addRow(QStringLiteral("TIPO:"), withButton(this, D7, Command10));
    form->addRow(QStringLiteral("CENTRO DE CUSTOS/GRUPO:"), withButton(this, D8, Command6));
    form->addRow(QStringLiteral("CLIENTE/FORNECEDOR:"), D9);
    form->addRow(QStringLiteral("TELEFONE:"), D10);
    form->addRow(QStringLiteral("OBSERVAÇÕES:"), OB);
    form->addRow(QString(), CN);
    form->addRow(QStringLiteral("DEBITAR A SEGUINTE CONTA:"), Combo1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command37, Command23, Command1, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    auto *total = new QHBoxLayout;
    total->addWidget(Command2);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    total->addWidget(d11);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(form);
    layout->addLayout(total);
    layout->addWidget(Grid1, 1);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    // Esc has no role on this window: it never drops what was typed.
    EntryBehaviour::ignoreEscape(this);

    onLeave(D1, [this] { kindLeft(); });
    onLeave(D2, [this] { todayWhenInvalid(D2); });
    onLeave(D3, [this] { todayWhenInvalid(D3); });
    onLeave(D5, [this] { zeroWhenEmpty(D5); });
    onLeave(D8, [this] { costCentreLeft(); });
    onLeave(D9, [this] { counterpartLeft(); });
    onLeave(Combo1, [this] { accountLeft(); });
    onLeave(nn, [this] { controlNumberLeft(); });
    connect(Command16, &QPushButton::clicked, this, &Contas::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &Contas::newClicked);
    connect(Command37, &QPushButton::clicked, this, &Contas::relaunchClicked);
    connect(Command23, &QPushButton::clicked, this, &Contas::searchClicked);
    connect(Command1, &QPushButton::clicked, this, &Contas::reportsClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);
    connect(Command17, &QPushButton::clicked, this, &Contas::calendarClicked);
    connect(Command10, &QPushButton::clicked, this,
            [this] { ListEditor::edit<C2>(QStringLiteral("CADASTRO DE TIPO"), D7, this); });
    connect(Command5, &QPushButton::clicked, this,
            [this] { ListEditor::edit<C2>(QStringLiteral("CADASTRO DE HISTÓRICOS"), D6, this); });
    connect(Command6, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("PLANO")); });
    connect(Command2, &QPushButton::clicked, this, &Contas::dueTodayClicked);

    // The account box starts closed and kindLeft opens it, so it stays closed until D1 is left
    // with the payable kind, even though that kind is preset below.
    Combo1->setEnabled(false);
    TypeAhead::attach(D9, LedgerLists::counterparts());
    fillLists();
    D1->setEditText(BillKind::Payable);
    D2->setText(dateText(Clock::today()));
    D3->setText(dateText(Clock::today()));
    D5->setValue(Money());
    showTotal(Money());
    CenterForm(this);
}

void Contas::fillLists()
{
    attempt([&] {
        Db &db = Db::main();
        refill(Combo1, LedgerLists::accountNumbers(db));
        refill(D6, LedgerLists::historyTexts(db));
        refill(D7, LedgerLists::types(db));
        refill(D8, LedgerLists::costCentres(db));
    });
}

// nn and Text1 are cleared along with the visible boxes, so the next bill does not inherit the
// code or group of the last one. The dates go back to today rather than to blank.
void Contas::limpa()
{
    for (QLineEdit *box : {OB, Text1, nn, D4, D10}) box->clear();
    for (QComboBox *box : {Combo1, D6, D7, D8, D9}) box->setEditText(QString());
    D2->setText(dateText(Clock::today()));
    D3->setText(dateText(Clock::today()));
    D5->setValue(Money());
    showTotal(Money());
    D1->setFocus();
}

void Contas::fillCounterpart(const QString &name, const QString &phone)
{
    D9->setEditText(name);
    D10->setText(phone);
    D9->setFocus();
}

void Contas::kindLeft()
{
    if (D1->currentText() == BillKind::Payable) Combo1->setEnabled(true);
}

void Contas::costCentreLeft()
{
    const QString centre = D8->currentText();
    if (centre.isEmpty()) return;
    // Cleared before the lookup, so a failed read cannot leave the group of an earlier cost centre
    // beside the new one.
    Text1->clear();
    attempt([&] { Text1->setText(LedgerLists::groupOf(Db::main(), centre)); });
}

// Fills the phone from the customer lookup. A name that is not found there gives no value, and the
// phone already in the box stays.
void Contas::counterpartLeft()
{
    const QString name = D9->currentText();
    if (name.isEmpty()) return;
    attempt([&] {
        if (const std::optional<QString> phone = LedgerLists::customerPhone(Db::main(), name)) D10->setText(*phone);
    });
}

// SENHA is emptied first, so an empty account box, an unknown number or a failed read leaves it
// blank instead of holding the code of an earlier account.
void Contas::accountLeft()
{
    SENHA->clear();
    const QString number = Combo1->currentText();
    if (number.isEmpty()) return;
    attempt([&] { SENHA->setText(LedgerLists::accountCodeOf(Db::main(), number).value_or(QString())); });
}

// Loads a stored bill from its number. The text must be a plain whole number, which is padded to
// Bills::CodeWidth to take the form of a stored code. Other text, an unknown code or a failed read
// changes nothing on the form.
void Contas::controlNumberLeft()
{
    bool ok = false;
    const qulonglong number = nn->text().trimmed().toULongLong(&ok);
    if (!ok) return;
    const QString code = Keys::pad(number, Bills::CodeWidth);
    std::optional<Bill> bill;
    if (!attempt([&] { bill = Bills::find(Db::main(), code); }) || !bill) return;
    nn->setText(bill->code);
    display(*bill);
}

// boxes covers D1 to D8, so the counterpart and phone are set here. Notes and group are not
// touched; relaunchClicked fills those two itself.
void Contas::display(const Bill &bill)
{
    boxes().show(bill);
    D9->setEditText(bill.counterpart);
    D10->setText(bill.phone);
}

// Collects the form as it stands, without judging it; BillEntry::save decides what is refused.
// boxes reads D1 to D8 and the rest is added one by one, so a new entry field must be added here
// to be saved.
BillEntryInput Contas::typed() const
{
    BillEntryInput input;
    Bill &b = input.bill;
    b.code = nn->text().trimmed();
    boxes().read(b);
    b.counterpart = D9->currentText();
    b.phone = D10->text();
    b.notes = OB->text();
    b.group = Text1->text();
    input.settled = CN->isChecked();
    input.accountNumber = Combo1->currentText();
    return input;
}

void Contas::showTotal(Money total)
{
    m_total = total;
    d11->setText(total.format());
}

void Contas::saveClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma inclusão em:") + D1->currentText())) return;
    // Done again here so that typed reads valid dates even if a box was not left before the save.
    todayWhenInvalid(D3);
    todayWhenInvalid(D2);
    BillEntryInput input = typed();
    std::optional<BillEntry::Refusal> refusal;
    // A failed save returns with the entries untouched, a refusal shows its message and moves to
    // the box it names, and only success goes on to list and clear.
    if (!attempt([&] { refusal = BillEntry::save(Db::main(), input); })) return;
    if (refusal) {
        Dialogs::show(refusal->message);
        if (auto *field = findChild<QWidget *>(refusal->field)) field->setFocus();
        return;
    }
    nn->setText(input.bill.code);
    // Grid1 lists bills due today, so one due on another day is saved without a row. The row is
    // built from the boxes and must come before limpa empties them.
    if (input.bill.due == Clock::today()) {
        const Money amount = input.bill.amountOrZero();
        appendRow(Grid1, {D3->text(), D4->text(), gridAmount(amount), D7->currentText(), D6->currentText(),
                          D9->currentText(), D8->currentText(), input.bill.code});
        showTotal(m_total + amount);
    }
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
    // limpa leaves the tick alone, so it is cleared here; otherwise the next bill would be entered
    // as settled too.
    CN->setChecked(false);
    limpa();
}

void Contas::newClicked()
{
    limpa();
    Combo1->setEnabled(false);
}

void Contas::relaunchClicked()
{
    std::optional<Bill> bill;
    QString next;
    // Both reads share one attempt and fill only locals, so a failure in either leaves the form as
    // it was.
    if (!attempt([&] {
            bill = BillEntry::relaunch(Db::main());
            next = BillEntry::nextCode(Db::main());
        }))
        return;
    if (bill) {
        Text1->setText(bill->group);
        display(*bill);
        OB->setText(bill->notes);
    }
    // The boxes may now show an earlier bill, so nn takes the next code instead of that bill's
    // own.
    nn->setText(next);
    Dialogs::show(QStringLiteral("Conta relançada, digite o novo vencimento e inclua."));
    D3->setFocus();
}

void Contas::searchClicked()
{
    Modal::exec(*Forms::get<BUSCON>());
    D1->setFocus();
}

void Contas::reportsClicked()
{
    if (auto *reports = qobject_cast<QDialog *>(Screens::get(QStringLiteral("Impecon")))) Modal::exec(*reports);
}

void Contas::calendarClicked()
{
    QDate date = Clock::today();
    // Today is written before the calendar opens, so it is what stays in D3 when no date is
    // picked.
    D3->setText(dateText(date));
    if (Cale::GetDate(date, QStringLiteral("Calendário"), D3)) D3->setText(dateText(date));
    D3->setFocus();
}

void Contas::dueTodayClicked()
{
    // Total and rows are emptied before the read, so a failure shows an empty list with a zero
    // total, not stale rows. The kind in D1 decides which bills are listed.
    showTotal(Money());
    clearRows(Grid1);
    QList<Bill> bills;
    if (!attempt([&] { bills = BillEntry::dueOn(Db::main(), D1->currentText(), Clock::today()); })) return;
    for (const Bill &b : bills) {
        appendRow(Grid1, {dateText(b.due), b.document, gridAmount(b.amount), b.type, b.history, b.counterpart,
                          b.costCentre, b.code});
        // A bill without an amount adds zero. Only the number grows here, and the label is written
        // once after the loop: 100,00 and 250,50 give 350,50.
        m_total += b.amountOrZero();
    }
    // The running total is shown as the grid shows amounts ("###,###.00").
    d11->setText(bills.isEmpty() ? Money().format() : gridAmount(m_total));
    StripeGrid(Grid1);
}
