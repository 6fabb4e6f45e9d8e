/*
 * Turns the shared instalment dialog into the receipt one. The document number lives only in the
 * ND box, whose text document() and setDocument() read and write, so ND is created before build()
 * receives it.
 */
#include "products/CDNF.h"

#include "core/Controls.h"

#include <QLineEdit>
#include <QPushButton>

CDNF::CDNF(QWidget *parent)
    : InstalmentDialog(InstalmentSide::Receipt,
                       {QStringLiteral("CDNF"), QStringLiteral("Movimentação-Recebimento"), QStringLiteral("CLIENTE:"),
                        QStringLiteral("PLANO DE CONTAS:")},
                       parent)
{
    ND = control<QLineEdit>(this, QStringLiteral("ND"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("< LANÇA"));
    build(ND, Command3);
}

QString CDNF::document() const { return ND->text(); }

void CDNF::setDocument(const QString &document) { ND->setText(document); }
