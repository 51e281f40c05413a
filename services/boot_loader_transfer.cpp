#include "services/boot_loader_transfer.h"

#include <QtGlobal>
#include <limits>
#include <utility>

namespace {

constexpr qsizetype BlockDataSize = 128;
constexpr char FillByte = char(0xFF);

constexpr char WakeUpByte = 0x7B; // "{", both ways
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
constexpr char Eot = 0x04;
constexpr char Can = 0x18;

// NAKs one block may get and still be sent again; the next NAK ends the transfer.
constexpr int MaxResends = 5;

// Lets the first step of a transfer act at once.
constexpr qint64 NoStepYet = std::numeric_limits<qint64>::min();

const QString NoResponse = QStringLiteral("NO RESPONSE FROM CONTROLLER");
const QString NoReply = QStringLiteral("NO REPLY RECEIVED - PRESS RESET FIRST");
const QString Complete = QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED");
const QString Incomplete = QStringLiteral("FIRMWARE NOT COMPLETELY TRANSFERRED");
const QString InterfaceClosed = QStringLiteral("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER");

// The 132-byte block the boot loader takes: 0x01, the sequence byte, 0x0B, 128 data bytes, and the sum of the
// 131 bytes before it. Data shorter than 128 bytes (the end of the image) is filled up with 0xFF.
QByteArray BootBlock(quint8 sequence, QByteArrayView data)
{
    Q_ASSERT(data.size() <= BlockDataSize);
    QByteArray block;
    block.reserve(3 + BlockDataSize + 1);
    block.append(char(0x01)).append(char(sequence)).append(char(0x0B));
    block.append(data);
    block.append(BlockDataSize - data.size(), FillByte);
    quint8 sum = 0;
    for (const char c : std::as_const(block))
        sum += quint8(c);
    block.append(char(sum));
    return block;
}

} // namespace

bool BootloaderTransfer::Start(const QByteArray &image, BootTransport transport, qint64 nowMs)
{
    if (image.isEmpty() || Worker)
        return false;
    Image = image;
    Transport = transport;
    BlockTotal = (image.size() + BlockDataSize - 1) / BlockDataSize;
    Waiting.clear();
    Outgoing.clear();
    State = Started;
    Worker = true;
    BootBusy = false;
    StatusText = QStringLiteral("PRESS SHORT RESET");
    BootMessage = NoResponse;
    LastStepMs = NoStepYet;
    LastActivityMs = nowMs;
    return true;
}

QByteArray BootloaderTransfer::BootloaderTick(qint64 nowMs)
{
    if (!Worker || nowMs <= LastStepMs + StepMs)
        return {};
    LastStepMs = nowMs;

    if (BootBusy && nowMs > LastActivityMs + TimeoutMs)
        Finish();

    if (State != Idle) {
        if (Transport == BootTransport::Serial) {
            for (const char b : std::as_const(Waiting))
                ReceiveByte(b, nowMs);
        } else if (Transport == BootTransport::Tcp && !Waiting.isEmpty()) {
            ReceiveByte(Waiting.front(), nowMs);
        }
    }
    Waiting.clear();

    switch (State) {
    case Started:
        LastActivityMs = nowMs;
        BootBusy = true;
        BootMessage = NoResponse;
        State = WakeUp;
        break;
    case WakeUp:
        Outgoing.append(3, WakeUpByte);
        break;
    case CancelRequested:
        Outgoing.append(Can);
        Finish();
        break;
    default:
        break;
    }
    return std::exchange(Outgoing, {});
}

QByteArray BootloaderTransfer::Receive(QByteArrayView bytes, qint64 nowMs)
{
    if (State == Idle)
        return {};
    if (Transport != BootTransport::Udp) {
        Waiting.append(bytes);
        return {};
    }
    if (!bytes.isEmpty())
        ReceiveByte(bytes.front(), nowMs);
    return std::exchange(Outgoing, {});
}

void BootloaderTransfer::Cancel()
{
    if (State != Idle)
        State = CancelRequested;
}

void BootloaderTransfer::InterfaceLost()
{
    if (State == Idle)
        return;
    // The time-out still has to bring the controls back, and must not replace the reason with its own message.
    BootBusy = true;
    State = Idle;
    BootMessage = InterfaceClosed;
    StatusText = BootMessage;
    Waiting.clear();
}

void BootloaderTransfer::ReceiveByte(char b, qint64 nowMs)
{
    switch (State) {
    case WakeUp:
        if (b == WakeUpByte) {
            State = Answered;
            LastActivityMs = nowMs;
        }
        break;
    case Answered:
        if (b == Nak) {
            StatusText = QStringLiteral("NAK RECEIVED");
            BlocksSent = 0;
            ResendCount = 0;
            NakCount = 0;
            State = SendingBlocks;
            SendBlock(BlockMode::First);
        } else {
            // A later NAK still starts the blocks.
            StatusText = QStringLiteral("WAITING...");
            BootMessage = NoReply;
        }
        break;
    case SendingBlocks:
        if (b == Ack) {
            LastActivityMs = nowMs;
            if (BlocksSent >= BlockTotal) {
                State = Idle;
                Outgoing.append(Eot);
                BootMessage = Complete;
                StatusText = BootMessage;
            } else {
                SendBlock(BlockMode::Next);
            }
        } else if (b == Nak) {
            // A NAK is no sign of progress: it does not renew the time-out.
            ++NakCount;
            if (++RetryCount > MaxResends)
                GiveUp();
            else
                SendBlock(BlockMode::Resend);
        }
        break;
    default:
        break;
    }
}

void BootloaderTransfer::SendBlock(BlockMode mode)
{
    if (mode == BlockMode::Resend) {
        ++ResendCount;
    } else {
        ++BlocksSent;
        RetryCount = 0;
    }
    // The boot loader expects the sequence byte to count every transmission, resends included.
    const auto sequence = quint8((BlocksSent + ResendCount) % 256);
    Outgoing.append(BootBlock(sequence, Image.mid((BlocksSent - 1) * BlockDataSize, BlockDataSize)));
    ProgressValue = 100.0 * double(BlocksSent) / double(BlockTotal);
    StatusText = QStringLiteral("WRITE BLOCK %1 / %2").arg(BlocksSent).arg(BlockTotal);
}

void BootloaderTransfer::GiveUp()
{
    // The boot loader is told once that no further copy comes; the time-out later brings the controls back and
    // keeps this reason in the status line.
    Outgoing.append(Can);
    State = Idle;
    BootMessage = Incomplete;
    StatusText = BootMessage;
}

void BootloaderTransfer::Finish()
{
    BootBusy = false;
    State = Idle;
    Worker = false;
    ProgressValue = 0;
    StatusText = BootMessage;
}
