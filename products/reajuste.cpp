/*
 * Builds a dialog with two alike rows, one scoped by brand and one by group, and applies a
 * percentage to the stored prices of the chosen scope. A click hands the row's list and its two
 * percentage boxes to the sale price or cost method, which turns them into one signed percentage
 * per pass. runPass then carries out the pass under a progress window and reports the outcome. The
 * event filter keeps the two percentages of a row from being filled together in normal use.
 * Deleting every product is a separate path that ends the program.
 */
#include "products/reajuste.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/LongWork.h"
#include "core/Maintenance.h"
#include "core/PickList.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/App.h"
#include "platform/Dialogs.h"
#include "products/PriceReadjustment.h"
#include "products/ProductImport.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {
// One pass over the scope, then its message.
// A pass over many products shows its progress and can be cancelled (it is one transaction).
template <typename Pass> void runPass(QWidget *window, Pass pass)
{
    // Three outcomes are told apart here. When attempt fails the function returns without a
    // message of its own, an empty optional means the pass was cancelled, and a number means it
    // ran to its end. A count of 0 is still a value, so a scope without products also reports the
    // operation as done.
    std::optional<int> changed;
    LongWork work(window, QStringLiteral("Reajustando..."), LongWork::Cancellable);
    if (!attempt([&] { changed = pass(work.progress()); })) return;
    Dialogs::show(changed ? QStringLiteral("Operação realizada.") : QStringLiteral("Operação cancelada."));
}
} // namespace

reajuste::reajuste(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reajuste"));
    setWindowTitle(QStringLiteral("Reajuste / Desconto de Estoque"));
    auto *layout = new QVBoxLayout(this);
    // The widget parameters are references to the class's pointers, so each call both builds a row
    // and assigns its members. Everything below that uses those members, such as the tab order and
    // the connections, must therefore come after the two calls.
    auto box = [this, layout](const QString &title, QComboBox *&scope, const QString &scopeName, MoneyEdit *&increase,
                              const QString &increaseName, MoneyEdit *&decrease, const QString &decreaseName,
                              QPushButton *&sale, const QString &saleName, QPushButton *&costButton,
                              const QString &costName) {
        auto *group = new QGroupBox(title, this);
        auto *grid = new QGridLayout(group);
        scope = RegisterParts::comboBox(scopeName, group);
        scope->setMinimumWidth(220);
        increase = control<MoneyEdit>(group, increaseName);
        decrease = control<MoneyEdit>(group, decreaseName);
        sale = control<QPushButton>(group, saleName, QStringLiteral("< VALOR DE VENDA"));
        costButton = control<QPushButton>(group, costName, QStringLiteral("< VALOR DE CUSTO"));
        grid->addWidget(scope, 0, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("REAJUSTE:"), group), 1, 0);
        grid->addWidget(increase, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("DESCONTO:"), group), 2, 0);
        grid->addWidget(decrease, 2, 1);
        grid->addWidget(sale, 1, 2);
        grid->addWidget(costButton, 2, 2);
        layout->addWidget(group);
    };
    box(QStringLiteral("POR MARCA:"), E7, QStringLiteral("E7"), E15, QStringLiteral("E15"), E30, QStringLiteral("E30"),
        Command1, QStringLiteral("Command1"), Command4, QStringLiteral("Command4"));
    box(QStringLiteral("POR GRUPO:"), E26, QStringLiteral("E26"), E20, QStringLiteral("E20"), E31, QStringLiteral("E31"),
        Command3, QStringLiteral("Command3"), Command5, QStringLiteral("Command5"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("APAGAR TODOS OS ITENS DE ESTOQUE"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&VOLTA"));
    layout->addWidget(Command6);
    layout->addWidget(Command2);
    // In a QDialog push buttons are auto-default, so Enter in a percentage box could press one and
    // start a price change. Turning this off leaves each pass to a deliberate press.
    for (QPushButton *b : {Command1, Command4, Command3, Command5, Command6, Command2}) b->setAutoDefault(false);

    EntryBehaviour::apply(this);
    for (MoneyEdit *percent : {E15, E30, E20, E31}) {
        percent->keepDecimals();  // a percentage
        percent->setValue(Money());
        // The dialog watches the boxes itself; without this, eventFilter would not see the focus
        // reach a decrease box.
        percent->installEventFilter(this);
    }
    // Entering a decrease clears the increase: from the increase, Tab and Enter go to
    // the row's buttons first, so a typed increase is still there to be applied.
    for (const auto &row : {std::array<QWidget *, 5>{E7, E15, Command1, Command4, E30},
                            std::array<QWidget *, 5>{E26, E20, Command3, Command5, E31}})
        for (std::size_t i = 1; i < row.size(); ++i) setTabOrder(row[i - 1], row[i]);
    // The result is not checked, so a failure here does not stop the dialog from being built.
    attempt([this] {
        E26->addItems(PickList::options(Db::main(), {QStringLiteral("C14_A1")}));
        E7->addItems(PickList::options(Db::main(), {QStringLiteral("C13_A1")}));
    });
    // Filling an empty combo box selects its first item. Clearing the selection makes the user
    // pick a brand or group, since both price methods return at once on an empty scope.
    E7->setCurrentIndex(-1);
    E26->setCurrentIndex(-1);

    connect(Command1, &QPushButton::clicked, this, [this] { salePrice(PriceReadjustment::Brand, E7, E15, E30); });
    connect(Command3, &QPushButton::clicked, this, [this] { salePrice(PriceReadjustment::Group, E26, E20, E31); });
    connect(Command4, &QPushButton::clicked, this, [this] { cost(PriceReadjustment::Brand, E7, E15, E30); });
    connect(Command5, &QPushButton::clicked, this, [this] { cost(PriceReadjustment::Group, E26, E20, E31); });
    connect(Command6, &QPushButton::clicked, this, &reajuste::deleteAllClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
}

// Clears only in one direction: entering an increase leaves the decrease as typed. The event goes
// on to the base class, so the box still receives its focus normally.
bool reajuste::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a decrease clears the increase of its row (the box selects its text itself).
    if (event->type() == QEvent::FocusIn) {
        if (watched == E30) E15->setValue(Money());
        if (watched == E31) E20->setValue(Money());
    }
    return QDialog::eventFilter(watched, event);
}

void reajuste::salePrice(const QString &scopeColumn, QComboBox *scope, MoneyEdit *increase, MoneyEdit *decrease)
{
    const QString chosen = scope->currentText();
    if (chosen.isEmpty()) return;
    // The sign carries the direction to the pass: an increase of 10 with no decrease is passed as
    // 10, while a decrease of 5 with no increase is passed as -5.
    const double p = increase->number(), d = decrease->number();
    // A single increase or a single decrease; both at once change nothing.
    if (d == 0)
        runPass(this, [&](const WorkProgress &progress) { return PriceReadjustment::salePricePass(Db::main(), scopeColumn, chosen, p, progress); });
    if (p == 0)
        runPass(this, [&](const WorkProgress &progress) { return PriceReadjustment::salePricePass(Db::main(), scopeColumn, chosen, -d, progress); });
}

// Each box that is not zero gets its own pass and its own message, the increase first. With only 8
// in the decrease box, a single pass runs with -8; with both boxes at zero nothing runs.
void reajuste::cost(const QString &scopeColumn, QComboBox *scope, MoneyEdit *increase, MoneyEdit *decrease)
{
    const QString chosen = scope->currentText();
    if (chosen.isEmpty()) return;
    const double p = increase->number(), d = decrease->number();
    if (p != 0)
        runPass(this, [&](const WorkProgress &progress) { return PriceReadjustment::costPass(Db::main(), scopeColumn, chosen, p, progress); });
    if (d != 0)
        runPass(this, [&](const WorkProgress &progress) { return PriceReadjustment::costPass(Db::main(), scopeColumn, chosen, -d, progress); });
}

void reajuste::deleteAllClicked()
{
    // The maintenance check comes before the questions, and both questions must be answered yes
    // before anything is deleted.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma a exclusão de TODOS OS ITENS DO ESTOQUE?"))) return;
    if (!Dialogs::yes(QStringLiteral("Certeza que deseja apagar TODOS OS ITENS DO ESTOQUE?"))) return;
    // A failed deletion returns here, so the program is closed only after the products are gone.
    if (!attempt([] { ProductImport::deleteAll(Db::main()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada o software será fechado."));
    App::quit();
}
