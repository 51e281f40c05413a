#include "services/ftp_connection.h"

FtpConnection::FtpConnection(const ServerAccount &account, const TransferLimits &limits, QObject *parent)
    : QObject(parent)
    , Client(std::make_unique<FtpClient>(account, limits))
{
    Client->Session().OnProgress = [this](qint64 done, qint64 total) {
        Deliver([this, done, total] { emit Progress(done, total); });
    };
    Thread.setObjectName(QStringLiteral("FtpConnection"));
    Worker.moveToThread(&Thread);
    Thread.start();
}

FtpConnection::~FtpConnection()
{
    if (!Closed) {
        Client->Session().Cancel();
        StopWorker();
    }
    Thread.wait();
}

void FtpConnection::Close()
{
    if (Closed)
        return;
    Closed = true;
    connect(&Thread, &QThread::finished, this, &QObject::deleteLater);
    Client->Session().Cancel();
    StopWorker();
}

void FtpConnection::StopWorker()
{
    // Runs after the jobs already given, which end at once now that the session is cancelled; the worker's loop
    // is ended from inside, as a quit from here would drop what is still queued.
    Post([this] {
        Client->Session().Shutdown();
        Thread.quit();
    });
}

void FtpConnection::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&Worker, std::move(work), Qt::QueuedConnection);
}

void FtpConnection::Deliver(std::function<void()> answer)
{
    QMetaObject::invokeMethod(
        this,
        [this, answer] {
            if (!Closed)
                answer();
        },
        Qt::QueuedConnection);
}
