#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "link/message_dialog.h"
#include "link/relay_http_refusal.h"
#include "link/relay_server_window.h"
#include "link/tcp_client.h"
#include "link_fixture.h"
#include "recording/command_text.h"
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

// What a browser sends when a web page posts a text body to the relay's port.
const QByteArray BrowserPost = "POST / HTTP/1.1\r\nHost: 127.0.0.1:4999\r\nConnection: keep-alive\r\n"
                               "Content-Length: 19\r\nOrigin: http://web.example\r\nContent-Type: text/plain\r\n"
                               "User-Agent: Mozilla/5.0\r\n\r\nset,sys,facreset,1\n";

int RefusalNotes()
{
    return int(LinkFixture::MemoLines().count(TForm18::HttpRefusedNote));
}

} // namespace

class RelayServerTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;

    // Connected, the relay running, and the connect sequence's own requests left out of the controller's log.
    void ConnectWithRelay()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        QVERIFY(Form18->IdTCPServer1->isListening());
        Form1->ConnectStep = 0;
    }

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

    // A client that speaks HTTP is dropped before anything it sent is queued: at its request line, or at a header
    // field when its first line was something else. A plain client beside it is still relayed.
    void httpClientsAreRefused_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts"); // sent one after the other, with a pause between
        QTest::addColumn<QByteArray>("relayed");
        QTest::newRow("browser POST with a command body") << QList<QByteArray>{BrowserPost} << QByteArray();
        QTest::newRow("request line arriving in pieces")
            << QList<QByteArray>{"PO", "ST /x HTTP/1", ".1\r\nHost: a\r\n\r\nset,sys,facreset,1\r\n"} << QByteArray();
        QTest::newRow("GET, LF only, command in the target")
            << QList<QByteArray>{"GET /?set,sys,facreset,1 HTTP/1.0\n\nset,sys,facreset,1\n"} << QByteArray();
        QTest::newRow("unknown method, lower-case version")
            << QList<QByteArray>{"M-SEARCH * http/1.1\r\nset,sys,facreset,1\r\n"} << QByteArray();
        QTest::newRow("header field first, any letter case")
            << QList<QByteArray>{"cOnTeNt-TyPe: text/plain\r\nset,sys,facreset,1\r\n"} << QByteArray();
        // A browser always begins with the request line; a tool that sends a command first is not one, so the
        // command goes on, and the client is dropped at the header field.
        QTest::newRow("header field after a command")
            << QList<QByteArray>{"get,sys,info\nOrigin: http://web.example\nset,sys,facreset,1\n"}
            << QByteArray("get,sys,info\r\n");
    }
    void httpClientsAreRefused()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QByteArray, relayed);
        ConnectWithRelay();
        RelayClient plain;
        RelayClient web;
        QVERIFY(plain.Connect());
        QVERIFY(web.Connect());

        for (const QByteArray &part : parts) {
            web.Send(part);
            QTest::qWait(30);
        }
        QTRY_COMPARE(web.Socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(Form18->RelayClients.size(), 1);
        plain.Send("get,sys,time\n");
        QVERIFY(
            Link->TickUntil([&] { return Link->Controller.Received(Transport::Tcp).endsWith("get,sys,time\r\n"); }));
        QCOMPARE(Link->Controller.Received(Transport::Tcp), relayed + "get,sys,time\r\n");
        QCOMPARE(RefusalNotes(), 1);
    }

    // The same with a real HTTP client: curl posts a command as a web page would make the browser do.
    void realHttpClientIsRefused()
    {
        ConnectWithRelay();
        QProcess curl;
        curl.start("curl", {"-s", "--noproxy", "*", "-m", "5", "-H", "Origin: http://web.example", "-H",
                            "Content-Type: text/plain", "--data-binary", "set,sys,facreset,1\n",
                            QString("http://127.0.0.1:%1/").arg(Form18->RelayPort)});
        // The relay runs on this thread: the wait must let it work.
        QVERIFY(QTest::qWaitFor([&] { return curl.state() == QProcess::NotRunning; }, 10000));
        QVERIFY(curl.exitCode() != 0); // the connection was cut, no answer
        for (int tick = 0; tick < 3; ++tick)
            Link->Tick();
        QTest::qWait(50);
        QCOMPARE(Link->Controller.Received(Transport::Tcp), QByteArray());
        QVERIFY(Form18->RelayClients.isEmpty());
        QCOMPARE(RefusalNotes(), 1);
    }

    // No command of the delivered command lists is taken for HTTP.
    void commandsAreNotTakenForHttp()
    {
        const QString folder = qEnvironmentVariable("WORKBENCH_SOURCE_DIR") + "/Dateien/";
        int commands = 0;
        for (const QString name : {"commandlist.txt", "debugcommandlist.txt"}) {
            QFile list(folder + name);
            QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
            while (!list.atEnd()) {
                const QString command = CommandToSend(ListLineCommand(QString::fromLatin1(list.readLine())));
                if (command.isEmpty())
                    continue;
                ++commands;
                QVERIFY2(!IsHttpRequestLine(command) && !IsHttpHeaderField(command), qPrintable(command));
            }
        }
        QVERIFY(commands > 100);
    }

    // Back-pressure: 10,000 lines sent at once reach the controller whole and in order, at most a queue's worth a
    // tick; the rest waits in the sockets meanwhile, even after the client has hung up.
    void floodIsRelayedWholeAtMostOneQueueATick()
    {
        constexpr int Lines = 10000;
        ConnectWithRelay();
        RelayClient client;
        QVERIFY(client.Connect());
        QStringList expected;
        QByteArray bytes;
        for (int n = 0; n < Lines; ++n) {
            expected << QString("get,sys,flood,%1").arg(n);
            bytes += expected.constLast().toLatin1() + (n % 2 ? "\r\n" : "\n");
        }
        client.Socket->write(bytes);
        client.Socket->disconnectFromHost();

        int ticks = 0;
        qsizetype relayed = 0;
        while (relayed < Lines && ticks < 2 * Lines / TForm18::QueueLimit) {
            const qsizetype due = qMin<qsizetype>(TForm18::QueueLimit, Lines - relayed);
            QTRY_COMPARE(Form18->RelayCommandQueue.size(), due);
            QTest::qWait(5); // the relay does not read on while the queue is full
            QCOMPARE(Form18->RelayCommandQueue.size(), due);
            Link->Tick();
            ++ticks;
            relayed += due;
            QTRY_COMPARE(Link->Controller.Log.size(), relayed);
        }
        QCOMPARE(ticks, (Lines + TForm18::QueueLimit - 1) / TForm18::QueueLimit);
        QStringList received;
        for (const FakeController::Command &command : std::as_const(Link->Controller.Log))
            received << command.Text;
        QCOMPARE(received, expected);
        QTRY_VERIFY(Form18->RelayClients.isEmpty());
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
