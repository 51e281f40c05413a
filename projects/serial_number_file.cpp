#include "projects/serial_number_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <algorithm>

#include "link/ini_file.h"
#include "projects/serial_number_range.h"

namespace {

using Outcome = SerialNumberFile::Outcome;
using Result = SerialNumberFile::Result;

const QString Section = QStringLiteral("Seriennummern");

// A file that could be read more than one way has no one last serial: the section not found (found by another
// reader) would restart the article at 1, and of a section or key written twice each reader may take another.
bool ReadsOneWay(const IniFile &ini, const QString &articleNo)
{
    const qsizetype sections = ini.SectionCount(Section);
    if (sections == 0)
        return ini.IsEmpty();
    return sections == 1 && ini.KeyCount(Section, articleNo) <= 1;
}

std::optional<int> LastSerialIn(const IniFile &ini, const QString &articleNo)
{
    if (!ReadsOneWay(ini, articleNo))
        return std::nullopt;
    return StoredSerial(ini.ReadString(Section, articleNo, QStringLiteral("0")));
}

Result Decide(int serial, int last, bool aboveNextConfirmed)
{
    if (serial > 0 && serial == last + 1)
        return {Outcome::Stored, last, serial};
    if (serial == last)
        return {Outcome::SameAsLast, last};
    if (serial > last)
        return aboveNextConfirmed ? Result{Outcome::Stored, last, serial} : Result{Outcome::AboveNext, last};
    return {Outcome::BelowLast, last};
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

SerialNumberFile::Result SerialNumberFile::Reserve(const QString &articleNo, int knownLast) const
{
    return Change(articleNo, [knownLast](int last) {
        const int highest = std::max(last, knownLast);
        const std::optional<int> next = SerialAfter(highest);
        return next ? Result{Outcome::Stored, last, *next} : Result{Outcome::Exhausted, highest};
    });
}

SerialNumberFile::Result SerialNumberFile::Store(const QString &articleNo, int serial, bool aboveNextConfirmed) const
{
    return Change(articleNo, [=](int last) { return Decide(serial, last, aboveNextConfirmed); });
}

SerialNumberFile::Result SerialNumberFile::Record(const QString &articleNo, int serial) const
{
    return Change(articleNo, [serial](int last) { return Result{Outcome::Stored, last, serial}; });
}

SerialNumberFile::Result SerialNumberFile::Change(const QString &articleNo,
                                                  const std::function<Result(int last)> &decide) const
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
    const std::optional<int> last = LastSerialIn(ini, articleNo);
    if (!last)
        return {Outcome::Unreadable};
    const Result decision = decide(*last);
    if (decision.Kind != Outcome::Stored || decision.Serial <= *last)
        return decision;
    if (ReadOnly(FilePath))
        return {Outcome::NotWritten, *last};
    ini.WriteString(Section, articleNo, QString::number(decision.Serial));
    return ini.UpdateFile() ? decision : Result{Outcome::NotWritten, *last};
}
