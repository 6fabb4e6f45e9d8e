/*
 * Lets the user confirm the dollar rate kept in the main database. The constructor puts the stored
 * rate into the box; confirming checks the typed amount, saves it, tells the user and quits the
 * program. A refused amount or a failed save leaves the dialog open and the program running.
 */
#include "core/dolar.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/FormParts.h"
#include "core/ShopSettings.h"
#include "data/DollarRate.h"
#include "platform/App.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

dolar::dolar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dolar"));
    setWindowTitle(QStringLiteral("Cotação"));
    A1 = control<MoneyEdit>(this, QStringLiteral("A1"));
    Command1 = FormParts::button(this, QStringLiteral("&CONFIRMA"), "Command1");
    Command2 = FormParts::button(this, QStringLiteral("&VOLTA"), "Command2");

    auto *layout = new QVBoxLayout(this);
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("VLR.DÓLAR:"), A1);
    layout->addLayout(form);
    layout->addLayout(FormParts::buttonRow({Command1, Command2}));
    connect(Command1, &QPushButton::clicked, this, &dolar::confirmClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);

    // The rate as it is shown: confirming without a change stores that.
    attempt([&] {
        // Without a stored rate the optional is empty and the box keeps its initial state.
        if (const std::optional<double> rate = DollarRate::shown(Db::main())) A1->setNumber(*rate);
    });
    CenterForm(this);
}

void dolar::confirmClicked()
{
    const std::optional<Money> typed = A1->optionalValue();
    if (const QString problem = DollarRate::problem(typed); !problem.isEmpty()) {
        Dialogs::warn(problem);
        A1->setFocus();
        return;
    }
    // The dereference needs a value, so this line relies on problem() above having refused an
    // empty amount. Keep that check first.
    if (!attempt([&] { DollarRate::save(Db::main(), *typed); })) return;
    Dialogs::show(QStringLiteral("O software será fechado, para confirmar a operação."));
    App::quit();
}
