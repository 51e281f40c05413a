#include "workbench/exit_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end and the event loop's end of one socket pair.
int SignalWriteEnd = -1;
int SignalReadEnd = -1;

// Only what is safe in a signal handler: write() and errno, which the interrupted code may be about to read.
void Handler(int signal)
{
    const int interruptedErrno = errno;
    const char byte = char(signal);
    // A full socket already holds an unread signal, which is all the loop needs to know.
    [[maybe_unused]] const ssize_t written = ::write(SignalWriteEnd, &byte, 1);
    errno = interruptedErrno;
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
}

ExitSignals::~ExitSignals()
{
    if (SignalReadEnd < 0)
        return;
    for (size_t i = 0; i < Caught.size(); ++i)
        sigaction(Caught[i], &Former[i], nullptr);
    delete Notifier;
    ::close(SignalWriteEnd);
    ::close(SignalReadEnd);
    SignalWriteEnd = SignalReadEnd = -1;
}

void ExitSignals::Watch(QWidget *window)
{
    if (SignalReadEnd < 0)
        return;
    Window = window;
    Notifier = new QSocketNotifier(SignalReadEnd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &ExitSignals::Read);
    // Once the loop has ended the windows are being freed: a signal then must not reach them, and the end of the
    // program keeps the settings anyway.
    connect(qApp, &QCoreApplication::aboutToQuit, Notifier, [this] { Notifier->setEnabled(false); });
}

void ExitSignals::Read()
{
    char bytes[64];
    while (::read(SignalReadEnd, bytes, sizeof bytes) > 0) {
    }
    // A signal that comes while the close runs (a note of the close waits for its OK) is that same request.
    if (Closing || !Window)
        return;
    Closing = true;
    // The close button cannot be pressed while a window waits for an answer; here such a window is closed first,
    // which gives its caller the answer of a close without a button (NO where there is one). Its own event loop ends
    // when this handler returns, the program's with the main window's close.
    while (const QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal && modal->isVisible())
            break;
    }
    const bool closed = Window->close();
    // A refused close (a firmware upload runs) can be asked for again by a later signal; after a close nothing is.
    Closing = closed;
    Notifier->setEnabled(!closed);
}
