#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <csignal>

class QSocketNotifier;
class QWidget;

// SIGTERM (logout, shutdown, kill), SIGHUP (the terminal went away) and SIGINT (Ctrl+C) end the program through the
// main window's close, as its close button does, so that the settings are kept and the link is closed. The handler
// only writes to a socket; the event loop reads it and closes the window. One instance at a time.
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

    // From here on a signal closes the window. The close ends the event loop, so the loop must run by the time the
    // signal is read: call this right before it starts.
    void Watch(QWidget *window);

    static constexpr std::array<int, 3> Caught{SIGTERM, SIGHUP, SIGINT};

private:
    void Read();

    QSocketNotifier *Notifier = nullptr;
    QPointer<QWidget> Window;
    bool Closing = false;
    std::array<struct sigaction, Caught.size()> Former{};
};
