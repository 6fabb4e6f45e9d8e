/*
 * Gives the current date and time: the system's, or a fixed moment while a valid one is set.
 */
#include "platform/Clock.h"

namespace Clock {
namespace {
QDateTime &fixed()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDate today() { return now().date(); }

QDateTime now() { return fixed().isValid() ? fixed() : QDateTime::currentDateTime(); }

void setFixed(const QDateTime &moment) { fixed() = moment; }
} // namespace Clock
