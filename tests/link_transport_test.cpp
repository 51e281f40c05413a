/*
 * Runs the main window's connection code against a fake controller and checks which bytes leave by
 * TCP, UDP or serial line, which of the three is chosen, and how status text, flags and button
 * follow. Each test has its own LinkFixture; it opens or chooses a link, calls the handlers of
 * Form1 directly, and then waits for the fake's records where data has to travel. Dialogs are read
 * back from Form7->Shown, and answers must be scripted before the call that asks. RelayMode,
 * NetConnected and ComConnected are the state that connecting, sending and closing share.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QUdpSocket>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/relay_server_window.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

using Transport = FakeController::Transport;
// Lets the transport be a column type in the data tables and be read back by QFETCH.
Q_DECLARE_METATYPE(FakeController::Transport)

namespace {

const QString PleaseConnect = "PLEASE CONNECT TO CONTROLLER.";
// The break is a line feed followed by a carriage return, in that order, and the "e" after it
// belongs to "established". The text is compared character by character, so the order matters.
const QString RelayQuestion = "Should the connection to the device be\n\restablished via the Pellan?";

// Compares only the end of the label, so a test need not know what stands before the last part of
// the status.
bool StatusIs(const QString &text)
{
    return Form1->Text83->text().endsWith(" - " + text);
}

} // namespace

class LinkTransportTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;

private slots:
    void init() { Link = new LinkFixture; }
    void cleanup() { delete Link; }

    void framing_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::addColumn<QString>("command");
        // What the fake must receive, line end included. On TCP the euro sign goes out as 0x80 and
        // the S with caron as 0x8A, while a character without such a byte becomes "?"; the emoji
        // takes two QChars in the string but gives just one "?".
        QTest::addColumn<QByteArray>("bytes");

        const QString long300 = QString(300, u'x');
        const QByteArray first256(256, 'x');
        QTest::newRow("TCP command") << Transport::Tcp << "get,sys,run" << QByteArray("get,sys,run\r\n");
        QTest::newRow("TCP empty") << Transport::Tcp << "" << QByteArray("\r\n");
        // TCP cuts the command to 256 characters first and adds CR LF afterwards, so 258 bytes
        // arrive and the line end is never lost.
        QTest::newRow("TCP 300 characters") << Transport::Tcp << long300 << first256 + "\r\n";
        QTest::newRow("UDP command") << Transport::Udp << "get,sys,run" << QByteArray("get,sys,run\r");
        QTest::newRow("UDP empty") << Transport::Udp << "" << QByteArray("\r");
        // UDP adds the CR first and then cuts at 256 bytes. With 255 characters the CR is byte 256
        // and just fits; with 300 it is cut off together with the last 44 characters.
        QTest::newRow("UDP 255 characters keep the CR")
            << Transport::Udp << QString(255, u'x') << QByteArray(255, 'x') + '\r';
        QTest::newRow("UDP 300 characters lose the CR") << Transport::Udp << long300 << first256;
        QTest::newRow("serial command") << Transport::Serial << "get,sys,run" << QByteArray("get,sys,run\r");
        QTest::newRow("serial empty") << Transport::Serial << "" << QByteArray("\r");
        QTest::newRow("serial 300 characters whole") << Transport::Serial << long300 << QByteArray(300, 'x') + '\r';
        // "č" (U+010D) must not become a CR that ends the command early.
        QTest::newRow("TCP letters beyond the first 256")
            << Transport::Tcp << QString::fromUtf8("set,owd,name,3,Ko\u010d\u20ac\u0160\U0001F600i")
            << QByteArray("set,owd,name,3,Ko?\x80\x8A?i\r\n");
        // The serial line sends the low byte of each character, so U+00B0 becomes 0xB0. The
        // expected literal is split because C is a hex digit and would otherwise be read as part
        // of the escape.
        QTest::newRow("serial low 8 bits") << Transport::Serial << QString::fromUtf8("\u00b0C")
                                           << QByteArray("\xb0"
                                                         "C\r");
    }
    void framing()
    {
        QFETCH(Transport, via);
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);

        QVERIFY(Link->Open(via));
        Form1->TcpUdpRsClient1Senden(command, 0);
        // The bytes arrive only while the event loop runs, so the comparison is repeated until
        // they match or the time is up.
        QTRY_COMPARE(Link->Controller.Received(via), bytes);
        if (via == Transport::Udp)
            QCOMPARE(Link->Controller.Datagrams.size(), 1);
        QVERIFY(Form7->Shown.isEmpty());
    }

    // The rows fix the order of precedence: relay mode first, then an open serial port, and only
    // then the TCP or UDP tick.
    void transportChoice_data()
    {
        QTest::addColumn<bool>("serialOpen");
        QTest::addColumn<int>("relayMode");
        QTest::addColumn<bool>("udpTicked");
        QTest::addColumn<Transport>("via");

        QTest::newRow("serial open wins over TCP") << true << 0 << false << Transport::Serial;
        QTest::newRow("serial open wins over UDP") << true << 0 << true << Transport::Serial;
        QTest::newRow("relay wins over serial") << true << 1 << true << Transport::Tcp;
        QTest::newRow("relay wins over UDP") << false << 1 << true << Transport::Tcp;
        QTest::newRow("TCP ticked") << false << 0 << false << Transport::Tcp;
        QTest::newRow("UDP ticked") << false << 0 << true << Transport::Udp;
    }
    void transportChoice()
    {
        QFETCH(bool, serialOpen);
        QFETCH(int, relayMode);
        QFETCH(bool, udpTicked);
        QFETCH(Transport, via);

        // Both network links are open in every row, so a command sent the wrong way would really
        // arrive and be logged, not just get lost.
        QVERIFY(Link->ConnectTcp());
        QVERIFY(Link->OpenUdp());
        if (serialOpen)
            QVERIFY(Link->OpenSerial(Link->Controller.PtyPath()));
        // Set by hand without a relay: the open TCP link leads to the fake controller itself, so
        // the command still lands in its log.
        Form1->RelayMode = quint8(relayMode);
        (udpTicked ? Form1->TabItem11->RadioButton2 : Form1->TabItem11->RadioButton1)->setChecked(true);

        Form1->TcpUdpRsClient1Senden("get,sys,info", 0);
        QTRY_COMPARE(Link->Controller.Log.size(), 1);
        // The wait above ends with the first entry. A second copy on another link could come a
        // little later, so the count is checked again after 50 ms.
        QTest::qWait(50);
        QCOMPARE(Link->Controller.Log.size(), 1);
        QCOMPARE(Link->Controller.Log[0].Via, via);
        QCOMPARE(Link->Controller.Log[0].Text, QString("get,sys,info"));
    }

    void notConnectedNote_data()
    {
        QTest::addColumn<bool>("udp");
        QTest::addColumn<bool>("chartBoxUnticked");
        QTest::newRow("TCP") << false << true;
        QTest::newRow("UDP") << true << false;
    }
    void notConnectedNote()
    {
        QFETCH(bool, udp);
        QFETCH(bool, chartBoxUnticked);

        // Ticked before the network is chosen: on UDP the box itself refuses a tick.
        Form16->CheckBox14->setChecked(true);
        Link->ChooseNetwork(udp);
        // A known value, to show that the "dummytext" sent next does not replace it. That text is
        // dropped silently when there is no link: no note appears and the chart box keeps its
        // tick.
        Form1->LastSentCommand = "get,sys,info";
        Form1->TcpUdpRsClient1Senden("dummytext", 0);
        QVERIFY(Form7->Shown.isEmpty());
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,info"));
        QVERIFY(Form16->CheckBox14->isChecked());

        // Sent twice to show that each failed command brings its own note; a repeat is not
        // suppressed.
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QCOMPARE(Form7->Shown.size(), 2);
        QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
        QCOMPARE(Form7->Shown[0].Text, PleaseConnect);
        // The command is remembered although it never went out.
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,run"));
        // On TCP the failed send takes the tick away, on UDP it stays.
        QCOMPARE(Form16->CheckBox14->isChecked(), !chartBoxUnticked);
    }

    void firmwareTransferDropsCommands()
    {
        Link->ChooseNetwork(false);
        // There is no connection either, yet no "please connect" note appears, so the transfer is
        // checked before the link. A command is dropped silently, while a press of the connect
        // button is answered with a message and does not connect.
        Form1->FwUploadState = 10;
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QVERIFY(Form7->Shown.isEmpty());
        Form1->Button5Click();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Text, QString("FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD."));
        QVERIFY(!Form1->IdTCPClient1->Connected());
    }

    void connectButton_data()
    {
        QTest::addColumn<bool>("udp");
        QTest::newRow("TCP") << false;
        QTest::newRow("UDP") << true;
    }
    // The same button opens and closes the link. After a press it stays disabled until the second
    // run of Timer1Timer(), so the test calls that twice before it presses again.
    void connectButton()
    {
        QFETCH(bool, udp);
        Link->ChooseNetwork(udp);

        Form1->Button5Click();
        QVERIFY(StatusIs(udp ? "ACTIVE" : "CONNECTED"));
        QCOMPARE(Form1->NetConnected, quint8(1));
        QCOMPARE(Form1->ComConnected, quint8(0));
        QVERIFY(!Form1->Button5->isEnabled());
        Form1->Timer1Timer();
        QVERIFY(!Form1->Button5->isEnabled());
        Form1->Timer1Timer();
        QVERIFY(Form1->Button5->isEnabled());

        Form1->Button5Click();
        QCOMPARE(Form1->NetConnected, quint8(0));
        QVERIFY(StatusIs(udp ? "CLOSED" : "CONNECTION CLOSED"));
        // Both sockets are checked in both rows, so closing one kind of link must not leave the
        // other open.
        QVERIFY(!Form1->IdTCPClient1->Connected());
        QCOMPARE(Form1->IdUDPServer1->state(), QAbstractSocket::UnconnectedState);
    }

    void failedConnectSetsNoFlag()
    {
        Link->Controller.RefuseConnections(true);
        Link->ChooseNetwork(false);
        Form1->Button5Click();
        QVERIFY(StatusIs("FAILED TO CONNECT"));
        QCOMPARE(Form1->NetConnected, quint8(0));
        QVERIFY(Form7->Shown.isEmpty()); // nothing listens where the relay would be
    }

    // Closing ends also a link that never opened or that failed, without reading from a closed connection.
    void disconnectWithoutOpenConnection_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("never connected") << false;
        QTest::newRow("connect refused") << true;
    }
    void disconnectWithoutOpenConnection()
    {
        QFETCH(bool, refused);
        // Turns the Qt warning about reading from a closed device into a test failure. It has to
        // be set before the calls that could cause it.
        QTest::failOnWarning(QRegularExpression("device not open"));
        if (refused) {
            Link->Controller.RefuseConnections(true);
            Form1->TcpConnect("127.0.0.2", Link->Controller.Port());
        }
        Form1->TcpDisconnect();
        QVERIFY(!Form1->IdTCPClient1->isOpen());
    }

    void failedSerialOpenSetsNoFlag()
    {
        Form1->SelectedInterface = "/nonexistent/ttyVELANTOR";
        Form1->Button5Click();
        QCOMPARE(Form1->ComConnected, quint8(0));
        // The status names the port that failed, so the text to match starts with the chosen path.
        QVERIFY(StatusIs("/nonexistent/ttyVELANTOR - INTERFACE NOT AVAILABLE"));
        // The failed open leaves ComConnected at 0 but sets RelayRequest.
        QCOMPARE(Form1->RelayRequest, quint8(1));
    }

    void relayOffer_data()
    {
        QTest::addColumn<quint8>("answer");
        QTest::newRow("YES connects to the relay") << quint8(TForm7::AnswerYes);
        QTest::newRow("NO leaves the link closed") << quint8(TForm7::AnswerNo);
    }
    void relayOffer()
    {
        QFETCH(quint8, answer);
        // A second fake plays the relay. It listens on port 0, which lets the system pick a free
        // port, so the number has to be handed to Form18 before the button is pressed.
        FakeController relay;
        QVERIFY(relay.Listen(0, QHostAddress::LocalHost));
        Form18->RelayPort = relay.Port();
        Form7->ScriptAnswers({answer});
        // The direct connection has to fail, as this failure is what brings up the question.
        Link->Controller.RefuseConnections(true);
        Link->ChooseNetwork(false);

        Form1->Button5Click();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Text, RelayQuestion);
        QCOMPARE(Form7->Shown[0].Buttons, quint8(6));
        // NO leaves everything as the failed connect left it, so the steps below that need an open
        // relay link are skipped.
        if (answer == TForm7::AnswerNo) {
            QVERIFY(!Form1->IdTCPClient1->Connected());
            QVERIFY(StatusIs("FAILED TO CONNECT"));
            QCOMPARE(Form1->RelayMode, quint8(0));
            return;
        }
        QVERIFY(StatusIs("CONNECTED"));
        QCOMPARE(Form1->RelayMode, quint8(1));
        QCOMPARE(Form1->NetConnected, quint8(1));

        // Through the relay every command goes over TCP, whatever the interface choice says.
        Form1->TabItem11->RadioButton2->setChecked(true);
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QTRY_COMPARE(relay.Received(Transport::Tcp), QByteArray("get,sys,run\r\n"));

        // DISCONNECT with "UDP" ticked closes the relay link and opens nothing else.
        Form1->Button5Click();
        QCOMPARE(Form1->RelayMode, quint8(0));
        QVERIFY(StatusIs("CONNECTION CLOSED"));
        QCOMPARE(Form1->IdUDPServer1->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(Form1->NetConnected, quint8(0));
    }

    void failedRelayConnectAsksNoMore()
    {
        // This is the relay's own port, so the failure is only reported. Offering the relay again
        // here would ask the same question after each failed try.
        Form1->TcpConnect("127.0.0.1", Form18->RelayPort);
        QVERIFY(StatusIs("FAILED TO CONNECT"));
        QVERIFY(Form7->Shown.isEmpty());
    }

    void statusEvent_data()
    {
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<quint8>("relayMode");
        // This text announces a closing still under way and differs from the last row by little
        // more than one word. The handler must tell them apart, or the relay mode would end too
        // early.
        QTest::newRow("disconnecting changes nothing") << "Verbindung wird getrennt." << quint8(1);
        QTest::newRow("resolving changes nothing") << "Hostname wird aufgel\u00f6st." << quint8(1);
        QTest::newRow("disconnected ends the relay mode") << "Verbindung getrennt." << quint8(0);
    }
    void statusEvent()
    {
        QFETCH(QString, statusText);
        QFETCH(quint8, relayMode);
        // Both values are set to something known, so any change made by the handler shows.
        Form1->RelayMode = 1;
        Form1->Text83->setText("DISCONNECTED");
        Form1->IdTCPClient1Status(statusText);
        QCOMPARE(Form1->RelayMode, relayMode);
        // One comparison covers both cases: the label may stay as it was exactly when the relay
        // mode is kept.
        QCOMPARE(Form1->Text83->text() == "DISCONNECTED", relayMode == 1);
    }

    void controllerClosingIsReported()
    {
        FakeController::Behaviour close;
        // Makes the fake hang up when it gets this command, so the closing comes from the other
        // side and not from TcpDisconnect().
        close.Close = true;
        Link->Controller.Behaviours["set,sys,reset"] = close;
        QVERIFY(Link->ConnectTcp());
        // Set by hand to show that a closing from the far end also takes the program out of relay
        // mode.
        Form1->RelayMode = 1;
        Form1->TcpUdpRsClient1Senden("set,sys,reset", 0);
        QTRY_VERIFY(!Form1->IdTCPClient1->Connected());
        QVERIFY(StatusIs("CONNECTION CLOSED"));
        QCOMPARE(Form1->RelayMode, quint8(0));
        Link->Tick();
        // A new connection must succeed, so the closing may leave nothing behind that blocks it.
        QVERIFY(Link->ConnectTcp());
    }

    void udpOnlyFromTheController()
    {
        QVERIFY(Link->OpenUdp());
        QUdpSocket stranger;
        // Another loopback address, so the datagram reaches the program's port but comes from a
        // sender that is not the controller. Its "_RUN|0" must be counted as ignored and not turn
        // up in the memo at the end.
        QVERIFY(stranger.bind(QHostAddress("127.0.0.3"), 0));
        stranger.writeDatagram("_RUN|0\r\n", QHostAddress::LocalHost, Link->Controller.Port());
        QTRY_COMPARE(Form1->UdpDatagramsIgnored, quint32(1));

        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        // The reply has to be in the buffer before the clock is moved, or the quiet time would not
        // be measured from its arrival.
        QTRY_VERIFY(!Form1->UdpReceiveBuffer.isEmpty());
        // Handed on only once the line has been quiet for more than 100 ms.
        Link->Windows.Time.Advance(100);
        Form1->Timer2Timer();
        QVERIFY(Link->MemoLines().isEmpty());
        // One more millisecond makes 101, the first value above the limit. The clock is moved by
        // hand, so the edge is exact and nothing has to wait.
        Link->Windows.Time.Advance(1);
        Form1->Timer2Timer();
        QCOMPARE(Link->MemoLines(), QStringList{"_RUN|1"});
    }

    void splitReplyArrivesWhole_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
        QTest::newRow("serial") << Transport::Serial;
    }
    void splitReplyArrivesWhole()
    {
        QFETCH(Transport, via);
        FakeController &controller = Link->Controller;
        controller.Replies["get,sys,info"] = {"_RUN|1", "_SERIAL|12345"};
        FakeController::Behaviour split;
        split.SplitAt = 12; // inside the second line
        // Longer than the quiet time of just over 100 ms that UDP text waits for, so the first
        // part can be handed on by itself. The beginning of "_SERIAL|12345" must then be held
        // until the rest arrives.
        split.SplitPauseMs = 150;
        controller.Behaviours["get,sys,info"] = split;
        QVERIFY(Link->Open(via));

        Form1->TcpUdpRsClient1Senden("get,sys,info", 0);
        // Waits for two lines, whatever they are; the comparison after it shows whether the second
        // was put together whole.
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() >= 2; }));
        QCOMPARE(Link->MemoLines(), (QStringList{"_RUN|1", "_SERIAL|12345"}));
    }
};

QTEST_MAIN(LinkTransportTest)
#include "link_transport_test.moc"
