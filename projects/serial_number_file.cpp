#include "projects/serial_number_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include "link/ini_file.h"
#include "link/number_text.h"

namespace {

const QString Section = QStringLiteral("Seriennummern");

int LastSerialIn(const IniFile &ini, const QString &articleNo)
{
    return NumberOr(ini.ReadString(Section, articleNo, QStringLiteral("0")), 0);
}

SerialNumberFile::Outcome Decide(int serial, int last, bool aboveNextConfirmed)
{
    using Outcome = SerialNumberFile::Outcome;
    if (serial > 0 && serial == last + 1)
        return Outcome::Stored;
    if (serial == last)
        return Outcome::SameAsLast;
    if (serial > last)
        return aboveNextConfirmed ? Outcome::Stored : Outcome::AboveNext;
    return Outcome::BelowLast;
}

// Another station holds the lock only for a read and a write; a lock that stays is either stale (taken over by
// QLockFile) or the folder refuses it.
bool Acquire(QLockFile &lock)
{
    const QDeadlineTimer deadline(SerialNumberFile::LockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// A file marked read-only keeps its numbers, also when an administrator runs the station. (WriteUser would tell
// what the running user may do, and the administrator may do anything.)
bool ReadOnly(const QString &path)
{
    const QFileInfo info(path);
    constexpr auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & writable);
}

} // namespace

SerialNumberFile::SerialNumberFile(const QString &path)
    : FilePath(path)
{}

QString SerialNumberFile::Folder() const
{
    return QFileInfo(FilePath).absolutePath();
}

std::optional<int> SerialNumberFile::LastSerial(const QString &articleNo) const
{
    const IniFile ini(FilePath);
    if (!ini.LoadError().isEmpty())
        return std::nullopt;
    return LastSerialIn(ini, articleNo);
}

SerialNumberFile::Result SerialNumberFile::Store(const QString &articleNo, int serial, bool aboveNextConfirmed) const
{
    if (FilePath.isEmpty())
        return {Outcome::NotWritten};
    if (!QDir(Folder()).exists())
        return {Outcome::NoFolder};
    QLockFile lock(FilePath + ".lock");
    lock.setStaleLockTime(StaleLockMs);
    if (!Acquire(lock))
        return {Outcome::NotWritten};

    IniFile ini(FilePath);
    if (!ini.LoadError().isEmpty())
        return {Outcome::NotWritten};
    const int last = LastSerialIn(ini, articleNo);
    const Outcome decision = Decide(serial, last, aboveNextConfirmed);
    if (decision != Outcome::Stored)
        return {decision, last};
    if (ReadOnly(FilePath))
        return {Outcome::NotWritten, last};
    ini.WriteString(Section, articleNo, QString::number(serial));
    return {ini.UpdateFile() ? Outcome::Stored : Outcome::NotWritten, last};
}
