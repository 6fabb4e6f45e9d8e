/*
 * Asks in how many days the next backup reminder is due, stores that date and closes the program.
 * The constructor fills the day list, and Command1_Click() turns the choice into a date and writes
 * it to the first backup_a1 row in conta order, creating the row if there is none. Both buttons
 * lead to App::quit(): Command1 once the date is stored, Command2 without storing anything.
 */
#include "core/avisabac.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

avisabac::avisabac(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("avisabac"));
    setWindowTitle(QStringLiteral("Lembrete de backup"));
    CenterForm(this);
    a1 = control<QComboBox>(this, QStringLiteral("a1"));
    // Pads to two digits, so 1 becomes "01" and 30 stays "30"; the preset "01" below is written
    // the same way.
    for (int days = 1; days <= 30; ++days) a1->addItem(QStringLiteral("%1").arg(days, 2, 10, QLatin1Char('0')));
    a1->setEditable(true);
    a1->setCurrentText(QStringLiteral("01"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Grava novo lembrete >"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Agendamento de Lembrete"), this));
    layout->addWidget(new QLabel(QStringLiteral("Backup é cópia dos dados do software."), this));
    layout->addWidget(new QLabel(QStringLiteral("Desejo ser lembrado novamente de fazer backup do software em:"), this));
    auto *days = new QHBoxLayout;
    days->addWidget(a1);
    days->addWidget(new QLabel(QStringLiteral("dias."), this));
    days->addStretch();
    layout->addLayout(days);
    layout->addWidget(new QLabel(QStringLiteral("* Para fazer o backup entre no módulo Operacional - Backup."), this));
    auto *scheduled = new QHBoxLayout;
    scheduled->addWidget(new QLabel(QStringLiteral("Data agendada:"), this));
    scheduled->addWidget(control<QLabel>(this, QStringLiteral("dt")));
    scheduled->addWidget(new QLabel(QStringLiteral("Acesso nr:"), this));
    scheduled->addWidget(control<QLabel>(this, QStringLiteral("nr")));
    layout->addLayout(scheduled);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &avisabac::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [] { App::quit(); });
}

void avisabac::Command1_Click()
{
    // toInt() reads in base 10, so the leading zero does no harm: "07" on 28 January gives 4
    // February.
    const QDate next = Clock::today().addDays(a1->currentText().trimmed().toInt());
    // A database that refuses the write (busy, full, read-only) is reported and
    // the reminder stays open.
    const bool stored = attempt([&] {
        Db &db = Db::main();
        Transaction tx(db);
        // The rowid singles out one row even if several share a conta value. An invalid result
        // means the table is empty.
        const QVariant first = db.scalar(QStringLiteral("SELECT rowid FROM backup_a1 ORDER BY conta LIMIT 1"));
        // A missing row is created rather than dropping the user's choice.
        if (first.isValid())
            db.update(QStringLiteral("backup_a1"), {{QStringLiteral("data"), next}}, QStringLiteral("rowid=?"), {first});
        else
            db.insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("1")}, {QStringLiteral("data"), next}});
        // Looking up the row and writing it belong to one transaction, so the commit comes after
        // both branches.
        tx.commit();
    });
    if (!stored) return;
    Dialogs::show(QStringLiteral("Lembrete gravado com  sucesso."));
    App::quit();
}
