/*
 * Runs a dialog in exec(), or through the driver when one is set.
 */
#include "platform/Modal.h"

#include <QDialog>

namespace Modal {
namespace {
Driver &driver()
{
    static Driver d;
    return d;
}
} // namespace

int exec(QDialog &dialog)
{
    if (driver()) {
        // A copy, so the driver may call setDriver() while it runs.
        Driver d = driver();
        dialog.setModal(true);
        dialog.show();
        const int result = d(dialog);
        dialog.hide();
        return result;
    }
    return dialog.exec();
}

void setDriver(Driver d) { driver() = std::move(d); }
} // namespace Modal
