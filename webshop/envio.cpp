/*
 * Moves a photo between a local folder and the site's server, using boxes filled at start from the
 * first A2_A2 row. The FTP commands go through withSession, which copies the boxes into a new
 * cFTPSession, opens it, runs the command's own step and lets the session go. Nothing stays
 * connected between two commands, so an edit in a box takes effect with the next one. A caller can
 * preset the file names with setPhoto, and closing the window writes the boxes to the user's
 * settings.
 */
#include "webshop/envio.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "webshop/SiteDatabase.h"
#include "webshop/SiteExchange.h"
#include "webshop/cFTPSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Together these two name the place saveBoxes writes to. Changing either leaves values already
// written under the old name.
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
    Option1[0] = control<QRadioButton>(this, QStringLiteral("Option1(0)"), QStringLiteral("Arquivo Binário"));
    Option1[1] = control<QRadioButton>(this, QStringLiteral("Option1(1)"), QStringLiteral("Arquivo Texto"));
    Option1[0]->setChecked(true);
    Check1 = control<QCheckBox>(this, QStringLiteral("Check1"), QStringLiteral("FTP Passivo"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Baixar"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Renomear"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Deletar"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Info"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Terminar"));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Sobre"));
    auto *menu = new QMenuBar(this);
    QMenu *send = menu->addMenu(QStringLiteral("Envio"));
    send->addAction(QStringLiteral("Opção 01"), this, &envio::Option01_Click);
    send->addAction(QStringLiteral("Opção 02"), this, &envio::Option02_Click);
    menu->addAction(QStringLiteral("Volta"), this, &QDialog::close);
    auto *form = new FormGrid;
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
    auto *spare = new QVBoxLayout;
    // These controls are hidden but still count: withSession reads the first option and Check1 for
    // each session. Since Option1[0] starts checked, TIPO is 2 unless code changes the choice.
    for (QWidget *w : std::initializer_list<QWidget *>{Option1[0], Option1[1], Check1, Command1, Command3, Command4, Command7,
                                                       Command5, Command6}) {
        spare->addWidget(w);
        w->hide();
    }
    layout->addLayout(spare);
    EntryBehaviour::apply(this);
    connect(Command8, &QPushButton::clicked, this, &envio::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, &envio::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &envio::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &envio::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &envio::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::close);
    connect(Command6, &QPushButton::clicked, this, &envio::Command6_Click);
    // A file dropped on the local folder box gives its full path.
    Text2->setAcceptDrops(true);
    // The line edit would otherwise handle a drop itself as text, so eventFilter has to see the
    // drag events first.
    Text2->installEventFilter(this);

    RecordSet rs = Db::main().query(QStringLiteral("SELECT A2, A3, A4, A7 FROM A2_A2 LIMIT 1"));
    // Set before the row is looked at, so the local folder has a value even when A2_A2 is empty.
    Text2->setText(QDir::toNativeSeparators(ProgramFolder::path() + QStringLiteral("/fotos/")));
    if (!rs.eof()) {
        sstt->setText(rs.text(QStringLiteral("A2")));
        Text1->setText(rs.text(QStringLiteral("A2")));
        // The first four characters of the stored login are not part of it: "abcdmaria" gives
        // "maria". At most 50 characters are taken, and a text of four or fewer gives an empty
        // login.
        Text4->setText(rs.text(QStringLiteral("A3")).mid(4, 50));
        // The stored password is sealed; only its opened text is sent, never shown.
        const std::optional<QString> opened = SecretStore::open(rs.text(QStringLiteral("A4")));
        // Here two leading characters are dropped, so an opened text of ten characters gives a
        // password of eight. If opening fails, m_storedPassword stays empty and a password has to
        // be typed in Text5.
        if (opened) m_storedPassword = opened->mid(2, 50);
        Text3->setText(rs.text(QStringLiteral("A7")));
    }
    showState(false);
    CenterForm(this);
}

// Gives the photo the same name on both sides. The folders in Text2 and Text3 are left as they
// are.
void envio::setPhoto(const QString &name)
{
    Text6->setText(name);
    Text7->setText(name);
}

void envio::showState(bool connected)
{
    Label10->setText(connected ? QStringLiteral("Conectado!!") : QStringLiteral("Desconectado"));
}

// Splits the chosen path over two boxes, the file name in Text7 and its folder in Text2. Text6 is
// not touched, so the name on the server does not follow the chosen file. Cancelling gives an
// empty path and changes nothing.
void envio::Command8_Click()
{
    Dialogs::OpenFileRequest request;
    request.filter = QStringLiteral("Todos os Arquivos|*.*");
    const QString chosen = Dialogs::service().openFile(request);
    if (chosen.isEmpty()) return;
    const QFileInfo info(chosen);
    Text7->setText(info.fileName());
    // The closing separator keeps the folder in the same form as the constructor's default, which
    // also ends in one.
    Text2->setText(QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/')));
}

// The address is built from sstt, which only the constructor fills, so editing the server in Text1
// does not change the page that opens.
void envio::Option01_Click()
{
    if (Dialogs::yes(QStringLiteral("Confirma operação?")))
        Shell::openUrl(QStringLiteral("http://") + sstt->text() + QStringLiteral("/ft/pro.asp"));
}

void envio::Option02_Click()
{
    // A site id of "0" stands for no site. The check comes before withSession, so in that case no
    // connection is attempted.
    if (SiteDatabase::siteId(Db::main()) == QLatin1String("0")) {
        Dialogs::show(QStringLiteral("Não encontramos o site para atualização."));
        return;
    }
    withSession([](cFTPSession &session) { session.Upload(); });
}

// The action is called whatever OpenFTP achieved, so a command learns of a failed connection only
// from the result of its own call. It runs before this method returns, which is why callers may
// capture their local variables by reference.
void envio::withSession(const std::function<void(cFTPSession &)> &action, bool stateBeforeOpening)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        cFTPSession session;
        session.FTPServer = Text1->text();
        session.Port = port;
        session.login = Text4->text();
        // A typed password wins over the stored one, for this session only; clearing the box
        // brings the stored one back.
        session.Password = Text5->text().isEmpty() ? m_storedPassword : Text5->text();
        session.LocalPath = QDir::fromNativeSeparators(Text2->text());
        session.LocalFile = Text7->text();
        session.setFTPPath(Text3->text());
        session.FTPFile = Text6->text();
        session.TIPO = Option1[0]->isChecked() ? 2 : 1;
        session.Passive = Check1->isChecked();
        // A session that has not been opened yet is asked here, so the label tells the state
        // before connecting; the other commands report the outcome of OpenFTP.
        if (stateBeforeOpening) showState(session.IsConnected());
        session.OpenFTP();
        if (!stateBeforeOpening) showState(session.IsConnected());
        // The normal pointer returns before the action because several actions show message boxes
        // that wait for the user.
        QApplication::restoreOverrideCursor();
        action(session);
    }
    showState(false);
}

void envio::Command1_Click()
{
    withSession([](cFTPSession &session) { session.Download(); });
}

void envio::Command3_Click()
{
    // The name is asked for before a session exists, so no connection waits while the user types.
    // Cancelling gives no value and an empty answer is treated alike.
    const std::optional<QString> name = Dialogs::input(QStringLiteral("Digite o Novo Nome"), QStringLiteral("Renomear Arquivo"));
    if (!name || name->isEmpty()) return;
    withSession([this, &name](cFTPSession &session) {
        if (session.Rename(*name)) {
            Dialogs::info(QStringLiteral("Arquivo renomeado com êxito!"));
            // The box takes over the path the session holds after renaming, so the next session
            // starts from that one.
            Text3->setText(session.FTPPath());
        } else {
            Dialogs::error(QStringLiteral("Houve um erro ao renomear o arquivo"));
        }
    });
}

void envio::Command4_Click()
{
    withSession([this](cFTPSession &session) {
        if (session.Delete()) {
            Dialogs::info(QStringLiteral("Arquivo deletado com êxito!"));
            Text3->clear();
        } else {
            Dialogs::error(QStringLiteral("Houve um erro ao deletar o arquivo"));
        }
    });
}

void envio::Command7_Click()
{
    withSession(
        [](cFTPSession &session) {
            cFTPSession::Info info;
            if (!session.FileInfo(info)) {
                Dialogs::error(QStringLiteral("Não foi possível encontrar as informações sobre o arquivo"));
                return;
            }
            // Each call fills the lowest markers still open: the name goes to %1, the size to %2,
            // and the last call fills %3 and %4 together.
            Dialogs::info(QStringLiteral("Arquivo: %1\nTamanho: %2 bytes\nModificado em: %3\nSomente leitura: %4")
                              .arg(session.FTPFile)
                              .arg(info.size)
                              .arg(info.modified.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                   info.readOnly ? QStringLiteral("Sim") : QStringLiteral("Não")));
        },
        true);
}

void envio::Command6_Click()
{
    Dialogs::info(QStringLiteral("Envio de fotos para o site por FTP."), QStringLiteral("Sobre"));
}

bool envio::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text2 && event->type() == QEvent::DragEnter) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        // Qt delivers the drop only if the entering drag was accepted, so this step must stay for
        // the branch below to work.
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == Text2 && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Only the first of several dropped items counts, and it must be a local file. Returning
        // true keeps the line edit from also inserting the dropped text; anything else falls
        // through to the usual handling.
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            Text2->setText(QDir::toNativeSeparators(urls.first().toLocalFile()));
            drop->acceptProposedAction();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty password box writes nothing, so a password saved on an earlier occasion stays in the
// settings.
void envio::saveBoxes()
{
    // Pairs each settings key with its box. A box missing from this list is not saved, and Text5
    // is left out on purpose because it must not be written as plain text.
    const QPair<const char *, QLineEdit *> boxes[] = {{"FTPServer", Text1}, {"LocalPath", Text2}, {"FTPPath", Text3},
                                                      {"Login", Text4},      {"FTPFile", Text6},   {"LocalFile", Text7}};
    for (const auto &b : boxes) Settings::setUserValue(kApp, kSection, QLatin1String(b.first), b.second->text());
    // Only a typed password is kept, and only sealed.
    if (!Text5->text().isEmpty())
        Settings::setUserValue(kApp, kSection, QStringLiteral("Senha"), SecretStore::seal(Text5->text()));
}

// The boxes are saved at each close event, whether or not anything was sent.
void envio::closeEvent(QCloseEvent *event)
{
    saveBoxes();
    QDialog::closeEvent(event);
}
