/*
 * Keeps a register of subjects with a text for each: A1 names the subject and A2 holds its text.
 * Picking an entry or leaving A1 runs showText(), which fetches the stored text. Buttons and menu
 * entries share the same handlers, which work through EmailSubjects and stop without a success
 * message when the call fails or returns false. After a success clearBoxes() readies the dialog
 * for the next subject.
 */
#include "core/cademail.h"

#include "core/Attempt.h"
#include "core/EmailSubjects.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

cademail::cademail(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cademail"));
    setWindowTitle(QStringLiteral("Cadastro de Assuntos"));
    SSCommand1 = FormParts::button(this, QStringLiteral("Grava"), "SSCommand1");
    SSCommand2 = FormParts::button(this, QStringLiteral("Novo"), "SSCommand2");
    SSCommand4 = FormParts::button(this, QStringLiteral("Altera"), "SSCommand4");
    SSCommand5 = FormParts::button(this, QStringLiteral("Exclui"), "SSCommand5");
    SSCommand8 = FormParts::button(this, QStringLiteral("Volta"), "SSCommand8");
    A1 = new QComboBox(this);
    A1->setObjectName(QStringLiteral("A1"));
    A1->setEditable(true);
    A1->setInsertPolicy(QComboBox::NoInsert);
    A2 = new QPlainTextEdit(this);
    A2->setObjectName(QStringLiteral("A2"));
    A2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(FormParts::menuBar(this, {{QStringLiteral("Grava"), [this] { saveClicked(); }},
                                                 {QStringLiteral("Novo"), [this] { newClicked(); }},
                                                 {QStringLiteral("Altera"), [this] { changeClicked(); }},
                                                 {QStringLiteral("Exclui"), [this] { deleteClicked(); }},
                                                 {QStringLiteral("Volta"), [this] { reject(); }}}));
    layout->addLayout(FormParts::buttonRow({SSCommand1, SSCommand2, SSCommand4, SSCommand5, SSCommand8}));
    layout->addWidget(new QLabel(QStringLiteral("Assunto:"), this));
    layout->addWidget(A1);
    layout->addWidget(A2);

    connect(SSCommand1, &QPushButton::clicked, this, &cademail::saveClicked);
    connect(SSCommand2, &QPushButton::clicked, this, &cademail::newClicked);
    connect(SSCommand4, &QPushButton::clicked, this, &cademail::changeClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &cademail::deleteClicked);
    connect(SSCommand8, &QPushButton::clicked, this, &QDialog::reject);
    // textActivated fires only when the user picks an entry, so refilling or blanking A1 from code
    // starts no fetch.
    connect(A1, &QComboBox::textActivated, this, &cademail::showText);
    A1->installEventFilter(this);
    EntryBehaviour::apply(this);

    fillList();
    resize(480, 380);
    CenterForm(this);
}

// Only watches A1 lose the focus; the event still goes on to the base class, so the box handles it
// as usual.
bool cademail::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A1 && event->type() == QEvent::FocusOut) showText();
    return QDialog::eventFilter(watched, event);
}

void cademail::fillList()
{
    A1->clear();
    attempt([&] { A1->addItems(EmailSubjects::subjects(Db::main())); });
    // Filling the empty list selects its first subject. Blanking the text leaves none chosen, also
    // when the query failed.
    A1->setEditText(QString());
}

void cademail::showText()
{
    const QString subject = A1->currentText();
    std::optional<QString> text;
    // A subject that is not stored leaves A2 alone, so text already written for a new one
    // survives. A stored but empty text counts as found and empties A2.
    if (attempt([&] { text = EmailSubjects::text(Db::main(), subject); }) && text) A2->setPlainText(*text);
}

void cademail::clearBoxes()
{
    A1->setEditText(QString());
    A2->clear();
    A1->setFocus();
}

void cademail::saveClicked()
{
    const QString subject = A1->currentText();
    if (subject.isEmpty()) {
        A1->setFocus();
        return;
    }
    bool added = false;
    // Both a database failure and a false from add() end here, with the boxes still as typed.
    if (!attempt([&] { added = EmailSubjects::add(Db::main(), subject, A2->toPlainText()); }) || !added) return;
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
    // The list is not reloaded, so the new subject stands last until the next fillList(). On an
    // empty list this also selects it, which clearBoxes() then blanks.
    A1->addItem(subject);
    clearBoxes();
}

void cademail::newClicked() { clearBoxes(); }

// Sends the subject with its new text. The list is not refilled here, unlike after a deletion.
void cademail::changeClicked()
{
    bool changed = false;
    if (!attempt([&] { changed = EmailSubjects::change(Db::main(), A1->currentText(), A2->toPlainText()); }) ||
        !changed)
        return;
    Dialogs::show(QStringLiteral("Alteração realizada com sucesso."));
    clearBoxes();
}

void cademail::deleteClicked()
{
    const QString subject = A1->currentText();
    if (subject.isEmpty()) {
        A1->setFocus();
        return;
    }
    bool removed = false;
    if (!attempt([&] { removed = EmailSubjects::remove(Db::main(), subject); }) || !removed) return;
    Dialogs::show(QStringLiteral("Excusão realizada com sucesso."));
    // Reloads the list so that the removed subject is no longer offered; clearBoxes() then empties
    // A2 and returns the focus to A1.
    fillList();
    clearBoxes();
}
