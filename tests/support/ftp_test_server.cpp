#include "ftp_test_server.h"

FtpTestServer::FtpTestServer(const QString &root, const QString &user, const QString &password,
                             const QString &certificate)
    : Server(QStringLiteral(FTP_TEST_SERVER_SCRIPT), {root, user, password}, certificate)
{}
