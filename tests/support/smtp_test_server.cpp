/*
 * Runs the Python server script on a temporary folder and answers each query by reading that
 * folder's files anew, so results grow while the server works.
 */
#include "smtp_test_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

SmtpTestServer::SmtpTestServer(const QString &user, const QString &password, const QString &certificate)
    : Server(QStringLiteral(SMTP_TEST_SERVER_SCRIPT), {Folder.path(), user, password}, certificate)
{}

QStringList SmtpTestServer::Commands() const
{
    QFile log(QDir(Folder.path()).filePath(QStringLiteral("commands.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the one after the final line break: "EHLO\nAUTH\n" gives two
    // entries, not three.
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QList<QJsonObject> SmtpTestServer::Mails() const
{
    QList<QJsonObject> mails;
    // Mail numbers must run without a gap, since the first file that does not open ends the list:
    // with 1.json and 2.json there, n = 3 returns two mails.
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
