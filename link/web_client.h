#pragma once

#include <QNetworkAccessManager>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

// The browser-like user-agent text that the workbench's web clients send.
inline const QString BrowserUserAgent =
    QStringLiteral("Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0; Acoo Browser; GTB5; Mozilla/4.0 "
                   "(compatible; MSIE 6.0; Windows NT 5.1; SV1) ; Maxthon; InfoPath.1; .NET CLR 3.5.30729; "
                   ".NET CLR 3.0.30618)");

// Addresses come from settings files and servers: only a valid http or https address with a host is asked or opened
// as a web page, never a local file or another scheme.
bool IsWebAddress(const QUrl &url);

// Aborts the reply (it then ends as OperationCanceledError) as soon as its answer is known to be longer than
// maxBytes, by its declared length or by what has arrived: answers asked for by themselves, after a connect or a tab
// change, must not fill the memory with whatever a server sends.
void LimitAnswerSize(QNetworkReply *reply, qint64 maxBytes);

// A web client with the settings below: the main window's serves the firmware check and the online controller
// picture, the HTTP test window has its own. It never goes through a proxy.
class WebClient : public QNetworkAccessManager
{
public:
    explicit WebClient(QObject *parent = nullptr);

    // A GET with the settings below. The reply is aborted (OperationCanceledError) when the connection is not made
    // within ConnectTimeoutMs or the answer pauses for longer than ReadTimeoutMs; 0 waits without limit. Without
    // HandleRedirects a redirection is the answer itself.
    QNetworkReply *Get(const QUrl &url);
    // The same for a request of any method with a body of the given content type.
    QNetworkReply *Send(const QByteArray &method, const QUrl &url, const QByteArray &body,
                        const QByteArray &contentType);
    // For a reply that a time-out aborted: "Connect timed out." or "Read timed out."; empty otherwise.
    static QString TimeoutText(const QNetworkReply *reply);

    int RedirectMaximum = 0;
    bool HandleRedirects = true;
    int ConnectTimeoutMs = 0;
    int ReadTimeoutMs = 0;
    QString UserAgent;
    QString Accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");

private:
    QNetworkRequest Request(const QUrl &url) const;
    QNetworkReply *Watched(QNetworkReply *reply) const;
};
