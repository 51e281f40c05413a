#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "python_test_server.h"

// A real SMTP server for the tests: aiosmtpd (Debian's, run with /usr/bin/python3) on 127.0.0.1 with a port the
// system chooses, taking mail only after a log-in of one user. With a certificate it offers STARTTLS and takes
// AUTH and mail only inside it; without, it offers AUTH in plain text, so a client that logs in anyway is seen.
class SmtpTestServer
{
public:
    SmtpTestServer(const QString &user, const QString &password, const QString &certificate = QString());

    // 0 when the server did not start.
    quint16 Port() const { return Server.Port(); }
    // The verbs of the commands received so far, in order ("EHLO", "STARTTLS", "AUTH", "MAIL" ...), and "CLOSE"
    // where a connection ended.
    QStringList Commands() const;
    // The mails taken so far, each decoded by Python's email package: mail_from, rcpt_tos, from, to, subject,
    // date, content_type, charset, transfer_encoding, body, longest_line (octets).
    QList<QJsonObject> Mails() const;
    // The bytes of mail n (from 1) as received.
    QByteArray RawMail(int n) const;
    // What the server wrote on its error output.
    QByteArray Log() { return Server.Log(); }

private:
    QTemporaryDir Folder; // made before the server, which writes into it
    PythonTestServer Server;
};
