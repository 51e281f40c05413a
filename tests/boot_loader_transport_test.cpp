#include <QElapsedTimer>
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

// Drives a transfer over a real connection the way the main window does: everything the connection receives goes
// to the transfer, a fine timer steps it, and whatever either returns is written out at once.
class TransferDriver : public QObject
{
public:
    TransferDriver(BootTransport transport, FakeBootLoaderServer &server)
        : Transport(transport)
        , Server(server)
    {
        Ticker.setTimerType(Qt::PreciseTimer);
        Ticker.setInterval(2);
        connect(&Ticker, &QTimer::timeout, this, [this] { Send(Transfer.BootloaderTick(Clock.elapsed())); });
        Clock.start();
    }

    bool Connect()
    {
        switch (Transport) {
        case BootTransport::Serial:
            Serial.setPortName(Server.SerialPortPath());
            connect(&Serial, &QSerialPort::readyRead, this, [this] { Hand(Serial.readAll()); });
            // A vanished device shows as a resource error, a pseudo-terminal whose other end went away as
            // read errors that repeat until the port is closed.
            connect(&Serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
                if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
                    Serial.close();
                    Transfer.InterfaceLost();
                }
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

    BootloaderTransfer Transfer;

private:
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
    FakeBootLoaderServer &Server;
    QElapsedTimer Clock;
    QTimer Ticker;
    QSerialPort Serial;
    QTcpSocket Tcp;
    QUdpSocket Udp;
};

bool Serve(FakeBootLoaderServer &server, BootTransport transport)
{
    switch (transport) {
    case BootTransport::Serial:
        return server.ServeSerial();
    case BootTransport::Tcp:
        return server.ServeTcp();
    case BootTransport::Udp:
        return server.ServeUdp();
    }
    return false;
}

QByteArray Image(qsizetype size)
{
    QByteArray image(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        image[i] = char(i * 13 + 1);
    return image;
}

const QList<BootTransport> Transports{BootTransport::Serial, BootTransport::Tcp, BootTransport::Udp};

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

    for (const BootTransport transport : Transports) {
        QTest::addRow("%s, clean", BootTransportName(transport)) << transport << 0;
        QTest::addRow("%s, NAKs for block 2", BootTransportName(transport)) << transport << 2;
    }
}

void BootLoaderTransportTest::transfer()
{
    QFETCH(BootTransport, transport);
    QFETCH(int, nakBlock);
    FakeBootLoaderServer server;
    QVERIFY(Serve(server, transport));
    if (nakBlock)
        server.BootLoader.NakBlock(nakBlock, 2);
    TransferDriver driver(transport, server);
    QVERIFY(driver.Connect());

    const QByteArray image = Image(300);
    QVERIFY(driver.Start(image));
    QTRY_COMPARE_WITH_TIMEOUT(server.BootLoader.Eots(), 1, 5000);

    QCOMPARE(driver.Transfer.BootStatusText(), QStringLiteral("FIRMWARE COMPLETELY TRANSFERRED"));
    QCOMPARE(driver.Transfer.FwUploadState(), 0);
    QCOMPARE(driver.Transfer.BootNakCount(), nakBlock ? 2 : 0);
    QCOMPARE(server.BootLoader.Faults(), QStringList());
    QCOMPARE(server.BootLoader.Transmissions(), nakBlock ? 5 : 3);
    QCOMPARE(server.BootLoader.Image(), image + QByteArray(3 * 128 - image.size(), char(0xFF)));
    QCOMPARE(server.BootLoader.Cans(), 0);
}

void BootLoaderTransportTest::cancelDuringWakeUp_data()
{
    QTest::addColumn<BootTransport>("transport");

    for (const BootTransport transport : Transports)
        QTest::addRow("%s", BootTransportName(transport)) << transport;
}

void BootLoaderTransportTest::cancelDuringWakeUp()
{
    QFETCH(BootTransport, transport);
    FakeBootLoaderServer server;
    QVERIFY(Serve(server, transport));
    server.BootLoader.StaySilentFrom(0);
    TransferDriver driver(transport, server);
    QVERIFY(driver.Connect());

    QVERIFY(driver.Start(Image(300)));
    QTRY_VERIFY_WITH_TIMEOUT(server.BootLoader.WakeUps() >= 6, 3000);
    driver.Transfer.Cancel();
    QTRY_COMPARE_WITH_TIMEOUT(server.BootLoader.Cans(), 1, 3000);

    QVERIFY(!driver.Transfer.Running());
    QCOMPARE(driver.Transfer.BootStatusText(), QStringLiteral("NO RESPONSE FROM CONTROLLER"));
    const int wakeUps = server.BootLoader.WakeUps();
    QTest::qWait(100);
    QCOMPARE(server.BootLoader.WakeUps(), wakeUps);
    QCOMPARE(wakeUps % 3, 0);
    QCOMPARE(server.BootLoader.Cans(), 1);
    QCOMPARE(server.BootLoader.Faults(), QStringList());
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
    FakeBootLoaderServer server;
    QVERIFY(Serve(server, transport));
    server.BootLoader.CloseAtBlock(2);
    TransferDriver driver(transport, server);
    QVERIFY(driver.Connect());

    QVERIFY(driver.Start(Image(300)));
    QTRY_COMPARE_WITH_TIMEOUT(driver.Transfer.BootStatusText(),
                              QStringLiteral("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER"), 3000);
    QCOMPARE(driver.Transfer.FwUploadState(), 0);
    QCOMPARE(server.BootLoader.Image(), Image(128));
}

QTEST_GUILESS_MAIN(BootLoaderTransportTest)
#include "boot_loader_transport_test.moc"
