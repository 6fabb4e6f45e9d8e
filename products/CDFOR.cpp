/*
 * Turns the shared instalment dialog into the payment one; build() gets null for the document box
 * because a member holds the number.
 */
#include "products/CDFOR.h"

#include "core/Controls.h"

#include <QPushButton>

CDFOR::CDFOR(QWidget *parent)
    : InstalmentDialog(InstalmentSide::Payment,
                       {QStringLiteral("CDFOR"), QStringLiteral("Movimentação-Pagamento"), QStringLiteral("FORNECEDOR:"),
                        QStringLiteral("CENTRO DE CUSTOS:")},
                       parent)
{
    Command14 = control<QPushButton>(this, QStringLiteral("Command14"), QStringLiteral("Lança"));
    build(nullptr, Command14);
}
