#pragma once
// How the program's session can end other than by its main window closing,
// what it needs before it starts (a display) and what must not outlive it:
// - SIGTERM (the desktop session logging out) and SIGHUP (its terminal gone)
//   are caught through a pipe written by the signal handler and read in the
//   event loop, so the game ends from ordinary code;
// - the X server going away makes the toolkit (or Xlib) call exit(): the
//   handler given to OnDisplayLost runs from within that exit;
// - SIGXFSZ is ignored, so a write over the file-size limit fails like any
//   other write instead of killing the program;
// - a display that cannot be opened, or opens but never answers, is told on
//   stderr before the toolkit would abort on it.

#include <functional>

namespace Platform {

// Without a session bus, the bus library launches one of its own (dbus-launch
// and a bus daemon) for the first client that asks (the toolkit's desktop
// theme, the sound server's library), and it outlives the game: an unset bus
// address is set to "disabled:", so that they find no bus instead. Before the
// application object, while the program has a single thread.
void KeepBusFromLaunching();

// Ignores SIGXFSZ for the process; a write over the limit then fails with EFBIG.
void IgnoreFileSizeSignal();

// When the toolkit is to use the X server: checks that the display it will
// open (-display, else DISPLAY) answers within timeoutSeconds; otherwise
// prints "VQBlackJack cannot open the display NAME" on stderr and returns
// false. True without a check for any other platform (-platform,
// QT_QPA_PLATFORM, a Wayland session). The program's arguments as main has them.
bool DisplayAnswers(int argc, char** argv, unsigned timeoutSeconds = 10);

// Calls onSignal(signal) from the event loop when SIGTERM or SIGHUP arrives
// (once: a second signal of either kind ends the program at once). Needs the
// application object. onSignal ends the session itself (see EndBySignal).
void CatchEndSignals(std::function<void(int signal)> onSignal);
// Ends the process as that signal would have, its handler set back first.
[[noreturn]] void EndBySignal(int signal);

// Runs onLost once if the process exits before ForgetDisplayLost: the toolkit
// and Xlib end the process with exit() when the X connection breaks. It runs
// inside exit(), with the application object and the windows still alive.
void OnDisplayLost(std::function<void()> onLost);
// The program's own end: nothing to run any more.
void ForgetDisplayLost();

// Xlib ends the process with exit() at an I/O error on any of its
// connections, also while the handler of OnDisplayLost runs (the toolkit has
// called exit() already and the handler's work touches a connection): for a
// connection guarded here, an I/O error runs that handler once and ends the
// process, and one met while the handler runs lets it finish instead.
void GuardDisplayConnection(void* xlibDisplay);

} // namespace Platform
