/*
 * Shows the statement of one bank account and lets its lines be posted, changed, deleted, marked
 * and printed. The password in E1 opens the account into m_account, and the handlers that read or
 * write lines work on that account. Lines are read for the period from D6 to D7, appended to
 * Grid1, and then summed up in the total boxes. D12 gathers the tax while rows are appended, so
 * the grid is filled before showBalances reads it. NN and Text11 hold the code of the selected
 * line for deleting and changing, and are emptied when another account is opened.
 */
#include "ledgers/EXTRATO.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/FormParts.h"
#include "core/Session.h"
#include "data/ReportRun.h"
#include "ledgers/BankStatement.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Where a grid row keeps the amount of its line (the cells show it laid out).
constexpr int AmountRole = Qt::UserRole;
} // namespace

// The controls come first because the layouts, the focus hooks and the starting values further
// down all use their pointers. Starting values are set last, once the entry behaviour is in place.
EXTRATO::EXTRATO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EXTRATO"));
    setWindowTitle(QStringLiteral("Extrato Bancos"));
    E1 = control<QLineEdit>(this, QStringLiteral("E1"));
    E1->setEchoMode(QLineEdit::Password);
    E2 = control<QLineEdit>(this, QStringLiteral("E2"));
    E3 = control<QLineEdit>(this, QStringLiteral("E3"));
    E4 = control<QLineEdit>(this, QStringLiteral("E4"));
    // ORDEM passes the chosen text itself to BankStatement::orderColumn, so a caption reworded
    // here has to be known there too.
    Combo1 = comboBox(this, QStringLiteral("Combo1"),
                      {QStringLiteral("DT.VENC."), QStringLiteral("DT.EMISSÃO"), QStringLiteral("OPERAÇÃO"),
                       QStringLiteral("HISTÓRICO"), QStringLiteral("NR.DOC."), QStringLiteral("VALOR")});
    D1 = dateBox(this, QStringLiteral("D1"));
    D2 = comboBox(this, QStringLiteral("D2"), {BankKind::Debit, BankKind::Credit});
    D3 = control<QLineEdit>(this, QStringLiteral("D3"));
    D20 = control<QLineEdit>(this, QStringLiteral("D20"));
    D4 = dateBox(this, QStringLiteral("D4"));
    D5 = moneyBox(this, QStringLiteral("D5"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Lança"));
    D6 = dateBox(this, QStringLiteral("D6"));
    D7 = dateBox(this, QStringLiteral("D7"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("..."));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("..."));
    Combo2 = comboBox(this, QStringLiteral("Combo2"), {QStringLiteral("POR OPERAÇÃO"), QStringLiteral("POR VENCIMENTO")});
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("< Ver"));
    // Other methods address these columns by number: selectRow reads 0 to 4 and 9, appendLine
    // stores amounts on 5 and 6, and gridDoubleClicked uses 8 and 9. Moving or inserting a column
    // means changing all three.
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Venc."), QStringLiteral("Emissão"), QStringLiteral("Operação"), QStringLiteral("Histórico"),
                  QStringLiteral("Nr.Doc."), QStringLiteral("Débito"), QStringLiteral("Crédito"), QStringLiteral("Impostos"),
                  QStringLiteral("OK"), QStringLiteral("Nr.")},
                 {950, 950, 900, 3600, 700, 1000, 1000, 800, 300, 900});
    D12 = totalBox(this, QStringLiteral("D12"));
    D8 = totalBox(this, QStringLiteral("D8"));
    D9 = totalBox(this, QStringLiteral("D9"));
    D10 = totalBox(this, QStringLiteral("D10"));
    D11 = totalBox(this, QStringLiteral("D11"));
    SL = totalBox(this, QStringLiteral("SL"));
    DT = dateBox(this, QStringLiteral("DT"));
    LIMI = moneyBox(this, QStringLiteral("LIMI"));
    B21 = moneyBox(this, QStringLiteral("B21"));
    B21->keepDecimals();  // a rate
    NN = control<QLineEdit>(this, QStringLiteral("NN"));
    Text11 = control<QLineEdit>(this, QStringLiteral("Text11"));
    nome = control<QLabel>(this, QStringLiteral("nome"));
    // Hidden boxes serve as storage: LIMI keeps the account's limit for the balances, B21 its tax
    // rate, NN and Text11 the selected line's code, and nome the company name for the printed
    // statement.
    for (QWidget *hidden : std::initializer_list<QWidget *>{DT, LIMI, B21, NN, Text11, nome}) hidden->hide();
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Atualizar"));
    Command27 = control<QPushButton>(this, QStringLiteral("Command27"), QStringLiteral("Altera"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Exclui"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Impressão"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));

    QMenuBar *menu = FormParts::menuBar(this, {{QStringLiteral("&Atualizar"), [this] { refresh(); }},
                                               {QStringLiteral("A&ltera"), [this] { changeClicked(); }},
                                               {QStringLiteral("Exclui"), [this] { deleteClicked(); }},
                                               {QStringLiteral("&Impressão"), [this] { printClicked(); }},
                                               {QStringLiteral("&Volta"), [this] { reject(); }}});
    auto *account = new FormGrid;
    account->addRow(QStringLiteral("SENHA:"), E1);
    account->addRow(QStringLiteral("NÚMERO DA CONTA:"), E2);
    account->addRow(QStringLiteral("NOME DO BANCO:"), E3);
    account->addRow(QStringLiteral("NOME DO TITULAR:"), E4);
    account->addRow(QStringLiteral("ORDENAR TABELA POR:"), Combo1);
    auto *period = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("DATA INICIAL:"), this), D6, Command17,
                                                       new QLabel(QStringLiteral("DATA FINAL:"), this), D7, Command4,
                                                       new QLabel(QStringLiteral("BUSCA POR PERÍODO :"), this), Combo2,
                                                       Command3})
        period->addWidget(w);
    auto *entry = new QGridLayout;
    // Labels and fields are paired by position, so both lists need the same length and order.
    // Index 4, for instance, puts "DATA VENC.:" above D4.
    const QStringList labels{QStringLiteral("DATA OPERAÇÃO:"), QStringLiteral("OPERAÇÃO:"), QStringLiteral("DESCRITIVO:"),
                             QStringLiteral("NR.DOC.:"), QStringLiteral("DATA VENC.:"), QStringLiteral("VALOR:")};
    const QList<QWidget *> fields{D1, D2, D3, D20, D4, D5};
    for (int i = 0; i < fields.size(); ++i) {
        entry->addWidget(new QLabel(labels.at(i), this), 0, i);
        entry->addWidget(fields.at(i), 1, i);
    }
    // The six fields fill columns 0 to 5, so the button lands in column 6, level with the boxes
    // and not with their labels.
    entry->addWidget(Command1, 1, int(fields.size()));
    auto *totals = new QGridLayout;
    const QStringList totalLabels{QStringLiteral("IMPOSTOS:"), QStringLiteral("DÉBITOS:"), QStringLiteral("CRÉDITOS:"),
                                  QStringLiteral("SALDO NO BCO:"), QStringLiteral("SALDO REAL:"),
                                  QStringLiteral("SALDO + LIMITE:")};
    const QList<QLineEdit *> totalFields{D12, D8, D9, D10, D11, SL};
    for (int i = 0; i < totalFields.size(); ++i) {
        totals->addWidget(new QLabel(totalLabels.at(i), this), 0, i);
        totals->addWidget(totalFields.at(i), 1, i);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command8, Command27, Command11, Command2, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(buttons);
    layout->addLayout(account);
    layout->addLayout(period);
    layout->addLayout(entry);
    layout->addWidget(Grid1, 1);
    layout->addLayout(totals);

    EntryBehaviour::apply(this);
    WideForNames(D3);
    // Entering E1 drops the account on screen and leaving it looks up the one typed, so the lines
    // of one account do not stay visible while the password of another is being typed.
    onEnter(E1, [this] { passwordEntered(); });
    onLeave(E1, [this] { passwordLeft(); });
    // The pointer is captured by value because the loop variable no longer exists when the focus
    // later leaves the box.
    for (QLineEdit *date : {D1, D4, D6, D7}) onLeave(date, [date] { todayWhenInvalid(date); });
    onEnter(D6, [this] { periodEntered(false); });
    onEnter(D7, [this] { periodEntered(true); });
    // The filter lets the dialog see Enter in the grid before the grid itself does; see
    // eventFilter.
    Grid1->installEventFilter(this);
    // textActivated reports choices made by the user, also when the same entry is picked again,
    // and stays quiet when code sets the text.
    connect(Combo1, &QComboBox::textActivated, this, [this] { ORDEM(); });
    connect(Command1, &QPushButton::clicked, this, &EXTRATO::postClicked);
    connect(Command3, &QPushButton::clicked, this, &EXTRATO::periodClicked);
    connect(Command8, &QPushButton::clicked, this, &EXTRATO::refresh);
    connect(Command27, &QPushButton::clicked, this, &EXTRATO::changeClicked);
    connect(Command11, &QPushButton::clicked, this, &EXTRATO::deleteClicked);
    connect(Command2, &QPushButton::clicked, this, &EXTRATO::printClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command17, &QPushButton::clicked, this, [this] { calendar(D6); });
    connect(Command4, &QPushButton::clicked, this, [this] { calendar(D7); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });

    Combo2->setEditText(QStringLiteral("POR OPERAÇÃO"));
    LIMI->setValue(Money());
    resetTotals();
    D5->setValue(Money());
    // The stored passwords are converted here, before the user can type one for lookUpAccount to
    // open. The company name stays empty when there is no company record.
    attempt([&] {
        BankAccounts::convertPlainPasswords(Db::main());
        if (CompanyRecord::read(Db::main()).exists) nome->setText(Session::current().companyName);
    });
    DT->setText(QStringLiteral("01/01/1900"));
    D2->setEditText(BankKind::Debit);
    // The first period is the last 15 days up to today: opened on 20 March, it runs from 5 March
    // to 20 March.
    D6->setText(dateText(Clock::today().addDays(-15)));
    for (QLineEdit *date : {D7, D1, D4}) date->setText(dateText(Clock::today()));
    CenterForm(this);
}

// Covers only the six boxes under the grid. The limit in LIMI and the amount being typed in D5 are
// left alone, so callers that want them at zero set them separately.
void EXTRATO::resetTotals()
{
    for (MoneyEdit *box : {SL, D11, D10, D9, D8, D12}) box->setValue(Money());
}

// Text that is not a date counts as today, here and in periodEnd, so a query gets a usable period
// even when a box was not yet corrected by todayWhenInvalid.
QDate EXTRATO::periodStart() const { return dateOr(D6->text(), Clock::today()); }
QDate EXTRATO::periodEnd() const { return dateOr(D7->text(), Clock::today()); }

// Brings the dialog back to the state without an account. Resetting m_account along with the
// visible data matters, because posting, changing, deleting and printing test it and would
// otherwise still act on the account that is no longer shown.
void EXTRATO::passwordEntered()
{
    LIMI->setValue(Money());
    resetTotals();
    D5->setValue(Money());
    for (QLineEdit *box : {D20, E1, E2, E3, E4}) box->clear();
    B21->setBlank();
    clearSelection();
    clearRows(Grid1);
    m_account.reset();
}

void EXTRATO::clearSelection()
{
    // A selected line belongs to the account it was listed for.
    NN->clear();
    Text11->clear();
}

// Opens the account for the password in E1 and shows its data. Returns true only with m_account
// set, so callers may dereference it after a true result. On failure the boxes are empty, the
// limit is zero and the focus is back in E1.
bool EXTRATO::lookUpAccount()
{
    for (QLineEdit *box : {E2, E3, E4}) box->clear();
    B21->setBlank();
    // The old code has to be noted before the reset. refresh looks up the same account again, and
    // comparing the codes lets the selected line survive that, while a different account or a
    // failed lookup clears it.
    const std::optional<QString> previous = m_account ? std::optional(m_account->code) : std::nullopt;
    m_account.reset();
    attempt([&] { m_account = BankAccounts::open(Db::main(), E1->text()); });
    // The test for an empty m_account comes first, since its code may not be read then. With no
    // previous account the comparison counts as different.
    if (!m_account || m_account->code != previous) clearSelection();
    if (!m_account) {
        LIMI->setValue(Money());  // no account: no limit in "SALDO + LIMITE:"
        Dialogs::show(QStringLiteral("Conta não encontrada."));
        E1->clear();
        E1->setFocus();
        return false;
    }
    E2->setText(m_account->number());
    E3->setText(m_account->bank());
    E4->setText(m_account->holder());
    B21->setNumber(m_account->taxRate);
    LIMI->setValue(m_account->limit);
    return true;
}

// An empty password is not looked up, so passing through an untouched E1 brings no message. If
// reading the lines fails, the list stays empty and listLines leaves an empty grid.
void EXTRATO::passwordLeft()
{
    if (E1->text().isEmpty()) return;
    if (!lookUpAccount()) return;
    QList<BankLine> lines;
    attempt([&] { lines = BankStatement::lines(Db::main(), m_account->code, QStringLiteral("D1"), periodStart(), periodEnd(),
                                               QStringLiteral("D1")); });
    listLines(lines);
    StripeGrid(Grid1);
    showBalances(QStringLiteral("D4"));
}

// Adds one row and its tax to the running total in D12. Callers that fill the grid anew must zero
// D12 first. Taxes of 1,50, none and 0,38 on three rows leave 1,88 there.
void EXTRATO::appendLine(const BankLine &l)
{
    appendRow(Grid1, {dateText(l.dueDate), dateText(l.operationDate), l.kind, l.history, l.document,
                      l.isDebit() ? gridAmount(l.amount) : QString(), l.isCredit() ? gridAmount(l.amount) : QString(),
                      l.isCredit() ? QString() : gridAmount(l.tax), l.cleared, l.code});
    // The cell holds only formatted text, so the exact amount is attached to it for selectRow to
    // read back. The row just appended is the last one, hence rowCount() - 1. A line that has no
    // amount, or is neither debit nor credit, gets nothing attached.
    if (l.amount && (l.isDebit() || l.isCredit()))
        Grid1->item(Grid1->rowCount() - 1, l.isDebit() ? 5 : 6)->setData(AmountRole, QVariant::fromValue(*l.amount));
    D12->setValue(D12->value() + l.tax.value_or(Money()));
}

// Replaces the rows on screen. D12 goes back to zero together with them, otherwise listing the
// same lines twice would double the tax.
void EXTRATO::listLines(const QList<BankLine> &lines)
{
    clearRows(Grid1);
    D12->setValue(Money());
    for (const BankLine &l : lines) appendLine(l);
}

// Expects D12 to hold the tax of the listed rows and LIMI the account's limit, as both go into the
// calculation. dateColumn names the date that is compared with the end of the period; the start of
// the period is not passed. If the query fails, the boxes keep their former values.
void EXTRATO::showBalances(const QString &dateColumn)
{
    const QString account = m_account ? m_account->code : QString();
    StatementBalances b;
    if (!attempt([&] {
            b = BankStatement::balances(Db::main(), account, dateColumn, periodEnd(), D12->value(), LIMI->value());
        }))
        return;
    // The total boxes show money as "#,##0.00", after a search and after a sort alike.
    D9->setValue(b.credits);
    D8->setValue(b.debits);
    D11->setValue(b.real);
    D10->setValue(b.bank);
    SL->setValue(b.withLimit);
}

// Collects the entry boxes into a line without a code. changeClicked adds the code of the selected
// line, and postClicked passes the result through BankStatement::entered together with the
// account. Dates that cannot be read become today.
BankLine EXTRATO::typedLine() const
{
    BankLine line;
    line.operationDate = dateOr(D1->text(), Clock::today());
    line.kind = D2->currentText();
    line.history = D3->text();
    line.document = D20->text();
    line.dueDate = dateOr(D4->text(), Clock::today());
    line.amount = D5->value();
    return line;
}

// Posts the typed line as a new one. Each early return leaves the descriptive text and document
// number in their boxes, so the user can correct the entry and try again.
void EXTRATO::postClicked()
{
    zeroWhenEmpty(D5);
    todayWhenInvalid(D1);
    if (E2->text().isEmpty() || !m_account) {
        Dialogs::show(QStringLiteral("Conta não encontrada."));
        E1->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma a inclusão do lançamento?"))) return;
    if (D2->currentText().isEmpty() || D3->text().isEmpty()) return;
    BankLine line = BankStatement::entered(*m_account, typedLine());
    // The row is added to the grid only once the database has taken the line, so a failed posting
    // leaves the list and the totals as they were.
    if (!attempt([&] { BankStatement::post(Db::main(), line); })) return;
    // This has to precede showBalances: it adds the new line's tax to D12, which the balances are
    // computed with.
    appendLine(line);
    showBalances(QStringLiteral("D4"));
    for (QLineEdit *box : {D3, D20}) box->clear();
    D5->setBlank();
    D4->setText(dateText(Clock::today()));
    // Ready for the next line. D1 is not reset, so several movements of one day can be entered in
    // a row.
    D2->setFocus();
    StripeGrid(Grid1);
}

// Lists the period by the date that Combo2 names. The same column selects the lines and limits the
// balances, so both follow one date. Without a known column or an open account, the grid and the
// tax total are emptied and nothing is read.
void EXTRATO::periodClicked()
{
    if (Combo2->currentText().isEmpty()) Combo2->setEditText(QStringLiteral("POR OPERAÇÃO"));
    const QString column = BankStatement::periodColumn(Combo2->currentText());
    clearRows(Grid1);
    D12->setValue(Money());
    if (column.isEmpty() || !m_account) return;
    QList<BankLine> lines;
    attempt([&] { lines = BankStatement::lines(Db::main(), m_account->code, column, periodStart(), periodEnd()); });
    listLines(lines);
    showBalances(column);
    StripeGrid(Grid1);
}

// Reads the account again as well as its lines, so a changed limit or tax rate shows up too. When
// the lookup fails the list stays empty and the old rows disappear. changeClicked and
// deleteClicked end here, so the screen shows what was stored.
void EXTRATO::refresh()
{
    if (E1->text().isEmpty()) return;
    const bool found = lookUpAccount();
    QList<BankLine> lines;
    if (found)
        attempt([&] { lines = BankStatement::lines(Db::main(), m_account->code, QStringLiteral("D4"), periodStart(), periodEnd()); });
    listLines(lines);
    StripeGrid(Grid1);
    showBalances(QStringLiteral("D4"));
}

void EXTRATO::ORDEM()
{
    const QString column = BankStatement::orderColumn(Combo1->currentText());
    // Leaving before the grid is cleared keeps the current list when the text names no known
    // order.
    if (column.isEmpty()) return;
    clearRows(Grid1);
    Money debits, credits;
    D12->setValue(Money());
    QList<BankLine> lines;
    if (m_account)
        attempt([&] {
            lines = BankStatement::lines(Db::main(), m_account->code, QStringLiteral("D4"), periodStart(), periodEnd(), column);
        });
    // Debits and credits are summed from the listed rows: debits of 100 and 50 and a credit of 200
    // give 150 in D8 and 200 in D9. A line without an amount counts as zero.
    for (const BankLine &l : lines) {
        appendLine(l);
        if (l.isDebit()) debits += l.amountOrZero();
        else if (l.isCredit()) credits += l.amountOrZero();
    }
    D8->setValue(debits);
    D9->setValue(credits);
}

// Switches the mark in the "OK" column of the double-clicked row, whichever of its cells was hit.
// A missing mark or code cell means there is nothing to store.
void EXTRATO::gridDoubleClicked(int row)
{
    QTableWidgetItem *mark = Grid1->item(row, 8);
    QTableWidgetItem *code = Grid1->item(row, 9);
    if (!mark || !code) return;
    const std::optional<QString> next = BankStatement::toggledMark(mark->text());
    // No value means the present mark has no counterpart to switch to, so the row is left
    // unchanged.
    if (!next) return;
    // The cell follows the database: it shows the new mark only when the update went through.
    if (attempt([&] { BankLines::setCleared(Db::main(), code->text(), *next); })) mark->setText(*next);
}

// Copies a row into the entry boxes and remembers its code, which makes it the line that change
// and delete act on. The grid reports -1 as current row when it has none, and the range check
// catches that.
void EXTRATO::selectRow(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    const QStringList cells = rowOf(Grid1, row);
    D4->setText(cells.at(0));
    D1->setText(cells.at(1));
    D2->setEditText(cells.at(2));
    D3->setText(cells.at(3));
    D20->setText(cells.at(4));
    // The line's amount with the cents the cell shows, laid out as the box lays out
    // amounts ("0,50", not the cell's ",50"); rewritten, the line stores it so.
    for (int column : {5, 6}) {
        // appendLine attaches an amount to at most one of these two cells. The other gives an
        // invalid QVariant and is passed over.
        const QTableWidgetItem *cell = Grid1->item(row, column);
        if (!cell || !cell->data(AmountRole).isValid()) continue;
        D5->setValue(cell->data(AmountRole).value<Money>(), MoneyLayout::Grouped);
        break;
    }
    // The code is kept twice because deleteClicked reads NN and changeClicked reads Text11. Both
    // must be set and cleared together.
    NN->setText(cells.at(9));
    Text11->setText(cells.at(9));
    Dialogs::show(QStringLiteral("Lançamento selecionado."));
}

// Enter on the main keyboard and on the keypad arrive as different keys, and both select the
// current row. Returning true ends the event here, so the dialog does not also take Enter as a
// press of its default button.
bool EXTRATO::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            selectRow(Grid1->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Overwrites the selected line with the contents of the entry boxes. The boxes are cleared only
// when the change was both executed and reported as made; otherwise the typed values stay.
void EXTRATO::changeClicked()
{
    if (D2->currentText().isEmpty() || D3->text().isEmpty() || !m_account) return;
    BankLine line = typedLine();
    line.code = Text11->text();
    bool changed = false;
    if (!attempt([&] { changed = BankStatement::change(Db::main(), *m_account, line); }) || !changed) return;
    for (QLineEdit *box : {D3, D20}) box->clear();
    D5->setBlank();
    D4->setText(dateText(Clock::today()));
    D2->setFocus();
    refresh();
}

void EXTRATO::deleteClicked()
{
    if (NN->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Para apagar um lançamento, de um clique sobre o lançamento e tecle [ENTER], para "
                                     "selecionar o mesmo, depois clique em apaga."));
        return;
    }
    if (!m_account) return;
    bool removed = false;
    if (!attempt([&] { removed = BankStatement::remove(Db::main(), *m_account, NN->text()); }) || !removed) return;
    // With the code gone, a second click brings up the instruction again and does not try to
    // delete the same line twice.
    NN->clear();
    Text11->clear();
    D5->setValue(Money());
    D20->clear();
    refresh();
}

// The totals go to the report as the boxes show them and are not computed again, hence the demand
// for a looked-up account first. The data must be staged before the report runs, because the
// report reads it from there.
void EXTRATO::printClicked()
{
    if (E3->text().isEmpty() || !m_account) {
        Dialogs::show(QStringLiteral("Realize a consulta antes da impressão."));
        E1->setFocus();
        return;
    }
    // periodStart and periodEnd would read a bad date as today anyway; correcting the boxes makes
    // the screen show the period that is printed.
    todayWhenInvalid(D6);
    todayWhenInvalid(D7);
    attempt([&] {
        BankStatement::stagePrint(Db::main(), m_account->code, periodStart(), periodEnd(),
                                  {nome->text(), D12->value(), LIMI->value(), SL->value(), D10->value(), D11->value()});
        ReportRun(QStringLiteral("R8")).fromStaging(QStringLiteral("Rela5_Rela2")).exec();
    });
}

// Runs when the focus enters a date of the period: the listed rows belong to the old period, so
// they are removed until a new search. Only the end date, passed as true, also zeroes "SALDO +
// LIMITE:".
void EXTRATO::periodEntered(bool end)
{
    clearRows(Grid1);
    for (MoneyEdit *box : {D12, D8, D9, D10, D11}) box->setValue(Money());
    if (end) SL->setValue(Money());
}

// The calendar starts from today, not from the date in the box. Today is written before it opens
// and remains there if the user cancels.
void EXTRATO::calendar(QLineEdit *box)
{
    QDate date = Clock::today();
    box->setText(dateText(date));
    if (Cale::GetDate(date, QStringLiteral("Calendário"), box)) {
        box->setText(dateText(date));
        // When D6 or D7 gains the focus here, periodEntered runs and clears the rows of the former
        // period.
        box->setFocus();
    }
}
