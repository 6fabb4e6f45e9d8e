/*
 * Searches customers by part of a name or nickname and loads the chosen one into the customer form
 * given to the constructor. Leaving the NOME box, which Enter also does by moving the focus, runs
 * search(), and it fills RESU with names and RESU2 with nicknames. A double click in either list,
 * or a character key in RESU, goes to pick(), which reads the customer from the database, fills
 * the form and closes the dialog. The form is used through a plain pointer, so it must outlive the
 * dialog.
 */
#include "customers/PESCADA.h"

#include "customers/Cadastro.h"
#include "customers/CustomerSearch.h"
#include "core/EntryBehaviour.h"
#include "core/ResultList.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

PESCADA::PESCADA(Cadastro *target, QWidget *parent) : QDialog(parent ? parent : target), m_target(target)
{
    setObjectName(QStringLiteral("PESCADA"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    NOME = new QLineEdit(this);
    NOME->setObjectName(QStringLiteral("NOME"));
    RESU = new ResultList(this, QStringLiteral("RESU"));
    RESU2 = new ResultList(this, QStringLiteral("RESU2"));
    Command1 = new QPushButton(QStringLiteral("VOLTA"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    for (QLineEdit *hidden : {Text1, Text2, Text3}) hidden->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DIGITE O NOME DESEJADO (O MAIS PRÓXIMO POSSÍVEL) E TECLE [ENTER]:"), this));
    layout->addWidget(NOME);
    layout->addWidget(new QLabel(QStringLiteral("APÓS A PESQUISA, DE UM DUPLO CLIQUE SOBRE O NOME DESEJADO."), this));
    layout->addWidget(RESU, 2);
    layout->addWidget(RESU2, 1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    resize(560, 480);
    CenterForm(this);

    EntryBehaviour::apply(this);
    // Qt calls the filter installed last first, so this dialog sees Enter in NOME before any
    // filter that EntryBehaviour has put on the box.
    NOME->installEventFilter(this);
    RESU->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(RESU, &ResultList::rowDoubleClicked, this, [this](int row) {
        Text1->setText(RESU->text(row));
        pick(QStringLiteral("A1"), Text1->text());
    });
    connect(RESU2, &ResultList::rowDoubleClicked, this, [this](int row) {
        Text3->setText(RESU2->text(row));
        pick(QStringLiteral("A2"), Text3->text());
    });
}

void PESCADA::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    NOME->setFocus();
}

bool PESCADA::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NOME) {
        if (event->type() == QEvent::FocusIn) {
            // Deferred to the event loop because the mouse press that gives the focus is handled
            // afterwards and would clear a selection made now.
            QTimer::singleShot(0, NOME, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Opening a context menu or switching to another window also takes the focus, but the
            // user has not finished typing then.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) search();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus is what starts the search: NOME gets a focus-out with the tab
                // reason and runs it above. Consuming the key keeps Enter from going on to the
                // dialog.
                RESU->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    } else if (watched == RESU && event->type() == QEvent::KeyPress) {
        // Any character key, Enter included, picks the selected name.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys carry no text, so they still move the selection.
        const bool character = !key->text().isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (character) {
            if (const std::optional<QString> name = RESU->selectedText()) {
                Text1->setText(*name);
                pick(QStringLiteral("A1"), Text1->text());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PESCADA::search()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // A screen of names now, more as the user scrolls: an empty text lists every customer.
        RESU->rows()->clear();
        RESU2->rows()->clear();
        RESU->rows()->setQuery(Db::main(), CustomerSearch::namesContaining(NOME->text()));
        RESU2->rows()->setQuery(Db::main(), CustomerSearch::nicknamesContaining(NOME->text()));
    } catch (const DbError &) {
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada."));
        return;
    }
    QApplication::restoreOverrideCursor();
}

// The value must match the column of the list it came from: A1 for names, A2 for nicknames. If
// several customers share it, the first one found is taken; if none has it any more, the dialog
// stays open.
void PESCADA::pick(const QString &column, const QString &value)
{
    std::optional<CustomerRow> customer;
    try {
        customer = CustomerRecord::firstWhere(Db::main(), column, value);
    } catch (const DbError &) {
        Dialogs::show(QStringLiteral("Operação não realizada."));
        return;
    }
    if (!customer) return;
    m_target->fillCustomer(*customer, FillScope::RegistryColumns);
    accept();
}
