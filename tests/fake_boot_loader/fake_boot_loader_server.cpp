/*
 * Connects one boot loader to a serial line, a TCP connection or a UDP socket. Incoming bytes go
 * from the read slots into Feed, and answers come back through the Reply signal to Send, which
 * writes to whichever transport is open. CloseWanted leads to Close, which shuts them all down.
 */
#include "fake_boot_loader_server.h"

#include <QNetworkDatagram>

FakeBootLoaderServer::FakeBootLoaderServer(QObject *parent)
    : QObject(parent)
{
    connect(&BootLoader, &FakeBootLoader::Reply, this, &FakeBootLoaderServer::Send);
    connect(&BootLoader, &FakeBootLoader::CloseWanted, this, &FakeBootLoaderServer::Close);
}

bool FakeBootLoaderServer::ServeSerial()
{
    if (!Pty.Open())
        return false;
    Serial = std::make_unique<QSerialPort>(Pty.First());
    if (!Serial->open(QIODevice::ReadWrite))
        return false;
    connect(Serial.get(), &QSerialPort::readyRead, this, &FakeBootLoaderServer::ReadStream);
    return true;
}

bool FakeBootLoaderServer::ServeTcp()
{
    connect(&Tcp, &QTcpServer::newConnection, this, [this] {
        // The boot loader talks to one workbench at a time.
        while (QTcpSocket *socket = Tcp.nextPendingConnection()) {
            // Surplus sockets are still taken from the queue and deleted, so Connection keeps
            // pointing at the first one.
            if (Connection) {
                socket->deleteLater();
                continue;
            }
            Connection = socket;
            connect(socket, &QTcpSocket::readyRead, this, &FakeBootLoaderServer::ReadStream);
        }
    });
    return Tcp.listen(Address());
}

bool FakeBootLoaderServer::ServeUdp()
{
    connect(&Udp, &QUdpSocket::readyRead, this, &FakeBootLoaderServer::ReadDatagrams);
    // The workbench's listener takes the controller's port number on every address, so the port is shared.
    return Udp.bind(Address(), 0, QAbstractSocket::ReuseAddressHint);
}

quint16 FakeBootLoaderServer::Port() const
{
    return Tcp.isListening() ? Tcp.serverPort() : Udp.localPort();
}

void FakeBootLoaderServer::ReadStream()
{
    // Serial may exist without being open: ServeSerial creates it before trying to open it, and
    // Close leaves the object in place.
    if (Serial && Serial->isOpen())
        BootLoader.Feed(Serial->readAll());
    if (Connection)
        BootLoader.Feed(Connection->readAll());
}

void FakeBootLoaderServer::ReadDatagrams()
{
    while (Udp.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = Udp.receiveDatagram();
        // The sender is stored before Feed, because Feed can emit Reply at once and Send then
        // needs the address.
        UdpPeer = datagram.senderAddress();
        UdpPeerPort = quint16(datagram.senderPort());
        BootLoader.Feed(datagram.data());
    }
}

void FakeBootLoaderServer::Send(const QByteArray &bytes)
{
    if (Serial && Serial->isOpen())
        Serial->write(bytes);
    if (Connection)
        Connection->write(bytes);
    // The peer port is 0 until a first datagram arrives, so before that there is nobody to answer.
    if (Udp.state() == QAbstractSocket::BoundState && UdpPeerPort != 0)
        Udp.writeDatagram(bytes, UdpPeer, UdpPeerPort);
}

void FakeBootLoaderServer::Close()
{
    if (Serial) {
        // The port lets go of its end before socat is stopped and the pair disappears.
        Serial->close();
        Pty.Close();
    }
    if (Connection)
        Connection->disconnectFromHost();
    Tcp.close();
    Udp.close();
}
