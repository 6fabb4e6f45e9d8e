/*
 * Asks CashFlow for the day-by-day movement between two dates, lists it in a grid and shows the
 * totals beside it. The constructor builds and wires the controls and puts today in both date
 * boxes but runs no search, so the grid starts empty. A search reads the boxes, refuses a period
 * that is too long, then fills grid and labels from a single result. The wipe asks for permission
 * and two confirmations, leaves the deletion to CashFlow and closes the window only once it has
 * succeeded.
 */
#include "documents/fluxo.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/Maintenance.h"
#include "documents/CashFlow.h"
#include "documents/DocumentWidgets.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;
using DocumentWidgets::pickDate;

fluxo::fluxo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fluxo"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("DATA"), QStringLiteral("SALDO  INICIAL"), QStringLiteral("ENTRADAS"),
                  QStringLiteral("SAÍDAS"), QStringLiteral("SALDO  FINAL")},
                 {1500, 1700, 1700, 1700, 1700});
    // The two arrays are paired by index, so they must keep the same order and the loop bound must
    // match their length. Pointers to the members are needed because the loop assigns the members
    // themselves.
    QLabel **labels[] = {&T1, &T2, &T3, &RR, &PP, &CC, &BB};
    const char *names[] = {"T1", "T2", "T3", "RR", "PP", "CC", "BB"};
    for (int i = 0; i < 7; ++i) *labels[i] = control<QLabel>(this, QLatin1String(names[i]), QStringLiteral("0,00"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Busca"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("..."));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("..."));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"),
                                    QStringLiteral("Você sabe o que é fluxo de caixa? Clique aqui"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("VER DADOS"));
    Command2->hide();  // saved hidden; no step shows it
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Volta"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Apagar tudo"));

    auto *dates = new QHBoxLayout;
    // The casts give the braced list a single element type; a mix of QLineEdit and QPushButton
    // pointers would not compile here.
    for (QWidget *w : {static_cast<QWidget *>(A2), static_cast<QWidget *>(Command17), static_cast<QWidget *>(A3),
                       static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command1)})
        dates->addWidget(w);
    auto *totals = new FormGrid;
    totals->addRow(QStringLiteral("(+)TOTAL ENTRADAS:"), T1);
    totals->addRow(QStringLiteral("(-)TOTAL SAÍDAS:"), T2);
    totals->addRow(QStringLiteral("(=)TOTAL SALDO:"), T3);
    totals->addRow(QStringLiteral("CONTAS A RECEBER:"), RR);
    totals->addRow(QStringLiteral("CONTAS A PAGAR::"), PP);
    totals->addRow(QStringLiteral("SALDO CAIXA:"), CC);
    totals->addRow(QStringLiteral("SALDO EM BANCOS:"), BB);
    auto *middle = new QHBoxLayout;
    // The stretch of 1 gives spare width to the grid, while the totals column keeps the width it
    // needs.
    middle->addWidget(Grid1, 1);
    middle->addLayout(totals);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command3, Command2, Command6, Command5}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    onLeave(A3, [this] { todayWhenInvalid(A3); });
    connect(Command1, &QPushButton::clicked, this, &fluxo::searchClicked);
    connect(Command6, &QPushButton::clicked, this, &fluxo::wipeClicked);
    connect(Command17, &QPushButton::clicked, this, [this] { pickDate(A2); });
    connect(Command4, &QPushButton::clicked, this, [this] { pickDate(A3); });
    connect(Command3, &QPushButton::clicked, this, [] {
        Dialogs::show(QStringList{
            QStringLiteral("Fluxo de caixa é um instrumento gerencial que controla e informa todas as movimentações financeiras"),
            QStringLiteral("(entradas e saídas de valores monetários) de um dado período – pode ser diário, semanal, mensal, etc."),
            QStringLiteral("O fluxo de caixa é composto dos dados obtidos dos controles de contas a pagar,"),
            QStringLiteral("contas a receber, bancos , de saldos de aplicações, e todos os demais que "),
            QStringLiteral("representem as movimentaçõesde recursos financeiros disponíveis da empresa.")}
                          .join(QStringLiteral("\r\n")));
    });
    connect(Command5, &QPushButton::clicked, this, [] { Forms::unload<fluxo>(); });
    CenterForm(this);
    // Both boxes start on the same day, so a search without further typing covers just today.
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
}

void fluxo::searchClicked()
{
    // Repeated here so that the search does not depend on the boxes having been left first. dateOr
    // below still falls back to today for a text that gives no date.
    todayWhenInvalid(A2);
    todayWhenInvalid(A3);
    const QDate start = dateOr(A2->text(), Clock::today());
    const QDate end = dateOr(A3->text(), Clock::today());
    // Tested before anything is cleared, so a refused period leaves the earlier result on screen.
    // The focus goes to the end date for correction.
    if (CashFlow::tooLong(start, end)) {
        Dialogs::show(QStringLiteral("O período entre as datas,  não pode ser maior que 60 dias."));
        A3->setFocus();
        return;
    }
    // Rows are appended below, so without this a second search would list its days under those of
    // the first.
    clearRows(Grid1);
    attempt([&] {
        const CashFlowResult r = CashFlow::compute(Db::main(), start, end);
        for (const CashFlowDay &day : r.days)
            appendRow(Grid1, {dateText(day.date), day.opening.format(), day.inflow.format(), day.outflow.format(),
                              day.closing.format()});
        // With no day in the result the three period totals are shown as zero, whatever the result
        // holds for them. The cash and bank balances below do not depend on this.
        const bool anyDay = !r.days.isEmpty();
        T1->setText((anyDay ? r.totalIn : Money()).format());
        T2->setText((anyDay ? r.totalOut : Money()).format());
        T3->setText((anyDay ? r.balance : Money()).format());
        CC->setText(r.cash.format());
        BB->setText(r.banks.format());
        // An absent receivable or payable amount is shown as zero.
        RR->setText(r.receivable.value_or(Money()).format());
        PP->setText(r.payable.value_or(Money()).format());
    });
    StripeGrid(Grid1, Entry::fromWindowsColour(0xFFFF00));
}

void fluxo::wipeClicked()
{
    // The order of the guards matters: permission first, then two separate questions, and a
    // refusal at one of them returns before the database is touched.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Está operação apaga todos os lançamentos do CAIXA, CONTAS A PAGAR, RECEBER E "
                                     "BANCOS, confirma?")))
        return;
    if (!Dialogs::yes(QStringLiteral("Tem certeza que deseja apagar todos os lançamentos do financeiro?"))) return;
    // A failed wipe ends here, so the success message is not shown and the window stays open.
    if (!attempt([] { CashFlow::wipeFinance(Db::main()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada."));
    // Kept as the last step, so that no member is used once the form has been unloaded.
    Forms::unload<fluxo>();
}
