#pragma once

#include <QNetworkAccessManager>
#include <QString>

class QNetworkReply;
class QUrl;

// The main window's web client: the firmware check and the online controller picture use it with these settings.
// It never goes through a proxy.
class WebClient : public QNetworkAccessManager
{
public:
    explicit WebClient(QObject *parent = nullptr);

    // A GET with the settings below. The reply is aborted (OperationCanceledError) when the connection is not made
    // within ConnectTimeoutMs or the answer pauses for longer than ReadTimeoutMs; 0 waits without limit. Without
    // HandleRedirects a redirection is the answer itself.
    QNetworkReply *Get(const QUrl &url);

    int RedirectMaximum = 0;
    bool HandleRedirects = true;
    int ConnectTimeoutMs = 0;
    int ReadTimeoutMs = 0;
    QString UserAgent;
    QString Accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
};
