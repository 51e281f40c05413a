// Blocks per second and total time of a 64 KiB firmware image sent by the main window's transfer to the fake boot
// loader over each transport, beside what the transfer's 15 ms step allows and, for the serial line, what
// 19200 baud would allow. A timed program: the transfer runs in real time against real sockets.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "boot_loader_link.h"
#include "link/clock.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

constexpr qsizetype ImageSize = 64 * 1024;
constexpr int BlockCount = ImageSize / 128;
constexpr int TimeLimitMs = 120000;

// Over serial and TCP an ACK is handled at the next step, which comes more than 15 ms after the previous one:
// at best one block per 16 ms. Over UDP the ACK is handled on arrival.
constexpr double StepBlocksPerSecond = 1000.0 / 16.0;
// A block and its ACK: 133 bytes of ten bits (8N1).
constexpr double BaudBlocksPerSecond = 19200.0 / (133 * 10);

// Runs the event loop until done() holds; false after the time limit. (QTest::qWaitFor sleeps between its rounds,
// which would slow the transfer down.)
bool RunUntil(const std::function<bool()> &done, const QElapsedTimer &elapsed)
{
    while (!done()) {
        if (elapsed.hasExpired(TimeLimitMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Measured
{
    bool Complete = false;
    double TotalSeconds = 0;
    double BlockSeconds = 0; // from the first block to the last ACK
};

Measured Transfer(BootTransport transport, const QByteArray &image)
{
    TestWindows windows;
    Clock::Install(nullptr); // real time: the peers answer in real time
    FakeBootLoaderServer server;
    if (!ConnectToBootLoader(server, transport))
        return {};
    Form1->FirmwareImage = image;
    QElapsedTimer elapsed;
    elapsed.start();
    Form1->StartFirmwareTransfer();
    if (!RunUntil([&] { return server.BootLoader.Transmissions() > 0; }, elapsed))
        return {};
    const qint64 firstBlockMs = elapsed.elapsed();
    if (!RunUntil([&] { return server.BootLoader.Eots() == 1; }, elapsed))
        return {};
    const qint64 totalMs = elapsed.elapsed();
    return {server.BootLoader.Image() == image, totalMs / 1000.0, (totalMs - firstBlockMs) / 1000.0};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QByteArray image(ImageSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char(i * 31 + 7);

    std::printf("64 KiB image, %d blocks of 128 bytes\n", BlockCount);
    std::printf("%-8s %10s %12s %14s %24s\n", "link", "total s", "blocks/s", "step limit/s", "19200 baud limit/s");
    for (const BootTransport transport : BootTransports) {
        const char *const name = BootTransportName(transport);
        const Measured measured = Transfer(transport, image);
        if (!measured.Complete) {
            std::printf("%-8s transfer failed\n", name);
            return 1;
        }
        const QByteArray step =
            transport == BootTransport::Udp ? QByteArray("none") : QByteArray::number(StepBlocksPerSecond, 'f', 1);
        const QByteArray baud = transport == BootTransport::Serial
                                    ? QByteArray::number(BaudBlocksPerSecond, 'f', 1) + " (" +
                                          QByteArray::number(BlockCount / BaudBlocksPerSecond, 'f', 1) + " s)"
                                    : QByteArray("-");
        std::printf("%-8s %10.2f %12.1f %14s %24s\n", name, measured.TotalSeconds, BlockCount / measured.BlockSeconds,
                    step.constData(), baud.constData());
    }
    return 0;
}
