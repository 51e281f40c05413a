#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "services/curl_transfer.h"
#include "services/curl_worker.h"

// One mail for the SMTP envelope: sender, recipient and the message as it goes on the wire.
struct OutgoingMail
{
    QString From;
    QString To;
    QByteArray Message;
};

// The program's SMTP client: mails go out in order on its worker thread, so the windows stay responsive while a
// server is slow; each result comes back on the client's thread. A server gets the log-in and the mail only inside
// STARTTLS, after its certificate was verified against the account's CA file (the system's when none is set);
// otherwise nothing is sent.
class SmtpClient : public CurlWorker
{
public:
    explicit SmtpClient(QObject *parent = nullptr);
    // Cancels the mail under way and waits for the thread; no result is delivered after.
    ~SmtpClient() override;

    // done gets libcurl's result (CURLE_OK: the server took the mail), unless the client was closed meanwhile.
    void Send(const ServerAccount &account, const OutgoingMail &mail, std::function<void(CURLcode result)> done);

    // A mail server may think a while after the data before it answers, so only a long silence is a failure.
    TransferLimits Timeouts{10000, 60, 60};

private:
    CURLcode Transfer(const ServerAccount &account, const OutgoingMail &mail, const TransferLimits &limits);

    CurlSession Session;
};
