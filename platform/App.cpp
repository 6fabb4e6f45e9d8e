#include "platform/App.h"

#include <QApplication>
#include <cstdlib>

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
} // namespace

void quit()
{
    quitFlag() = true;
    if (handler()) {
        handler()();
        return;
    }
    // Ending the program stops it at once, without the other windows' closing steps.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
    std::_Exit(0);
}

bool quitting() { return quitFlag(); }

void setQuitHandler(std::function<void()> h) { handler() = std::move(h); }

void resetQuitting() { quitFlag() = false; }
} // namespace App
