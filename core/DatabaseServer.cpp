#include "core/DatabaseServer.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/DbServer.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString passwordKey = QStringLiteral("Database/Password");
}

DatabaseServer::DatabaseServer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatabaseServer"));
    setWindowTitle(QStringLiteral("Servidor do banco de dados"));
    Host = control<QLineEdit>(this, QStringLiteral("Host"));
    Port = control<QLineEdit>(this, QStringLiteral("Port"));
    Database = control<QLineEdit>(this, QStringLiteral("Database"));
    User = control<QLineEdit>(this, QStringLiteral("User"));
    Password = control<QLineEdit>(this, QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Testa = control<QPushButton>(this, QStringLiteral("Testa"), QStringLiteral("&Testar conexão"));
    Grava = control<QPushButton>(this, QStringLiteral("Grava"), QStringLiteral("&Gravar"));
    Local = control<QPushButton>(this, QStringLiteral("Local"), QStringLiteral("Usar o banco &deste computador"));
    Volta = control<QPushButton>(this, QStringLiteral("Volta"), QStringLiteral("&Voltar"));

    auto *intro = new QLabel(QStringLiteral("Várias estações podem usar os mesmos dados num servidor PostgreSQL. "
                                            "Deixe em branco para usar o banco deste computador (dados.db)."),
                             this);
    intro->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Servidor (endereço):"), Host);
    form->addRow(QStringLiteral("Porta:"), Port);
    form->addRow(QStringLiteral("Base de dados:"), Database);
    form->addRow(QStringLiteral("Usuário:"), User);
    form->addRow(QStringLiteral("Senha:"), Password);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Testa, Grava, Local, Volta}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // What config.ini holds; the password box stays empty (a stored one is kept unless one is typed).
    DbServer stored;
    stored.connection = Settings::text(QStringLiteral("Database/Server"));
    const QMap<QString, QString> parts = stored.parts();
    Host->setText(parts.value(QStringLiteral("host")));
    Port->setText(parts.value(QStringLiteral("port")));
    Database->setText(parts.value(QStringLiteral("dbname")));
    User->setText(parts.value(QStringLiteral("user")));
    m_passwordStored = !stored.isEmpty() && !Settings::text(passwordKey).isEmpty();
    if (m_passwordStored) Password->setPlaceholderText(QStringLiteral("(guardada; digite para trocar)"));

    connect(Testa, &QPushButton::clicked, this, &DatabaseServer::testClicked);
    connect(Grava, &QPushButton::clicked, this, &DatabaseServer::saveClicked);
    connect(Local, &QPushButton::clicked, this, &DatabaseServer::localClicked);
    connect(Volta, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);
    resize(460, sizeHint().height());
    CenterForm(this);
}

// The server of the boxes; false (after the message) when a required box is empty.
// Other options of the stored connection (sslmode...) are kept.
bool DatabaseServer::read(DbServer &server) const
{
    if (Host->text().trimmed().isEmpty() || Database->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Informe o endereço do servidor e o nome da base de dados."));
        return false;
    }
    if (!Port->text().trimmed().isEmpty() && Port->text().trimmed().toUInt() == 0) {
        Dialogs::warn(QStringLiteral("A porta deve ser um número (a do PostgreSQL costuma ser 5432)."));
        return false;
    }
    DbServer stored;
    stored.connection = Settings::text(QStringLiteral("Database/Server"));
    QMap<QString, QString> parts = stored.parts();
    parts.insert(QStringLiteral("host"), Host->text().trimmed());
    parts.insert(QStringLiteral("port"), Port->text().trimmed());
    parts.insert(QStringLiteral("dbname"), Database->text().trimmed());
    parts.insert(QStringLiteral("user"), User->text().trimmed());
    server.connection = DbServer::compose(parts);
    server.password = Password->text();
    if (server.password.isEmpty() && m_passwordStored) {
        try {
            server.password = DbServer::fromSettings().password;
        } catch (const DbError &e) {
            // Sealed for another user of the computer, or its key file damaged: the
            // password must be typed again (the stored one is never dropped unasked).
            Dialogs::warn(e.message());
            Password->setFocus();
            return false;
        }
    }
    const QString problem = server.problem();
    if (!problem.isEmpty()) {
        Dialogs::warn(QStringLiteral("Conexão inválida: %1.").arg(problem));
        return false;
    }
    return true;
}

void DatabaseServer::testClicked()
{
    DbServer server;
    if (!read(server)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString problem = server.test();
    QApplication::restoreOverrideCursor();
    if (problem.isEmpty()) Dialogs::info(QStringLiteral("Conexão realizada com sucesso."));
    else Dialogs::warn(problem);
}

void DatabaseServer::saveClicked()
{
    DbServer server;
    if (!read(server)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString problem = server.test();
    QApplication::restoreOverrideCursor();
    if (!problem.isEmpty() && !Dialogs::yes(problem + QStringLiteral("\n\nDeseja gravar assim mesmo?"))) return;
    server.save();
    Dialogs::info(QStringLiteral("Servidor gravado. O programa usará o servidor a partir da próxima vez que for aberto."));
    accept();
}

void DatabaseServer::localClicked()
{
    DbServer().save();
    Dialogs::info(QStringLiteral("O programa usará o banco deste computador (dados.db) a partir da próxima vez que for aberto."));
    accept();
}
