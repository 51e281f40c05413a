#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;
class QIODevice;
class QSaveFile;

// Whole files (settings, project and customer files, downloads, saved lists, the PDF, bitmaps) are written beside
// their place and put there only once every byte has reached the disk. A file smaller than the write buffer reaches
// it only at the last flush, and QSaveFile::commit() of Qt 6.4 reports success when that flush fails: on a full disk
// a good file would be replaced by a cut-off copy.
namespace WholeFile {

// Writes all of data. A write that stops part-way (a full disk) tells no reason; the next one meets the failure
// itself and sets the device's error. The number of bytes written: less than data's size on failure.
qint64 WriteAll(QIODevice &device, QByteArrayView data);

// Writes what the file still buffers and has the system put it on the disk; false with the system's reason when a
// byte did not get there.
bool Flush(QFileDevice &file, QString *reason);

// Puts the file in place when every byte written to it reached the disk. Otherwise the earlier file stays as it was,
// nothing is left beside it, and false comes back with the system's reason.
bool Commit(QSaveFile &file, QString *reason);

// The whole new content of the file at path, put in place as Commit does.
bool Write(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace WholeFile
