#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// What the program writes to standard error while this lives, taken at the descriptor, so that what it writes with
// fputs lands here as well; the former standard error comes back at the end.
class CapturedStandardError
{
public:
    CapturedStandardError()
    {
        std::fflush(stderr);
        if (!Capture.open())
            return;
        Former = ::dup(STDERR_FILENO);
        ::dup2(Capture.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        if (Former < 0)
            return;
        std::fflush(stderr);
        ::dup2(Former, STDERR_FILENO);
        ::close(Former);
    }
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    QString Text()
    {
        std::fflush(stderr);
        QFile written(Capture.fileName());
        return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll()) : QString();
    }

private:
    QTemporaryFile Capture;
    int Former = -1;
};
