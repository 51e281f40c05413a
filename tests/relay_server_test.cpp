#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "link/message_dialog.h"
#include "link/relay_server_window.h"
#include "link/tcp_client.h"
#include "link_fixture.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

using Transport = FakeController::Transport;

namespace {

// A program on this computer connected to the relay; it keeps what it received.
struct RelayClient
{
    std::unique_ptr<QTcpSocket> Socket = std::make_unique<QTcpSocket>();
    QByteArray Received;

    bool Connect()
    {
        const int before = Form18->RelayClients.size();
        Socket->connectToHost(QHostAddress::LocalHost, Form18->RelayPort);
        return Socket->waitForConnected(1000) &&
               QTest::qWaitFor([before] { return Form18->RelayClients.size() == before + 1; }, 1000);
    }
    void Read() { Received += Socket->readAll(); }
    // Waits until what it received ends with the bytes.
    bool Receives(const QByteArray &bytes)
    {
        return QTest::qWaitFor([&] {
            Read();
            return Received.endsWith(bytes);
        });
    }
    void Send(const QByteArray &bytes)
    {
        Socket->write(bytes);
        Socket->flush();
    }
};

} // namespace

class RelayServerTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;

private slots:
    void init() { Link = new LinkFixture; }
    void cleanup() { delete Link; }

    // Started by the one-second timer while connected, only on the loopback interface, stopped with the link.
    void relayFollowsTheLink()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        QVERIFY(Form18->IdTCPServer1->isListening());
        QCOMPARE(Form18->IdTCPServer1->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QTcpSocket fromOtherAddress;
        fromOtherAddress.connectToHost(QHostAddress("127.0.0.2"), Form18->RelayPort);
        QVERIFY(!fromOtherAddress.waitForConnected(1000));

        RelayClient client;
        QVERIFY(client.Connect());
        Form1->TcpDisconnect();
        Form1->Timer1Timer();
        QVERIFY(!Form18->IdTCPServer1->isListening());
        QVERIFY(Form18->RelayClients.isEmpty());
        QTRY_COMPARE(client.Socket->state(), QAbstractSocket::UnconnectedState);
    }

    void everyReplyLineReachesEveryClient()
    {
        const QStringList rows = {"LST|_OWD1|2800000012345601|0|11601|Room", "LST|_OWD2|2800000012345602|0|11410|Hall"};
        Link->Controller.Replies["get,owb,listall1"] = rows;
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        RelayClient asking;
        RelayClient listening;
        QVERIFY(asking.Connect());
        QVERIFY(listening.Connect());

        asking.Send("get,owb,listall1\n");
        const QByteArray expected = rows.join("\r\n").toLatin1() + "\r\n";
        QVERIFY(Link->TickUntil([&] {
            asking.Read();
            listening.Read();
            return asking.Received.size() >= expected.size() && listening.Received.size() >= expected.size();
        }));
        QCOMPARE(asking.Received, expected);
        QCOMPARE(listening.Received, expected);
        // This instance parsed the rows as well.
        QVERIFY(Link->MemoLines().contains(rows[1]));
    }

    void commandLinesReachTheControllerInOrderWithinOneTick()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        RelayClient client;
        QVERIFY(client.Connect());

        client.Send("get,sys,info\r\nget,sys,info\nget,sys,run\n");
        QTRY_COMPARE(Form18->RelayCommandQueue.size(), 3);
        Link->Tick();
        QVERIFY(Form18->RelayCommandQueue.isEmpty());
        QTRY_COMPARE(Link->Controller.Received(Transport::Tcp),
                     QByteArray("get,sys,info\r\nget,sys,info\r\nget,sys,run\r\n"));
    }

    // Only a line longer than the limit or a client that stops reading is dropped; the others go on.
    void misbehavingClientsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("queued");
        const QByteArray full(TForm18::MaxLineLength, 'x');
        QTest::newRow("line of full length") << full + "\r\n" << false << 1;
        QTest::newRow("full length, CR still waiting for its LF") << full + "\r" << false << 0;
        QTest::newRow("line too long") << full + "x\n" << true << 0;
        QTest::newRow("too long without LF") << full + "xx" << true << 0;
        QTest::newRow("lines before a long one are kept") << "get,sys,run\n" + full + "x\n" << true << 1;
    }
    void misbehavingClientsAreDropped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, dropped);
        QFETCH(int, queued);
        Form18->Button1Click();
        RelayClient other;
        RelayClient client;
        QVERIFY(other.Connect());
        QVERIFY(client.Connect());

        client.Send(bytes);
        if (dropped)
            QTRY_COMPARE(client.Socket->state(), QAbstractSocket::UnconnectedState);
        else
            QTest::qWait(100);
        QCOMPARE(Form18->RelayClients.size(), dropped ? 1 : 2);
        QCOMPARE(Form18->RelayCommandQueue.size(), queued);
        Form18->IdTCPServer1Mysenden("_RUN|1");
        QVERIFY(other.Receives("_RUN|1\r\n"));
        QCOMPARE(other.Received, QByteArray("_RUN|1\r\n"));
    }

    void clientThatStopsReadingIsDropped()
    {
        Form18->Button1Click();
        RelayClient reading;
        RelayClient silent;
        QVERIFY(reading.Connect());
        // It takes 1 KiB and then nothing, as a program that hangs.
        silent.Socket->setReadBufferSize(1024);
        QVERIFY(silent.Connect());

        const QString line(1000, u'v');
        qint64 sent = 0;
        while (Form18->RelayClients.size() == 2 && sent < 64 * 1024 * 1024) {
            for (int i = 0; i < 64; ++i)
                Form18->IdTCPServer1Mysenden(line);
            sent += 64 * 1002;
            QVERIFY(QTest::qWaitFor([&] {
                reading.Read();
                return reading.Received.size() == sent;
            }));
        }
        QCOMPARE(Form18->RelayClients.size(), 1);
        Form18->IdTCPServer1Mysenden("_RUN|1");
        QVERIFY(reading.Receives("v\r\n_RUN|1\r\n"));
    }

    void clientLeavingAbruptlyDoesNotDisturbTheOthers()
    {
        Form18->Button1Click();
        RelayClient leaving;
        RelayClient staying;
        QVERIFY(leaving.Connect());
        QVERIFY(staying.Connect());
        leaving.Socket->abort();
        Form18->IdTCPServer1Mysenden("_RUN|1");
        QTest::qWait(50);
        Form18->IdTCPServer1Mysenden("_RUN|0");
        QVERIFY(staying.Receives("_RUN|0\r\n"));
        QCOMPARE(staying.Received, QByteArray("_RUN|1\r\n_RUN|0\r\n"));
        QTRY_COMPARE(Form18->RelayClients.size(), 1);
    }

    void takenPortIsNotTriedAgainUntilConnect()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, Form18->RelayPort));
        Form18->Button1Click();
        QCOMPARE(Form18->RelayStartFailed, quint8(1));
        other.close();
        Form18->Button1Click();
        QVERIFY(!Form18->IdTCPServer1->isListening());

        Link->ChooseNetwork(false);
        Form1->Button5Click();
        QCOMPARE(Form18->RelayStartFailed, quint8(0));
        Form18->Button1Click();
        QVERIFY(Form18->IdTCPServer1->isListening());
    }

    void probeAnswersWhetherARelayRuns()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!Form18->VerbindungUeberVelantorMoeglich());
        QVERIFY(elapsed.elapsed() <= 1600);
        Form18->Button1Click();
        QVERIFY(Form18->VerbindungUeberVelantorMoeglich());
    }

    // Lines relayed while this instance has no link bring up the note once per drain, not once per line.
    void notConnectedNoteOncePerDrain()
    {
        Link->ChooseNetwork(false);
        Form18->Button1Click();
        RelayClient client;
        QVERIFY(client.Connect());
        client.Send("get,sys,info\nget,sys,data\nget,sys,run\n");
        QTRY_COMPARE(Form18->RelayCommandQueue.size(), 3);
        Link->Tick();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Text, QString("PLEASE CONNECT TO CONTROLLER."));
        QVERIFY(Form18->RelayCommandQueue.isEmpty());

        client.Send("get,sys,info\n");
        QTRY_COMPARE(Form18->RelayCommandQueue.size(), 1);
        Link->Tick();
        QCOMPARE(Form7->Shown.size(), 2);
    }
};

QTEST_MAIN(RelayServerTest)
#include "relay_server_test.moc"
