/*
 * Runs the serial line to the controller on behalf of the main window. SerialOpen and SerialClose
 * keep SerialConnected, PortName and the status text in step. In normal work SerialPoll reads the
 * port, and ModbusMode decides who gets the bytes. While FwUploadState is not 0, the polls and
 * ordinary sends stand still, and the readyRead handler and SerialSendBytesDirect take over. Each
 * send ends in Write, which drops the bytes when the line is closed.
 */
#include "link/serial_port.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include "link/clock.h"
#include "link/command_framing.h"
#include "link/windows1252.h"
#include "workbench/main_window.h"

namespace {

constexpr qint64 PollIntervalMs = 100;

// QSerialPort's own rule: a name without a slash lives in /dev.
QString DeviceLocation(const QString &name)
{
    return name.contains(u'/') ? name : QStringLiteral("/dev/") + name;
}

} // namespace

bool IsSerialInterface(const QString &selectedInterface)
{
    return !selectedInterface.isEmpty() && !selectedInterface.contains(QStringLiteral("ETHERNET"));
}

QStringList ListSerialPorts(const QStringList &extraPorts)
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append(info.portName());
    // Names are compared as text, so an extra "/dev/ttyUSB0" is added even when "ttyUSB0" is
    // listed.
    for (const QString &extra : extraPorts) {
        if (!extra.isEmpty() && !ports.contains(extra))
            ports.append(extra);
    }
    return ports;
}

SerialPort::SerialPort(TForm1 &link)
    : QObject(&link)
    , Link(link)
{
    // The polls read the controller's text; while a firmware transfer runs, the boot loader's bytes go to the
    // transfer as they arrive, and a line that failed (a pseudo-terminal whose other end is gone) counts as closed.
    connect(&Port, &QSerialPort::readyRead, this, [this] {
        // Outside a transfer the bytes stay in the port's buffer until SerialPoll fetches them.
        if (Link.FwUploadState != 0)
            Link.BootloaderReceive(Port.readAll());
    });
    connect(&Port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (Link.FwUploadState != 0 && (error == QSerialPort::ReadError || error == QSerialPort::ResourceError))
            SerialClose();
    });
}

void SerialPort::SerialOpen(const QString &name)
{
    if (!IsSerialInterface(name))
        return;
    Link.ClearReceived(TForm1::LineSource::Serial);
    Link.ModbusMode = 0;
    Port.setPortName(name);
    if (Port.open(QIODevice::ReadWrite)) {
        if (Configure()) {
            SerialConnected = 1;
            PortName = name;
            Link.ShowLinkStatus(name + " OPENED");
        } else {
            Port.close();
            SerialConnected = 0;
            Link.ShowLinkStatus(name + " - FAILED TO OPEN");
        }
    }
    // A failed open and a failed setup both end here; the setup has then already shown its own
    // status, which this one follows.
    if (SerialConnected == 0) {
        Link.ShowLinkStatus(name + " - INTERFACE NOT AVAILABLE");
        Link.RelayRequest = 1;
    }
}

bool SerialPort::Configure()
{
    const bool lineSet = Port.setBaudRate(19200) && Port.setDataBits(QSerialPort::Data8) &&
                         Port.setParity(QSerialPort::NoParity) && Port.setStopBits(QSerialPort::OneStop) &&
                         Port.setFlowControl(QSerialPort::NoFlowControl);
    // Pseudo-terminals have no modem lines; holding DTR and RTS off is best effort.
    Port.setDataTerminalReady(false);
    Port.setRequestToSend(false);
    // Clears an error left by the two calls above; lineSet was taken before them, so they cannot
    // make the setup fail.
    Port.clearError();
    return lineSet;
}

void SerialPort::SerialClose()
{
    if (SerialConnected != 1)
        return;
    Port.close();
    SerialConnected = 0;
    // The text needs PortName, so the name is cleared only afterwards.
    Link.ShowLinkStatus(PortName + " CLOSED");
    PortName.clear();
    Link.ClearReceived(TForm1::LineSource::Serial);
}

void SerialPort::SerialCheckPort()
{
    if (SerialConnected == 1 && !QFileInfo::exists(DeviceLocation(PortName)))
        SerialClose();
}

void SerialPort::SerialPoll()
{
    const qint64 now = Clock::Current().NowMs();
    if (now - LastPollTick <= PollIntervalMs)
        return;
    LastPollTick = now;
    if (Link.FwUploadState != 0)
        return;
    SerialCheckPort();
    if (SerialConnected != 1)
        return;
    const qint64 count = WaitingBytes();
    QByteArray chunk;
    // If three polls find 0, 5 and 5 bytes, the third one reads: a message still arriving changes
    // the count and is left to grow.
    if (count > 0 && count == PreviousCount)
        chunk = Port.readAll();
    // Text mode passes on an empty chunk too, MODBUS mode only real bytes.
    if (Link.ModbusMode == 0)
        Link.ProcEmpfangen(fromWindows1252(chunk), TForm1::LineSource::Serial);
    else if (!chunk.isEmpty())
        Link.ModbusSerialResponse(chunk);
    PreviousCount = count;
}

qint64 SerialPort::WaitingBytes()
{
    // Takes what the system holds for the port without waiting, so the count is the port's whole input.
    Port.waitForReadyRead(0);
    return Port.bytesAvailable();
}

void SerialPort::SerialSendText(const QString &text)
{
    if (Link.FwUploadState != 0)
        return;
    // This may close the line when the device is gone; Write then finds it closed and sends
    // nothing.
    SerialCheckPort();
    Write(SerialCommandFrame(text));
}

void SerialPort::SerialSendBytes(const QByteArray &bytes)
{
    if (Link.FwUploadState != 0)
        return;
    SerialCheckPort();
    Write(bytes);
}

void SerialPort::SerialSendBytesDirect(const QByteArray &bytes)
{
    Write(bytes);
}

void SerialPort::Write(const QByteArray &bytes)
{
    if (SerialConnected != 1)
        return;
    Port.write(bytes);
    Port.flush();
}
