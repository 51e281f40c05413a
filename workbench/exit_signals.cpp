#include "workbench/exit_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "workbench/main_window.h"
#include "workbench/session_connection.h"
#include "workbench/waiting_windows.h"

namespace {

// The two ends of one socket pair, made once and never closed: a handler may run on any thread up to the process's
// last instruction, and must then still find an open descriptor. What it writes once nobody watches is never read.
std::atomic<int> SignalWriteEnd = -1;
static_assert(std::atomic<int>::is_always_lock_free);
int SignalReadEnd = -1;

// Only what is safe in a signal handler: an atomic, write() and errno, which the interrupted code may be about to read.
void Handler(int)
{
    const int interruptedErrno = errno;
    const char byte = 0;
    // A full socket already holds an unread ask, which is all the loop needs to know.
    [[maybe_unused]] const ssize_t written = ::write(SignalWriteEnd, &byte, 1);
    errno = interruptedErrno;
}

} // namespace

void ExitSignals::Catch()
{
    if (SignalReadEnd >= 0)
        return;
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
    for (const int signal : Caught) {
        struct sigaction former = {};
        sigaction(signal, nullptr, &former);
        if (former.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

ExitSignals::ExitSignals()
{
    Catch();
    Retry.setInterval(RetryMs);
    connect(&Retry, &QTimer::timeout, this, &ExitSignals::TryEnd);
    // The session's Die may come while the program starts (the splash lets events through); the retry then ends the
    // program once the loop runs.
    qApp->installEventFilter(this);
    // Qt's own quit when the last window has closed would pass for the session's. The main window's close ends the
    // program by itself, also while other windows are open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The session manager may go away (at its time-out for an answer, or at its own end) while the program goes on.
    CatchSessionConnectionLoss();
}

void ExitSignals::Watch(TForm1 *window)
{
    Window = window;
    Watched = true;
    if (Asked)
        Window->UnattendedExit = true;
    if (SignalReadEnd < 0)
        return;
    auto *notifier = new QSocketNotifier(SignalReadEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ExitSignals::Read);
}

// The program quits nothing itself (its close ends the event loop directly), and Qt's own quit at the last window's
// close is off: every quit is the session's, also one that comes after the person's close was taken, while events
// still run.
bool ExitSignals::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != qApp || event->type() != QEvent::Quit)
        return false;
    Begin();
    return true;
}

void ExitSignals::Read()
{
    char bytes[64];
    while (::read(SignalReadEnd, bytes, sizeof bytes) > 0) {
    }
    Begin();
}

void ExitSignals::Begin()
{
    Asked = true;
    if (Window)
        Window->UnattendedExit = true;
    TryEnd();
    // Signals that follow each other closely must not hold the retry back.
    if (!Retry.isActive())
        Retry.start();
}

void ExitSignals::TryEnd()
{
    if (!Watched)
        return;
    // The program's own close was taken (its window may be gone): it ends by itself, and only a note may still wait
    // there (a close whose settings cannot be saved), which the end closes, also one that shows later.
    if (!Window || Window->CloseAccepted) {
        CloseWaitingWindows();
        return;
    }
    // An upload that is cut leaves the controller without a whole firmware: the end waits, whatever shows meanwhile.
    if (Window->FwUploadState > 0)
        return;
    // The main window is closed at a later turn, once the closed windows' loops have returned: a close asked while the
    // user's own close waits for an answer would be taken for that same close and do nothing.
    if (CloseWaitingWindows())
        return;
    Window->close();
}
