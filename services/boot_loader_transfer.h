#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How the boot loader's answers are read. Each transport has its own rule: over TCP, for instance, a NAK that
// arrives in the same step as an ACK is dropped.
enum class BootTransport {
    Serial, // every byte, in order, at the next step
    Tcp,    // at each step the first byte that arrived since the previous step; the rest is dropped
    Udp,    // the first byte of each datagram, at once
};

// The firmware transfer to the controller's boot loader: wake-up "{{{" until it answers "{", its NAK as the ready
// signal, then one block per ACK, resends on NAK, EOT after the last ACK and CAN on cancel.
//
// It owns no connection and reads no clock: the driver hands in what the transport received and the current
// time, writes out at once whatever a call returns (over UDP: as one datagram), and copies the status to the
// window. Calls with a time less than 15 ms after the previous acting step do nothing, so the driver may call
// BootloaderTick as often as it likes.
class BootloaderTransfer
{
public:
    // Values of FwUploadState.
    enum UploadState {
        Idle = 0,
        Started = 1,
        WakeUp = 2,
        Answered = 3,
        SendingBlocks = 10,
        CancelRequested = 99,
    };

    static constexpr qint64 StepMs = 15;
    static constexpr qint64 TimeoutMs = 8000;

    // Begins a transfer of image (state 1, "PRESS SHORT RESET"). Refused while a transfer is running and for an
    // empty image.
    bool Start(const QByteArray &image, BootTransport transport, qint64 nowMs);

    // One step. Returns the bytes to send now.
    QByteArray BootloaderTick(qint64 nowMs);

    // Bytes the transport received while the transfer owns it; over UDP one call per datagram. Returns the bytes
    // to send now (only over UDP is the answer handled at once; otherwise it waits for the next step).
    QByteArray Receive(QByteArrayView bytes, qint64 nowMs);

    // The user's cancel: CAN goes out at the next step. Does nothing while no transfer is under way.
    void Cancel();

    // The connection is gone: ends the transfer once with "INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER".
    void InterfaceLost();

    // FwUploadState. While it is not 0 the transfer owns the connection: the send routine sends nothing and
    // everything received is handed to Receive.
    int FwUploadState() const { return State; }

    // True from Start until the time-out or a cancel finishes the transfer: the driver keeps stepping, and the
    // START button stays hidden. Success, too many NAKs and a lost interface return to state 0 at once but keep
    // the transfer running until the time-out, 8000 ms after the last answer.
    bool Running() const { return Worker; }
    // The transport of the latest transfer, whose reading rule applies.
    BootTransport TransportUsed() const { return Transport; }

    QString BootStatusText() const { return StatusText; }
    // NAKs since the first block of the latest transfer; the window shows it only when it is not 0.
    int BootNakCount() const { return NakCount; }
    // The progress bar's value, 0 to 100; 0 again once the transfer has finished.
    double Progress() const { return ProgressValue; }

private:
    enum class BlockMode { First, Next, Resend };

    void ReceiveByte(char b, qint64 nowMs);
    void SendBlock(BlockMode mode);
    void GiveUp();
    void Finish();

    QByteArray Image;
    BootTransport Transport = BootTransport::Serial;
    QByteArray Waiting;  // serial and TCP input not yet handled by a step
    QByteArray Outgoing; // what the current call sends

    int State = Idle;
    bool Worker = false;
    bool BootBusy = false; // the 8000 ms time-out is watched
    QString StatusText = QStringLiteral("---");
    QString BootMessage; // what the status line shows when the time-out or a cancel finishes the transfer
    qsizetype BlockTotal = 0;
    qsizetype BlocksSent = 0;
    qsizetype ResendCount = 0;
    int RetryCount = 0;
    int NakCount = 0;
    double ProgressValue = 0;
    qint64 LastStepMs = 0;
    qint64 LastActivityMs = 0;
};
