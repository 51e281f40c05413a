#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <csignal>

class TForm1;

// SIGTERM (logout, shutdown, kill), SIGHUP (the terminal went away), SIGINT (Ctrl+C) and the desktop session's end
// (its Die, which Qt turns into a quit of the application) end the program through the main window's close, as its
// close button does, so that the settings are kept and the link is closed. The signal handler only writes to a socket;
// the event loop reads it and ends the program from there.
//
// Nobody may be there to answer at such an end: from its start on, the program ends unattended (see
// TForm1::UnattendedExit), and a window that waits for an answer is closed as if without a button; the caption and
// text of a note closed so go to standard error. A firmware upload is never cut: the end waits for the upload to end,
// however it ends, and then follows by itself.
class ExitSignals : public QObject
{
    Q_OBJECT
public:
    // Catches the signals for the rest of the process; later calls change nothing. Called before QApplication is
    // built, so that a signal while the program starts waits until the event loop runs and then ends the program.
    // Once no instance watches (the program's last moments), a signal is ignored. A signal that was ignored when the
    // program started (nohup) stays ignored.
    static void Catch();

    // Catches the signals too, when Catch() was not called yet, and the session's end from now on. A lost connection to
    // the session manager ends nothing.
    ExitSignals();
    ExitSignals(const ExitSignals &) = delete;
    ExitSignals &operator=(const ExitSignals &) = delete;

    // From here on a signal or the session's end ends the program through the window, also one that came before. The
    // close ends the event loop, so the loop must run by the time the signal is read: call this right before it
    // starts.
    void Watch(TForm1 *window);

    static constexpr std::array<int, 3> Caught{SIGTERM, SIGHUP, SIGINT};
    // How often an end that must wait (an upload, a window's own event loop) is tried again.
    static constexpr int RetryMs = 100;

protected:
    // The session's Die arrives as a quit of the application, which Qt would answer by closing every window at once:
    // the main window's close would be refused during an upload, with a note that nobody reads.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Read();
    // An end that nobody attends was asked for: from here on the retry timer runs until the program has ended.
    void Begin();
    // One step towards the end.
    void TryEnd();

    QPointer<TForm1> Window;
    bool Watched = false;
    QTimer Retry;
    // An end was asked for, also before Watch().
    bool Asked = false;
};
