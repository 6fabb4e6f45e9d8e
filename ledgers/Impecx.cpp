/*
 * Prints the cash book for a period and shows its balance up to the end date. The cost centre is
 * not chosen here but taken from the cash book form, if one is found. Leaving the end date
 * computes the balance into A9, and printing repeats that before it stages the report data and
 * opens the preview.
 */
#include "ledgers/Impecx.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "data/CashBook.h"
#include "data/ReportRun.h"
#include "ledgers/CAIXA.h"
#include "ledgers/CashReports.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

Impecx::Impecx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Impecx"));
    setWindowTitle(QStringLiteral("Caixa - Relatórios"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    Combo1 = comboBox(this, QStringLiteral("Combo1"), CashReports::variants());
    TT = dateBox(this, QStringLiteral("TT"));
    // Hidden; it holds the date from which endLeft counts the balance, which therefore does not
    // depend on the initial date in A2.
    TT->hide();
    // The balance of the book may be below zero.
    A9 = control<MoneyEdit>(this, QStringLiteral("A9"), 2, MoneyEdit::Signed);
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Seleciona"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("DATA INICIAL"), A2);
    form->addRow(QStringLiteral("DATA FINAL:"), A3);
    form->addRow(QStringLiteral("OPÇÃO:"), Combo1);
    form->addRow(QStringLiteral("SALDO:"), A9);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand7, SSCommand1, SSCommand5}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Impressão"), this));
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("LIGUE A IMPRESSORA E COLOQUE O PAPEL."), this));
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    // The balance belongs to the former end date, so it is blanked while a new one is typed and
    // computed again on leaving.
    onEnter(A3, [this] { A9->setBlank(); });
    onLeave(A3, [this] { endLeft(); });
    connect(SSCommand7, &QPushButton::clicked, this, &Impecx::printClicked);
    connect(SSCommand1, &QPushButton::clicked, this, [] { Dialogs::service().choosePrinter(); });
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::close);
    A9->setValue(Money());
    TT->setText(QStringLiteral("01/01/1980"));
    CenterForm(this);
}

// The base class still gets the event after the dates are set, so normal activation handling goes
// on.
bool Impecx::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) activated();
    return QDialog::event(event);
}

void Impecx::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activated();
}

// Sets both dates to today and puts the cursor in the first, on showing and on each activation of
// the window.
void Impecx::activated()
{
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
    A2->setFocus();
}

// Sums the book from the date in TT to the end date, so movements before A2 are included. If the
// query fails, A9 keeps what it held.
void Impecx::endLeft()
{
    todayWhenInvalid(A3);
    // The balance is written as the plain amount, without a thousands point.
    attempt([&] {
        A9->setValue(
            CashBook::balance(Db::main(), dateOr(TT->text(), QDate(1980, 1, 1)), dateOr(A3->text(), Clock::today())),
            MoneyLayout::Plain);
    });
}

void Impecx::printClicked()
{
    // The cash book form may not exist, so book can be null and the cost centre is then empty.
    // Both uses of the pointer are guarded for that.
    CAIXA *book = Forms::find<CAIXA>();
    const QString costCentre = book ? book->Combo1->currentText() : QString();
    QString variant = Combo1->currentText();
    // Only the report by cost centre needs one. The dialog closes so that the user can choose it
    // in the cash book form, whose box gets the focus.
    if (variant == CashReports::ByCostCentre && costCentre.isEmpty()) {
        Dialogs::info(QStringLiteral("Selecione o CENTRO DE CUSTOS antes de imprimir"));
        close();
        if (book) book->Combo1->setFocus();
        return;
    }
    // An empty option prints the complete report.
    if (variant.isEmpty()) variant = CashReports::Complete;
    todayWhenInvalid(A2);
    // The balance printed is the one of the end date as it stands now, even when
    // the date was typed and the box not yet left.
    endLeft();
    attempt([&] {
        // stagePeriod writes the data and returns the name of the template that fits the variant,
        // so it has to come before the report run.
        const QString tpl = CashReports::stagePeriod(Db::main(), variant, dateOr(A2->text(), Clock::today()),
                                                     dateOr(A3->text(), Clock::today()), costCentre, A9->value());
        ReportRun(tpl).fromStaging(QStringLiteral("Rela2_Rela2")).to(ReportDestination::Preview).exec();
    });
}
