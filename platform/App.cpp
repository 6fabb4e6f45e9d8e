#include "platform/App.h"

#include <QApplication>
#include <cstdlib>
#include <vector>

namespace App {
namespace {
bool &quitFlag()
{
    static bool flag = false;
    return flag;
}
std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}
std::vector<std::function<void()>> &closingSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

void quit()
{
    quitFlag() = true;
    if (handler()) {
        handler()();
        return;
    }
    // A window closed below (the main window, the login) asks to end again.
    static bool ending = false;
    if (ending) return;
    ending = true;
    // Ending the program stops it at once, without the other windows' closing steps.
    QApplication::closeAllWindows();
    for (const auto &step : closingSteps()) step();
    QCoreApplication::exit(0);
    std::_Exit(0);
}

bool quitting() { return quitFlag(); }

void onQuit(std::function<void()> step) { closingSteps().push_back(std::move(step)); }

void setQuitHandler(std::function<void()> h) { handler() = std::move(h); }

void resetQuitting() { quitFlag() = false; }
} // namespace App
