#include "fake_session_manager.h"

#include <QDebug>
#include <QMap>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "fake_session_client.h"

// libICE listens on the network as well and has no public way to leave that out; desktops' session managers use this
// part of it to stay on this machine.
extern "C" int _IceTransNoListen(const char *protocol);

namespace {

// Clients are taken by host: a cookie would have to go to the program through an ICE authority file of its own,
// locked and written beside the test, for no gain where only processes of this machine can reach the socket and it
// lives for a test. The check keeps it so should a network transport come back.
Bool AcceptLocalHost(char *hostName)
{
    return std::strncmp(hostName, "local/", 6) == 0;
}

// libICE's own handler ends the process: a client that goes away without a goodbye ends only its connection.
void IgnoreIOError(IceConn) {}

} // namespace

struct FakeSessionManager::Transport
{
    explicit Transport(FakeSessionManager &manager);
    ~Transport();

    void Accept(IceListenObj listener);
    void Read(IceConn connection);
    void Close(IceConn connection);
    void StopReading(IceConn connection);
    Client *ClientOn(IceConn connection) const;

    FakeSessionManager &Manager;
    QString Address;
    int ListenerCount = 0;
    IceListenObj *Listeners = nullptr;
    IceIOErrorHandler FormerIOErrorHandler = nullptr;
    QMap<IceConn, QSocketNotifier *> Readers; // one for each open connection
};

FakeSessionManager::Transport::Transport(FakeSessionManager &manager)
    : Manager(manager)
{
    FormerIOErrorHandler = IceSetIOErrorHandler(IgnoreIOError);
    char error[256] = {};
    if (!SmsInitialize("Velantor tests", "1", Client::New, &manager, AcceptLocalHost, sizeof error, error)) {
        qWarning() << "The session manager cannot start:" << error;
        return;
    }
    _IceTransNoListen("tcp");
    if (!IceListenForConnections(&ListenerCount, &Listeners, sizeof error, error)) {
        qWarning() << "The session manager cannot listen:" << error;
        return;
    }
    for (int i = 0; i < ListenerCount; ++i) {
        IceListenObj listener = Listeners[i];
        IceSetHostBasedAuthProc(listener, AcceptLocalHost);
        auto *notifier = new QSocketNotifier(IceGetListenConnectionNumber(listener), QSocketNotifier::Read, &Manager);
        QObject::connect(notifier, &QSocketNotifier::activated, &Manager, [this, listener] { Accept(listener); });
    }
    char *address = IceComposeNetworkIdList(ListenerCount, Listeners);
    Address = QString::fromLatin1(address);
    std::free(address);
}

FakeSessionManager::Transport::~Transport()
{
    for (IceConn connection : Readers.keys())
        Close(connection);
    // The listeners' notifiers go before their sockets are closed.
    qDeleteAll(Manager.findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly));
    if (Listeners)
        IceFreeListenObjs(ListenerCount, Listeners);
    IceSetIOErrorHandler(FormerIOErrorHandler);
}

void FakeSessionManager::Transport::Accept(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn connection = IceAcceptConnection(listener, &status);
    if (!connection)
        return;
    auto *reader = new QSocketNotifier(IceConnectionNumber(connection), QSocketNotifier::Read, &Manager);
    QObject::connect(reader, &QSocketNotifier::activated, &Manager, [this, connection] { Read(connection); });
    Readers.insert(connection, reader);
}

void FakeSessionManager::Transport::Read(IceConn connection)
{
    switch (IceProcessMessages(connection, nullptr, nullptr)) {
    case IceProcessMessagesSuccess:
        break;
    case IceProcessMessagesIOError:
        if (Client *client = ClientOn(connection))
            client->Record.Messages << "ConnectionLost";
        Close(connection);
        break;
    case IceProcessMessagesConnectionClosed:
        StopReading(connection);
        break;
    }
}

// Ends a connection from this side, the client on it with it.
void FakeSessionManager::Transport::Close(IceConn connection)
{
    if (Client *client = ClientOn(connection)) {
        SmsCleanUp(client->Connection);
        client->Connection = nullptr;
    }
    StopReading(connection);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

// Before its socket closes: a notifier on a closed socket would fire for ever.
void FakeSessionManager::Transport::StopReading(IceConn connection)
{
    QSocketNotifier *reader = Readers.take(connection);
    reader->setEnabled(false);
    reader->deleteLater();
}

FakeSessionManager::Client *FakeSessionManager::Transport::ClientOn(IceConn connection) const
{
    for (const std::unique_ptr<Client> &client : Manager.ClientList) {
        if (client->Connection && SmsGetIceConnection(client->Connection) == connection)
            return client.get();
    }
    return nullptr;
}

FakeSessionManager::FakeSessionManager()
    : Ice(std::make_unique<Transport>(*this))
{}

FakeSessionManager::~FakeSessionManager() = default;

QString FakeSessionManager::Address() const
{
    return Ice->Address;
}

QList<SessionClient> FakeSessionManager::Clients() const
{
    QList<SessionClient> registered;
    for (const std::unique_ptr<Client> &client : ClientList) {
        if (!client->Record.Id.isEmpty()) {
            registered << client->Record;
            registered.back().Connected = client->Connection != nullptr;
        }
    }
    return registered;
}

template <typename Send> void FakeSessionManager::SendToRegistered(Send send)
{
    for (const std::unique_ptr<Client> &client : ClientList) {
        if (client->Connection && !client->Record.Id.isEmpty())
            send(*client);
    }
}

void FakeSessionManager::SaveYourself(int saveType, bool shutdown, int interactStyle, bool fast)
{
    SendToRegistered([&](Client &client) { client.SaveYourself(saveType, shutdown, interactStyle, fast); });
}

void FakeSessionManager::Die()
{
    SendToRegistered([](const Client &client) { SmsDie(client.Connection); });
    QTimer::singleShot(DieTimeoutMs, this, &FakeSessionManager::CloseConnections);
}

void FakeSessionManager::ShutdownCancelled()
{
    SendToRegistered([](const Client &client) { SmsShutdownCancelled(client.Connection); });
}

void FakeSessionManager::SaveComplete()
{
    SendToRegistered([](const Client &client) { SmsSaveComplete(client.Connection); });
}

void FakeSessionManager::Close(Client &client)
{
    Ice->Close(SmsGetIceConnection(client.Connection));
}

void FakeSessionManager::CloseConnections()
{
    for (IceConn connection : Ice->Readers.keys())
        Ice->Close(connection);
}
