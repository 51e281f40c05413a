#include "smtp_test_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

SmtpTestServer::SmtpTestServer(const QString &user, const QString &password, const QString &certificate)
{
    QStringList arguments{QStringLiteral(SMTP_TEST_SERVER_SCRIPT), Folder.path(), user, password};
    if (!certificate.isEmpty())
        arguments << certificate;
    Server.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!Server.waitForStarted(5000))
        return;
    while (!Server.canReadLine() && Server.state() == QProcess::Running)
        Server.waitForReadyRead(10000);
    ListenPort = quint16(Server.readLine().trimmed().toUInt());
}

SmtpTestServer::~SmtpTestServer()
{
    Server.kill();
    Server.waitForFinished(5000);
}

QStringList SmtpTestServer::Commands() const
{
    QFile log(QDir(Folder.path()).filePath(QStringLiteral("commands.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QList<QJsonObject> SmtpTestServer::Mails() const
{
    QList<QJsonObject> mails;
    for (int n = 1;; ++n) {
        QFile file(QDir(Folder.path()).filePath(QStringLiteral("%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly))
            return mails;
        mails << QJsonDocument::fromJson(file.readAll()).object();
    }
}

QByteArray SmtpTestServer::RawMail(int n) const
{
    QFile file(QDir(Folder.path()).filePath(QStringLiteral("%1.eml").arg(n)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SmtpTestServer::Log()
{
    return Server.readAllStandardError();
}

SelfSignedCertificate MakeSelfSignedCertificate(const QString &folder)
{
    const QDir dir(folder);
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                   key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    QFile keyFile(key);
    QFile certificateFile(certificate);
    QFile pem(dir.filePath(QStringLiteral("server.pem")));
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly) ||
        !pem.open(QIODevice::WriteOnly))
        return {};
    pem.write(keyFile.readAll() + certificateFile.readAll());
    return {pem.fileName(), certificate};
}
