#include "services/smtp_client.h"

#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>

#include "services/service_accounts.h"

namespace {

// The message handed to libcurl a part at a time.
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

QByteArray AngleAddress(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

} // namespace

SmtpClient::SmtpClient(QObject *parent)
    : CurlWorker(parent)
{
    Attach(&Session);
}

SmtpClient::~SmtpClient()
{
    // No job may outlive the session.
    Stop();
}

void SmtpClient::Send(const ServerAccount &account, const OutgoingMail &mail, std::function<void(CURLcode result)> done)
{
    Run<CURLcode>([this, account, mail, limits = Timeouts] { return Transfer(account, mail, limits); },
                  std::move(done));
}

// Runs on the worker thread. The account is read afresh for every mail, so the session is set up for each.
CURLcode SmtpClient::Transfer(const ServerAccount &account, const OutgoingMail &mail, const TransferLimits &limits)
{
    Session.Configure(account, "smtp", limits);
    CURL *easy = Session.Easy();
    if (!easy)
        return CURLE_FAILED_INIT;
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(account.Host);
    url.setPort(account.Port);
    curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, AngleAddress(mail.From).constData());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, AngleAddress(mail.To).constData()), &curl_slist_free_all);
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    MessageSource source{mail.Message};
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, &source);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(mail.Message.size()));
    // Every mail ends its connection (QUIT and close) instead of leaving it logged in for a next one.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    const CURLcode result = Session.Perform();
    // The handle outlives this mail: nothing may point at what ends here.
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(easy, CURLOPT_READDATA, nullptr);
    return result;
}
