#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUdpSocket>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/relay_server_window.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

constexpr int ConnectTimeoutMs = 1500;
constexpr int ReadTimeoutMs = 1500;

} // namespace

void TForm1::ShowLinkStatus(const QString &text)
{
    Text83->setText(Regional::LongTime(QTime::currentTime()) + " - " + text);
}

void TForm1::Button5Click()
{
    // Released again by the one-second timer, so a second press cannot follow at once.
    Button5->setEnabled(false);
    SetTag(Button5, 2);
    Form18->RelayStartFailed = 0;
    AlleFramesLoeschen();
    if (FwUploadState != 0) {
        Form7->MyShow("INFORMATION", "FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD.", 1);
        return;
    }
    ComConnected = 0;
    NetConnected = 0;
    // Closing the relay connection clears RelayMode; the choice of what to do follows the state at the press.
    const bool relay = RelayMode == 1;
    if (SelectedInterface.contains("ETHERNET") || relay) {
        if (TabItem11->RadioButton1->isChecked() || relay) {
            if (!IdTCPClient1->Connected()) {
                TcpConnect(TabItem11->Edit1->text(), TabItem11->NumberBox1->value());
                NetConnected = IdTCPClient1->Connected() ? 1 : 0;
            } else {
                TcpDisconnect();
            }
        }
        if (TabItem11->RadioButton2->isChecked() && !relay) {
            if (IdUDPServer1->state() != QAbstractSocket::BoundState) {
                UdpConnect();
                NetConnected = IdUDPServer1->state() == QAbstractSocket::BoundState ? 1 : 0;
            } else {
                UdpDisconnect();
            }
        }
    } else if (Serial->SerialConnected == 0) {
        Serial->SerialOpen(SelectedInterface);
        ComConnected = Serial->SerialConnected;
    } else {
        Serial->SerialClose();
    }
}

void TForm1::TcpConnect(const QString &host, int port)
{
    IdTCPClient1->abort();
    IdTCPClient1->Host = host;
    ClearReceived(LineSource::Tcp);
    ModbusMode = 0;
    IdTCPClient1->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    if (IdTCPClient1->waitForConnected(ConnectTimeoutMs)) {
        IdTCPClient1->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return;
    }
    IdTCPClient1->abort();
    ShowLinkStatus("FAILED TO CONNECT");
    if (host != RelayHost)
        VerbindeUeberVelantor();
}

void TForm1::TcpDisconnect()
{
    NetConnected = 0;
    IdTCPClient1->disconnectFromHost();
    if (IdTCPClient1->state() != QAbstractSocket::UnconnectedState && !IdTCPClient1->waitForDisconnected(ReadTimeoutMs))
        IdTCPClient1->abort();
    // Drops what the controller sent last. Unlike reading it away, closing is also right for a connection that
    // never opened or that the socket already closed itself after a failed read or write.
    IdTCPClient1->close();
    ClearReceived(LineSource::Tcp);
}

void TForm1::IdTCPClient1Status(const QString &statusText)
{
    if (statusText.contains("Verbunden")) {
        ShowLinkStatus("CONNECTED");
        if (IdTCPClient1->Host == RelayHost)
            RelayMode = 1;
        EmptyControllerViews();
    } else if (statusText.contains("Verbindung getrennt")) {
        ShowLinkStatus("CONNECTION CLOSED");
        RelayMode = 0;
        IdTCPClient1->Host.clear();
        ClearReceived(LineSource::Tcp);
    }
}

void TForm1::UdpConnect()
{
    ClearReceived(LineSource::Udp);
    // The listener takes the controller's port number. A controller on this computer (the simulator) holds that
    // port on its own address, so only then is the port shared; otherwise nobody else may take it.
    const bool controllerHere = QHostAddress(TabItem11->Edit1->text()).isLoopback();
    const QAbstractSocket::BindMode mode =
        controllerHere ? QAbstractSocket::ReuseAddressHint : QAbstractSocket::DefaultForPlatform;
    if (!IdUDPServer1->bind(QHostAddress::AnyIPv4, quint16(TabItem11->NumberBox1->value()), mode)) {
        ShowLinkStatus("FAILED TO CONNECT");
        return;
    }
    ShowLinkStatus("ACTIVE");
    EmptyControllerViews();
}

void TForm1::UdpDisconnect()
{
    NetConnected = 0;
    IdUDPServer1->close();
    ShowLinkStatus("CLOSED");
    ClearReceived(LineSource::Udp);
}

// A new link may lead to another controller: what the last one reported must not stay on the pages.
void TForm1::EmptyControllerViews()
{
    SetTag(TabItem4->Button20, 1);
    Button20Click();
    SetTag(TabItem13->Button17, 1);
    Button17Click();
}

void TForm1::VerbindeUeberVelantor()
{
    if (!Form18->VerbindungUeberVelantorMoeglich())
        return;
    if (Form7->MyShow("INFORMATION", "Should the connection to the device be\n\restablished via the Pellan?", 6) ==
        TForm7::AnswerYes)
        TcpConnect(RelayHost, Form18->RelayPort);
}
