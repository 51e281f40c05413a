#include <QHostAddress>
#include <QLineEdit>
#include <QUdpSocket>
#include <utility>

#include "link/clock.h"
#include "link/interface_page.h"
#include "link/tcp_client.h"
#include "workbench/main_window.h"

namespace {

// Text is taken from the TCP connection only when nothing new came within this wait.
constexpr int QuietWaitMs = 20;
// Quiet polls after which an unfinished TCP line counts as stale.
constexpr int StalePolls = 5;
// A UDP reply is handed on once no datagram came for this long.
constexpr qint64 UdpQuietMs = 100;

} // namespace

void TForm1::TcpPoll()
{
    if (!TcpInUse() || !IdTCPClient1->Connected())
        return;
    if (ModbusMode == 1)
        ModbusTcpScan();
    if (IdTCPClient1->waitForReadyRead(QuietWaitMs))
        return;
    if (!IdTCPClient1->Connected()) {
        // A close by the controller was reported by the status event; anything else is a broken link.
        if (IdTCPClient1->error() != QAbstractSocket::RemoteHostClosedError)
            ShowLinkStatus("FAILED TO CONNECT");
        TcpDisconnect();
        return;
    }
    ReceiveBuffer += QString::fromLatin1(IdTCPClient1->readAll());
    if (ReceiveBuffer.isEmpty() || ReceiveBuffer.endsWith(u'\n')) {
        ReceiveChunkCount = 0;
    } else if (++ReceiveChunkCount > StalePolls) {
        // The rest of that line is not coming: keep the complete lines, drop the whole unfinished one.
        ReceiveBuffer.truncate(ReceiveBuffer.lastIndexOf(u'\n') + 1);
        ReceiveChunkCount = 0;
    }
    if (ReceiveBuffer.endsWith(u'\n'))
        ProcEmpfangen(std::exchange(ReceiveBuffer, {}), LineSource::Tcp);
}

void TForm1::IdUDPServer1UDPRead(const QByteArray &datagram, const QHostAddress &sender)
{
    const QHostAddress controller(TabItem11->Edit1->text());
    if (controller.isNull() || !controller.isEqual(sender, QHostAddress::TolerantConversion)) {
        ++UdpDatagramsIgnored;
        return;
    }
    LastUdpTick = Clock::Current().NowMs();
    if (FwUploadState != 0)
        BootloaderReceive(datagram);
    else if (UdpInUse())
        UdpReceiveBuffer += QString::fromLatin1(datagram);
}

void TForm1::UdpHandOver()
{
    if (!UdpInUse() || Clock::Current().NowMs() - LastUdpTick <= UdpQuietMs)
        return;
    ProcEmpfangen(std::exchange(UdpReceiveBuffer, {}), LineSource::Udp);
}

void TForm1::ClearReceived(LineSource source)
{
    Splitters[size_t(source)].Clear();
    if (source == LineSource::Tcp) {
        ReceiveBuffer.clear();
        ReceiveChunkCount = 0;
    } else if (source == LineSource::Udp) {
        UdpReceiveBuffer.clear();
    }
}
