/*
 * Sends a command, or the next MODBUS request when mode is not 0, over the serial line, TCP or
 * UDP. The send routine remembers the command, stops while a firmware upload runs, picks the
 * transport and leaves framing and connection checks to the functions behind it. Text commands
 * over serial and TCP set ModbusMode back to 0, which makes the serial poll read replies as text.
 * A missing network link shows a dialog and a failed network write a status text; the send routine
 * itself returns nothing.
 */
#include <QCheckBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QUdpSocket>

#include "link/command_framing.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// Handed over by callers that want nothing sent and nothing shown.
const QString DummyText = QStringLiteral("dummytext");

} // namespace

// The one way out to the controller: an open serial line wins unless the link runs through the local relay,
// which always goes over TCP; otherwise the chosen network protocol is used.
void TForm1::TcpUdpRsClient1Senden(const QString &cmd, quint8 mode)
{
    // The command is remembered before the upload test, so one held back by an upload still
    // becomes LastSentCommand.
    if (cmd != DummyText)
        LastSentCommand = cmd;
    if (FwUploadState != 0)
        return;
    if (Serial->SerialConnected == 1 && RelayMode == 0) {
        if (mode == 0) {
            ModbusMode = 0;
            Serial->SerialSendText(cmd);
        } else if (const QByteArray request = NextModbusRequest(); !request.isEmpty()) {
            Serial->SerialSendBytes(request);
        }
        // Ends here even when there was no request to send, so nothing goes over the network as
        // well.
        return;
    }
    if (TcpInUse())
        SendTcp(cmd, mode);
    if (UdpInUse())
        SendUdp(cmd, mode);
}

bool TForm1::TcpInUse() const
{
    return TabItem11->RadioButton1->isChecked() || RelayMode == 1;
}

bool TForm1::UdpInUse() const
{
    return TabItem11->RadioButton2->isChecked() && RelayMode == 0;
}

// Makes the same choice as the send routine without sending; with neither protocol chosen it
// answers false.
bool TForm1::SendFindsNoLink() const
{
    if (Serial->SerialConnected == 1 && RelayMode == 0)
        return false;
    if (TcpInUse())
        return !IdTCPClient1->Connected();
    return UdpInUse() && IdUDPServer1->state() != QAbstractSocket::BoundState;
}

void TForm1::SendTcp(const QString &cmd, quint8 mode)
{
    if (!IdTCPClient1->Connected()) {
        if (cmd != DummyText) {
            ShowNotConnected();
            Form16->CheckBox14->setChecked(false);
        }
        return;
    }
    QByteArray bytes;
    if (mode == 0) {
        ModbusMode = 0;
        bytes = TcpCommandFrame(cmd);
    } else {
        bytes = NextModbusRequest();
    }
    if (!bytes.isEmpty())
        WriteTcp(bytes);
}

void TForm1::SendUdp(const QString &cmd, quint8 mode)
{
    if (IdUDPServer1->state() != QAbstractSocket::BoundState) {
        if (cmd != DummyText)
            ShowNotConnected();
        return;
    }
    // MODBUS requests are not sent over UDP, and NextModbusRequest is not called either.
    if (mode != 0)
        return;
    WriteUdp(UdpCommandFrame(cmd));
}

bool TForm1::WriteTcp(const QByteArray &bytes)
{
    const bool written = IdTCPClient1->write(bytes) == bytes.size() && IdTCPClient1->flush();
    if (!written)
        ShowLinkStatus("FAILED TO CONNECT");
    return written;
}

bool TForm1::WriteUdp(const QByteArray &datagram)
{
    // QHostAddress reads only numeric addresses; a host name gives a null address, and the
    // datagram is reported as failed without being sent.
    const QHostAddress controller(TabItem11->Edit1->text());
    const bool written =
        !controller.isNull() &&
        IdUDPServer1->writeDatagram(datagram, controller, quint16(TabItem11->NumberBox1->value())) == datagram.size();
    if (!written)
        ShowLinkStatus("FAILED TO CONNECT");
    return written;
}

void TForm1::ShowNotConnected()
{
    Form7->MyShow("INFORMATION", "PLEASE CONNECT TO CONTROLLER.", 1);
}
