#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class CurlSession;

// Runs the requests of one libcurl session on a worker thread of its own, so that the window that started them
// stays responsive. Jobs run in the order they were given; their results come back on the owner's thread. Closing
// cancels what runs, drops every result still to come and ends the session without waiting for it.
class CurlWorker : public QObject
{
    Q_OBJECT
public:
    explicit CurlWorker(QObject *parent = nullptr);
    ~CurlWorker() override;

    // job runs on the worker thread; done runs afterwards on this object's thread, unless the worker was closed
    // meanwhile. done and the result are handed on, not copied, so that what they hold is released on this object's
    // thread, whether done runs or not.
    template <typename Result> void Run(std::function<Result()> job, std::function<void(const Result &result)> done)
    {
        ++Pending;
        Post([this, job = std::move(job), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(job());
            Deliver([this, done = std::move(done), result = std::move(result)] {
                --Pending;
                done(*result);
            });
        });
    }

    // A job given and not yet answered.
    bool Busy() const { return Pending > 0; }
    // Cancels the running job (a request that ends within half a second may still end), says goodbye to the server
    // and frees the object once its thread has ended.
    void Close();

signals:
    // Bytes moved so far by the running job and its total (0 while unknown).
    void Progress(qint64 done, qint64 total);

protected:
    // The session the jobs use; given once, before the first job. Its progress is reported by Progress.
    void Attach(CurlSession *session);
    // Cancels and ends the thread, and waits for it: the destructor of a class that owns the session calls it,
    // so that no job outlives the session.
    void Stop();

private:
    void Post(std::function<void()> work);
    void Deliver(std::function<void()> answer);
    void EndThread();

    QThread Thread;
    QObject Worker; // lives on Thread, so that posted work runs there
    CurlSession *Session = nullptr;
    int Pending = 0;
    bool Closed = false;
    bool Ending = false;
};
