#include "services/ftp_connection.h"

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
