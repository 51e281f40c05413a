#pragma once

#include <QString>

#include "python_test_server.h"

// A real FTP server for the tests: pyftpdlib (Debian's, run with /usr/bin/python3) on 127.0.0.1 with a port the
// system chooses, serving root to one user. With a certificate it speaks explicit FTPS (AUTH TLS) only, for the
// log-in and the data connections; without, plain FTP only. A file whose name begins with "drop" is sent half, then the
// session is cut.
class FtpTestServer
{
public:
    FtpTestServer(const QString &root, const QString &user, const QString &password,
                  const QString &certificate = QString());

    // 0 when the server did not start.
    quint16 Port() const { return Server.Port(); }
    // What the server logged so far.
    QByteArray Log() { return Server.Log(); }

private:
    PythonTestServer Server;
};
