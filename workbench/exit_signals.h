#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <csignal>

class QSocketNotifier;
class TForm1;

// SIGTERM (logout, shutdown, kill), SIGHUP (the terminal went away) and SIGINT (Ctrl+C) end the program through the
// main window's close, as its close button does, so that the settings are kept and the link is closed. The handler
// only writes to a socket; the event loop reads it and ends the program from there. One instance at a time; it
// catches the signals for as long as it lives, so it must outlive the windows.
//
// Nobody may be there to answer when a signal comes: from the first one on, the program ends unattended (see
// TForm1::UnattendedExit), and a window that waits for an answer is closed as if without a button. A firmware upload
// is never cut: the end waits for the upload to end, however it ends, and then follows by itself.
class ExitSignals : public QObject
{
    Q_OBJECT
public:
    // Catches the signals from now on; one that comes before Watch() waits for it. A signal that was ignored when
    // the program started (nohup) stays ignored.
    ExitSignals();
    // The former handlers come back.
    ~ExitSignals() override;
    ExitSignals(const ExitSignals &) = delete;
    ExitSignals &operator=(const ExitSignals &) = delete;

    // From here on a signal ends the program through the window. The close ends the event loop, so the loop must run
    // by the time the signal is read: call this right before it starts.
    void Watch(TForm1 *window);

    static constexpr std::array<int, 3> Caught{SIGTERM, SIGHUP, SIGINT};
    // How often an end that must wait (an upload, a window's own event loop) is tried again.
    static constexpr int RetryMs = 100;

private:
    void Read();
    // One step towards the end; from the first signal on, the retry timer runs until the program has ended.
    void TryEnd();

    QSocketNotifier *Notifier = nullptr;
    QPointer<TForm1> Window;
    QTimer Retry;
    bool LoopEnded = false;
    std::array<struct sigaction, Caught.size()> Former{};
};
