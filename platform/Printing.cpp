/*
 * Holds one high-resolution QPrinter, built on first use and then shared.
 */
#include "platform/Printing.h"

#include <QPrinter>

namespace Printing {
QPrinter &currentPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
} // namespace Printing
