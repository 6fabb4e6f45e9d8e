/*
 * Searches bills and hands a chosen one to the settlement form. The searches each build a
 * BillQuery and pass it to list, which uses the same query for the rows and for the total, so that
 * both describe the same bills. What differs between them is which boxes they read and what they
 * do with an unreadable date. A double-clicked row or a typed control number ends in
 * openSettlement, and other forms can reach this dialog through its public methods to refresh the
 * list or empty the number.
 */
#include "ledgers/BUSCON.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "ledgers/BillSearch.h"
#include "ledgers/CONBX.h"
#include "ledgers/Contas.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "ledgers/bxx.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// These texts fill A26 and preset it. BillSearch::kindOf is given the text of that box, so the
// wording must be one it recognises.
const QString kPayables = QStringLiteral("CONTAS A PAGAR");
const QString kReceivables = QStringLiteral("CONTAS A RECEBER");

// The columns of Grid1, in order.
const QStringList kColumns{QStringLiteral("D3"), QStringLiteral("D4"),     QStringLiteral("D5"), QStringLiteral("D7"),
                           QStringLiteral("D9"), QStringLiteral("CODIGO"), QStringLiteral("D6"), QStringLiteral("D8")};
} // namespace

BUSCON::BUSCON(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BUSCON"));
    setWindowTitle(QStringLiteral("Busca - Contas"));
    A26 = comboBox(this, QStringLiteral("A26"), {kPayables, kReceivables});
    Combo2 = comboBox(this, QStringLiteral("Combo2"),
                      {QStringLiteral("03 DIAS"), QStringLiteral("07 DIAS"), QStringLiteral("30 DIAS")});
    A2 = dateBox(this, QStringLiteral("A2"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("..."));
    A3 = dateBox(this, QStringLiteral("A3"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("..."));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("> Busca"));
    TEXT1 = control<QLineEdit>(this, QStringLiteral("TEXT1"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("> Abre"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("> Busca"));
    D8 = comboBox(this, QStringLiteral("D8"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("> Busca"));
    // Titles and widths follow kColumns position by position: index 2 is "Valor" over D5, and
    // index 5 is "Controle" over CODIGO, which gridDoubleClicked reads. A change of order has to
    // be made in all of these places.
    Grid1 = resultGrid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Venc."), QStringLiteral("NºDoc."), QStringLiteral("Valor"), QStringLiteral("Tipo"),
                  QStringLiteral("Cliente"), QStringLiteral("Controle"), QStringLiteral("Descritivo/Histórico"),
                  QStringLiteral("Centro de Custo")},
                       {1050, 1400, 1000, 1100, 2800, 900, 2300, 2300});
    Grid1->rows()->setFormat(2, gridAmountFormat());
    Combo1 = comboBox(this, QStringLiteral("Combo1"),
                      {QStringLiteral("VENCIMENTO"), QStringLiteral("Nº DOC"), QStringLiteral("VALOR"),
                       QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("HISTÓRICO")});
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Ver Todas"));
    NN = control<QLabel>(this, QStringLiteral("NN"));
    D11 = control<QLabel>(this, QStringLiteral("D11"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("Busca &Cliente"));
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("Busca &Baixas"));
    SSCommand3 = control<QPushButton>(this, QStringLiteral("SSCommand3"), QStringLiteral("Busca &Plano"));
    SSCommand3->hide();
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));

    auto *top = new QGridLayout;
    int r = 0;
    // Each call lays out one row, with the label in column 0 and the widgets from column 1 on. As
    // r is captured by reference, the next call lands one row lower: A3, Command4 and Command1
    // take columns 1 to 3 of row 3.
    auto row = [&](const QString &label, std::initializer_list<QWidget *> widgets) {
        top->addWidget(new QLabel(label, this), r, 0);
        int c = 1;
        for (QWidget *w : widgets) top->addWidget(w, r, c++);
        ++r;
    };
    row(QStringLiteral("SELECIONE O TIPO DE BUSCA:"), {A26});
    row(QStringLiteral("PRÓXIMOS:"), {Combo2});
    row(QStringLiteral("DATA INICIAL:"), {A2, Command17});
    row(QStringLiteral("DATA FINAL:"), {A3, Command4, Command1});
    row(QStringLiteral("BUSCA POR CONTROLE:"), {TEXT1, Command2});
    row(QStringLiteral("BUSCA POR Nº DOCUMENTO:"), {Text2, Command3});
    row(QStringLiteral("CENTRO DE CUSTOS/GRUPO:"), {D8, Command5});
    row(QStringLiteral("ORDENAR TABELA POR ORDEM:"), {Combo1, Command6});
    auto *foot = new QHBoxLayout;
    foot->addWidget(NN);
    foot->addWidget(D11);
    foot->addStretch();
    for (QPushButton *b : {SSCommand1, SSCommand2, SSCommand3, SSCommand5}) foot->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addWidget(new QLabel(QStringLiteral("PARA BAIXAR, APAGAR OU ALTERAR UMA CONTA, DE UM DUPLO CLIQUE SOBRE A "
                                                "MESMA OU DIGITE O Nº DE CONTROLE."),
                                 this));
    layout->addLayout(foot);

    EntryBehaviour::apply(this);
    for (QLineEdit *date : {A2, A3}) onLeave(date, [date] { todayWhenInvalid(date); });
    // Runs on leaving the box as well as on picking an entry, so that a typed choice counts too.
    // Leaving the box with a choice still in it sets the dates and searches again.
    onLeave(Combo2, [this] { nextDays(Combo2->currentText()); });
    connect(Combo2, &QComboBox::textActivated, this, &BUSCON::nextDays);
    connect(Combo1, &QComboBox::textActivated, this, [this] { BUS(); });
    connect(Command1, &QPushButton::clicked, this, &BUSCON::periodSearch);
    connect(Command3, &QPushButton::clicked, this, &BUSCON::documentSearch);
    connect(Command5, &QPushButton::clicked, this, &BUSCON::costCentreSearch);
    connect(Command6, &QPushButton::clicked, this, &BUSCON::allClicked);
    connect(Command2, &QPushButton::clicked, this, &BUSCON::openTyped);
    connect(Command17, &QPushButton::clicked, this, [this] { calendar(A2); });
    connect(Command4, &QPushButton::clicked, this, [this] { calendar(A3); });
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });
    connect(SSCommand1, &QPushButton::clicked, this, [] {
        // Fetched by name; without a dialog under that name the click does nothing.
        if (auto *statement = qobject_cast<QDialog *>(Screens::get(QStringLiteral("CONCLIE")))) Modal::exec(*statement);
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        CONBX settled(this);
        Modal::exec(settled);
    });
    connect(SSCommand5, &QPushButton::clicked, this, &BUSCON::backClicked);

    attempt([&] { refill(D8, LedgerLists::costCentres(Db::main())); });
    // The constructor starts no search: dates, count and total get opening values, and the grid
    // stays empty until a search is asked for.
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
    NN->setText(QStringLiteral("0"));
    A26->setEditText(kPayables);
    D11->setText(QStringLiteral("0,00"));
    CenterForm(this);
}

// Leaving A2 already replaces a bad date with today. This catches a box that is still unreadable
// when a search starts, and opens the period at the earliest date instead. The date is written
// into the box, so that the screen shows the period searched.
QDate BUSCON::periodStart()
{
    if (!dateOf(A2->text())) A2->setText(dateText(BillSearch::earliest()));
    return dateOr(A2->text(), BillSearch::earliest());
}

// Does the same for the end of the period, falling back to the latest date.
QDate BUSCON::periodEnd()
{
    if (!dateOf(A3->text())) A3->setText(dateText(BillSearch::latest()));
    return dateOr(A3->text(), BillSearch::latest());
}

// Grid and total are reset before the queries, so that a failure does not leave old figures beside
// new criteria. When count is false, NN is neither reset nor written: after a period search that
// counted 12 bills, a document search leaves the 12 there.
void BUSCON::list(const BillQuery &bills, bool count)
{
    Grid1->rows()->clear();
    D11->setText(Money().format());
    if (count) NN->setText(QStringLiteral("0"));
    attempt([&] {
        // The total is read separately from the rows, but for the same bills. Both run in one
        // attempt, so a failing listing leaves the total at zero.
        Grid1->rows()->setQuery(Db::main(), BillSearch::listing(bills, kColumns));
        const BillTotals totals = BillSearch::totals(Db::main(), bills);
        D11->setText(totals.amounts.format());
        if (count) NN->setText(QString::number(totals.count));
    });
}

void BUSCON::periodSearch()
{
    // The dates are settled first, because both calls may rewrite their boxes.
    const QDate from = periodStart(), to = periodEnd();
    list(BillSearch::openInPeriod(BillSearch::kindOf(A26->currentText()), from, to), true);
}

// Works from the period and kind in the boxes, not from the rows on screen: after a document or
// cost-centre search, choosing an order lists the period again. An entry without an order column
// returns before a box is touched.
void BUSCON::BUS()
{
    const QString column = BillSearch::orderColumn(Combo1->currentText());
    if (column.isEmpty()) return;
    const QDate from = periodStart(), to = periodEnd();
    list(BillSearch::openInPeriod(BillSearch::kindOf(A26->currentText()), from, to, column), true);
}

// The text must equal one of the three choices exactly; with anything else the dates and the grid
// stay as they are. On 10 March, "07 DIAS" gives 10 to 17 March.
void BUSCON::nextDays(const QString &choice)
{
    static const QList<QPair<QString, int>> days{
        {QStringLiteral("03 DIAS"), 3}, {QStringLiteral("07 DIAS"), 7}, {QStringLiteral("30 DIAS"), 30}};
    for (const auto &[text, count] : days)
        if (text == choice) {
            A2->setText(dateText(Clock::today()));
            A3->setText(dateText(Clock::today().addDays(count)));
            periodSearch();
            return;
        }
}

// Period and kind play no part here; only the text of Text2 goes into the query. The focus then
// moves to TEXT1, where a control number found in the grid can be typed.
void BUSCON::documentSearch()
{
    if (Text2->text().isEmpty()) return;
    list(BillSearch::openByDocument(Text2->text()), false);
    TEXT1->setFocus();
}

void BUSCON::costCentreSearch()
{
    if (D8->currentText().isEmpty()) return;
    // Both ends fall back to today and the boxes are not corrected, unlike periodStart and
    // periodEnd, which widen the period. The kind in A26 is not used.
    const QDate from = dateOr(A2->text(), Clock::today()), to = dateOr(A3->text(), Clock::today());
    list(BillSearch::openByCostCentre(D8->currentText(), from, to), false);
}

// Takes neither the period, the kind nor the order from the form.
void BUSCON::allClicked() { list(BillSearch::all(), true); }

void BUSCON::refreshOpenBillList()
{
    // An unreadable end becomes today here, not the latest date as in periodEnd. An unreadable
    // start counts as the earliest date but is not written into its box.
    if (!dateOf(A3->text())) A3->setText(dateText(Clock::today()));
    const QDate from = dateOr(A2->text(), BillSearch::earliest()), to = dateOr(A3->text(), Clock::today());
    list(BillSearch::openInPeriod(BillSearch::kindOf(A26->currentText()), from, to), false);
    // The number is emptied because the bill it named may just have been settled or deleted.
    TEXT1->clear();
}

// BX calls this when it is left by its back button; the listing is not touched.
void BUSCON::clearControlNumber() { TEXT1->clear(); }

void BUSCON::openTyped()
{
    const QString typed = TEXT1->text().trimmed();
    if (typed.isEmpty()) return;
    // Typed numbers and grid cells both go through controlNumber, so openSettlement gets them in
    // the same form.
    openSettlement(controlNumber(typed));
}

void BUSCON::gridDoubleClicked(int row)
{
    // A row outside the grid is dropped before its cell is read.
    if (row < 0 || row >= Grid1->rowCount()) return;
    openSettlement(controlNumber(Grid1->text(row, 5)));
}

// The number is handed over before the form runs. No result is read afterwards, so a change made
// there shows in this list only through refreshOpenBillList or a new search.
void BUSCON::openSettlement(const QString &code)
{
    bxx settlement(this);
    settlement.setControlNumber(code);
    Modal::exec(settlement);
}

// The calendar starts at today, whatever the box held. Today is written before it opens, so
// closing it without a choice leaves today in the box and not the earlier date. GetDate hands the
// chosen day back in date.
void BUSCON::calendar(QLineEdit *box)
{
    QDate date = Clock::today();
    box->setText(dateText(date));
    if (Cale::GetDate(date, QStringLiteral("Calendário"), box)) box->setText(dateText(date));
    box->setFocus();
}

void BUSCON::backClicked()
{
    reject();
    // The focus moves after this dialog has closed, and only if a Contas form is found.
    if (Contas *entry = Forms::find<Contas>()) entry->D1->setFocus();
}
