#pragma once

#include <QObject>
#include <QSerialPort>
#include <QStringList>

class TForm1;

// True when the interface choice names a serial port rather than the network.
bool IsSerialInterface(const QString &selectedInterface);

// The serial ports the system lists, in its order, then the extra ones (pseudo-terminals are never listed).
QStringList ListSerialPorts(const QStringList &extraPorts);

// The one serial line to the controller: 19200 bit/s, 8 data bits, no parity, one stop bit, no flow control,
// DTR and RTS off. Ports are named as the system names them (ttyUSB0) or by path. The status texts go into the
// main window's status line; received text goes to its line splitter, or to the MODBUS check while responses are
// expected.
class SerialPort : public QObject
{
public:
    explicit SerialPort(TForm1 &link);

    void SerialOpen(const QString &name);
    void SerialClose();
    // Closes the port when its device has gone (an adapter pulled, a pseudo-terminal ended).
    void SerialCheckPort();
    // Runs on every 100 ms tick; reads only after the count of waiting bytes stayed the same for one poll.
    void SerialPoll();
    void SerialSendText(const QString &text);
    void SerialSendBytes(const QByteArray &bytes);
    // For the firmware transfer: no upload condition and no presence check.
    void SerialSendBytesDirect(const QByteArray &bytes);

    quint8 SerialConnected = 0;
    QString PortName; // the open port; empty while closed

private:
    bool Configure();
    qint64 WaitingBytes();
    void Write(const QByteArray &bytes);

    TForm1 &Link;
    QSerialPort Port;
    qint64 PreviousCount = 0;
    qint64 LastPollTick = 0;
};
