/*
 * Shows a form for a name, a password and its repetition, and closes as accepted by one of two
 * paths. Either save() checks the boxes and passes them to createAdministrator(), or
 * serverClicked() switches to another database and finds through needed() that it already has a
 * user with a granted permission. Both paths work on Db::main(), so that database must be open
 * before the user saves. The two static methods read no widget and can run without the form.
 */
#include "core/FirstRun.h"

#include "core/DatabaseServer.h"
#include "core/Employees.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Permissions.h"
#include "core/Seed.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/SharedSettings.h"
#include "platform/App.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FirstRun::FirstRun()
{
    setObjectName(QStringLiteral("FirstRun"));
    setWindowTitle(QStringLiteral("Primeiro acesso"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral("Bem-vindo! Cadastre o administrador do sistema.\n"
                                            "Ele terá acesso a todos os módulos e poderá cadastrar os demais "
                                            "usuários."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The grid has no parent until addLayout() below puts it into the outer layout. Its three
    // one-line rows count as 3 lines, within the limit of 8 for a single column.
    auto *form = new FormGrid;
    Nome = new QLineEdit(this);
    Nome->setObjectName(QStringLiteral("Nome"));
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Confirma = new QLineEdit(this);
    Confirma->setObjectName(QStringLiteral("Confirma"));
    Confirma->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Nome do usuário:"), Nome);
    form->addRow(QStringLiteral("Senha:"), Senha);
    form->addRow(QStringLiteral("Confirme a senha:"), Confirma);
    layout->addLayout(form);
    Grava = new QPushButton(QStringLiteral("&Gravar e continuar"), this);
    Grava->setObjectName(QStringLiteral("Grava"));
    // Enter presses the default button of a dialog, which is how Enter on the last box reaches
    // save().
    Grava->setDefault(true);
    layout->addWidget(Grava);
    // A workstation of a shop whose data is on a server points at it first.
    Servidor = new QPushButton(QStringLiteral("&Servidor do banco de dados..."), this);
    Servidor->setObjectName(QStringLiteral("Servidor"));
    layout->addWidget(Servidor);
    connect(Grava, &QPushButton::clicked, this, &FirstRun::save);
    connect(Servidor, &QPushButton::clicked, this, &FirstRun::serverClicked);
    // Applied once the rows are in the layout, because the width rule finds boxes and their
    // captions through the finished form; the height is taken after that.
    EntryBehaviour::apply(this);
    EntryBehaviour::keepEnter(Confirma);  // Enter on the last box saves
    resize(420, sizeHint().height());
    CenterForm(this);
}

void FirstRun::serverClicked()
{
    DatabaseServer window(this);
    // Cancelling leaves this form open on the database it already had.
    if (Modal::exec(window) != QDialog::Accepted) return;
    // The database just chosen opens now: one that already has its users goes straight to the login.
    try {
        Db::openMain();
    } catch (const DbError &e) {
        Dialogs::error(e.message());
        // save() and needed() both work on the main database, so a failed open ends the program
        // instead of returning to the form.
        App::quit();
        return;
    }
    // A chosen database with no granted permission keeps the form open, and the administrator is
    // then created there.
    if (!needed(Db::main())) accept();
}

bool FirstRun::needed(Db &db)
{
    // An invalid value means that no row matched. COLLATE BINARY makes the comparison exact
    // whatever collation the column has, so a value differing only in case does not count as
    // granted.
    return !db.scalar(QStringLiteral("SELECT 1 FROM \"a5us_a1\" WHERE \"A5\" = ? COLLATE BINARY LIMIT 1"),
                      {Permissions::granted}).isValid();
}

void FirstRun::createAdministrator(Db &db, const QString &name, const QString &password)
{
    // Hashed before the transaction starts, so the database is not held while the hash is worked
    // out.
    const QString hash = Permissions::hashPassword(password);
    Transaction transaction(db);
    StartRows::Writing writing(db);
    Permissions::writeRows(db, name, hash, Permissions::allRows(Permissions::granted));
    // An employee who already has this name is kept as is, and no second row is added.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {name}).isValid())
        db.insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), Keys::next(db, QStringLiteral("SALA_SALA"),
                                                                                  QStringLiteral("X1"), 4)},
                                                {QStringLiteral("X2"), name},
                                                {QStringLiteral("X4"), Employees::active},
                                                {QStringLiteral("X9"), QStringLiteral("0")},
                                                {QStringLiteral("X11"), QStringLiteral("0,00")}});
    seedCoreSettings(db);
    // Reached only when every write above succeeded; an exception leaves before both this call and
    // the commit.
    writing.done();
    transaction.commit();
}

void FirstRun::save()
{
    // Trimmed before the empty check, so a name of spaces alone is refused. The password is taken
    // exactly as typed, spaces included.
    const QString name = Employees::cleanName(Nome->text()).trimmed();
    if (name.isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome], não pode ficar em branco."));
        Nome->setFocus();
        return;
    }
    if (Senha->text().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Senha], não pode ficar em branco."));
        Senha->setFocus();
        return;
    }
    if (Senha->text() != Confirma->text()) {
        Dialogs::show(QStringLiteral("As senhas digitadas não conferem."));
        // The boxes hide their text, so the user cannot see which one is wrong and types both
        // again.
        Senha->clear();
        Confirma->clear();
        Senha->setFocus();
        return;
    }
    try {
        createAdministrator(Db::main(), name, Senha->text());
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        // The form stays open with its boxes filled in, so the user can try again.
        return;
    }
    accept();
}
