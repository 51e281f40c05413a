#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "link/message_dialog.h"
#include "link/relay_line_check.h"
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

// The relay's notes in the command memo.
QStringList RelayNotes()
{
    return LinkFixture::MemoLines().filter(QRegularExpression("^RELAY: "));
}

// The bytes, after their length in `size` bytes, most significant first: how TLS frames its fields.
QByteArray Sized(int size, const QByteArray &bytes)
{
    QByteArray length;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        length += char(bytes.size() >> shift & 0xFF);
    return length + bytes;
}

QByteArray TlsExtension(const char *typeHex, const QByteArray &data)
{
    return QByteArray::fromHex(typeHex) + Sized(2, data);
}

// The first record a browser sends to an https address: a ClientHello of TLS 1.2 framing, with the session id and
// the extensions that decide what it resumes.
QByteArray TlsClientHello(const QByteArray &sessionId, const char *cipherSuitesHex, const QByteArray &extensions)
{
    const QByteArray random(32, '\x5A');
    const QByteArray hello = QByteArray::fromHex("0303") + random + Sized(1, sessionId) +
                             Sized(2, QByteArray::fromHex(cipherSuitesHex)) + QByteArray::fromHex("0100") +
                             Sized(2, extensions);
    return QByteArray::fromHex("160301") + Sized(2, QByteArray::fromHex("01") + Sized(3, hello));
}

// What a web page puts into a session id or ticket that its server chose: LFs, so that the bytes before them make
// lines of their own, then a command.
const QByteArray PoisonedSession = QByteArray(8, '\n') + "set,sys,name,TLSPOISON\r\n";

// Resuming a TLS 1.2 session: the session id, 32 bytes at most, is the server's choice.
QByteArray Tls12Resumption()
{
    return TlsClientHello(PoisonedSession, "c02fc030",
                          TlsExtension("0023", {}) + TlsExtension("ff01", QByteArray::fromHex("00")));
}

// Resuming a TLS 1.3 session: the ticket in the pre-shared-key extension, which comes last, is the server's choice.
QByteArray Tls13Resumption()
{
    const QByteArray keyShare = QByteArray::fromHex("001d") + Sized(2, QByteArray(32, '\x33'));
    const QByteArray identity = Sized(2, PoisonedSession + QByteArray(16, '\x77')) + QByteArray::fromHex("00002710");
    const QByteArray binder = Sized(1, QByteArray(32, '\x44'));
    return TlsClientHello(
        QByteArray(32, '\x11'), "130113021303",
        TlsExtension("002b", QByteArray::fromHex("020304")) + TlsExtension("000a", QByteArray::fromHex("0002001d")) +
            TlsExtension("000d", QByteArray::fromHex("000408040403")) + TlsExtension("0033", Sized(2, keyShare)) +
            TlsExtension("002d", QByteArray::fromHex("0101")) +
            TlsExtension("0029", Sized(2, identity) + Sized(2, binder)));
}

// Every byte from 0x80 up to `last`.
QByteArray HighBytes(int last)
{
    QByteArray bytes;
    for (int byte = 0x80; byte <= last; ++byte)
        bytes += char(byte);
    return bytes;
}

// A STUN binding request with its fingerprint, as a browser sends it over TCP to a TURN server a page named.
const QByteArray StunBindingRequest = QByteArray::fromHex("000100082112a442b7e7a701bc34d686fa87dfae80280004e57a3bcf");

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

    // Whatever the transport, each byte of a reply line reaches the clients as the controller sent it, also the bytes
    // that Windows-1252 leaves undefined.
    void replyBytesReachTheClientsUnchanged_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
        QTest::newRow("serial") << Transport::Serial;
    }
    void replyBytesReachTheClientsUnchanged()
    {
        QFETCH(Transport, via);
        QVERIFY(Link->OpenToAnswer(via));
        Form18->Button1Click();
        RelayClient client;
        QVERIFY(client.Connect());

        const QByteArray line = "_NAME|" + HighBytes(0xFF) + "\r\n";
        Link->Controller.Send(via, line);
        QVERIFY(Link->TickUntil([&] {
            client.Read();
            return client.Received.size() >= line.size();
        }));
        QCOMPARE(client.Received, line);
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

    // Only text command lines pass. A client is dropped at the first line that holds a control byte other than the
    // CR of its line end, or DEL, or that belongs to an HTTP request, and the memo says why: what a web page makes a
    // browser send (HTTP, TLS, STUN) never reaches the controller. The lines before are relayed, and so is a plain
    // client beside it.
    void onlyTextCommandLinesAreRelayed_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts"); // sent one after the other, with a pause between
        QTest::addColumn<QByteArray>("relayed");
        QTest::addColumn<QString>("note"); // empty: the client stays
        const QString http = TForm18::HttpRefusedNote;
        const QString binary = TForm18::BinaryRefusedNote;
        QTest::newRow("browser POST with a command body") << QList<QByteArray>{BrowserPost} << QByteArray() << http;
        QTest::newRow("request line arriving in pieces")
            << QList<QByteArray>{"PO", "ST /x HTTP/1", ".1\r\nHost: a\r\n\r\nset,sys,facreset,1\r\n"} << QByteArray()
            << http;
        QTest::newRow("GET, LF only, command in the target")
            << QList<QByteArray>{"GET /?set,sys,facreset,1 HTTP/1.0\n\nset,sys,facreset,1\n"} << QByteArray() << http;
        QTest::newRow("unknown method, lower-case version")
            << QList<QByteArray>{"M-SEARCH * http/1.1\r\nset,sys,facreset,1\r\n"} << QByteArray() << http;
        QTest::newRow("HTTP/2 preface") << QList<QByteArray>{"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"} << QByteArray()
                                        << http;
        QTest::newRow("header field first, any letter case")
            << QList<QByteArray>{"cOnTeNt-TyPe: text/plain\r\nset,sys,facreset,1\r\n"} << QByteArray() << http;
        QTest::newRow("header field after a command")
            << QList<QByteArray>{"get,sys,info\nOrigin: http://web.example\nset,sys,facreset,1\n"}
            << QByteArray("get,sys,info\r\n") << http;
        QTest::newRow("blank first line, then a request line")
            << QList<QByteArray>{"\r\nPOST / HTTP/1.1\r\n\r\nset,sys,facreset,1\r\n"} << QByteArray("\r\n") << http;
        // The record header alone first: it is refused before the rest has arrived.
        const QByteArray tls12 = Tls12Resumption();
        QTest::newRow("TLS 1.2 ClientHello, commands in its session id")
            << QList<QByteArray>{tls12.left(5), tls12.mid(5)} << QByteArray() << binary;
        QTest::newRow("TLS 1.3 ClientHello, commands in its ticket")
            << QList<QByteArray>{Tls13Resumption()} << QByteArray() << binary;
        // No LF at all: refused while it waits for an answer.
        QTest::newRow("STUN binding request") << QList<QByteArray>{StunBindingRequest} << QByteArray() << binary;
        QTest::newRow("NUL inside a line") << QList<QByteArray>{QByteArray("get,sys,info\nget,sys") + '\0' + "info\n"}
                                           << QByteArray("get,sys,info\r\n") << binary;
        // The controller would end a command at the CR and run what follows as a second one.
        QTest::newRow("CR inside a line, the line in two segments")
            << QList<QByteArray>{"get,owd,data,1\r", "set,sys,facreset,1\n"} << QByteArray() << binary;
        QTest::newRow("DEL inside a line") << QList<QByteArray>{"set,sys,name,Hall\x7F\r\n"} << QByteArray() << binary;
        // 0x80 to 0xFF are Windows-1252 letters (Müller€, Straße ŠŸ) and reach the controller as they came, the bytes
        // that Windows-1252 leaves undefined too; a CR LF split between two segments is a line end.
        QTest::newRow("Windows-1252 names, LF and CR LF")
            << QList<QByteArray>{"set,sys,name,M\xFCller\x80\nset,sys,location,Stra\xDF"
                                 "e \x8A\x9F\r",
                                 "\nset,sys,name," + HighBytes(0x9F) + "\n"}
            << QByteArray("set,sys,name,M\xFCller\x80\r\nset,sys,location,Stra\xDF"
                          "e \x8A\x9F\r\nset,sys,name," +
                          HighBytes(0x9F) + "\r\n")
            << QString();
    }
    void onlyTextCommandLinesAreRelayed()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QByteArray, relayed);
        QFETCH(QString, note);
        ConnectWithRelay();
        RelayClient plain;
        RelayClient other;
        QVERIFY(plain.Connect());
        QVERIFY(other.Connect());

        for (const QByteArray &part : parts) {
            other.Send(part);
            QTest::qWait(30);
        }
        if (note.isEmpty())
            QVERIFY(
                Link->TickUntil([&] { return Link->Controller.Received(Transport::Tcp).size() >= relayed.size(); }));
        else
            QTRY_COMPARE(other.Socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(Form18->RelayClients.size(), note.isEmpty() ? 2 : 1);
        plain.Send("get,sys,time\n");
        QVERIFY(
            Link->TickUntil([&] { return Link->Controller.Received(Transport::Tcp).endsWith("get,sys,time\r\n"); }));
        QCOMPARE(Link->Controller.Received(Transport::Tcp), relayed + "get,sys,time\r\n");
        QCOMPARE(RelayNotes(), note.isEmpty() ? QStringList() : QStringList{note});
    }

    // The same with real clients: curl posts a command as a web page would make the browser do, and a TLS client
    // opens its handshake.
    void realClientsOfOtherProtocolsAreRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments"); // PORT stands for the relay's port
        QTest::addColumn<QString>("note");
        QTest::newRow("curl") << "curl"
                              << QStringList{"-s",
                                             "--noproxy",
                                             "*",
                                             "-m",
                                             "5",
                                             "-H",
                                             "Origin: http://web.example",
                                             "-H",
                                             "Content-Type: text/plain",
                                             "--data-binary",
                                             "set,sys,facreset,1\n",
                                             "http://127.0.0.1:PORT/"}
                              << TForm18::HttpRefusedNote;
        QTest::newRow("openssl s_client")
            << "openssl" << QStringList{"s_client", "-connect", "127.0.0.1:PORT"} << TForm18::BinaryRefusedNote;
    }
    void realClientsOfOtherProtocolsAreRefused()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, note);
        ConnectWithRelay();
        arguments.replaceInStrings("PORT", QString::number(Form18->RelayPort));
        QProcess client;
        client.start(program, arguments);
        client.closeWriteChannel();
        // The relay runs on this thread: the wait must let it work.
        QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
        QVERIFY(client.exitCode() != 0); // the connection was cut, no answer
        for (int tick = 0; tick < 3; ++tick)
            Link->Tick();
        QTest::qWait(50);
        QCOMPARE(Link->Controller.Received(Transport::Tcp), QByteArray());
        QVERIFY(Form18->RelayClients.isEmpty());
        QCOMPARE(RelayNotes(), QStringList{note});
    }

    // No command of the delivered command lists is refused: none holds a control byte or is taken for HTTP.
    void deliveredCommandsAreNotRefused()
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
                const QByteArray line = command.toLatin1() + "\r\n";
                const CommandTextScan scan = ScanCommandText(line, 0);
                QVERIFY2(scan.What == CommandTextScan::LineEnd && scan.At == line.size() - 1, qPrintable(command));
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
