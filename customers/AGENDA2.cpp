/*
 * Edits the list of holidays, which are stored as a day and a month without a year. The
 * constructor fills the grid from the database; after that, save and removeRow change the database
 * first and the screen only once that has worked. The slash exists only on screen: both methods
 * strip it before calling Holidays, and addRow puts it back through Holidays::shown.
 */
#include "customers/AGENDA2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "customers/AgendaWidgets.h"
#include "customers/Holidays.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

AGENDA2::AGENDA2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AGENDA2"));
    setWindowTitle(QStringLiteral("Cadastro de Feriados"));
    a1 = control<QLineEdit>(this, QStringLiteral("a1"));
    // Takes four digits around a fixed slash. The underscore only marks unfilled places and is not
    // part of text().
    a1->setInputMask(QStringLiteral("99/99;_"));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Command2 = FormParts::button(this, QStringLiteral("Grava"), "Command2");
    Grid1 = AgendaWidgets::grid(QStringLiteral("Grid1"), {QStringLiteral("DATA"), QStringLiteral("FERIADO")}, this);
    Command1 = FormParts::button(this, QStringLiteral("&VOLTA"), "Command1");

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DATA:"), this), 0, 0);
    layout->addWidget(a1, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("FERIADO:"), this), 0, 2);
    layout->addWidget(Text1, 0, 3);
    layout->addWidget(Command2, 0, 4);
    layout->addWidget(Grid1, 1, 0, 1, 5);
    layout->addWidget(new QLabel(QStringLiteral("Para apagar de um duplo clique."), this), 2, 0, 1, 4);
    layout->addWidget(Command1, 2, 4);

    EntryBehaviour::apply(this);
    connect(Command2, &QPushButton::clicked, this, &AGENDA2::save);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { removeRow(row); });

    resize(460, 420);
    CenterForm(this);
    try {
        for (const Holiday &h : Holidays::list(Db::main())) addRow(h.day, h.name);
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
    }
}

// Expects the day without its slash. Both cells are always created, which removeRow relies on when
// it reads them without a null test.
void AGENDA2::addRow(const QString &day, const QString &name)
{
    const int row = Grid1->rowCount();
    Grid1->insertRow(row);
    Grid1->setItem(row, 0, new QTableWidgetItem(Holidays::shown(day)));
    Grid1->setItem(row, 1, new QTableWidgetItem(name));
}

void AGENDA2::save()
{
    if (Text1->text().isEmpty()) return;
    // "25/12" becomes "2512". A half-filled box gives fewer digits, which the check below has to
    // refuse.
    const QString day = a1->text().remove(QLatin1Char('/'));
    // A day and month no year has would never name an agenda day.
    if (!Holidays::isValidDay(day)) {
        Dialogs::show(QStringLiteral("Data inválida."));
        a1->setFocus();
        return;
    }
    try {
        // The row appears only when add reports true. When it returns false the grid stays as it
        // is, and the boxes are cleared all the same.
        if (Holidays::add(Db::main(), {day, Text1->text()})) addRow(day, Text1->text());
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    a1->clear();
    Text1->clear();
    a1->setFocus();
}

// The pair of day and name read from the row identifies the holiday, so two holidays on one day
// can be told apart.
void AGENDA2::removeRow(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja apagar este lançamento?"), QStringLiteral("Cadastro de Feriados"))) return;
    const QString day = Grid1->item(row, 0)->text().remove(QLatin1Char('/'));
    try {
        Holidays::remove(Db::main(), {day, Grid1->item(row, 1)->text()});
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    // The row is not taken out of the grid; the dialog closes instead, and the next one opened
    // reads the list again.
    close();
}
