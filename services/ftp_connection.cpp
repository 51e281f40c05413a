#include "services/ftp_connection.h"

#include <QSaveFile>

#include "link/whole_file.h"

FtpConnection::FtpConnection(const ServerAccount &account, const TransferLimits &limits, QObject *parent)
    : CurlWorker(parent)
    , Client(std::make_unique<FtpClient>(account, limits))
{
    Attach(&Client->Session());
}

FtpConnection::~FtpConnection()
{
    // No job may outlive the client.
    Stop();
}

void FtpConnection::Download(const QString &path, const QString &localPath,
                             std::function<void(const FtpDownload &download)> done)
{
    // The file belongs to this thread and is only written by the job in between. Put in place here, it cannot be
    // committed after a close: a result that is dropped takes the unfinished file with it.
    auto file = std::make_shared<QSaveFile>(localPath);
    Run<FtpDownload>([path, target = file.get()](FtpClient &client) { return client.DownloadFile(path, *target); },
                     [file, done](const FtpDownload &arrived) {
                         FtpDownload download = arrived;
                         if (download.Done() && !WholeFile::Commit(*file, &download.LocalReason))
                             download.Result = FtpDownload::Outcome::TargetNotWritable;
                         done(download);
                     });
}
