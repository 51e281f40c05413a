/*
 * Plays the receiving end of a block transfer as a state machine driven by single bytes. Feed
 * hands each byte to Take, which counts control bytes or collects a frame; a full frame goes to
 * TakeFrame, which checks it and answers through Reply. SendReady runs from timers, so an event
 * loop is needed to get from Awake to Receiving.
 */
#include "fake_boot_loader.h"

#include <QTimer>
#include <utility>

namespace {

constexpr char Soh = 0x01;
constexpr char WakeUp = 0x7B;
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
constexpr char Eot = 0x04;
constexpr char Can = 0x18;
constexpr qsizetype FrameSize = 132;

QString Hex(char b)
{
    return QStringLiteral("0x%1").arg(quint8(b), 2, 16, QLatin1Char('0'));
}

} // namespace

void FakeBootLoader::Feed(QByteArrayView bytes)
{
    for (const char b : bytes)
        Take(b);
}

void FakeBootLoader::Take(char b)
{
    if (Stage == Phase::Closed)
        return;
    // Inside a frame each byte is data, so a 0x18 or 0x04 there is not counted as Can or Eot.
    if (!Frame.isEmpty()) {
        Frame.append(b);
        if (Frame.size() == FrameSize)
            TakeFrame();
        return;
    }
    if (b == WakeUp) {
        // Wake-ups keep coming until the workbench has read the answer; only the first one is answered.
        ++WakeUpCount;
        if (Stage == Phase::Asleep && !Silent(0)) {
            Stage = Phase::Awake;
            emit Reply(QByteArray(1, WakeUp));
            QTimer::singleShot(ReadyDelayMs, this, &FakeBootLoader::SendReady);
        }
    } else if (b == Can) {
        ++CanCount;
    } else if (b == Eot) {
        ++EotCount;
        emit EotTaken();
    } else if (b == Soh && Stage == Phase::Receiving) {
        Frame.append(b);
    } else {
        FaultList << QStringLiteral("stray byte %1").arg(Hex(b));
    }
}

void FakeBootLoader::TakeFrame()
{
    const QByteArray frame = std::exchange(Frame, {});
    ++BlockCount;
    // Derived from accepted data, so a resend keeps its number: with 256 bytes taken, 256 / 128 +
    // 1 gives block 3 however often it comes.
    const int block = int(Taken.size() / 128) + 1;
    quint8 sum = 0;
    for (qsizetype i = 0; i < FrameSize - 1; ++i)
        sum += quint8(frame[i]);

    QStringList faults;
    if (quint8(frame[1]) != quint8(BlockCount % 256))
        faults << QStringLiteral("sequence %1, expected %2").arg(quint8(frame[1])).arg(BlockCount % 256);
    if (frame[2] != char(0x0B))
        faults << QStringLiteral("third byte %1").arg(Hex(frame[2]));
    if (quint8(frame[FrameSize - 1]) != sum)
        faults << QStringLiteral("checksum %1, expected %2").arg(Hex(frame.back()), Hex(char(sum)));
    for (const QString &fault : std::as_const(faults))
        FaultList << QStringLiteral("transmission %1 (block %2): %3").arg(BlockCount).arg(block).arg(fault);

    if (block == CloseAt) {
        Stage = Phase::Closed;
        emit CloseWanted();
        return;
    }
    // Taken does not grow here, so the next frame counts as the same block and meets silence too.
    if (Silent(block))
        return;
    // Only a faultless frame uses up a cue; a faulty one gets its Nak anyway.
    const bool cuedNak = faults.isEmpty() && NakCues.value(block) > 0;
    if (cuedNak)
        --NakCues[block];
    if (!faults.isEmpty() || cuedNak) {
        emit Reply(QByteArray(1, Nak));
        return;
    }
    Taken += frame.mid(3, 128);
    emit Reply(QByteArray(1, Ack));
}

void FakeBootLoader::SendReady()
{
    if (Stage == Phase::Awake)
        Stage = Phase::Receiving;
    else if (Stage != Phase::Receiving || BlockCount > 0 || !Frame.isEmpty() || CanCount > 0)
        return;
    emit Reply(QByteArray(1, Nak));
    QTimer::singleShot(ReadyRepeatMs, this, &FakeBootLoader::SendReady);
}
