#include "webshop/envio.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "webshop/SiteExchange.h"
#include "webshop/cFTPSession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kApp = QStringLiteral("VodudERU");
const QString kSection = QStringLiteral("Config");
} // namespace

envio::envio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("envio"));
    setWindowTitle(QStringLiteral("Envio de foto"));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    Text3 = control<QLineEdit>(this, QStringLiteral("Text3"));
    Text4 = control<QLineEdit>(this, QStringLiteral("Text4"));
    Text5 = control<QLineEdit>(this, QStringLiteral("Text5"));
    Text5->setEchoMode(QLineEdit::Password);
    Text6 = control<QLineEdit>(this, QStringLiteral("Text6"));
    Text7 = control<QLineEdit>(this, QStringLiteral("Text7"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("..."));
    sstt = control<QLabel>(this, QStringLiteral("sstt"));
    Label10 = control<QLabel>(this, QStringLiteral("Label10"));
    auto *menu = new QMenuBar(this);
    QMenu *send = menu->addMenu(QStringLiteral("Envio"));
    send->addAction(QStringLiteral("Opção 01"), this, &envio::Option01_Click);
    send->addAction(QStringLiteral("Opção 02"), this, &envio::Option02_Click);
    menu->addAction(QStringLiteral("Volta"), this, &QDialog::close);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("FTP Server"), Text1);
    form->addRow(QStringLiteral("Caminho Local"), Text2);
    form->addRow(QStringLiteral("Caminho do FTP"), Text3);
    form->addRow(QStringLiteral("Login"), Text4);
    form->addRow(QStringLiteral("Senha"), Text5);
    form->addRow(QStringLiteral("Arquivo FTP"), Text6);
    form->addRow(QStringLiteral("Arquivo Local"), Text7);
    form->addRow(Command8);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(form);
    layout->addWidget(sstt);
    layout->addWidget(Label10);
    EntryBehaviour::apply(this);
    connect(Command8, &QPushButton::clicked, this, &envio::Command8_Click);

    RecordSet rs = Db::main().query(QStringLiteral("SELECT A2, A3, A4, A7 FROM A2_A2 LIMIT 1"));
    Text2->setText(QDir::toNativeSeparators(ProgramFolder::path() + QStringLiteral("/fotos/")));
    if (!rs.eof()) {
        sstt->setText(rs.text(QStringLiteral("A2")));
        Text1->setText(rs.text(QStringLiteral("A2")));
        Text4->setText(rs.text(QStringLiteral("A3")).mid(4, 50));
        // The stored password is sealed; only its opened text is sent, never shown.
        const std::optional<QString> opened = SecretStore::open(rs.text(QStringLiteral("A4")));
        if (opened) m_storedPassword = opened->mid(2, 50);
        Text3->setText(rs.text(QStringLiteral("A7")));
    }
    showState(false);
    CenterForm(this);
}

void envio::setPhoto(const QString &name)
{
    Text6->setText(name);
    Text7->setText(name);
}

void envio::showState(bool connected)
{
    Label10->setText(connected ? QStringLiteral("Conectado!!") : QStringLiteral("Desconectado"));
}

void envio::Command8_Click()
{
    Dialogs::OpenFileRequest request;
    request.filter = QStringLiteral("Todos os Arquivos|*.*");
    const QString chosen = Dialogs::service().openFile(request);
    if (chosen.isEmpty()) return;
    const QFileInfo info(chosen);
    Text7->setText(info.fileName());
    Text2->setText(QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/')));
}

void envio::Option01_Click()
{
    if (Dialogs::yes(QStringLiteral("Confirma operação?")))
        Shell::openUrl(QStringLiteral("http://") + sstt->text() + QStringLiteral("/ft/pro.asp"));
}

void envio::Option02_Click()
{
    if (Db::main().scalar(QStringLiteral("SELECT ID FROM c15_C15 LIMIT 1")).toString() == QLatin1String("0")) {
        Dialogs::show(QStringLiteral("Não encontramos o site para atualização."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        cFTPSession session;
        session.FTPServer = Text1->text();
        session.Port = port;
        session.login = Text4->text();
        session.Password = Text5->text().isEmpty() ? m_storedPassword : Text5->text();
        session.LocalPath = QDir::fromNativeSeparators(Text2->text());
        session.LocalFile = Text7->text();
        session.setFTPPath(Text3->text());
        session.FTPFile = Text6->text();
        session.TIPO = 2;         // always binary
        session.Passive = false;  // active, as the window offers no choice
        session.OpenFTP();
        showState(session.IsConnected());
        QApplication::restoreOverrideCursor();
        session.Upload();
    }
    showState(false);
}

void envio::saveBoxes()
{
    const QPair<const char *, QLineEdit *> boxes[] = {{"FTPServer", Text1}, {"LocalPath", Text2}, {"FTPPath", Text3},
                                                      {"Login", Text4},      {"FTPFile", Text6},   {"LocalFile", Text7}};
    for (const auto &b : boxes) Settings::setUserValue(kApp, kSection, QLatin1String(b.first), b.second->text());
    // Only a typed password is kept, and only sealed.
    if (!Text5->text().isEmpty())
        Settings::setUserValue(kApp, kSection, QStringLiteral("Senha"), SecretStore::seal(Text5->text()));
}

void envio::closeEvent(QCloseEvent *event)
{
    saveBoxes();
    QDialog::closeEvent(event);
}
