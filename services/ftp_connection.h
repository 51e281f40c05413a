#pragma once

#include <memory>

#include "services/curl_worker.h"
#include "services/ftp_client.h"

// One FTP session of a window on a worker thread of its own: its jobs get the session's client.
class FtpConnection : public CurlWorker
{
public:
    FtpConnection(const ServerAccount &account, const TransferLimits &limits, QObject *parent = nullptr);
    ~FtpConnection() override;

    template <typename Result>
    void Run(std::function<Result(FtpClient &client)> job, std::function<void(const Result &result)> done)
    {
        CurlWorker::Run<Result>([this, job] { return job(*Client); }, std::move(done));
    }

    // Downloads the server file at path into localPath (FtpClient::DownloadFile). The file is put in place on this
    // object's thread, just before done gets the outcome: once the session is closed nothing reaches localPath,
    // whatever moment the close came at, and an existing file there stays as it was.
    void Download(const QString &path, const QString &localPath, std::function<void(const FtpDownload &download)> done);

private:
    std::unique_ptr<FtpClient> Client;
};
