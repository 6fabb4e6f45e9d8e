/*
 * Prints lists of bills, chosen from a menu of radio buttons. Impecon maps the marked option to
 * one of three dialogs, or exports the whole bills table to a spreadsheet. The dialogs share
 * BillReportForm, which holds the period and does the printing; the subclasses add their order
 * buttons or fill the name list. On print, the form kind, the title and the chosen order select a
 * report branch, the matching bills are put in a staging table, and the branch's template prints
 * from there. The title must therefore be set before printing starts.
 */
#include "documents/BillReportForms.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/TypeAhead.h"
#include "data/ReportRun.h"
#include "documents/PartyStatement.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;
using BillReports::Form;
using BillReports::Order;

namespace {
// The option number is both the index into Impecon's Option array and the suffix of the button's
// name. The title is more than a heading: it travels through the label TT to BillReports::branch,
// which uses it to choose the report.
struct MenuEntry {
    int option;
    const char *caption;
    Form form;
    const char *title;  // nullptr: the export of every bill
};

// Row order is screen order, which is why option 5 can stand last. Captions and titles hold
// accented letters in plain char strings, so they are read with fromUtf8.
const MenuEntry kMenu[] = {
    {1, "> CONTAS A PAGAR.", Form::List, "RELATÓRIO DE CONTAS A PAGAR"},
    {2, "> CONTAS PAGAS.", Form::List, "RELATÓRIO DE CONTAS PAGAS"},
    {3, "> CONTAS A RECEBER.", Form::List, "RELATÓRIO DE CONTAS A RECEBER"},
    {4, "> CONTAS RECEBIDAS.", Form::List, "RELATÓRIO DE CONTAS RECEBIDAS"},
    {6, "> CONTAS A PAGAR POR PLANO DE CONTAS.", Form::CostCentre, "RELATÓRIO DE CONTAS A PAGAR POR PLANO DE CONTAS"},
    {7, "> CONTAS A RECEBER POR PLANO DE CONTAS.", Form::CostCentre,
     "RELATÓRIO DE CONTAS A RECEBER POR PLANO DE CONTAS"},
    {8, "> CONTAS RECEBIDAS POR PLANO DE CONTAS.", Form::CostCentre,
     "RELATÓRIO DE CONTAS RECEBIDAS POR PLANO DE CONTAS"},
    {9, "> CONTAS PAGAS POR PLANO DE CONTAS.", Form::CostCentre, "RELATÓRIO DE CONTAS PAGAS POR PLANO DE CONTAS"},
    {10, "> CONTAS A PAGAR POR CLIENTE/FORNECEDOR.", Form::Name, "RELATÓRIO DE CONTAS A PAGAR POR CLIENTE"},
    {11, "> CONTAS PAGAS POR CLIENTE/FORNECEDOR.", Form::Name, "RELATÓRIO DE CONTAS PAGAS POR CLIENTE"},
    {12, "> CONTAS A RECEBER POR CLIENTE.", Form::Name, "RELATÓRIO DE CONTAS A RECEBER POR CLIENTE"},
    {13, "> CONTAS RECEBIDAS POR CLIENTE.", Form::Name, "RELATÓRIO DE CONTAS RECEBIDAS POR CLIENTE"},
    {5, "> RELATÓRIO EM EXCEL GERAL", Form::List, nullptr},
};

// The title goes in before the dialog runs because printClicked reads it back from TT. The form is
// unloaded afterwards, so dates and choices are not meant to carry over to the next report.
template <typename T> void openReport(const QString &title)
{
    T *form = Forms::get<T>();
    form->setTitle(title);
    Modal::exec(*form);
    Forms::unload<T>();
}
} // namespace

Impecon::Impecon(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Impecon"));
    setWindowTitle(QStringLiteral("Contas - Relatórios"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Marque a opção desejada e clique em imprime:"), this));
    for (const MenuEntry &e : kMenu) {
        Option[e.option] = control<QRadioButton>(this, QStringLiteral("Option%1").arg(e.option), QString::fromUtf8(e.caption));
        layout->addWidget(Option[e.option]);
    }
    // Radio buttons with the same parent exclude each other, so with one marked from the start
    // printClicked finds exactly one checked option.
    Option[1]->setChecked(true);
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Seleciona"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Volta"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand7, SSCommand1, Command1}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(SSCommand7, &QPushButton::clicked, this, &Impecon::printClicked);
    connect(SSCommand1, &QPushButton::clicked, this, [] { Dialogs::service().choosePrinter(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

void Impecon::printClicked()
{
    for (const MenuEntry &e : kMenu) {
        if (!Option[e.option]->isChecked()) continue;
        // This test has to come before the switch. The export entry also carries Form::List, so
        // without it option 5 would open IMPECON2 with an empty title. Option 7, by contrast, has
        // a title and Form::CostCentre and opens IMPECON3.
        if (!e.title) {
            // The export of every bill: the live bills table through its template, as a spreadsheet.
            Dialogs::OpenFileRequest request;
            request.filter = QStringLiteral("Excel (*.xlsx)|*.xlsx");
            request.initialName = QStringLiteral("relatoriogeralcontas.xlsx");
            const QString path = Dialogs::service().saveFile(request);
            // An empty path means no file was chosen, so nothing is exported.
            if (path.isEmpty()) return;
            // The export skips the staging table and takes no period: it is sorted by CODIGO and
            // not limited by date.
            attempt([&] {
                ReportRun(QStringLiteral("relatoriogeralcontas"))
                    .fromTable(QLatin1String(Bills::Table))
                    .orderBy({QStringLiteral("CODIGO")})
                    .to(ReportDestination::SpreadsheetFile, path)
                    .exec();
            });
            return;
        }
        const QString title = QString::fromUtf8(e.title);
        switch (e.form) {
        case Form::List: openReport<IMPECON2>(title); break;
        case Form::CostCentre: openReport<IMPECON3>(title); break;
        case Form::Name: openReport<IMPECON4>(title); break;
        }
        return;
    }
}

BillReportForm::BillReportForm(Form form, const QString &instruction, QWidget *parent)
    : QDialog(parent), m_form(form)
{
    setWindowTitle(QStringLiteral("Impressão"));
    TT = control<QLabel>(this, QStringLiteral("TT"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    Seleciona = control<QPushButton>(this, form == Form::List ? QStringLiteral("SSCommand3") : QStringLiteral("SSCommand1"),
                                     QStringLiteral("&Seleciona"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    // The list form has no name box. A1 must stay null there, since the row below and printClicked
    // test the pointer to know whether a name is needed.
    if (form != Form::List) A1 = comboBox(this, QStringLiteral("A1"));
    auto *fields = new FormGrid;
    if (A1)
        fields->addRow(form == Form::CostCentre ? QStringLiteral("SELECIONE O PLANO DE CONTAS:")
                                                : QStringLiteral("SELECIONE O CLIENTE/FORNECEDOR:"),
                       A1);
    fields->addRow(QStringLiteral("DATA INICIAL:"), A2);
    fields->addRow(QStringLiteral("DATA FINAL:"), A3);
    // An empty slot between the dates and the instruction text. Subclass constructors run after
    // this one and put their order buttons here; the name form leaves it empty.
    m_extra = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand7, Seleciona, SSCommand5}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TT);
    layout->addWidget(new QLabel(QStringLiteral("Impressão"), this));
    layout->addLayout(fields);
    layout->addLayout(m_extra);
    layout->addWidget(new QLabel(instruction, this));
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    // Leaving a date box that holds no date: the name form reaches back to
    // 30/12/1900, the other two start today; every end box runs to 30/12/2099.
    onLeave(A2, [this] {
        if (!dateOf(A2->text())) A2->setText(m_form == Form::Name ? QStringLiteral("30/12/1900") : dateText(Clock::today()));
    });
    onLeave(A3, [this] {
        if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2099"));
    });
    connect(SSCommand7, &QPushButton::clicked, this, &BillReportForm::printClicked);
    connect(Seleciona, &QPushButton::clicked, this, [] { Dialogs::service().choosePrinter(); });
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    // Both ends start at today, so an untouched form reports a single day.
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
}

void BillReportForm::setTitle(const QString &title) { TT->setText(title); }

void BillReportForm::printClicked()
{
    if (A1 && A1->currentText().isEmpty()) {
        Dialogs::show(m_form == Form::CostCentre ? QStringLiteral("Selecione o Plano de Contas.")
                                                 : QStringLiteral("Selecione o Cliente."));
        A1->setFocus();
        return;
    }
    // Repeats the date check for a print started while a box still holds no date. Here the start
    // falls back to 30/12/1900 on all three forms, unlike on leaving the box. The dereferences of
    // dateOf in the stage call rely on both boxes holding a date by now.
    if (!dateOf(A2->text())) A2->setText(QStringLiteral("30/12/1900"));
    if (!dateOf(A3->text())) A3->setText(QStringLiteral("30/12/2099"));
    const auto branch = BillReports::branch(m_form, TT->text(), order());
    // Set only once staging has succeeded. When no branch fits the title and order, the staging
    // table is emptied and this stays empty, so the method ends without printing old rows.
    std::optional<BillReports::Branch> chosen;
    bool staged = attempt([&] {
        if (!branch) {
            BillReports::clearStaging(Db::main());
            return;
        }
        const QString match = A1 ? A1->currentText() : QString();
        // Builds the selection line handed to the staging step: the label followed by the chosen
        // name, or an empty text on the list form, which has no name to show.
        const QString tipo = m_form == Form::CostCentre ? QStringLiteral("PLANO DE CONTAS: ") + match
                             : m_form == Form::Name     ? QStringLiteral("CLIENTE: ") + match
                                                        : QString();
        BillReports::stage(Db::main(), m_form, *branch, *dateOf(A2->text()), *dateOf(A3->text()), match, tipo);
        chosen = branch;
    });
    if (!staged || !chosen) return;
    // Yes opens the preview and No goes to the printer. Cancel exists on the list and cost-centre
    // forms only, and it leaves the staged rows in place.
    const auto answer = Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"),
                                      m_form == Form::Name ? Dialogs::Buttons::YesNo : Dialogs::Buttons::YesNoCancel,
                                      Dialogs::Icon::Question);
    if (answer == Dialogs::Answer::Cancel) return;
    ReportRun(chosen->templateName)
        .fromStaging(QLatin1String(BillReports::Staging))
        .to(answer == Dialogs::Answer::Yes ? ReportDestination::Preview : ReportDestination::Printer)
        .exec();
}

IMPECON2::IMPECON2(QWidget *parent)
    : BillReportForm(Form::List, QStringLiteral("DIGITE A DATA INICIAL E FINAL E CLIQUE NO BOTÃO IMPRIME."), parent)
{
    setObjectName(QStringLiteral("IMPECON2"));
    T1 = control<QRadioButton>(this, QStringLiteral("T1"), QStringLiteral("Ordem de Vencimento."));
    T2 = control<QRadioButton>(this, QStringLiteral("T2"), QStringLiteral("Ordem de Emissão."));
    T3 = control<QRadioButton>(this, QStringLiteral("T3"), QStringLiteral("Ordem de Operação."));
    T4 = control<QRadioButton>(this, QStringLiteral("T4"), QStringLiteral("Ordem de Operação."));
    for (QRadioButton *t : {T1, T2, T3, T4}) m_extra->addWidget(t);
    T1->setChecked(true);
}

// T3 and T4 show the same caption but select different orders, Operation and OperationKeepIssue.
// T1 is not tested: due date is what remains when no other button is marked.
Order IMPECON2::order() const
{
    return T2->isChecked() ? Order::Issue : T3->isChecked() ? Order::Operation : T4->isChecked() ? Order::OperationKeepIssue : Order::Due;
}

IMPECON3::IMPECON3(QWidget *parent)
    : BillReportForm(Form::CostCentre,
                     QStringLiteral("DIGITE A DATA INICIAL,FINAL O PLANO DE CONTAS E CLIQUE NO BOTÃO IMPRIME."), parent)
{
    setObjectName(QStringLiteral("IMPECON3"));
    T1 = control<QRadioButton>(this, QStringLiteral("T1"), QStringLiteral("Ordem de Vencimento."));
    T2 = control<QRadioButton>(this, QStringLiteral("T2"), QStringLiteral("Ordem de Emissão."));
    T3 = control<QRadioButton>(this, QStringLiteral("T3"), QStringLiteral("Ordem de Operação."));
    for (QRadioButton *t : {T1, T2, T3}) m_extra->addWidget(t);
    T1->setChecked(true);
    // Grouping by A2 gives each name once, sorted. The names are collected first and added
    // together, so a query that fails midway leaves the list empty rather than partly filled.
    attempt([&] {
        QStringList names;
        for (RecordSet rs = Db::main().query(QStringLiteral("SELECT \"A2\" FROM \"GRUPO_A1\" GROUP BY \"A2\" ORDER BY \"A2\""));
             !rs.eof(); rs.moveNext())
            names.append(rs.text(QStringLiteral("A2")));
        A1->addItems(names);
    });
    // Undoes the combo box's automatic choice of its first item, so printClicked asks for a cost
    // centre instead of printing one nobody picked.
    A1->setCurrentIndex(-1);
}

Order IMPECON3::order() const
{
    return T2->isChecked() ? Order::Issue : T3->isChecked() ? Order::Operation : Order::Due;
}

// Has no order buttons; the name to report on comes from the counterparts list attached to A1. The
// selection is cleared after the list is attached, so the form opens without a name.
IMPECON4::IMPECON4(QWidget *parent)
    : BillReportForm(Form::Name, QStringLiteral("DIGITE A DATA INICIAL,FINAL O NOME DO CLIENTE E CLIQUE NO BOTÃO IMPRIME."),
                     parent)
{
    setObjectName(QStringLiteral("IMPECON4"));
    TypeAhead::attach(A1, LedgerLists::counterparts());
    A1->setCurrentIndex(-1);
}
