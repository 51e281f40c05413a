#pragma once

#include <QString>
#include <QStringList>

#include "services/curl_transfer.h"
#include "services/service_accounts.h"

class QIODevice;
class QSaveFile;

// The outcome of a download into a local file.
struct FtpDownload
{
    enum class Outcome { Done, TargetNotWritable, TransferFailed };
    Outcome Result = Outcome::TransferFailed;
    CURLcode Code = CURLE_OK;
    qint64 Size = 0;     // the server's size of the file
    QString LocalReason; // TargetNotWritable: why, in the system's words

    bool Done() const { return Result == Outcome::Done; }
};

// The FTP side of a session with one server, blocking: it runs on a worker thread (see FtpConnection). Paths are
// absolute on the server ("/update", "/update/a.bin"). One control connection is kept from request to request; all
// transfers are binary, only IPv4 is used.
//
// TLS: the log-in asks for explicit FTPS (AUTH TLS) and sends the user name and password only inside it, after the
// server's certificate was verified. Only an account that allows plain FTP (AllowPlainFtp) logs in again in plain
// text, and only when the server refuses AUTH TLS; a certificate that fails never leads to plain text. When TLS is in
// use, the data connections are protected as well.
//
// The data connections are active (the server connects back) unless the account asks for passive mode. libcurl
// before 8.0 loses the TLS layer of an active data connection and then waits for ever, so with such a libcurl a
// TLS session opens its data connections passively.
class FtpClient
{
public:
    FtpClient(const ServerAccount &account, const TransferLimits &limits);

    CurlSession &Session() { return Curl; }

    // Connects and logs in; CURLE_USE_SSL_FAILED when the server offers no TLS and the account needs it.
    CURLcode Login();
    CURLcode ChangeDir(const QString &dir);
    // The machine-readable listing (MLSD) of the folder, one entry a line.
    CURLcode List(const QString &dir, QStringList &lines);
    CURLcode Size(const QString &path, qint64 &size);
    // The file in binary into target.
    CURLcode Retrieve(const QString &path, QIODevice &target);

    // The file into target, which is opened here: it is written beside its path and compared with the server's
    // SIZE. Done means that it arrived whole and every byte reached the disk; only the caller's commit puts it in
    // place (FtpConnection::Download).
    // A write that fails is a TargetNotWritable with the file's reason, never a failure of the connection.
    FtpDownload DownloadFile(const QString &path, QSaveFile &target);

    // Whether this libcurl keeps TLS on active data connections.
    static bool ActiveTlsDataWorks();

private:
    // The address of a server path; a folder ends with "/". Empty when the host setting is no host name.
    QByteArray Url(const QString &path) const;
    CURLcode Request(const QString &path, bool noBody, const char *command, QIODevice *target);
    void UseTls(bool tls);

    CurlSession Curl;
    QString Host;
    int Port;
    bool Passive;
    bool AllowPlain;
};
