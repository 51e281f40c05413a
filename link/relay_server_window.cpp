#include "link/relay_server_window.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr int ProbeTimeoutMs = 1500;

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
        RelayClients.insert(client, {});
        connect(client, &QTcpSocket::readyRead, this, [this, client] { IdTCPServer1Execute(client); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] { DropClient(client); });
    }
}

// A line is the text up to LF, without the CR before it, handed over unchanged.
void TForm18::IdTCPServer1Execute(QTcpSocket *client)
{
    const auto found = RelayClients.find(client);
    if (found == RelayClients.end())
        return;
    QByteArray &pending = *found;
    pending += client->readAll();
    qsizetype start = 0;
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        QByteArrayView line(pending.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > MaxLineLength) {
            DropClient(client);
            return;
        }
        RelayCommandQueue.append(QString::fromLatin1(line));
        start = end + 1;
    }
    pending.remove(0, start);
    // One more byte may be the CR of a line of full length.
    if (pending.size() > MaxLineLength + 1)
        DropClient(client);
}

// Every write goes to the system at once, so only a client that stops reading collects bytes here.
void TForm18::IdTCPServer1Mysenden(const QString &line)
{
    if (RelayClients.isEmpty())
        return;
    const QByteArray bytes = line.toLatin1() + "\r\n";
    for (QTcpSocket *client : RelayClients.keys()) {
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
