/*
 * Offers two ways of writing a series of agenda entries, by weekday and by day of the month, and
 * leaves the writing to AutomaticScheduling. Each confirm handler checks its own boxes, turns the
 * chosen day into a number and hands a callback to the shared schedule() template, which gathers
 * the request, runs it and reports. Both ways start from the same base date box, and a finished
 * run moves that date on, so confirming again continues the series instead of repeating it.
 */
#include "customers/AGENDA4.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/Forms.h"
#include "customers/AGENDA.h"
#include "customers/AgendaBook.h"
#include "customers/AgendaOptions.h"
#include "customers/AgendaWidgets.h"
#include "customers/AutomaticScheduling.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace AgendaWidgets;

namespace {
const QString scheduled = QStringLiteral("Agendamento realizado com sucesso.");

// The validator admits digits alone, but an empty box is still possible. schedule() reads the text
// with toInt(), which gives 0 for an empty text and for a number too large for an int.
QLineEdit *countBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}

QStringList monthDays()
{
    QStringList days;
    // Padded to two digits, so 5 becomes "05"; monthDay() turns the text back into a number.
    for (int d = 1; d <= 31; ++d) days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    return days;
}

// The first empty box of the option, or nullptr.
QWidget *firstEmpty(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        if (box->currentText().isEmpty()) return box;
    return nullptr;
}
} // namespace

AGENDA4::AGENDA4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AGENDA4"));
    setWindowTitle(QStringLiteral("Agendamento Automático"));
    a1 = dateBox(QStringLiteral("a1"), this);
    // The book's names start on Sunday; here Monday comes first and "Domingo" last. The order
    // matters for display alone, because confirmWeekday() looks the choice up by name and not by
    // its index in the box.
    const QStringList weekdays = AgendaBook::weekdayNames().mid(1) << AgendaBook::weekdayNames().first();
    C1 = combo(QStringLiteral("C1"), this, weekdays);
    C2 = countBox(QStringLiteral("C2"), this);
    C3 = combo(QStringLiteral("C3"), this, AgendaBook::quarterHours());
    C4 = combo(QStringLiteral("C4"), this);
    C5 = combo(QStringLiteral("C5"), this);
    SSCommand8 = FormParts::button(this, QStringLiteral("&Confirma"), "SSCommand8");
    D1 = combo(QStringLiteral("D1"), this, monthDays());
    D2 = countBox(QStringLiteral("D2"), this);
    D3 = combo(QStringLiteral("D3"), this, AgendaBook::quarterHours());
    D4 = combo(QStringLiteral("D4"), this);
    D5 = combo(QStringLiteral("D5"), this);
    Command1 = FormParts::button(this, QStringLiteral("&Confirma"), "Command1");
    CC = control<QLineEdit>(this, QStringLiteral("CC"));
    // Shows how many days the last run examined. It is output, so it takes no focus and is left
    // out of the tab order below.
    CC->setReadOnly(true);
    CC->setFocusPolicy(Qt::NoFocus);
    Command2 = FormParts::button(this, QStringLiteral("&Volta"), "Command2");

    auto *layout = new QVBoxLayout(this);
    auto *base = new QHBoxLayout;
    base->addWidget(new QLabel(QStringLiteral("DATA BASE:"), this));
    base->addWidget(a1);
    base->addStretch();
    base->addWidget(CC);
    layout->addLayout(base);
    // Lays out one option as a group box with five labelled rows, 0 to 4. After the loop r is 5,
    // the row of the confirm button. Adding the boxes to the grid also makes them children of the
    // group box, although they were created on the dialog.
    auto option = [&](const QString &heading, const QString &firstLabel, QWidget *first, QWidget *count, QWidget *hour,
                      QWidget *group, QWidget *event, QPushButton *confirm) {
        auto *box = new QGroupBox(heading, this);
        auto *g = new QGridLayout(box);
        const std::pair<QString, QWidget *> rows[] = {{firstLabel, first},
                                                      {QStringLiteral("QTDA. DE VEZES P/ AGENDAR:"), count},
                                                      {QStringLiteral("HORA:"), hour},
                                                      {QStringLiteral("GRUPO:"), group},
                                                      {QStringLiteral("EVENTO:"), event}};
        int r = 0;
        for (const auto &[label, w] : rows) {
            g->addWidget(new QLabel(label, box), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->addWidget(confirm, r, 1, Qt::AlignRight);
        layout->addWidget(box);
    };
    option(QStringLiteral("1º OPÇÃO - AGENDAMENTO POR DIA DA SEMANA"), QStringLiteral("POR DIA DA SEMANA:"), C1, C2, C3,
           C4, C5, SSCommand8);
    option(QStringLiteral("2º OPÇÃO - AGENDAMENTO POR DIA DO MÊS"), QStringLiteral("POR DIA DO MÊS:"), D1, D2, D3, D4, D5,
           Command1);
    layout->addWidget(Command2, 0, Qt::AlignRight);

    // Tab passes through the boxes of both options before it reaches the confirm buttons. Each
    // step links a widget to the one before it, hence the start at 1.
    QWidget *order[] = {a1, C1, C2, C3, C4, C5, D1, D2, D3, D4, D5, SSCommand8, Command1, Command2};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    EntryBehaviour::apply(this);
    // The base date is watched for being left, the two counts for being entered; see
    // eventFilter().
    for (QWidget *w : std::initializer_list<QWidget *>{a1, C2, D2}) w->installEventFilter(this);
    connect(SSCommand8, &QPushButton::clicked, this, &AGENDA4::confirmWeekday);
    connect(Command1, &QPushButton::clicked, this, &AGENDA4::confirmMonthDay);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    CenterForm(this);
    setDate(a1, Clock::today());
    // combo() leaves its box blank, so the first weekday, "Segunda", and the day "01" are chosen
    // here.
    C1->setCurrentIndex(0);
    D1->setCurrentIndex(0);
    // A database error is caught here, so the window still opens; lists not read by then stay
    // empty, and their boxes still take typed text.
    try {
        Db &db = Db::main();
        for (QComboBox *groups : {C4, D4}) refill(groups, AgendaOptions::options(db, AgendaList::Groups));
        for (QComboBox *events : {C5, D5}) refill(events, AgendaOptions::options(db, AgendaList::Events));
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
    }
}

// Puts today in place of an empty or unreadable date. schedule() calls this as well, so it does
// not depend on the box having lost the focus first.
void AGENDA4::baseDateLeft()
{
    if (!dateIn(a1).isValid()) setDate(a1, Clock::today());
}

namespace {
// Writes the series with the agenda's customer and telephone, shows the progress
// count and moves the base date past the last day examined.
template <typename Run> void schedule(AGENDA4 &form, QComboBox *hour, QComboBox *group, QComboBox *event,
                                      QLineEdit *count, Run &&run)
{
    // Must come before the date is read: with an invalid base, scan() would write nothing.
    form.baseDateLeft();
    ScheduleRequest request;
    request.base = dateIn(form.a1);
    request.times = count->text().toInt();
    request.hour = hour->currentText();
    request.group = group->currentText();
    request.event = event->currentText();
    // Customer and telephone come from the agenda window. When none is found both stay empty, and
    // the entries are written without them.
    if (const AGENDA *agenda = Forms::find<AGENDA>()) {
        request.customer = agenda->customerName();
        request.phone = agenda->telephone();
    }
    if (request.times > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            const ScheduleResult result = run(request);
            // With "Segunda", 2 times and a base date that is a Monday, the scan covers that
            // Monday up to the next one. The count shows 8, and the base date becomes the Tuesday
            // after.
            form.CC->setText(QString::number(result.daysExamined));
            setDate(form.a1, result.nextBase);
        } catch (const DbError &e) {
            // Qt stacks override cursors, so each path restores exactly once, and here before the
            // message, which would otherwise appear under the wait cursor. The base date has not
            // moved, so a new attempt starts from the same day.
            QApplication::restoreOverrideCursor();
            Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    Dialogs::show(scheduled);
}
} // namespace

void AGENDA4::confirmWeekday()
{
    const struct {
        QComboBox *box;
        const char *message;
    } required[] = {{C1, "Dia da semana não pode ficar em branco."},
                    {C3, "Hora não pode ficar em branco."},
                    {C4, "Grupo não pode ficar em branco."},
                    {C5, "Evento não pode ficar em branco."}};
    // The boxes are checked from top to bottom, and the first empty one gets its message and the
    // focus. The count is not among them.
    for (const auto &r : required)
        if (r.box->currentText().isEmpty()) {
            Dialogs::show(QString::fromUtf8(r.message));
            r.box->setFocus();
            return;
        }
    // A name that is no weekday would never match: the scan would not end.
    const std::optional<int> weekday = AutomaticScheduling::weekdayNumber(C1->currentText());
    if (!weekday) {
        Dialogs::show(QStringLiteral("Dia da semana inválido."));
        C1->setFocus();
        return;
    }
    // weekday is captured by reference. That holds because schedule() calls the callback before it
    // returns and does not keep it.
    schedule(*this, C3, C4, C5, C2, [&](const ScheduleRequest &request) {
        return AutomaticScheduling::byWeekday(Db::main(), *weekday, request);
    });
}

void AGENDA4::confirmMonthDay()
{
    // Unlike the weekday option, an empty box gets the focus without a message.
    if (QWidget *empty = firstEmpty({D1, D3, D4, D5})) {
        empty->setFocus();
        return;
    }
    // The box accepts typed text, so something like "32" can arrive here although the list ends at
    // "31".
    const std::optional<int> day = AutomaticScheduling::monthDay(D1->currentText());
    if (!day) {
        Dialogs::show(QStringLiteral("Dia do mês inválido."));
        D1->setFocus();
        return;
    }
    schedule(*this, D3, D4, D5, D2, [&](const ScheduleRequest &request) {
        return AutomaticScheduling::byMonthDay(Db::main(), *day, request);
    });
}

bool AGENDA4::eventFilter(QObject *watched, QEvent *event)
{
    // Selecting the count on entry lets the first digit typed replace the old number. The event
    // still goes on to the base class, so the box handles its focus as usual.
    if (event->type() == QEvent::FocusIn && watched != a1) selectAllSoon(static_cast<QWidget *>(watched));
    if (watched == a1 && RegisterParts::leftBox(event)) baseDateLeft();
    return QDialog::eventFilter(watched, event);
}
