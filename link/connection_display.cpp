#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUdpSocket>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/relay_server_window.h"
#include "link/serial_port.h"
#include "link/shapes.h"
#include "link/tcp_client.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

void ShowConnectedView(TForm1 &form)
{
    form.Circle12->SetFill(Colours::Green);
    // An instance that reaches its controller through another one's relay does not relay itself.
    if (form.IdTCPClient1->Host != RelayHost)
        Form18->Button1Click();
    form.TabItem11->GroupBox3->setEnabled(false);
    form.TabItem13->GroupBox4->setEnabled(true);
    form.TabItem8->GroupBox14->setEnabled(true);
    form.Button5->setText("DISCONNECT TO CONTROLLER");
    if (form.ConnectionShown == 1)
        return;
    // A new connection may lead to another controller: everything is asked for again.
    form.ConnectionShown = 1;
    form.ConnectStep = 1;
    form.InfoLoaded = 0;
    form.SettingsLoaded = 0;
    form.OwdListLoaded = 0;
    form.CustomerDataLoaded = 0;
}

// The controller pages stay usable offline, so their groups are not disabled again.
void ShowDisconnectedView(TForm1 &form)
{
    form.Circle12->SetFill(Colours::Red);
    Form18->Button2Click();
    form.TabItem11->GroupBox3->setEnabled(true);
    form.Button5->setText("CONNECT TO CONTROLLER");
    form.Circle17->SetFill(0x00000000);
    SetOpacity(form.Text92, 0);
    form.ConnectionShown = 0;
}

void ShowView(TForm1 &form, bool connected)
{
    if (connected)
        ShowConnectedView(form);
    else
        ShowDisconnectedView(form);
}

} // namespace

void TForm1::ShowConnectionState()
{
    if (IsSerialInterface(SelectedInterface) && RelayMode == 0) {
        ShowView(*this, Serial->SerialConnected == 1);
        return;
    }
    if (!SelectedInterface.contains("ETHERNET") && RelayMode == 0)
        return;
    // A link whose check fails is closed; the next tick then shows it disconnected.
    if (TabItem11->RadioButton1->isChecked() || RelayMode == 1) {
        try {
            ShowView(*this, IdTCPClient1->Connected());
        } catch (...) {
            ShowLinkStatus("FAILED TO CONNECT");
            TcpDisconnect();
        }
    }
    if (TabItem11->RadioButton2->isChecked() && RelayMode == 0) {
        try {
            ShowView(*this, IdUDPServer1->state() == QAbstractSocket::BoundState);
        } catch (...) {
            UdpDisconnect();
            ShowLinkStatus("FAILED TO CONNECT");
        }
    }
}
