#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

// X11 headers last: their macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace Platform {
namespace {

// --- The display --------------------------------------------------------------

// What the alarm handler prints: made before the alarm is set, since the
// handler may only write it.
std::array<char, 512> cannotOpen{};
std::size_t cannotOpenLength = 0;

void SayCannotOpen() {
    (void)!::write(STDERR_FILENO, cannotOpen.data(), cannotOpenLength);
}

extern "C" void DisplayTimedOut(int) {
    SayCannotOpen();
    ::_exit(1);
}

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The value of a toolkit option on the command line ("-platform xcb"), else
// nullptr.
const char* OptionValue(int argc, char** argv, const char* option) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0 ||
            (argv[i][0] == '-' && std::strcmp(argv[i] + 1, option) == 0))
            return argv[i + 1];
    return nullptr;
}

// Whether the toolkit will try the X server: the platform asked for is xcb, or
// none is asked for outside a Wayland session.
bool UsesX(int argc, char** argv) {
    const char* platform = OptionValue(argc, argv, "-platform");
    if (!platform)
        platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::strncmp(platform, "xcb", 3) == 0;
    return !EnvSet("WAYLAND_DISPLAY");
}

// --- SIGTERM and SIGHUP --------------------------------------------------------

int signalPipe[2] = {-1, -1};

extern "C" void EndSignalArrived(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (::write(signalPipe[1], &number, 1) != 1) {
        // The pipe is full of earlier signals: the game is already ending.
    }
    errno = saved;
}

// --- exit() from within the toolkit --------------------------------------------

// Never destroyed: exit() runs the handler after the destructors of statics
// made later than its registration.
std::function<void()>& DisplayLostHandler() {
    static auto* handler = new std::function<void()>;
    return *handler;
}

// Whether the handler is running now; read from within Xlib's error path.
bool displayLostRunning = false;

extern "C" void RunDisplayLost() {
    std::function<void()> handler = std::exchange(DisplayLostHandler(), nullptr);
    if (!handler)
        return;
    displayLostRunning = true;
    handler();
    displayLostRunning = false;
}

// Called by Xlib instead of exit() after an I/O error on a guarded connection.
// Returning is allowed there: the connection stays broken and its requests
// do nothing.
void DisplayBroken(Display*, void*) {
    if (displayLostRunning)
        return; // the session's end is under way: let it finish
    RunDisplayLost();
    std::_Exit(1);
}

} // namespace

void KeepBusFromLaunching() {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool DisplayAnswers(int argc, char** argv, unsigned timeoutSeconds) {
    if (!UsesX(argc, argv))
        return true;
    const char* name = OptionValue(argc, argv, "-display");
    if (!name)
        name = std::getenv("DISPLAY");
    const std::string shown = name && *name ? name : "(DISPLAY is not set)";
    cannotOpenLength = static_cast<std::size_t>(
        std::snprintf(cannotOpen.data(), cannotOpen.size(),
                      "VQBlackJack cannot open the display %s\n", shown.c_str()));
    cannotOpenLength = std::min(cannotOpenLength, cannotOpen.size() - 1);
    if (!name || !*name) {
        SayCannotOpen();
        return false;
    }
    // A server that accepts the connection and never answers holds Xlib, and
    // the toolkit after it, for good: the alarm ends the wait.
    struct sigaction timedOut {
    }, previous{};
    timedOut.sa_handler = DisplayTimedOut;
    sigemptyset(&timedOut.sa_mask);
    sigaction(SIGALRM, &timedOut, &previous);
    const unsigned earlier = ::alarm(timeoutSeconds);
    Display* display = XOpenDisplay(name);
    ::alarm(earlier);
    sigaction(SIGALRM, &previous, nullptr);
    if (!display) {
        SayCannotOpen();
        return false;
    }
    XCloseDisplay(display);
    return true;
}

void CatchEndSignals(std::function<void(int signal)> onSignal) {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, onSignal = std::move(onSignal)] {
                         unsigned char number = 0;
                         if (::read(signalPipe[0], &number, 1) != 1)
                             return;
                         notifier->setEnabled(false);
                         // A second signal while the game ends ends it at once.
                         std::signal(SIGTERM, SIG_DFL);
                         std::signal(SIGHUP, SIG_DFL);
                         onSignal(number);
                     });
    struct sigaction arrived {};
    arrived.sa_handler = EndSignalArrived;
    sigemptyset(&arrived.sa_mask);
    arrived.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &arrived, nullptr);
    sigaction(SIGHUP, &arrived, nullptr);
}

void EndBySignal(int signal) {
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void OnDisplayLost(std::function<void()> onLost) {
    static const bool registered = std::atexit(RunDisplayLost) == 0;
    (void)registered;
    DisplayLostHandler() = std::move(onLost);
    // The toolkit's own Xlib connection too.
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        GuardDisplayConnection(x11->display());
}

void ForgetDisplayLost() {
    DisplayLostHandler() = nullptr;
}

void GuardDisplayConnection(void* xlibDisplay) {
    if (xlibDisplay)
        XSetIOErrorExitHandler(static_cast<Display*>(xlibDisplay), DisplayBroken, nullptr);
}

} // namespace Platform
