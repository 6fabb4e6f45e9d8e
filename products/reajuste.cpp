#include "products/reajuste.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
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
#include <QTimer>
#include <QVBoxLayout>

namespace {
double percentIn(const QLineEdit *box) { return Values::parseNumber(box->text()).value_or(0); }

// One pass over the scope, then its message.
template <typename Pass> void runPass(Pass pass)
{
    if (attempt(pass)) Dialogs::show(QStringLiteral("Operação realizada."));
}
} // namespace

reajuste::reajuste(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reajuste"));
    setWindowTitle(QStringLiteral("Reajuste / Desconto de Estoque"));
    auto *layout = new QVBoxLayout(this);
    auto box = [this, layout](const QString &title, QComboBox *&scope, const QString &scopeName, QLineEdit *&increase,
                              const QString &increaseName, QLineEdit *&decrease, const QString &decreaseName,
                              QPushButton *&sale, const QString &saleName, QPushButton *&costButton,
                              const QString &costName) {
        auto *group = new QGroupBox(title, this);
        auto *grid = new QGridLayout(group);
        scope = RegisterParts::comboBox(scopeName, group);
        scope->setMinimumWidth(220);
        increase = control<QLineEdit>(group, increaseName);
        decrease = control<QLineEdit>(group, decreaseName);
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
    for (QPushButton *b : {Command1, Command4, Command3, Command5, Command6, Command2}) b->setAutoDefault(false);

    EntryBehaviour::apply(this);
    for (QLineEdit *percent : {E15, E30, E20, E31}) {
        EntryBehaviour::money(percent);
        percent->setText(QStringLiteral("0"));
        percent->installEventFilter(this);
    }
    attempt([this] {
        E26->addItems(PickList::options(Db::main(), {QStringLiteral("C14_A1")}));
        E7->addItems(PickList::options(Db::main(), {QStringLiteral("C13_A1")}));
    });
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

bool reajuste::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Entering a decrease clears the increase of its row.
        if (watched == E30) E15->setText(QStringLiteral("0"));
        if (watched == E31) E20->setText(QStringLiteral("0"));
        QTimer::singleShot(0, static_cast<QLineEdit *>(watched), &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void reajuste::salePrice(const QString &scopeColumn, QComboBox *scope, QLineEdit *increase, QLineEdit *decrease)
{
    const QString chosen = scope->currentText();
    if (chosen.isEmpty()) return;
    const double p = percentIn(increase), d = percentIn(decrease);
    // A single increase or a single decrease; both at once change nothing.
    if (d == 0) runPass([&] { PriceReadjustment::salePricePass(Db::main(), scopeColumn, chosen, p); });
    if (p == 0) runPass([&] { PriceReadjustment::salePricePass(Db::main(), scopeColumn, chosen, -d); });
}

void reajuste::cost(const QString &scopeColumn, QComboBox *scope, QLineEdit *increase, QLineEdit *decrease)
{
    const QString chosen = scope->currentText();
    if (chosen.isEmpty()) return;
    const double p = percentIn(increase), d = percentIn(decrease);
    if (p != 0) runPass([&] { PriceReadjustment::costPass(Db::main(), scopeColumn, chosen, p); });
    if (d != 0) runPass([&] { PriceReadjustment::costPass(Db::main(), scopeColumn, chosen, -d); });
}

void reajuste::deleteAllClicked()
{
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma a exclusão de TODOS OS ITENS DO ESTOQUE?"))) return;
    if (!Dialogs::yes(QStringLiteral("Certeza que deseja apagar TODOS OS ITENS DO ESTOQUE?"))) return;
    if (!attempt([] { ProductImport::deleteAll(Db::main()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada o software será fechado."));
    App::quit();
}
