/*
 * Starts the script with a log path inside this object's temporary folder, and rebuilds what each
 * connection did by reading that log afresh at every call.
 */
#include "ftp_test_server.h"

#include <QDir>
#include <QFile>

namespace {

QString SessionLog(const QTemporaryDir &folder)
{
    return QDir(folder.path()).filePath(QStringLiteral("sessions.log"));
}

} // namespace

FtpTestServer::FtpTestServer(const QString &root, const QString &user, const QString &password,
                             const QString &certificate)
    : Server(QStringLiteral(FTP_TEST_SERVER_SCRIPT), {root, user, password, SessionLog(Folder)}, certificate)
{}

QList<QStringList> FtpTestServer::Sessions() const
{
    QFile log(SessionLog(Folder));
    QList<QStringList> sessions;
    if (!log.open(QIODevice::ReadOnly))
        return sessions;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        const int session = words[0].toInt();
        if (session < 1)
            continue;
        // Lines of different sessions may interleave. If "2 CONNECT" comes first, the list grows
        // to two entries, entry 0 stays empty and the word goes to entry 1.
        if (sessions.size() < session)
            sessions.resize(session);
        sessions[session - 1] << QString::fromLatin1(words[1]);
    }
    return sessions;
}
