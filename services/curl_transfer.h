#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <functional>
#include <mutex>

struct ServerAccount;

// How a session asks for TLS on a protocol that begins in plain text (AUTH TLS of FTP, STARTTLS of SMTP). The
// server's certificate is verified whenever TLS is used; a certificate that fails is a failure, never a fall-back.
enum class TlsUse {
    None,     // plain text, TLS is not asked for
    Required, // nothing is sent without TLS (the default of every session)
};

// How long a session waits. A transfer that moves data slowly but steadily is never cut: only a stall counts.
struct TransferLimits
{
    int ConnectMs = 10000; // to open a connection, TLS handshake included
    int ResponseS = 2;     // for the server's reply to a command
    int StallS = 3;        // a data transfer that moves no byte for this long fails
};

// Why a request failed, as far as a user can do something about it.
enum class TransferFailure {
    None,
    Cancelled,
    Unreachable, // name not resolved, connection refused or not made in time
    Login,       // user name or password refused
    NoTls,       // TLS was required and the server does not offer it
    Certificate, // the TLS handshake or the server's certificate failed
    TimedOut,    // a reply or the data stalled
    Refused,     // the server refused the folder or file
    Other,
};
TransferFailure ClassifyFailure(CURLcode code);

// One libcurl session with a server: its connections are kept from one request to the next until Shutdown. The
// session is used on one thread at a time; Cancel may be called from any thread.
class CurlSession
{
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession &) = delete;
    CurlSession &operator=(const CurlSession &) = delete;

    // What every request of the session keeps: the server's account (user name and password go to libcurl as
    // options, never into an address, and are never logged), its CA file, the one protocol scheme allowed and the
    // limits.
    void Configure(const ServerAccount &account, const char *scheme, const TransferLimits &limits);
    void UseTls(TlsUse tls);

    // Requests are set up on this handle (address, body, custom command, write function) and then performed.
    CURL *Easy() const { return EasyHandle; }
    // Runs the request set up on Easy() to its end. A transfer that stalls fails with CURLE_OPERATION_TIMEDOUT.
    CURLcode Perform();

    // Ends the running request, and every later one fails with CURLE_ABORTED_BY_CALLBACK at once. The running one
    // may first go on for grace: one that ends by itself meanwhile leaves its connection fit for a goodbye (QUIT),
    // where libcurl closes a connection cut in the middle of a request without one.
    void Cancel(std::chrono::milliseconds grace);
    bool Cancelled() const { return CutOffAt.load() != std::chrono::steady_clock::time_point::max(); }
    // Closes the connections politely (QUIT) and frees the handles; later requests fail.
    void Shutdown();

    // Called on the session's thread while a request moves data: bytes so far and in all (0 while unknown).
    std::function<void(qint64 done, qint64 total)> OnProgress;

private:
    static int TransferInfo(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
    // A cancel was asked for and its grace has passed: the running request is cut.
    bool CutOff() const;
    // How long the multi loop may sleep: a poll interval, and no longer than until the cut.
    int PollWaitMs() const;

    CURL *EasyHandle = nullptr;
    CURLM *Multi = nullptr;
    std::mutex MultiLock; // Cancel wakes the multi handle from another thread while Shutdown may free it
    // When a cancel cuts the running request; never while none was asked for.
    std::atomic<std::chrono::steady_clock::time_point> CutOffAt{std::chrono::steady_clock::time_point::max()};
    std::chrono::milliseconds StallLimit{3000};
    // Of the running request: what was last reported, and when data last moved.
    qint64 LastDone = -1;
    qint64 LastTotal = -1;
    std::chrono::steady_clock::time_point LastMoved;
    bool Stalled = false;
};
