/*
 * Sends HTTP requests with common headers, redirect rules and time-outs. Get and Send both build
 * their request with Request and pass the reply through Watched, which ties a watchdog timer to
 * it. The public settings are read when a request is made, so they must be set before and do not
 * affect replies under way. A time-out leaves its text on the reply, where TimeoutText finds it.
 * LimitAnswerSize is separate and has to be called for a reply that needs a limit.
 */
#include "link/web_client.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Set on a reply when its watchdog aborted it.
constexpr char TimeoutProperty[] = "WebClientTimeout";

} // namespace

bool IsWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

WebClient::WebClient(QObject *parent)
    : QNetworkAccessManager(parent)
{
    setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply *WebClient::Get(const QUrl &url)
{
    return Watched(get(Request(url)));
}

QNetworkReply *WebClient::Send(const QByteArray &method, const QUrl &url, const QByteArray &body,
                               const QByteArray &contentType)
{
    QNetworkRequest request = Request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return Watched(sendCustomRequest(request, method, body));
}

void LimitAnswerSize(QNetworkReply *reply, qint64 maxBytes)
{
    // One byte more than allowed, so that an excess can show: with a limit of 1000 the buffer
    // takes 1001 bytes, and 1001 > 1000 aborts. bytesAvailable counts only unread bytes, so the
    // limit holds for callers that leave the answer in the reply until it is finished.
    reply->setReadBufferSize(maxBytes + 1);
    const auto check = [reply, maxBytes] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((declared.isValid() && declared.toLongLong() > maxBytes) || reply->bytesAvailable() > maxBytes)
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
}

QString WebClient::TimeoutText(const QNetworkReply *reply)
{
    return reply->property(TimeoutProperty).toString();
}

QNetworkRequest WebClient::Request(const QUrl &url) const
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
    return request;
}

QNetworkReply *WebClient::Watched(QNetworkReply *reply) const
{
    // The connect time-out runs until the request is out; from then on every piece of the answer restarts the
    // read time-out.
    auto *watchdog = new QTimer(reply);
    watchdog->setSingleShot(true);
    const auto arm = [watchdog](int ms, const char *timeoutText) {
        // The text is stored on the timer with each start and so names the phase that is running.
        // A time of 0 stops the timer, which also ends the connect time-out once the request is
        // out.
        watchdog->setProperty(TimeoutProperty, QString::fromLatin1(timeoutText));
        if (ms > 0)
            watchdog->start(ms);
        else
            watchdog->stop();
    };
    arm(ConnectTimeoutMs, "Connect timed out.");
    // Copied, so the handlers keep the value of this request when the setting changes later.
    const int readTimeoutMs = ReadTimeoutMs;
    const auto armRead = [arm, readTimeoutMs] { arm(readTimeoutMs, "Read timed out."); };
    connect(reply, &QNetworkReply::requestSent, watchdog, armRead);
    connect(reply, &QNetworkReply::downloadProgress, watchdog, armRead);
    connect(reply, &QNetworkReply::finished, watchdog, &QTimer::stop);
    connect(watchdog, &QTimer::timeout, reply, [watchdog, reply] {
        // Must come before abort(), which emits finished() at once: handlers of that signal
        // already ask for TimeoutText.
        reply->setProperty(TimeoutProperty, watchdog->property(TimeoutProperty));
        reply->abort();
    });
    return reply;
}
