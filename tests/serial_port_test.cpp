#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "link/serial_port.h"
#include "link_fixture.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The workbench's serial line against a real peer: a socat pair of pseudo-terminals at 19200 8N1, one end for the
// workbench, the other for the test.
class SerialPortTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;
    QTemporaryDir *Dir = nullptr;
    QProcess *Socat = nullptr;
    QSerialPort *Peer = nullptr;
    QString WorkbenchEnd;

    bool StatusIs(const QString &text) const { return Form1->Text83->text().endsWith(" - " + WorkbenchEnd + text); }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        Link = new LinkFixture;
        Dir = new QTemporaryDir;
        WorkbenchEnd = Dir->filePath("workbench");
        const QString peerEnd = Dir->filePath("peer");
        Socat = new QProcess;
        Socat->start("socat", {"pty,raw,echo=0,b19200,link=" + WorkbenchEnd, "pty,raw,echo=0,b19200,link=" + peerEnd});
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(WorkbenchEnd) && QFileInfo::exists(peerEnd); }));
        Peer = new QSerialPort(peerEnd);
        QVERIFY(Peer->open(QIODevice::ReadWrite));
        QVERIFY(Peer->setBaudRate(19200) && Peer->setDataBits(QSerialPort::Data8) &&
                Peer->setParity(QSerialPort::NoParity) && Peer->setStopBits(QSerialPort::OneStop));
        Form1->SelectedInterface = WorkbenchEnd;
    }
    void cleanup()
    {
        delete Peer;
        Peer = nullptr;
        if (Socat) {
            Socat->terminate();
            Socat->waitForFinished();
        }
        delete Socat;
        Socat = nullptr;
        delete Dir;
        Dir = nullptr;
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
        QCOMPARE(::tcgetattr(observer, &line), 0);
        ::close(observer);
        QCOMPARE(::cfgetospeed(&line), speed_t(B19200));
        QCOMPARE(::cfgetispeed(&line), speed_t(B19200));
        QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(line.c_iflag & (IXON | IXOFF), tcflag_t(0));

        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QByteArray received;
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
        QTest::qWait(50);
        Link->Tick();
        Peer->write("|1\r\n");
        QVERIFY(Peer->waitForBytesWritten(1000));
        QTest::qWait(50);
        Link->Tick();
        QVERIFY(Link->MemoLines().isEmpty());
        Link->Tick();
        QCOMPARE(Link->MemoLines(), QStringList{"_RUN|1"});
    }

    void vanishedPortIsClosedAndThenNotAvailable()
    {
        QVERIFY(Link->OpenSerial(WorkbenchEnd));
        delete Peer;
        Peer = nullptr;
        Socat->terminate();
        QVERIFY(Socat->waitForFinished());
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
