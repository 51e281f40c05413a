// libFuzzer target: whatever a boot loader answers, in any order and at any time, through the firmware transfer.
//
// Input: byte 0 chooses the transport, byte 1 the image size (1 to 766 bytes, so up to six blocks); then pairs of an
// operation and its argument: answer bytes, steps of the clock (short ones and long ones past the time-out), the
// user's cancel, a lost interface, and a new start.
//
// Properties: everything sent is a wake-up, a well-formed block, EOT or CAN; over UDP each call sends at most one of
// them, as one datagram; the blocks of a transfer count their sequence byte up from 1 and carry the image block in
// turn, each either again or followed by the next; EOT comes only after the last block; the state and progress stay
// in their ranges.
#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "services/boot_loader_transfer.h"

namespace {

constexpr qsizetype BlockSize = 132;
constexpr qsizetype DataSize = 128;

// What the transfer has sent so far in the current transfer.
struct SentBlocks
{
    int Count = 0; // blocks of any kind
    quint8 Sequence = 0;
    qsizetype Index = -1; // image block of the last one
};

QByteArray ImageBlock(const QByteArray &image, qsizetype index)
{
    const QByteArray data = image.mid(index * DataSize, DataSize);
    return data + QByteArray(DataSize - data.size(), char(0xFF));
}

// Checks one block against the image and what was sent before it.
void CheckBlock(QByteArrayView block, const QByteArray &image, SentBlocks &sent)
{
    quint8 sum = 0;
    for (qsizetype i = 0; i < BlockSize - 1; ++i)
        sum += quint8(block[i]);
    if (block[0] != 0x01 || block[2] != 0x0B || quint8(block[BlockSize - 1]) != sum)
        qFatal("a block with a wrong frame or checksum");
    const quint8 sequence = quint8(block[1]);
    if (sequence != quint8(sent.Sequence + 1))
        qFatal("block sequence %d follows %d", int(sequence), int(sent.Sequence));
    const QByteArrayView data = block.sliced(3, DataSize);
    if (sent.Index >= 0 && data == ImageBlock(image, sent.Index)) {
        // sent again
    } else if (data == ImageBlock(image, sent.Index + 1)) {
        ++sent.Index;
    } else {
        qFatal("a block that is neither the last one again nor the next one");
    }
    ++sent.Count;
    sent.Sequence = sequence;
}

// Walks what one call sends; returns how many pieces it held.
int CheckSent(const QByteArray &bytes, const QByteArray &image, SentBlocks &sent)
{
    const qsizetype blocks = (image.size() + DataSize - 1) / DataSize;
    int pieces = 0;
    for (qsizetype at = 0; at < bytes.size(); ++pieces) {
        const char first = bytes[at];
        if (first == 0x7B && bytes.mid(at, 3) == "{{{") {
            at += 3;
        } else if (first == 0x01 && bytes.size() - at >= BlockSize) {
            CheckBlock(QByteArrayView(bytes).sliced(at, BlockSize), image, sent);
            at += BlockSize;
        } else if (first == 0x04) {
            if (sent.Index != blocks - 1)
                qFatal("EOT after block %lld of %lld", qlonglong(sent.Index + 1), qlonglong(blocks));
            ++at;
        } else if (first == 0x18) {
            ++at;
        } else {
            qFatal("an unknown byte 0x%02x sent", int(quint8(first)));
        }
    }
    return pieces;
}

void CheckState(const BootloaderTransfer &transfer)
{
    switch (transfer.FwUploadState()) {
    case BootloaderTransfer::Idle:
    case BootloaderTransfer::Started:
    case BootloaderTransfer::WakeUp:
    case BootloaderTransfer::Answered:
    case BootloaderTransfer::SendingBlocks:
    case BootloaderTransfer::CancelRequested:
        break;
    default:
        qFatal("state %d", transfer.FwUploadState());
    }
    if (!transfer.Running() && transfer.FwUploadState() != BootloaderTransfer::Idle)
        qFatal("a transfer that has finished is in state %d", transfer.FwUploadState());
    if (transfer.Progress() < 0 || transfer.Progress() > 100 || transfer.BootNakCount() < 0)
        qFatal("progress %f, %d NAKs", transfer.Progress(), transfer.BootNakCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto transport = BootTransport(data[0] % 3);
    // No two blocks of the image are alike, so each block sent tells which one it is.
    QByteArray image(1 + data[1] * 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char(i % 251);

    BootloaderTransfer transfer;
    qint64 now = 1000;
    SentBlocks sent;
    transfer.Start(image, transport, now);
    const auto check = [&](const QByteArray &bytes) {
        if (CheckSent(bytes, image, sent) > 1 && transport == BootTransport::Udp)
            qFatal("more than one datagram's worth sent at once over UDP");
        CheckState(transfer);
    };
    for (size_t at = 2; at + 1 < size; at += 2) {
        const uint8_t argument = data[at + 1];
        switch (data[at] % 7) {
        case 0: // one answer byte
            check(transfer.Receive(QByteArrayView(&data[at + 1], 1), now));
            break;
        case 1: { // several answer bytes at once, taken from the input
            const size_t count = qMin<size_t>(argument % 8 + 1, size - at - 2);
            check(transfer.Receive(QByteArrayView(&data[at + 2], qsizetype(count)), now));
            at += count;
            break;
        }
        case 2:
            now += argument;
            check(transfer.BootloaderTick(now));
            break;
        case 3:
            now += qint64(argument) * 64;
            check(transfer.BootloaderTick(now));
            break;
        case 4:
            transfer.Cancel();
            CheckState(transfer);
            break;
        case 5:
            transfer.InterfaceLost();
            CheckState(transfer);
            break;
        case 6:
            if (transfer.Start(image, transport, now))
                sent = {};
            CheckState(transfer);
            break;
        }
    }
    return 0;
}
