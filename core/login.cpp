/*
 * Builds the login form and drives the check in entra, which three paths reach: the picture
 * button, F1, and leaving the password box once both boxes are filled. m_checking keeps a second
 * check from starting while one is under way. A successful check puts the user and the granted
 * rights into the shared Session, shows the main window and unloads this form; a failed one leaves
 * the form ready for another try.
 */
#include "core/login.h"

#include "core/Employees.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/MakerLinks.h"
#include "core/Permissions.h"
#include "core/PictureButton.h"
#include "core/Session.h"
#include "core/ThemePictures.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

login::login()
{
    setObjectName(QStringLiteral("login"));
    setWindowTitle(QStringLiteral("Acesso"));
    setStyleSheet(QStringLiteral("login { background: #0b5d3b; } login > QLabel { color: white; }"));

    auto *layout = new QGridLayout(this);
    Soft = new QLabel(this);
    Soft->setObjectName(QStringLiteral("Soft"));
    QFont big = Soft->font();
    big.setPixelSize(18);
    big.setBold(true);
    Soft->setFont(big);
    layout->addWidget(Soft, 0, 0, 1, 3);

    layout->addWidget(new QLabel(QStringLiteral("Usuário:"), this), 1, 0);
    A1 = new QComboBox(this);
    A1->setObjectName(QStringLiteral("A1"));
    A1->setEditable(true);
    // Without NoInsert, pressing Enter in the editable box would add the typed text to the list of
    // users.
    A1->setInsertPolicy(QComboBox::NoInsert);
    A1->setEnabled(false);
    A1->setMinimumWidth(240);
    layout->addWidget(A1, 1, 1);

    layout->addWidget(new QLabel(QStringLiteral("Senha:"), this), 2, 0);
    A2 = new QLineEdit(this);
    A2->setObjectName(QStringLiteral("A2"));
    A2->setEchoMode(QLineEdit::Password);
    A2->setStyleSheet(QStringLiteral("lineedit-password-character: 88;"));  // shown as "X"
    layout->addWidget(A2, 2, 1);

    Image2 = new PictureButton(QStringLiteral("Image2"), this);
    Image2->setFixedSize(48, 48);
    Image2->setPicture(ThemePictures::button(ThemePictures::Button::Enter, 48));
    Image2->setToolTip(QStringLiteral("Entrar"));
    layout->addWidget(Image2, 1, 2, 2, 1);
    Image5 = new PictureButton(QStringLiteral("Image5"), this);
    Image5->setFixedSize(32, 32);
    Image5->setPicture(ThemePictures::button(ThemePictures::Button::Help, 32));
    layout->addWidget(Image5, 3, 0);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setText(MakerLinks::address(MakerLinks::Page::Site));
    layout->addWidget(Label4, 3, 1, 1, 2, Qt::AlignRight);

    EntryBehaviour::apply(this);
    EntryBehaviour::keepEscape(this);  // Esc ends the program
    // These filters let eventFilter see the focus leaving A1 and A2 and the mouse release on
    // Label4, which as a plain label has no click signal.
    A1->installEventFilter(this);
    A2->installEventFilter(this);
    Label4->installEventFilter(this);
    connect(Image2, &PictureButton::clicked, this, &login::entra);
    connect(Image5, &PictureButton::clicked, this, [] { MakerLinks::startHelp(); });

    Soft->setText(QStringLiteral("Software de Gestão Tolvane"));
    loadUsers();
    adjustSize();
    CenterForm(this);
}

void login::loadUsers()
{
    RecordSet rows = Db::main().query(QStringLiteral("SELECT \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\""));
    for (; !rows.eof(); rows.moveNext()) A1->addItem(rows.text(0));
    // Adding the first item to an empty combo box selects it. Index -1 undoes that, so the form
    // opens with no user chosen.
    A1->setCurrentIndex(-1);
    A1->setEnabled(true);
}

void login::entra()
{
    // A focus change during a running check can lead back here through leftField; the flag turns
    // that second call into nothing.
    if (m_checking) return;
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Selecione o nome do usuário antes."));
        A1->setFocus();
        return;
    }
    if (A2->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite a senha antes."));
        A2->setFocus();
        return;
    }
    // Set before the main window is fetched, since loading it can show a warning and disturb the
    // focus while the check is unfinished.
    m_checking = true;
    Session &session = Session::current();
    // The previous user is dropped first, so the main window shows nobody until the check has an
    // answer.
    session.clearUser();
    // The first attempt loads the main window hidden: its company labels and its
    // date-format warning come before the check.
    INICIO *main = Forms::get<INICIO>();
    main->showUser();

    Permissions::LoginCheck found;
    try {
        found = Permissions::check(Db::main(), A1->currentText(), A2->text());
    } catch (const DbError &e) {
        // Released on a database error too; otherwise later attempts would stop at the guard at
        // the top.
        m_checking = false;
        Dialogs::error(e.message());
        return;
    }
    // The session must be filled before showUser runs again, as this second call brings the main
    // window up to date with the result.
    session.user = found.user;
    session.granted = found.granted;
    main->showUser();
    // Success is judged by the granted rights: a result without any is handled like an unknown
    // user or a wrong password.
    if (!found.granted.isEmpty()) {
        // Still "checking" while the window goes away, so leaving A2 runs nothing.
        main->show();
        Forms::unload<login>();
        return;
    }
    m_checking = false;
    Dialogs::info(QStringLiteral("Usuário ou senha não cadastrado."));
    // The password is emptied before the focus moves. Leaving A2 calls leftField, which would
    // start another check if both boxes still held text.
    A2->clear();
    A1->setFocus();
}

// Both boxes go through the same cleanName step before they are tested or checked. Leaving A1 just
// tidies the name; leaving A2 also starts the check, provided neither box is empty after cleaning.
void login::leftField(QObject *field)
{
    if (field == A1) {
        A1->setEditText(Employees::cleanName(A1->currentText()));
    } else if (field == A2) {
        A2->setText(Employees::cleanName(A2->text()));
        if (!A1->currentText().isEmpty() && !A2->text().isEmpty()) entra();
    }
}

bool login::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the box for another field; a message box or another window
        // taking the focus is not leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leftField(watched);
    } else if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        MakerLinks::openPage(MakerLinks::Page::Site);
        // Returning true ends the handling of the release here. Focus events go on to the base
        // class, because the boxes still need them.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// F1 runs the login check here and is not passed on; help is reached through Image5.
void login::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        entra();
        return;
    }
    QDialog::keyPressEvent(event);  // Esc: reject(), which ends the program
}

// QDialog::reject would merely hide the form and leave the program running without a window, so it
// is replaced by quitting.
void login::reject() { App::quit(); }

void login::closeEvent(QCloseEvent *event)
{
    event->accept();
    App::quit();
}
