/*
 * Starts the fake boot loader on one transport and brings the main window to it along the path a
 * user takes: choose the interface, fill in the page, press connect. Success is read from the main
 * window's connection flags, not from the fake.
 */
#include "boot_loader_link.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "link/interface_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

bool ServeBootLoader(FakeBootLoaderServer &server, BootTransport transport)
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

bool ConnectToBootLoader(FakeBootLoaderServer &server, BootTransport transport)
{
    // The fake has to be serving first, since its port path or port number is read from it below.
    if (!ServeBootLoader(server, transport))
        return false;
    if (transport == BootTransport::Serial) {
        Form1->SelectedInterface = server.SerialPortPath();
    } else {
        InterfacePage *page = Form1->TabItem11;
        Form1->SelectedInterface = "ETHERNET";
        page->Edit1->setText(FakeBootLoaderServer::Address().toString());
        page->NumberBox1->setValue(server.Port());
        (transport == BootTransport::Tcp ? page->RadioButton1 : page->RadioButton2)->setChecked(true);
    }
    Form1->Button5Click();
    // Either flag will do, so one check covers all three transports.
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
