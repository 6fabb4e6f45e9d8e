/*
 * Lets the user edit the two service order texts. The constructor builds the window and loads both
 * boxes through ServiceOrderTexts; confirmClicked writes them back together, and Command1 closes
 * without saving.
 */
#include "core/DADOS.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/ShopSettings.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DADOS::DADOS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DADOS"));
    setWindowTitle(QStringLiteral("Dados - Ordem de Serviço"));
    A1 = new QPlainTextEdit(this);
    A1->setObjectName(QStringLiteral("A1"));
    A2 = new QPlainTextEdit(this);
    A2->setObjectName(QStringLiteral("A2"));
    Command2 = FormParts::button(this, QStringLiteral("&CONFIRMA"), "Command2");
    Command1 = FormParts::button(this, QStringLiteral("&VOLTA"), "Command1");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Observações do Comprovante de Entrega:"), this));
    layout->addWidget(A1);
    layout->addWidget(new QLabel(QStringLiteral("Observações da Ordem de Serviço"), this));
    layout->addWidget(A2);
    layout->addLayout(FormParts::buttonRow({Command2, Command1}));
    connect(Command2, &QPushButton::clicked, this, &DADOS::confirmClicked);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);

    // Runs after the boxes exist, since it fills them. The read happens once per window, so later
    // changes made elsewhere do not appear in an open one.
    attempt([&] {
        const ServiceOrderTexts::Texts texts = ServiceOrderTexts::read(Db::main());
        A1->setPlainText(texts.receipt);
        A2->setPlainText(texts.order);
    });
    resize(520, 420);
    CenterForm(this);
}

void DADOS::confirmClicked()
{
    const ServiceOrderTexts::Texts texts{A1->toPlainText(), A2->toPlainText()};
    // The success message depends on attempt returning true. The dialog stays open in both cases,
    // so the typed texts remain on screen after a failed save.
    if (!attempt([&] { ServiceOrderTexts::save(Db::main(), texts); })) return;
    Dialogs::show(QStringLiteral("Operação confirmada com sucesso."));
}
