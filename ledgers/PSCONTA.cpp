/*
 * Looks up customers by part of their name and hands the chosen one to the bill form. Leaving the
 * NOME box runs the search, which fills RESU; a double click or a key press in that list then
 * leads to pick(). From there the name is used to fetch the phone, this window closes, and the
 * Contas form is shown and filled.
 */
#include "ledgers/PSCONTA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ResultList.h"
#include "data/Search.h"
#include "ledgers/Contas.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PSCONTA::PSCONTA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PSCONTA"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    NOME = control<QLineEdit>(this, QStringLiteral("NOME"));
    RESU = new ResultList(this, QStringLiteral("RESU"));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    // Never shown; it merely holds the chosen name while pick() works.
    Text1->hide();
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&VOLTA"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DIGITE O NOME DESEJADO (O MAIS PRÓXIMO POSSÍVEL) E TECLE [ENTER]:"), this));
    layout->addWidget(NOME);
    layout->addWidget(new QLabel(QStringLiteral("APÓS A PESQUISA, DE UM DUPLO CLIQUE SOBRE O NOME DESEJADO."), this));
    layout->addWidget(RESU, 1);
    layout->addWidget(Command1);

    EntryBehaviour::apply(this);
    LedgerWidgets::onLeave(NOME, [this] { search(); });
    RESU->installEventFilter(this);
    connect(RESU, &ResultList::rowDoubleClicked, this, &PSCONTA::pick);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

void PSCONTA::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // On showing, the old search text is selected, so typing replaces it at once.
    NOME->setFocus();
    NOME->selectAll();
}

bool PSCONTA::eventFilter(QObject *watched, QEvent *event)
{
    // The key itself is not examined: with a current row, a key press in the list picks that row
    // and goes no further. Without one, the list handles the key as usual.
    if (watched == RESU && event->type() == QEvent::KeyPress && RESU->currentRow() >= 0) {
        pick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PSCONTA::search()
{
    // Clearing first means that a failed query leaves an empty list, not the hits of the previous
    // text.
    RESU->rows()->clear();
    attempt([&] {
        const Search::Condition contains = Search::contains(QStringLiteral("A1"), NOME->text().trimmed());
        // A screen of names now, more as the user scrolls: an empty text lists every customer.
        RESU->rows()->setQuery(Db::main(), {QStringLiteral("SELECT \"A1\" FROM Cada_CADA WHERE ") + contains.sql +
                                                QStringLiteral(" ORDER BY \"A1\", \"CODIGO\""),
                                            contains.params});
    });
}

void PSCONTA::pick()
{
    // RESU may have no current row, for example after a search without hits.
    if (RESU->currentRow() < 0) return;
    Text1->setText(RESU->text(RESU->currentRow()));
    std::optional<QString> phone;
    // A failed read and an unknown name both leave the search open. A customer whose phone is
    // empty passes, because the optional then holds an empty text.
    if (!attempt([&] { phone = LedgerLists::customerPhone(Db::main(), Text1->text()); }) || !phone) return;
    Contas *entry = Forms::get<Contas>();
    close();
    entry->show();
    entry->fillCounterpart(Text1->text(), *phone);
}
