#include <QHostAddress>
#include <QLineEdit>
#include <QUdpSocket>
#include <utility>

#include "link/clock.h"
#include "link/interface_page.h"
#include "link/tcp_client.h"
#include "link/windows1252.h"
#include "workbench/main_window.h"

namespace {

// Text still arriving within this time waits for the next tick, once, so that a reply in several pieces is
// usually delivered in one batch.
constexpr qint64 QuietWaitMs = 20;
// Polls with an unfinished TCP line after which the rest of it counts as lost.
constexpr int StalePolls = 5;
// A UDP reply is handed on once no datagram came for this long, or at the latest one tick later.
constexpr qint64 UdpQuietMs = 100;

} // namespace

void TForm1::TcpPoll()
{
    if (!TcpInUse() || !IdTCPClient1->Connected())
        return;
    if (ModbusMode == 1)
        ModbusTcpScan();
    // The client holds at most TcpReadLimit bytes (set when it is made), so a tick takes a bounded amount.
    const QByteArray received = IdTCPClient1->readAll();
    if (!IdTCPClient1->Connected()) {
        // A close by the controller was reported by the status event; anything else is a broken link.
        if (IdTCPClient1->error() != QAbstractSocket::RemoteHostClosedError)
            ShowLinkStatus("FAILED TO CONNECT");
        TcpDisconnect();
        return;
    }
    ReceiveBuffer += fromWindows1252(received);
    if (Clock::Current().NowMs() - LastTcpTick < QuietWaitMs && !TcpHeldBack) {
        TcpHeldBack = true;
        return;
    }
    TcpHeldBack = false;
    // Complete lines go on at every tick, whatever keeps arriving; the unfinished rest waits for its line end.
    const qsizetype complete = ReceiveBuffer.lastIndexOf(u'\n') + 1;
    QString text = ReceiveBuffer.first(complete);
    ReceiveBuffer.remove(0, complete);
    if (ReceiveBuffer.size() > LineSplitter::MaxLineLength) {
        // Too long for a line: the splitter cuts it.
        text += std::exchange(ReceiveBuffer, {});
    } else if (ReceiveBuffer.isEmpty()) {
        ReceiveChunkCount = 0;
    } else if (++ReceiveChunkCount > StalePolls) {
        // The rest of that line is not coming: it is dropped whole.
        ReceiveBuffer.clear();
        ReceiveChunkCount = 0;
    }
    if (!text.isEmpty() || Splitters[size_t(LineSource::Tcp)].HasLineEnd())
        ProcEmpfangen(text, LineSource::Tcp);
}

void TForm1::IdUDPServer1UDPRead(const QByteArray &datagram, const QHostAddress &sender)
{
    const QHostAddress controller(TabItem11->Edit1->text());
    if (controller.isNull() || !controller.isEqual(sender, QHostAddress::TolerantConversion)) {
        ++UdpDatagramsIgnored;
        return;
    }
    LastUdpTick = Clock::Current().NowMs();
    if (FwUploadState != 0) {
        BootloaderReceive(datagram);
    } else if (UdpInUse()) {
        UdpReceiveBuffer += fromWindows1252(datagram);
        // Received text not yet handed on is bounded as the splitter's is.
        CountDroppedText(DropOldestWaiting(UdpReceiveBuffer));
    }
}

void TForm1::UdpHandOver()
{
    if (!UdpInUse())
        return;
    if (Clock::Current().NowMs() - LastUdpTick <= UdpQuietMs && !UdpHeldBack) {
        UdpHeldBack = true;
        return;
    }
    UdpHeldBack = false;
    ProcEmpfangen(std::exchange(UdpReceiveBuffer, {}), LineSource::Udp);
}

void TForm1::ClearReceived(LineSource source)
{
    Splitters[size_t(source)].Clear();
    if (source == LineSource::Tcp) {
        ReceiveBuffer.clear();
        ReceiveChunkCount = 0;
        TcpHeldBack = false;
    } else if (source == LineSource::Udp) {
        UdpReceiveBuffer.clear();
        UdpHeldBack = false;
    }
}

qsizetype TForm1::ReceivedWaiting() const
{
    qsizetype waiting = ReceiveBuffer.size() + UdpReceiveBuffer.size();
    for (const LineSplitter &splitter : Splitters)
        waiting += splitter.Held();
    return waiting;
}
