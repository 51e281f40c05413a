#include "ftp_test_server.h"

#include <QDir>
#include <QFile>

FtpTestServer::FtpTestServer(const QString &root, const QString &user, const QString &password,
                             const QString &certificate)
{
    QStringList arguments{QStringLiteral(FTP_TEST_SERVER_SCRIPT), root, user, password};
    if (!certificate.isEmpty())
        arguments << certificate;
    Server.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!Server.waitForStarted(5000))
        return;
    while (!Server.canReadLine() && Server.state() == QProcess::Running)
        Server.waitForReadyRead(10000);
    ListenPort = quint16(Server.readLine().trimmed().toUInt());
}

FtpTestServer::~FtpTestServer()
{
    Server.kill();
    Server.waitForFinished(5000);
}

QByteArray FtpTestServer::Log()
{
    return Server.readAllStandardError();
}

TestCertificate MakeTestCertificate(const QString &folder)
{
    const QDir dir(folder);
    const QString key = dir.filePath("key.pem");
    const QString certificate = dir.filePath("cert.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    QFile keyFile(key);
    QFile certificateFile(certificate);
    QFile pem(dir.filePath("server.pem"));
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly) ||
        !pem.open(QIODevice::WriteOnly))
        return {};
    pem.write(keyFile.readAll() + certificateFile.readAll());
    return {pem.fileName(), certificate};
}
