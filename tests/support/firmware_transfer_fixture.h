#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include "boot_loader_link.h"
#include "link/clock.h"
#include "test_windows.h"

// The steady clock, which a test may move on to pass the transfer's 8000 ms time-out without waiting for it.
class MovableClock : public Clock
{
public:
    MovableClock() { Elapsed.start(); }
    qint64 NowMs() const override { return Elapsed.elapsed() + Ahead; }
    qint64 Ahead = 0;

private:
    QElapsedTimer Elapsed;
};

// A firmware image of the given size, with the header the upload checks for.
QByteArray FirmwareImage(qsizetype size);
// The image as the boot loader receives it: filled up to whole blocks.
QByteArray PaddedImage(const QByteArray &image);

// All windows, with the steady clock, and a fake boot loader that the main window reaches over one transport
// with its own connect button.
class TransferFixture
{
public:
    explicit TransferFixture(BootTransport transport);

    bool Connect();
    // Chooses a firmware file with the image and presses START; the countdown is then left to the test.
    bool RequestStart(const QByteArray &image);
    // The boot loader's complaints since the transfer started.
    QStringList FaultsSinceStart() const;
    QString Status() const;
    static bool StartHidden();
    // Moves the clock past the time-out that follows every end but a cancel.
    void PassTimeOut();

    BootTransport Transport;
    MovableClock Time;
    TestWindows Windows;
    FakeBootLoaderServer Server;
    QTemporaryDir Files;
    QStringList FaultsBeforeStart;
};
