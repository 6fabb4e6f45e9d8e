/*
 * Searches customers by a kind and one of its values, by return date or without a condition, and
 * passes the double-clicked one to the Cadastro window. Choosing a kind in A26 fills A18 with its
 * values; A18 and the date button then lead, after a confirmation, to a Listing that list() shows
 * with its total. The grid holds only a few columns, so the chosen customer is read again by its
 * code. The target must exist for as long as the dialog is used.
 */
#include "customers/BUSCADA.h"

#include "customers/Cadastro.h"
#include "customers/OptionLists.h"
#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/ResultGrid.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Without a parent of its own the dialog becomes a child of the target, and Qt then deletes it
// along with that window.
BUSCADA::BUSCADA(Cadastro *target, QWidget *parent) : QDialog(parent ? parent : target), m_target(target)
{
    setObjectName(QStringLiteral("BUSCADA"));
    setWindowTitle(QStringLiteral("Busca - Cadastro"));
    // Sets the object name and returns the pointer with its own type, so each control is created
    // and named in one expression.
    auto named = [this](auto *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };
    A26 = named(new QComboBox(this), QStringLiteral("A26"));
    A18 = named(new QComboBox(this), QStringLiteral("A18"));
    Command17 = named(new QPushButton(QStringLiteral(">"), this), QStringLiteral("Command17"));
    Command1 = named(new QPushButton(QStringLiteral(">"), this), QStringLiteral("Command1"));
    A3 = named(new QLineEdit(this), QStringLiteral("A3"));
    A3->setInputMask(QStringLiteral("99/99/9999;_"));
    Command2 = named(new QPushButton(QStringLiteral(">"), this), QStringLiteral("Command2"));
    const QStringList headers{QStringLiteral("Nome/Razão Social"), QStringLiteral("Apelido/Nome Fantasia"),
                              QStringLiteral("Telefone"), QStringLiteral("Cidade"), QStringLiteral("Código")};
    Grid1 = new ResultGrid(this, QStringLiteral("Grid1"), headers);
    NN = named(new QLineEdit(this), QStringLiteral("NN"));
    NN->setReadOnly(true);
    SSCommand8 = named(new QPushButton(QStringLiteral("&Volta"), this), QStringLiteral("SSCommand8"));
    ws = named(new QLineEdit(this), QStringLiteral("ws"));
    ws->hide();
    // In a dialog, Enter would otherwise press an auto-default button, while the label here tells
    // the user to press Enter in A18.
    for (QPushButton *b : {Command17, Command1, Command2, SSCommand8}) b->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("SELECIONE O TIPO:"), this), 0, 0);
    grid->addWidget(A26, 1, 0);
    grid->addWidget(Command17, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("SELECIONE A OPÇÃO E TECLE [ENTER]:"), this), 0, 2);
    grid->addWidget(A18, 1, 2);
    grid->addWidget(Command1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("POR DT.RETORNO:"), this), 0, 4);
    grid->addWidget(A3, 1, 4);
    grid->addWidget(Command2, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Para consultar mais informações, de um duplo clique sobre o nome desejado."), this),
                    2, 0, 1, 6);
    grid->addWidget(Grid1, 3, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("TOTAL:"), this), 4, 3);
    grid->addWidget(NN, 4, 4);
    grid->addWidget(SSCommand8, 4, 5);
    grid->setColumnStretch(2, 1);

    // Opening.
    NN->setText(QStringLiteral("0000"));
    QStringList kinds;
    for (const CustomerSearch::Kind &k : CustomerSearch::kinds()) kinds << k.title;
    // This entry is not one of the kinds and has no table or column behind it, so kindLeft() tests
    // for it first.
    kinds << CustomerSearch::everyCustomer;
    A26->addItems(kinds);
    A26->setCurrentIndex(-1);
    // One pixel is 15 twips here: 4500 / 15 = 300, and 3500 / 15 is cut to 233.
    const int widths[] = {300, 233, 87, 167, 53};  // pixels for 4500, 3500, 1300, 2500, 800 twips
    for (int c = 0; c < 5; ++c) Grid1->setColumnWidth(c, widths[c]);
    resize(900, 500);
    CenterForm(this);

    EntryBehaviour::apply(this);
    for (QWidget *w : {static_cast<QWidget *>(A26), static_cast<QWidget *>(A18), static_cast<QWidget *>(A3)})
        w->installEventFilter(this);
    connect(Command17, &QPushButton::clicked, this, &BUSCADA::kindLeft);
    connect(Command1, &QPushButton::clicked, this, &BUSCADA::valueLeft);
    connect(Command2, &QPushButton::clicked, this, &BUSCADA::returnDateClicked);
    connect(SSCommand8, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { customerChosen(row); });
}

bool BUSCADA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == A26) kindEntered();
        else if (watched == A18 && A18->isVisible()) QTimer::singleShot(0, A18, &QComboBox::showPopup);
        else if (watched == A3) {
            // Entering the box replaces whatever date it held with today's, selected so that
            // typing overwrites it. The selection waits for the focus event to finish.
            A3->setText(Values::dateText(Clock::today()));
            QTimer::singleShot(0, A3, &QLineEdit::selectAll);
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Opening a combo box's own list, or switching to another window, also takes the focus
        // away, but the user has not left the box. Without this test, A18 would ask for
        // confirmation as soon as its list opened.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == A26) kindLeft();
            else if (watched == A18) valueLeft();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts a new search: the values of the previous kind, the total and the rows all go. kindLeft()
// appends to A18, so the old values have to be removed here.
void BUSCADA::kindEntered()
{
    A18->clear();
    NN->setText(QStringLiteral("0000"));
    Grid1->rows()->clear();
    // The list opens after the focus event has been handled, and not while the box is still
    // hidden.
    if (A26->isVisible()) QTimer::singleShot(0, A26, &QComboBox::showPopup);
}

void BUSCADA::kindLeft()
{
    const QString choice = A26->currentText();
    // Every customer needs no value, so the list appears at once and without a question. A kind
    // fills A18 and leaves it blank, so that no value counts as chosen; any other text does
    // nothing.
    if (choice == CustomerSearch::everyCustomer) {
        list(CustomerSearch::all());
    } else if (const CustomerSearch::Kind *kind = CustomerSearch::kind(choice)) {
        A18->addItems(OptionLists::values(Db::main(), kind->optionTable, kind->optionColumn));
        A18->setCurrentIndex(-1);
    }
}

void BUSCADA::valueLeft()
{
    if (!Dialogs::yes(QStringLiteral("Confirma consulta?"))) return;
    const CustomerSearch::Kind *kind = CustomerSearch::kind(A26->currentText());
    // Only an item chosen from the list counts as a value. Without one, or without a kind, the
    // search covers all customers.
    const QString value = A18->currentIndex() >= 0 ? A18->currentText() : QString();
    if (kind && !value.isEmpty()) list(CustomerSearch::byColumn(kind->column, value));
    else list(CustomerSearch::all());
}

void BUSCADA::returnDateClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma consulta por data?"))) return;
    // An empty or unreadable date becomes today, and it is written back so that the box shows the
    // day actually searched.
    std::optional<QDate> day = Values::parseDate(A3->text());
    if (!day) {
        day = Clock::today();
        A3->setText(Values::dateText(*day));
    }
    list(CustomerSearch::byReturnDate(*day));
}

void BUSCADA::list(const Listing &customers)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied before the query, so that a failed search does not leave the previous customers on
    // show.
    Grid1->rows()->clear();
    int count = 0;
    // The first screen of customers now, the rest as the user scrolls; the total is counted by the database.
    const bool listed = attempt([&] {
        Grid1->rows()->setQuery(Db::main(), customers);
        count = customers.count(Db::main());
    });
    // Padded to five digits: 42 customers show as "00042". A failed listing shows zero, even if
    // the grid had already taken the query.
    NN->setText(Keys::pad(listed ? count : 0, 5));
    QApplication::restoreOverrideCursor();
}

void BUSCADA::customerChosen(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // Column 4 is "Código", the last heading given to the grid; moving the headings means changing
    // this index too.
    ws->setText(Grid1->text(row, 4));
    try {
        if (const std::optional<CustomerRow> customer = CustomerRecord::byCode(Db::main(), ws->text()))
            m_target->fillCustomer(*customer, FillScope::RegistryColumns);
    } catch (const DbError &) {
        // The dialog stays open after an error, so the user can choose again; accept() is reached
        // only when the lookup has not failed.
        Dialogs::show(QStringLiteral("Operação não realizada."));
        return;
    }
    accept();
}
