#pragma once
// Showing a form modally. Every modal form goes through here so that tests can
// act on the form instead of blocking in exec().

#include <functional>

class QDialog;

namespace Modal {
// Shows the dialog modally and returns its result (QDialog::Accepted/Rejected).
int exec(QDialog &dialog);
// Tests: the driver receives the dialog (already shown) and returns the result to report.
using Driver = std::function<int(QDialog &)>;
void setDriver(Driver driver);
} // namespace Modal
