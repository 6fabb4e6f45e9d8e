/*
 * Asks for a last day and deletes one kind of document dated up to it. Both buttons lead to
 * purge(), which checks the permission, settles the date, asks for confirmation and only then
 * calls Purge::run on the main database. Success closes the dialog; a refusal or a database error
 * leaves it open.
 */
#include "core/TELA.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Maintenance.h"
#include "core/Purge.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The mask keeps its slashes in the text, so a box left blank reads "//" rather than an empty
// string.
QLineEdit *dateBox(QWidget *parent, const QString &name)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    return box;
}
} // namespace

TELA::TELA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TELA"));
    setWindowTitle(QStringLiteral("Exclusão"));
    A1 = dateBox(this, QStringLiteral("A1"));
    // A1 is left out of the form but still supplies the lower limit that purge() reads.
    A1->hide();
    A2 = dateBox(this, QStringLiteral("A2"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("APAGAR EM PEDIDO / ORD.COMPRA"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("APAGAR EM ORDEM DE SERVIÇO"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("Excluir tudo até a data:"), A2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Command2);
    layout->addWidget(Command1);

    A1->setText(QStringLiteral("01/01/1800"));
    // Confirming the date unchanged deletes everything of the chosen kind from 1800 through today.
    A2->setText(Values::dateText(Clock::today()));
    // Deleting documents in bulk is database maintenance: only for users who hold it.
    const bool allowed = Maintenance::allowed();
    Command1->setEnabled(allowed);
    Command2->setEnabled(allowed);
    connect(Command1, &QPushButton::clicked, this, &TELA::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TELA::Command2_Click);
    // Entering the date selects it whole, so a date typed replaces it.
    EntryBehaviour::apply(this);
}

void TELA::Command1_Click()
{
    purge(int(Purge::Documents::ServiceOrders),
          QStringLiteral("Deseja realmente apagar todas as Ordem de Serviços até a data especificada (%1)? "));
}

void TELA::Command2_Click()
{
    purge(int(Purge::Documents::Orders),
          QStringLiteral("Deseja realmente apagar todos Pedidos / Orçamento / Ord. Compra até a data especificada (%1)? "));
}

// The kind travels as an int holding a Purge::Documents value, which keeps that type out of the
// header.
void TELA::purge(int kind, const QString &question)
{
    // Checked again here because the click methods are public and can be called while the buttons
    // are disabled.
    if (!Maintenance::allowed()) return;
    std::optional<QDate> to = Values::parseDate(A2->text());
    // A date that cannot be read becomes today and is written back, so the box, the question and
    // the deletion agree.
    if (!to) {
        to = Clock::today();
        A2->setText(Values::dateText(*to));
    }
    // The question names the day it deletes up to, so a wrong date is seen before
    // anything is deleted.
    if (!Dialogs::yes(question.arg(Values::dateText(*to)))) return;
    const QDate from = Values::parseDate(A1->text()).value_or(QDate(1800, 1, 1));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Purge::run(Db::main(), Purge::Documents(kind), from, *to);
    } catch (const DbError &e) {
        // Each override cursor needs one restore, so both outcomes undo it, and do so before their
        // message appears.
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    Dialogs::show(QStringLiteral("Operação realizada."));
    accept();
}
