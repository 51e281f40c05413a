#include "ftp_test_server.h"

namespace {

QStringList Arguments(const QString &root, const QString &user, const QString &password, const QString &certificate)
{
    QStringList arguments{QStringLiteral(FTP_TEST_SERVER_SCRIPT), root, user, password};
    if (!certificate.isEmpty())
        arguments << certificate;
    return arguments;
}

} // namespace

FtpTestServer::FtpTestServer(const QString &root, const QString &user, const QString &password,
                             const QString &certificate)
    : Server(Arguments(root, user, password, certificate))
{}
