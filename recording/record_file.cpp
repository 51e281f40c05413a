#include "recording/record_file.h"

#include <QFile>
#include <sys/file.h>

#include "link/whole_file.h"

namespace RecordFile {

namespace {

// Removes the bytes that this write left at the end of the file; empty when that worked or there were none, else why
// the file keeps them.
QString CutBack(QFile &file, qint64 before, qint64 written)
{
    if (written == 0)
        return {};
    // Anything else in the file (a writer that took no lock, a file shortened meanwhile) is not this write's to cut.
    if (file.size() != before + written)
        return QStringLiteral("the file was changed meanwhile");
    return file.resize(before) ? QString() : file.errorString();
}

} // namespace

bool Append(const QString &path, const QByteArray &header, const QByteArray &lines, QString *errorText)
{
    // Unbuffered: a buffered file would write the rest of a failed write again when it is closed, after the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *errorText = file.errorString();
        return false;
    }
    // Held until the file is closed, so that a cut never takes the lines of another instance. Where the system has
    // no such lock, the size check before the cut still keeps them.
    ::flock(file.handle(), LOCK_EX);
    const qint64 before = file.size();
    const QByteArray bytes = before == 0 ? header + lines : lines;
    const qint64 written = WholeFile::WriteAll(file, bytes);
    if (written == bytes.size())
        return true;
    *errorText = file.errorString();
    if (const QString notCut = CutBack(file, before, written); !notCut.isEmpty())
        *errorText += QStringLiteral("; the line written in part could not be removed: ") + notCut;
    return false;
}

} // namespace RecordFile
