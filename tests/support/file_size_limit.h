#pragma once

#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

// A full disk: while it lives, no file of this process can grow beyond the given size, so a write that crosses it
// stops part-way and the next one fails (EFBIG, "File too large"), as on a full disk; SIGXFSZ is ignored meanwhile
// rather than ending the program. The limit holds for every file the process writes, the test's output included
// when that goes to a file: keep its life short and check nothing while it lives.
class FileSizeLimit
{
public:
    // No file grows beyond bytes.
    explicit FileSizeLimit(qint64 bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &OldAction);
        getrlimit(RLIMIT_FSIZE, &OldLimit);
        rlimit limit = OldLimit;
        limit.rlim_cur = rlim_t(bytes);
        Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // A full disk for one file: the limit lies the given number of bytes beyond the file's current end.
    FileSizeLimit(const QString &path, qint64 bytesMore)
        : FileSizeLimit(QFileInfo(path).size() + bytesMore)
    {}
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &OldLimit);
        sigaction(SIGXFSZ, &OldAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool Set = false;

private:
    rlimit OldLimit = {};
    struct sigaction OldAction = {};
};
