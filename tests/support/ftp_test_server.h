#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "python_test_server.h"

// A real FTP server for the tests: pyftpdlib (Debian's, run with /usr/bin/python3) on 127.0.0.1 with a port the
// system chooses, serving root to one user. With a certificate it speaks explicit FTPS (AUTH TLS) only, for the
// log-in and the data connections; without, plain FTP only, and it refuses AUTH TLS. A file whose name begins with
// "drop" is sent half, then the session is cut; one whose name begins with "stall" is sent half, then nothing more.
class FtpTestServer
{
public:
    FtpTestServer(const QString &root, const QString &user, const QString &password,
                  const QString &certificate = QString());

    // 0 when the server did not start.
    quint16 Port() const { return Server.Port(); }
    // What the server logged so far.
    QByteArray Log() { return Server.Log(); }
    // What each control connection did, in the order they were accepted: "CONNECT", the verb of every command it
    // sent ("AUTH", "USER", "PASS", "QUIT" ...), and "CLOSE" once the connection has ended, whoever ended it.
    QList<QStringList> Sessions() const;

private:
    QTemporaryDir Folder; // made before the server, which writes into it
    PythonTestServer Server;
};
