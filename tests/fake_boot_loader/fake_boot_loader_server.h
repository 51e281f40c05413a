#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <memory>

#include "fake_boot_loader.h"
#include "pty_pair.h"

// Serves a FakeBootLoader over one transport the way the controller does: a serial line (one end of a socat
// pseudo-terminal pair; the workbench opens SerialPortPath()), a TCP server or UDP datagrams on 127.0.0.2 (a
// single byte per answer datagram, to the sender of the last datagram). The close cue closes the serial line
// (socat ends, so the workbench's end goes away), the TCP connection or the UDP socket.
class FakeBootLoaderServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeBootLoaderServer(QObject *parent = nullptr);

    // Each returns false when the transport cannot be set up.
    bool ServeSerial();
    bool ServeTcp();
    bool ServeUdp();

    QString SerialPortPath() const { return Pty.Second(); }
    static QHostAddress Address() { return QHostAddress(QStringLiteral("127.0.0.2")); }
    quint16 Port() const;

    FakeBootLoader BootLoader;

private:
    void ReadStream();
    void ReadDatagrams();
    void Send(const QByteArray &bytes);
    void Close();

    PtyPair Pty;
    std::unique_ptr<QSerialPort> Serial;
    QTcpServer Tcp;
    QPointer<QTcpSocket> Connection;
    QUdpSocket Udp;
    QHostAddress UdpPeer;
    quint16 UdpPeerPort = 0;
};
