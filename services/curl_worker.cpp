#include "services/curl_worker.h"

#include "services/curl_transfer.h"

namespace {

// A request under way when the worker ends may finish by itself within this time, so that its server still gets a
// goodbye; a longer one (a large or stalled transfer) is cut, and the server sees only the close.
constexpr std::chrono::milliseconds GoodbyeGrace{500};

} // namespace

CurlWorker::CurlWorker(QObject *parent)
    : QObject(parent)
{
    Thread.setObjectName(QStringLiteral("CurlWorker"));
    Worker.moveToThread(&Thread);
    Thread.start();
}

CurlWorker::~CurlWorker()
{
    Stop();
}

void CurlWorker::Attach(CurlSession *session)
{
    Session = session;
    Session->OnProgress = [this](qint64 done, qint64 total) {
        Deliver([this, done, total] { emit Progress(done, total); });
    };
}

void CurlWorker::Close()
{
    if (Closed)
        return;
    Closed = true;
    connect(&Thread, &QThread::finished, this, &QObject::deleteLater);
    EndThread();
}

void CurlWorker::Stop()
{
    EndThread();
    Thread.wait();
}

void CurlWorker::EndThread()
{
    if (Ending)
        return;
    Ending = true;
    if (Session)
        Session->Cancel(GoodbyeGrace);
    // Runs after the jobs already given, which end now that the session is cancelled (the running request within
    // the grace); the thread's loop is ended from inside, as a quit from here would drop what is still queued.
    Post([this] {
        if (Session)
            Session->Shutdown();
        Thread.quit();
    });
}

void CurlWorker::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&Worker, std::move(work), Qt::QueuedConnection);
}

void CurlWorker::Deliver(std::function<void()> answer)
{
    QMetaObject::invokeMethod(
        this,
        [this, answer = std::move(answer)] {
            if (!Closed)
                answer();
        },
        Qt::QueuedConnection);
}
