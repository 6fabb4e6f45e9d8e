/*
 * Maintains the stored natures of operation through one form, where A1 holds the code, NOME the
 * name and IC the rate. Leaving A1 looks the code up and fills the other fields; the buttons and
 * the menu send what is on the screen to OperationNatures. A successful insert and a completed
 * delete go through reload(), which refills the lists and empties the form, while a change leaves
 * the form as it is. Database work runs inside attempt(), and the click handlers stop when it
 * returns false, keeping the typed values.
 */
#include "orders/natu.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "counter/CounterParts.h"
#include "data/Db.h"
#include "orders/OperationNatures.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

natu::natu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("natu"));
    setWindowTitle(QStringLiteral("Cadastro de Natureza da Operação"));
    auto *layout = new QGridLayout(this);
    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    A1 = CounterParts::searchBox(this, QStringLiteral("A1"), {});
    NOME = CounterParts::searchBox(this, QStringLiteral("NOME"), {});
    IC = control<QLineEdit>(this, QStringLiteral("IC"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Inclui"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("&Altera"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Exclui"));
    SSCommand8 = control<QPushButton>(this, QStringLiteral("SSCommand8"), QStringLiteral("&Volta"));
    layout->addWidget(new QLabel(QStringLiteral("CFOP"), this), 0, 0);
    layout->addWidget(A1, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("NATUREZA DA OPERAÇÃO"), this), 0, 1);
    layout->addWidget(NOME, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("ICMS"), this), 0, 3);
    layout->addWidget(IC, 1, 3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand1, SSCommand4, SSCommand5, SSCommand8}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 2, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    resize(640, 140);

    // The menu repeats the four buttons.
    const QList<std::pair<const char *, std::function<void()>>> actions{
        {"&Inclui", [this] { insertClicked(); }},
        {"&Altera", [this] { changeClicked(); }},
        {"&Exclui", [this] { deleteClicked(); }},
        {"&Volta", [this] { close(); }}};
    for (const auto &[text, action] : actions) {
        QAction *entry = menu->addAction(QString::fromUtf8(text));
        // The object name keeps the ampersand, so finding an entry by name takes "&Inclui", not
        // "Inclui".
        entry->setObjectName(QString::fromUtf8(text));
        connect(entry, &QAction::triggered, this, action);
    }
    EntryBehaviour::apply(this);

    connect(SSCommand1, &QPushButton::clicked, this, &natu::insertClicked);
    connect(SSCommand4, &QPushButton::clicked, this, &natu::changeClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &natu::deleteClicked);
    connect(SSCommand8, &QPushButton::clicked, this, &QWidget::close);
    connect(A1->lineEdit(), &QLineEdit::editingFinished, this, &natu::codeLeft);

    fillLists();
    // The first item added to an empty combo box becomes its current one, so the texts are cleared
    // after the fill; otherwise the screen would open showing the first nature.
    A1->setCurrentText({});
    NOME->setCurrentText({});
}

void natu::fillLists()
{
    // Both lists are emptied before the read, so a read that fails leaves them empty and not with
    // old entries.
    A1->clear();
    NOME->clear();
    attempt([this] {
        for (const OperationNatures::Nature &n : OperationNatures::all(Db::main())) {
            NOME->addItem(n.name);
            A1->addItem(n.code);
        }
    });
}

void natu::reload()
{
    // The fill comes first because it changes the current texts of both boxes. A1 is then empty
    // when it gets the focus, and leaving it untouched makes codeLeft() return without a lookup.
    fillLists();
    IC->clear();
    A1->setCurrentText({});
    NOME->setCurrentText({});
    A1->setFocus();
}

void natu::codeLeft()
{
    const QString code = A1->currentText();
    if (code.trimmed().isEmpty()) return;
    std::optional<OperationNatures::Nature> found;
    // An unknown code leaves the name and rate alone, so a new nature can be typed in any field
    // order before it is inserted.
    if (!attempt([&] { found = OperationNatures::find(Db::main(), code); }) || !found) return;
    // The box takes the code as stored, which a later change or delete then uses as its key.
    // Setting the text from code does not emit editingFinished, so this does not run the lookup
    // again.
    A1->setCurrentText(found->code);
    NOME->setCurrentText(found->name);
    IC->setText(found->icms);
}

void natu::insertClicked()
{
    const OperationNatures::Nature typed{A1->currentText(), NOME->currentText(), IC->text()};
    // Trimming serves the empty test alone: a code typed as " 5102" is passed on with its leading
    // space.
    if (typed.code.trimmed().isEmpty()) return;
    bool added = false;
    // A false attempt() means the insert failed to run; added staying false after a completed
    // attempt means the code is already taken.
    if (!attempt([&] { added = OperationNatures::insert(Db::main(), typed); })) return;
    if (!added) {
        // The stored nature stays as it is; what was typed stays on the screen.
        Dialogs::warn(QStringLiteral("CFOP já cadastrado."));
        A1->setFocus();
        return;
    }
    Dialogs::info(QStringLiteral("Inclusão realizada com sucesso."));
    reload();
}

void natu::changeClicked()
{
    const OperationNatures::Nature typed{A1->currentText(), NOME->currentText(), IC->text()};
    if (typed.code.trimmed().isEmpty()) return;
    bool changed = false;
    // The typed code is both the key and part of the new values, so this screen changes a name or
    // rate but not a code; a new code takes a delete and an insert. When no nature was changed,
    // the method ends without a message.
    if (!attempt([&] { changed = OperationNatures::change(Db::main(), typed.code, typed); }) || !changed) return;
    // The lists keep the texts they were loaded with until the screen opens again.
    Dialogs::info(QStringLiteral("Alteração realizada com sucesso."));
}

void natu::deleteClicked()
{
    const QString code = A1->currentText();
    if (code.trimmed().isEmpty()) return;
    bool removed = false;
    if (!attempt([&] { removed = OperationNatures::remove(Db::main(), code); })) return;
    if (removed) Dialogs::info(QStringLiteral("Exclusão realizada com sucesso."));
    // The form is emptied even when no nature was removed; only the message depends on removed.
    reload();
}
