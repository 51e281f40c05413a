#include "recording/record_file.h"

#include <QFile>

namespace RecordFile {

bool Append(const QString &path, const QByteArray &header, const QByteArray &lines, QString *errorText)
{
    // Unbuffered: a buffered file would write the rest of a failed write again when it is closed, after the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *errorText = file.errorString();
        return false;
    }
    // Opening for appending has placed the position at the end: the file's size before this write, known without
    // another look at the file, since records are written per received line.
    const qint64 before = file.pos();
    const QByteArray bytes = before == 0 ? header + lines : lines;
    for (qint64 written = 0; written < bytes.size();) {
        // A write that stops part-way returns what it wrote; the next one fails and gives the reason.
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            *errorText = file.errorString();
            file.resize(before);
            return false;
        }
        written += count;
    }
    return true;
}

} // namespace RecordFile
