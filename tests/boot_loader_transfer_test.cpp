/*
 * Tests BootloaderTransfer, the sending side of a firmware upload, without a device or real
 * waiting. ScriptedPeer plays the boot loader and moves the clock by hand; the tests feed it
 * answers and compare the bytes that come back with the block layout CheckBlock expects, along
 * with state, status text and progress. Answers are received at the current time, then the clock
 * moves on and the tick acts, and the time-out checks count on that order. The tables vary image
 * sizes, NAK sequences, transports, and the moments of time-out and cancelling.
 */
#include <QTest>

#include "services/boot_loader_transfer.h"

namespace {

// The boot loader answers with ACK for the next block or NAK for a repeat, and its first NAK asks
// for block 1. EOT and CAN go the other way: the transfer sends them at the end and on giving up.
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
constexpr char Eot = 0x04;
constexpr char Can = 0x18;

QByteArray Bytes(std::initializer_list<char> bytes)
{
    return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}

QByteArray Image(qsizetype size)
{
    QByteArray image(size, Qt::Uninitialized);
    // Neighbouring blocks differ, so sending the wrong one of two shows up: block 1 starts with 3,
    // block 2 with 128 * 7 + 3 = 899, which is 131 as a byte. The pattern repeats after 256 bytes,
    // so blocks 1 and 3 are alike.
    for (qsizetype i = 0; i < size; ++i)
        image[i] = char(i * 7 + 3);
    return image;
}

// Block number n (from 1) of image as the boot loader must receive it: short data filled up with 0xFF.
QByteArray BlockData(const QByteArray &image, qsizetype n)
{
    // mid() returns what is left at the end: for 129 bytes and n = 2 that is one byte, and 127
    // bytes of 0xFF follow.
    QByteArray data = image.mid((n - 1) * 128, 128);
    return data + QByteArray(128 - data.size(), char(0xFF));
}

// The boot loader's side of the exchange on a clock the test moves by hand, one acting step every 16 ms.
class ScriptedPeer
{
public:
    explicit ScriptedPeer(BootTransport transport = BootTransport::Serial)
        : Transport(transport)
    {}

    bool Start(const QByteArray &image)
    {
        Sent = image;
        return Transfer.Start(image, Transport, Now);
    }

    QByteArray Step(qint64 ms = 16)
    {
        // The default of 16 ms is the shortest step on which the transfer acts, as wakeUp()
        // checks; the result is what it wants sent.
        Now += ms;
        return Transfer.BootloaderTick(Now);
    }

    // What the transfer sends in answer to bytes (over UDP one datagram), handled at the next step.
    QByteArray Answer(const QByteArray &bytes)
    {
        // Receive has to see the clock before Step() moves it on, and the operands of + have no set order.
        const QByteArray immediate = Transfer.Receive(bytes, Now);
        // Over UDP the reply comes from Receive, over serial and TCP from the tick; joining both
        // lets a test ignore the difference.
        return immediate + Step();
    }

    // Wakes the boot loader and gives its ready signal; returns the first block.
    QByteArray ToFirstBlock()
    {
        // The first step moves state 1 to 2 and sends nothing, the second sends the wake-up bytes.
        // The replies up to the NAK are dropped here, since wakeUp() checks them.
        Step();
        Step();
        Answer("{");
        return Answer(Bytes({Nak}));
    }

    BootTransport Transport;
    BootloaderTransfer Transfer;
    QByteArray Sent;
    qint64 Now = 50000;
};

// Checks a block byte by byte against what the boot loader expects for transmission number `transmission` of
// block number `block`.
void CheckBlock(const QByteArray &received, const QByteArray &image, int transmission, qsizetype block)
{
    // 3 header bytes, 128 data bytes and 1 checksum byte. A failing QCOMPARE returns from this
    // helper alone, so the calling test runs on unless it asks currentTestFailed().
    QCOMPARE(received.size(), 132);
    QCOMPARE(quint8(received[0]), 0x01);
    // Counts transmissions, not blocks: a repeated block gets a new number, and transmission 256
    // carries 0.
    QCOMPARE(quint8(received[1]), quint8(transmission % 256));
    QCOMPARE(quint8(received[2]), 0x0B);
    QCOMPARE(received.mid(3, 128), BlockData(image, block));
    int sum = 0;
    for (qsizetype i = 0; i < 131; ++i)
        sum += quint8(received[i]);
    // The checksum is the low byte of the sum over the 131 bytes before it, header included.
    QCOMPARE(quint8(received[131]), quint8(sum % 256));
}

} // namespace

class BootLoaderTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void nakScripts_data();
    void nakScripts();
    void readingRules_data();
    void readingRules();
    void wakeUp();
    void timeouts_data();
    void timeouts();
    void cancel_data();
    void cancel();
    void cancelAfterTheEnd();
    void interfaceLost();
    void startRefusals();
};

void BootLoaderTransferTest::framing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");

    // The sizes lie on and beside multiples of 128: a full last block must not bring an empty one
    // after it, and one byte more must bring a further block.
    QTest::newRow("1 byte") << 1 << 1;
    QTest::newRow("127 bytes") << 127 << 1;
    QTest::newRow("128 bytes") << 128 << 1;
    QTest::newRow("129 bytes") << 129 << 2;
    QTest::newRow("256 bytes") << 256 << 2;
    QTest::newRow("257 bytes: third block one byte") << 257 << 3;
    QTest::newRow("three full blocks") << 384 << 3;
}

void BootLoaderTransferTest::framing()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    const QByteArray image = Image(size);
    ScriptedPeer peer;
    QVERIFY(peer.Start(image));

    QByteArray out = peer.ToFirstBlock();
    QByteArray received;
    // out holds the block under test; the ACK at the end of each round fetches the next one, and
    // after the last block it fetches the EOT checked below.
    for (int block = 1; block <= blocks; ++block) {
        CheckBlock(out, image, block, block);
        QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("WRITE BLOCK %1 / %2").arg(block).arg(blocks));
        // Progress counts the block being sent, not the acknowledged ones, so it reaches 100
        // before the last ACK.
        QCOMPARE(peer.Transfer.Progress(), 100.0 * block / blocks);
        QCOMPARE(peer.Transfer.FwUploadState(), 10);
        received += out.mid(3, 128);
        out = peer.Answer(Bytes({Ack}));
    }
    QCOMPARE(out, Bytes({Eot}));
    QCOMPARE(received.left(size), image);
    // What lies beyond the image is filling: for 257 bytes in 3 blocks that is 384 - 257 = 127
    // bytes.
    QCOMPARE(received.mid(size), QByteArray(blocks * 128 - size, char(0xFF)));
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
    QCOMPARE(peer.Transfer.BootNakCount(), 0);

    // The controls come back 8000 ms after the last ACK, with the success kept in the status line.
    QVERIFY(peer.Step(8000).isEmpty());
    // At exactly 8000 ms the transfer still runs; the next step, at 8016 ms, ends it.
    QVERIFY(peer.Transfer.Running());
    QCOMPARE(peer.Transfer.Progress(), 100.0);
    QVERIFY(peer.Step(16).isEmpty());
    QVERIFY(!peer.Transfer.Running());
    QCOMPARE(peer.Transfer.Progress(), 0.0);
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
}

void BootLoaderTransferTest::nakScripts_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QByteArray>("answers"); // one per transmission: A for ACK, N for NAK
    QTest::addColumn<bool>("complete");

    // Transmission 1 carries block 1 and gets the NAK, 2 carries block 1 again, 3 carries block 2.
    QTest::newRow("one NAK: resent with the next sequence byte") << 2 << QByteArray("NAA") << true;
    QTest::newRow("five NAKs of one block are still resent") << 1 << QByteArray("NNNNNA") << true;
    QTest::newRow("retries count per block") << 2 << QByteArray("NNNNNANNNNNA") << true;
    // Block 1 passes, then block 2 goes out six times, as transmissions 2 to 7; the NAK to the
    // last of these ends the transfer.
    QTest::newRow("sixth NAK of a block gives up") << 2 << QByteArray("ANNNNNN") << false;
    // The NAK falls on transmission 100, so from 101 on the block number lags by one: transmission
    // 256 has sequence byte 0 and carries block 255. The 300 blocks take 301 transmissions.
    QTest::newRow("sequence wraps past 255 with a resend")
        << 300 << QByteArray(99, 'A') + 'N' + QByteArray(201, 'A') << true;
}

// The script is answered the way a boot loader would; every transmission is checked for the block it must
// carry and its sequence byte, which counts every transmission.
void BootLoaderTransferTest::nakScripts()
{
    QFETCH(int, blocks);
    QFETCH(QByteArray, answers);
    QFETCH(bool, complete);
    // Five bytes short of full blocks, so the last block of every script also has filling.
    const QByteArray image = Image(blocks * 128 - 5);
    ScriptedPeer peer;
    QVERIFY(peer.Start(image));

    QByteArray out = peer.ToFirstBlock();
    int block = 1;
    int naksOfBlock = 0;
    for (int transmission = 1; transmission <= answers.size(); ++transmission) {
        CheckBlock(out, image, transmission, block);
        // A failed check leaves CheckBlock but not this loop; without the return, each later
        // transmission would report a failure of its own.
        if (QTest::currentTestFailed())
            return;
        const bool ack = answers[transmission - 1] == 'A';
        out = peer.Answer(Bytes({ack ? Ack : Nak}));
        if (ack) {
            ++block;
            naksOfBlock = 0;
        } else if (++naksOfBlock > 5) {
            // The sixth NAK of one block: out now holds the reply to it, which is checked after
            // the loop.
            break;
        }
    }

    // Counts the NAKs of the whole transfer, while the limit of five repeats starts anew with each
    // block.
    QCOMPARE(peer.Transfer.BootNakCount(), answers.count('N'));
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    if (complete) {
        QCOMPARE(out, Bytes({Eot}));
        QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
        return;
    }
    // Giving up sends no further copy of the block, only one CAN; a later NAK is ignored, and the time-out
    // keeps the reason in the status line.
    QCOMPARE(out, Bytes({Can}));
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE NOT COMPLETELY TRANSFERRED"));
    QVERIFY(peer.Answer(Bytes({Nak})).isEmpty());
    // The NAKs did not renew the time-out, so it has been running since the ACK of block 1, and a
    // single step of 8000 ms is already past it.
    QVERIFY(peer.Step(8000).isEmpty());
    QVERIFY(!peer.Transfer.Running());
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE NOT COMPLETELY TRANSFERRED"));
}

void BootLoaderTransferTest::readingRules_data()
{
    QTest::addColumn<BootTransport>("transport");
    QTest::addColumn<QByteArray>("answer"); // arrives at once, after the first block
    QTest::addColumn<QList<int>>("blocks"); // blocks sent in reply
    QTest::addColumn<bool>("atOnce");       // sent before the next step

    const QByteArray ackNak = Bytes({Ack, Nak});
    // Over serial each byte counts, so two ACKs bring two blocks in one step. In the TCP and UDP
    // rows the second byte has no effect.
    QTest::newRow("serial: every byte in order")
        << BootTransport::Serial << Bytes({Ack, Ack}) << QList<int>{2, 3} << false;
    QTest::newRow("TCP: only the first byte") << BootTransport::Tcp << ackNak << QList<int>{2} << false;
    QTest::newRow("TCP: a NAK first resends") << BootTransport::Tcp << Bytes({Nak, Ack}) << QList<int>{1} << false;
    QTest::newRow("UDP: first byte of the datagram") << BootTransport::Udp << ackNak << QList<int>{2} << true;
}

void BootLoaderTransferTest::readingRules()
{
    QFETCH(BootTransport, transport);
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, blocks);
    QFETCH(bool, atOnce);
    const QByteArray image = Image(3 * 128);
    ScriptedPeer peer(transport);
    QVERIFY(peer.Start(image));
    peer.ToFirstBlock();

    const QByteArray immediate = peer.Transfer.Receive(answer, peer.Now);
    const QByteArray stepped = peer.Step();
    // The whole reply comes either from Receive or from the step, so exactly one of the two is
    // empty.
    QCOMPARE(immediate.isEmpty(), !atOnce);
    QCOMPARE(stepped.isEmpty(), atOnce);
    const QByteArray out = immediate + stepped;
    QCOMPARE(out.size(), blocks.size() * 132);
    // The first block was transmission 1, so the replies count from 2, even where a NAK brings
    // block 1 again.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        CheckBlock(out.mid(i * 132, 132), image, int(i) + 2, blocks[i]);
}

void BootLoaderTransferTest::wakeUp()
{
    ScriptedPeer peer;
    QVERIFY(peer.Start(Image(300)));
    QCOMPARE(peer.Transfer.FwUploadState(), 1);
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("PRESS SHORT RESET"));

    QVERIFY(peer.Step().isEmpty());
    QCOMPARE(peer.Transfer.FwUploadState(), 2);
    QCOMPARE(peer.Step(), QByteArray("{{{"));
    // Together with the next line this shows that a step which came too early does not restart the
    // interval: 15 + 1 ms after the last acting step, the transfer acts again.
    QVERIFY2(peer.Step(15).isEmpty(), "a step acts only more than 15 ms after the previous one");
    QCOMPARE(peer.Step(1), QByteArray("{{{"));

    // A wrong byte is no answer: the state stays at 2 and the wake-up bytes go on.
    QCOMPARE(peer.Answer("x"), QByteArray("{{{"));
    QCOMPARE(peer.Transfer.FwUploadState(), 2);
    QVERIFY(peer.Answer("{").isEmpty());
    QCOMPARE(peer.Transfer.FwUploadState(), 3);
    QVERIFY(peer.Step().isEmpty());

    // A second "{" changes the status text but not the state; the first block goes out on the NAK
    // alone.
    QVERIFY(peer.Answer("{").isEmpty());
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("WAITING..."));
    QCOMPARE(peer.Transfer.FwUploadState(), 3);

    const QByteArray out = peer.Answer(Bytes({Nak}));
    CheckBlock(out, peer.Sent, 1, 1);
    QCOMPARE(peer.Transfer.FwUploadState(), 10);
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("WRITE BLOCK 1 / 3"));
}

void BootLoaderTransferTest::timeouts_data()
{
    QTest::addColumn<QByteArray>("answers"); // one per step, from the step after the first
    QTest::addColumn<int>("lastActivity");   // index of the answer that last renewed the time-out, -1 none
    QTest::addColumn<QString>("status");

    const QString noResponse = QStringLiteral("NO RESPONSE FROM CONTROLLER");
    QTest::newRow("no answer to the wake-up") << QByteArray() << -1 << noResponse;
    // The "{" renews the time-out, the "x" after it does not. The status text differs because the
    // controller has answered, yet has not asked for a block.
    QTest::newRow("wrong first answer, no NAK")
        << QByteArray("{x") << 0 << QStringLiteral("NO REPLY RECEIVED - PRESS RESET FIRST");
    QTest::newRow("no ACK for the first block") << Bytes({'{', Nak}) << 0 << noResponse;
    QTest::newRow("NAKs do not renew the time-out") << Bytes({'{', Nak, Nak, Nak}) << 0 << noResponse;
    // Index 2 is the ACK of block 1; the NAK of block 2 after it leaves the time-out as it was.
    QTest::newRow("no ACK for the second block") << Bytes({'{', Nak, Ack, Nak}) << 2 << noResponse;
}

void BootLoaderTransferTest::timeouts()
{
    QFETCH(QByteArray, answers);
    QFETCH(int, lastActivity);
    QFETCH(QString, status);
    ScriptedPeer peer;
    QVERIFY(peer.Start(Image(300)));

    peer.Step();
    // With no renewing answer (-1) the time-out counts from this first step, not from Start.
    qint64 activityAt = peer.Now;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        peer.Answer(answers.mid(i, 1));
        if (i == lastActivity)
            activityAt = peer.Now;
    }

    // Lands exactly 8000 ms after the last activity, however many steps have passed: with three
    // NAKs after the "{", 48 ms are gone and this step is 7952 ms long.
    peer.Step(activityAt + 8000 - peer.Now);
    QVERIFY(peer.Transfer.Running());
    QVERIFY2(peer.Step().isEmpty(), "a time-out sends nothing");
    QVERIFY(!peer.Transfer.Running());
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QCOMPARE(peer.Transfer.BootStatusText(), status);
    QCOMPARE(peer.Transfer.Progress(), 0.0);
    // A transfer that has ended stays silent on later steps.
    QVERIFY(peer.Step().isEmpty());
}

void BootLoaderTransferTest::cancel_data()
{
    QTest::addColumn<bool>("stepped");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<int>("state");

    // Without a step the transfer is still in state 1, so this row cancels before anything was
    // sent.
    QTest::newRow("started") << false << QByteArray() << 1;
    QTest::newRow("wake-up") << true << QByteArray() << 2;
    QTest::newRow("answered") << true << QByteArray("{") << 3;
    QTest::newRow("sending blocks") << true << Bytes({'{', Nak, Ack}) << 10;
}

void BootLoaderTransferTest::cancel()
{
    QFETCH(bool, stepped);
    QFETCH(QByteArray, answers);
    QFETCH(int, state);
    ScriptedPeer peer;
    QVERIFY(peer.Start(Image(300)));
    if (stepped)
        peer.Step();
    for (qsizetype i = 0; i < answers.size(); ++i)
        peer.Answer(answers.mid(i, 1));
    QCOMPARE(peer.Transfer.FwUploadState(), state);

    peer.Transfer.Cancel();
    // Cancel only marks the transfer with state 99; the CAN goes out with the next step, which
    // also ends it.
    QCOMPARE(peer.Transfer.FwUploadState(), 99);
    QCOMPARE(peer.Step(), Bytes({Can}));
    QVERIFY(!peer.Transfer.Running());
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("NO RESPONSE FROM CONTROLLER"));
    QCOMPARE(peer.Transfer.Progress(), 0.0);
    QVERIFY(peer.Answer(Bytes({Ack})).isEmpty());
}

void BootLoaderTransferTest::cancelAfterTheEnd()
{
    ScriptedPeer peer;
    // Cancelling with no transfer started must leave the state at 0, or the next step would send a
    // stray CAN.
    peer.Transfer.Cancel();
    QCOMPARE(peer.Transfer.FwUploadState(), 0);

    QVERIFY(peer.Start(Image(10)));
    peer.ToFirstBlock();
    QCOMPARE(peer.Answer(Bytes({Ack})), Bytes({Eot}));
    // State 0 is already reached after EOT while Running() still holds for the 8000 ms that the
    // result stays up. A cancel in that time sends no CAN and keeps the success text.
    peer.Transfer.Cancel();
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QVERIFY(peer.Step().isEmpty());
    QVERIFY(peer.Transfer.Running());
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
}

void BootLoaderTransferTest::interfaceLost()
{
    const QString closed = QStringLiteral("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER");
    ScriptedPeer peer;
    QVERIFY(peer.Start(Image(300)));
    peer.ToFirstBlock();
    // The NAK that fetched the first block did not renew the time-out, so it counts from the step
    // before, which handled the "{".
    const qint64 lastAnswer = peer.Now - 16;

    peer.Transfer.InterfaceLost();
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QCOMPARE(peer.Transfer.BootStatusText(), closed);
    // An ACK after the loss brings no block and does not renew the time-out.
    QVERIFY(peer.Answer(Bytes({Ack})).isEmpty());
    // A second report of the loss must not start the time-out again: the steps below still count
    // from lastAnswer.
    peer.Transfer.InterfaceLost();

    // 32 ms have passed since lastAnswer, so this step is 7968 ms long and ends on the limit
    // itself.
    peer.Step(lastAnswer + 8000 - peer.Now);
    QVERIFY(peer.Transfer.Running());
    QVERIFY(peer.Step().isEmpty());
    QVERIFY(!peer.Transfer.Running());
    QCOMPARE(peer.Transfer.BootStatusText(), closed);
}

void BootLoaderTransferTest::startRefusals()
{
    ScriptedPeer peer;
    QVERIFY(!peer.Start(QByteArray()));
    QCOMPARE(peer.Transfer.FwUploadState(), 0);
    QVERIFY(!peer.Transfer.Running());

    QVERIFY(peer.Start(Image(200)));
    peer.ToFirstBlock();
    // Raises the NAK count to 1, so the check for 0 at the end shows a real reset.
    peer.Answer(Bytes({Nak}));
    // A start during a running transfer is refused.
    QVERIFY(!peer.Start(Image(200)));

    // A new transfer after the end starts its sequence and NAK count afresh.
    peer.Transfer.Cancel();
    peer.Step();
    // One step after the cancel the transfer has ended, so a start succeeds without waiting out
    // the 8000 ms.
    QVERIFY(peer.Start(Image(200)));
    QCOMPARE(peer.Transfer.BootStatusText(), QStringLiteral("PRESS SHORT RESET"));
    CheckBlock(peer.ToFirstBlock(), peer.Sent, 1, 1);
    QCOMPARE(peer.Transfer.BootNakCount(), 0);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(BootLoaderTransferTest)
#include "boot_loader_transfer_test.moc"
