#include "link/whole_file.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace WholeFile {

namespace {

bool Fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// The commit of a cancelled file removes it and leaves the earlier one.
bool Cancel(QSaveFile &file, QString *reason, const QString &why)
{
    file.cancelWriting();
    file.commit();
    return Fail(reason, why);
}

} // namespace

qint64 WriteAll(QIODevice &device, QByteArrayView data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 count = device.write(data.data() + written, data.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    return written;
}

bool Flush(QFileDevice &file, QString *reason)
{
    if (!file.flush()) {
        // A flush that stops part-way tells no reason, like a write; the next one meets the failure and does.
        file.flush();
        return Fail(reason, file.errorString());
    }
    if (file.error() != QFileDevice::NoError)
        return Fail(reason, file.errorString());
    // Some file systems take the space only now; a file that cannot be synced at all (EINVAL) has nothing to lose.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return Fail(reason, QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool Commit(QSaveFile &file, QString *reason)
{
    QString why;
    if (!Flush(file, &why))
        return Cancel(file, reason, why);
    return file.commit() || Fail(reason, file.errorString());
}

bool Write(const QString &path, const QByteArray &bytes, QString *reason)
{
    // Unbuffered: every write meets the disk itself, so a failure comes with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(reason, file.errorString());
    if (WriteAll(file, bytes) != bytes.size())
        return Cancel(file, reason, file.errorString());
    return Commit(file, reason);
}

} // namespace WholeFile
