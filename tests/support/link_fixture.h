#pragma once

#include <QStringList>
#include <functional>

#include "fake_controller.h"
#include "test_windows.h"

// All windows and a fake controller listening on 127.0.0.2 (TCP and UDP on one free port) and on a
// pseudo-terminal. The relay offer probes a port where nothing listens unless a test puts a relay there.
class LinkFixture
{
public:
    LinkFixture();

    // ETHERNET with the fake's address and port, "TCP" or "UDP" ticked.
    void ChooseNetwork(bool udp);
    // Each opens one link with the connect button's own routines and waits until the peer sees it.
    bool ConnectTcp();
    bool OpenUdp();
    bool OpenSerial(const QString &path);
    // The one of the three above for the transport, the serial line on the fake's pseudo-terminal.
    bool Open(FakeController::Transport via);
    // Open, then one command, so that the fake knows where to answer (over UDP: the sender of the last datagram);
    // true once the fake has logged it as its only command.
    bool OpenToAnswer(FakeController::Transport via);

    // One 100 ms tick of the main window, the clock moved on by a little more than its interval.
    void Tick();
    // Ticks in real time (the TCP and UDP peers need it) until done() holds or the time-out passes.
    bool TickUntil(const std::function<bool()> &done, int timeoutMs = 3000);
    // The main window's one-second timer, each step followed by a quarter second of ticks, until done() holds or
    // the seconds pass: how a load-all sequence runs to its end.
    bool SecondsUntil(const std::function<bool()> &done, int seconds = 15);

    // The lines of the command memo of the DATA/DEBUG page.
    static QStringList MemoLines();

    TestWindows Windows;
    FakeController Controller;
};
