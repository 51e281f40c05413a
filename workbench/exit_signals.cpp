#include "workbench/exit_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include "workbench/main_window.h"

namespace {

// The handler's end of one socket pair, read on any thread that a signal interrupts, and the number of handlers
// running: the descriptor is closed only once no handler can still write to it. Both are lock-free, as a handler
// needs them to be.
std::atomic<int> SignalWriteEnd = -1;
std::atomic<int> HandlersRunning = 0;
static_assert(std::atomic<int>::is_always_lock_free);
// The event loop's end.
int SignalReadEnd = -1;

// Only what is safe in a signal handler: atomics, write() and errno, which the interrupted code may be about to read.
void Handler(int signal)
{
    ++HandlersRunning;
    const int interruptedErrno = errno;
    const char byte = char(signal);
    // A full socket already holds an unread signal, which is all the loop needs to know.
    if (const int end = SignalWriteEnd; end >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(end, &byte, 1);
    }
    errno = interruptedErrno;
    --HandlersRunning;
}

// Closes the windows that wait for an answer, which gives their callers the answer of a close without a button (NO
// where there is one); their event loops end once the current handler returns. True when there was one.
bool CloseWaitingWindows()
{
    bool closed = false;
    while (const QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        closed = true;
        modal->close();
        if (modal && modal->isVisible())
            break;
    }
    return closed;
}

} // namespace

ExitSignals::ExitSignals()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return; // the signals then keep their former effect
    SignalWriteEnd = ends[0];
    SignalReadEnd = ends[1];

    struct sigaction action = {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on, so that no read or write elsewhere fails because of the signal.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Caught.size(); ++i) {
        sigaction(Caught[i], nullptr, &Former[i]);
        if (Former[i].sa_handler != SIG_IGN)
            sigaction(Caught[i], &action, nullptr);
    }
    Retry.setInterval(RetryMs);
    connect(&Retry, &QTimer::timeout, this, &ExitSignals::TryEnd);
}

ExitSignals::~ExitSignals()
{
    if (SignalReadEnd < 0)
        return;
    for (size_t i = 0; i < Caught.size(); ++i)
        sigaction(Caught[i], &Former[i], nullptr);
    // A handler that started on another thread before its signal was given back may still be about to write.
    const int writeEnd = SignalWriteEnd.exchange(-1);
    while (HandlersRunning > 0)
        sched_yield();
    delete Notifier;
    ::close(writeEnd);
    ::close(SignalReadEnd);
    SignalReadEnd = -1;
}

void ExitSignals::Watch(TForm1 *window)
{
    if (SignalReadEnd < 0)
        return;
    Window = window;
    Notifier = new QSocketNotifier(SignalReadEnd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &ExitSignals::Read);
    // Once the loop has ended the windows are being freed and nothing may reach them; a note may still wait there (a
    // close by the user whose settings cannot be saved), which a signal closes, also one that shows after it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { LoopEnded = true; });
}

void ExitSignals::Read()
{
    char bytes[64];
    while (::read(SignalReadEnd, bytes, sizeof bytes) > 0) {
    }
    if (Window && !LoopEnded)
        Window->UnattendedExit = true;
    TryEnd();
    Retry.start();
}

void ExitSignals::TryEnd()
{
    if (LoopEnded) {
        CloseWaitingWindows();
        return;
    }
    if (!Window)
        return;
    // An upload that is cut leaves the controller without a whole firmware: the end waits, whatever shows meanwhile.
    if (Window->FwUploadState > 0)
        return;
    // The main window is closed at a later turn, once the closed windows' loops have returned: a close asked while the
    // user's own close waits for an answer would be taken for that same close and do nothing.
    if (CloseWaitingWindows())
        return;
    Window->close();
}
