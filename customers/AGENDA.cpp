/*
 * Runs the appointment book's window: one entry in the boxes, a large listing, and three small
 * grids for the coming days. An entry reaches the boxes by a double click or a navigation step,
 * and both end in showEntry. The hidden label CODIGO then holds its key, which save, remove and
 * navigate read back; while it is empty, the form stands for a new entry. A successful save or
 * delete ends in limpa, which empties the boxes and has tigri reload the small grids, so whatever
 * still needs the old values must run before it.
 */
#include "customers/AGENDA.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/PictureButton.h"
#include "core/FormParts.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "customers/AGENDA2.h"
#include "customers/AGENDA3.h"
#include "customers/AGENDA4.h"
#include "customers/AgendaBook.h"
#include "customers/AgendaOptions.h"
#include "customers/AgendaWidgets.h"
#include "customers/CustomerRecord.h"
#include "customers/RegisterParts.h"
#include "customers/Holidays.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace AgendaWidgets;

namespace {
const QString done = QStringLiteral("Operação realizada com sucesso.");

void failed(const DbError &e) { Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message()); }

// Runs one step of a handler; a database failure is reported and the handler goes on.
template <typename F> void guarded(F &&step)
{
    // Only DbError is caught; any other exception passes on to the caller. The step stops where it
    // threw, so statements that must not depend on each other belong in separate guarded calls.
    try {
        step();
    } catch (const DbError &e) {
        failed(e);
    }
}

// The heading of a grid of the coming days: "Domingo-16/03 - Total - 009" and 65 blanks.
QString dayHeading(const QDate &day, int count)
{
    // The width of 3 is a minimum: 42 gives 042, while 1000 keeps its four digits.
    return AgendaBook::weekdayName(day) + QLatin1Char('-') + day.toString(QStringLiteral("dd/MM")) +
           QStringLiteral(" - Total - ") + QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0')) +
           QString(65, QLatin1Char(' '));
}

struct OptionEditor {
    QString prompt, title;
};
OptionEditor optionEditor(AgendaList list)
{
    switch (list) {
    case AgendaList::Groups: return {QStringLiteral("Digite o novo grupo e clique no botão OK "), QStringLiteral("Cadastro de Grupos")};
    case AgendaList::Positions:
        return {QStringLiteral("Digite a nova posição e clique no botão OK "), QStringLiteral("Cadastro de Posições")};
    case AgendaList::Events:
        return {QStringLiteral("Digite o novo evento e clique no botão OK "), QStringLiteral("Cadastro de Eventos")};
    }
    // Reached only for a value outside the three lists; the input box would then have an empty
    // prompt and title.
    return {};
}
} // namespace

AGENDA::AGENDA() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("AGENDA"));
    setWindowTitle(QStringLiteral("Agenda"));
    using ThemePictures::Button;

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    using PictureButtons::captioned;
    Command19 = captioned(this, QStringLiteral("Command19"), Button::Save, QStringLiteral("Grava"));
    Command18 = captioned(this, QStringLiteral("Command18"), Button::New, QStringLiteral("Novo"));
    Command23 = captioned(this, QStringLiteral("Command23"), Button::Search, QStringLiteral("Pesquisa"));
    Command27 = captioned(this, QStringLiteral("Command27"), Button::Alter, QStringLiteral("Relança"));
    Command31 = captioned(this, QStringLiteral("Command31"), Button::Help, QStringLiteral("Outros"));
    Command17 = captioned(this, QStringLiteral("Command17"), Button::Delete, QStringLiteral("Apaga"));
    Command15 = captioned(this, QStringLiteral("Command15"), Button::Back, QStringLiteral("Volta"));
    for (QPushButton *b : {Command19, Command18, Command23, Command27, Command31, Command17, Command15})
        top->addWidget(b);
    top->addStretch();
    layout->addLayout(top);

    A4 = combo(QStringLiteral("A4"), this);
    Command5 = pictureButton(QStringLiteral("Command5"), Button::New, this, QStringLiteral("Cadastra Posições"), 28);
    A1 = dateBox(QStringLiteral("A1"), this);
    Command8 = pictureButton(QStringLiteral("Command8"), Button::Search, this, QStringLiteral("Calendário"), 28);
    A6 = combo(QStringLiteral("A6"), this);
    TypeAhead::attach(A6, CustomerRecord::names());
    Command9 = pictureButton(QStringLiteral("Command9"), Button::Search, this, QStringLiteral("Carrega a lista de clientes"), 28);
    A7 = control<QLineEdit>(this, QStringLiteral("A7"));
    A2 = combo(QStringLiteral("A2"), this, AgendaBook::quarterHours());
    A3 = combo(QStringLiteral("A3"), this);
    Command4 = pictureButton(QStringLiteral("Command4"), Button::New, this, QStringLiteral("Cadastra Grupos"), 28);
    ob = control<QPlainTextEdit>(this, QStringLiteral("ob"));
    ob->setMaximumHeight(70);
    A5 = combo(QStringLiteral("A5"), this);
    Command6 = pictureButton(QStringLiteral("Command6"), Button::New, this, QStringLiteral("Cadastra Eventos"), 28);

    auto *fields = new QGridLayout;
    // Each row places a label at its column, the box one column to the right and the optional
    // button two to the right. DATA at column 3 therefore puts its box in column 4 and its button
    // in column 5.
    const struct {
        const char *label;
        QWidget *box;
        QWidget *button;
        int row, column;
    } places[] = {{"POSIÇÃO:", A4, Command5, 0, 0},      {"DATA:", A1, Command8, 0, 3},
                  {"NOME DO CLIENTE:", A6, Command9, 1, 0}, {"TELEFONE:", A7, nullptr, 1, 3},
                  {"HORA:", A2, nullptr, 2, 0},           {"GRUPO:", A3, Command4, 2, 3},
                  {"COMENTÁRIOS:", ob, nullptr, 3, 0},     {"EVENTO:", A5, Command6, 4, 0}};
    for (const auto &p : places) {
        fields->addWidget(new QLabel(QString::fromUtf8(p.label), this), p.row, p.column);
        // The comments box spans columns 1 to 4, so it reaches under the right-hand boxes; every
        // other box takes one column.
        fields->addWidget(p.box, p.row, p.column + 1, 1, p.box == ob ? 4 : 1);
        if (p.button) fields->addWidget(p.button, p.row, p.column + 2);
    }
    layout->addLayout(fields);

    Grid1 = new ResultGrid(this, QStringLiteral("Grid1"),
                           {QStringLiteral("HORA"), QStringLiteral("POSIÇÃO"), QStringLiteral("EVENTO"), QStringLiteral("CLIENTE"),
                            QStringLiteral("CONTROLE")});
    // 500 twips: a third of an inch.
    Grid1->verticalHeader()->setMinimumSectionSize(33);
    Grid1->verticalHeader()->setDefaultSectionSize(33);
    Grid1->horizontalHeader()->setStretchLastSection(true);
    // Widths in characters, turned into pixels at three and a half per character plus 24, in whole
    // numbers: 5 gives 35 / 2 + 24 = 41 and 62 gives 217 + 24 = 241. The last column gets 55 here
    // but is stretched to the edge all the same.
    const int widths[] = {5, 19, 62, 90, 9};
    for (int c = 0; c < 5; ++c) Grid1->setColumnWidth(c, 7 * widths[c] / 2 + 24);
    layout->addWidget(Grid1, 2);
    auto *coming = new QHBoxLayout;
    Grid2 = grid(QStringLiteral("Grid2"), {QString()}, this);
    Grid3 = grid(QStringLiteral("Grid3"), {QString()}, this);
    Grid4 = grid(QStringLiteral("Grid4"), {QString()}, this);
    for (QTableWidget *g : {Grid2, Grid3, Grid4}) {
        // The heading begins with the day and its date: it stands at the left, so
        // the date is always seen and only the trailing blanks run off the right.
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        g->horizontalHeader()->setTextElideMode(Qt::ElideNone);
        coming->addWidget(g);
    }
    layout->addLayout(coming, 1);

    auto *bottom = new QHBoxLayout;
    Command10 = FormParts::button(this, QStringLiteral("> VER TODOS"), "Command10");
    Command7 = FormParts::button(this, QStringLiteral("> VER HOJE"), "Command7");
    Command11 = pictureButton(QStringLiteral("Command11"), Button::Back, this, QStringLiteral("Primeiro"), 28);
    Command13 = pictureButton(QStringLiteral("Command13"), Button::Back, this, QStringLiteral("Anterior"), 28);
    NR = control<QLabel>(this, QStringLiteral("NR"));
    Command14 = pictureButton(QStringLiteral("Command14"), Button::Enter, this, QStringLiteral("Próximo"), 28);
    Command12 = pictureButton(QStringLiteral("Command12"), Button::Enter, this, QStringLiteral("Último"), 28);
    bottom->addWidget(Command10);
    bottom->addWidget(Command7);
    bottom->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{Command11, Command13, NR, Command14, Command12}) bottom->addWidget(w);
    layout->addLayout(bottom);

    // These labels are storage rather than display: CODIGO carries the key of the entry on screen
    // and data the day the window was opened. Other methods read their text, so they must exist
    // although nobody sees them.
    CODIGO = control<QLabel>(this, QStringLiteral("CODIGO"));
    data = control<QLabel>(this, QStringLiteral("data"));
    HH = control<QLabel>(this, QStringLiteral("HH"));
    for (QLabel *hidden : {CODIGO, data, HH}) hidden->hide();

    // A clock nobody sees: it only keeps the hidden label current.
    Timer1 = control<QTimer>(this, QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { HH->setText(Clock::now().toString(QStringLiteral("HH:mm:ss"))); });
    Timer1->start();

    setTabOrder(A4, A1);
    setTabOrder(A1, A2);
    setTabOrder(A2, A3);
    setTabOrder(A3, A5);
    setTabOrder(A5, A6);
    setTabOrder(A6, A7);
    setTabOrder(A7, ob);
    EntryBehaviour::apply(this);
    WideForNames(A6);
    // These boxes report to eventFilter, which selects their text on entry. Only A1 and A6 also
    // start work there when they are left.
    for (QWidget *w : std::initializer_list<QWidget *>{A1, A2, A5, A6, ob}) w->installEventFilter(this);

    connect(Command19, &QPushButton::clicked, this, &AGENDA::save);
    connect(Command18, &QPushButton::clicked, this, &AGENDA::limpa);
    connect(Command17, &QPushButton::clicked, this, &AGENDA::remove);
    connect(Command15, &QPushButton::clicked, this, &QWidget::close);
    connect(Command23, &QPushButton::clicked, this, [this] {
        // The dialog lives on the stack, so each click builds a new one that reads its data
        // afresh, and it is destroyed when the handler returns. The two handlers below work the
        // same way.
        AGENDA3 search(this);
        Modal::exec(search);
    });
    connect(Command27, &QPushButton::clicked, this, [this] {
        AGENDA4 scheduling(this);
        Modal::exec(scheduling);
    });
    connect(Command31, &QPushButton::clicked, this, [this] {
        AGENDA2 holidays(this);
        Modal::exec(holidays);
    });
    connect(Command4, &QPushButton::clicked, this, [this] { editOptions(AgendaList::Groups); });
    connect(Command5, &QPushButton::clicked, this, [this] { editOptions(AgendaList::Positions); });
    connect(Command6, &QPushButton::clicked, this, [this] { editOptions(AgendaList::Events); });
    connect(Command9, &QPushButton::clicked, this, &AGENDA::fillCustomers);
    connect(Command8, &QPushButton::clicked, this, &AGENDA::pickDate);
    connect(Command7, &QPushButton::clicked, this, &AGENDA::showToday);
    connect(Command10, &QPushButton::clicked, this, &AGENDA::showAll);
    connect(Command11, &QPushButton::clicked, this, [this] { navigate(AgendaBook::Step::First); });
    connect(Command13, &QPushButton::clicked, this, [this] { navigate(AgendaBook::Step::Previous); });
    connect(Command14, &QPushButton::clicked, this, [this] { navigate(AgendaBook::Step::Next); });
    connect(Command12, &QPushButton::clicked, this, [this] { navigate(AgendaBook::Step::Last); });
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { loadFromGrid(row); });
    auto *priceList = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // F12 answers while the focus is in this window or one of its child controls; a separate
    // window opened from here does not trigger it.
    priceList->setContext(Qt::WidgetWithChildrenShortcut);
    connect(priceList, &QShortcut::activated, this, [] { Screens::open(QStringLiteral("TABELADEPRECO")); });

    resize(900, 660);  // fits a 1366x768 screen with a title bar and a panel
    CenterForm(this);
    Db &db = Db::main();
    // Each load below is guarded on its own, so a failing count does not keep the lists or the
    // grids from being filled.
    guarded([&] { NR->setText(QString::number(AgendaBook::count(db))); });
    // The three lists share one guard: if the positions cannot be read, groups and events are not
    // tried, and the message appears once instead of three times.
    guarded([&] {
        refill(A4, AgendaOptions::options(db, AgendaList::Positions));
        refill(A3, AgendaOptions::options(db, AgendaList::Groups));
        refill(A5, AgendaOptions::options(db, AgendaList::Events));
    });
    // Stands outside the guard so that the position gets its starting text even when the lists
    // could not be read.
    A4->setEditText(AgendaBook::openPosition);
    const QDate today = Clock::today();
    setDate(A1, today);
    // Written once, at opening. save compares against this day, so it stays the same when the user
    // browses other dates or when midnight passes with the window open.
    data->setText(Values::dateText(today));
    guarded([&] { showEntries(AgendaQuery::dated(today, today, user()), true); });
    tigri();
}

QString AGENDA::user() const { return Session::current().user; }

// A text that does not parse gives an invalid date. save has already refused invalid dates by
// then, so the two can never be equal and the listing is simply not refreshed.
QDate AGENDA::openingDay() const { return Values::parseDate(data->text()).value_or(QDate()); }

QString AGENDA::customerName() const { return A6->currentText(); }

QString AGENDA::telephone() const { return A7->text(); }

void AGENDA::showEntries(const AgendaQuery &query, bool striped)
{
    // The order must match the headings given to Grid1 in the constructor: hour, position, event,
    // customer, key. loadFromGrid takes the key from the fifth column, so moving CODIGO here means
    // changing the index there.
    static const QStringList columns{QStringLiteral("A2"), QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6"),
                                     QStringLiteral("CODIGO")};
    // Emptied before the new query is set, so a query that fails does not leave the rows of the
    // previous one on screen as if they were its answer.
    Grid1->rows()->clear();
    Grid1->setAlternatingRowColors(striped);
    Grid1->rows()->setQuery(Db::main(), AgendaBook::listing(query, columns));
}

// Reads the user's entries for tomorrow, for the day after, and for days 3 to 30 together. Opened
// on 10 March, the grids cover 11 March, 12 March, and 13 March to 9 April. It also puts the date
// box back to today, so a caller that needs the date on screen must read it first.
void AGENDA::tigri()
{
    const QDate today = Clock::today();
    setDate(A1, today);
    Db &db = Db::main();
    struct Coming {
        QTableWidget *grid;
        QDate from, to;
    } coming[] = {{Grid2, today.addDays(1), today.addDays(1)},
                  {Grid3, today.addDays(2), today.addDays(2)},
                  {Grid4, today.addDays(3), today.addDays(30)}};
    for (const Coming &c : coming) {
        // One guard per grid: when one range fails, that grid keeps what it had and the next is
        // still read.
        guarded([&] {
            // In a grid of one day the date is already in the heading, so a row starts with the
            // hour, as in "=> 14:00 - " and the event. The last grid mixes days, so its rows start
            // with the date and are sorted by it.
            const bool severalDays = c.from != c.to;
            AgendaQuery query = AgendaQuery::dated(c.from, c.to, user());
            if (severalDays) query.order = AgendaQuery::Order::ByDate;
            QList<QStringList> rows;
            for (const AgendaEntry &e : AgendaBook::list(db, query))
                rows << QStringList{QStringLiteral("=> ") + (severalDays ? Values::dateText(e.date) : e.hour) +
                                    QStringLiteral(" - ") + e.event};
            fill(c.grid, rows, true);
            // The heading needs the number of rows, so it is set once the list is read. In the
            // last grid it names only the first day, while the total covers the whole range.
            c.grid->setHorizontalHeaderLabels({dayHeading(c.from, int(rows.size()))});
        });
    }
}

// Does not touch Grid1: the listing stays as the caller left it, which is why save and remove
// refresh it themselves before coming here.
void AGENDA::limpa()
{
    tigri();
    setDate(A1, Clock::today());
    ob->clear();
    A6->setEditText({});
    A7->clear();
    A4->setEditText(AgendaBook::openPosition);
    A2->setEditText({});
    A3->setEditText({});
    A5->setEditText({});
    // Without this the next save would carry the key of the entry just left instead of standing
    // for a new one.
    CODIGO->clear();
    guarded([&] { NR->setText(QString::number(AgendaBook::count(Db::main()))); });
    A4->setFocus();
}

// Gate for both save and remove. The event is tested first, so with both boxes empty the user sees
// only the message about the event. limpa leaves the event empty, so a freshly cleared form stops
// here.
bool AGENDA::hasEventAndPosition()
{
    if (A5->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Evento não localizado."));
        A5->setFocus();
        return false;
    }
    if (A4->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Posição não localizada."));
        A4->setFocus();
        return false;
    }
    return true;
}

void AGENDA::save()
{
    if (!hasEventAndPosition()) return;
    AgendaEntry entry;
    // Empty for a new entry, otherwise the key that showEntry or loadFromGrid left in the label.
    entry.key = CODIGO->text();
    entry.date = dateIn(A1);
    if (!entry.date.isValid()) {
        Dialogs::show(QStringLiteral("Data inválida."));
        A1->setFocus();
        return;
    }
    entry.hour = A2->currentText();
    entry.group = A3->currentText();
    entry.position = A4->currentText();
    entry.event = A5->currentText();
    entry.comments = ob->toPlainText();
    entry.customer = A6->currentText();
    entry.phone = A7->text();
    // Saving an entry makes it the saving user's entry.
    entry.user = user();
    // On failure the method ends before limpa, so everything typed stays in the boxes and the user
    // can try again.
    try {
        CODIGO->setText(AgendaBook::save(Db::main(), entry));
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    Dialogs::show(done);
    // The listing is refreshed only when the entry falls on the day the window was opened: an
    // entry saved for next week leaves Grid1 alone and shows up in the small grids that limpa
    // reloads. It must come before limpa, though it uses entry rather than the boxes.
    if (entry.date == openingDay())
        guarded([&] { showEntries(AgendaQuery::dated(entry.date, entry.date, user()), false); });
    limpa();
}

// Deletes by the key in CODIGO, not by what the boxes say, so edits made on screen since loading
// have no effect on which entry goes. A refusal or a database failure leaves the form as it is.
void AGENDA::remove()
{
    if (!hasEventAndPosition()) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este agendamento?"))) return;
    try {
        AgendaBook::remove(Db::main(), CODIGO->text());
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    // Whatever day was being browsed, the listing goes back to today after a delete.
    const QDate today = Clock::today();
    setDate(A1, today);
    guarded([&] { showEntries(AgendaQuery::dated(today, today), false); });
    limpa();
}

// An empty or impossible date becomes today, so what follows always works with a real day. The
// listing is asked for without a user name, unlike the one shown at opening.
void AGENDA::dateLeft()
{
    QDate day = dateIn(A1);
    if (!day.isValid()) {
        day = Clock::today();
        setDate(A1, day);
    }
    // The holiday lookup has its own guard, so the day's entries are still listed when it fails.
    // The message only informs; a holiday does not block the date.
    guarded([&] {
        if (const std::optional<QString> holiday = Holidays::nameOn(Db::main(), day)) Dialogs::show(*holiday);
    });
    guarded([&] { showEntries(AgendaQuery::dated(day, day), true); });
}

void AGENDA::showToday()
{
    setDate(A1, Clock::today());
    // Setting the date from code does not make the box lose the focus, so the work of leaving it
    // is called directly, including the holiday message.
    dateLeft();
}

void AGENDA::showAll()
{
    // A query left at its defaults carries no dates and no user, which asks for the whole book.
    guarded([&] { showEntries({}, true); });
}

// The reverse of the copying in save: a field added to the entry has to be added in both, or
// saving a loaded entry would lose its value.
void AGENDA::showEntry(const AgendaEntry &e)
{
    CODIGO->setText(e.key);
    setDate(A1, e.date);
    A2->setEditText(e.hour);
    A3->setEditText(e.group);
    A4->setEditText(e.position);
    A5->setEditText(e.event);
    ob->setPlainText(e.comments);
    A6->setEditText(e.customer);
    A7->setText(e.phone);
}

void AGENDA::loadFromGrid(int row)
{
    // Guards direct calls with a row that does not exist, such as -1 when nothing is selected.
    if (row < 0 || row >= Grid1->rowCount()) return;
    const QString key = Grid1->text(row, 4);
    CODIGO->setText(key);
    guarded([&] {
        if (const std::optional<AgendaEntry> entry = AgendaBook::find(Db::main(), key)) showEntry(*entry);
    });
    A4->setFocus();
}

void AGENDA::navigate(AgendaBook::Step s)
{
    // Previous and next are relative to the entry on screen, so they need its key; first and last
    // work from an empty form too.
    if ((s == AgendaBook::Step::Previous || s == AgendaBook::Step::Next) && CODIGO->text().isEmpty()) return;
    // A failing step leaves the form as it was.
    try {
        if (const std::optional<AgendaEntry> entry = AgendaBook::step(Db::main(), s, CODIGO->text())) showEntry(*entry);
    } catch (const DbError &) {
    }
}

// One input box serves to add and to delete: a text not yet in the list is added, and one already
// there is offered for deletion. Since the box opens with the current choice, pressing OK at once
// on a listed option asks whether to delete it.
void AGENDA::editOptions(AgendaList list)
{
    QComboBox *box = list == AgendaList::Groups ? A3 : list == AgendaList::Positions ? A4 : A5;
    const OptionEditor editor = optionEditor(list);
    const std::optional<QString> answer = Dialogs::input(editor.prompt, editor.title, box->currentText());
    // Cancelling gives no answer and clearing the text gives an empty one; both end here with the
    // list unchanged.
    if (!answer || answer->isEmpty()) return;
    Db &db = Db::main();
    try {
        if (AgendaOptions::contains(db, list, *answer)) {
            if (Dialogs::show(QStringLiteral("Confirma exclusão: ") + *answer + QStringLiteral("?"),
                              Dialogs::Buttons::YesNo, Dialogs::Icon::Question, editor.title) != Dialogs::Answer::Yes)
                return;
            AgendaOptions::removeAll(db, list, *answer);
            Dialogs::info(done);
        } else {
            AgendaOptions::add(db, list, *answer);
        }
        // Read again from the database after either change, so the drop-down shows what is stored.
        // Answering no has already returned and skips this.
        refill(box, AgendaOptions::options(db, list));
    } catch (const DbError &e) {
        failed(e);
        return;
    }
    box->setFocus();
}

void AGENDA::fillCustomers()
{
    TypeAhead::refresh(A6);
    A6->setFocus();
}

// Fills in the telephone from the customer's record. A1 and A4 here are columns of that record,
// not the boxes of this form. An unknown name leaves the telephone as typed, so people who are not
// customers can be booked too.
void AGENDA::customerLeft()
{
    if (A6->currentText().isEmpty()) return;
    guarded([&] {
        const std::optional<CustomerRow> customer =
            CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), A6->currentText());
        if (customer) A7->setText(customer->value(QStringLiteral("A4")));
    });
}

void AGENDA::pickDate()
{
    // The day's entries are listed once the user leaves the box.
    AgendaWidgets::pickDate(A1, QStringLiteral("Data p/ Agendamento"));
}

bool AGENDA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The cast holds because the constructor installs this filter on widgets only.
        selectAllSoon(static_cast<QWidget *>(watched));
    } else if (RegisterParts::leftBox(event)) {
        if (watched == A1) dateLeft();
        else if (watched == A6) customerLeft();
    }
    // The event is passed on, so the boxes still do their own focus handling after the work above.
    return QWidget::eventFilter(watched, event);
}
