/*
 * Adapts the shared PartyForm to carriers: a Setup supplies control names, captions and list
 * columns, and the base class builds on them. Added here are a digits-only code box and separate
 * key handling for the company-name list.
 */
#include "products/TRANS.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
PartyForm::Setup carrierSetup()
{
    PartyForm::Setup s;
    s.formName = QStringLiteral("TRANS");
    s.caption = QStringLiteral("Cadastro - Transportadoras");
    s.nameControl = QStringLiteral("A2");
    s.phone1Button = QStringLiteral("Command1");
    s.phone2Button = QStringLiteral("Command4");
    s.documentButton = QStringLiteral("Command5");
    s.documentCaption = QStringLiteral("CNPJ");
    // Headers and columns pair up by position: a1 under Código, a2 under Transportadora, a5 under
    // Telefone.
    s.gridHeaders = QStringList{QStringLiteral("Código"), QStringLiteral("Transportadora"), QStringLiteral("Telefone")};
    s.gridColumns = QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a5")};
    s.stripeList = false;
    s.deletedMessage = QStringLiteral("Operação realizada.");
    return s;
}
} // namespace

TRANS::TRANS(QWidget *parent) : PartyForm(PartyRegistry::carriers(), carrierSetup(), parent)
{
    // The code box takes digits only.
    A1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), A1));
    // Qt calls the filter installed last first, which is why finish() has to come before the
    // installEventFilter call below.
    finish({A2, A3, A5, A6, A7, A8, A9, A10, A11, A14, A15, A16, A1, A34, Command16, Command3, Command2, Command7, A4});
    // Installed after the shared entry behaviour, so it sees the keys first.
    A2->installEventFilter(this);
}

bool TRANS::eventFilter(QObject *watched, QEvent *event)
{
    // The company-name list moves on with Enter but completes nothing typed.
    if (watched == A2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A letter has printable text and goes straight to the line edit. Enter gives a control
        // character and an arrow key no text, so both go on to PartyForm. Returning true keeps the
        // combo box from handling the letter a second time.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            QCoreApplication::sendEvent(A2->lineEdit(), event);
            return true;
        }
    }
    return PartyForm::eventFilter(watched, event);
}
