#include "platform/App.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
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
// The signal handler's only safe move is a write: the byte wakes the event loop,
// which ends the program there.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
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
void quitWhenTheSystemEndsIt()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    // Unsaved documents are left as they are; the closing steps close the database,
    // so dados.db alone holds every save (its log is emptied into it).
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quit(); });
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Ctrl+C and Ctrl+\ in the terminal that started the program, and a script's
    // kill -INT or -QUIT, end it the same way.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::sigaction(signal, &action, nullptr);
}
} // namespace App
