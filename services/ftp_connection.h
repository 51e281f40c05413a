#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "services/ftp_client.h"

// One FTP session of a window, run on a worker thread of its own so that the window stays responsive. Jobs run
// in the order they were given, each with the session's client; their results come back on the window's thread.
// Closing cancels what runs, drops every result still to come and ends the session without waiting for it.
class FtpConnection : public QObject
{
    Q_OBJECT
public:
    FtpConnection(const ServerAccount &account, const TransferLimits &limits, QObject *parent = nullptr);
    // Waits for the worker: a closed connection ends by itself, this is for a window destroyed at program end.
    ~FtpConnection() override;

    // job runs on the worker thread; done runs afterwards on this object's thread, unless the connection was
    // closed meanwhile.
    template <typename Result>
    void Run(std::function<Result(FtpClient &client)> job, std::function<void(const Result &result)> done)
    {
        ++Pending;
        Post([this, job, done] {
            auto result = std::make_shared<Result>(job(*Client));
            Deliver([this, done, result] {
                --Pending;
                done(*result);
            });
        });
    }

    // A job given and not yet answered.
    bool Busy() const { return Pending > 0; }
    // Cancels the running job, says goodbye to the server and frees the object once its worker has ended.
    void Close();

signals:
    // Bytes moved so far by the running job and its total (0 while unknown).
    void Progress(qint64 done, qint64 total);

private:
    void Post(std::function<void()> work);
    void Deliver(std::function<void()> answer);
    void StopWorker();

    QThread Thread;
    QObject Worker; // lives on Thread, so that posted work runs there
    std::unique_ptr<FtpClient> Client;
    int Pending = 0;
    bool Closed = false;
};
