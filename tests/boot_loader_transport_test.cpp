#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include "boot_loader_link.h"
#include "fake_boot_loader_server.h"
#include "services/boot_loader_transfer.h"

namespace {

// The fake boot loader served over a transport, and a transfer driven over a real connection to it the way the
// main window does: everything the connection receives goes to the transfer, a fine timer steps it, and whatever
// either returns is written out at once. Cues for the boot loader are set before Start.
class TransferDriver : public QObject
{
public:
    explicit TransferDriver(BootTransport transport)
        : Transport(transport)
    {
        Ticker.setTimerType(Qt::PreciseTimer);
        Ticker.setInterval(2);
        connect(&Ticker, &QTimer::timeout, this, [this] {
            // As the main window does: a serial device that is gone (an adapter pulled, a pseudo-terminal ended) is
            // a lost interface, whether or not the port reported an error.
            if (Serial.isOpen() && !QFileInfo::exists(Server.SerialPortPath()))
                SerialLost();
            Send(Transfer.BootloaderTick(Clock.elapsed()));
        });
        Clock.start();
    }

    // Serves the boot loader and connects to it.
    bool Connect()
    {
        if (!ServeBootLoader(Server, Transport))
            return false;
        switch (Transport) {
        case BootTransport::Serial:
            Serial.setPortName(Server.SerialPortPath());
            connect(&Serial, &QSerialPort::readyRead, this, [this] { Hand(Serial.readAll()); });
            // A vanished device shows as a resource error, a pseudo-terminal whose other end went away as
            // read errors that repeat until the port is closed (Qt 6.8 reports neither for a pseudo-terminal).
            connect(&Serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
                if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
                    SerialLost();
            });
            return Serial.open(QIODevice::ReadWrite);
        case BootTransport::Tcp:
            connect(&Tcp, &QTcpSocket::readyRead, this, [this] { Hand(Tcp.readAll()); });
            connect(&Tcp, &QTcpSocket::disconnected, this, [this] { Transfer.InterfaceLost(); });
            Tcp.connectToHost(FakeBootLoaderServer::Address(), Server.Port());
            return Tcp.waitForConnected(3000);
        case BootTransport::Udp:
            connect(&Udp, &QUdpSocket::readyRead, this, [this] {
                while (Udp.hasPendingDatagrams())
                    Hand(Udp.receiveDatagram().data());
            });
            return Udp.bind(QHostAddress::LocalHost);
        }
        return false;
    }

    bool Start(const QByteArray &image)
    {
        Ticker.start();
        return Transfer.Start(image, Transport, Clock.elapsed());
    }

    // First, so that it outlives the connections to it.
    FakeBootLoaderServer Server;
    BootloaderTransfer Transfer;

private:
    void SerialLost()
    {
        Serial.close();
        Transfer.InterfaceLost();
    }

    void Hand(const QByteArray &bytes)
    {
        if (Transfer.FwUploadState() != 0)
            Send(Transfer.Receive(bytes, Clock.elapsed()));
    }

    void Send(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        if (Transport == BootTransport::Serial)
            Serial.write(bytes);
        else if (Transport == BootTransport::Tcp)
            Tcp.write(bytes);
        else
            Udp.writeDatagram(bytes, FakeBootLoaderServer::Address(), Server.Port());
    }

    BootTransport Transport;
    QElapsedTimer Clock;
    QTimer Ticker;
    QSerialPort Serial;
    QTcpSocket Tcp;
    QUdpSocket Udp;
};

QByteArray Image(qsizetype size)
{
    QByteArray image(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        image[i] = char(i * 13 + 1);
    return image;
}

} // namespace

class BootLoaderTransportTest : public QObject
{
    Q_OBJECT

private slots:
    void transfer_data();
    void transfer();
    void cancelDuringWakeUp_data();
    void cancelDuringWakeUp();
    void connectionClosed_data();
    void connectionClosed();
};

void BootLoaderTransportTest::transfer_data()
{
    QTest::addColumn<BootTransport>("transport");
    QTest::addColumn<int>("nakBlock"); // gets two NAKs; 0 none

    for (const BootTransport transport : BootTransports) {
        QTest::addRow("%s, clean", BootTransportName(transport)) << transport << 0;
        QTest::addRow("%s, NAKs for block 2", BootTransportName(transport)) << transport << 2;
    }
}

void BootLoaderTransportTest::transfer()
{
    QFETCH(BootTransport, transport);
    QFETCH(int, nakBlock);
    TransferDriver driver(transport);
    QVERIFY(driver.Connect());
    FakeBootLoader &bootLoader = driver.Server.BootLoader;
    if (nakBlock)
        bootLoader.NakBlock(nakBlock, 2);

    const QByteArray image = Image(300);
    QVERIFY(driver.Start(image));
    QTRY_COMPARE_WITH_TIMEOUT(bootLoader.Eots(), 1, 5000);

    QCOMPARE(driver.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
    QCOMPARE(driver.Transfer.FwUploadState(), 0);
    QCOMPARE(driver.Transfer.BootNakCount(), nakBlock ? 2 : 0);
    QCOMPARE(bootLoader.Faults(), QStringList());
    QCOMPARE(bootLoader.Transmissions(), nakBlock ? 5 : 3);
    QCOMPARE(bootLoader.Image(), image + QByteArray(3 * 128 - image.size(), char(0xFF)));
    QCOMPARE(bootLoader.Cans(), 0);
}

void BootLoaderTransportTest::cancelDuringWakeUp_data()
{
    QTest::addColumn<BootTransport>("transport");

    for (const BootTransport transport : BootTransports)
        QTest::addRow("%s", BootTransportName(transport)) << transport;
}

void BootLoaderTransportTest::cancelDuringWakeUp()
{
    QFETCH(BootTransport, transport);
    TransferDriver driver(transport);
    QVERIFY(driver.Connect());
    FakeBootLoader &bootLoader = driver.Server.BootLoader;
    bootLoader.StaySilentFrom(0);

    QVERIFY(driver.Start(Image(300)));
    QTRY_VERIFY_WITH_TIMEOUT(bootLoader.WakeUps() >= 6, 3000);
    driver.Transfer.Cancel();
    QTRY_COMPARE_WITH_TIMEOUT(bootLoader.Cans(), 1, 3000);

    QVERIFY(!driver.Transfer.Running());
    QCOMPARE(driver.Transfer.BootStatusText(), QStringLiteral("NO RESPONSE FROM CONTROLLER"));
    const int wakeUps = bootLoader.WakeUps();
    QTest::qWait(100);
    QCOMPARE(bootLoader.WakeUps(), wakeUps);
    QCOMPARE(wakeUps % 3, 0);
    QCOMPARE(bootLoader.Cans(), 1);
    QCOMPARE(bootLoader.Faults(), QStringList());
}

void BootLoaderTransportTest::connectionClosed_data()
{
    QTest::addColumn<BootTransport>("transport");

    // A UDP peer that goes away leaves only silence, which the time-out handles.
    for (const BootTransport transport : {BootTransport::Serial, BootTransport::Tcp})
        QTest::addRow("%s", BootTransportName(transport)) << transport;
}

void BootLoaderTransportTest::connectionClosed()
{
    QFETCH(BootTransport, transport);
    TransferDriver driver(transport);
    QVERIFY(driver.Connect());
    FakeBootLoader &bootLoader = driver.Server.BootLoader;
    bootLoader.CloseAtBlock(2);

    QVERIFY(driver.Start(Image(300)));
    QTRY_COMPARE_WITH_TIMEOUT(driver.Transfer.BootStatusText(),
                              QStringLiteral("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER"), 3000);
    QCOMPARE(driver.Transfer.FwUploadState(), 0);
    QCOMPARE(bootLoader.Image(), Image(128));
}

QTEST_GUILESS_MAIN(BootLoaderTransportTest)
#include "boot_loader_transport_test.moc"
