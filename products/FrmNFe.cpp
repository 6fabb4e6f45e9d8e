/*
 * Lets the user choose an XML file and fills the stock document given to setTarget from it. A
 * click on Command12 runs chooseClicked, which passes the chosen path to LerArqNFe; that method
 * reads the file, hands the result to the document and closes the form. setTarget has to come
 * first, since without a target the file is not even read.
 */
#include "products/FrmNFe.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "platform/Dialogs.h"
#include "products/ENTRADA.h"
#include "products/NfeImport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The file chosen last, proposed again by the next import.
QString &lastFile()
{
    // One name for the whole program run, shared by every FrmNFe; the returned reference lets the
    // caller assign to it.
    static QString name;
    return name;
}
} // namespace

FrmNFe::FrmNFe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmNFe"));
    setWindowTitle(QStringLiteral("Importa XML"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("01 - CLIQUE NO BOTÃO ABAIXO."), this));
    layout->addWidget(new QLabel(QStringLiteral("02- LOCALIZE NO SEU COMPUTADOR O ARQUIVO XML DE ENTRADA."), this));
    layout->addWidget(new QLabel(QStringLiteral("03- DE UM DUPLO CLIQUE SOBRE O ARQUIVO XML PARA IMPORTAR."), this));
    Command12 = control<QPushButton>(this, QStringLiteral("Command12"), QStringLiteral("Importar XML"));
    Command15 = control<QPushButton>(this, QStringLiteral("Command15"), QStringLiteral("Volta"));
    Command15->setToolTip(QStringLiteral("Volta"));
    layout->addWidget(Command12);
    layout->addWidget(Command15);
    connect(Command12, &QPushButton::clicked, this, &FrmNFe::chooseClicked);
    connect(Command15, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
}

void FrmNFe::chooseClicked()
{
    Dialogs::OpenFileRequest request;
    request.filter = QStringLiteral("Arqs. XML(*.xml)|*.xml|Todos Arqs. (*.*)|*.*");
    request.filterIndex = 1;
    request.initialName = lastFile();
    const QString path = Dialogs::service().openFile(request);
    // An empty path means no file was chosen, so the remembered name stays as it was.
    if (path.isEmpty()) {
        reject();
        return;
    }
    // Stored before the reading, so a file that fails to load is proposed again too.
    lastFile() = path;
    QCoreApplication::processEvents();
    LerArqNFe(path);
}

void FrmNFe::LerArqNFe(const QString &path)
{
    if (m_target && !m_target->applyInvoice(Nfe::read(path)))
        Dialogs::show(QStringLiteral("Teve um erro ao carregar o arquivo. Favor dar entrada MANUALMENTE!!!"),
                      Dialogs::Buttons::Ok, Dialogs::Icon::Information, QStringLiteral("Erro ao pegar informações"));
    // The form closes as accepted even after a failed import, so the dialog result does not tell
    // whether the document was filled.
    accept();
}
