#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// What one client has done with the session manager.
struct SessionClient
{
    // Given at its registration.
    QString Id;
    // What it did, in order: "RegisterClient", "SaveYourselfDone(success)" or "SaveYourselfDone(failure)",
    // "InteractRequest(normal)" or "InteractRequest(error)", "InteractDone" or "InteractDone(cancel shutdown)",
    // "SaveYourselfRequest", "SaveYourselfPhase2Request" (only recorded: this manager starts no save of its own and
    // sends no second phase), "CloseConnection", or "ConnectionLost" where its connection ended without
    // CloseConnection; and "TimedOut" where the manager closed its connection because its save took too long.
    QStringList Messages;
    // When each message arrived, in milliseconds of the steady clock (QDeadlineTimer::current().deadline()), which
    // other processes of this machine read alike.
    QList<qint64> MessageTimesMs;
    // Its connection is open: it is still part of the session.
    bool Connected = false;
};

// The session manager of a desktop session, for a program under test that registers with it through SESSION_MANAGER:
// it takes clients on this machine only, records what they do, and sends what the test asks for to every client that
// is registered and still connected. As a desktop's manager does, it grants a client's request to interact with the
// person where the save allows it, and gives each client SaveTimeoutMs to answer a save, not counting the time it
// interacts; a client that takes longer loses its connection. It runs on the event loop of the test; wait for a
// client's answers with QTRY_*. libSM has one session manager per process: one at a time.
class FakeSessionManager : public QObject
{
    Q_OBJECT
public:
    FakeSessionManager();
    ~FakeSessionManager() override;

    // The value of SESSION_MANAGER for the clients; empty when it could not listen.
    QString Address() const;
    // Every client that has registered, in order, connected or not.
    QList<SessionClient> Clients() const;

    // The messages of a session's save and end (the constants are in <X11/SM/SM.h>).
    void SaveYourself(int saveType, bool shutdown, int interactStyle, bool fast);
    // As a desktop's manager does, it waits DieTimeoutMs for the clients to leave, then closes the connections of
    // those that are still there.
    void Die();
    void ShutdownCancelled();
    void SaveComplete();
    // Closes every client's connection from this side, as a manager does at its own end or when a client did not
    // answer its save in time.
    void CloseConnections();

    int DieTimeoutMs = 7000;
    int SaveTimeoutMs = 60000;

private:
    struct Client; // a client's side of the protocol; libSM's callbacks record into it
    // The listeners and the connections. libICE's types stay out of this header: its Status macro breaks the Qt
    // headers that come after it.
    struct Transport;
    template <typename Send> void SendToRegistered(Send send);
    // Closes the client's connection from this side.
    void Close(Client &client);

    std::vector<std::unique_ptr<Client>> ClientList;
    std::unique_ptr<Transport> Ice;
};
