#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server for the tests: aiosmtpd (Debian's, run with /usr/bin/python3) on 127.0.0.1 with a port the
// system chooses, taking mail only after a log-in of one user. With a certificate it offers STARTTLS and takes
// AUTH and mail only inside it; without, it offers AUTH in plain text, so a client that logs in anyway is seen.
class SmtpTestServer
{
public:
    SmtpTestServer(const QString &user, const QString &password, const QString &certificate = QString());
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    // 0 when the server did not start.
    quint16 Port() const { return ListenPort; }
    // The verbs of the commands received so far, in order ("EHLO", "STARTTLS", "AUTH", "MAIL" ...).
    QStringList Commands() const;
    // The mails taken so far, each decoded by Python's email package: mail_from, rcpt_tos, from, to, subject,
    // date, content_type, charset, transfer_encoding, body, longest_line (octets).
    QList<QJsonObject> Mails() const;
    // The bytes of mail n (from 1) as received.
    QByteArray RawMail(int n) const;
    // What the server wrote on its error output.
    QByteArray Log();

private:
    QTemporaryDir Folder;
    QProcess Server;
    quint16 ListenPort = 0;
};

// A self-signed certificate for 127.0.0.1 made with openssl in folder: the PEM with key and certificate for the
// server, and the certificate alone, which the client trusts as its CA file. Empty texts when openssl failed.
struct SelfSignedCertificate
{
    QString ServerPem;
    QString CaFile;
};
SelfSignedCertificate MakeSelfSignedCertificate(const QString &folder);
