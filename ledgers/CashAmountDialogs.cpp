/*
 * Asks for one amount and records it as the opening or the closing of the cash. Both dialogs share
 * the base class, which builds the window and handles the confirmation; the flag given to its
 * constructor picks CashViews::open or CashViews::close.
 */
#include "ledgers/CashAmountDialogs.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "ledgers/CAIXA.h"
#include "ledgers/CashViews.h"
#include "ledgers/LedgerWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

CashAmountDialog::CashAmountDialog(const QString &name, const QString &caption, const QString &label,
                                   const QString &instruction, bool opening, QWidget *parent)
    : QDialog(parent), m_opening(opening)
{
    setObjectName(name);
    setWindowTitle(caption);
    A1 = moneyBox(this, QStringLiteral("A1"));
    NN = control<QLineEdit>(this, QStringLiteral("NN"));
    NN->hide();
    Command28 = control<QPushButton>(this, QStringLiteral("Command28"), QStringLiteral("01- CONFIRMA"));
    auto *form = new FormGrid;
    form->addRow(label, A1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(instruction, this));
    layout->addLayout(form);
    layout->addWidget(Command28);

    EntryBehaviour::apply(this);
    onLeave(A1, [this] { zeroWhenEmpty(A1); });
    connect(Command28, &QPushButton::clicked, this, &CashAmountDialog::confirmClicked);
    A1->setValue(Money());
    CenterForm(this);
}

// A failed recording leaves the dialog open with the amount still typed. After a success the code
// goes to NN before accept(), so a caller can read it once the dialog has closed.
void CashAmountDialog::confirmClicked()
{
    const Money amount = A1->value();
    QString code;
    if (!attempt([&] { code = m_opening ? CashViews::open(Db::main(), amount) : CashViews::close(Db::main(), amount); }))
        return;
    NN->setText(code);
    accept();
    // The cash book is looked up and not created: if it does not exist there is no view to
    // rebuild.
    if (CAIXA *book = Forms::find<CAIXA>()) book->carrega();
}

ABRECX::ABRECX(QWidget *parent)
    : CashAmountDialog(QStringLiteral("ABRECX"), QStringLiteral("Abre Caixa"), QStringLiteral("VALOR DE ABERTURA:"),
                       QStringLiteral("DIGITE O VALOR DE ABERTURA DO CAIXA  E CONFIRME"), true, parent)
{
}

FECHACX::FECHACX(QWidget *parent)
    : CashAmountDialog(QStringLiteral("FECHACX"), QStringLiteral("Fecha Caixa"), QStringLiteral("VALOR DE RETIRADA:"),
                       QStringLiteral("DIGITE O VALOR DE RETIRADA DO CAIXA  E CONFIRME"), false, parent)
{
}

// Call it after construction and before showing the dialog, because the base constructor sets the
// amount to zero.
void FECHACX::setAmount(Money amount) { A1->setValue(amount); }
