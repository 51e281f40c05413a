#pragma once

#include <QTcpSocket>

// The TCP client to the controller. It remembers the host it was last sent to, because a connection to the local
// relay is recognised by that name.
class TcpClient : public QTcpSocket
{
public:
    using QTcpSocket::QTcpSocket;
    // The main window is already half torn down when its children go: no status event may reach it then.
    ~TcpClient() override { blockSignals(true); }

    bool Connected() const { return state() == ConnectedState; }

    QString Host;
};

// A connection to this host is one to the local relay of another instance.
inline const QString RelayHost = QStringLiteral("127.0.0.1");
