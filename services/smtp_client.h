#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <curl/curl.h>
#include <functional>

struct ServerAccount;
class QThread;

// One mail for the SMTP envelope: sender, recipient and the message as it goes on the wire.
struct OutgoingMail
{
    QString From;
    QString To;
    QByteArray Message;
};

// The program's SMTP client. Each mail goes out on a thread of its own, so the windows stay responsive while the
// server is slow; the result comes back on the client's thread. A server gets the log-in and the mail only inside
// STARTTLS, after its certificate was verified against the account's CA file (the system's when none is set);
// otherwise nothing is sent.
class SmtpClient : public QObject
{
public:
    // How long a server may take: to accept the connection (TLS included), and to answer each command.
    struct Limits
    {
        int ConnectMs = 10000;
        int ResponseS = 60;
    };

    explicit SmtpClient(QObject *parent = nullptr);
    // Cancels the mails under way and waits for their threads; their results are not delivered.
    ~SmtpClient() override;

    // done gets libcurl's result (CURLE_OK: the server took the mail), unless the client was destroyed meanwhile.
    void Send(const ServerAccount &account, const OutgoingMail &mail, std::function<void(CURLcode result)> done);
    bool Busy() const { return !Running.isEmpty(); }

    Limits Timeouts;

private:
    static CURLcode Transfer(const ServerAccount &account, const OutgoingMail &mail, const Limits &limits,
                             const std::atomic<bool> &cancel);

    std::atomic<bool> Cancelled{false};
    QList<QThread *> Running;
};
