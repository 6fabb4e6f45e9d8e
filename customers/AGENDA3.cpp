/*
 * Searches the user's appointments over a period, optionally within one group, and prints what was
 * found. Both searches end in search, which writes each entry as one line of text in a grid of a
 * single column. print does not query again: it copies those lines into a staging table and runs
 * the report on it, so the paper matches the list on screen. The label USE holds the user's name
 * for both the query and the report.
 */
#include "customers/AGENDA3.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/Session.h"
#include "customers/AgendaBook.h"
#include "customers/AgendaOptions.h"
#include "customers/AgendaWidgets.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace AgendaWidgets;

namespace {
// The table filled by print and the one the report reads must be the same, so both take the name
// from here.
const QString stagingTable = QStringLiteral("AGE5_AGE");

void failed(const DbError &e) { Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message()); }
} // namespace

AGENDA3::AGENDA3(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AGENDA3"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    using ThemePictures::Button;
    a1 = dateBox(QStringLiteral("a1"), this);
    Command9 = pictureButton(QStringLiteral("Command9"), Button::Search, this, QStringLiteral("Calendário"), 28);
    A2 = dateBox(QStringLiteral("A2"), this);
    Command1 = pictureButton(QStringLiteral("Command1"), Button::Search, this, QStringLiteral("Calendário"), 28);
    Command2 = pictureButton(QStringLiteral("Command2"), Button::Enter, this, QStringLiteral("Pesquisa por período"), 28);
    A3 = combo(QStringLiteral("A3"), this);
    Command3 = pictureButton(QStringLiteral("Command3"), Button::Enter, this, QStringLiteral("Pesquisa por período e grupo"), 28);
    nr = control<QLabel>(this, QStringLiteral("nr"), QStringLiteral("0"));
    SSCommand7 = FormParts::button(this, QStringLiteral("&Imprime"), "SSCommand7");
    SSCommand8 = PrintButtons::back(this, QStringLiteral("SSCommand8"));
    // The heading is padded with 160 blanks to 172 characters.
    Grid1 = grid(QStringLiteral("Grid1"), {QStringLiteral("Agendamentos").leftJustified(172)}, this);
    USE = control<QLabel>(this, QStringLiteral("USE"));
    // Push buttons in a QDialog are auto-default unless told otherwise; this keeps Enter from
    // picking the button that leaves the dialog.
    SSCommand8->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DT.INICIAL:"), this), 0, 0);
    layout->addWidget(a1, 0, 1);
    layout->addWidget(Command9, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("DT.FINAL:"), this), 0, 3);
    layout->addWidget(A2, 0, 4);
    layout->addWidget(Command1, 0, 5);
    layout->addWidget(Command2, 0, 6);
    layout->addWidget(new QLabel(QStringLiteral("GRUPO:"), this), 1, 0);
    layout->addWidget(A3, 1, 1, 1, 4);
    layout->addWidget(Command3, 1, 6);
    layout->addWidget(Grid1, 2, 0, 1, 8);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(USE);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    bottom->addWidget(nr);
    bottom->addWidget(SSCommand7);
    bottom->addWidget(SSCommand8);
    layout->addLayout(bottom, 3, 0, 1, 8);

    EntryBehaviour::apply(this);
    for (QWidget *box : std::initializer_list<QWidget *>{a1, A2}) box->installEventFilter(this);
    connect(Command2, &QPushButton::clicked, this, &AGENDA3::searchPeriod);
    connect(Command3, &QPushButton::clicked, this, &AGENDA3::searchGroup);
    connect(SSCommand7, &QPushButton::clicked, this, &AGENDA3::print);
    connect(Command9, &QPushButton::clicked, this, [this] { pickDate(a1); });
    connect(Command1, &QPushButton::clicked, this, [this] { pickDate(A2); });

    resize(760, 520);
    CenterForm(this);
    USE->setText(Session::current().user);
    setDate(a1, Clock::today());
    setDate(A2, Clock::today());
    // If the groups cannot be read, the dialog still opens and the search by period still works.
    try {
        refill(A3, AgendaOptions::options(Db::main(), AgendaList::Groups));
    } catch (const DbError &e) {
        failed(e);
    }
}

// An empty group stands for a search by period alone.
void AGENDA3::searchPeriod() { search({}); }

void AGENDA3::searchGroup()
{
    // Without a group nothing is searched and the earlier result stays on screen.
    if (A3->currentText().isEmpty()) return;
    search(A3->currentText());
}

void AGENDA3::search(const QString &group)
{
    // Count and list are reset before anything can go wrong, so a missing date or a failed query
    // shows zero and an empty grid rather than the previous result.
    nr->setText(QStringLiteral("0"));
    fill(Grid1, {}, false);
    AgendaQuery query{dateIn(a1), dateIn(A2), USE->text(), group, AgendaQuery::Order::ByDate};
    // A box without a date lists nothing (it takes today's date once the user leaves it).
    if (!query.from.isValid() || !query.to.isValid()) return;
    // Lines are gathered first and shown together, so a failure part of the way leaves no partial
    // list. A line reads "=> ", the date, then for example "14:00", the event and the comments,
    // with " - " between them.
    QList<QStringList> lines;
    try {
        for (const AgendaEntry &e : AgendaBook::list(Db::main(), query))
            lines << QStringList{QStringLiteral("=> ") + Values::dateText(e.date) + QStringLiteral(" - ") + e.hour +
                                 QStringLiteral(" - ") + e.event + QStringLiteral(" - ") + e.comments};
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    fill(Grid1, lines, false);
    nr->setText(QString::number(lines.size()));
}

void AGENDA3::print()
{
    // With nothing listed there is nothing to print, and the staging table is left untouched.
    if (Grid1->rowCount() == 0) return;
    const QString group = A3->currentText().isEmpty() ? QString() : QStringLiteral("GRUPO:  ") + A3->currentText();
    try {
        ReportStagingTable lines(stagingTable);
        // Rows of an earlier print would otherwise come out again with the new ones.
        lines.clear();
        // Every line carries the period and the group along with its text. Without a group, a null
        // is stored instead of the caption "GRUPO:" with nothing after it.
        for (int row = 0; row < Grid1->rowCount(); ++row)
            lines.add({{QStringLiteral("Codigo"), QStringLiteral("1")},
                       {QStringLiteral("DI"), a1->displayText()},
                       {QStringLiteral("DF"), A2->displayText()},
                       {QStringLiteral("GRUPO"), group.isEmpty() ? QVariant() : QVariant(group)},
                       {QStringLiteral("A1"), Grid1->item(row, 0)->text()}});
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    // Reached only when all lines are stored; a failure above has already returned, so no report
    // runs on half a list.
    PrintButtons::choosePrinter();
    ReportRun(QStringLiteral("AGENDAk"))
        .fromStaging(stagingTable)
        .value(QStringLiteral("NOME"), USE->text())
        .to(ReportDestination::Preview)
        .exec();
}

// The namespace is needed because this method hides the function of the same name, and the plain
// name with two arguments would not compile.
void AGENDA3::pickDate(QLineEdit *box) { AgendaWidgets::pickDate(box, QStringLiteral("Data p/ Agendamento")); }

bool AGENDA3::eventFilter(QObject *watched, QEvent *event)
{
    // Valid because the filter is installed only on the two date boxes. The cast to QFocusEvent
    // further down is made only after the type has been checked.
    auto *box = static_cast<QLineEdit *>(watched);
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    // Coming back from a message box or another window is neither entering nor leaving.
    if (!focusEvent || static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        selectAllSoon(box);
        // Entering the first date starts a new search, so the old lines go; entering the second
        // date keeps them.
        if (box == a1) fill(Grid1, {}, false);
    } else if (!dateIn(box).isValid()) {
        // Fills in today only when the box is left, so the user can clear it and type freely. A
        // valid date is not touched.
        setDate(box, Clock::today());
    }
    return QDialog::eventFilter(watched, event);
}
