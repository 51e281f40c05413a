#pragma once

#include <QDeadlineTimer>

#include "fake_session_manager.h"

// libSM's headers come after every Qt header: they define Status, which breaks Qt's.
#include <X11/SM/SMlib.h>

// One client of the fake session manager, from its connection's protocol setup on: libSM's callbacks for its messages
// record them into it.
struct FakeSessionManager::Client
{
    explicit Client(SmsConn connection)
        : Connection(connection)
    {}

    SmsConn Connection; // null once the connection has ended
    SessionClient Record;

    // libSM's SmsNewClientProc: a new client of the manager.
    static Status New(SmsConn connection, SmPointer manager, unsigned long *mask, SmsCallbacks *callbacks, char **);

private:
    static Client &Of(SmPointer client) { return *static_cast<Client *>(client); }
    static void Note(SmPointer client, const QString &message) { Of(client).Record.Messages << message; }

    static Status Register(SmsConn connection, SmPointer client, char *previousId);
    static void CloseConnection(SmsConn connection, SmPointer client, int count, char **reasons);
    // A client's properties are taken and forgotten: the tests look at what it does, not at what it says of itself.
    static void SetProperties(SmsConn, SmPointer, int count, SmProp **properties);
    static void DeleteProperties(SmsConn, SmPointer, int count, char **names);
};
