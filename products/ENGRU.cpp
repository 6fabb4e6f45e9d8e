/*
 * Asks for a period and a group, then previews or prints a group movement report. The text of the
 * TT label decides which report: template, staging table, heading and the need for a group all
 * follow from it, so it must be set before printing. Leaving a date box fills in a missing date,
 * and printClicked fills in what is still missing, stages the rows and runs the report on them.
 */
#include "products/ENGRU.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/PickList.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "products/FormEvents.h"
#include "products/GroupMovementReports.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString farEnd = QStringLiteral("30/12/2099");
// With the input mask an untouched box still returns its separators, "//", so a date is recognised
// by parsing and not by the text being non-empty.
bool isDate(const QLineEdit *box) { return Values::parseDate(box->text()).has_value(); }
} // namespace

ENGRU::ENGRU(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ENGRU"));
    setWindowTitle(QStringLiteral("Relatórios"));
    auto *layout = new QGridLayout(this);
    TT = control<QLabel>(this, QStringLiteral("TT"));
    Label1 = control<QLabel>(this, QStringLiteral("Label1"),
                             QStringLiteral("DIGITE A DATA INICIAL,FINAL O GRUPO E CLIQUE NO BOTÃO IMPRIME."));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A1 = control<QComboBox>(this, QStringLiteral("A1"));
    A1->setEditable(true);
    A1->setInsertPolicy(QComboBox::NoInsert);
    for (QLineEdit *box : {A2, A3}) {
        box->setInputMask(QStringLiteral("99/99/9999;_"));
        box->installEventFilter(this);
    }
    layout->addWidget(TT, 0, 0, 1, 3);
    layout->addWidget(Label1, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("DATA INICIAL:"), this), 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), this), 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("GRUPO:"), this), 2, 2);
    layout->addWidget(A2, 3, 0);
    layout->addWidget(A3, 3, 1);
    layout->addWidget(A1, 3, 2);
    const ReportMenuButtons buttons = reportMenuButtons(this);
    SSCommand7 = buttons.print;
    SSCommand1 = buttons.select;
    SSCommand5 = buttons.back;
    layout->addLayout(buttons.row, 4, 0, 1, 3);
    // Enter moves from the start date to the end date, then to the group.
    setTabOrder(A2, A3);
    setTabOrder(A3, A1);
    setTabOrder(A1, SSCommand7);
    connect(SSCommand7, &QPushButton::clicked, this, &ENGRU::printClicked);
    EntryBehaviour::apply(this);
    CenterForm(this);
    try {
        // When the database fails the list stays empty and the dialog still opens; the box is
        // editable, so a group can be typed.
        A1->addItems(PickList::options(Db::main(), {QStringLiteral("C14_A1")}));
    } catch (const DbError &) {
    }
    // Adding items to an empty combo box selects the first one. Clearing the text leaves no group
    // chosen, which the check in printClicked relies on.
    A1->setEditText(QString());
}

bool ENGRU::eventFilter(QObject *watched, QEvent *event)
{
    if (isLeaving(event)) {
        if (watched == A2 && !isDate(A2)) {
            A2->setText(Values::dateText(Clock::today()));
        } else if (watched == A3) {
            if (!isDate(A2)) A2->setText(farEnd);
            if (!isDate(A3)) A3->setText(farEnd);
        }
    }
    // The event is passed on, so the box still does its own handling of it.
    return QDialog::eventFilter(watched, event);
}

void ENGRU::printClicked()
{
    namespace G = GroupMovementReports;
    // A box that was never entered has no date yet. With both untouched the period runs from
    // 30/12/1900 to 30/12/2099, and the dates read below can be dereferenced.
    if (!isDate(A2)) A2->setText(QStringLiteral("30/12/1900"));
    if (!isDate(A3)) A3->setText(farEnd);
    const QString title = TT->text();
    const QString templateName = G::templateOf(title);
    // A title without a template ends here, before anything is staged.
    if (templateName.isEmpty()) return;
    if (G::needsGroup(title) && A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Selecione o Grupo."));
        A1->setFocus();
        return;
    }
    try {
        // Staging comes before the question, so a database failure is told without asking first,
        // and Cancel leaves the rows staged.
        G::stage(Db::main(), title, A1->currentText(), *Values::parseDate(A2->text()), *Values::parseDate(A3->text()));
    } catch (const DbError &) {
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    // Cancel is offered only for entry titles; for the others No sends the report to the printer.
    const Dialogs::Answer answer =
        Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"),
                      G::isEntry(title) ? Dialogs::Buttons::YesNoCancel : Dialogs::Buttons::YesNo, Dialogs::Icon::Question);
    if (answer == Dialogs::Answer::Cancel) return;
    ReportRun(templateName)
        .fromStaging(G::stagingTableOf(title))
        .value(QStringLiteral("RELA"), G::headingOf(title))
        .value(QStringLiteral("DI"), A2->text())
        .value(QStringLiteral("DF"), A3->text())
        .to(answer == Dialogs::Answer::Yes ? ReportDestination::Preview : ReportDestination::Printer)
        .exec();
}
