/*
 * Checks the main window's serial connection against a second program's end of a pseudo-terminal
 * pair: the line settings, traffic both ways, the polling and the loss of the port. Before a test,
 * init builds the link fixture, the pair and the peer port, in that order, and selects the first
 * end as the interface. The tests then open it by the window's button or by the fixture, and drive
 * the polling by ticks; results are read from the memo lines, the status text and the connection
 * flags.
 */
#include <QFileInfo>
#include <QLabel>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTest>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "link/serial_port.h"
#include "link_fixture.h"
#include "pty_pair.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The workbench's serial line against a real peer: a socat pair of pseudo-terminals, the first end for the
// workbench, the second for the test, which runs it at 19200 8N1.
class SerialPortTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;
    PtyPair *Pty = nullptr;
    QSerialPort *Peer = nullptr;
    QString WorkbenchEnd;

    bool StatusIs(const QString &text) const { return Form1->Text83->text().endsWith(" - " + WorkbenchEnd + text); }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        Link = new LinkFixture;
        Pty = new PtyPair;
        QVERIFY(Pty->Open());
        WorkbenchEnd = Pty->First();
        Peer = new QSerialPort(Pty->Second());
        QVERIFY(Peer->open(QIODevice::ReadWrite));
        QVERIFY(Peer->setBaudRate(19200) && Peer->setDataBits(QSerialPort::Data8) &&
                Peer->setParity(QSerialPort::NoParity) && Peer->setStopBits(QSerialPort::OneStop));
        Form1->SelectedInterface = WorkbenchEnd;
    }
    void cleanup()
    {
        // Reverse order of init. A test that has deleted the peer itself must leave the pointer
        // null, as deleting null does nothing but a second delete would crash.
        delete Peer;
        Peer = nullptr;
        delete Pty;
        Pty = nullptr;
        delete Link;
        Link = nullptr;
    }

    void lineRunsAt19200With8N1BothWays()
    {
        // A second look at the workbench's end shows the line settings it applied.
        const int observer = ::open(QFile::encodeName(WorkbenchEnd).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        QVERIFY(observer >= 0);
        Form1->Button5Click();
        QCOMPARE(Form1->ComConnected, quint8(1));
        QVERIFY(StatusIs(" OPENED"));
        termios line{};
        // Terminal settings belong to the device and not to a descriptor, so this one sees what
        // the workbench set through its own.
        QCOMPARE(::tcgetattr(observer, &line), 0);
        ::close(observer);
        QCOMPARE(::cfgetospeed(&line), speed_t(B19200));
        QCOMPARE(::cfgetispeed(&line), speed_t(B19200));
        QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(line.c_iflag & (IXON | IXOFF), tcflag_t(0));

        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QByteArray received;
        // The expression is evaluated again at each try, so += gathers an answer that arrives in
        // pieces. The 11 characters sent arrive as 12 bytes, with a carriage return added.
        QTRY_COMPARE(received += Peer->readAll(), QByteArray("get,sys,run\r"));

        Peer->write("_RUN|1\r\n");
        QVERIFY(Link->TickUntil([] { return !LinkFixture::MemoLines().isEmpty(); }));
        QCOMPARE(Link->MemoLines(), QStringList{"_RUN|1"});

        Form1->Button5Click();
        QVERIFY(StatusIs(" CLOSED"));
        QCOMPARE(Form1->Serial->SerialConnected, quint8(0));
    }

    void pollReadsOnlyAfterAPause()
    {
        QVERIFY(Link->OpenSerial(WorkbenchEnd));
        Peer->write("_RUN");
        QVERIFY(Peer->waitForBytesWritten(1000));
        // The write has left the peer, but socat still has to pass it on before the tick looks.
        QTest::qWait(50);
        Link->Tick();
        Peer->write("|1\r\n");
        QVERIFY(Peer->waitForBytesWritten(1000));
        QTest::qWait(50);
        Link->Tick();
        QVERIFY(Link->MemoLines().isEmpty());
        // The second tick found 4 new bytes after the first 4 and read nothing; by the third
        // nothing more has come, and the line is taken whole.
        Link->Tick();
        QCOMPARE(Link->MemoLines(), QStringList{"_RUN|1"});
    }

    void vanishedPortIsClosedAndThenNotAvailable()
    {
        QVERIFY(Link->OpenSerial(WorkbenchEnd));
        delete Peer;
        Peer = nullptr;
        Pty->Close();
        QVERIFY(!QFileInfo::exists(WorkbenchEnd));

        Link->Tick();
        QVERIFY(StatusIs(" CLOSED"));
        QCOMPARE(Form1->Serial->SerialConnected, quint8(0));
        Form1->Button5Click();
        QVERIFY(StatusIs(" - INTERFACE NOT AVAILABLE"));
        QCOMPARE(Form1->RelayRequest, quint8(1));
        QCOMPARE(Form1->ComConnected, quint8(0));
    }
};

QTEST_MAIN(SerialPortTest)
#include "serial_port_test.moc"
