/*
 * Shows and edits the database connection kept in the settings. The constructor fills the boxes
 * from the stored connection text, and read turns them back into a DbServer, refusing incomplete
 * entries with a message. testClicked and saveClicked both go through read, so a connection is
 * tested and saved under the same rules. localClicked skips the boxes and saves an empty DbServer.
 * Both saving paths end in accept, while Volta and Sair end in reject, which is how the caller can
 * tell them apart.
 */
#include "core/DatabaseServer.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/DbServer.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString passwordKey = QStringLiteral("Database/Password");
const QString sslModeKey = QStringLiteral("sslmode");
const QString caFileKey = QStringLiteral("sslrootcert");
}

// Delegates first, so the whole window already exists when the start-up differences are applied.
// m_atStart then keeps saveClicked and localClicked from saying that the choice takes effect at
// the next opening.
DatabaseServer::DatabaseServer(const QString &problem, QWidget *parent) : DatabaseServer(parent)
{
    m_atStart = true;
    Problema->setText(problem);
    Problema->show();
    Volta->hide();
    Sair->show();
    // The hidden Problema label did not count in the first size hint, so the height is taken again
    // now that it shows, and the window is centred anew.
    resize(width(), sizeHint().height());
    CenterForm(this);
}

DatabaseServer::DatabaseServer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatabaseServer"));
    setWindowTitle(QStringLiteral("Servidor do banco de dados"));
    Problema = control<QLabel>(this, QStringLiteral("Problema"));
    Problema->setWordWrap(true);
    Problema->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    Problema->hide();
    Host = control<QLineEdit>(this, QStringLiteral("Host"));
    Port = control<QLineEdit>(this, QStringLiteral("Port"));
    Database = control<QLineEdit>(this, QStringLiteral("Database"));
    User = control<QLineEdit>(this, QStringLiteral("User"));
    Password = control<QLineEdit>(this, QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Criptografada = control<QRadioButton>(this, QStringLiteral("Criptografada"), QStringLiteral("&Criptografada"));
    Verificada = control<QRadioButton>(this, QStringLiteral("Verificada"),
                                       QStringLiteral("Criptografada, verificar o &certificado do servidor"));
    SemCriptografia = control<QRadioButton>(this, QStringLiteral("SemCriptografia"),
                                            QStringLiteral("Sem criptogra&fia (os dados passam pela rede sem proteção)"));
    // Makes the three choices exclude one another; read relies on this when it tests only two of
    // them and takes the third as the remaining case.
    auto *protection = new QButtonGroup(this);
    for (QRadioButton *b : {Criptografada, Verificada, SemCriptografia}) protection->addButton(b);
    Certificado = control<QLineEdit>(this, QStringLiteral("Certificado"));
    Procura = control<QPushButton>(this, QStringLiteral("Procura"), QStringLiteral("..."));
    Testa = control<QPushButton>(this, QStringLiteral("Testa"), QStringLiteral("&Testar conexão"));
    Grava = control<QPushButton>(this, QStringLiteral("Grava"), QStringLiteral("&Gravar"));
    Local = control<QPushButton>(this, QStringLiteral("Local"), QStringLiteral("Usar o banco &deste computador"));
    Volta = control<QPushButton>(this, QStringLiteral("Volta"), QStringLiteral("&Voltar"));
    Sair = control<QPushButton>(this, QStringLiteral("Sair"), QStringLiteral("&Sair"));
    Sair->hide();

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
    form->addRow(QStringLiteral("Conexão:"), Criptografada);
    form->addRow(QString(), Verificada);
    auto *caFile = new QHBoxLayout;
    caFile->addWidget(Certificado);
    caFile->addWidget(Procura);
    form->addRow(QStringLiteral("Arquivo da autoridade (CA):"), caFile);
    form->addRow(QString(), SemCriptografia);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Testa, Grava, Local, Volta, Sair}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Problema);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // What config.ini holds; the password box stays empty (a stored one is kept unless one is typed).
    DbServer stored;
    // Only the connection text is read here, not the password, so the window can open even when
    // the stored password cannot be unsealed.
    stored.connection = Settings::text(QStringLiteral("Database/Server"));
    const QMap<QString, QString> parts = stored.parts();
    Host->setText(parts.value(QStringLiteral("host")));
    Port->setText(parts.value(QStringLiteral("port")));
    Database->setText(parts.value(QStringLiteral("dbname")));
    User->setText(parts.value(QStringLiteral("user")));
    const QString mode = parts.value(sslModeKey);
    // A missing mode falls to Criptografada. Any mode beginning with "verify" selects Verificada,
    // so a stored verify-ca is shown there too, and read writes it back as verify-full.
    if (mode == QLatin1String("disable")) SemCriptografia->setChecked(true);
    else if (mode.startsWith(QLatin1String("verify"))) Verificada->setChecked(true);
    else Criptografada->setChecked(true);
    Certificado->setText(parts.value(caFileKey));
    // Set by hand once, because the toggled connections below are made after the button was
    // checked and so miss that first change.
    Certificado->setEnabled(Verificada->isChecked());
    Procura->setEnabled(Verificada->isChecked());
    connect(Verificada, &QRadioButton::toggled, Certificado, &QWidget::setEnabled);
    connect(Verificada, &QRadioButton::toggled, Procura, &QWidget::setEnabled);
    // Only tells that some password is stored beside a server; whether it can be opened shows when
    // read needs it. Without a stored connection, a leftover password does not count.
    m_passwordStored = !stored.isEmpty() && !Settings::text(passwordKey).isEmpty();
    if (m_passwordStored) Password->setPlaceholderText(QStringLiteral("(guardada; digite para trocar)"));

    connect(Testa, &QPushButton::clicked, this, &DatabaseServer::testClicked);
    connect(Grava, &QPushButton::clicked, this, &DatabaseServer::saveClicked);
    connect(Local, &QPushButton::clicked, this, &DatabaseServer::localClicked);
    connect(Volta, &QPushButton::clicked, this, &QDialog::reject);
    connect(Sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Procura, &QPushButton::clicked, this, &DatabaseServer::chooseCertificate);
    EntryBehaviour::apply(this);
    resize(460, sizeHint().height());
    CenterForm(this);
}

// The server of the boxes; false (after the message) when a required box is empty.
// Other options of the stored connection (sslmode...) are kept.
bool DatabaseServer::read(DbServer &server) const
{
    // The checks go from the boxes to the composed connection, each with its own message. On
    // false, server may be untouched or partly filled, so callers must not use it.
    if (Host->text().trimmed().isEmpty() || Database->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Informe o endereço do servidor e o nome da base de dados."));
        return false;
    }
    // toUInt gives 0 both for text that is no number and for a typed 0, so "abc" and "0" are
    // refused alike. A blank port passes and is handed on as an empty part.
    if (!Port->text().trimmed().isEmpty() && Port->text().trimmed().toUInt() == 0) {
        Dialogs::warn(QStringLiteral("A porta deve ser um número (a do PostgreSQL costuma ser 5432)."));
        return false;
    }
    DbServer stored;
    stored.connection = Settings::text(QStringLiteral("Database/Server"));
    // Starting from the stored parts keeps options that have no box in this window; the four
    // inserts below replace just what the user can edit.
    QMap<QString, QString> parts = stored.parts();
    parts.insert(QStringLiteral("host"), Host->text().trimmed());
    parts.insert(QStringLiteral("port"), Port->text().trimmed());
    parts.insert(QStringLiteral("dbname"), Database->text().trimmed());
    parts.insert(QStringLiteral("user"), User->text().trimmed());
    // Both keys are rebuilt from the chosen button. Without the removal, going from Verificada to
    // Criptografada would leave verify-full and the old CA file behind. Criptografada puts neither
    // back and leaves the mode to DbServer.
    parts.remove(sslModeKey);
    parts.remove(caFileKey);
    if (Verificada->isChecked()) {
        const QString caFile = Certificado->text().trimmed();
        // isFile also turns down a folder, so a path that exists but is no file gets the same
        // message as a missing one.
        if (caFile.isEmpty() || !QFileInfo(caFile).isFile()) {
            Dialogs::warn(caFile.isEmpty() ? QStringLiteral("Informe o arquivo da autoridade certificadora (CA) que assinou o "
                                                            "certificado do servidor.")
                                           : QStringLiteral("O arquivo %1 não foi encontrado.").arg(caFile));
            Certificado->setFocus();
            return false;
        }
        parts.insert(sslModeKey, QStringLiteral("verify-full"));
        parts.insert(caFileKey, caFile);
    } else if (SemCriptografia->isChecked()) {
        parts.insert(sslModeKey, QStringLiteral("disable"));
    }
    server.connection = DbServer::compose(parts);
    server.password = Password->text();
    // A blank box means "keep the stored password", as the placeholder tells the user. It follows
    // that a stored password cannot be cleared by emptying the box; localClicked replaces the
    // whole setting instead.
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
    // Checks the composed connection as a whole, after the single boxes have passed, so neither
    // test nor save receives one that DbServer itself reports as invalid.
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
    // Restored before any message opens, so the dialog does not appear under the wait cursor. Each
    // override needs exactly one restore, because Qt keeps them on a stack.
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
    // A failed test does not block saving: the server may be set up before it can be reached.
    // Answering no returns to the boxes with nothing written.
    if (!problem.isEmpty() && !Dialogs::yes(problem + QStringLiteral("\n\nDeseja gravar assim mesmo?"))) return;
    // A connection in clear to another computer is a choice made knowingly.
    if (SemCriptografia->isChecked() && !server.onThisComputer()
        && !Dialogs::yes(QStringLiteral("Sem criptografia, tudo o que o programa lê e grava no servidor (clientes, vendas, "
                                        "valores) passa pela rede sem proteção, e outro computador da rede pode ler e "
                                        "alterar. Deseja mesmo gravar a conexão sem criptografia?"),
                         {}, Dialogs::Icon::Exclamation))
        return;
    server.save();
    // At the start the program goes on with it at once.
    if (!m_atStart)
        Dialogs::info(QStringLiteral("Servidor gravado. O programa usará o servidor a partir da próxima vez que for aberto."));
    accept();
}

void DatabaseServer::localClicked()
{
    // A DbServer with no connection stands for the embedded database, so saving an empty one is
    // what switches back. The boxes are not read, and half-filled ones do not matter.
    DbServer().save();
    if (!m_atStart)
        Dialogs::info(QStringLiteral("O programa usará o banco deste computador (dados.db) a partir da próxima vez que for aberto."));
    accept();
}

void DatabaseServer::chooseCertificate()
{
    Dialogs::OpenFileRequest request;
    request.filter = QStringLiteral("Certificados (*.crt;*.pem)|*.crt;*.pem|Todos Arqs. (*.*)|*.*");
    request.initialName = Certificado->text();
    request.title = QStringLiteral("Autoridade certificadora do servidor");
    const QString file = Dialogs::service().openFile(request);
    // An empty result leaves the typed path as it was.
    if (!file.isEmpty()) Certificado->setText(file);
}
