/*
 * Shows a dialog that makes the day's backup on request and reports how it ended. The constructor
 * builds the controls and fills in the opening time. A click on Command1 then runs the whole copy
 * through Backup::run before returning, while a callback counts finished files in QTDE. The result
 * leads either to a message naming what failed or to the folder being shown and offered for
 * opening.
 */
#include "core/AUTO.h"

#include "core/Backup.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AUTO::AUTO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AUTO"));
    setWindowTitle(QStringLiteral("Backup"));
    CenterForm(this);
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    QTDE = control<QLabel>(this, QStringLiteral("QTDE"));
    Label4 = control<QLabel>(this, QStringLiteral("Label4"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Realiza BACKUP "));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Volta"));
    Label4->setWordWrap(true);

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("Data:"), Text1);
    form->addRow(QStringLiteral("Hora:"), Text2);
    form->addRow(QStringLiteral("Arquivos:"), QTDE);
    form->addRow(QStringLiteral("Local do Backup:"), Label4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, 220);

    // One reading serves both fields, so date and time cannot fall on different sides of midnight.
    const QDateTime now = Clock::now();
    Text1->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
    Text2->setText(now.time().toString(QStringLiteral("HH:mm:ss")));

    connect(Command1, &QPushButton::clicked, this, &AUTO::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

void AUTO::Command1_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The day is read at the click, so a dialog left open past midnight backs up under the new
    // date, not the one in Text1.
    const BackupResult result = Backup::run(Db::main(), ProgramFolder::path(), Clock::today(), [this] {
        // The label's text is the counter: empty text converts to 0, so the first file shows 1.
        // repaint() draws at once, without waiting for the event loop.
        QTDE->setText(QString::number(QTDE->text().toInt() + 1));
        QTDE->repaint();
    });
    QApplication::restoreOverrideCursor();
    // Leaving here keeps Label4 unchanged, so it still names the folder of an earlier successful
    // run, if any.
    if (!result.ok) {
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + result.failedFile);
        return;
    }
    Label4->setText(result.folder);
    Dialogs::show(QStringLiteral("Operação realizada com sucesso.\n"
                                 "Backup realizado no computador, porém é importante que se faça uma cópia da pasta toda do backup em um,\n"
                                 "PENDRIVE ou CD, para que não seja perdida nenhuma informação em caso de problemas com o computador."));
    if (Dialogs::yes(QStringLiteral("Deseja abrir a pasta de backup de hoje?"))) Shell::openFolder(result.folder);
}
