/*
 * Acts as the hub for sending data to the site. The company, services and freight handlers each
 * hand a SiteExchange step to publish(), which writes site.MDB and then starts the upload;
 * products go through produtosite2, which reads the mode and the rate from this window, and
 * service orders through siteos. Combo1 supplies the mode for the uploads and is saved whenever it
 * loses focus, while the constructor loads the stored mode, address and rate.
 */
#include "webshop/sitedados.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "webshop/SiteExchange.h"
#include "webshop/produtosite2.h"
#include "webshop/siteos.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

sitedados::sitedados(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sitedados"));
    setWindowTitle(QStringLiteral("Atualiza site"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Clique na opção desejada:"), this));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("01> Dados da empresa   "));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("02> Relação de Serviços"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("03> Relação de Produtos "));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("04> Arquivos de fotos    "));
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("04> Tabela de Frete        "));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("04> Ordens de Serviços  "));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Volta"));
    Command4->setToolTip(QStringLiteral("Volta"));
    Combo1 = control<QComboBox>(this, QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("FTP"), QStringLiteral("AUTO"), QStringLiteral("WS")});
    Combo1->setCurrentText(QStringLiteral("AUTO"));
    sstt = control<QLabel>(this, QStringLiteral("sstt"));
    dr = control<MoneyEdit>(this, QStringLiteral("dr"));
    for (QWidget *w : {static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command6), static_cast<QWidget *>(Command7),
                       static_cast<QWidget *>(Combo1), static_cast<QWidget *>(sstt), static_cast<QWidget *>(dr),
                       static_cast<QWidget *>(Command4)})
        layout->addWidget(w);
    // The photo page and the freight table are kept hidden.
    Command3->hide();
    Command6->hide();

    EntryBehaviour::apply(this);
    // QComboBox has no signal for losing focus, so the dialog watches its events instead.
    Combo1->installEventFilter(this);
    connect(Command5, &QPushButton::clicked, this, &sitedados::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &sitedados::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &sitedados::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &sitedados::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &sitedados::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &sitedados::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);

    // Stored values replace the defaults only when they exist: without a mode the box stays at
    // AUTO, and without a rate dr is not set. A stored rate of 5.4567 is shown as 5.46, and it is
    // this rounded figure that produtosite2::fill() picks up.
    Db &db = Db::main();
    sstt->setText(SiteExchange::siteAddress(db));
    const QString mode = SiteExchange::transferMode(db);
    if (!mode.isEmpty()) Combo1->setCurrentText(mode);
    // The rate as the box shows it, rounded to cents.
    if (const auto rate = DollarRate::stored(db)) dr->setValue(Money::fromDouble(*rate).roundedToCents());
    CenterForm(this);
}

// Only observes: the event still goes on to the base class, so the combo box handles its own focus
// change as usual.
bool sitedados::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Combo1 && event->type() == QEvent::FocusOut) Combo1_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// Saves whatever text is in the box, typed or chosen. publish() reads the box directly and does
// not depend on this having run.
void sitedados::Combo1_LostFocus() { SiteExchange::saveTransferMode(Db::main(), Combo1->currentText()); }

// The step receives the main database first and the exchange database second; a new step has to
// keep that order, as both parameters have the same type and the compiler would not notice a swap.
void sitedados::publish(void (*step)(Db &, Db &))
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Declared inside the try block, so a failure to open the file is reported like a failure
        // in the step, and the handle is out of scope before the transfer starts.
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        step(Db::main(), *site);
    } catch (const DbError &e) {
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        // Leaves before the transfer, so a step that failed with a DbError is not uploaded.
        return;
    }
    QApplication::restoreOverrideCursor();
    SiteExchange::transfer(SiteExchange::Job::UploadSite, Combo1->currentText(),
                           SiteExchange::companyWebAddress(Db::main()));
}

// These handlers differ only in the step they pass; cursor, error message and upload are shared in
// publish().
void sitedados::Command5_Click() { publish(SiteExchange::publishCompany); }
void sitedados::Command1_Click() { publish(SiteExchange::publishServices); }
void sitedados::Command6_Click() { publish(SiteExchange::publishFreight); }

void sitedados::Command2_Click()
{
    // The form comes from Forms, not from the stack, so it can outlive this call; fill() therefore
    // gathers the catalogue afresh on each click.
    auto *form = Forms::get<produtosite2>();
    // fill() has already shown its message when it returns false, so the window is simply not
    // opened.
    if (!form->fill(this)) return;
    Modal::exec(*form);
}

void sitedados::Command3_Click()
{
    // An exact, case-sensitive comparison: the photo page opens only for FTP, and AUTO, WS or a
    // typed ftp does nothing.
    if (Combo1->currentText() != QLatin1String("FTP")) return;
    // The scheme is put in front here, so sstt has to hold the address without one.
    if (Dialogs::yes(QStringLiteral("Confirma operação?")))
        Shell::openUrl(QStringLiteral("http://") + sstt->text() + QStringLiteral("/ft/pro.asp"));
}

void sitedados::Command7_Click()
{
    // Lives on the stack for the length of the modal loop, so each opening starts with an empty
    // grid and its send button disabled.
    siteos form(this);
    Modal::exec(form);
}
