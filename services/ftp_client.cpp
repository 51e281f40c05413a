#include "services/ftp_client.h"

#include <QBuffer>
#include <QSaveFile>
#include <QUrl>

#include "link/whole_file.h"
#include "services/ftp_listing.h"

namespace {

size_t WriteTo(char *data, size_t size, size_t count, void *target)
{
    const size_t bytes = size * count;
    auto *device = static_cast<QIODevice *>(target);
    // A short count makes libcurl stop with CURLE_WRITE_ERROR.
    if (device && WholeFile::WriteAll(*device, QByteArrayView(data, qsizetype(bytes))) != qint64(bytes))
        return 0;
    return bytes;
}

} // namespace

FtpClient::FtpClient(const ServerAccount &account, const TransferLimits &limits)
    : Host(account.Host)
    , Port(account.Port > 0 && account.Port <= 65535 ? account.Port : 21)
    , Passive(account.Passive)
    , AllowPlain(account.AllowPlainFtp)
{
    Curl.Configure(account, "ftp", limits);
    CURL *easy = Curl.Easy();
    if (!easy)
        return;
    curl_easy_setopt(easy, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, long(limits.ResponseS) * 1000);
    // One CWD to the whole folder, as the paths are absolute.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteTo);
}

bool FtpClient::ActiveTlsDataWorks()
{
    return curl_version_info(CURLVERSION_NOW)->version_num >= 0x080000;
}

void FtpClient::UseTls(bool tls)
{
    Curl.UseTls(tls ? TlsUse::Required : TlsUse::None);
    // "-": the server connects back to the address of the control connection.
    const bool passive = Passive || (tls && !ActiveTlsDataWorks());
    curl_easy_setopt(Curl.Easy(), CURLOPT_FTPPORT, passive ? nullptr : "-");
}

QByteArray FtpClient::Url(const QString &path) const
{
    QUrl server;
    server.setScheme(QStringLiteral("ftp"));
    server.setHost(Host);
    server.setPort(Port);
    if (!server.isValid() || server.host().isEmpty())
        return {};
    // Every name is encoded whole, so that nothing in it (";type=", "?", "#") is read as part of the address. The
    // leading "/" of an absolute path stays, and libcurl changes to the folder from the root.
    QByteArray encoded = server.toEncoded() + '/';
    const QStringList segments = path.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            encoded += '/';
        encoded += QUrl::toPercentEncoding(segments[i]);
    }
    return encoded;
}

CURLcode FtpClient::Request(const QString &path, bool noBody, const char *command, QIODevice *target)
{
    CURL *easy = Curl.Easy();
    if (!easy)
        return CURLE_FAILED_INIT;
    const QByteArray url = Url(path);
    if (url.isEmpty())
        return CURLE_URL_MALFORMAT;
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_NOBODY, noBody ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, target);
    return Curl.Perform();
}

CURLcode FtpClient::Login()
{
    // Asked for TLS, libcurl sends nothing of the account before the server has agreed to it.
    UseTls(true);
    CURLcode code = Request(QString(), true, nullptr, nullptr);
    if (code == CURLE_USE_SSL_FAILED && AllowPlain) {
        UseTls(false);
        code = Request(QString(), true, nullptr, nullptr);
    }
    return code;
}

CURLcode FtpClient::ChangeDir(const QString &dir)
{
    return Request(dir + u'/', true, nullptr, nullptr);
}

CURLcode FtpClient::List(const QString &dir, QStringList &lines)
{
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    const CURLcode code = Request(dir + u'/', false, "MLSD", &listing);
    lines = ListingLines(listing.data());
    return code;
}

CURLcode FtpClient::Size(const QString &path, qint64 &size)
{
    size = -1;
    const CURLcode code = Request(path, true, nullptr, nullptr);
    if (code != CURLE_OK)
        return code;
    curl_off_t length = -1;
    curl_easy_getinfo(Curl.Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    size = qint64(length);
    // Without the server's size a download cannot be checked.
    return size < 0 ? CURLE_FTP_COULDNT_RETR_FILE : CURLE_OK;
}

CURLcode FtpClient::Retrieve(const QString &path, QIODevice &target)
{
    return Request(path, false, nullptr, &target);
}

FtpDownload FtpClient::DownloadFile(const QString &path, QSaveFile &target)
{
    FtpDownload download;
    const auto notWritable = [&download](const QString &reason) {
        download.Result = FtpDownload::Outcome::TargetNotWritable;
        download.LocalReason = reason;
        return download;
    };
    // Unbuffered: every write meets the disk itself, so a failure comes with its reason and ends the transfer.
    if (target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        download.Code = Size(path, download.Size);
        if (download.Code == CURLE_OK)
            download.Code = Retrieve(path, target);
    }
    // A write refused by the file ends the transfer with CURLE_WRITE_ERROR; the file's error says why.
    if (!target.isOpen() || target.error() != QFileDevice::NoError)
        return notWritable(target.errorString());
    if (download.Code != CURLE_OK)
        return download;
    // Only the system's sync tells whether the bytes have reached the disk. Done here, the commit on the window's
    // thread finds nothing left to write, so a large file never holds the window.
    if (QString reason; !WholeFile::Flush(target, &reason))
        return notWritable(reason);
    if (target.pos() != download.Size)
        download.Code = CURLE_PARTIAL_FILE;
    else
        download.Result = FtpDownload::Outcome::Done;
    return download;
}
