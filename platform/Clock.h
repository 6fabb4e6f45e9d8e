#pragma once
// "Today" and "now" for the whole program; tests fix them.

#include <QDate>
#include <QDateTime>

namespace Clock {
QDate today();
QDateTime now();
// Fixes the clock at the given moment (tests); an invalid moment releases it.
void setFixed(const QDateTime &moment);
} // namespace Clock
