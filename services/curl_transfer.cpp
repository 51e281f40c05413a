#include "services/curl_transfer.h"

#include <algorithm>

#include "services/service_accounts.h"

namespace {

// libcurl's global set-up is safe to run from any thread in this version, but only once before the first handle.
void InitialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The multi loop wakes at least this often, so a cancel is seen even if a wake-up was missed.
constexpr int PollMs = 500;

} // namespace

TransferFailure ClassifyFailure(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return TransferFailure::None;
    case CURLE_ABORTED_BY_CALLBACK:
        return TransferFailure::Cancelled;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return TransferFailure::Unreachable;
    case CURLE_LOGIN_DENIED:
        return TransferFailure::Login;
    case CURLE_USE_SSL_FAILED:
        return TransferFailure::NoTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return TransferFailure::Certificate;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return TransferFailure::TimedOut;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return TransferFailure::Refused;
    default:
        return TransferFailure::Other;
    }
}

CurlSession::CurlSession()
{
    InitialiseOnce();
    EasyHandle = curl_easy_init();
    Multi = curl_multi_init();
    // A request cut while its host name is still being looked up leaves the lookup to end by itself instead of
    // waiting for it, which takes as long as the resolver's time-outs (10 s and more): a closed window's session, and
    // with it the program's end, is held no longer than the cancel's grace.
    if (EasyHandle)
        curl_easy_setopt(EasyHandle, CURLOPT_QUICK_EXIT, 1L);
}

CurlSession::~CurlSession()
{
    Shutdown();
}

void CurlSession::Configure(const ServerAccount &account, const char *scheme, const TransferLimits &limits)
{
    if (!EasyHandle)
        return;
    CURL *easy = EasyHandle;
    curl_easy_setopt(easy, CURLOPT_USERNAME, account.User.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, account.Password.toUtf8().constData());
    if (!account.CaFile.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, account.CaFile.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Addresses are built from settings and server answers: only the session's own protocol may be spoken.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(limits.ConnectMs));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(limits.ResponseS));
    // A transfer that moves no byte for StallS seconds fails; a long but moving one goes on. Once data has moved,
    // TransferInfo sees a stall; libcurl's own speed check (an average over several seconds) covers a transfer that
    // never begins.
    StallLimit = std::chrono::seconds(limits.StallS);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(limits.StallS));
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlSession::TransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    UseTls(TlsUse::Required);
}

void CurlSession::UseTls(TlsUse tls)
{
    if (!EasyHandle)
        return;
    curl_easy_setopt(EasyHandle, CURLOPT_USE_SSL,
                     tls == TlsUse::Required ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
}

CURLcode CurlSession::Perform()
{
    if (Cancelled())
        return CURLE_ABORTED_BY_CALLBACK;
    if (!EasyHandle || !Multi)
        return CURLE_FAILED_INIT;
    LastDone = LastTotal = -1;
    LastMoved = std::chrono::steady_clock::now();
    Stalled = false;
    if (curl_multi_add_handle(Multi, EasyHandle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!CutOff()) {
        if (curl_multi_perform(Multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg *message = curl_multi_info_read(Multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == EasyHandle)
                    result = message->data.result;
            }
            break;
        }
        curl_multi_poll(Multi, nullptr, 0, PollWaitMs(), nullptr);
    }
    // Taken out in the middle of a transfer, the handle's connection is closed rather than kept.
    curl_multi_remove_handle(Multi, EasyHandle);
    return Stalled ? CURLE_OPERATION_TIMEDOUT : result;
}

void CurlSession::Cancel(std::chrono::milliseconds grace)
{
    CutOffAt = std::chrono::steady_clock::now() + grace;
    const std::lock_guard<std::mutex> lock(MultiLock);
    if (Multi)
        curl_multi_wakeup(Multi);
}

void CurlSession::Shutdown()
{
    const std::lock_guard<std::mutex> lock(MultiLock);
    // The kept connections belong to the multi handle; freeing it says goodbye to the server.
    if (Multi)
        curl_multi_cleanup(Multi);
    Multi = nullptr;
    if (EasyHandle)
        curl_easy_cleanup(EasyHandle);
    EasyHandle = nullptr;
}

bool CurlSession::CutOff() const
{
    return std::chrono::steady_clock::now() >= CutOffAt.load();
}

int CurlSession::PollWaitMs() const
{
    if (!Cancelled())
        return PollMs;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(CutOffAt.load() - std::chrono::steady_clock::now());
    return int(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, PollMs));
}

int CurlSession::TransferInfo(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto *session = static_cast<CurlSession *>(self);
    if (session->CutOff())
        return 1;
    const qint64 done = dlNow + ulNow;
    const qint64 total = dlTotal + ulTotal;
    const auto now = std::chrono::steady_clock::now();
    if (done != session->LastDone)
        session->LastMoved = now;
    else if (done > 0 && now - session->LastMoved >= session->StallLimit)
        session->Stalled = true;
    // libcurl calls this many times without news; only a change is passed on.
    if (session->OnProgress && (done != session->LastDone || total != session->LastTotal))
        session->OnProgress(done, total);
    session->LastDone = done;
    session->LastTotal = total;
    return session->Stalled ? 1 : 0;
}
