#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

// The controller's boot loader as the workbench meets it: answers the first wake-up "{" with "{", gives its ready
// NAK a little later (alone, so that the TCP reading rule of one byte per step does not lose it) and again now and
// then until a block comes (a loaded machine may still read it together with the "{", and lose it), then checks each
// 132-byte block (start byte, sequence counting every transmission, 0x0B, checksum) and answers ACK, or NAK when
// the block is faulty or a cue asks for it. It records what it took, so that tests compare it with the image.
// Serve it over a transport with FakeBootLoaderServer, or feed it bytes directly.
class FakeBootLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Cues, set before the transfer. Blocks count from 1 by their place in the image, resends not counted.
    void NakBlock(int block, int times = 1) { NakCues[block] = times; }
    // Takes no notice from block n on; 0 never answers the wake-up.
    void StaySilentFrom(int block) { SilentFrom = block; }
    // Asks the transport to close the connection when block n arrives, without answering it.
    void CloseAtBlock(int block) { CloseAt = block; }
    int ReadyDelayMs = 40;
    int ReadyRepeatMs = 1000;

    void Feed(QByteArrayView bytes);

    // The data of every block it answered with ACK, in order (the last block with its fill bytes).
    QByteArray Image() const { return Taken; }
    int WakeUps() const { return WakeUpCount; }
    int Transmissions() const { return BlockCount; }
    int Eots() const { return EotCount; }
    int Cans() const { return CanCount; }
    // What did not follow the exchange: faulty blocks, stray bytes.
    QStringList Faults() const { return FaultList; }

signals:
    void Reply(const QByteArray &bytes);
    void CloseWanted();
    // The end of the transfer came.
    void EotTaken();

private:
    enum class Phase { Asleep, Awake, Receiving, Closed };

    void Take(char b);
    void TakeFrame();
    void SendReady();
    bool Silent(int block) const { return SilentFrom >= 0 && block >= SilentFrom; }

    QHash<int, int> NakCues;
    int SilentFrom = -1;
    int CloseAt = -1;

    Phase Stage = Phase::Asleep;
    QByteArray Frame;
    QByteArray Taken;
    int WakeUpCount = 0;
    int BlockCount = 0;
    int EotCount = 0;
    int CanCount = 0;
    QStringList FaultList;
};
