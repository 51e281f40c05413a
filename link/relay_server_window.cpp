#include "link/relay_server_window.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "link/relay_line_check.h"
#include "link/windows1252.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

constexpr int ProbeTimeoutMs = 1500;
// What is taken from a client's socket ahead of the queue, in the socket and in Pending each; the rest waits in the
// system's buffers and, once those are full, in the client. Room for more than a line of full length.
constexpr qint64 ReadBufferSize = 16 * 1024;

} // namespace

TForm18::TForm18()
    : SecondaryWindow("Form18", "TCP SERVER", QSize(420, 320))
    , IdTCPServer1(new QTcpServer(this))
{
    connect(IdTCPServer1, &QTcpServer::newConnection, this, [this] { IdTCPServer1Connect(); });
}

TForm18::~TForm18()
{
    Button2Click();
}

bool TForm18::VerbindungUeberVelantorMoeglich()
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress(QHostAddress::LocalHost), RelayPort);
    const bool answered = probe.waitForConnected(ProbeTimeoutMs);
    probe.abort();
    return answered;
}

// Only the loopback interface: the relay passes every command (delete all, factory reset) without any question, so
// no other computer may reach it.
void TForm18::Button1Click()
{
    if (RelayStartFailed == 1 || IdTCPServer1->isListening())
        return;
    // The port is taken, usually by another instance that relays already: it is not tried again until CONNECT.
    if (!IdTCPServer1->listen(QHostAddress(QHostAddress::LocalHost), RelayPort))
        RelayStartFailed = 1;
}

void TForm18::Button2Click()
{
    IdTCPServer1->close();
    for (QTcpSocket *client : RelayClients.keys())
        DropClient(client);
}

void TForm18::IdTCPServer1Connect()
{
    while (QTcpSocket *client = IdTCPServer1->nextPendingConnection()) {
        if (!client->peerAddress().isLoopback()) {
            client->abort();
            client->deleteLater();
            continue;
        }
        client->setReadBufferSize(ReadBufferSize);
        RelayClients.insert(client, {});
        connect(client, &QTcpSocket::readyRead, this, &TForm18::ReadClients);
        connect(client, &QTcpSocket::disconnected, this, [this, client] { ClientGone(client); });
    }
}

void TForm18::ReadClients()
{
    for (bool taken = true; taken && RelayCommandQueue.size() < QueueLimit;) {
        taken = false;
        for (QTcpSocket *client : RelayClients.keys()) {
            if (RelayCommandQueue.size() >= QueueLimit)
                break;
            if (IdTCPServer1Execute(client))
                taken = true;
        }
    }
}

// A line is the text up to LF, without the CR before it, handed over unchanged. Each line is looked at before it is
// queued, and the start of one as soon as it arrives: a client is dropped at the first line that holds other than
// text or that is part of an HTTP request, and nothing from that line on reaches the controller. The lines it sent
// before are relayed.
bool TForm18::IdTCPServer1Execute(QTcpSocket *client)
{
    const auto found = RelayClients.find(client);
    if (found == RelayClients.end())
        return false;
    QByteArray &pending = found->Pending;
    CommandTextScan scan = ScanCommandText(pending, found->Checked);
    if (scan.What == CommandTextScan::Open) {
        // Reading the socket's buffer empty is what lets it take more from the system.
        pending += client->read(ReadBufferSize - pending.size());
        scan = ScanCommandText(pending, scan.At);
    }
    if (scan.What == CommandTextScan::ControlByte) {
        Refuse(client, BinaryRefusedNote);
        return false;
    }
    if (scan.What == CommandTextScan::Open) {
        found->Checked = scan.At;
        // One more byte may be the CR of a line of full length.
        if (pending.size() > MaxLineLength + 1 || found->Gone)
            DropClient(client);
        return false;
    }
    QByteArray line = pending.left(scan.At);
    pending.remove(0, scan.At + 1);
    found->Checked = 0;
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxLineLength) {
        DropClient(client);
        return false;
    }
    // Decoded as the send routine encodes, so that the command goes out byte for byte as the client sent it.
    const QString text = fromWindows1252(line);
    if (IsHttpRequestLine(text) || IsHttpHeaderField(text)) {
        Refuse(client, HttpRefusedNote);
        return false;
    }
    RelayCommandQueue.append(text);
    return true;
}

// Lines a client sent before it hung up are still relayed; it is dropped once none is left.
void TForm18::ClientGone(QTcpSocket *client)
{
    const auto found = RelayClients.find(client);
    if (found == RelayClients.end())
        return;
    found->Gone = true;
    ReadClients();
}

void TForm18::Refuse(QTcpSocket *client, const QString &note)
{
    DropClient(client);
    Form1->TabItem8->ShowNote(note);
}

// Every write goes to the system at once, so only a client that stops reading collects bytes here. The line goes out
// in Windows-1252, as it came in: each byte the controller sent reaches the clients unchanged.
void TForm18::IdTCPServer1Mysenden(const QString &line)
{
    if (RelayClients.isEmpty())
        return;
    const QByteArray bytes = toWindows1252(line) + "\r\n";
    for (QTcpSocket *client : RelayClients.keys()) {
        if (RelayClients.value(client).Gone)
            continue;
        const bool written = client->write(bytes) == bytes.size();
        client->flush();
        if (!written || client->bytesToWrite() > MaxUnsent)
            DropClient(client);
    }
}

void TForm18::DropClient(QTcpSocket *client)
{
    if (!RelayClients.remove(client))
        return;
    client->disconnect(this);
    client->disconnectFromHost();
    if (client->state() != QAbstractSocket::UnconnectedState)
        client->abort();
    client->deleteLater();
}
