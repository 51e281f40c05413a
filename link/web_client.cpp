#include "link/web_client.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

WebClient::WebClient(QObject *parent)
    : QNetworkAccessManager(parent)
{
    setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply *WebClient::Get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    request.setRawHeader("Accept", Accept.toLatin1());
    if (HandleRedirects) {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(RedirectMaximum);
    } else {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply *reply = get(request);

    // The connect time-out runs until the request is out; from then on every piece of the answer restarts the
    // read time-out.
    auto *watchdog = new QTimer(reply);
    watchdog->setSingleShot(true);
    const auto arm = [watchdog](int ms) {
        if (ms > 0)
            watchdog->start(ms);
        else
            watchdog->stop();
    };
    arm(ConnectTimeoutMs);
    const int readTimeoutMs = ReadTimeoutMs;
    connect(reply, &QNetworkReply::requestSent, watchdog, [arm, readTimeoutMs] { arm(readTimeoutMs); });
    connect(reply, &QNetworkReply::downloadProgress, watchdog, [arm, readTimeoutMs] { arm(readTimeoutMs); });
    connect(reply, &QNetworkReply::finished, watchdog, &QTimer::stop);
    connect(watchdog, &QTimer::timeout, reply, &QNetworkReply::abort);
    return reply;
}
