#pragma once

#include <QHash>
#include <QStringList>

#include "workbench/secondary_window.h"

class QTcpServer;
class QTcpSocket;

// The local relay: while this instance is connected to a controller, programs on the same computer (a second
// instance that cannot open the serial port) send command lines to port 4999 and receive every reply line.
// Everything runs on the user-interface thread; the window is never shown.
class TForm18 : public SecondaryWindow
{
public:
    // A client whose line grows past MaxLineLength without LF, or that leaves more than MaxUnsent bytes of reply
    // lines waiting to be written, is dropped: it must not hold up the workbench or the other clients.
    static constexpr qsizetype MaxLineLength = 1024;
    static constexpr qint64 MaxUnsent = 256 * 1024;
    // Back-pressure: no client is read while the queue holds QueueLimit lines, and one tick sends at most that
    // many. What a fast client sends meanwhile waits in its own socket buffers, so nothing is dropped.
    static constexpr qsizetype QueueLimit = 64;
    // Shown in the command memo when a client is dropped for speaking HTTP, or for sending other than text.
    static inline const QString HttpRefusedNote = QStringLiteral("RELAY: HTTP REQUEST REFUSED");
    static inline const QString BinaryRefusedNote = QStringLiteral("RELAY: BINARY DATA REFUSED");

    TForm18();
    // Stops the relay first: a client closed while the window is half torn down must not call back into it.
    ~TForm18() override;

    // True when a relay server answers on this computer.
    bool VerbindungUeberVelantorMoeglich();
    // Start and stop the relay server; starting a running server and stopping a stopped one change nothing.
    void Button1Click();
    void Button2Click();
    // Copies a reply line to every relay client.
    void IdTCPServer1Mysenden(const QString &line);
    // Takes whole lines of the clients into the queue, one line of each client in turn, until the queue is full or
    // no client has a whole line waiting. Called when a client sent something and when the queue was drained.
    void ReadClients();

    // 1 after an activation failed: no further activation until the connect button is pressed again.
    quint8 RelayStartFailed = 0;
    // The relay's port; tests move it off the fixed one so they do not meet a running relay.
    quint16 RelayPort = 4999;
    QTcpServer *IdTCPServer1;
    // Command lines received and not yet sent, oldest first; the main window's 100 ms timer takes them out.
    QStringList RelayCommandQueue;

    struct Client
    {
        QByteArray Pending;    // read from the socket, not yet taken: whole lines and the start of one
        qsizetype Checked = 0; // bytes of Pending's first line found to be text so far; not looked at again
        bool Gone = false;     // it has hung up; its lines still waiting are taken before it is dropped
    };
    QHash<QTcpSocket *, Client> RelayClients;

private:
    void IdTCPServer1Connect();
    // Takes one line of the client into the queue; false when it has no whole line waiting or was dropped.
    bool IdTCPServer1Execute(QTcpSocket *client);
    void ClientGone(QTcpSocket *client);
    void Refuse(QTcpSocket *client, const QString &note);
    void DropClient(QTcpSocket *client);
};
