/*
 * Records customer calls and lets the user list, reopen, change and delete them. The label nr ties
 * the actions together: it holds the code of the open entry and is empty for a new one.
 * searchClicked fills the grid, openLine takes a code from it and reads that entry into the boxes,
 * and saveClicked passes nr along with the boxes and then lists again. deleteClicked removes the
 * entry nr names and ends in newClicked, which empties nr and the boxes.
 */
#include "customers/cadaten.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/PictureButton.h"
#include "core/PickList.h"
#include "customers/CustomerRecord.h"
#include "customers/RegisterParts.h"
#include "customers/ServiceLog.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const PickListTable equipmentKinds{QStringLiteral("C22_A1")};
} // namespace

cadaten::cadaten(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("cadaten"));
    setWindowTitle(QStringLiteral("Cadastro de Atendimento ao Cliente"));
    auto *outer = new QVBoxLayout(this);
    using ThemePictures::Button;

    auto *buttons = new QHBoxLayout;
    using PictureButtons::captioned;
    Command16 = captioned(this, QStringLiteral("Command16"), Button::Save, QStringLiteral("Grava"));
    Command8 = captioned(this, QStringLiteral("Command8"), Button::New, QStringLiteral("Novo"));
    Command11 = captioned(this, QStringLiteral("Command11"), Button::Delete, QStringLiteral("Apaga"));
    Command7 = captioned(this, QStringLiteral("Command7"), Button::Back, QStringLiteral("Volta"));
    for (QPushButton *b : {Command16, Command8, Command11, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    outer->addLayout(buttons);

    auto *customer = new QGridLayout;
    A1 = RegisterParts::comboBox(QStringLiteral("A1"), this);
    A1->setMinimumWidth(360);
    Command1 = RegisterParts::pictureButton(QStringLiteral("Command1"), Button::Search, this,
                                            QStringLiteral("Busca registro pelo campo ao lado."), 30);
    nr = control<QLabel>(this, QStringLiteral("nr"));
    nr->setMinimumWidth(80);
    customer->addWidget(new QLabel(QStringLiteral("NOME / RAZÃO SOCIAL:"), this), 0, 0);
    customer->addWidget(A1, 1, 0);
    customer->addWidget(Command1, 1, 1);
    customer->addWidget(nr, 1, 2, Qt::AlignRight);
    customer->setColumnStretch(0, 1);
    outer->addLayout(customer);

    auto *call = new QGridLayout;
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    // The space after the semicolon is the mask's blank character. An untouched box therefore
    // displays two slashes with blanks around them and not an empty text, which is why the date is
    // read with displayText and tested with isBlankDate.
    A2->setInputMask(QStringLiteral("99/99/9999; "));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A3->setFixedWidth(70);
    A4 = RegisterParts::comboBox(QStringLiteral("A4"), this);
    A5 = control<QLineEdit>(this, QStringLiteral("A5"));
    const QList<QPair<QString, QWidget *>> boxes{{QStringLiteral("DATA:"), A2},
                                                 {QStringLiteral("TL HR:"), A3},
                                                 {QStringLiteral("EQUIPAMENTO:"), A4},
                                                 {QStringLiteral("SOLUÇÃO:"), A5}};
    for (int i = 0; i < boxes.size(); ++i) {
        call->addWidget(new QLabel(boxes[i].first, this), 0, i);
        call->addWidget(boxes[i].second, 1, i);
    }
    // Columns 2 and 3, the equipment and the solution, share the spare width.
    call->setColumnStretch(2, 1);
    call->setColumnStretch(3, 1);
    outer->addLayout(call);

    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    RegisterParts::setUpGrid(Grid1,
                             {QStringLiteral("DATA"), QStringLiteral("TL HR."), QStringLiteral("EQUIPAMENTO"),
                              QStringLiteral("SOLUÇÃO"), QStringLiteral("CONTROLE")},
                             {1000, 1000, 3100, 3100, 1000});
    outer->addWidget(Grid1, 1);

    EntryBehaviour::apply(this);
    RegisterParts::withoutCompletion(A1);
    RegisterParts::withoutCompletion(A4);
    A2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &cadaten::searchClicked);
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int) { openLine(row); });
    connect(Command16, &QPushButton::clicked, this, &cadaten::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &cadaten::newClicked);
    connect(Command11, &QPushButton::clicked, this, &cadaten::deleteClicked);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);

    attempt([&] { A4->addItems(PickList::options(Db::main(), equipmentKinds)); });
    // Filling the list selects its first entry; without this a new call would start with an
    // equipment nobody chose.
    A4->setCurrentIndex(-1);
    TypeAhead::attach(A1, CustomerRecord::names());
    A1->setCurrentIndex(-1);
    resize(760, 520);
    CenterForm(this);
}

bool cadaten::eventFilter(QObject *watched, QEvent *event)
{
    // A date that does not parse gives way to today's when the focus leaves A2. The event then
    // goes on to the box, because the base filter returns false.
    if (watched == A2 && RegisterParts::leftBox(event) && !Values::parseDate(A2->displayText()))
        A2->setText(Values::dateText(Clock::today()));
    return QWidget::eventFilter(watched, event);
}

void cadaten::searchClicked()
{
    QList<ServiceLog::Entry> entries;
    // The entries are read into a local list before the grid is emptied, so a failed read keeps
    // the lines already shown.
    if (!attempt([&] { entries = ServiceLog::list(Db::main(), A1->currentText()); })) return;
    Grid1->setRowCount(0);
    // The order of the texts must match the headings. The code goes last, into column 4, where
    // openLine looks for it.
    for (const ServiceLog::Entry &e : std::as_const(entries))
        RegisterParts::appendLine(Grid1, {e.date, e.time, e.equipment, e.solution, e.code});
    StripeGrid(Grid1);
}

void cadaten::openLine(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    nr->setText(Grid1->item(row, 4)->text());
    std::optional<ServiceLog::Entry> entry;
    if (!attempt([&] { entry = ServiceLog::byCode(Db::main(), nr->text()); }) || !entry) return;
    // The boxes are filled from the stored entry because the grid has no column for the customer.
    A1->setEditText(entry->customer);
    A2->setText(entry->date);
    A3->setText(entry->time);
    A4->setEditText(entry->equipment);
    A5->setText(entry->solution);
}

void cadaten::saveClicked()
{
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma lançamento?"))) return;
    // A box left blank is saved as an empty text, not as the slashes of the mask.
    const QString date = Values::isBlankDate(A2->displayText()) ? QString() : A2->displayText();
    // The fields are set by position, with the code first; nr is still empty here for an entry
    // that was never saved.
    const ServiceLog::Entry entry{nr->text(), A1->currentText(), date, A3->text(), A4->currentText(), A5->text()};
    QString code;
    if (!attempt([&] { code = ServiceLog::save(Db::main(), entry); })) return;
    // With the code back in nr, a second save passes it on and does not present the same call as a
    // new one.
    nr->setText(code);
    Dialogs::show(QStringLiteral("Operação realizada."));
    // The list follows A1, so it now shows the calls of the customer just saved.
    searchClicked();
}

void cadaten::newClicked()
{
    Grid1->setRowCount(0);
    A2->clear();
    A3->clear();
    A4->setEditText(QString());
    A5->clear();
    A1->setEditText(QString());
    // Emptying nr is what makes the next save a new entry; with the old code left in, it would be
    // passed to ServiceLog::save again.
    nr->clear();
    A2->setFocus();
}

void cadaten::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    // With nr empty nothing is removed, but the boxes are still cleared below. A removal that
    // fails returns here, so the entry stays on the screen with its code.
    if (!nr->text().isEmpty() && !attempt([&] { ServiceLog::remove(Db::main(), nr->text()); })) return;
    newClicked();
}
