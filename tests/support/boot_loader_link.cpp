#include "boot_loader_link.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "link/interface_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

bool ConnectToBootLoader(FakeBootLoaderServer &server, BootTransport transport)
{
    InterfacePage *page = Form1->TabItem11;
    switch (transport) {
    case BootTransport::Serial:
        if (!server.ServeSerial())
            return false;
        Form1->SelectedInterface = server.SerialPortPath();
        break;
    case BootTransport::Tcp:
    case BootTransport::Udp: {
        const bool tcp = transport == BootTransport::Tcp;
        if (!(tcp ? server.ServeTcp() : server.ServeUdp()))
            return false;
        Form1->SelectedInterface = "ETHERNET";
        page->Edit1->setText(FakeBootLoaderServer::Address().toString());
        page->NumberBox1->setValue(server.Port());
        (tcp ? page->RadioButton1 : page->RadioButton2)->setChecked(true);
        break;
    }
    }
    Form1->Button5Click();
    return Form1->ComConnected == 1 || Form1->NetConnected == 1;
}

const char *BootTransportName(BootTransport transport)
{
    switch (transport) {
    case BootTransport::Serial:
        return "serial";
    case BootTransport::Tcp:
        return "TCP";
    case BootTransport::Udp:
        return "UDP";
    }
    return "";
}
