#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>

#include "link/clock.h"
#include "link/control_state.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"

namespace {

// The connection the transfer takes over: the serial line when it was opened, else the network protocol in use.
BootTransport TransportInUse(const TForm1 &form)
{
    if (form.ComConnected == 1)
        return BootTransport::Serial;
    return form.UdpInUse() ? BootTransport::Udp : BootTransport::Tcp;
}

bool InterfacePresent(TForm1 &form, BootTransport transport)
{
    switch (transport) {
    case BootTransport::Serial:
        form.Serial->SerialCheckPort();
        return form.Serial->SerialConnected == 1;
    case BootTransport::Tcp:
        return form.IdTCPClient1->Connected();
    case BootTransport::Udp:
        return form.IdUDPServer1->state() == QAbstractSocket::BoundState;
    }
    return false;
}

// Over UDP every call's bytes are one datagram, so each block arrives whole.
void SendToBootLoader(TForm1 &form, BootTransport transport, const QByteArray &bytes)
{
    // A failed write shows in the status line; without answers the transfer then ends by its time-out.
    if (bytes.isEmpty())
        return;
    switch (transport) {
    case BootTransport::Serial:
        form.Serial->SerialSendBytesDirect(bytes);
        break;
    case BootTransport::Tcp:
        form.WriteTcp(bytes);
        break;
    case BootTransport::Udp:
        form.WriteUdp(bytes);
        break;
    }
}

// Mirrors the transfer's state for the send routine, the polls and the refusals, and gives the START button back
// once the transfer has finished.
void FollowTransfer(TForm1 &form)
{
    form.FwUploadState = quint8(form.Bootloader.FwUploadState());
    if (form.Bootloader.Running())
        return;
    form.IdThreadComponent1->stop();
    DataDebugPage *page = form.TabItem8;
    SetOpacity(page->Button49, 1);
    page->Button49->setEnabled(true);
    page->ProgressBar2->setValue(qRound(form.Bootloader.Progress()));
}

} // namespace

void TForm1::StartFirmwareTransfer()
{
    const BootTransport transport = TransportInUse(*this);
    if (!Bootloader.Start(FirmwareImage, transport, Clock::Current().NowMs()))
        return;
    FirmwareImage.clear();
    // Text the controller sent before the start would be taken for the boot loader's answer.
    if (transport == BootTransport::Tcp)
        IdTCPClient1->readAll();
    FwUploadState = quint8(Bootloader.FwUploadState());
    DataDebugPage *page = TabItem8;
    page->Button49->setEnabled(false);
    SetOpacity(page->Button49, 0);
    IdThreadComponent1->start();
    ShowBootStatus();
}

void TForm1::IdThreadComponent1Run()
{
    const BootTransport transport = Bootloader.TransportUsed();
    if (Bootloader.FwUploadState() != BootloaderTransfer::Idle && !InterfacePresent(*this, transport))
        Bootloader.InterfaceLost();
    SendToBootLoader(*this, transport, Bootloader.BootloaderTick(Clock::Current().NowMs()));
    FollowTransfer(*this);
}

void TForm1::BootloaderReceive(const QByteArray &bytes)
{
    SendToBootLoader(*this, Bootloader.TransportUsed(), Bootloader.Receive(bytes, Clock::Current().NowMs()));
    FollowTransfer(*this);
}

bool TForm1::UploadUnderWay() const
{
    // A start that waits for a tick of a Timer2 that runs below the caller (a note of that tick) cannot come meanwhile.
    return FwUploadState > 0 || (FwUploadStartDelay > 0 && !Timer2Guard.Running());
}

void TForm1::ShowBootStatus()
{
    DataDebugPage *page = TabItem8;
    page->Text134->setText(Bootloader.BootStatusText());
    page->ProgressBar2->setValue(qRound(Bootloader.Progress()));
    const int naks = Bootloader.BootNakCount();
    page->Text150->setText(naks == 0 ? QString() : QString::number(naks));
}
