#include "services/smtp_client.h"

#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "services/service_accounts.h"

namespace {

// libcurl's global set-up must run once before the first handle, and not while another thread uses libcurl.
void InitialiseLibcurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The message handed to libcurl piece by piece.
struct MessageSource
{
    const QByteArray &Bytes;
    qsizetype Sent = 0;
};

size_t ReadMessage(char *buffer, size_t size, size_t count, void *data)
{
    auto *source = static_cast<MessageSource *>(data);
    const size_t length = std::min(size * count, size_t(source->Bytes.size() - source->Sent));
    std::memcpy(buffer, source->Bytes.constData() + source->Sent, length);
    source->Sent += qsizetype(length);
    return length;
}

// Called by libcurl about once a second and on every bit of progress: a non-zero answer ends the transfer.
int CheckCancel(void *cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool> *>(cancel)->load() ? 1 : 0;
}

QByteArray AngleAddress(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

} // namespace

SmtpClient::SmtpClient(QObject *parent)
    : QObject(parent)
{
    InitialiseLibcurl();
}

SmtpClient::~SmtpClient()
{
    Cancelled = true;
    for (QThread *thread : std::as_const(Running))
        thread->wait();
}

void SmtpClient::Send(const ServerAccount &account, const OutgoingMail &mail, std::function<void(CURLcode result)> done)
{
    QThread *thread = QThread::create([this, account, mail, limits = Timeouts, done = std::move(done)] {
        const CURLcode result = Transfer(account, mail, limits, Cancelled);
        // Queued to this object: dropped if the client is gone by then.
        QMetaObject::invokeMethod(
            this, [done, result] { done(result); }, Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("SmtpClient"));
    thread->setParent(this);
    Running.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        Running.removeOne(thread);
        thread->deleteLater();
    });
    thread->start();
}

CURLcode SmtpClient::Transfer(const ServerAccount &account, const OutgoingMail &mail, const Limits &limits,
                              const std::atomic<bool> &cancel)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return CURLE_FAILED_INIT;
    CURL *easy = handle.get();
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(account.Host);
    url.setPort(account.Port);
    curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
    // No log-in and no mail without TLS, and TLS only with a server whose certificate is verified.
    curl_easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.CaFile.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, account.CaFile.toUtf8().constData());
    // User name and password go to libcurl as options, never into the address.
    curl_easy_setopt(easy, CURLOPT_USERNAME, account.User.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, account.Password.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(limits.ConnectMs));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(limits.ResponseS));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &cancel);

    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, AngleAddress(mail.From).constData());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, AngleAddress(mail.To).constData()), &curl_slist_free_all);
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    MessageSource source{mail.Message};
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, &source);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(mail.Message.size()));
    return curl_easy_perform(easy);
}
