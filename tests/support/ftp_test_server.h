#pragma once

#include <QProcess>
#include <QString>

// A real FTP server for the tests: pyftpdlib (Debian's, run with /usr/bin/python3) on 127.0.0.1 with a port the
// system chooses, serving root to one user. With a certificate it speaks explicit FTPS (AUTH TLS) only, for the
// log-in and the data connections; without, plain FTP only. A file whose name begins with "drop" is sent half, then the session is cut.
class FtpTestServer
{
public:
    FtpTestServer(const QString &root, const QString &user, const QString &password,
                  const QString &certificate = QString());
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // 0 when the server did not start.
    quint16 Port() const { return ListenPort; }
    // What the server logged so far.
    QByteArray Log();

private:
    QProcess Server;
    quint16 ListenPort = 0;
};

// A self-signed certificate for 127.0.0.1 made with openssl in folder: the PEM with key and certificate for the
// server, and the certificate alone, which the client trusts as its CA file. Empty texts when openssl failed.
struct TestCertificate
{
    QString ServerPem;
    QString CaFile;
};
TestCertificate MakeTestCertificate(const QString &folder);
