/*
 * Runs the reminders window: a date, a text and a control number above a grid of stored reminders.
 * Double-clicking a grid row copies it into the fields, and the number label CD then decides what
 * the buttons act on: empty means a new reminder, filled means the stored one with that number.
 * Saving and deleting go through Reminders, and database errors are shown in a message instead of
 * leaving the window. The date box is refilled with today whenever it is left without a valid
 * date.
 */
#include "customers/LEMBRA.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/PictureButton.h"
#include "customers/AgendaWidgets.h"
#include "customers/Reminders.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace AgendaWidgets;

namespace {
void failed(const DbError &e) { Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message()); }
} // namespace

LEMBRA::LEMBRA() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("LEMBRA"));
    setWindowTitle(QStringLiteral("Lembretes"));
    using ThemePictures::Button;
    A4 = dateBox(QStringLiteral("A4"), this);
    Command1 = pictureButton(QStringLiteral("Command1"), Button::Search, this, QStringLiteral("Calendário"), 28);
    Command2 = pictureButton(QStringLiteral("Command2"), Button::Enter, this, QStringLiteral("Lista os lembretes da data"), 28);
    A13 = control<QPlainTextEdit>(this, QStringLiteral("A13"));
    A13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CD = control<QLabel>(this, QStringLiteral("CD"));
    Grid1 = grid(QStringLiteral("Grid1"), {QStringLiteral("Data"), QStringLiteral("Lembrete"), QStringLiteral("Controle")},
                 this);
    Grid1->setColumnWidth(0, 90);
    Grid1->setColumnWidth(1, 420);
    using PictureButtons::captioned;
    Command20 = captioned(this, QStringLiteral("Command20"), Button::Save, QStringLiteral("Grava"));
    Command19 = captioned(this, QStringLiteral("Command19"), Button::New, QStringLiteral("Novo"));
    Command18 = captioned(this, QStringLiteral("Command18"), Button::Delete, QStringLiteral("Apaga"));
    Command16 = captioned(this, QStringLiteral("Command16"), Button::Back, QStringLiteral("Volta"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    for (QPushButton *b : {Command20, Command19, Command18, Command16}) top->addWidget(b);
    top->addStretch();
    layout->addLayout(top);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 0);
    fields->addWidget(A4, 0, 1);
    fields->addWidget(Command1, 0, 2);
    fields->addWidget(Command2, 0, 3);
    fields->addWidget(CD, 0, 4, Qt::AlignRight);
    fields->addWidget(new QLabel(QStringLiteral("Lembrete:"), this), 1, 0, Qt::AlignTop);
    fields->addWidget(A13, 1, 1, 1, 4);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);

    EntryBehaviour::apply(this);
    // Lets eventFilter() see the date box's focus changes; without it an invalid date would stay
    // in the box after leaving it.
    A4->installEventFilter(this);
    connect(Command20, &QPushButton::clicked, this, &LEMBRA::save);
    connect(Command19, &QPushButton::clicked, this, &LEMBRA::newReminder);
    connect(Command18, &QPushButton::clicked, this, &LEMBRA::remove);
    connect(Command16, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &LEMBRA::showDay);
    connect(Command1, &QPushButton::clicked, this, &LEMBRA::pickDate);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { loadRow(row); });

    resize(680, 560);
    CenterForm(this);
    // The box starts on today, but the first listing shows reminders of all dates; only Command2
    // narrows the grid to the day in the box.
    setDate(A4, Clock::today());
    showList(false);
}

// Rows are collected first and put in the grid after the try block, so when the read fails the
// message appears and the grid ends up empty rather than showing the earlier listing.
void LEMBRA::showList(bool oneDay)
{
    QList<QStringList> rows;
    try {
        Db &db = Db::main();
        const QList<Reminder> reminders = oneDay ? Reminders::onDay(db, dateIn(A4)) : Reminders::list(db);
        for (const Reminder &r : reminders) rows << QStringList{Values::dateText(r.date), r.text, r.number};
    } catch (const DbError &e) {
        failed(e);
    }
    fill(Grid1, rows, true);
}

void LEMBRA::showDay() { showList(true); }

// Relies on the column order showList() writes: date, text, number. Filling CD is what ties later
// saves and deletions to this reminder.
void LEMBRA::loadRow(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    A4->setText(Grid1->item(row, 0)->text());
    A13->setPlainText(Grid1->item(row, 1)->text());
    CD->setText(Grid1->item(row, 2)->text());
}

void LEMBRA::save()
{
    if (A13->toPlainText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Lembrete], não pode ficar em branco."));
        A13->setFocus();
        return;
    }
    // The box takes today's date when it is left without a valid one.
    if (!dateIn(A4).isValid()) setDate(A4, Clock::today());
    // Taken after the date has been corrected, and kept because the date box is changed again once
    // the save succeeds.
    const Reminder reminder{CD->text(), dateIn(A4), A13->toPlainText()};
    try {
        const QString number = Reminders::save(Db::main(), reminder);
        // A reminder stored anew (it was deleted meanwhile) shows its new number.
        if (!CD->text().isEmpty()) CD->setText(number);
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    // Moves the date on for a follow-up entry: after saving 10/03 the box shows 09/04, since it
    // adds 30 days and not a calendar month. The text and CD stay, so another save of a new
    // reminder stores a second one, while a loaded reminder is saved again under its number.
    setDate(A4, reminder.date.addDays(30));
    A4->setFocus();
}

// Clearing CD is the step that makes the next save create a reminder instead of changing the
// loaded one. The grid goes back to the full list, even if a single day was shown.
void LEMBRA::newReminder()
{
    CD->clear();
    setDate(A4, Clock::today());
    A13->clear();
    showList(false);
    A4->setFocus();
}

void LEMBRA::remove()
{
    // Nothing on screen: there is nothing to delete.
    if (CD->text().isEmpty()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    try {
        // On failure the fields are left as they were, so the user can try again; on success
        // newReminder() empties them and rereads the list without the deleted row.
        Reminders::remove(Db::main(), CD->text());
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    newReminder();
}

void LEMBRA::pickDate() { AgendaWidgets::pickDate(A4, QStringLiteral("Data")); }

bool LEMBRA::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast because only focus events carry a reason. Focus changes
    // caused by switching windows are skipped, so going to another program and back neither
    // replaces a half-typed date nor selects the text.
    if (watched == A4 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (event->type() == QEvent::FocusIn) selectAllSoon(A4);
        else if (!dateIn(A4).isValid()) setDate(A4, Clock::today());
    }
    // The event is passed on rather than consumed, so the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}
