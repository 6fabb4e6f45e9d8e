/*
 * Searches bills on one tab and deletes them in bulk on the other. Each search handler turns its
 * boxes into a BillQuery through BillSearch and hands it to list(), which fills the grid and both
 * totals from that same query. Dates are checked when a box is left and again when a search runs,
 * with a fallback for text that is no date. The deletion tab has its own type and date boxes, so
 * nothing chosen for a search affects what is deleted.
 */
#include "ledgers/CONBX.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "core/ResultGrid.h"
#include "customers/CustomerRecord.h"
#include "ledgers/BX.h"
#include "ledgers/BillSearch.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// BillSearch matches these texts word for word to find the kind of bill and the deletion wanted,
// so a new wording here has to be made there too.
const QString kPaid = QStringLiteral("CONTAS PAGAS");
const QString kReceived = QStringLiteral("CONTAS RECEBIDAS");

// Puts a box and its button in one form row, with the spare width going to the box. The layout
// moves both widgets under the new row, which belongs to the given parent.
QWidget *pair(QWidget *parent, QWidget *a, QWidget *b)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(a, 1);
    layout->addWidget(b);
    return row;
}
} // namespace

CONBX::CONBX(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CONBX"));
    setWindowTitle(QStringLiteral("Busca Contas Pagas ou Recebidas"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto *search = new QWidget(SSTab1);
    auto *erase = new QWidget(SSTab1);
    SSTab1->addTab(search, QStringLiteral("01- Busca contas pagas ou recebidas"));
    SSTab1->addTab(erase, QStringLiteral("02- Apaga contas por período"));

    A26 = comboBox(search, QStringLiteral("A26"), {kPaid, kReceived});
    A2 = dateBox(search, QStringLiteral("A2"));
    A3 = dateBox(search, QStringLiteral("A3"));
    OPE = comboBox(search, QStringLiteral("OPE"),
                   {QStringLiteral("PELO VENCIMENTO"), QStringLiteral("PELA EMISSÃO"),
                    QStringLiteral("PELA OPERAÇÃO (PAG./REC.)")});
    Command1 = control<QPushButton>(search, QStringLiteral("Command1"), QStringLiteral("< Busca"));
    D9 = comboBox(search, QStringLiteral("D9"));
    Command2 = control<QPushButton>(search, QStringLiteral("Command2"), QStringLiteral("< Busca"));
    Combo2 = comboBox(search, QStringLiteral("Combo2"),
                      {QStringLiteral("VENCIMENTO"), QStringLiteral("Nº DOC"), QStringLiteral("VALOR"),
                       QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("HISTÓRICO")});
    Command6 = control<QPushButton>(search, QStringLiteral("Command6"), QStringLiteral("Ver Todas"));
    // These headings follow the order of the database columns in list(). Columns 2 and 3 are
    // formatted as amounts, and column 7 gives gridDoubleClicked() the bill's number, so a moved
    // column means changes in all these places.
    Grid1 = resultGrid(search, QStringLiteral("Grid1"),
                       {QStringLiteral("Venc."), QStringLiteral("NºDoc."), QStringLiteral("Valor"),
                        QStringLiteral("Vlr.Operação"), QStringLiteral("DT.Oper."), QStringLiteral("Tipo"),
                        QStringLiteral("Cliente"), QStringLiteral("Controle"), QStringLiteral("Histórico")},
                       {1050, 800, 1100, 1100, 1050, 1500, 2800, 900, 4300});
    for (int amount : {2, 3}) Grid1->rows()->setFormat(amount, gridAmountFormat());
    D11 = moneyBox(search, QStringLiteral("D11"));
    D12 = moneyBox(search, QStringLiteral("D12"));
    // A child of the dialog and not of a tab, so it stays visible on both.
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    // Unlike A26, this list also offers the open bills, payable and receivable.
    Combo1 = comboBox(erase, QStringLiteral("Combo1"),
                      {kPaid, QStringLiteral("CONTAS A PAGAR"), kReceived, QStringLiteral("CONTAS A RECEBER")});
    D1 = dateBox(erase, QStringLiteral("D1"));
    D2 = dateBox(erase, QStringLiteral("D2"));
    SSCommand3 = control<QPushButton>(erase, QStringLiteral("SSCommand3"), QStringLiteral("Apaga"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("SELECIONE O TIPO DE BUSCA:"), A26);
    form->addRow(QStringLiteral("DATA INICIAL:"), A2);
    form->addRow(QStringLiteral("DATA FINAL:"), A3);
    form->addRow(QStringLiteral("OPERAÇÃO:"), pair(search, OPE, Command1));
    form->addRow(QStringLiteral("CLIENTE:"), pair(search, D9, Command2));
    form->addRow(QStringLiteral("ORDENAR:"), pair(search, Combo2, Command6));
    auto *totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("TOTAL:"), search));
    totals->addWidget(D11);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL:"), search));
    totals->addWidget(D12);
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addLayout(form);
    searchLayout->addWidget(Grid1, 1);
    searchLayout->addLayout(totals);
    auto *eraseForm = new FormGrid(erase);
    eraseForm->addRow(new QLabel(QStringLiteral("1º SELECIONE O TIPO E DIGITE O PERÍODO QUE DESEJA APAGAR."), erase));
    eraseForm->addRow(new QLabel(QStringLiteral("2º CLIQUE NO BOTÃO APAGA E AGUARDE."), erase));
    eraseForm->addRow(new QLabel(QStringLiteral("3º RECOMENDA-SE FAZER O BACKUP ANTES DESTA OPERAÇÃO."), erase));
    eraseForm->addRow(QStringLiteral("SELECIONE O TIPO:"), Combo1);
    eraseForm->addRow(QStringLiteral("DATA INICIAL:"), D1);
    eraseForm->addRow(QStringLiteral("DATA FINAL:"), D2);
    eraseForm->addRow(QString(), SSCommand3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addWidget(SSCommand5, 0, Qt::AlignRight);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    onLeave(A2, [this] { startLeft(); });
    onLeave(A3, [this] { endLeft(); });
    onLeave(D1, [this] { todayWhenInvalid(D1); });
    onLeave(D2, [this] { todayWhenInvalid(D2); });
    // A name search uses the period as well, so leaving the name completes both dates and shows
    // the user which period will apply.
    onLeave(D9, [this] {
        startLeft();
        todayWhenInvalid(A3);
    });
    connect(Command1, &QPushButton::clicked, this, &CONBX::periodSearch);
    connect(Command2, &QPushButton::clicked, this, &CONBX::nameSearch);
    connect(Command6, &QPushButton::clicked, this, &CONBX::allClicked);
    // textActivated follows a choice made by the user and not text set by code. Choosing the same
    // order again repeats the search.
    connect(Combo2, &QComboBox::textActivated, this, [this] { BUS(); });
    connect(SSCommand3, &QPushButton::clicked, this, &CONBX::bulkDeleteClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });

    TypeAhead::attach(D9, CustomerRecord::names());
    // All four dates start at today, so an untouched period covers a single day for searching and
    // for deleting.
    for (QLineEdit *date : {D1, D2, A2, A3}) date->setText(dateText(Clock::today()));
    D11->setValue(Money());
    D12->setValue(Money());
    A26->setEditText(kPaid);
    Combo1->setEditText(kPaid);
    CenterForm(this);
}

// A blank or invalid start becomes 01/01/1900, which in practice leaves the period open at its
// beginning.
void CONBX::startLeft()
{
    if (!dateOf(A2->text())) A2->setText(dateText(BillSearch::earliest()));
}

// The totals return to zero because a visit to the end date announces a new search; the rows stay
// until one runs.
void CONBX::endLeft()
{
    todayWhenInvalid(A3);
    D11->setValue(Money());
    D12->setValue(Money());
}

// Grid and totals are emptied before the query, so a failed search cannot leave the figures of the
// previous one on screen.
void CONBX::list(const BillQuery &bills)
{
    // The order matches the grid's headings: D5 at index 2 is "Valor", VP at 3 is "Vlr.Operação"
    // and CODIGO at 7 is "Controle".
    static const QStringList columns{QStringLiteral("D3"), QStringLiteral("D4"), QStringLiteral("D5"),
                                     QStringLiteral("VP"), QStringLiteral("PG"), QStringLiteral("D7"),
                                     QStringLiteral("D9"), QStringLiteral("CODIGO"), QStringLiteral("D6")};
    Grid1->rows()->clear();
    D11->setValue(Money());
    D12->setValue(Money());
    attempt([&] {
        Grid1->rows()->setQuery(Db::main(), BillSearch::listing(bills, columns));
        const BillTotals totals = BillSearch::totals(Db::main(), bills);
        D11->setValue(totals.amounts);
        D12->setValue(totals.paid);
    });
}

// OPE decides which date the period is compared with. "CONTAS RECEBIDAS" with "PELA EMISSÃO"
// searches kind "Receber" on column D2; a text that is none of the choices gives an empty column,
// and the search then finds nothing.
void CONBX::periodSearch()
{
    const QDate from = dateOr(A2->text(), BillSearch::earliest()), to = dateOr(A3->text(), Clock::today());
    list(BillSearch::settledInPeriod(BillSearch::kindOf(A26->currentText()), BillSearch::dateColumnOf(OPE->currentText()),
                                     from, to));
}

// The period applies to the due date here, whatever OPE says, and the name in D9 must match the
// whole counterpart.
void CONBX::nameSearch()
{
    const QDate from = dateOr(A2->text(), BillSearch::earliest()), to = dateOr(A3->text(), Clock::today());
    list(BillSearch::settledOf(BillSearch::kindOf(A26->currentText()), D9->currentText(), from, to));
}

// Ignores every box of the tab and includes open bills, so both totals cover all bills.
void CONBX::allClicked() { list(BillSearch::all()); }

// Combo2 sets the order, while the period is compared with the due date (D3) regardless of OPE.
// "VALOR" sorts on D5; with both dates blank the search runs from 01/01/1900 to 30/12/2999,
// whereas periodSearch() would end at today.
void CONBX::BUS()
{
    const QString column = BillSearch::orderColumn(Combo2->currentText());
    // An unknown order leaves the present list and dates untouched.
    if (column.isEmpty()) return;
    // The fallback dates are written into the boxes so that the screen shows the period really
    // searched.
    if (!dateOf(A2->text())) A2->setText(dateText(BillSearch::earliest()));
    if (!dateOf(A3->text())) A3->setText(dateText(BillSearch::latest()));
    list(BillSearch::settledInPeriod(BillSearch::kindOf(A26->currentText()), QStringLiteral("D3"),
                                     dateOr(A2->text(), BillSearch::earliest()), dateOr(A3->text(), BillSearch::latest()),
                                     column));
}

// Without permission the dialog stays open and nothing is asked. An unknown choice has an empty
// question and so never reaches the deletion.
void CONBX::bulkDeleteClicked()
{
    if (!Maintenance::allowed()) return;
    const QString choice = Combo1->currentText();
    const QString question = BillSearch::bulkDeleteQuestion(choice);
    if (!question.isEmpty() && Dialogs::yes(question)) {
        // A date that is not valid counts as today, so two blank boxes limit the deletion to bills
        // due today and do not widen it.
        const QDate from = dateOr(D1->text(), Clock::today()), to = dateOr(D2->text(), Clock::today());
        attempt([&] { BillSearch::bulkDelete(Db::main(), choice, from, to); });
    }
    // Past the permission check the dialog closes in every case, also after a "no" or a failed
    // deletion.
    accept();
}

void CONBX::gridDoubleClicked(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    BX view(this);
    // The number has to be set before exec so that the view opens on the bill of this row. The
    // list is not searched again when the view closes.
    view.setControlNumber(controlNumber(Grid1->text(row, 7)));
    Modal::exec(view);
}
