/*
 * Builds three windows entirely in code, giving their input controls object names equal to their
 * member names. The model chooser only offers options and closes; the support window asks for its
 * page while it is being constructed and again on each click. The tip box decides in its
 * constructor, from a per-user setting, whether it is wanted, and its show event acts on that
 * decision.
 */
#include "core/SmallWindows.h"

#include "core/EntryBehaviour.h"
#include "core/MakerLinks.h"
#include "core/PictureButton.h"
#include "core/ThemePictures.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The tips choice is filed under the executable's name up to its first dot ("shop.bin" gives
// "shop"), so a renamed executable no longer finds the choice stored before.
QString programName() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName(); }
const QString tipsSection = QStringLiteral("Options");
const QString tipsKey = QStringLiteral("Show Tips at Startup");
} // namespace

// The window has no parent, so its creator owns it; closing only hides it, as no delete-on-close
// attribute is set here.
modnf::modnf() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("modnf"));
    setWindowTitle(QStringLiteral("Menu Modelos"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Marque a opção desejada e clique em avançar:"), this));
    // Holds the addresses of the members so that the loop can assign them: i = 0 creates Option1
    // with the text "01> NOTA DE SERVIÇO MOD.1". The buttons share a parent, which makes them
    // exclude one another, and none starts marked.
    QRadioButton **options[] = {&Option1, &Option2, &Option3};
    for (int i = 0; i < 3; ++i) {
        *options[i] = new QRadioButton(QStringLiteral("0%1> NOTA DE SERVIÇO MOD.%1").arg(i + 1), this);
        (*options[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        layout->addWidget(*options[i]);
    }
    auto *buttons = new QHBoxLayout;
    Command5 = new QPushButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    PictureButtons::decorate(Command5, ThemePictures::Button::Back, QStringLiteral("Volta"));
    Command1 = new QPushButton(QStringLiteral("&AVANÇAR >>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    buttons->addWidget(Command5);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    // The size has to be settled before centring, or the position would be worked out from the
    // wrong size.
    adjustSize();
    CenterForm(this);
}

msn::msn() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("msn"));
    setWindowTitle(QStringLiteral("Suporte On-Line"));
    auto *layout = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    Text1 = new QLineEdit(MakerLinks::address(MakerLinks::Page::SupportChat), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    PictureButtons::decorate(Command1, ThemePictures::Button::Enter, QStringLiteral("Conectar"));
    line->addWidget(Text1);
    line->addWidget(Command1);
    layout->addLayout(line);
    layout->addWidget(new QLabel(QStringLiteral("Você precisa estar conectado a internet para usar este serviço."), this));
    layout->addWidget(new QLabel(QStringLiteral("Atendimento das 09:00 às 12:00 e das 14:00 às 17:00 horas."), this));
    connect(Command1, &QPushButton::clicked, this, &msn::connectSupport);
    adjustSize();
    CenterForm(this);
    // Creating the window is enough to request the page, even before the caller shows it; the
    // button repeats the request.
    connectSupport();
}

void msn::connectSupport()
{
    // The page opens in the default browser instead of inside the window.
    MakerLinks::openPage(MakerLinks::Page::SupportChat);
    Dialogs::show(QStringLiteral("Aguarde alguns segundos para conectar."));
}

frmTip::frmTip()
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Dicas"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Você sabia que..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    lblTipText = new QLabel(this);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setMinimumSize(360, 100);
    layout->addWidget(lblTipText);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Exibir dica, para iniciar o uso do software clique em OK"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    layout->addWidget(chkLoadTipsAtStartup);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A user with no stored choice gets the default 1 and sees tips; 0 turns them off. The value
    // is read once, so a later click on the check box does not change m_wanted.
    m_wanted = Settings::userValue(programName(), tipsSection, tipsKey, 1).toInt() != 0;
    // When tips are off the file is not read and the box stays unmarked, since the dialog closes
    // on showing anyway.
    if (m_wanted) {
        chkLoadTipsAtStartup->setChecked(true);
        QStringList tips;
        QFile file(ProgramFolder::find(QStringLiteral("dica.txt")));
        if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // One tip per line: blank lines are dropped and surrounding spaces trimmed, so neither
            // can be drawn as a tip.
            for (const QString &tip : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!tip.trimmed().isEmpty()) tips << tip.trimmed();
            // bounded(n) gives 0 to n - 1 and needs n above zero, hence the test; a file with only
            // blank lines leaves the label empty.
            if (!tips.isEmpty()) lblTipText->setText(tips.at(QRandomGenerator::global()->bounded(int(tips.size()))));
        } else {
            lblTipText->setText(QStringLiteral("That the TIPOFDAY.TXT file was not found? \n\nCreate a text file named "
                                               "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the "
                                               "same directory as the application. "));
        }
    }
    // The clicked signal comes from the user, not from setChecked, so filling the box above writes
    // nothing. The choice is stored at once, whether or not OK follows, and counts from the next
    // time the dialog is built.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [](bool checked) {
        Settings::setUserValue(programName(), tipsSection, tipsKey, checked ? 1 : 0);
    });
    adjustSize();
    CenterForm(this);
}

void frmTip::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer puts the close off until control returns to the event loop, after the show
    // event has finished. Passing this as the receiver cancels the call if the dialog is destroyed
    // first.
    if (!m_wanted) QTimer::singleShot(0, this, &QWidget::close);
}
