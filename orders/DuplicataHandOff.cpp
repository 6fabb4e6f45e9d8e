/*
 * Opens the DUPLI screen with the order's data already filled in, provided access is allowed and
 * the form implements DuplicataFill.
 */
#include "orders/DuplicataHandOff.h"

#include "core/Screens.h"

#include <QWidget>

namespace DuplicataHandOff {
void show(const DuplicataData &data)
{
    if (!Screens::allowed(QStringLiteral("DUPLI"))) return;
    QWidget *form = Screens::get(QStringLiteral("DUPLI"));
    auto *fill = dynamic_cast<DuplicataFill *>(form);
    if (!fill) return;
    fill->fillDuplicata(data);
    Screens::open(QStringLiteral("DUPLI"));
}
} // namespace DuplicataHandOff
