#pragma once

#include <QDeadlineTimer>
#include <QTimer>

#include "fake_session_manager.h"

// libSM's headers come after every Qt header: they define Status, which breaks Qt's.
#include <X11/SM/SMlib.h>

// One client of the fake session manager, from its connection's protocol setup on: libSM's callbacks for its messages
// record them into it.
struct FakeSessionManager::Client
{
    Client(FakeSessionManager &manager, SmsConn connection);

    SmsConn Connection; // null once the connection has ended
    SessionClient Record;

    // Sends a save and gives the client the manager's time to answer it.
    void SaveYourself(int saveType, bool shutdown, int interactStyle, bool fast);

    // libSM's SmsNewClientProc: a new client of the manager.
    static Status New(SmsConn connection, SmPointer manager, unsigned long *mask, SmsCallbacks *callbacks, char **);

private:
    static Client &Of(SmPointer client) { return *static_cast<Client *>(client); }
    static void Note(SmPointer client, const QString &message);

    static void InteractRequest(SmsConn connection, SmPointer client, int dialogType);
    static void InteractDone(SmsConn connection, SmPointer client, Bool cancelShutdown);
    static void SaveYourselfDone(SmsConn connection, SmPointer client, Bool success);

    static Status Register(SmsConn connection, SmPointer client, char *previousId);
    static void CloseConnection(SmsConn connection, SmPointer client, int count, char **reasons);
    // A client's properties are taken and forgotten: the tests look at what it does, not at what it says of itself.
    static void SetProperties(SmsConn, SmPointer, int count, SmProp **properties);
    static void DeleteProperties(SmsConn, SmPointer, int count, char **names);

    FakeSessionManager &Manager;
    // The save that waits for the client's answer, if any: how it may interact, and the time it has left, which stands
    // still while it interacts.
    bool Saving = false;
    int InteractStyle = SmInteractStyleNone;
    QTimer SaveTime;
};
