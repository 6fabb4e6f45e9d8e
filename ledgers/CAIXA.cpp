/*
 * Runs the cash-book window: the constructor builds the boxes and fills their lists, and the
 * button handlers pass what was typed to CashViews, CashBook or CashReports. Each listing goes
 * through show(const CashView &), which sets the grid, the totals and m_shownBalance together. The
 * closing dialog and the day's printout take m_shownBalance as it stands, so they work from the
 * view last listed and not from a new sum. The hidden NN box carries the code of the line last
 * saved or picked, and deletion acts on that code.
 */
#include "ledgers/CAIXA.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "data/ReportRun.h"
#include "ledgers/BUSCAIXA.h"
#include "ledgers/CashAmountDialogs.h"
#include "ledgers/CashReports.h"
#include "ledgers/CashViews.h"
#include "ledgers/Impecx.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

// The boxes come first, then their layout, the handlers, the stored lists and finally today's
// view. carrega() writes to the grid and the total labels, so it has to follow their creation.
CAIXA::CAIXA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAIXA"));
    setWindowTitle(QStringLiteral("Caixa"));
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Impressão"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    A2 = comboBox(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A4 = comboBox(this, QStringLiteral("A4"));
    A5 = moneyBox(this, QStringLiteral("A5"));
    A6 = comboBox(this, QStringLiteral("A6"));
    Combo1 = comboBox(this, QStringLiteral("Combo1"));
    NOME = control<QLabel>(this, QStringLiteral("NOME"));
    // Never seen on screen: it keeps the company name that saveClicked() puts on each line and
    // dayPrintClicked() passes to the report.
    NOME->hide();
    NN = control<QLineEdit>(this, QStringLiteral("NN"));
    NN->hide();
    Grid1 = resultGrid(this, QStringLiteral("Grid1"),
                       {QStringLiteral("Data"), QStringLiteral("Operação"), QStringLiteral("Nº Doc."), QStringLiteral("Tipo"),
                        QStringLiteral("Valor"), QStringLiteral("Histórico"), QStringLiteral("Lançamento"),
                        QStringLiteral("Centro de custos")},
                       {1000, 1000, 1000, 1100, 1000, 3800, 1100, 4100});
    // Column 4 is "Valor". The format shapes the text shown, which is why gridDoubleClicked()
    // reads the raw value of this column instead of its text.
    Grid1->rows()->setFormat(4, gridAmountFormat());
    A7 = control<QLabel>(this, QStringLiteral("A7"));
    A8 = control<QLabel>(this, QStringLiteral("A8"));
    A9 = control<QLabel>(this, QStringLiteral("A9"));
    AX = control<QLabel>(this, QStringLiteral("AX"));
    DT = dateBox(this, QStringLiteral("DT"));
    DT->hide();
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("01- ABRE CAIXA       "));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("02- FECHA CAIXA      "));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("03- IMPRIME CAIXA   "));
    A1 = dateBox(this, QStringLiteral("A1"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("> VER TODOS"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral(">POR DATA"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command23, Command5, Command11, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    auto *entry = new QGridLayout;
    const QStringList labels{QStringLiteral("OPERAÇÃO:"), QStringLiteral("Nº DOC.:"), QStringLiteral("TIPO:"),
                             QStringLiteral("VALOR:"), QStringLiteral("DESCRITIVO / HISTÓRICO:"),
                             QStringLiteral("CENTRO DE CUSTOS:")};
    // Labels and boxes are paired by position, so both lists need the same length and order: index
    // 3 puts "VALOR:" above A5.
    const QList<QWidget *> fields{A2, A3, A4, A5, A6, Combo1};
    for (int i = 0; i < fields.size(); ++i) {
        entry->addWidget(new QLabel(labels.at(i), this), 0, i);
        entry->addWidget(fields.at(i), 1, i);
    }
    auto *totals = new QGridLayout;
    const QStringList totalLabels{QStringLiteral("DÉBITOS:"), QStringLiteral("CRÉDITOS:"),
                                  QStringLiteral("SALDO DO CAIXA:"), QStringLiteral("SALDO GERAL:")};
    const QList<QLabel *> totalFields{A7, A8, A9, AX};
    for (int i = 0; i < totalFields.size(); ++i) {
        totals->addWidget(new QLabel(totalLabels.at(i), this), 0, i);
        totals->addWidget(totalFields.at(i), 1, i);
    }
    auto *lower = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command6}) lower->addWidget(b);
    lower->addStretch();
    lower->addWidget(new QLabel(QStringLiteral("PESQUISA CAIXA   DATA:"), this));
    lower->addWidget(A1);
    lower->addWidget(Command3);
    lower->addWidget(Command4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(entry);
    layout->addWidget(new QLabel(QStringLiteral("MOVIMENTAÇÃO DO DIA"), this));
    layout->addWidget(Grid1, 1);
    layout->addWidget(new QLabel(QStringLiteral("PARA SELECIONAR UM LANÇAMENTO, DE UM DUPLO CLIQUE SOBRE O MESMO."), this));
    layout->addLayout(totals);
    layout->addLayout(lower);

    EntryBehaviour::apply(this);
    WideForNames(A6);
    // The types are few and short: the box grows with the list to show the longest
    // one whole, also one added after the window was first shown.
    A4->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Esc has no role on this window: it never drops what was typed.
    EntryBehaviour::ignoreEscape(this);
    onLeave(A1, [this] { todayWhenInvalid(A1); });
    onLeave(A5, [this] { zeroWhenEmpty(A5); });
    connect(Command16, &QPushButton::clicked, this, &CAIXA::saveClicked);
    connect(Command23, &QPushButton::clicked, this, [] { Forms::get<BUSCAIXA>()->show(); });
    connect(Command5, &QPushButton::clicked, this, [] { Forms::get<Impecx>()->show(); });
    connect(Command11, &QPushButton::clicked, this, &CAIXA::deleteClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &CAIXA::openingClicked);
    connect(Command2, &QPushButton::clicked, this, &CAIXA::closingClicked);
    connect(Command6, &QPushButton::clicked, this, &CAIXA::dayPrintClicked);
    connect(Command4, &QPushButton::clicked, this, &CAIXA::allClicked);
    connect(Command3, &QPushButton::clicked, this, &CAIXA::byDateClicked);
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });

    // The lists share one attempt, so a failed read leaves the later ones unfilled while the
    // window still opens. Without a company record NOME stays empty, and so does the company of
    // the lines saved.
    attempt([&] {
        Db &db = Db::main();
        refill(A6, LedgerLists::historyTexts(db));
        refill(Combo1, LedgerLists::costCentres(db) << LedgerLists::CounterSales);
        refill(A4, LedgerLists::types(db));
        if (CompanyRecord::read(db).exists) NOME->setText(Session::current().companyName);
    });
    DT->setText(QStringLiteral("01/01/1900"));
    A5->setValue(Money());
    A1->setText(dateText(Clock::today()));
    A2->addItems({CashKind::Debit, CashKind::Credit});
    A2->setEditText(CashKind::Debit);
    carrega();
    CenterForm(this);
}

// The single place that changes the listing, so that grid, totals and m_shownBalance describe the
// same lines. Its name hides QWidget::show() for callers holding a CAIXA pointer; they need a
// base-class pointer to display the window.
void CAIXA::show(const CashView &view)
{
    Grid1->rows()->setQuery(Db::main(), view.lines);
    A7->setText(view.totals.debits.format());
    A8->setText(view.totals.credits.format());
    // The balance as its label writes it: the closing proposes it and the day's
    // printout prints it.
    m_shownBalance = view.totals.balance().asShown(MoneyLayout::Grouped);
    A9->setText(m_shownBalance.format());
}

// AX is set here and not in show(): it comes from CashBook::balance, which takes no date, so
// listing another date or all lines leaves it alone. The opening and closing dialogs also call
// this after they record an amount.
void CAIXA::carrega()
{
    attempt([&] {
        show(CashViews::ofDate(Db::main(), Clock::today()));
        AX->setText(CashBook::balance(Db::main()).format());
    });
}

void CAIXA::saveClicked()
{
    CashLine line;
    // The line takes its date from the search box A1, or today when that text is no date. A1
    // returns to today after saving, so a line entered for an earlier day is stored under that day
    // but is absent from the list that follows.
    line.date = dateOr(A1->text(), Clock::today());
    line.kind = A2->currentText();
    line.document = A3->text();
    line.type = A4->currentText();
    line.amount = A5->value();
    line.history = A6->currentText();
    line.costCentre = Combo1->currentText();
    line.company = NOME->text();
    // A refusal is checked before the database is touched, and everything typed stays in place for
    // correction.
    if (const std::optional<QString> refusal = CashViews::refusal(line)) {
        Dialogs::show(*refusal);
        A2->setFocus();
        return;
    }
    // On failure the boxes keep their contents for another try. On success the code and the
    // spelling of the kind are read back from the line, so enter() has to work on this object and
    // not on a copy.
    if (!attempt([&] { CashViews::enter(Db::main(), line); })) return;
    NN->setText(line.code);
    // The operation stays for the next line, spelt as the list spells it.
    A2->setEditText(line.kind);
    for (QComboBox *box : {Combo1, A4, A6}) box->setEditText(QString());
    A3->clear();
    A5->setValue(Money());
    A2->setFocus();
    A1->setText(dateText(Clock::today()));
    carrega();
}

// The permission is checked before the question is asked. NN names the line to remove: the one
// picked in the grid, or the one just saved if none was picked since. When remove() reports false
// no message appears, but the view of today is still rebuilt.
void CAIXA::deleteClicked()
{
    if (!HasPermission(QStringLiteral("Caixa-Apaga"))) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este lançamento?"))) return;
    bool removed = false;
    if (!attempt([&] { removed = CashBook::remove(Db::main(), NN->text()); })) return;
    if (removed) Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    A1->setText(dateText(Clock::today()));
    A5->setValue(Money());
    A2->setEditText(CashKind::Debit);
    carrega();
}

// Lists the date in A1, or today when it holds no valid date. The balance kept for the closing and
// the printout then becomes that of this date.
void CAIXA::byDateClicked()
{
    A5->setValue(Money());
    attempt([&] { show(CashViews::ofDate(Db::main(), dateOr(A1->text(), Clock::today()))); });
}

// After this, SALDO DO CAIXA and m_shownBalance cover every line instead of one day.
void CAIXA::allClicked()
{
    A5->setValue(Money());
    attempt([&] { show(CashViews::all(Db::main())); });
}

// Copies a listed line into the entry boxes by column position, so the indexes must follow the
// column order given to Grid1 in the constructor. The date goes to A1, which means that saving
// keeps the line's own date.
void CAIXA::gridDoubleClicked(int row)
{
    // A row outside the list is ignored before its cells are read.
    if (row < 0 || row >= Grid1->rowCount()) return;
    const QStringList cells = Grid1->rows()->rowTexts(row);
    A1->setText(cells.at(0));
    A2->setEditText(cells.at(1));
    A3->setText(cells.at(2));
    A4->setEditText(cells.at(3));
    // The line's amount with the cents the grid shows, laid out as the box lays
    // out amounts ("0,50", not the grid's ",50"); saved again, it is stored so.
    const QVariant amount = Grid1->rows()->value(row, 4);
    // A line without an amount leaves the box blank, which keeps it apart from a line of zero.
    if (amount.isNull() || !amount.isValid()) A5->setBlank();
    else A5->setValue(Money::fromDouble(amount.toDouble()), MoneyLayout::Grouped);
    A6->setEditText(cells.at(5));
    // Column 6, "Lançamento", is the code deleteClicked() uses. saveClicked() does not read it, so
    // a picked line is handed to enter() without its old code.
    NN->setText(cells.at(6));
    Combo1->setEditText(cells.at(7));
    Dialogs::show(QStringLiteral("Conta selecionada."));
    // The texts were copied above, so the row can go now. The totals and m_shownBalance are not
    // recomputed and still count it until the next listing.
    Grid1->removeRow(row);
}

// Nothing is refreshed here, because the dialog itself calls carrega() once the opening is
// recorded.
void CAIXA::openingClicked()
{
    ABRECX opening(this);
    Modal::exec(opening);
}

void CAIXA::closingClicked()
{
    FECHACX closing(this);
    // Must precede exec, since the dialog's constructor starts the amount at zero. The user can
    // still change the proposed balance.
    closing.setAmount(m_shownBalance);
    Modal::exec(closing);
}

// Staging comes first because the report reads the staged rows. The date is read from A1 at the
// click, while the balance is the one of the last listing.
void CAIXA::dayPrintClicked()
{
    attempt([&] {
        CashReports::stageDay(Db::main(), dateOr(A1->text(), Clock::today()), m_shownBalance, NOME->text());
        ReportRun(QStringLiteral("cximpe")).fromStaging(QStringLiteral("Rela2cx_Rela2")).to(ReportDestination::Preview).exec();
    });
}

// F12 opens the price table from anywhere in the window where the key reaches it; other keys go on
// to QDialog.
void CAIXA::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12) {
        Screens::open(QStringLiteral("TABELADEPRECO"));
        return;
    }
    QDialog::keyPressEvent(event);
}
