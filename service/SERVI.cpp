/*
 * Runs the service registry window, with entry boxes above a grid of the stored services. Leaving
 * the code box loads the matching service, saving writes the boxes through Services and refills
 * the grid, and a double click copies a row into the boxes before offering to delete it. The grid
 * is also a data source: the double click reads description, site flag, price and code back from
 * its cells, so the column order is shared by the methods.
 */
#include "service/SERVI.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Screens.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "service/GridText.h"
#include "service/Services.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("Cadastro de Serviços");
}

SERVI::SERVI(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SERVI"));
    setWindowTitle(title);
    CD = control<QLineEdit>(this, QStringLiteral("CD"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    A2 = control<MoneyEdit>(this, QStringLiteral("A2"));
    A2->keepDecimals();  // a price per hour: the closing multiplies it by the hours before rounding
    A3 = control<QComboBox>(this, QStringLiteral("A3"));
    A3->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("Grava"));
    SSCommand8 = control<QPushButton>(this, QStringLiteral("SSCommand8"), QStringLiteral("Volta"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"));
    PictureButtons::decorate(Command6, PictureButtons::Picture::Publish, QStringLiteral("Atualiza Site"));

    auto *fields = new FormGrid;
    fields->addRow(QStringLiteral("CÓDIGO:"), CD);
    fields->addRow(QStringLiteral("DESCRIÇÃO DO SERVIÇO:"), A1);
    fields->addRow(QStringLiteral("VALOR:"), A2);
    fields->addRow(QStringLiteral("VAI PARA O SITE:"), A3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand1, SSCommand8, Command6}) {
        // In a QDialog, push buttons are auto-default, so Enter in a box could press one; turning
        // it off leaves Enter to the entry handling.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(fields);
    layout->addWidget(Grid1);
    layout->addWidget(new QLabel(QStringLiteral("PARA EXCLUIR UM SERVIÇO DE UM DUPLO CLIQUE SOBRE O MESMO."), this));

    GridText::setHeader(Grid1, {{QStringLiteral("DESCRIÇÃO DO SERVIÇO"), 4500},
                                {QStringLiteral("SITE"), 800},
                                {QStringLiteral("VALOR"), 1200},
                                {QStringLiteral("CODIGO"), 1000}});
    Grid1->verticalHeader()->setMinimumSectionSize(500 / 15);
    Grid1->verticalHeader()->setDefaultSectionSize(500 / 15);

    EntryBehaviour::apply(this);
    // Sends the events of CD through eventFilter; without it, leaving the box would not look the
    // code up.
    CD->installEventFilter(this);

    connect(SSCommand1, &QPushButton::clicked, this, &SERVI::saveClicked);
    connect(SSCommand8, &QPushButton::clicked, this, &SERVI::close);
    connect(Command6, &QPushButton::clicked, this, &SERVI::uploadClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });

    CenterForm(this);
    // A new window starts with a zero price and unpublished, the same state a user gets before
    // typing anything.
    A2->setValue(Money());
    A3->setCurrentText(QStringLiteral("NÃO"));
    fillList();
}

bool SERVI::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and still goes on to the base class, so the box finishes its own
    // focus handling.
    if (watched == CD && event->type() == QEvent::FocusOut) codeLeft();
    return QDialog::eventFilter(watched, event);
}

void SERVI::fillList()
{
    GridText::setHeader(Grid1, {{QStringLiteral("DESCRIÇÃO DO SERVIÇO"), 4500},
                                {QStringLiteral("SITE"), 800},
                                {QStringLiteral("VALOR"), 1200},
                                {QStringLiteral("CODIGO"), 1000}});
    // Cells 0 to 3 must stay in this order, because rowDoubleClicked reads them by index.
    for (const Services::Service &s : Services::all(Db::main()))
        GridText::appendRow(Grid1, {s.description, s.site, s.price.format(), s.code});
    StripeGrid(Grid1);
}

void SERVI::codeLeft()
{
    // An empty code looks nothing up, and an unknown one leaves the other boxes as typed, so a new
    // service can be entered under it.
    if (CD->text().isEmpty()) return;
    if (const auto found = Services::byCode(Db::main(), CD->text())) {
        A1->setText(found->description);
        A2->setValue(found->price);
        A3->setCurrentText(found->site);
    }
}

void SERVI::saveClicked()
{
    Services::SaveResult result;
    // When the save fails, the method stops here and the boxes keep what was typed.
    if (!attempt([&] { result = Services::save(Db::main(), {CD->text(), A1->text(), A2->value(), A3->currentText()}); }))
        return;
    if (result == Services::SaveResult::BlankCode) {
        Dialogs::show(QStringLiteral("O campo código não pode ficar em branco."));
        return;
    }
    // A price left blank is shown as zero, even when the blank description below then ends the
    // method without a message.
    if (A2->isBlank()) A2->setValue(Money());
    if (result == Services::SaveResult::BlankDescription) return;
    fillList();
    A1->clear();
    A2->setValue(Money());
    A1->setFocus();
}

void SERVI::rowDoubleClicked(int row)
{
    if (row < 0) return;
    // The boxes are filled before the question, so answering no leaves the service loaded for
    // editing.
    A1->setText(GridText::cell(Grid1, row, 0));
    A3->setCurrentText(GridText::cell(Grid1, row, 1));
    // A price cell that does not parse gives zero.
    A2->setValue(Money::parse(GridText::cell(Grid1, row, 2)).value_or(Money()));
    CD->setText(GridText::cell(Grid1, row, 3));
    if (Dialogs::show(QStringLiteral("Deseja apagar este lançamento?"), Dialogs::Buttons::YesNo,
                      Dialogs::Icon::Question, title) != Dialogs::Answer::Yes)
        return;
    // The code is read from the grid row, so the row may be removed only after the deletion has
    // succeeded.
    if (!attempt([&] { Services::remove(Db::main(), GridText::cell(Grid1, row, 3)); })) return;
    Dialogs::show(QStringLiteral("Lançamento excluido."));
    A1->setFocus();
    Grid1->removeRow(row);
}

void SERVI::uploadClicked()
{
    // If no form comes back under that name, or it is not a dialog, the cast gives null and
    // nothing opens.
    if (auto *upload = qobject_cast<QDialog *>(Screens::get(QStringLiteral("servisite")))) Modal::exec(*upload);
}
